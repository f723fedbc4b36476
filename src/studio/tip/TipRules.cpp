/*
 * Turns a customer ID into the number of its hint record and joins labels and texts into the
 * popup's lines, without any state.
 */
#include "studio/tip/TipRules.h"

#include <string>

namespace tip {

int extraHintRecord(std::string_view customerId) {
    // Exactly one digit from 1 to 9 must follow the city, so LA12 and a bare PARIS both give 0.
    auto numberAfter = [&](std::string_view city) -> int {
        if (customerId.substr(0, city.size()) != city) return 0;
        std::string_view rest = customerId.substr(city.size());
        if (rest.size() != 1 || rest[0] < '1' || rest[0] > '9') return 0;
        return rest[0] - '0';
    };
    int la = numberAfter("LA");
    if (la >= 1 && la <= 7) return la;
    int paris = numberAfter("PARIS");
    // The Paris records follow the seven of LA: PARIS3 gives 7 + 3 = 10. LA8 passes neither test
    // and ends at 0.
    if (paris >= 1 && paris <= 4) return 7 + paris;
    return 0;
}

std::string eventLine(std::string_view label, std::string_view event) {
    return std::string(label.empty() ? "Event: " : label) + std::string(event);
}

std::string tipLine(std::string_view label, std::string_view tipText) {
    return std::string(label.empty() ? "Tip: " : label) + std::string(tipText);
}

std::string extraHintLine(std::string_view hint) {
    if (hint.empty()) return "";
    // Appended rather than "(" + ... : GCC 12 warns falsely (-Wrestrict) on that form here.
    std::string line = "(";
    line.append(hint);
    line += ')';
    return line;
}

std::string themeLine(std::string_view theme) {
    return "Theme : " + std::string(theme);
}

}  // namespace tip
