#pragma once
// One value of a key-value store: null, a 32-bit whole number, a real number (NaN and the
// infinities included), a flag, a text, a list of values or a record with text keys. Lists and
// records nest. The saved game, the achievement table and the push badges are kept in these;
// a value read back from a flushed store equals the value that was written, kind included.
//
// Used by Store (below the game's saved-game code) and by anything that keeps structured data
// in a store. Reading a value of the wrong kind never throws: the *Or accessors give the
// fallback, getIf gives nullptr.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class StoreValue {
  public:
    using List = std::vector<StoreValue>;
    using Record = std::map<std::string, StoreValue, std::less<>>;
    enum class Kind { Null, Int, Real, Flag, Text, List, Record };

    StoreValue() = default;
    StoreValue(std::nullptr_t) {}
    StoreValue(int32_t v) : v_(v) {}
    StoreValue(double v) : v_(v) {}
    StoreValue(bool v) : v_(v) {}
    StoreValue(std::string v) : v_(std::move(v)) {}
    StoreValue(std::string_view v) : v_(std::string(v)) {}
    StoreValue(const char* v) : v_(std::string(v)) {}
    StoreValue(List v) : v_(std::move(v)) {}
    StoreValue(Record v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // nullptr unless the value holds a T (int32_t, double, bool, std::string, List, Record).
    template <typename T>
    const T* getIf() const {
        return std::get_if<T>(&v_);
    }
    template <typename T>
    T* getIf() {
        return std::get_if<T>(&v_);
    }

    int32_t intOr(int32_t fallback = 0) const { return value<int32_t>(fallback); }
    double realOr(double fallback) const { return value<double>(fallback); }
    bool flagOr(bool fallback = false) const { return value<bool>(fallback); }
    std::string textOr(std::string_view fallback = "") const {
        const auto* s = getIf<std::string>();
        return s ? *s : std::string(fallback);
    }

    // Identity of the stored form: any real NaN equals any real NaN, 0.0 and -0.0 differ, and an
    // Int 1 differs from a Real 1.0. Stores use it to skip writes that change nothing.
    bool operator==(const StoreValue& other) const;

  private:
    template <typename T>
    T value(T fallback) const {
        const T* p = getIf<T>();
        return p ? *p : fallback;
    }

    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, int32_t, double, bool, std::string, List, Record> v_;
};

using StoreRecord = StoreValue::Record;

const char* kindName(StoreValue::Kind kind);

}  // namespace platform
