#pragma once
// The host with a window: SDL2, portrait window (576 wide by default, as tall as the stage's
// visible area makes it: 768 on a tablet, 1024 on a phone; resizable) showing that area
// letterboxed, real time. Mouse is touch; Escape and Backspace are the back key
// (Backspace edits a focused input field instead); typed text goes to the focused field; window
// focus lost / gained deactivates / activates the device; closing the window ends the run.
// The stage is drawn at the size it is shown; its pixels go to the window's texture only in
// frames where they were redrawn, and only the parts redrawn. The window is presented at most
// once per display refresh, however many input events arrive; when nothing animates the host
// sleeps until the next input, due timer or finished background work. SDL's GL renderer is used
// unless it runs on a software rasteriser, or the "window.renderer" setting says otherwise
// (WindowPresent.h).
// main() builds it when --headless is not given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/host/HostCore.h"
#include "platform/host/WindowPresent.h"

namespace platform {

struct DesktopOptions {
    int windowWidth = 576;
    int windowHeight = 0;  // 0: from the width and the stage's visible area
    // Smoke test: after this many display frames, save what the window shows and end (0: off).
    int smokeFrames = 0;
    std::string smokeShot;
    RendererChoice renderer = RendererChoice::Auto;
    // The benchmarks' run: this many ms after the first present, print what the window did
    // (report()) to standard output and end (-1: off).
    int reportAfterMs = -1;
};

class DesktopHost {
  public:
    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window. An error when there is no display or SDL cannot start.
    Status open(const DesktopOptions& options);
    Loop& loop() { return core_.loop(); }
    Stage& stage() { return core_.stage(); }

    // Runs until the window closes or the game asks to end; the process exit code.
    int run();
    void requestExit() { exitRequested_ = true; }

    // What the window has done, for the benchmarks: presents, the time spent in them, and how
    // often the host woke from its wait.
    struct Counts {
        int64_t presents = 0;
        int64_t presentUs = 0;
        int64_t uploadUs = 0;
        int64_t wakes = 0;
        int64_t longestTurnUs = 0;  // the loop's own work in one turn (Loop::runOnce)
        int64_t longestDrawUs = 0;  // drawing the stage and uploading it, in one turn
    };
    const Counts& counts() const { return counts_; }
    // One line: the steady clock at the first present (ns), the counts, the wake-ups in the last
    // second, and the renderers.
    std::string report();
    // The SDL renderer in use ("software", "opengl", ...), and the GL renderer's own name when GL
    // was tried.
    const std::string& rendererName() const { return rendererName_; }
    const std::string& glRenderer() const { return glRenderer_; }

  private:
    struct Sdl;
    void handleEvent(const void* event);
    // Fits the stage to the window and draws it at that size; false when no texture can be made.
    bool relayout();
    void present(bool captureSmokeShot);
    void upload();
    void updateCursor(Point stagePoint);
    bool createRenderer();

    HostCore core_;
    std::unique_ptr<Sdl> sdl_;
    DesktopOptions options_;
    bool exitRequested_ = false;
    bool needPresent_ = true;
    int exitCode_ = 0;
    PresentPacer pacer_;
    Counts counts_;
    std::string rendererName_, glRenderer_;
    uint32_t wakeEvent_ = 0;
    int64_t firstPresentNs_ = -1;       // steady clock
    std::vector<int64_t> wakeTimesNs_;  // kept for the report only
};

}  // namespace platform
