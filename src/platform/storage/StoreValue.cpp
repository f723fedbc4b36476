/*
 * Compares store values by kind first and content second, and gives each kind a short printable
 * name.
 */
#include "platform/storage/StoreValue.h"

#include <cmath>
#include <cstring>

namespace platform {

bool StoreValue::operator==(const StoreValue& other) const {
    if (kind() != other.kind()) return false;
    if (const double* a = getIf<double>()) {
        // Any NaN equals any NaN (a store keeps no NaN payload), and the sign of zero counts.
        const double b = *other.getIf<double>();
        if (std::isnan(*a) || std::isnan(b)) return std::isnan(*a) && std::isnan(b);
        // Comparing bytes keeps 0.0 and -0.0 apart, which == would call equal.
        return std::memcmp(a, &b, sizeof b) == 0;
    }
    // Lists and records compare their elements through this same operator, so the rules for reals
    // hold at any depth.
    return v_ == other.v_;
}

const char* kindName(StoreValue::Kind kind) {
    switch (kind) {
        case StoreValue::Kind::Null:
            return "null";
        case StoreValue::Kind::Int:
            return "int";
        case StoreValue::Kind::Real:
            return "real";
        case StoreValue::Kind::Flag:
            return "flag";
        case StoreValue::Kind::Text:
            return "text";
        case StoreValue::Kind::List:
            return "list";
        case StoreValue::Kind::Record:
            return "record";
    }
    // Reached only by a number outside the enumerators.
    return "?";
}

}  // namespace platform
