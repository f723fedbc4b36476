// Build-time generator of the customer figures, run by CMake as
//   mdv_figuregen OUTPUT.json
// It writes a symbol file with:
// - Customers: the model figure, one state per figure (1 to 35: the career's customers 1 to 7,
//   the contests' models 1 to 35). Each state draws its own person (skin, hair style and colour,
//   build, eyes, lips) as frame art on the anchors of studio/dressing/DressingGeometry.h; over it
//   stand the children every state shares: the underwear inner1 (upper) and inner2 (lower),
//   defaultShoes, the predefined look mc_predefined (hidden until a screen shows it), one empty
//   holder per garment kind in the order the garments are worn over each other (top, scarf,
//   jacket, short, pant, dress, skirt, beach, sarong, bag, shoes), each where its pictures fall
//   into place, and the hidden marks of the anchors (FigureAnchors: chin, shoulders, waist, hips,
//   knees, ankles, hands, floor).
// - FigureAnchors: those marks.
// - PredefinedLook: one outfit per predefined customer id, each state labelled with the id.
// - StudioPortrait: the faces of figures 1 to 7, for the studio's portrait badge.
// - DressForm: the output screen's dress form, whose body box frames every garment picture.
// - StudioMannequin: the garment picker's mannequin: the figure, and per kind the holder of a
//   finished garment's picture and the place of the picked cut, in the same wearing order.
//
// The output is deterministic: it depends on nothing but this file and the geometry header.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "studio/dressing/DressingGeometry.h"

using json = nlohmann::ordered_json;

namespace {

constexpr double kCx = dressing::kCentreX;

struct P {
    double x, y;
};

json poly(const std::vector<P>& pts, const std::string& fill, const std::string& line = "",
          double lineWidth = 0) {
    json a = json::array();
    for (auto p : pts) a.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
    json item = {{"polygon", a}, {"fill", fill}};
    if (!line.empty()) {
        item["line"] = line;
        item["lineWidth"] = lineWidth;
    }
    return item;
}
json ellipse(double x, double y, double w, double h, const std::string& fill, const std::string& line = "",
             double lineWidth = 0) {
    json item = {{"ellipse", {x, y, w, h}}, {"fill", fill}};
    if (!line.empty()) {
        item["line"] = line;
        item["lineWidth"] = lineWidth;
    }
    return item;
}
json circle(double x, double y, double r, const std::string& fill) {
    return {{"circle", {x, y, r}}, {"fill", fill}};
}
json stroke(const std::vector<P>& pts, const std::string& line, double width) {
    json a = json::array();
    for (auto p : pts) a.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
    return {{"polyline", a}, {"line", line}, {"lineWidth", width}};
}

// Mirror of a left-side outline about the centre line, closed into one shape.
std::vector<P> mirrored(const std::vector<P>& left) {
    std::vector<P> out = left;
    for (auto it = left.rbegin(); it != left.rend(); ++it) out.push_back({2 * kCx - it->x, it->y});
    return out;
}

struct Person {
    std::string skin, skinShade, hair, eyes, lips;
    int hairStyle;  // 0 bob, 1 long, 2 bun, 3 short crop, 4 ponytail
    double build;   // extra half-width at the bust, waist and hips and outwards at the arms: 0 to kMaxBuild
};

Person personOf(int n) {
    static const char* skins[][2] = {{"#f8d9c4", "#e2b79c"}, {"#f1c27d", "#d9a55f"}, {"#e0ac69", "#c68c4c"},
                                     {"#c68642", "#a86b2d"}, {"#8d5524", "#6e3f17"}, {"#ffdbac", "#e8bd8a"},
                                     {"#a0522d", "#7f3e1f"}};
    static const char* hairs[] = {"#2b1b14", "#6d3b1f", "#c9962f", "#a33b20",
                                  "#111111", "#e8d27a", "#5b4636", "#7b2f5b"};
    static const char* eyes[] = {"#3d6b99", "#4b7f3a", "#5a3a22", "#2d2d2d", "#6f7f8f"};
    static const char* lips[] = {"#c2185b", "#d84343", "#a0522d", "#e57373", "#8e2450"};
    int i = n - 1;
    Person p;
    p.skin = skins[i % 7][0];
    p.skinShade = skins[i % 7][1];
    p.hairStyle = (i / 7 + i) % 5;
    p.hair = hairs[(i * 3 + i / 7) % 8];
    p.eyes = eyes[(i * 2 + 1) % 5];
    p.lips = lips[(i + i / 5) % 5];
    p.build = double((i * 5) % 3) * dressing::kMaxBuild / 2;
    return p;
}

// The head at centre (cx, cy) and scale s (1: the figure's own head).
void drawHead(json& art, const Person& p, double cx, double cy, double s, bool back) {
    auto X = [&](double dx) { return cx + dx * s; };
    auto Y = [&](double dy) { return cy + dy * s; };
    if (back) {
        // Hair behind the head and shoulders.
        if (p.hairStyle == 1)
            art.push_back(poly({{X(-42), Y(-20)}, {X(42), Y(-20)}, {X(50), Y(95)}, {X(-50), Y(95)}}, p.hair));
        if (p.hairStyle == 4)
            art.push_back(poly({{X(30), Y(-30)}, {X(62), Y(-10)}, {X(58), Y(70)}, {X(40), Y(10)}}, p.hair));
        if (p.hairStyle == 2) art.push_back(circle(X(0), Y(-52), 22 * s, p.hair));
        return;
    }
    art.push_back(ellipse(X(-35), Y(-43), 70 * s, 86 * s, p.skin, p.skinShade, 2 * s));
    // Ears.
    art.push_back(ellipse(X(-40), Y(-5), 10 * s, 18 * s, p.skin));
    art.push_back(ellipse(X(30), Y(-5), 10 * s, 18 * s, p.skin));
    // Eyes, brows, nose, lips, cheeks.
    for (double side : {-1.0, 1.0}) {
        art.push_back(ellipse(X(side * 14 - 7), Y(-8), 14 * s, 9 * s, "#ffffff"));
        art.push_back(circle(X(side * 14), Y(-3.5), 3.6 * s, p.eyes));
        art.push_back(
            stroke({{X(side * 8), Y(-17)}, {X(side * 14), Y(-20)}, {X(side * 21), Y(-17)}}, p.hair, 2.2 * s));
        art.push_back(circle(X(side * 20), Y(14), 6 * s, "#f4a3a8"));
    }
    art.push_back(stroke({{X(0), Y(0)}, {X(-3), Y(12)}, {X(2), Y(13)}}, p.skinShade, 1.6 * s));
    art.push_back(poly({{X(-10), Y(24)}, {X(0), Y(21)}, {X(10), Y(24)}, {X(0), Y(31)}}, p.lips));
    // Hair on top, by style.
    switch (p.hairStyle) {
        case 0:  // bob
            art.push_back(poly({{X(-40), Y(20)},
                                {X(-44), Y(-20)},
                                {X(-20), Y(-48)},
                                {X(20), Y(-48)},
                                {X(44), Y(-20)},
                                {X(40), Y(20)},
                                {X(30), Y(-18)},
                                {X(-30), Y(-22)}},
                               p.hair));
            break;
        case 1:  // long, side parting
            art.push_back(poly({{X(-42), Y(30)},
                                {X(-42), Y(-22)},
                                {X(-12), Y(-50)},
                                {X(26), Y(-46)},
                                {X(42), Y(-20)},
                                {X(42), Y(30)},
                                {X(32), Y(-14)},
                                {X(-6), Y(-30)},
                                {X(-32), Y(-12)}},
                               p.hair));
            break;
        case 2:  // bun
            art.push_back(poly({{X(-38), Y(-6)},
                                {X(-34), Y(-36)},
                                {X(0), Y(-50)},
                                {X(34), Y(-36)},
                                {X(38), Y(-6)},
                                {X(24), Y(-28)},
                                {X(-24), Y(-28)}},
                               p.hair));
            break;
        case 3:  // short crop
            art.push_back(poly({{X(-37), Y(-2)},
                                {X(-36), Y(-34)},
                                {X(-8), Y(-50)},
                                {X(28), Y(-44)},
                                {X(38), Y(-16)},
                                {X(36), Y(-4)},
                                {X(22), Y(-30)},
                                {X(-20), Y(-26)}},
                               p.hair));
            break;
        default:  // ponytail
            art.push_back(poly({{X(-38), Y(-4)},
                                {X(-34), Y(-38)},
                                {X(0), Y(-50)},
                                {X(34), Y(-38)},
                                {X(38), Y(-4)},
                                {X(26), Y(-30)},
                                {X(-26), Y(-30)}},
                               p.hair));
            art.push_back(circle(X(34), Y(-30), 7 * s, "#e91e63"));
            break;
    }
}

json figureArt(int n) {
    Person p = personOf(n);
    double b = p.build;
    json art = json::array();
    drawHead(art, p, kCx, 63, 1, true);
    // Arms (behind the torso), legs, neck, torso, hands.
    for (double side : {-1.0, 1.0}) {
        auto X = [&](double dx) { return kCx + side * dx; };
        art.push_back(poly({{X(62 + b * 0.3), (140)},
                            {X(80 + b), (150)},
                            {X(98 + b), (300)},
                            {X(106 + b), (425)},
                            {X(92 + b), (428)},
                            {X(76 + b), (305)},
                            {X(58 + b * 0.5), (190)}},
                           p.skin, p.skinShade, 1.5));
        art.push_back(circle(X(100 + b), 435, 12, p.skin));
        art.push_back(poly({{X(8), (360)},
                            {X(48 + b), (370)},
                            {X(40 + b * 0.6), (500)},
                            {X(30), (620)},
                            {X(12), (620)},
                            {X(10), (500)},
                            {X(4), (380)}},
                           p.skin, p.skinShade, 1.5));
    }
    art.push_back(poly({{kCx - 12, 95}, {kCx + 12, 95}, {kCx + 14, 145}, {kCx - 14, 145}}, p.skin));
    art.push_back(poly(mirrored({{kCx - 64 - b * 0.3, 142},
                                 {kCx - 58 - b, 220},
                                 {kCx - 44 - b * 0.5, 300},
                                 {kCx - 54 - b, 372},
                                 {kCx - 8, 380}}),
                       p.skin, p.skinShade, 1.5));
    drawHead(art, p, kCx, 63, 1, false);
    return art;
}

// The garment kinds in the order they are worn over each other, with the figure's holder of
// each and the garment picker's names of its picture holder and cut clip.
struct Worn {
    const char* kind;
    const char* holder;
    const char* pickerHolder;
    const char* pickerCut;
};
constexpr Worn kWorn[] = {
    {"top", "top", "top1", "top"},
    {"scarf", "scarf", "scarf1", "scarf"},
    {"jacket", "jacket", "jacket1", "jacket"},
    {"short", "short", "short1", "short"},
    {"pant", "pant", "pant1", "pant"},
    {"dress", "dress", "dress1", "dress"},
    {"skirt", "skirt", "skirt1", "skirt"},
    {"beachwear", "beach", "beach1", "beachDress"},
    {"sarong", "sarong", "sarong1", "sarong"},
    {"bag", "bag", "bag1", "bag"},
    {"shoes", "shoes", "shoes1", "shoes"},
};

dressing::Point holderOf(const char* kind) {
    auto p = dressing::holderPosition(kind);
    if (!p) {
        std::fprintf(stderr, "mdv_figuregen: no holder for %s\n", kind);
        std::exit(1);
    }
    return *p;
}

json figureChildren() {
    json c = json::array();
    c.push_back({{"name", "inner1"},
                 {"shape", json::array({poly(mirrored({{kCx - 58, 174}, {kCx - 56, 206}, {kCx - 8, 211}}),
                                             "#f06292", "#ad1457", 2),
                                        stroke({{kCx - 40, 174}, {kCx - 30, 145}}, "#ad1457", 2.5),
                                        stroke({{kCx + 40, 174}, {kCx + 30, 145}}, "#ad1457", 2.5)})}});
    c.push_back({{"name", "inner2"},
                 {"shape", json::array({poly({{kCx - 56, 334},
                                              {kCx + 56, 334},
                                              {kCx + 52, 372},
                                              {kCx + 10, 396},
                                              {kCx - 10, 396},
                                              {kCx - 52, 372}},
                                             "#f06292", "#ad1457", 2)})}});
    const double foot = dressing::kFootCentre, half = dressing::kFootHalf, floor = dressing::kFloorY;
    json shoes = json::array();
    for (double side : {-1.0, 1.0}) {
        const double x = kCx + side * foot;
        shoes.push_back(poly({{x - half + 4, 612}, {x + half - 4, 612}, {x + half, floor}, {x - half, floor}},
                             "#5d4037", "#3e2723", 2));
    }
    c.push_back({{"name", "defaultShoes"}, {"shape", shoes}});
    c.push_back({{"name", "mc_predefined"}, {"symbol", "PredefinedLook"}, {"visible", false}});
    // Each kind's picture goes in centred across its holder with its top edge at it.
    for (const Worn& w : kWorn) {
        dressing::Point h = holderOf(w.kind);
        c.push_back({{"name", w.holder}, {"x", h.x}, {"y", h.y}});
    }
    c.push_back({{"name", "anchors"}, {"symbol", "FigureAnchors"}, {"visible", false}});
    return c;
}

// The anchors the garments are drawn on, as marks a test or a tool can read off the figure.
json anchorsSymbol() {
    using namespace dressing;
    const struct {
        const char* name;
        double x, y;
    } marks[] = {
        {"chin", kCentreX, kChinY},
        {"shoulderLeft", kCentreX - kShoulderHalf, kShoulderY},
        {"shoulderRight", kCentreX + kShoulderHalf, kShoulderY},
        {"waist", kCentreX, kWaistY},
        {"hips", kCentreX, kHipY},
        {"kneeLeft", kCentreX - 25, kKneeY},
        {"kneeRight", kCentreX + 25, kKneeY},
        {"ankleLeft", kCentreX - 21, kAnkleY},
        {"ankleRight", kCentreX + 21, kAnkleY},
        {"handLeft", kHandLeft.x, kHandLeft.y},
        {"handRight", kHandRight.x, kHandRight.y},
        {"floor", kCentreX, kFloorY},
    };
    json children = json::array();
    for (const auto& m : marks) children.push_back({{"name", m.name}, {"x", m.x}, {"y", m.y}});
    return {{"name", "FigureAnchors"}, {"children", children}};
}

// The output screen's dress form: a tailor's dummy on a stand, its body exactly the box that
// frames the garment pictures (the screen draws it at 1% opacity into the picture and hides it).
json dressFormSymbol() {
    using namespace dressing;
    const Rect b = kFormBody;
    const double cx = b.x + b.width / 2;
    json art = json::array();
    art.push_back(circle(cx, b.y + 42, 42, "#e8dde2"));
    art.push_back(poly({{cx - 14, b.y + 80},
                        {cx + 14, b.y + 80},
                        {cx + 16, b.y + 140},
                        {cx + 70, b.y + 146},
                        {b.x + b.width - 12, b.y + 424},
                        {b.x + b.width - 30, b.y + 430},
                        {cx + 60, b.y + 230},
                        {cx + 50, b.y + 310},
                        {cx + 62, b.y + 380},
                        {cx + 40, b.y + 620},
                        {cx + 8, b.y + 620},
                        {cx, b.y + 390},
                        {cx - 8, b.y + 620},
                        {cx - 40, b.y + 620},
                        {cx - 62, b.y + 380},
                        {cx - 50, b.y + 310},
                        {cx - 60, b.y + 230},
                        {b.x + 30, b.y + 430},
                        {b.x + 12, b.y + 424},
                        {cx - 70, b.y + 146},
                        {cx - 16, b.y + 140}},
                       "#e8dde2"));
    art.push_back(circle(b.x + 12, b.y + 430, 12, "#e8dde2"));
    art.push_back(circle(b.x + b.width - 12, b.y + 430, 12, "#e8dde2"));
    art.push_back({{"rect", {cx - 4, b.y + 620, 8, b.height - 640}}, {"fill", "#e8dde2"}});
    art.push_back({{"rect", {cx - 60, b.y + b.height - 20, 120, 20}}, {"fill", "#e8dde2"}});
    return {{"name", "DressForm"}, {"children", json::array({{{"name", "main"}, {"shape", art}}})}};
}

// The garment picker's mannequin: the figure at the origin, and per kind (in the wearing order)
// the holder of a finished garment's picture, where the figure's own holder stands, and the
// place of the picked cut: its art origin for a worn kind; bags and shoes move to their cut's
// form place when picked, and their cut clips carry the step from the form onto the figure.
json mannequinSymbol() {
    json c = json::array();
    c.push_back({{"name", "mc_man"},
                 {"shape", json::array({{{"roundRect", {88, 130, 120, 260}},
                                         {"radius", 40},
                                         {"fill", "#d7ccc8"},
                                         {"line", "#8d6e63"},
                                         {"lineWidth", 2}},
                                        {{"rect", {144, 390, 8, 240}}, {"fill", "#8d6e63"}}})},
                 {"visible", false}});
    c.push_back({{"name", "mc_cust"}, {"symbol", "Customers"}});
    c.push_back({{"name", "mc_predefined"}, {"symbol", "PredefinedLook"}, {"visible", false}});
    for (const Worn& w : kWorn) {
        dressing::Point h = holderOf(w.kind);
        c.push_back({{"name", w.pickerHolder}, {"x", h.x}, {"y", h.y}});
        auto origin =
            dressing::wornPlace(w.kind) ? dressing::artOrigin(w.kind, 1) : dressing::formPlace(w.kind, 1);
        c.push_back({{"name", w.pickerCut}, {"x", origin->x}, {"y", origin->y}});
    }
    return {
        {"name", "StudioMannequin"},
        {"art", json::array({{{"ellipse", {38, 628, 220, 34}}, {"fill", "#000000"}, {"fillAlpha", 0.12}}})},
        {"children", c}};
}

const std::vector<std::string>& predefinedIds() {
    static const std::vector<std::string> ids = {
        "LA5",        "LA7",        "PARIS3",     "PARIS4",    "PARIS7",    "MILAN3",    "MILAN5",
        "MILAN7",     "LONDON1",    "LONDON2",    "LONDON7",   "BERLIN1",   "BERLIN5",   "BERLIN6",
        "BARCELONA1", "BARCELONA3", "BARCELONA6", "SYDNEY1",   "SYDNEY6",   "SYDNEY7",   "TOKYO2",
        "TOKYO5",     "TOKYO7",     "SHANGHAI1",  "SHANGHAI3", "SHANGHAI7", "CAPETOWN1", "CAPETOWN3",
        "CAPETOWN7",  "SAUPAULO1",  "SAUPAULO5",  "SAUPAULO7", "NEWYORK2",  "NEWYORK3",  "NEWYORK6"};
    return ids;
}

// One outfit per predefined customer: a dress, a top with a skirt, a jumpsuit or a top with
// trousers, in a colour pair of its own.
json lookArt(int i) {
    static const char* mains[] = {"#7e57c2", "#26a69a", "#ef5350", "#ffa726", "#42a5f5", "#ec407a",
                                  "#8d6e63", "#66bb6a", "#5c6bc0", "#ffca28", "#29b6f6", "#ab47bc"};
    static const char* seconds[] = {"#fff3e0", "#263238", "#f3e5f5", "#1a237e",
                                    "#fce4ec", "#e0f2f1", "#ffffff"};
    std::string a = mains[i % 12], c = seconds[(i * 3) % 7];
    json art = json::array();
    int style = i % 4;
    std::vector<P> top = mirrored({{kCx - 68, 140}, {kCx - 62, 222}, {kCx - 48, 300}, {kCx - 8, 304}});
    switch (style) {
        case 0:  // dress
            art.push_back(poly(
                mirrored(
                    {{kCx - 66, 140}, {kCx - 60, 222}, {kCx - 46, 300}, {kCx - 92, 520}, {kCx - 8, 530}}),
                a, "#37474f", 2));
            art.push_back(poly({{kCx - 48, 296}, {kCx + 48, 296}, {kCx + 50, 312}, {kCx - 50, 312}}, c));
            break;
        case 1:  // top and skirt
            art.push_back(poly(top, c, "#37474f", 2));
            art.push_back(
                poly(mirrored({{kCx - 52, 296}, {kCx - 82, 450}, {kCx - 8, 456}}), a, "#37474f", 2));
            break;
        case 2:  // jumpsuit
            art.push_back(poly(top, a, "#37474f", 2));
            for (double side : {-1.0, 1.0})
                art.push_back(
                    poly({{kCx, 300}, {kCx + side * 56, 300}, {kCx + side * 50, 600}, {kCx + side * 6, 600}},
                         a, "#37474f", 2));
            art.push_back(poly({{kCx - 50, 292}, {kCx + 50, 292}, {kCx + 50, 306}, {kCx - 50, 306}}, c));
            break;
        default:  // top and trousers
            art.push_back(poly(top, a, "#37474f", 2));
            for (double side : {-1.0, 1.0})
                art.push_back(
                    poly({{kCx, 300}, {kCx + side * 54, 300}, {kCx + side * 46, 604}, {kCx + side * 8, 604}},
                         c, "#37474f", 2));
            break;
    }
    // A necklace or a belt buckle as a small mark of its own.
    art.push_back(circle(kCx, 150 + (i % 3) * 75, 7, "#ffd54f"));
    return art;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mdv_figuregen OUTPUT.json\n");
        return 2;
    }
    json symbols = json::array();

    json looks = {{"name", "PredefinedLook"}, {"frames", json::array()}};
    const auto& ids = predefinedIds();
    for (size_t i = 0; i < ids.size(); ++i)
        looks["frames"].push_back({{"label", ids[i]}, {"art", lookArt(int(i))}});
    symbols.push_back(looks);

    symbols.push_back(anchorsSymbol());
    json figure = {{"name", "Customers"}, {"children", figureChildren()}, {"frames", json::array()}};
    for (int n = 1; n <= 35; ++n) figure["frames"].push_back({{"art", figureArt(n)}});
    symbols.push_back(figure);

    json portrait = {
        {"name", "StudioPortrait"},
        {"art", json::array({circle(60, 66, 60, "#ffffff"),
                             {{"circle", {60, 66, 60}}, {"line", "#d63d86"}, {"lineWidth", 4}}})},
        {"frames", json::array()}};
    for (int n = 1; n <= 7; ++n) {
        json art = json::array();
        Person p = personOf(n);
        drawHead(art, p, 60, 70, 1.05, true);
        art.push_back(poly({{20, 128}, {36, 110}, {84, 110}, {100, 128}}, p.skin));
        drawHead(art, p, 60, 70, 1.05, false);
        portrait["frames"].push_back({{"art", art}});
    }
    symbols.push_back(portrait);
    symbols.push_back(dressFormSymbol());
    symbols.push_back(mannequinSymbol());

    json file = {{"format", 1}, {"symbols", symbols}};
    std::ofstream out(argv[1]);
    if (!out) {
        std::fprintf(stderr, "mdv_figuregen: cannot write %s\n", argv[1]);
        return 1;
    }
    out << file.dump(1) << "\n";
    return out ? 0 : 1;
}
