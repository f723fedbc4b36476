#pragma once
// Advert mediation: banner, interstitial and medium-rectangle adverts by advert unit id. The
// game's advert helper creates one Advert per placement, loads, shows and removes it, and
// follows its notices (loaded, failed, clicked, closed, expired), which arrive on the loop.
// Positions and sizes are screen pixels.
//
// DesktopAdMediation stands in on the desktop: a load succeeds a moment later (a placement
// without a unit id fails), an interstitial closes when it is clicked, a shown interstitial
// that is not used expires after an hour, and auto-refresh brings a new creative every minute
// while a banner is shown. What is on screen goes to an AdOverlayPresenter, which the host
// implements by drawing a labelled placeholder over the stage; the logic runs without one.
// FakeAdMediation records every call for tests and lets them fire notices.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/extensions/CallLog.h"
#include "platform/loop/Signal.h"

namespace platform {

enum class AdKind { Banner, Interstitial, MediumRectangle };
enum class AdEvent { Loaded, Failed, Clicked, Closed, Expired };
const char* adKindName(AdKind kind);
const char* adEventName(AdEvent event);

struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

class Advert {
  public:
    virtual ~Advert() = default;
    virtual AdKind kind() const = 0;
    // Starts loading a creative; Loaded or Failed follows. Ignored while a load is under way.
    virtual void load() = 0;
    // Banner and medium rectangle: on screen (as soon as a creative is loaded). Interstitial:
    // full screen when one is ready, else nothing.
    virtual void show() = 0;
    // Off the screen; the creative stays loaded.
    virtual void remove() = 0;
    virtual bool isReady() const = 0;
    virtual bool isLoading() const = 0;
    virtual bool isShown() const = 0;
    // Top-left corner on the screen.
    virtual void setPosition(int x, int y) = 0;
    virtual int x() const = 0;
    virtual int y() const = 0;
    // Size of the loaded creative; 0 x 0 before the first load.
    virtual AdSize creativeSize() const = 0;
    virtual void setAutoRefresh(bool on) = 0;

    Signal<AdEvent>& listeners() { return listeners_; }

  protected:
    Signal<AdEvent> listeners_;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;
    virtual bool isSupported() const = 0;
    // Starts the mediation service (and its video network for interstitials).
    virtual void start() = 0;
    virtual std::shared_ptr<Advert> create(AdKind kind, const std::string& unitId) = 0;
};

// What the desktop host draws for an advert on screen. The label names the kind only: unit ids
// are never shown. click() is what a click on the placeholder does.
struct AdPlacement {
    uint64_t id = 0;
    AdKind kind = AdKind::Banner;
    std::string label;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::function<void()> click;
};

class AdOverlayPresenter {
  public:
    virtual ~AdOverlayPresenter() = default;
    // Shows the placement, or moves or refreshes it when its id is already shown.
    virtual void present(const AdPlacement& placement) = 0;
    virtual void dismiss(uint64_t id) = 0;
};

class DesktopAdMediation : public AdMediation {
  public:
    static constexpr int64_t kLoadDelayMs = 300;
    static constexpr int64_t kRefreshMs = 60'000;
    static constexpr int64_t kExpireMs = 3'600'000;

    // Creative sizes follow the screen density, as on a device: the standard banner is
    // 320 x 50 and the medium rectangle 300 x 250 density-independent pixels (160 per inch);
    // an interstitial fills the screen.
    DesktopAdMediation(int screenWidthPx, int screenHeightPx, double dpi, AdOverlayPresenter* presenter);
    bool isSupported() const override { return true; }
    void start() override {}
    std::shared_ptr<Advert> create(AdKind kind, const std::string& unitId) override;

  private:
    int screenWidth_;
    int screenHeight_;
    double dpi_;
    AdOverlayPresenter* presenter_;
    uint64_t nextId_ = 1;
};

// Records "start", "create <kind> <unit id>" and "<kind>.<operation>" for each advert's calls.
// Tests set an advert's state and fire its notices (delivered on the loop).
class FakeAdvert : public Advert {
  public:
    FakeAdvert(AdKind kind, CallLog& log) : kind_(kind), log_(log) {}
    AdKind kind() const override { return kind_; }
    void load() override;
    void show() override;
    void remove() override;
    bool isReady() const override { return ready; }
    bool isLoading() const override { return loading; }
    bool isShown() const override { return shown; }
    void setPosition(int x, int y) override;
    int x() const override { return x_; }
    int y() const override { return y_; }
    AdSize creativeSize() const override { return size; }
    void setAutoRefresh(bool on) override;

    // Updates the state as the notice implies (loaded: ready; failed: not loading; closed: not
    // shown; expired: not ready), then delivers it on the loop.
    void fire(AdEvent event);

    bool ready = false;
    bool loading = false;
    bool shown = false;
    bool autoRefresh = false;
    AdSize size{320, 50};

  private:
    std::string name() const { return adKindName(kind_); }
    AdKind kind_;
    CallLog& log_;
    int x_ = 0;
    int y_ = 0;
};

class FakeAdMediation : public AdMediation {
  public:
    bool isSupported() const override { return supported; }
    void start() override { log.record("start"); }
    std::shared_ptr<Advert> create(AdKind kind, const std::string& unitId) override;

    // The last advert created of that kind, or nullptr.
    std::shared_ptr<FakeAdvert> advert(AdKind kind) const;

    bool supported = true;
    CallLog log;
    std::vector<std::shared_ptr<FakeAdvert>> created;
};

}  // namespace platform
