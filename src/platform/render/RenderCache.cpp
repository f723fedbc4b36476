/*
 * Hands out Cairo patterns for bitmap pixels, plain or through a colour transform, and keeps them
 * between draws. Both lookups go through entryFor, which finds or rebuilds the entry for the
 * bitmap's buffer; transformed copies hang off that entry and die with it. The Cairo handles
 * belong to the cache and are freed by explicit resets. Callers run beginFrame before asking for
 * patterns, as it frees entries and copies that are no longer needed.
 */
#include "platform/render/RenderCache.h"

#include <cairo.h>

#include <algorithm>

#include "platform/render/ColorOps.h"

namespace platform {
namespace {

bool allOpaque(const PixelBuffer& px) {
    return std::all_of(px.pixels.begin(), px.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; });
}

cairo_surface_t* wrap(const uint32_t* data, int w, int h, bool opaque) {
    // Cairo never writes to a source surface, so handing it const pixels is sound.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data));
    // The surface only points at the pixels, so they must outlive it. RGB24 makes Cairo ignore the
    // top byte, which is why it is used only for fully opaque data.
    return cairo_image_surface_create_for_data(bytes, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h,
                                               w * 4);
}

}  // namespace

// Surface has no destructor, so whoever drops one must call this first or the handles leak.
// Clearing the pointers makes a second call harmless.
void RenderCache::Surface::reset() {
    if (pattern) cairo_pattern_destroy(pattern);
    if (surface) cairo_surface_destroy(surface);
    pattern = nullptr;
    surface = nullptr;
}

RenderCache::Entry::~Entry() {
    // Runs before the members are destroyed, so each copy's surface is released while the pixels
    // it points at still exist.
    for (auto& c : copies) c.s.reset();
    s.reset();
}

RenderCache::~RenderCache() = default;

RenderCache& RenderCache::shared() {
    static RenderCache cache;
    return cache;
}

RenderCache::Entry* RenderCache::entryFor(const BitmapData& data) {
    if (data.width() <= 0 || data.height() <= 0) return nullptr;
    const PixelBuffer& px = data.pixels();
    auto it = entries_.find(&px);
    // The key is only an address, so a hit counts only if the buffer is still alive and its pixel
    // block and size are those the surface was made with.
    bool stale = it == entries_.end() || it->second.owner.expired() || it->second.data != px.pixels.data() ||
                 it->second.width != px.width || it->second.height != px.height;
    // A buffer is written in place only through a BitmapData that alone holds it, and that
    // bumps its version; pictures shared by many bitmaps stay at version 0 and are never
    // re-checked.
    if (!stale && data.version() != 0 &&
        (it->second.seenBy != &data || it->second.seenVersion != data.version())) {
        // Re-check opacity (an opaque buffer is drawn as RGB24, which Cairo composites as a
        // plain copy) and tell Cairo the pixels changed.
        Entry& e = it->second;
        e.seenBy = &data;
        e.seenVersion = data.version();
        // The surface's format is fixed when it is created. If an opaque bitmap gains one
        // see-through pixel, its RGB24 surface would still show it solid, so the entry is rebuilt
        // as ARGB32.
        if (allOpaque(px) != e.opaque) {
            stale = true;
        } else {
            cairo_surface_mark_dirty(e.s.surface);
        }
    }
    if (!stale) return &it->second;
    // Erasing first frees the old handles and transformed copies, so the lookup below starts from
    // an empty entry.
    if (it != entries_.end()) entries_.erase(it);
    Entry& e = entries_[&px];
    e.owner = data.sharedPixels();
    e.data = px.pixels.data();
    e.width = px.width;
    e.height = px.height;
    e.opaque = allOpaque(px);
    e.seenBy = &data;
    e.seenVersion = data.version();
    e.s.surface = wrap(e.data, e.width, e.height, e.opaque);
    e.s.pattern = cairo_pattern_create_for_surface(e.s.surface);
    return &e;
}

cairo_pattern_t* RenderCache::pattern(const BitmapData& data) {
    Entry* e = entryFor(data);
    return e ? e->s.pattern : nullptr;
}

cairo_pattern_t* RenderCache::transformedPattern(const BitmapData& data, const ColorTransform& ct) {
    Entry* e = entryFor(data);
    if (!e) return nullptr;
    for (auto& c : e->copies) {
        // The version must match too, since a copy made before the pixels changed shows the old
        // picture.
        if (c.ct == ct && c.version == data.version()) {
            c.lastUsed = frame_;
            return c.s.pattern;
        }
    }
    if (e->copies.size() >= kMaxCopies) {
        // With copies last used in frames 7, 9, 9 and 8, the one from frame 7 makes room for the
        // new one.
        auto oldest = std::min_element(e->copies.begin(), e->copies.end(),
                                       [](const Copy& a, const Copy& b) { return a.lastUsed < b.lastUsed; });
        oldest->s.reset();
        e->copies.erase(oldest);
    }
    Copy& c = e->copies.emplace_back();
    c.ct = ct;
    c.version = data.version();
    c.lastUsed = frame_;
    // The copy owns its pixels, and the surface is made only once they are in place. When the
    // vector of copies moves its elements, the pixel block keeps its address and the surface stays
    // valid.
    c.pixels.assign(e->data, e->data + size_t(e->width) * size_t(e->height));
    applyColorTransform(reinterpret_cast<uint8_t*>(c.pixels.data()), e->width, e->height, e->width * 4, ct);
    // Wrapped as ARGB32 without a check, because a transform can make an opaque picture
    // translucent.
    c.s.surface = wrap(c.pixels.data(), e->width, e->height, false);
    c.s.pattern = cairo_pattern_create_for_surface(c.s.surface);
    return c.s.pattern;
}

void RenderCache::beginFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired()) {
            it = entries_.erase(it);
            continue;
        }
        // A copy last used in frame 10 survives frame 130 (120 is not above the limit) and goes in
        // frame 131. Its handles are released here because erasing a Copy does not free them.
        std::erase_if(e.copies, [&](Copy& c) {
            bool old = frame_ - c.lastUsed > kKeepFrames;
            if (old) c.s.reset();
            return old;
        });
        ++it;
    }
}

size_t RenderCache::transformedEntries() const {
    size_t n = 0;
    for (auto& [k, e] : entries_) n += e.copies.size();
    return n;
}

}  // namespace platform
