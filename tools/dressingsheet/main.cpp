// mdv_dressingsheet: a contact sheet of the figure dressing, to look at: every garment kind worn
// on three figures (one cut per figure, a different one on each), and two whole outfits, each
// garment made as the game makes it (a tinted design photographed on the dress form, worn by the
// figure's holders). The build writes it as dressing/contact-sheet.png in the build folder.
//
//   mdv_dressingsheet --app-dir DIR --out FILE [--figures 1,12,27] [--kind KIND]
//
// --kind KIND draws every cut of one kind on the first figure instead.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "DressingShots.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapOps.h"
#include "platform/storage/FileIo.h"

using namespace platform;

namespace {

constexpr double kScale = 0.5;  // figure units to sheet pixels
constexpr double kCellW = 200, kCellH = 380, kLabelH = 24;

const uint32_t kColours[] = {0xe91e63, 0x3f51b5, 0x009688, 0xff9800, 0x8e24aa, 0x43a047,
                             0xd84315, 0x1e88e5, 0x6d4c41, 0xc0ca33, 0x546e7a};

std::shared_ptr<TextField> label(const std::string& text, double x, double y) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 14;
    f.color = 0x333333;
    f.align = TextAlign::Center;
    t->setFormat(f);
    t->setWidth(kCellW);
    t->setHeight(kLabelH);
    t->setText(text);
    t->setPosition(x, y);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    std::string appDir, out, onlyKind;
    std::vector<int> figures = {1, 12, 27};
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--app-dir")
            appDir = v;
        else if (a == "--out")
            out = v;
        else if (a == "--kind")
            onlyKind = v;
        else if (a == "--figures") {
            figures.clear();
            std::stringstream s(v);
            for (std::string n; std::getline(s, n, ',');) figures.push_back(std::atoi(n.c_str()));
        }
    }
    if (appDir.empty() || out.empty()) {
        std::fprintf(stderr,
                     "usage: mdv_dressingsheet --app-dir DIR --out FILE [--figures 1,12,27] [--kind KIND]\n");
        return 2;
    }
    dressingshots::Shots shots(appDir);
    if (!shots.status()) {
        std::fprintf(stderr, "mdv_dressingsheet: %s\n", shots.status().error().c_str());
        return 1;
    }
    const std::vector<std::string> kinds = {"top",   "scarf",     "jacket", "short", "pant", "dress",
                                            "skirt", "beachwear", "sarong", "bag",   "shoes"};
    // One cell per (row, column): the figure and what it wears, under a caption.
    struct Cell {
        int figure;
        std::vector<dressingshots::Worn> worn;
        std::string caption;
    };
    std::vector<std::vector<Cell>> rows;
    if (!onlyKind.empty()) {
        const int count = dressingshots::cutCount(onlyKind);
        std::vector<Cell> row;
        for (int cut = 1; cut <= count; ++cut) {
            row.push_back({figures.front(),
                           {shots.take(onlyKind, cut, kColours[size_t(cut) % 11])},
                           onlyKind + " " + std::to_string(cut)});
            if (row.size() == 10) rows.push_back(std::move(row)), row.clear();
        }
        if (!row.empty()) rows.push_back(std::move(row));
    } else {
        for (size_t r = 0; r < figures.size(); ++r) {
            std::vector<Cell> row;
            for (size_t k = 0; k < kinds.size(); ++k) {
                const int count = dressingshots::cutCount(kinds[k]);
                const int cut = int((r * 7 + k * 3) % size_t(count)) + 1;
                row.push_back({figures[r],
                               {shots.take(kinds[k], cut, kColours[(r + k) % 11])},
                               kinds[k] + " " + std::to_string(cut)});
            }
            // Whole outfits, worn over each other in the holders' order.
            const int v = int(r);
            row.push_back(
                {figures[r],
                 {shots.take("top", 3 + v, 0xffffff), shots.take("skirt", 5 + v * 4, 0x3949ab),
                  shots.take("jacket", 2 + v * 3, 0xc62828), shots.take("scarf", 1 + v * 2, 0xfdd835),
                  shots.take("bag", 1 + v * 5, 0x6d4c41), shots.take("shoes", 4 + v * 11, 0x212121)},
                 "top skirt jacket scarf bag shoes"});
            row.push_back({figures[r],
                           {shots.take("dress", 7 + v * 5, 0x00897b), shots.take("jacket", 5 + v, 0xeeeeee),
                            shots.take("scarf", 3 + v * 4, 0xad1457), shots.take("bag", 7 + v * 4, 0xffb300),
                            shots.take("shoes", 37 + v, 0x5d4037)},
                           "dress jacket scarf bag shoes"});
            rows.push_back(std::move(row));
        }
    }
    size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    auto sheet = std::make_shared<Sprite>();
    sheet->graphics().beginFill(0xfafafa);
    sheet->graphics().drawRect(0, 0, kCellW * double(columns), kCellH * double(rows.size()));
    sheet->graphics().endFill();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const Cell& cell = rows[r][c];
            const double x = kCellW * double(c), y = kCellH * double(r);
            auto figure = shots.dress(cell.figure, cell.worn);
            figure->setScale(kScale);
            figure->setPosition(x + kCellW / 2 - 148 * kScale, y + 8);
            sheet->addChild(figure);
            sheet->addChild(label("figure " + std::to_string(cell.figure) + ": " + cell.caption, x,
                                  y + kCellH - kLabelH));
        }
    BitmapData bitmap(int(kCellW * double(columns)), int(kCellH * double(rows.size())), false, 0xfafafa);
    draw(bitmap, *sheet, {}, nullptr, true);
    auto png = encodePng(bitmap);
    if (!png) {
        std::fprintf(stderr, "mdv_dressingsheet: %s\n", png.error().c_str());
        return 1;
    }
    if (Status s = fileio::writeAtomic(out, std::string(png->begin(), png->end()), false); !s) {
        std::fprintf(stderr, "mdv_dressingsheet: cannot write %s: %s\n", out.c_str(), s.error().c_str());
        return 1;
    }
    return 0;
}
