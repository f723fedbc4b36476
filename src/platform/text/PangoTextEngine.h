#pragma once
// Text layout with Pango for text fields: the one place that breaks lines, shapes glyphs and
// measures, so TextField's sizes and auto-size agree exactly with what the renderer draws. The
// host installs it at start (installPangoTextEngine); the renderer asks it for laid-out glyphs.
//
// Layouts are made in logical units with unhinted metrics and unrounded glyph positions, so one
// layout serves every device scale. They are cached per field, keyed by the field's layout
// version, its wrap width and the password flag; entries of fields that died are dropped by
// sweep(), which the renderer calls each frame.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/TextField.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace platform {

// Glyphs of one text run (one font, one colour) in the field's local units, relative to the
// start of their line.
struct TextGlyphRun {
    cairo_scaled_font_t* font = nullptr;  // referenced
    uint32_t color = 0;                   // 0xRRGGBB of the run
    std::vector<cairo_glyph_t> glyphs;
};

// A laid-out field. Lines are left-aligned here; the renderer shifts each line by
// lineOffset(), which depends on the box width at draw time.
struct TextLayout {
    struct Line {
        double width = 0;  // logical width
        size_t firstRun = 0, runCount = 0;
    };
    TextEngine::Metrics metrics;
    std::vector<Line> lines;
    std::vector<TextGlyphRun> runs;
    Rect ink;  // ink extents of all glyphs, left-aligned, relative to the text origin
    TextAlign align = TextAlign::Left;

    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    // Where a line starts in the field's local space (the gutter included).
    double lineOffset(const Line& line, double boxWidth) const;
};

class PangoTextEngine : public TextEngine {
  public:
    PangoTextEngine();
    ~PangoTextEngine() override;
    PangoTextEngine(const PangoTextEngine&) = delete;
    PangoTextEngine& operator=(const PangoTextEngine&) = delete;

    // The process-wide engine (created on first use).
    static PangoTextEngine& shared();

    Metrics measure(const TextField& field) override;
    std::shared_ptr<const TextLayout> layout(const TextField& field);

    void sweep();
    size_t cachedLayouts() const { return cache_.size(); }

  private:
    struct Key {
        uint64_t version = 0;
        double wrapWidth = -1;
        bool password = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;
        Key key;
        std::shared_ptr<const TextLayout> layout;
    };
    static Key keyOf(const TextField& field);
    std::shared_ptr<const TextLayout> build(const TextField& field, const Key& key);

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::unordered_map<const TextField*, Entry> cache_;
    size_t sweepAt_ = 256;
};

// Installs the shared Pango engine as TextField's measurer.
void installPangoTextEngine();

}  // namespace platform
