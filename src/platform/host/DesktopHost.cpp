#include "platform/host/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/host/Letterbox.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Renderer.h"

namespace platform {

struct DesktopHost::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    bool handShown = false;
    bool pointerDown = false;
    Letterbox box;

    ~Sdl() {
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void fit(const Rect& visible) {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        SDL_GetWindowSize(window, &ww, &wh);
        box = Letterbox::fit(ow, oh, ww, visible);
    }
};

DesktopHost::DesktopHost() : core_(std::make_unique<RealClock>()) {}

DesktopHost::~DesktopHost() {
    // No worker wakes a window that is gone; the window goes before the stage it shows.
    core_.loop().setWakeup(nullptr);
    sdl_.reset();
}

Status DesktopHost::open(const DesktopOptions& options) {
    options_ = options;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    sdl_ = std::make_unique<Sdl>();
    Sdl& s = *sdl_;
    // The window has the visible area's shape: 576 x 768 on a tablet, taller on a phone.
    const Rect visible = core_.stage().visibleRect();
    const int windowH = options.windowHeight > 0
                            ? options.windowHeight
                            : int(std::lround(options.windowWidth * visible.height / visible.width));
    s.window =
        SDL_CreateWindow("Modivane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                         windowH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) return Error{std::string("cannot open the window: ") + SDL_GetError()};
    SDL_SetWindowMinimumSize(s.window, 192, int(std::lround(192 * visible.height / visible.width)));
    if (!createRenderer()) return Error{std::string("cannot create a renderer: ") + SDL_GetError()};
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(s.window, &mode) == 0) pacer_.setRefreshRate(mode.refresh_rate);
    // Background work that finishes wakes the wait for events.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != uint32_t(-1)) {
        const uint32_t type = wakeEvent_;
        core_.loop().setWakeup([type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    s.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    s.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!relayout()) return Error{std::string("cannot create the stage texture: ") + SDL_GetError()};
    SDL_StartTextInput();
    logInfo("window open, renderer ", rendererName_, glRenderer_.empty() ? "" : ", GL renderer ",
            glRenderer_);
    return Status::success();
}

namespace {

std::string rendererNameOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 ? std::string(info.name) : std::string();
}

// GL_RENDERER of the context the GL renderer made current; empty for renderers without GL.
std::string glRendererText(const std::string& sdlRenderer) {
    if (sdlRenderer.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// GL_RENDERER of the display's GL, from a context on a hidden window made for the purpose; empty
// when there is no GL.
std::string probeGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string text;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        text = glRendererText("opengl");
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return text;
}

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t steadyUs() {
    return steadyNs() / 1000;
}

}  // namespace

bool DesktopHost::createRenderer() {
    Sdl& s = *sdl_;
    // Auto asks the display's GL for its name first, on a small hidden window of the probe's own:
    // the game's window stays a plain one, which SDL's software renderer presents fastest.
    if (options_.renderer == RendererChoice::Auto) glRenderer_ = probeGlRenderer();
    if (!useSoftwareRenderer(options_.renderer, glRenderer_)) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (s.renderer) glRenderer_ = glRendererText(rendererNameOf(s.renderer));
    }
    if (!s.renderer) {
        // A GL that rasterises on the CPU spends far longer on each present than SDL's software
        // renderer does on the same frame; so does GL behind the window's surface (SDL's default on
        // X11), which the hint turns off. Also where GL is missing altogether.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    rendererName_ = rendererNameOf(s.renderer);
    return s.renderer != nullptr;
}

bool DesktopHost::relayout() {
    Sdl& s = *sdl_;
    s.fit(core_.stage().visibleRect());
    needPresent_ = true;
    // The stage is drawn at the size it is shown, so text and edges stay sharp at any size.
    if (!core_.drawer().setScale(s.box.scale) && s.texture) return true;
    core_.drawer().drawIfChanged();
    const PixelBuffer& px = core_.drawer().pixels();
    int tw = 0, th = 0;
    if (s.texture) SDL_QueryTexture(s.texture, nullptr, nullptr, &tw, &th);
    if (!s.texture || tw != px.width || th != px.height) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      px.width, px.height);
        if (!s.texture) return false;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(s.texture, nullptr, px.pixels.data(), px.strideBytes());
    return true;
}

void DesktopHost::upload() {
    // Only the redrawn parts travel to the texture.
    const int64_t t0 = steadyUs();
    const PixelBuffer& px = core_.drawer().pixels();
    for (const PixelRect& r : core_.drawer().redrawn()) {
        SDL_Rect area{r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(sdl_->texture, &area, &px.pixels[size_t(r.y) * size_t(px.width) + size_t(r.x)],
                          px.strideBytes());
    }
    counts_.uploadUs += steadyUs() - t0;
}

void DesktopHost::present(bool captureSmokeShot) {
    Sdl& s = *sdl_;
    const int64_t t0 = steadyUs();
    SDL_Rect dest{s.box.destX, s.box.destY, s.box.destW, s.box.destH};
    // The bars beside a letterboxed stage are black; a stage that fills the window needs no
    // clearing first (on the software renderer a clear is a pass over every pixel).
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    if (dest.x > 0 || dest.y > 0 || dest.w < ow || dest.h < oh) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &dest);
    if (captureSmokeShot) {
        // Read back before presenting: after a present the back buffer's content is undefined.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(s.renderer, &w, &h);
        PixelBuffer shot(w, h);
        if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                                 shot.strideBytes()) != 0) {
            logError("cannot read the window's pixels: ", SDL_GetError());
            exitCode_ = 1;
        } else {
            for (auto& p : shot.pixels) p |= 0xff000000u;
            if (Status st = savePng(shot, options_.smokeShot); !st) {
                logError(st.error());
                exitCode_ = 1;
            }
        }
    }
    SDL_RenderPresent(s.renderer);
    needPresent_ = false;
    const int64_t t1 = steadyUs();
    ++counts_.presents;
    counts_.presentUs += t1 - t0;
    pacer_.presented(t1);
    if (firstPresentNs_ < 0) firstPresentNs_ = steadyNs();
}

std::string DesktopHost::report() {
    const int64_t now = steadyNs();
    int64_t lastSecond = 0;
    for (int64_t t : wakeTimesNs_)
        if (now - t <= 1'000'000'000) ++lastSecond;
    char line[512];
    std::snprintf(
        line, sizeof line,
        "window-report first-present-ns=%lld presents=%lld present-us=%lld upload-us=%lld wakes=%lld "
        "wakes-last-second=%lld longest-turn-us=%lld longest-draw-us=%lld frames=%lld drawn=%lld "
        "renderer=%s gl=\"%s\"",
        (long long)firstPresentNs_, (long long)counts_.presents, (long long)counts_.presentUs,
        (long long)counts_.uploadUs, (long long)counts_.wakes, (long long)lastSecond,
        (long long)counts_.longestTurnUs, (long long)counts_.longestDrawUs,
        (long long)core_.loop().frameCount(), (long long)core_.drawer().framesDrawn(), rendererName_.c_str(),
        glRenderer_.c_str());
    return line;
}

void DesktopHost::updateCursor(Point p) {
    Sdl& s = *sdl_;
    bool hand = false;
    for (DisplayObject* n = core_.stage().hitTest(p).get(); n && !hand; n = n->parent()) {
        if (auto* sp = dynamic_cast<Sprite*>(n)) hand = sp->buttonMode;
    }
    if (hand != s.handShown) {
        SDL_SetCursor(hand ? s.hand : s.arrow);
        s.handShown = hand;
    }
}

void DesktopHost::handleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    Sdl& s = *sdl_;
    auto backKey = [&] {
        // Not taken by the game: the back key leaves the app, as on the device.
        if (!core_.input().backKey()) requestExit();
    };
    switch (e.type) {
        case SDL_QUIT:
            requestExit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    relayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    needPresent_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (Device* d = Device::currentOrNull()) d->deactivate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (Device* d = Device::currentOrNull()) d->activate();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    requestExit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                s.pointerDown = true;
                core_.input().pointerDown(s.box.toStage(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && s.pointerDown) {
                s.pointerDown = false;
                core_.input().pointerUp(s.box.toStage(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION: {
            Point p = s.box.toStage(e.motion.x, e.motion.y);
            core_.input().pointerMove(p);
            updateCursor(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The event carries no position: the wheel acts where the pointer is.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            double notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches != 0) core_.input().wheel(s.box.toStage(x, y), notches);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE) backKey();
            // Backspace edits a focused input field; otherwise it is the back key.
            else if (e.key.keysym.sym == SDLK_BACKSPACE && !core_.input().backspace())
                requestExit();
            break;
        case SDL_TEXTINPUT:
            core_.input().textInput(e.text.text);
            break;
        default:
            break;
    }
}

int DesktopHost::run() {
    if (!sdl_) return 1;
    bool smokeDone = false;
    while (!exitRequested_) {
        const int64_t turnStart = steadyUs();
        int sleepMs = core_.loop().runOnce();
        const int64_t turnEnd = steadyUs();
        counts_.longestTurnUs = std::max(counts_.longestTurnUs, turnEnd - turnStart);
        // A new visible area changes the picture's shape: fit it and its texture again.
        if (core_.stage().visibleRect() != sdl_->box.visible) relayout();
        // Drawn and presented once per display refresh at most: the input events of one refresh
        // all show in its frame.
        if (pacer_.due(steadyUs())) {
            if (core_.drawer().drawIfChanged()) {
                upload();
                needPresent_ = true;
                counts_.longestDrawUs = std::max(counts_.longestDrawUs, steadyUs() - turnEnd);
            }
            bool capture = options_.smokeFrames > 0 && !smokeDone &&
                           core_.loop().frameCount() >= options_.smokeFrames &&
                           core_.drawer().framesDrawn() > 0;
            if (needPresent_ || capture) present(capture);
            if (capture) {
                smokeDone = true;
                requestExit();
                break;
            }
        } else if (core_.drawer().hasChanges() || needPresent_) {
            sleepMs = std::min(sleepMs, pacer_.msUntilDue(steadyUs()));
        }
        // The smoke test counts display frames: it wakes for each, as if something animated.
        if (options_.smokeFrames > 0) sleepMs = std::min(sleepMs, 1000 / Loop::kFramesPerSecond);
        bool reportDeadline = false;
        if (options_.reportAfterMs >= 0 && firstPresentNs_ >= 0) {
            const int64_t left =
                firstPresentNs_ / 1'000'000 + options_.reportAfterMs - steadyNs() / 1'000'000;
            if (left <= 0) {
                std::printf("%s\n", report().c_str());
                std::fflush(stdout);
                requestExit();
                break;
            }
            reportDeadline = left <= sleepMs;
            sleepMs = std::min(sleepMs, int(left));
        }
        // Nothing to wait for: take what input there is and go on; else sleep until input, the
        // loop's next due work or a finished piece of background work.
        SDL_Event e;
        bool got = sleepMs <= 0 ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, sleepMs) != 0;
        if (sleepMs > 0) {
            ++counts_.wakes;
            // The report's own wake-up is not the window's.
            if (options_.reportAfterMs >= 0 && !(reportDeadline && !got)) wakeTimesNs_.push_back(steadyNs());
        }
        while (got) {
            if (e.type != wakeEvent_) handleEvent(&e);
            got = SDL_PollEvent(&e) != 0;
        }
        if (Device* d = Device::currentOrNull(); d && d->exitRequested()) requestExit();
    }
    return exitCode_;
}

}  // namespace platform
