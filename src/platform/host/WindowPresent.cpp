#include "platform/host/WindowPresent.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

RendererChoice rendererChoiceFrom(std::string_view setting) {
    const std::string s = lowered(setting);
    if (s == "software") return RendererChoice::Software;
    if (s == "accelerated") return RendererChoice::Accelerated;
    return RendererChoice::Auto;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // The names the CPU rasterisers give themselves: Mesa's llvmpipe, softpipe and swrast, the
    // OpenSWR one, SwiftShader, and the fallbacks of Windows and macOS.
    static constexpr std::array<std::string_view, 8> kSoftware = {
        "llvmpipe", "softpipe",    "software rasterizer", "swrast",
        "swr",      "swiftshader", "gdi generic",         "apple software renderer"};
    const std::string r = lowered(glRenderer);
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return r.find(name) != std::string::npos; });
}

bool useSoftwareRenderer(RendererChoice choice, std::string_view glRenderer) {
    switch (choice) {
        case RendererChoice::Software:
            return true;
        case RendererChoice::Accelerated:
            return false;
        case RendererChoice::Auto:
            break;
    }
    return isSoftwareRasteriser(glRenderer);
}

void PresentPacer::setRefreshRate(int refreshHz) {
    intervalUs_ = 1'000'000 / (refreshHz > 0 ? refreshHz : 60);
}

void PresentPacer::presented(int64_t nowUs) {
    // From the slot the present was due in, so the pace holds; after a pause, from now.
    nextUs_ = nowUs - nextUs_ < intervalUs_ ? nextUs_ + intervalUs_ : nowUs + intervalUs_;
}

int PresentPacer::msUntilDue(int64_t nowUs) const {
    if (nowUs >= nextUs_) return 0;
    return int((nextUs_ - nowUs + 999) / 1000);
}

}  // namespace platform
