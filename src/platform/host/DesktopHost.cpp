#include "platform/host/DesktopHost.h"

#include <SDL.h>

#include <cmath>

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
    // The window goes first, before the stage it shows.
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
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // X servers without GL (Xvfb) still get a window through the software renderer.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) return Error{std::string("cannot create a renderer: ") + SDL_GetError()};
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    s.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!relayout()) return Error{std::string("cannot create the stage texture: ") + SDL_GetError()};
    SDL_StartTextInput();
    logInfo("window open, renderer ", [&] {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(s.renderer, &info) == 0 ? std::string(info.name) : std::string("?");
    }());
    return Status::success();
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

void DesktopHost::present(bool captureSmokeShot) {
    Sdl& s = *sdl_;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_Rect dest{s.box.destX, s.box.destY, s.box.destW, s.box.destH};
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
        int sleepMs = core_.loop().runOnce();
        // A new visible area changes the picture's shape: fit it and its texture again.
        if (core_.stage().visibleRect() != sdl_->box.visible) relayout();
        if (core_.drawer().drawIfChanged()) {
            // Only the redrawn parts travel to the texture.
            const PixelBuffer& px = core_.drawer().pixels();
            for (const PixelRect& r : core_.drawer().redrawn()) {
                SDL_Rect area{r.x, r.y, r.width, r.height};
                SDL_UpdateTexture(sdl_->texture, &area,
                                  &px.pixels[size_t(r.y) * size_t(px.width) + size_t(r.x)], px.strideBytes());
            }
            needPresent_ = true;
        }
        bool capture = options_.smokeFrames > 0 && !smokeDone &&
                       core_.loop().frameCount() >= options_.smokeFrames && core_.drawer().framesDrawn() > 0;
        if (needPresent_ || capture) present(capture);
        if (capture) {
            smokeDone = true;
            requestExit();
            break;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(1, sleepMs))) {
            handleEvent(&e);
            while (SDL_PollEvent(&e)) handleEvent(&e);
        }
        if (Device* d = Device::currentOrNull(); d && d->exitRequested()) requestExit();
    }
    return exitCode_;
}

}  // namespace platform
