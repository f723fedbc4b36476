/*
 * Joins a text field's runs into one string with Pango attributes, lets Pango break the lines and
 * shape the glyphs, and copies the result into a TextLayout that outlives the Pango objects.
 * Measuring and drawing both go through layout(), so they share one cached result until the
 * field's key changes. The cache has no lock, so calls must not overlap between threads.
 */
#include "platform/text/PangoTextEngine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

constexpr double kPangoScale = PANGO_SCALE;

// Text comes from text tables, servers and the keyboard; Pango wants valid UTF-8.
std::string validUtf8(const std::string& s) {
    // With an explicit length, a zero byte inside the text also counts as invalid and is replaced,
    // so later code that stops at a zero byte still sees the whole text.
    if (g_utf8_validate(s.data(), gssize(s.size()), nullptr)) return s;
    gchar* fixed = g_utf8_make_valid(s.data(), gssize(s.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

// A password field shows one star per character; line breaks stay.
std::string masked(const std::string& s) {
    std::string out;
    // The step relies on valid UTF-8, so validUtf8 has to run first. An é followed by a line break
    // is three bytes and becomes a star and a line break.
    for (const char* p = s.c_str(); *p; p = g_utf8_next_char(p)) out += (*p == '\n') ? '\n' : '*';
    return out;
}

}  // namespace

TextLayout::~TextLayout() {
    // Gives back the reference build() took for each stored run; copying is deleted so that this
    // happens once.
    for (auto& r : runs) cairo_scaled_font_destroy(r.font);
}

double TextLayout::lineOffset(const Line& line, double boxWidth) const {
    double avail = boxWidth - 2 * TextField::kGutter;
    // A line wider than the space starts at the left gutter whatever the alignment, so its
    // beginning stays in view. With 100 units available and a line of 60, centring adds 20 and
    // right alignment adds 40.
    if (align == TextAlign::Left || line.width >= avail) return TextField::kGutter;
    double f = align == TextAlign::Center ? 0.5 : 1.0;
    return TextField::kGutter + (avail - line.width) * f;
}

PangoTextEngine::PangoTextEngine() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics and unrounded positions: a layout measured once is exact at any scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Decides the direction of text that has none of its own, such as a plain number.
    pango_context_set_base_dir(context_, PANGO_DIRECTION_LTR);
}

PangoTextEngine::~PangoTextEngine() {
    cache_.clear();
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoTextEngine& PangoTextEngine::shared() {
    static PangoTextEngine engine;
    return engine;
}

TextEngine::Metrics PangoTextEngine::measure(const TextField& field) {
    return layout(field)->metrics;
}

PangoTextEngine::Key PangoTextEngine::keyOf(const TextField& field) {
    Key k;
    k.version = field.layoutVersion();
    // -1 means no wrapping and differs from 0, which is a wrapping box narrower than its gutters.
    // The width of an unwrapped box stays out of the key, so resizing it alone costs no new
    // layout.
    k.wrapWidth = field.wordWrap() ? std::max(0.0, field.boxWidth() - 2 * TextField::kGutter) : -1;
    k.password = field.displayAsPassword();
    return k;
}

std::shared_ptr<const TextLayout> PangoTextEngine::layout(const TextField& field) {
    Key key = keyOf(field);
    auto found = cache_.find(&field);
    if (found != cache_.end()) {
        // A live owner means the entry is this very field; an expired one may be a recycled address.
        if (!found->second.owner.expired() && found->second.key == key) return found->second.layout;
    }
    auto made = build(field, key);
    std::weak_ptr<const EventDispatcher> owner = field.weak_from_this();
    if (owner.expired()) return made;  // not held by a shared_ptr: nothing to tie an entry to
    if (found != cache_.end()) {
        // build() does not touch cache_, so the iterator from the lookup still holds. The old
        // layout lives on while a caller keeps it.
        found->second = {owner, key, made};
    } else {
        if (cache_.size() >= sweepAt_) {
            sweep();
            // The limit follows the entries that survive, so a large live set does not cause a
            // sweep at every insertion: 300 left gives 600, while 50 left gives 256.
            sweepAt_ = std::max<size_t>(256, cache_.size() * 2);
        }
        cache_.emplace(&field, Entry{owner, key, made});
    }
    return made;
}

void PangoTextEngine::sweep() {
    std::erase_if(cache_, [](const auto& kv) { return kv.second.owner.expired(); });
}

std::shared_ptr<const TextLayout> PangoTextEngine::build(const TextField& field, const Key& key) {
    auto out = std::make_shared<TextLayout>();
    const TextFormat& fmt = field.format();
    out->align = fmt.align;

    // Runs become plain text plus attributes; the text is never parsed as markup.
    std::string text;
    std::vector<std::pair<size_t, uint32_t>> colorFrom;  // byte offset, colour
    PangoAttrList* attrs = pango_attr_list_new();
    for (const TextRun& run : field.runs()) {
        std::string t = validUtf8(run.text);
        if (key.password) t = masked(t);
        // Skipping empty runs keeps the offsets in colorFrom strictly rising, which the search for
        // an item's colour needs.
        if (t.empty()) continue;
        size_t start = text.size();
        text += t;
        colorFrom.push_back({start, run.color});
        // A colour attribute also splits Pango's runs where the colour changes.
        uint32_t c = run.color;
        // Pango colours have 16 bits a channel; times 257 maps 0xff to 0xffff and 0x80 to 0x8080.
        PangoAttribute* fg = pango_attr_foreground_new(
            guint16(((c >> 16) & 0xff) * 257), guint16(((c >> 8) & 0xff) * 257), guint16((c & 0xff) * 257));
        fg->start_index = guint(start);
        fg->end_index = guint(text.size());
        // The list takes ownership of the attribute, so it is not freed here. Offsets are bytes,
        // with the end excluded.
        pango_attr_list_insert(attrs, fg);
        if (run.bold) {
            PangoAttribute* w = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
            w->start_index = guint(start);
            w->end_index = guint(text.size());
            pango_attr_list_insert(attrs, w);
        }
    }
    if (text.empty()) {
        // An empty field gives a layout with no lines and default metrics; the attribute list must
        // still be released on this path.
        pango_attr_list_unref(attrs);
        return out;
    }

    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, fmt.font.empty() ? "DejaVu Sans" : fmt.font.c_str());
    double size = std::isfinite(fmt.size) ? std::clamp(fmt.size, 1.0, 1000.0) : 12.0;
    // An absolute size is not scaled by the screen's resolution, which keeps the layout in logical
    // units.
    pango_font_description_set_absolute_size(desc, size * kPangoScale);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    pango_layout_set_attributes(layout, attrs);
    // The layout holds its own reference to the list, as it holds its own copy of the font
    // description.
    pango_attr_list_unref(attrs);
    if (std::isfinite(fmt.leading) && fmt.leading != 0)
        pango_layout_set_spacing(layout, int(std::lround(fmt.leading * kPangoScale)));
    if (key.wrapWidth >= 0) {
        pango_layout_set_width(layout, std::max(1, int(key.wrapWidth * kPangoScale)));
        // Lines break between words, and inside a word only when it does not fit on a line by
        // itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }

    PangoLayoutIter* it = pango_layout_get_iter(layout);
    double widest = 0;
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        // Baselines count from the top of the whole layout, so glyph y values already include the
        // lines above, while x starts again at 0 on each line.
        double baseline = pango_layout_iter_get_baseline(it) / kPangoScale;
        TextLayout::Line L;
        L.width = logical.width / kPangoScale;
        L.firstRun = out->runs.size();
        widest = std::max(widest, L.width);
        double x = 0;
        for (GSList* l = line->runs; l; l = l->next) {
            auto* item = static_cast<PangoGlyphItem*>(l->data);
            PangoGlyphString* gs = item->glyphs;
            cairo_scaled_font_t* font =
                pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->item->analysis.font));
            TextGlyphRun run;
            // Finds the last run that starts at or before the item. With runs starting at 0, 5 and
            // 9, an item at byte 5 finds 9 as the first later start and steps back to 5.
            auto col = std::upper_bound(colorFrom.begin(), colorFrom.end(), size_t(item->item->offset),
                                        [](size_t off, const auto& e) { return off < e.first; });
            run.color = col == colorFrom.begin() ? fmt.color : std::prev(col)->second;
            run.glyphs.reserve(size_t(gs->num_glyphs));
            for (int i = 0; i < gs->num_glyphs; ++i) {
                const PangoGlyphInfo& g = gs->glyphs[i];
                // Empty glyphs and those the font lacks are not stored, but their width still
                // moves x, so the glyphs after them keep their places.
                bool drawable = g.glyph != PANGO_GLYPH_EMPTY && !(g.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
                if (drawable)
                    run.glyphs.push_back({g.glyph, x + g.geometry.x_offset / kPangoScale,
                                          baseline + g.geometry.y_offset / kPangoScale});
                x += g.geometry.width / kPangoScale;
            }
            if (font && !run.glyphs.empty()) {
                // The scaled font belongs to Pango's font, so the run takes its own reference to
                // outlast the layout.
                run.font = cairo_scaled_font_reference(font);
                out->runs.push_back(std::move(run));
            }
        }
        // A line with nothing to draw keeps its entry with a count of 0, so blank lines still
        // appear in lines.
        L.runCount = out->runs.size() - L.firstRun;
        out->lines.push_back(L);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    out->ink = {ink.x / kPangoScale, ink.y / kPangoScale, ink.width / kPangoScale, ink.height / kPangoScale};
    // Width and height are those of the text alone, without the gutters; the height includes the
    // spacing set from leading.
    out->metrics.textWidth = widest;
    out->metrics.textHeight = logical.height / kPangoScale;
    out->metrics.numLines = pango_layout_get_line_count(layout);
    g_object_unref(layout);
    return out;
}

void installPangoTextEngine() {
    // The engine is a function static, so the installed pointer stays good until the program's
    // static objects are destroyed.
    TextEngine::install(&PangoTextEngine::shared());
}

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few hundred bytes while parsing the system's font configuration, once per
// process, on Pango's start-up thread. The leak checker of the sanitiser build would fail every
// program that lays out text for it; nothing of ours is hidden by this.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by its plain C name, which extern "C" keeps even
    // inside the namespace.
    return "leak:libfontconfig.so\n";
}
#endif

}  // namespace platform
