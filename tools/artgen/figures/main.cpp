// Build-time generator of the customer figures, run by CMake as
//   mdv_figuregen OUTPUT.json
// It writes a symbol file with:
// - Customers: the model figure, one state per figure (1 to 35: the career's customers 1 to 7,
//   the contests' models 1 to 35). Each state draws its own person (skin, hair style and colour,
//   build, eyes, lips) as frame art; over it stand the children every state shares: the underwear
//   inner1 (upper) and inner2 (lower), defaultShoes, the predefined look mc_predefined (hidden
//   until a screen shows it) and one empty holder per garment kind (top, scarf, jacket, short,
//   pant, dress, skirt, beach, sarong, bag, shoes): a garment's picture goes in centred across
//   the holder with its top edge at the holder (see the holder table for where they stand).
// - PredefinedLook: one outfit per predefined customer id, each state labelled with the id.
// - StudioPortrait: the faces of figures 1 to 7, for the studio's portrait badge.
//
// The figure's units: the centre line at x 148, the top of the head at y 0, the soles at y 648;
// the shoulders at y 140, the waist at y 300, the hips at y 360, the hands at y 435 (x 40 and
// 256). The garment picker's bag and shoe places use the same units.
//
// The output is deterministic: it depends on nothing but this file.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using json = nlohmann::ordered_json;

namespace {

constexpr double kCx = 148;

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
    double build;   // extra half-width at the bust and hips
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
    p.build = double((i * 5) % 3) * 6;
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

json underwearChildren() {
    json c = json::array();
    c.push_back({{"name", "inner1"},
                 {"shape", json::array({poly(mirrored({{kCx - 60, 172}, {kCx - 58, 208}, {kCx - 8, 214}}),
                                             "#f06292", "#ad1457", 2),
                                        stroke({{kCx - 40, 172}, {kCx - 30, 145}}, "#ad1457", 2.5),
                                        stroke({{kCx + 40, 172}, {kCx + 30, 145}}, "#ad1457", 2.5)})}});
    c.push_back({{"name", "inner2"},
                 {"shape", json::array({poly({{kCx - 56, 334},
                                              {kCx + 56, 334},
                                              {kCx + 52, 372},
                                              {kCx + 10, 398},
                                              {kCx - 10, 398},
                                              {kCx - 52, 372}},
                                             "#f06292", "#ad1457", 2)})}});
    c.push_back(
        {{"name", "defaultShoes"},
         {"shape", json::array({poly({{kCx - 38, 612}, {kCx - 6, 612}, {kCx - 4, 646}, {kCx - 42, 646}},
                                     "#5d4037", "#3e2723", 2),
                                poly({{kCx + 6, 612}, {kCx + 38, 612}, {kCx + 42, 646}, {kCx + 4, 646}},
                                     "#5d4037", "#3e2723", 2)})}});
    c.push_back({{"name", "mc_predefined"}, {"symbol", "PredefinedLook"}, {"visible", false}});
    // Where each kind's picture goes: centred on the figure, its top edge at the holder. The
    // pictures of the nine worn kinds are framed in the whole body's box (head to soles, in these
    // units), so their holders stand at the top of the head; bags and shoes are framed tight
    // around themselves and hang where they are held or worn.
    struct Holder {
        const char* name;
        double x, y;
    };
    const Holder holders[] = {{"top", kCx, 0},    {"scarf", kCx, 0}, {"jacket", kCx, 0}, {"short", kCx, 0},
                              {"pant", kCx, 0},   {"dress", kCx, 0}, {"skirt", kCx, 0},  {"beach", kCx, 0},
                              {"sarong", kCx, 0}, {"bag", 44, 400},  {"shoes", kCx, 606}};
    for (const Holder& h : holders) c.push_back({{"name", h.name}, {"x", h.x}, {"y", h.y}});
    return c;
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

    json figure = {{"name", "Customers"}, {"children", underwearChildren()}, {"frames", json::array()}};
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

    json file = {{"format", 1}, {"symbols", symbols}};
    std::ofstream out(argv[1]);
    if (!out) {
        std::fprintf(stderr, "mdv_figuregen: cannot write %s\n", argv[1]);
        return 1;
    }
    out << file.dump(1) << "\n";
    return out ? 0 : 1;
}
