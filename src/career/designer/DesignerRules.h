#pragma once
// DesignerRules: which message the designer popup shows for the frame label it was opened at,
// and where its button leads. A welcome ("PARIS1" ... "NEWYORK1") greets the city in play; a
// city-done message ("LA2" ... "SAUPAULO2") moves the career on to the next city. Texts are in
// otherData records 30 (txt) and 31 (txt1): city number k has its welcome at the 2k-th letter of
// the alphabet and its city-done message at the letter after it. DesignerScreen applies it in
// checkFrameNum.
#include <optional>
#include <string>

namespace career {

struct DesignerMessage {
    enum class Kind { welcome, cityDone, unknown };
    Kind kind = Kind::unknown;
    int city = 0;            // the city of the label
    std::string txtLetter;   // record 30
    std::string txt1Letter;  // record 31; empty: txt1 keeps the art's text
    int nextCity = 0;        // city done: the city in play from the moment the popup opens
};

// The message of a frame label; unknown for any label outside the two series (it only closes).
DesignerMessage designerMessage(const std::string& label);

}  // namespace career
