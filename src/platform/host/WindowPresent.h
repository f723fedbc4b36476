#pragma once
// The desktop host's two decisions about presenting the window, as plain functions and state so
// they are tested without a display:
// - which of SDL's renderers shows the stage: the GL one, unless it runs on a software
//   rasteriser (Mesa's llvmpipe under Xvfb, any machine without a GPU driver), where SDL's own
//   software renderer presents the same frame in a fraction of the time; the "window.renderer"
//   setting can also ask for either;
// - when to present: at most once per display refresh, however many input events arrive in
//   between (each of them may change the stage; the frame shows them all at once).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class RendererChoice { Auto, Software, Accelerated };

// The setting's text: "software", "accelerated", anything else (empty, "auto") Auto.
RendererChoice rendererChoiceFrom(std::string_view setting);
// Whether a GL implementation, by its GL_RENDERER text, rasterises on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);
// Whether the window should use SDL's software renderer, given the GL renderer's text (empty when
// no GL renderer could be made).
bool useSoftwareRenderer(RendererChoice choice, std::string_view glRenderer);

// Spaces presents a display refresh apart.
class PresentPacer {
  public:
    // refreshHz <= 0 (not known): 60.
    explicit PresentPacer(int refreshHz = 60) { setRefreshRate(refreshHz); }
    void setRefreshRate(int refreshHz);
    int64_t intervalUs() const { return intervalUs_; }

    // Whether a present may happen at nowUs (microseconds on any steady clock).
    bool due(int64_t nowUs) const { return nowUs >= nextUs_; }
    // A present happened at nowUs.
    void presented(int64_t nowUs);
    // Milliseconds to wait from nowUs until a present is due, rounded up (0 when due).
    int msUntilDue(int64_t nowUs) const;

  private:
    int64_t intervalUs_ = 16'667;
    int64_t nextUs_ = 0;
};

}  // namespace platform
