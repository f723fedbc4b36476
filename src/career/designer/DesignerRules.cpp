/*
 * Splits a frame label into a city name and a last digit, and derives the message, text letters
 * and next city from the pair.
 */
#include "career/designer/DesignerRules.h"

#include "career/rules/DeliveryPayout.h"

namespace career {

DesignerMessage designerMessage(const std::string& label) {
    DesignerMessage m;
    if (label.size() < 2) return m;
    const char kind = label.back();
    const int k = cityNumber(label.substr(0, label.size() - 1));
    const auto letter = [](int index) { return std::string(1, char('A' + index - 1)); };
    // City 2 gets letter D and city 12 gets X; "LA1" falls through and stays unknown with city 0.
    if (kind == '1' && k >= 2 && k <= 12) {
        m.kind = DesignerMessage::Kind::welcome;
        m.txtLetter = m.txt1Letter = letter(2 * k);
    } else if (kind == '2' && k >= 1 && k <= 11) {
        m.kind = DesignerMessage::Kind::cityDone;
        m.txtLetter = letter(2 * k + 1);
        m.nextCity = k + 1;
    } else {
        return m;
    }
    m.city = k;
    return m;
}

}  // namespace career
