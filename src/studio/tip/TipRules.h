#pragma once
// The tip popup's rules as plain functions (no display include): which Cities record holds a
// customer's extra hint, and the texts the popup shows. Texts from outside the game (the contest
// theme from the server) and from the language table go into the popup as plain text, the theme's
// colour set on the field, so no markup of theirs is ever interpreted.
#include <string>
#include <string_view>

namespace tip {

// Record of the language table's Cities records whose attribute J holds the customer's extra
// hint: LA1 to LA7 are 1 to 7, PARIS1 to PARIS4 are 8 to 11; 0 for every other customer.
int extraHintRecord(std::string_view customerId);
// The customer's event and tip after their labels in the chosen language (text 41.B and 41.C, each
// ending in a blank); the English labels when the table has none.
std::string eventLine(std::string_view label, std::string_view event);
std::string tipLine(std::string_view label, std::string_view tipText);
// "(" + hint + ")", or "" when there is no hint.
std::string extraHintLine(std::string_view hint);
// "Theme : " + theme, shown in kThemeColor.
std::string themeLine(std::string_view theme);
constexpr unsigned kThemeColor = 0xF9315B;

}  // namespace tip
