#pragma once
// The host with a window: SDL2, portrait window (576 wide by default, as tall as the stage's
// visible area makes it: 768 on a tablet, 1024 on a phone; resizable) showing that area
// letterboxed, real time. Mouse is touch; Escape and Backspace are the back key
// (Backspace edits a focused input field instead); typed text goes to the focused field; window
// focus lost / gained deactivates / activates the device; closing the window ends the run.
// The stage is drawn at the size it is shown; its pixels go to the window's texture only in
// frames where they were redrawn.
// main() builds it when --headless is not given.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/host/HostCore.h"

namespace platform {

struct DesktopOptions {
    int windowWidth = 576;
    int windowHeight = 0;  // 0: from the width and the stage's visible area
    // Smoke test: after this many display frames, save what the window shows and end (0: off).
    int smokeFrames = 0;
    std::string smokeShot;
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

  private:
    struct Sdl;
    void handleEvent(const void* event);
    // Fits the stage to the window and draws it at that size; false when no texture can be made.
    bool relayout();
    void present(bool captureSmokeShot);
    void updateCursor(Point stagePoint);

    HostCore core_;
    std::unique_ptr<Sdl> sdl_;
    DesktopOptions options_;
    bool exitRequested_ = false;
    bool needPresent_ = true;
    int exitCode_ = 0;
};

}  // namespace platform
