// thumbgen: writes the thumbnail symbols of the studio's strips as one symbol file.
// Usage: mdv_thumbgen OUTPUT_FILE
//
// A strip finds a catalogue element by the state of its thumbnail art that carries the row's
// label; the number of that state is the element number everywhere (the catalogue picture
// "../Prints/Print<n>.png", the number sent to the design object). So the states are made from
// the seed rows themselves: one labelled state per label of the live table, in the art's own
// order (labels grouped by their word, then by their number: abstract1, abstract2, ... animal1),
// and state n shows catalogue picture n. Two elements stand at the numbers the guided orders give
// them (the accessory "broches2" at 38, the print "block6" at 44; the studio passes their tokens
// for those numbers), in place of the label that the grouping put there, which takes theirs. The
// rows' IDs play no part; the tables list the elements in another order. The picture generator
// (mdv_artgen --labels) draws picture n for the label of state n. The garment cuts get the same
// treatment per kind: state n of DressThumbnail is dress cut n, drawn as a small silhouette of the
// kind in the cut's style colour. No card carries a caption: the labels are the code's names for
// the states, and the catalogue has no names for the player. The symbol names, child names and states are
// what the strips read (assets/README.md); the shared parts (glow, badges) are in
// assets/symbols/studio-strip.json.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/dataClass.h"

using nlohmann::json;

namespace {

constexpr double kCard = 150;

// "funkyanimal14" -> ("funkyanimal", 14): the art groups labels by word, then number.
std::pair<std::string, int> splitLabel(const std::string& label) {
    size_t end = label.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]))) --end;
    int number = end < label.size() ? std::stoi(label.substr(end)) : 0;
    return {label.substr(0, end), number};
}

// The state number that a guided order gives an element (label, number from 1).
using Pin = std::pair<std::string, size_t>;

std::vector<std::string> artOrder(std::set<std::string> labels, const std::vector<Pin>& pins = {}) {
    std::vector<std::string> out(labels.begin(), labels.end());
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return splitLabel(a) < splitLabel(b); });
    for (const auto& [label, number] : pins) {
        auto at = std::find(out.begin(), out.end(), label);
        if (at == out.end() || number < 1 || number > out.size()) {
            std::fprintf(stderr, "thumbgen: %s cannot stand at state %zu\n", label.c_str(), number);
            std::exit(1);
        }
        std::iter_swap(at, out.begin() + long(number - 1));
    }
    return out;
}

std::set<std::string> labelsOf(const std::vector<const SeedGeneration*>& generations,
                               const std::string& type = {}) {
    std::set<std::string> labels;
    for (const auto* g : generations)
        for (size_t i = 0; i < g->rows.size(); ++i) {
            if (!type.empty()) {
                SqlValue t = g->value(i, "type");
                if (!t.isText() || t.text() != type) continue;
            }
            SqlValue label = g->value(i, "label");
            if (label.isText() && !label.text().empty()) labels.insert(label.text());
        }
    return labels;
}

// States of an element thumbnail: state n shows catalogue picture n. The row's label names the
// state for the code; the catalogue has no name for the player, so the card shows no caption.
json elementStates(const std::string& name, const std::string& picturePrefix,
                   const std::vector<std::string>& labels) {
    json frames = json::array();
    for (size_t i = 0; i < labels.size(); ++i) {
        int n = int(i) + 1;
        frames.push_back({{"label", labels[i]},
                          {"children",
                           {{{"name", "pic" + std::to_string(n)},
                             {"picture", picturePrefix + std::to_string(n) + ".png"},
                             {"x", 21},
                             {"y", 6},
                             {"width", 108},
                             {"height", 108}}}}});
    }
    return {{"name", name}, {"frames", frames}};
}

using Outline = std::vector<std::pair<double, double>>;  // 0..1 in the silhouette box

// One outline per garment kind (several for the two-piece ones).
std::vector<Outline> outlines(const std::string& kind) {
    if (kind == "dress")
        return {
            {{0.36, 0}, {0.64, 0}, {0.7, 0.3}, {0.61, 0.42}, {0.95, 1}, {0.05, 1}, {0.39, 0.42}, {0.3, 0.3}}};
    if (kind == "top")
        return {{{0.3, 0.05},
                 {0.42, 0},
                 {0.58, 0},
                 {0.7, 0.05},
                 {1, 0.3},
                 {0.88, 0.45},
                 {0.78, 0.38},
                 {0.78, 0.9},
                 {0.22, 0.9},
                 {0.22, 0.38},
                 {0.12, 0.45},
                 {0, 0.3}}};
    if (kind == "jacket")
        return {{{0.3, 0.02},
                 {0.5, 0.2},
                 {0.7, 0.02},
                 {0.95, 0.15},
                 {1, 0.95},
                 {0.84, 0.95},
                 {0.8, 0.4},
                 {0.8, 1},
                 {0.2, 1},
                 {0.2, 0.4},
                 {0.16, 0.95},
                 {0, 0.95},
                 {0.05, 0.15}}};
    if (kind == "pant")
        return {{{0.22, 0}, {0.78, 0}, {0.88, 1}, {0.6, 1}, {0.5, 0.32}, {0.4, 1}, {0.12, 1}}};
    if (kind == "short")
        return {
            {{0.15, 0.15}, {0.85, 0.15}, {0.97, 0.7}, {0.56, 0.7}, {0.5, 0.42}, {0.44, 0.7}, {0.03, 0.7}}};
    if (kind == "skirt") return {{{0.3, 0.08}, {0.7, 0.08}, {0.97, 0.88}, {0.03, 0.88}}};
    if (kind == "scarf")
        return {{{0.08, 0.1},
                 {0.92, 0.1},
                 {0.92, 0.3},
                 {0.62, 0.3},
                 {0.74, 0.96},
                 {0.52, 0.96},
                 {0.46, 0.3},
                 {0.08, 0.3}}};
    if (kind == "beachwear")
        return {{{0.18, 0.05}, {0.46, 0.38}, {0.18, 0.38}},
                {{0.82, 0.05}, {0.54, 0.38}, {0.82, 0.38}},
                {{0.15, 0.55}, {0.85, 0.55}, {0.6, 0.88}, {0.4, 0.88}}};
    if (kind == "sarong") return {{{0.1, 0.1}, {0.9, 0.1}, {0.76, 0.96}, {0.5, 0.8}, {0.2, 0.9}}};
    if (kind == "shoes")
        return {{{0.04, 0.55},
                 {0.3, 0.55},
                 {0.44, 0.18},
                 {0.6, 0.18},
                 {0.6, 0.55},
                 {0.96, 0.7},
                 {0.96, 0.86},
                 {0.04, 0.86}}};
    // bag: body and handle
    return {{{0.14, 0.4}, {0.86, 0.4}, {0.92, 0.96}, {0.08, 0.96}},
            {{0.3, 0.4},
             {0.34, 0.1},
             {0.66, 0.1},
             {0.7, 0.4},
             {0.62, 0.4},
             {0.58, 0.18},
             {0.42, 0.18},
             {0.38, 0.4}}};
}

std::string styleColor(const std::string& style, int n) {
    static const std::map<std::string, std::vector<std::string>> colors = {
        {"casual", {"#3f88d6", "#2f9e8f", "#5b7fe0", "#3aa0c8"}},
        {"formal", {"#3b3b58", "#5a3e6e", "#2f4a5e", "#4b4b4b"}},
        {"party", {"#e0458f", "#c13bd1", "#f05a5a", "#e86bb4"}},
    };
    auto it = colors.find(style);
    if (it == colors.end()) return "#888888";
    return it->second[size_t(n) % it->second.size()];
}

// States of a garment thumbnail: state n is cut n of the kind, a silhouette in the cut's style
// colour, narrower or wider and with a band or dots so that neighbouring cuts differ.
json cutStates(const std::string& name, const std::string& kind, const std::vector<std::string>& labels) {
    json frames = json::array();
    for (size_t i = 0; i < labels.size(); ++i) {
        int n = int(i) + 1;
        std::string style = splitLabel(labels[i]).first;
        double widen = 0.78 + 0.22 * double((n * 3) % 5) / 4.0;
        double boxW = 100 * widen, boxH = 100, left = (kCard - boxW) / 2, top = 8;
        json shape = json::array();
        for (const auto& outline : outlines(kind)) {
            json points = json::array();
            for (auto [x, y] : outline) points.push_back({left + x * boxW, top + y * boxH});
            shape.push_back(
                {{"polygon", points}, {"fill", styleColor(style, n)}, {"line", "#2b2133"}, {"lineWidth", 2}});
        }
        if (n % 3 == 0)
            shape.push_back({{"rect", {left + boxW * 0.25, top + boxH * 0.45, boxW * 0.5, 6}},
                             {"fill", "#ffffff"},
                             {"fillAlpha", 0.8}});
        else if (n % 3 == 1)
            for (int d = 0; d < 3; ++d)
                shape.push_back({{"circle", {left + boxW * (0.38 + 0.12 * d), top + boxH * 0.62, 3.5}},
                                 {"fill", "#ffffff"},
                                 {"fillAlpha", 0.85}});
        frames.push_back(
            {{"label", labels[i]}, {"children", {{{"name", "cut" + std::to_string(n)}, {"shape", shape}}}}});
    }
    return {{"name", name}, {"frames", frames}};
}

// A thumbnail, drawn about its centre (the strips place cells by their centres): the card, its
// states ThumbMC, the grey cover, the glow and the lock badge (and on a garment thumbnail the
// rate badge).
json thumbnail(const std::string& name, const std::string& states, bool rateBadge) {
    const double h = kCard / 2;
    json card = {{"roundRect", {-h, -h, kCard, kCard}}, {"radius", 14}};
    json children = json::array({
        {{"name", "ThumbMC"}, {"symbol", states}, {"x", -h}, {"y", -h}},
        {{"name", "mc_grey"},
         {"shape",
          {{{"roundRect", {-h, -h, kCard, kCard}}, {"radius", 14}, {"fill", "#4a4452"}, {"fillAlpha", 0.6}}}},
         {"visible", false}},
        {{"name", "Mc_glow"}, {"symbol", "StripGlow"}},
        {{"name", "mc_lock"}, {"symbol", "StripLockBadge"}, {"x", 0}, {"y", h - 16}},
    });
    if (rateBadge)
        children.push_back({{"name", "mc_rate"},
                            {"symbol", "StripRateBadge"},
                            {"x", h - 28},
                            {"y", 26 - h},
                            {"visible", false}});
    card["fill"] = "#fffaf5";
    card["line"] = "#c9b3d9";
    card["lineWidth"] = 2;
    return {{"name", name}, {"art", {card}}, {"children", children}};
}

struct Kind {
    const char* kind;
    const char* symbol;
};
constexpr Kind kKinds[] = {
    {"beachwear", "BeachwearThumbnail"}, {"dress", "DressThumbnail"}, {"jacket", "JacketThumbnail"},
    {"pant", "PantThumbnail"},           {"scarf", "ScarfThumbnail"}, {"short", "ShortThumbnail"},
    {"skirt", "SkirtThumbnail"},         {"top", "TopThumbnail"},     {"sarong", "SarongThumbnail"},
    {"shoes", "ShoesThumbnail"},         {"bag", "BagThumbnail"}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    json symbols = json::array();
    struct Element {
        const char* symbol;
        const char* picture;
        std::vector<const SeedGeneration*> rows;
        std::vector<Pin> pins;
    };
    const Element elements[] = {
        {"PatternThumbnail",
         "../Patterns/Pattern",
         {&dataClass::patternArray, &dataClass::patternArray1},
         {}},
        {"PrintThumbnail", "../Prints/Print", {&dataClass::printsArray3}, {{"block6", 44}}},
        {"TextureThumbnail", "../Texture/Texture", {&dataClass::texturesArray3}, {}},
        {"AccessoryThumbnail", "../Accessories/accessory", {&dataClass::accArray}, {{"broches2", 38}}},
    };
    for (const auto& e : elements) {
        std::string states = std::string(e.symbol) + "States";
        symbols.push_back(elementStates(states, e.picture, artOrder(labelsOf(e.rows), e.pins)));
        symbols.push_back(thumbnail(e.symbol, states, false));
    }
    for (const auto& k : kKinds) {
        std::string states = std::string(k.symbol) + "States";
        symbols.push_back(cutStates(states, k.kind, artOrder(labelsOf({&dataClass::canvasArray3}, k.kind))));
        symbols.push_back(thumbnail(k.symbol, states, true));
    }
    json file = {{"format", 1}, {"symbols", symbols}};
    std::string tmp = std::string(argv[1]) + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << file.dump(1) << "\n";
        if (!out) {
            std::fprintf(stderr, "thumbgen: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "thumbgen: cannot replace %s\n", argv[1]);
        return 1;
    }
    return 0;
}
