// The output screen's rules as tables: the design's place on the form, the framing of bags and
// shoes at 282 and 283 units, the designer comment by hearts, variant and city (SHANGHAI's mixed
// letters, 16 K for more than three accessories), the usage counts and the score.
#include <gtest/gtest.h>

#include "career/output/OutputRules.h"
#include "studio/ledger/GarmentLedger.h"

using namespace career;
using platform::Point;
using platform::Rect;

namespace {
bool at(std::optional<Point> p, double x, double y) {
    return p && p->x == x && p->y == y;
}
}  // namespace

TEST(OutputRules, DesignSitsOnTheFormByKindAndCut) {
    EXPECT_TRUE(at(designPosition("dressScreen", 1), 129.2, 281));
    EXPECT_TRUE(at(designPosition("sarongScreen", 3), 125, 330.9));
    EXPECT_TRUE(at(designPosition("bagScreen", 1), 5.6, 436));
    EXPECT_TRUE(at(designPosition("bagScreen", 18), 3.1, 370));
    EXPECT_TRUE(at(designPosition("shoesScreen", 40), 137.1, 582.4));
    EXPECT_FALSE(designPosition("bagScreen", 19));
    EXPECT_FALSE(designPosition("shoesScreen", 0));
    EXPECT_FALSE(designPosition("hatScreen", 1));
}

TEST(OutputRules, PicturesAreFramedByKind) {
    const Rect body{0, 0, 282, 690};
    struct Case {
        const char* kind;
        Rect visible;
        Rect frame;
    };
    const Case cases[] = {
        // Bags: 282 wide or narrower take the body's box; wider ones widen by their excess.
        {"bagScreen", {-20, 300, 282, 400}, {0, 0, 282, 690}},
        {"bagScreen", {-20, 300, 283, 400}, {-20, 300, 284, 400}},
        {"bagScreen", {10, 20, 100, 50}, {0, 0, 282, 690}},
        // Shoes: from 282 wide the widening branch with the body's height; narrower stay.
        {"shoesScreen", {5, 600, 282, 80}, {5, 600, 282, 690}},
        {"shoesScreen", {5, 600, 290, 80}, {5, 600, 298, 690}},
        {"shoesScreen", {5, 600, 281, 80}, {5, 600, 281, 80}},
        // Every other kind: beyond the body the frame is the body's box, else the bounds.
        {"dressScreen", {0, 0, 282, 690}, {0, 0, 282, 690}},
        {"dressScreen", {-4, 0, 290, 690}, {0, 0, 282, 690}},
        {"topScreen", {0, -10, 282, 700}, {0, 0, 282, 690}},
        {"topScreen", {3, 4, 200, 300}, {3, 4, 200, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framePicture(c.kind, c.visible, body), c.frame) << c.kind << " " << c.visible.width;
}

TEST(OutputRules, CommentsByHeartsVariantAndCity) {
    // Records by variant and band; LA's letter.
    const int records[2][6] = {{16, 17, 17, 19, 19, 21}, {16, 18, 18, 20, 20, 22}};
    for (int v = 0; v <= 1; ++v)
        for (int hearts = 0; hearts <= 5; ++hearts)
            EXPECT_EQ(designerComment(hearts, v, 1, 0), (CommentText{records[v][hearts], "B"}))
                << v << " " << hearts;
    const char* letters = "BCDEFGHI?GJB";
    for (int city = 1; city <= 12; ++city) {
        if (city == 9) continue;
        EXPECT_EQ(designerComment(5, 0, city, 0).letter, std::string(1, letters[city - 1])) << city;
        EXPECT_EQ(designerComment(1, 1, city, 0).letter, std::string(1, letters[city - 1])) << city;
    }
    // SHANGHAI: variant 0 says I for bands 0 and 1, H for 2 and 3; variant 1 always I.
    const char* shanghai0 = "IIIHHH";
    for (int hearts = 0; hearts <= 5; ++hearts) {
        EXPECT_EQ(designerComment(hearts, 0, 9, 0).letter, std::string(1, shanghai0[hearts])) << hearts;
        EXPECT_EQ(designerComment(hearts, 1, 9, 0).letter, "I") << hearts;
    }
    // More than three accessories: 16 K even with five hearts; exactly three keep the hearts'.
    EXPECT_EQ(designerComment(5, 0, 3, 4), (CommentText{16, "K"}));
    EXPECT_EQ(designerComment(0, 1, 9, 7), (CommentText{16, "K"}));
    EXPECT_EQ(designerComment(5, 0, 3, 3), (CommentText{21, "D"}));
}

TEST(OutputRules, VariantsAlternate) {
    EXPECT_EQ(takeVariant(true).variant, 1);
    EXPECT_FALSE(takeVariant(true).nextSwitchText);
    EXPECT_EQ(takeVariant(false).variant, 0);
    EXPECT_TRUE(takeVariant(false).nextSwitchText);
}

TEST(OutputRules, UsageCountsAndScore) {
    GarmentTypeSummary s;
    UsageCounts plain = usageCounts(s, 0);
    EXPECT_EQ(plain.patterns + plain.prints + plain.textures, 0);
    EXPECT_EQ(plain.colors, 1);
    s.Pattern = "floral";
    s.Texture = "denim";
    UsageCounts full = usageCounts(s, 5);
    EXPECT_EQ(full.patterns, 1);
    EXPECT_EQ(full.prints, 0);
    EXPECT_EQ(full.textures, 1);
    EXPECT_EQ(full.colors, 2);
    EXPECT_EQ(full.accessories, 5);
    EXPECT_EQ(productionScore(500, 3, 120), 500);
    EXPECT_EQ(productionScore(500, 4, 120), 380);
    EXPECT_EQ(challengeReadyText("beachwear"), "The Beachwear for your challenge is ready.");
    EXPECT_EQ(challengeReadyText("dress"), "The Dress for your challenge is ready.");
}
