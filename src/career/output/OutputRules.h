#pragma once
// OutputRules: the output screen's rules without its view: where the design sits on the dress
// form, how the picture is framed by garment kind, which designer comment the design earns, the
// usage counts and score that Production records, and the contest garment's notification text.
// OutputScreen applies them when it opens and on Production.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Geom.h"
#include "state/Int32.h"

struct GarmentTypeSummary;

namespace career {

// The frame's width for bags, shoes and the body's box.
constexpr double kPictureFrameWidth = 282;

// The design's place on the dress form by garment screen id (studio/dressing/DressingGeometry.h);
// bags and shoes by their cut number (bagPos, shoesPos). Nothing for an unknown id or a cut
// outside the table.
std::optional<platform::Point> designPosition(const std::string& selectedDesign, int cut);

// The picture's frame from the visible bounds B of the form with the design and the body's box M.
platform::Rect framePicture(const std::string& selectedDesign, platform::Rect visible, platform::Rect body);

// The comment band of the design's hearts: 0; 1 or 2; 3 or 4; 5.
constexpr int commentBand(int hearts) {
    return hearts <= 0 ? 0 : hearts <= 2 ? 1 : hearts <= 4 ? 2 : 3;
}
// The designer's comment: record and letter of otherData. More than three accessories always
// earn 16 K.
struct CommentText {
    int record;
    std::string letter;
    bool operator==(const CommentText&) const = default;
};
CommentText designerComment(int hearts, int variant, int city, int accessoryCount);
// The comment variant of this opening and the next (switchText of Game alternates them).
struct Variant {
    int variant;
    bool nextSwitchText;
};
constexpr Variant takeVariant(bool switchText) {
    return switchText ? Variant{1, false} : Variant{0, true};
}

// What Production records of the design summary and the accessory count taken before it is
// cleared.
struct UsageCounts {
    int patterns = 0, prints = 0, textures = 0, colors = 1, accessories = 0;
};
UsageCounts usageCounts(const GarmentTypeSummary& summary, int accessoryCount);
// The garment's score: the coins spent, less what the fourth and later accessories cost.
constexpr int64_t productionScore(int64_t coinsSpent, int accessoryCount, int64_t accCostAfter3) {
    return accessoryCount > 3 ? coinsSpent - accCostAfter3 : coinsSpent;
}

// "The Dress for your challenge is ready." for the nine worn kinds; shoes and bag say the same in
// their own words.
std::string challengeReadyText(const std::string& kind);

}  // namespace career
