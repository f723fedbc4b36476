/*
 * Holds the output screen's decisions as functions of their arguments, with no screen or saved
 * state touched. The garment screen id selects the place on the form and the framing; hearts,
 * variant, city and accessory count select the comment.
 */
#include "career/output/OutputRules.h"

#include <array>

#include "studio/dressing/DressingGeometry.h"
#include "studio/ledger/GarmentLedger.h"

using platform::Point;
using platform::Rect;

namespace career {

std::optional<Point> designPosition(const std::string& selectedDesign, int cut) {
    const std::string suffix = "Screen";
    // An id has to be longer than the suffix, so "Screen" alone gives no place, while "bagScreen"
    // is looked up as "bag".
    if (selectedDesign.size() <= suffix.size() ||
        selectedDesign.compare(selectedDesign.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    return dressing::formPlace(selectedDesign.substr(0, selectedDesign.size() - suffix.size()), cut);
}

Rect framePicture(const std::string& selectedDesign, Rect b, Rect m) {
    const double w = kPictureFrameWidth;
    const Rect bodyBox{m.x, m.y, w, m.height};
    if (selectedDesign == "bagScreen") {
        // A bag wider than the frame gets its overhang added once more on the right, as x stays:
        // 300 wide gives 2 * 300 - 282 = 318.
        if (b.width > w) return {b.x, b.y, 2 * b.width - w, b.height};
        return bodyBox;
    }
    if (selectedDesign == "shoesScreen") {
        if (b.width >= w) return {b.x, b.y, 2 * b.width - w, m.height};
        return b;
    }
    // A design that reaches beyond the body in either direction is framed by the body's box at the
    // fixed width.
    if (b.width > m.width || b.height > m.height) return bodyBox;
    return b;
}

CommentText designerComment(int hearts, int variant, int city, int accessoryCount) {
    if (accessoryCount > 3) return {16, "K"};
    const int band = commentBand(hearts);
    static constexpr std::array<std::array<int, 4>, 2> records = {{{16, 17, 19, 21}, {16, 18, 20, 22}}};
    // Four hearts are band 2, so variant 0 takes record 19 and variant 1 record 20. A city outside
    // 1 to 12 falls back on B.
    const int record = records[variant == 1 ? 1 : 0][std::size_t(band)];
    // SHANGHAI mixes two letters by variant and band.
    static constexpr char letters[] = {'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'I', 'G', 'J', 'B'};
    char letter = city >= 1 && city <= 12 ? letters[city - 1] : 'B';
    if (city == 9 && variant == 0 && band >= 2) letter = 'H';
    return {record, std::string(1, letter)};
}

UsageCounts usageCounts(const GarmentTypeSummary& s, int accessoryCount) {
    UsageCounts c;
    c.patterns = s.Pattern.empty() ? 0 : 1;
    c.prints = s.Print.empty() ? 0 : 1;
    c.textures = s.Texture.empty() ? 0 : 1;
    // A pattern brings a second colour with it, so the count is 2 with one and 1 without.
    c.colors = c.patterns == 1 ? 2 : 1;
    c.accessories = accessoryCount;
    return c;
}

std::string challengeReadyText(const std::string& kind) {
    static const std::pair<const char*, const char*> words[] = {
        {"dress", "Dress"},   {"top", "Top"},     {"pant", "Pant"},     {"short", "Short"},
        {"skirt", "Skirt"},   {"scarf", "Scarf"}, {"jacket", "Jacket"}, {"beachwear", "Beachwear"},
        {"sarong", "Sarong"}, {"shoes", "Shoes"}, {"bag", "Bag"},
    };
    for (const auto& [k, word] : words)
        if (kind == k) {
            std::string text = "The ";
            text.append(word).append(" for your challenge is ready.");
            return text;
        }
    return "Your challenge outfit is ready.";
}

}  // namespace career
