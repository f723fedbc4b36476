/*
 * Turns plain values into what the order board shows, keeping no state; input that matches no rule
 * gives the default row, an empty string or nullopt.
 */
#include "career/rules/OrderBoardRules.h"

#include <charconv>

namespace career {

BoardRow boardRow(const std::string& status) {
    BoardRow row;
    if (status == "start") {
        row.startShown = true;
    } else if (status == "production") {
        row.assetState = 1;
        row.finishShown = true;
        row.removeShown = true;
        row.inProduction = true;
    } else if (status == "ready") {
        row.readyShown = true;
        row.removeShown = true;
    }
    return row;
}

std::optional<int> psstRecord(const std::string& custID) {
    auto numberAfter = [&](std::string_view prefix) -> int {
        if (custID.rfind(prefix, 0) != 0) return 0;
        int n = 0;
        const char* b = custID.data() + prefix.size();
        const char* e = custID.data() + custID.size();
        auto res = std::from_chars(b, e, n);
        // The digits must run to the end of the id: "LA" and "LA3x" both give 0, which the range
        // checks below turn away.
        return res.ec == std::errc() && res.ptr == e ? n : 0;
    };
    if (int n = numberAfter("LA"); n >= 1 && n <= 7) return n;
    // PARIS2 gives 7 + 2 = 9, just past the seven LA records.
    if (int n = numberAfter("PARIS"); n >= 1 && n <= 4) return 7 + n;
    return std::nullopt;
}

std::string psstLine(const std::string& text) {
    return text.empty() ? std::string() : "(" + text + ")";
}

std::optional<char> optionCaptionLetter(int optionState) {
    if (optionState < 1 || optionState > 9) return std::nullopt;
    // State 3 gives 'B' + 3 - 1 = 'D'.
    return static_cast<char>('B' + optionState - 1);
}

}  // namespace career
