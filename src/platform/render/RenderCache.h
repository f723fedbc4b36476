#pragma once
// Cairo surfaces for bitmap pixels, shared by the stage renderer and the bitmap operations.
// A bitmap's surface wraps its pixel buffer without copying (PixelBuffer has Cairo's ARGB32
// layout); a bitmap drawn through a colour transform other than a plain alpha or a flat tint
// gets a transformed copy, kept while it is in use. Entries are keyed by the pixel buffer and
// hold it only weakly: beginFrame() drops the entries of buffers that died, and copies that
// were not drawn for a while.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/display/Bitmap.h"
#include "platform/render/CairoFwd.h"

namespace platform {

class RenderCache {
  public:
    RenderCache() = default;
    ~RenderCache();
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;

    // The process-wide cache.
    static RenderCache& shared();

    // A pattern showing the bitmap's pixels, or null for an empty bitmap. Valid until the next
    // beginFrame(); the caller sets its filter.
    cairo_pattern_t* pattern(const BitmapData& data);
    // The same through a colour transform.
    cairo_pattern_t* transformedPattern(const BitmapData& data, const ColorTransform& ct);

    void beginFrame();

    size_t bitmapEntries() const { return entries_.size(); }
    size_t transformedEntries() const;

    // Transformed copies not drawn for this many frames are dropped.
    static constexpr uint64_t kKeepFrames = 120;
    // At most this many transformed copies per bitmap (a tint being tweened makes a new one
    // every frame).
    static constexpr size_t kMaxCopies = 4;

  private:
    struct Surface {
        cairo_surface_t* surface = nullptr;
        cairo_pattern_t* pattern = nullptr;
        void reset();
    };
    struct Copy {
        ColorTransform ct;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        std::vector<uint32_t> pixels;
        Surface s;
    };
    struct Entry {
        std::weak_ptr<const PixelBuffer> owner;
        const uint32_t* data = nullptr;
        int width = 0, height = 0;
        bool opaque = false;
        const BitmapData* seenBy = nullptr;  // last BitmapData drawn through this entry
        uint64_t seenVersion = 0;
        Surface s;
        std::vector<Copy> copies;
        ~Entry();
    };
    Entry* entryFor(const BitmapData& data);
    uint64_t frame_ = 0;
    std::unordered_map<const PixelBuffer*, Entry> entries_;
};

}  // namespace platform
