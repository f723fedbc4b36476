// Build-time generator of the garment cut art (loaded by the studio on first use, see
// src/studio/design/GarmentArt.h), run by CMake as
//   mdv_garmentgen DATABASE OUTPUT.json
// It reads the cuts from table canvas of the packaged database and writes the symbol file of the
// cut art: for every garment kind a symbol (DressCuts ...) with one state per cut, and for every
// cut a symbol (DressCut1 ...) holding its parts. A kind's states are its canvas rows ordered by
// style and number (casual1, casual2, ..., formal1, ..., party1, ...), each labelled with the
// row's label; a kind with fewer rows than cut states gets unlabelled spare states at the end.
// For bags and shoes it also writes BagCutsOnFigure and ShoesCutsOnFigure, the same states with
// each cut moved by the step from the dress form onto the figure: the garment picker's cut clips,
// which stand at the cut's form place on its mannequin (studio/dressing/DressingGeometry.h).
//
// Every cut state holds one child "cut<n>" (another name on every state, since a child of one
// name would stay the same instance across states), an instance of the cut's own symbol, whose
// children are, bottom to top: mc_back, overlay_Back (the back's shading and outline), mc_base,
// garmentMask (not drawn: the mask of the three layer containers), patternContainer,
// printContainer, textureContainer, mc_seams (outline, seams and buttons over the layers) and
// accContainer. The cut is drawn where the figure
// wears it, in the units of its art origin (DressingGeometry's artOrigin), where the layer
// containers stand (the free-transform tool works in the design object's own space, which must be
// theirs): the kind's middle for a worn kind, the middle of the pair of shoes, the bag's body.
// A cut that would leave the dress form's frame, or reach above the chin, fails the build.
//
// The output is deterministic: the shapes depend only on the rows.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GarmentShapes.h"
#include "studio/design/GarmentKinds.h"
#include "studio/dressing/DressingGeometry.h"

using json = nlohmann::ordered_json;
using garments::Poly;

namespace {

struct Cut {
    std::string label, style;
};

// Rows of table canvas by kind word, in row order.
bool readCuts(const std::string& dbPath, std::map<std::string, std::vector<Cut>>& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mdv_garmentgen: cannot open %s\n", dbPath.c_str());
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT type, label, subType FROM canvas ORDER BY ID", -1, &st,
                                 nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(st) == SQLITE_ROW) {
        auto col = [&](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        out[col(0)].push_back({col(1), col(2)});
    }
    if (!ok) std::fprintf(stderr, "mdv_garmentgen: %s\n", sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// casual < formal < party, then by the label's number.
bool cutOrder(const Cut& a, const Cut& b) {
    auto split = [](const std::string& l) {
        size_t i = l.find_first_of("0123456789");
        std::string word = l.substr(0, i);
        int rank = word == "casual" ? 0 : word == "formal" ? 1 : word == "party" ? 2 : 3;
        int n = i == std::string::npos ? 0 : std::atoi(l.c_str() + i);
        return std::tuple(rank, word, n, l);
    };
    return split(a.label) < split(b.label);
}

json points(const Poly& p) {
    json a = json::array();
    for (auto q : p) a.push_back({std::round(q.x * 10) / 10, std::round(q.y * 10) / 10});
    return a;
}

json filled(const std::vector<Poly>& polys, const char* fill, double alpha = 1) {
    json items = json::array();
    for (const Poly& p : polys) {
        json item = {{"polygon", points(p)}, {"fill", fill}};
        if (alpha < 1) item["fillAlpha"] = alpha;
        items.push_back(item);
    }
    return items;
}

struct Box {
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    void add(const std::vector<Poly>& polys) {
        for (const Poly& p : polys)
            for (auto q : p)
                l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
};

// The checks that keep a cut wearable: inside the dress form's frame where it will be photographed
// (a bag may reach out on the left only, which widens the frame evenly), and nothing worn above
// the chin. Prints the fault and returns false.
bool fits(const std::string& kind, int cut, const garments::CutShape& shape) {
    Box onFigure;
    onFigure.add(shape.base);
    onFigure.add(shape.back);
    auto place = dressing::formPlace(kind, cut);
    auto step = dressing::formToFigure(kind);
    if (!place || !step) {
        std::fprintf(stderr, "mdv_garmentgen: %s %d has no place on the dress form\n", kind.c_str(), cut);
        return false;
    }
    const dressing::Rect f = dressing::kFormBody;
    const double margin = 2;  // the outline's half width
    const double l = onFigure.l - step->x - margin, r = onFigure.r - step->x + margin;
    const double t = onFigure.t - step->y - margin, b = onFigure.b - step->y + margin;
    const bool leftOk = kind == "bag" || l >= f.x;
    if (!leftOk || r > f.x + f.width || t < f.y || b > f.y + f.height) {
        std::fprintf(
            stderr,
            "mdv_garmentgen: %s %d leaves the dress form's frame: %.1f %.1f to %.1f %.1f on the form\n",
            kind.c_str(), cut, l, t, r, b);
        return false;
    }
    if (kind != "bag" && kind != "shoes" && onFigure.t < dressing::kChinY) {
        std::fprintf(stderr, "mdv_garmentgen: %s %d reaches above the chin (%.1f)\n", kind.c_str(), cut,
                     onFigure.t);
        return false;
    }
    return true;
}

void moveBy(garments::CutShape& c, double dx, double dy) {
    for (auto* list : {&c.base, &c.back, &c.seams, &c.buttons})
        for (Poly& p : *list)
            for (auto& q : p) q.x += dx, q.y += dy;
}

unsigned long long seedOf(const std::string& s) {
    unsigned long long h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The cut's symbol, or nothing when the cut does not fit.
std::optional<json> cutSymbol(const std::string& name, const GarmentKind& kind, int index, const Cut& cut) {
    garments::CutShape shape =
        garments::makeCut(kind.kind, index, cut.style, seedOf(std::string(kind.kind) + cut.label));
    if (!fits(kind.kind, index + 1, shape)) return std::nullopt;
    auto origin = dressing::artOrigin(kind.kind, index + 1);
    moveBy(shape, -origin->x, -origin->y);

    json seams = json::array();
    for (const Poly& p : shape.base)
        seams.push_back(
            {{"polygon", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 2.5}, {"lineAlpha", 0.75}});
    for (const Poly& p : shape.seams)
        seams.push_back(
            {{"polyline", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 2}, {"lineAlpha", 0.45}});
    for (const Poly& p : shape.buttons)
        seams.push_back({{"polygon", points(p)},
                         {"fill", "#fdfbf7"},
                         {"line", "#4a3b2e"},
                         {"lineWidth", 1.5},
                         {"lineAlpha", 0.8}});

    json children = json::array();
    children.push_back({{"name", "mc_back"}, {"shape", filled(shape.back, "#e3dccf")}});
    // The back part's shading and outline: hidden with it in the garment picture.
    json overlay = filled(shape.back, "#000000", 0.22);
    for (const Poly& p : shape.back)
        overlay.push_back(
            {{"polygon", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 1.5}, {"lineAlpha", 0.5}});
    children.push_back({{"name", "overlay_Back"}, {"shape", overlay}});
    children.push_back({{"name", "mc_base"}, {"shape", filled(shape.base, "#f6f2eb")}});
    children.push_back({{"name", "garmentMask"}, {"shape", filled(shape.base, "#ffffff")}});
    for (const char* c : {"patternContainer", "printContainer", "textureContainer"})
        children.push_back({{"name", c}, {"mask", "garmentMask"}});
    children.push_back({{"name", "mc_seams"}, {"shape", seams}, {"mouseEnabled", false}});
    children.push_back({{"name", "accContainer"}});
    return json{{"name", name}, {"children", children}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE OUTPUT.json\n", argv[0]);
        return 2;
    }
    std::map<std::string, std::vector<Cut>> byKind;
    if (!readCuts(argv[1], byKind)) return 1;

    json symbols = json::array();
    for (const GarmentKind& kind : kGarmentKinds) {
        std::vector<Cut> cuts = byKind[kind.kind];
        std::sort(cuts.begin(), cuts.end(), cutOrder);
        if (int(cuts.size()) > kind.count) {
            std::fprintf(stderr, "mdv_garmentgen: %zu %s cuts in the database, %d states\n", cuts.size(),
                         kind.kind, int(kind.count));
            cuts.resize(size_t(kind.count));
        }
        while (int(cuts.size()) < kind.count) cuts.push_back({"", ""});
        json frames = json::array(), figureFrames = json::array();
        std::string stem = kind.cutSymbol;
        stem.pop_back();  // "DressCuts" -> "DressCut"
        // Bags and shoes on the garment picker's mannequin: each cut moved from its form place
        // onto the figure.
        const std::string kindWord = kind.kind;
        auto onFigure = dressing::formToFigure(kindWord);
        const bool figureStates = kindWord == "bag" || kindWord == "shoes";
        for (int i = 0; i < kind.count; ++i) {
            std::string n = std::to_string(i + 1);
            json frame = {{"children", json::array({{{"name", "cut" + n}, {"symbol", stem + n}}})}};
            json figureFrame = {{"children", json::array({{{"name", "cut" + n},
                                                           {"symbol", stem + n},
                                                           {"x", onFigure ? onFigure->x : 0},
                                                           {"y", onFigure ? onFigure->y : 0}}})}};
            if (!cuts[size_t(i)].label.empty()) {
                frame["label"] = cuts[size_t(i)].label;
                figureFrame["label"] = cuts[size_t(i)].label;
            }
            frames.push_back(frame);
            figureFrames.push_back(figureFrame);
            auto symbol = cutSymbol(stem + n, kind, i, cuts[size_t(i)]);
            if (!symbol) return 1;
            symbols.push_back(*symbol);
        }
        symbols.push_back({{"name", kind.cutSymbol}, {"frames", frames}});
        if (figureStates)
            symbols.push_back({{"name", std::string(kind.cutSymbol) + "OnFigure"}, {"frames", figureFrames}});
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << json{{"format", 1}, {"symbols", symbols}}.dump() << "\n";
    if (!out) {
        std::fprintf(stderr, "mdv_garmentgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
