// The figure dressing measured, not looked at: every cut of every garment kind, made as the output
// screen makes it (a tinted design photographed on the dress form) and worn by each of the 35
// figures in its kind's holder, stands inside the part of the body that kind is worn on, covers
// what it hides, and stays on the screens that show a dressed figure (the output screen, the
// preview and the contest entry). The figures themselves
// carry the anchors the garments are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DressingShots.h"
#include "platform/assets/Bind.h"
#include "platform/core/BuildInfo.h"
#include "platform/render/BitmapOps.h"
#include "studio/dressing/DressingGeometry.h"
#include "studio/dressing/OutfitDresser.h"

using namespace platform;
using dressingshots::Worn;

namespace {

constexpr int kFigures = 35;
// A pixel counts as drawn above this opacity: the dress form's body, which the picture carries at
// 1% opacity, does not.
constexpr uint32_t kDrawn = 16;

const std::vector<std::string>& kinds() {
    static const std::vector<std::string> k = {"top",   "scarf",     "jacket", "short", "pant", "dress",
                                               "skirt", "beachwear", "sarong", "bag",   "shoes"};
    return k;
}

// A bitmap's drawn pixels, and their bounds.
struct Drawn {
    int w = 0, h = 0;
    std::vector<bool> on;
    Rect bounds;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y * w + x)]; }
};

Drawn drawnOf(const BitmapData& bm) {
    Drawn d;
    d.w = bm.width();
    d.h = bm.height();
    d.on.assign(size_t(d.w * d.h), false);
    int l = d.w, t = d.h, r = -1, b = -1;
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x)
            if ((bm.getPixel32(x, y) >> 24) > kDrawn) {
                d.on[size_t(y * d.w + x)] = true;
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
    if (r >= 0) d.bounds = {double(l), double(t), double(r - l + 1), double(b - t + 1)};
    return d;
}

// A node drawn alone in the figure's units (the figure's holders at their places), on a canvas
// wide enough for a bag held out: x from -200, y from -100.
constexpr double kOriginX = 200, kOriginY = 100;
Drawn drawInFigure(const DisplayObject& node, const DisplayObject& figure) {
    BitmapData bm(700, 900, true, 0);
    Matrix m = node.transformTo(&figure);
    m.tx += kOriginX;
    m.ty += kOriginY;
    draw(bm, node, m, nullptr, false);
    Drawn d = drawnOf(bm);
    d.bounds.x -= kOriginX;
    d.bounds.y -= kOriginY;
    return d;
}

// One worn cut: its drawn bounds on the figure, and the figure's parts it covers (share of their
// drawn pixels under the garment's).
struct WornCut {
    std::string kind;
    int cut = 0;
    Rect bounds;
    std::map<std::string, double> covered;
};

// What the part of the body a kind is worn on allows, in the figure's units.
struct Region {
    const char* kind;
    double topMin, topMax;  // the top edge between these
    double bottomMax;       // and the bottom edge above this
    double offCentre;       // the middle at most this far from the centre line
};
const Region kRegions[] = {
    // From the shoulders down, the neckline below the chin, above the knees.
    {"top", dressing::kChinY, 180, dressing::kKneeY, 3},
    {"jacket", dressing::kChinY, 180, dressing::kKneeY, 3},
    {"dress", dressing::kChinY, 180, dressing::kFloorY, 3},
    {"beachwear", dressing::kChinY, 180, dressing::kKneeY, 3},
    // Round the neck below the chin (its ends may hang to one side).
    {"scarf", dressing::kChinY, 150, dressing::kKneeY, 20},
    // From the waist (a sarong is wrapped to one side).
    {"skirt", dressing::kWaistY - 10, dressing::kWaistY + 10, dressing::kFloorY, 3},
    {"short", dressing::kWaistY - 10, dressing::kWaistY + 10, dressing::kKneeY, 3},
    {"pant", dressing::kWaistY - 10, dressing::kWaistY + 10, dressing::kFloorY, 3},
    {"sarong", dressing::kWaistY - 10, dressing::kWaistY + 10, dressing::kFloorY, 30},
};

// Where the screens that dress a figure stand it, and the stage they show (the tablet's, the
// smaller).
struct Placement {
    const char* screen;
    Matrix figure;  // figure units to the stage
};

struct Dressing : ::testing::Test {
    static inline dressingshots::Shots* shots = nullptr;
    static inline std::vector<WornCut>* worn = nullptr;

    static void SetUpTestSuite() {
        shots = new dressingshots::Shots(build::kAppDir);
        ASSERT_TRUE(shots->status()) << shots->status().error();
        worn = new std::vector<WornCut>();
        auto bare = shots->dress(1, {});
        for (const std::string& kind : kinds()) {
            const int count = dressingshots::cutCount(kind);
            for (int cut = 1; cut <= count; ++cut) {
                Worn w = shots->take(kind, cut, 0x3f51b5);
                ASSERT_TRUE(w.picture) << kind << " " << cut;
                auto figure = shots->dress(1, {w});
                auto rule = dressing::wearRule(kind);
                auto holder = requireChild<DisplayObjectContainer>(*figure, rule->holder);
                ASSERT_EQ(holder->numChildren(), 1);
                Drawn garment = drawInFigure(*holder->getChildAt(0), *figure);
                WornCut c{kind, cut, garment.bounds, {}};
                for (const char* part : rule->hides) {
                    Drawn p = drawInFigure(*requireChild<DisplayObject>(*bare, part), *bare);
                    int all = 0, under = 0;
                    for (int y = 0; y < p.h; ++y)
                        for (int x = 0; x < p.w; ++x)
                            if (p.at(x, y)) {
                                ++all;
                                if (garment.at(x, y)) ++under;
                            }
                    c.covered[part] = all ? double(under) / all : 1;
                }
                worn->push_back(std::move(c));
            }
        }
    }
    static void TearDownTestSuite() {
        delete worn;
        delete shots;
        worn = nullptr;
        shots = nullptr;
    }
};

std::string describe(const WornCut& c, int figure) {
    std::ostringstream s;
    s << c.kind << " " << c.cut << " on figure " << figure << " (" << c.bounds.x << ", " << c.bounds.y << ") "
      << c.bounds.width << " x " << c.bounds.height << ": ";
    return s.str();
}

// Every fault, listed; the test shows the first few.
void expectNone(const std::vector<std::string>& faults) {
    std::ostringstream s;
    for (size_t i = 0; i < faults.size() && i < 12; ++i) s << "\n  " << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << s.str();
}

}  // namespace

TEST_F(Dressing, EveryFigureCarriesTheAnchorsItsBodyIsDrawnOn) {
    std::vector<std::string> faults;
    for (int n = 1; n <= kFigures; ++n) {
        auto figure = shots->dress(n, {});
        auto anchors = requireChild<DisplayObjectContainer>(*figure, "anchors");
        EXPECT_FALSE(anchors->visible());
        auto mark = [&](const char* name) {
            auto m = requireChild<DisplayObject>(*anchors, name);
            return Point{m->x(), m->y()};
        };
        const Point chin = mark("chin"), handL = mark("handLeft"), handR = mark("handRight");
        EXPECT_DOUBLE_EQ(chin.y, dressing::kChinY);
        EXPECT_DOUBLE_EQ(handL.x, dressing::kHandLeft.x);
        EXPECT_DOUBLE_EQ(handR.x, dressing::kHandRight.x);
        EXPECT_DOUBLE_EQ(mark("floor").y, dressing::kFloorY);
        // The body itself, without its underwear and shoes: skin at the anchors.
        for (const char* part : {"inner1", "inner2", "defaultShoes"})
            requireChild<DisplayObject>(*figure, part)->setVisible(false);
        BitmapData bm(700, 900, true, 0);
        draw(bm, *figure, Matrix{1, 0, 0, 1, kOriginX, kOriginY}, nullptr, false);
        Drawn body = drawnOf(bm);
        body.bounds.x -= kOriginX;
        body.bounds.y -= kOriginY;
        auto drawnAt = [&](Point p) { return body.at(int(p.x + kOriginX), int(p.y + kOriginY)); };
        for (const char* name : {"shoulderLeft", "shoulderRight", "waist", "hips", "kneeLeft", "kneeRight",
                                 "ankleLeft", "ankleRight", "handLeft", "handRight"})
            if (!drawnAt(mark(name)))
                faults.push_back("figure " + std::to_string(n) + ": nothing drawn at its " + name);
        if (!drawnAt({chin.x, chin.y - 4}))
            faults.push_back("figure " + std::to_string(n) + ": no face above the chin");
        // A build moves the hands out by at most kMaxBuild; nothing of the body reaches further.
        const double reach = dressing::kHandLeft.x - dressing::kHandRadius - dressing::kMaxBuild - 1;
        if (body.bounds.x < reach || body.bounds.right() > 2 * dressing::kCentreX - reach)
            faults.push_back("figure " + std::to_string(n) + " is wider than its anchors allow");
        if (std::abs(body.bounds.bottom() - dressing::kFloorY) > 30)
            faults.push_back("figure " + std::to_string(n) + "'s feet are not near the floor");
    }
    expectNone(faults);
}

TEST_F(Dressing, EveryCutStandsWhereTheBodyWearsItOnEveryFigure) {
    // The hands of each figure, where its build puts them: the outermost skin at the hands' height.
    std::vector<std::pair<Point, Point>> hands;
    for (int n = 1; n <= kFigures; ++n) {
        auto figure = shots->dress(n, {});
        for (const char* part : {"inner1", "inner2", "defaultShoes"})
            requireChild<DisplayObject>(*figure, part)->setVisible(false);
        BitmapData bm(700, 900, true, 0);
        draw(bm, *figure, Matrix{1, 0, 0, 1, kOriginX, kOriginY}, nullptr, false);
        const Drawn body = drawnOf(bm);
        const int row = int(dressing::kHandLeft.y + kOriginY);
        int l = body.w, r = -1;
        for (int x = 0; x < body.w; ++x)
            if (body.at(x, row)) l = std::min(l, x), r = std::max(r, x);
        hands.push_back({{l - kOriginX + dressing::kHandRadius, dressing::kHandLeft.y},
                         {r - kOriginX - dressing::kHandRadius, dressing::kHandRight.y}});
    }
    std::vector<std::string> faults;
    for (int n = 1; n <= kFigures; ++n) {
        const Point handL = hands[size_t(n - 1)].first, handR = hands[size_t(n - 1)].second;
        for (const WornCut& c : *worn) {
            const Rect& b = c.bounds;
            const std::string what = describe(c, n);
            if (b.isEmpty()) {
                faults.push_back(what + "nothing shows");
                continue;
            }
            for (const Region& r : kRegions) {
                if (c.kind != r.kind) continue;
                if (b.y < r.topMin || b.y > r.topMax)
                    faults.push_back(what + "its top edge is not between " + std::to_string(int(r.topMin)) +
                                     " and " + std::to_string(int(r.topMax)));
                if (b.bottom() > r.bottomMax)
                    faults.push_back(what + "it reaches below " + std::to_string(int(r.bottomMax)));
                if (std::abs(b.x + b.width / 2 - dressing::kCentreX) > r.offCentre)
                    faults.push_back(what + "it is not centred on the body");
            }
            if (c.kind == "shoes") {
                if (std::abs(b.bottom() - dressing::kFloorY) > 2)
                    faults.push_back(what + "it does not stand on the floor");
                for (double side : {-1.0, 1.0}) {
                    const Point ankle{dressing::kCentreX + side * 21, dressing::kAnkleY};
                    if (!b.contains(ankle.x, ankle.y)) faults.push_back(what + "it misses an ankle");
                }
            }
            if (c.kind == "bag") {
                auto gap = [&](Point h) {
                    const double dx = std::max({b.x - h.x, 0.0, h.x - b.right()});
                    const double dy = std::max({b.y - h.y, 0.0, h.y - b.bottom()});
                    return std::hypot(dx, dy);
                };
                if (std::min(gap(handL), gap(handR)) > dressing::kHandRadius)
                    faults.push_back(what + "it does not touch a hand");
            }
        }
    }
    expectNone(faults);
}

TEST_F(Dressing, AGarmentCoversWhatItHides) {
    std::vector<std::string> faults;
    for (const WornCut& c : *worn)
        for (const auto& [part, share] : c.covered)
            if (share < 0.9) {
                std::ostringstream s;
                s << describe(c, 1) << "it covers " << int(share * 100) << "% of the " << part << " it hides";
                faults.push_back(s.str());
            }
    expectNone(faults);
}

TEST_F(Dressing, ADressedFigureStaysOnTheScreensThatShowIt) {
    // The output screen's, the preview popup's and the contest entry's figures, as their art stands
    // them.
    std::vector<Placement> placements;
    for (const char* screen : {"OutputScreen", "PreviewScreen", "FinalScreen"}) {
        auto clip = shots->library().create(screen);
        auto figure = requireChild<DisplayObject>(*clip, "cust");
        placements.push_back({screen, figure->matrix()});
    }
    std::vector<std::string> faults;
    for (const Placement& p : placements)
        for (const WornCut& c : *worn) {
            const Point a = p.figure.apply({c.bounds.x, c.bounds.y});
            const Point z = p.figure.apply({c.bounds.right(), c.bounds.bottom()});
            if (a.x < 0 || a.y < 0 || z.x > 768 || z.y > 1024)
                faults.push_back(describe(c, 1) + "it leaves the stage on " + p.screen);
        }
    expectNone(faults);
}

TEST_F(Dressing, LaterHoldersAreWornOverEarlierOnesInTheirOrder) {
    // The order the figure's holders are listed in for the output screen and the preview.
    auto figure = shots->dress(1, {});
    std::vector<std::string> order;
    for (const auto& child : figure->children())
        for (const std::string& kind : kinds())
            if (child->name() == dressing::wearRule(kind)->holder) order.push_back(kind);
    EXPECT_EQ(order, kinds());
    // The garment picker's mannequin: each picture holder where the figure's stands, in the same
    // order.
    auto mannequin = shots->library().create("StudioMannequin");
    auto pickerFigure = requireChild<DisplayObject>(*mannequin, "mc_cust");
    EXPECT_EQ(pickerFigure->x(), 0);
    EXPECT_EQ(pickerFigure->y(), 0);
    const std::map<std::string, std::string> pickerHolders = {
        {"top", "top1"},       {"scarf", "scarf1"}, {"jacket", "jacket1"}, {"short", "short1"},
        {"pant", "pant1"},     {"dress", "dress1"}, {"skirt", "skirt1"},   {"beachwear", "beach1"},
        {"sarong", "sarong1"}, {"bag", "bag1"},     {"shoes", "shoes1"}};
    int last = -1;
    for (const std::string& kind : kinds()) {
        auto own = requireChild<DisplayObject>(*figure, dressing::wearRule(kind)->holder);
        auto picker = requireChild<DisplayObject>(*mannequin, pickerHolders.at(kind));
        EXPECT_EQ(picker->x(), own->x()) << kind;
        EXPECT_EQ(picker->y(), own->y()) << kind;
        const int at = mannequin->getChildIndex(picker.get());
        EXPECT_GT(at, last) << kind;
        last = at;
    }
}
