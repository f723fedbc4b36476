// Build-time generator of the catalogue pictures (patterns, accessories, prints, textures) and,
// later, other placeholder art. Run by CMake as
//   mdv_artgen --out <application root> --labels <studio-thumbnails.json>
// and writes every registered picture as PNG under that root ("Patterns/Pattern1.png" ...). The
// accessory and print pictures are drawn by the labels of the thumbnail states (--labels, the
// symbol file mdv_thumbgen writes), so picture n shows what state n's label names.
// Options: --only PREFIX draws only the pictures whose path starts with PREFIX; --sheet DIR also
// writes one contact sheet per folder into DIR, for looking at the whole set at once; --jobs N
// sets the number of drawing threads (default: one per core).
//
// The output is deterministic: each picture's random source is seeded from its path, and nothing
// reads the clock, so the same generator makes the same files on every run.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "Art.h"

namespace fs = std::filesystem;

namespace {

struct Rendered {
    std::string path;
    cairo_surface_t* surface = nullptr;
};

void writeSheets(const std::vector<Rendered>& done, const fs::path& dir) {
    std::map<std::string, std::vector<const Rendered*>> byFolder;
    for (const Rendered& r : done) byFolder[fs::path(r.path).parent_path().string()].push_back(&r);
    fs::create_directories(dir);
    const int thumb = 96, label = 14, cols = 12;
    for (auto& [folder, items] : byFolder) {
        int rows = int((items.size() + cols - 1) / cols);
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * thumb, rows * (thumb + label));
        cairo_t* cr = cairo_create(sheet);
        // A checkerboard shows what is transparent.
        for (int y = 0; y < rows * (thumb + label); y += 8) {
            for (int x = 0; x < cols * thumb; x += 8) {
                double v = ((x / 8 + y / 8) % 2) ? 0.85 : 0.7;
                cairo_set_source_rgb(cr, v, v, v);
                cairo_rectangle(cr, x, y, 8, 8);
                cairo_fill(cr);
            }
        }
        for (size_t i = 0; i < items.size(); ++i) {
            int x = int(i % cols) * thumb, y = int(i / cols) * (thumb + label);
            cairo_surface_t* s = items[i]->surface;
            double sc = double(thumb - 4) /
                        std::max(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
            cairo_save(cr);
            cairo_translate(cr, x + 2, y + 2);
            cairo_scale(cr, sc, sc);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            art::text(cr, fs::path(items[i]->path).stem().string(), x + thumb / 2.0,
                      y + thumb + label / 2.0 - 1, 10, {0, 0, 0}, false);
        }
        cairo_destroy(cr);
        std::string name = folder.empty() ? "root" : folder;
        for (char& c : name) c = c == '/' ? '_' : c;
        cairo_surface_write_to_png(sheet, (dir / (name + ".png")).c_str());
        cairo_surface_destroy(sheet);
    }
}

// The labels of the frames of a states symbol in the thumbnail symbol file, in frame order.
std::vector<std::string> stateLabels(const nlohmann::json& file, const std::string& symbol) {
    std::vector<std::string> labels;
    if (!file.contains("symbols")) return labels;
    for (const auto& s : file["symbols"]) {
        if (s.value("name", "") != symbol || !s.contains("frames")) continue;
        for (const auto& f : s["frames"]) labels.push_back(f.value("label", ""));
    }
    return labels;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, sheetDir, labelsFile;
    std::string only;
    unsigned jobsWanted = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out")
            out = argv[i + 1];
        else if (a == "--labels")
            labelsFile = argv[i + 1];
        else if (a == "--only")
            only = argv[i + 1];
        else if (a == "--sheet")
            sheetDir = argv[i + 1];
        else if (a == "--jobs")
            jobsWanted = unsigned(std::max(1, std::atoi(argv[i + 1])));
    }
    if (out.empty() || labelsFile.empty()) {
        std::fprintf(stderr,
                     "usage: mdv_artgen --out DIR --labels THUMBNAILS.json [--only PREFIX] [--sheet DIR] "
                     "[--jobs N]\n");
        return 2;
    }
    std::ifstream in(labelsFile);
    const nlohmann::json thumbnails = nlohmann::json::parse(in, nullptr, false);
    art::CatalogueLabels labels{stateLabels(thumbnails, "AccessoryThumbnailStates"),
                                stateLabels(thumbnails, "PrintThumbnailStates")};
    if (labels.accessories.empty() || labels.prints.empty()) {
        std::fprintf(stderr, "mdv_artgen: no accessory or print thumbnail states in %s\n",
                     labelsFile.c_str());
        return 1;
    }

    art::Registry registry;
    art::registerAll(registry, labels);
    std::vector<const art::ArtJob*> todo;
    for (const art::ArtJob& job : registry.jobs()) {
        if (job.path.rfind(only, 0) == 0) todo.push_back(&job);
    }
    for (const art::ArtJob* job : todo) fs::create_directories((out / job->path).parent_path());

    std::vector<Rendered> done(todo.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errMutex;
    auto worker = [&] {
        for (size_t i = next++; i < todo.size(); i = next++) {
            const art::ArtJob& job = *todo[i];
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
            cairo_t* cr = cairo_create(s);
            art::Canvas canvas{cr, s, job.width, job.height, art::Rng(art::hashSeed(job.path))};
            job.draw(canvas);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            fs::path target = out / job.path;
            if (cairo_surface_write_to_png(s, target.c_str()) != CAIRO_STATUS_SUCCESS) {
                std::lock_guard<std::mutex> lock(errMutex);
                std::fprintf(stderr, "mdv_artgen: cannot write %s\n", target.c_str());
                failed = true;
            }
            if (sheetDir.empty()) {
                cairo_surface_destroy(s);
            } else {
                done[i] = {job.path, s};
            }
        }
    };
    std::vector<std::thread> threads;
    unsigned n = std::min<unsigned>(jobsWanted, unsigned(std::max<size_t>(1, todo.size())));
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();

    if (!sheetDir.empty()) {
        writeSheets(done, sheetDir);
        for (auto& r : done) cairo_surface_destroy(r.surface);
    }
    return failed ? 1 : 0;
}
