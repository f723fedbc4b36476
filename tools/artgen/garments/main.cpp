// Build-time generator of the garment cut art (loaded by the studio on first use, see
// src/studio/design/GarmentArt.h), run by CMake as
//   mdv_garmentgen DATABASE OUTPUT.json
// It reads the cuts from table canvas of the packaged database and writes the symbol file of the
// cut art: for every garment kind a symbol (DressCuts ...) with one state per cut, and for every
// cut a symbol (DressCut1 ...) holding its parts. A kind's states are its canvas rows ordered by
// style and number (casual1, casual2, ..., formal1, ..., party1, ...), each labelled with the
// row's label; a kind with fewer rows than cut states gets unlabelled spare states at the end.
//
// Every cut state holds one child "cut<n>" (another name on every state, since a child of one
// name would stay the same instance across states), an instance of the cut's own symbol, whose
// children are, bottom to top: mc_back, overlay_Back, mc_base, garmentMask (not drawn: the mask
// of the three layer containers), patternContainer, printContainer, textureContainer, mc_seams
// (outline, seams and buttons over the layers), accContainer, and cutLabel (kind, label and
// style in small type beneath the garment). The garment is centred on the origin, where the
// containers sit, so a centred layer lands on the middle of the garment.
//
// The output is deterministic: the shapes depend only on the rows.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GarmentShapes.h"
#include "studio/design/GarmentKinds.h"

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
    for (auto q : p) a.push_back({std::lround(q.x), std::lround(q.y)});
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

unsigned long long seedOf(const std::string& s) {
    unsigned long long h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

json cutSymbol(const std::string& name, const GarmentKind& kind, int index, const Cut& cut) {
    garments::CutShape shape = garments::makeCut(kind.kind, index, kind.count, cut.style,
                                                 seedOf(std::string(kind.kind) + cut.label));
    double bottom = -1e9;
    for (const Poly& p : shape.base)
        for (auto q : p) bottom = std::max(bottom, q.y);
    for (const Poly& p : shape.back)
        for (auto q : p) bottom = std::max(bottom, q.y);

    json seams = json::array();
    for (const Poly& p : shape.base)
        seams.push_back(
            {{"polygon", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 2.5}, {"lineAlpha", 0.75}});
    for (const Poly& p : shape.back)
        seams.push_back(
            {{"polygon", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 1.5}, {"lineAlpha", 0.5}});
    for (const Poly& p : shape.seams)
        seams.push_back(
            {{"polyline", points(p)}, {"line", "#4a3b2e"}, {"lineWidth", 2}, {"lineAlpha", 0.45}});
    for (const Poly& p : shape.buttons)
        seams.push_back({{"polygon", points(p)},
                         {"fill", "#fdfbf7"},
                         {"line", "#4a3b2e"},
                         {"lineWidth", 1.5},
                         {"lineAlpha", 0.8}});

    std::string caption = std::string(kind.kind) + " · " + (cut.label.empty() ? "spare" : cut.label);
    if (!cut.style.empty()) caption += " · " + cut.style;
    json children = json::array();
    children.push_back({{"name", "mc_back"}, {"shape", filled(shape.back, "#e3dccf")}});
    children.push_back({{"name", "overlay_Back"}, {"shape", filled(shape.back, "#000000", 0.22)}});
    children.push_back({{"name", "mc_base"}, {"shape", filled(shape.base, "#f6f2eb")}});
    children.push_back({{"name", "garmentMask"}, {"shape", filled(shape.base, "#ffffff")}});
    for (const char* c : {"patternContainer", "printContainer", "textureContainer"})
        children.push_back({{"name", c}, {"mask", "garmentMask"}});
    children.push_back({{"name", "mc_seams"}, {"shape", seams}, {"mouseEnabled", false}});
    children.push_back({{"name", "accContainer"}});
    children.push_back({{"name", "cutLabel"},
                        {"text", caption},
                        {"x", -110},
                        {"y", std::lround(bottom + 8)},
                        {"width", 220},
                        {"height", 18},
                        {"size", 12},
                        {"color", "#6b5d50"},
                        {"align", "center"},
                        {"mouseEnabled", false}});
    return {{"name", name}, {"children", children}};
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
        json frames = json::array();
        std::string stem = kind.cutSymbol;
        stem.pop_back();  // "DressCuts" -> "DressCut"
        for (int i = 0; i < kind.count; ++i) {
            std::string n = std::to_string(i + 1);
            json frame = {{"children", json::array({{{"name", "cut" + n}, {"symbol", stem + n}}})}};
            if (!cuts[size_t(i)].label.empty())
                frame = {{"label", cuts[size_t(i)].label}, {"children", frame["children"]}};
            frames.push_back(frame);
            symbols.push_back(cutSymbol(stem + n, kind, i, cuts[size_t(i)]));
        }
        symbols.push_back({{"name", kind.cutSymbol}, {"frames", frames}});
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << json{{"format", 1}, {"symbols", symbols}}.dump() << "\n";
    if (!out) {
        std::fprintf(stderr, "mdv_garmentgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
