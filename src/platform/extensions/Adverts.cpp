/*
 * Simulates advert mediation with timers for the desktop, and records calls for tests. A desktop
 * advert loads, expires and refreshes through tasks on the current loop, hands its placement to an
 * optional presenter, and emits a notice for each outcome. Showing and loading are tracked apart,
 * so a banner may be asked for before its creative arrives. The recording adverts run no timers:
 * calls go into a shared log, and fire() updates state and queues the notice.
 */
#include "platform/extensions/Adverts.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"

namespace platform {
namespace {

// Must be owned by a shared_ptr, as create() arranges: timers and click handlers hold pointers
// from weak_from_this(), which would otherwise be empty, and their work would be skipped.
class DesktopAdvert : public Advert, public std::enable_shared_from_this<DesktopAdvert> {
  public:
    DesktopAdvert(uint64_t id, AdKind kind, bool hasUnit, AdSize creative, AdOverlayPresenter* presenter)
        : id_(id), kind_(kind), hasUnit_(hasUnit), creative_(creative), presenter_(presenter) {}

    ~DesktopAdvert() override {
        if (Loop* loop = Loop::currentOrNull()) {
            for (Loop::TaskId t : {loadTask_, refreshTask_, expireTask_}) {
                if (t) loop->cancel(t);
            }
        }
        if (onScreen_ && presenter_) presenter_->dismiss(id_);
    }

    AdKind kind() const override { return kind_; }

    void load() override {
        if (loading_) return;
        loading_ = true;
        after(DesktopAdMediation::kLoadDelayMs, loadTask_, [](DesktopAdvert& self) { self.finishLoad(); });
    }

    void show() override {
        if (kind_ == AdKind::Interstitial) {
            if (!ready_) return;
            // One load pays for one showing: ready_ is used up here, and another show() does
            // nothing until a load finishes. Stopping the expiry timer keeps Expired from arriving
            // while the advert is on screen.
            ready_ = false;
            cancel(expireTask_);
            shown_ = true;
            present();
            return;
        }
        shown_ = true;
        if (loaded_) present();
        scheduleRefresh();
    }

    void remove() override {
        shown_ = false;
        dismiss();
    }

    bool isReady() const override { return ready_; }
    bool isLoading() const override { return loading_; }
    bool isShown() const override { return shown_; }

    void setPosition(int x, int y) override {
        x_ = x;
        y_ = y;
        if (onScreen_) present();
    }
    int x() const override { return x_; }
    int y() const override { return y_; }
    AdSize creativeSize() const override { return loaded_ ? creative_ : AdSize{}; }

    void setAutoRefresh(bool on) override {
        autoRefresh_ = on;
        if (on) {
            scheduleRefresh();
        } else {
            cancel(refreshTask_);
        }
    }

  private:
    // Runs fn on the loop after delayMs, unless this advert is gone by then.
    template <typename Fn>
    void after(int64_t delayMs, Loop::TaskId& slot, Fn fn) {
        Loop* loop = Loop::currentOrNull();
        if (!loop) return;
        std::weak_ptr<DesktopAdvert> weak = weak_from_this();
        // slot refers to a member of the advert, so the task touches it only after lock() has
        // shown that the advert is alive.
        slot = loop->schedule(delayMs, [weak, fn, &slot] {
            if (auto self = weak.lock()) {
                // Cleared before fn, because fn may schedule into the same slot again. Clearing it
                // afterwards would lose the new id, and scheduleRefresh() does nothing while its
                // slot is non-zero.
                slot = 0;
                fn(*self);
            }
        });
    }

    void cancel(Loop::TaskId& slot) {
        if (slot && Loop::currentOrNull()) Loop::current().cancel(slot);
        slot = 0;
    }

    void finishLoad() {
        loading_ = false;
        if (!hasUnit_) {
            logDebug("advert (", adKindName(kind_), "): no unit id, load failed");
            listeners_.emit(AdEvent::Failed);
            return;
        }
        loaded_ = true;
        if (kind_ == AdKind::Interstitial) {
            ready_ = true;
            // A second load before the first creative is shown restarts the hour, so the old timer
            // can't expire the new creative.
            cancel(expireTask_);
            after(DesktopAdMediation::kExpireMs, expireTask_, [](DesktopAdvert& self) {
                self.ready_ = false;
                self.listeners_.emit(AdEvent::Expired);
            });
        } else {
            ready_ = true;
            if (shown_) present();
        }
        listeners_.emit(AdEvent::Loaded);
    }

    void scheduleRefresh() {
        // The refreshTask_ test keeps a single timer going, however often show() or
        // setAutoRefresh(true) is called.
        if (kind_ == AdKind::Interstitial || !autoRefresh_ || refreshTask_) return;
        after(DesktopAdMediation::kRefreshMs, refreshTask_, [](DesktopAdvert& self) {
            if (!self.autoRefresh_) return;
            // A tick while the banner is removed sends nothing but still rearms the timer, so
            // refreshing resumes by itself after the next show(). Listeners get Loaded for a
            // refresh as for a first load.
            if (self.shown_ && self.loaded_) {
                if (self.onScreen_) self.present();
                self.listeners_.emit(AdEvent::Loaded);
            }
            self.scheduleRefresh();
        });
    }

    void click() {
        listeners_.emit(AdEvent::Clicked);
        if (kind_ == AdKind::Interstitial) {
            // An interstitial is off the screen before Closed goes out, so a listener sees
            // isShown() false and can load the next one.
            shown_ = false;
            dismiss();
            listeners_.emit(AdEvent::Closed);
        }
    }

    void present() {
        onScreen_ = true;
        if (!presenter_) return;
        AdPlacement p;
        p.id = id_;
        p.kind = kind_;
        p.label = kind_ == AdKind::Interstitial      ? "Advert: interstitial (click to close)"
                  : kind_ == AdKind::MediumRectangle ? "Advert: medium rectangle"
                                                     : "Advert: banner";
        p.x = kind_ == AdKind::Interstitial ? 0 : x_;
        p.y = kind_ == AdKind::Interstitial ? 0 : y_;
        p.width = creative_.width;
        p.height = creative_.height;
        std::weak_ptr<DesktopAdvert> weak = weak_from_this();
        // The click arrives from the host's input handling; notices still go out on the loop.
        p.click = [weak] {
            auto deliver = [weak] {
                // Tested on delivery, not at the click: of two quick clicks on an interstitial,
                // the first takes it down and the second finds onScreen_ false, so it is dropped.
                if (auto self = weak.lock(); self && self->onScreen_) self->click();
            };
            if (Loop* loop = Loop::currentOrNull()) {
                loop->post(deliver);
            } else {
                deliver();
            }
        };
        presenter_->present(p);
    }

    void dismiss() {
        if (!onScreen_) return;
        onScreen_ = false;
        if (presenter_) presenter_->dismiss(id_);
    }

    uint64_t id_;
    AdKind kind_;
    bool hasUnit_;
    AdSize creative_;
    AdOverlayPresenter* presenter_;
    bool loading_ = false;
    bool loaded_ = false;
    bool ready_ = false;
    // shown_ is what the caller asked for, onScreen_ whether a placement was presented. They
    // differ for a banner shown before its load finishes.
    bool shown_ = false;
    bool onScreen_ = false;
    bool autoRefresh_ = false;
    int x_ = 0;
    int y_ = 0;
    Loop::TaskId loadTask_ = 0;
    Loop::TaskId refreshTask_ = 0;
    Loop::TaskId expireTask_ = 0;
};

}  // namespace

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::MediumRectangle:
            return "mediumRectangle";
    }
    return "?";
}

const char* adEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::Failed:
            return "failed";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::Expired:
            return "expired";
    }
    return "?";
}

DesktopAdMediation::DesktopAdMediation(int screenWidthPx, int screenHeightPx, double dpi,
                                       AdOverlayPresenter* presenter)
    : screenWidth_(screenWidthPx), screenHeight_(screenHeightPx), dpi_(dpi), presenter_(presenter) {}

std::shared_ptr<Advert> DesktopAdMediation::create(AdKind kind, const std::string& unitId) {
    // At 160 dpi one dp is one pixel; at 240 dpi the banner becomes 480 x 75, at 320 dpi 640 x
    // 100.
    auto px = [&](int dp) { return int(std::lround(dp * dpi_ / 160.0)); };
    AdSize size;
    switch (kind) {
        case AdKind::Banner:
            size = {px(320), px(50)};
            break;
        case AdKind::MediumRectangle:
            size = {px(300), px(250)};
            break;
        case AdKind::Interstitial:
            size = {screenWidth_, screenHeight_};
            break;
    }
    // An empty unit id still yields an advert, whose load ends in Failed. The running id tells the
    // presenter which placement to move or dismiss.
    return std::make_shared<DesktopAdvert>(nextId_++, kind, !unitId.empty(), size, presenter_);
}

// Only marks the load as begun; it stays so until a test calls fire() or sets the state. Unlike
// the desktop advert, it also records a repeated load.
void FakeAdvert::load() {
    log_.record(name() + ".load");
    loading = true;
}

void FakeAdvert::show() {
    log_.record(name() + ".show");
    shown = true;
}

void FakeAdvert::remove() {
    log_.record(name() + ".remove");
    shown = false;
}

void FakeAdvert::setPosition(int x, int y) {
    log_.record(name() + ".setPosition " + std::to_string(x) + " " + std::to_string(y));
    x_ = x;
    y_ = y;
}

void FakeAdvert::setAutoRefresh(bool on) {
    log_.record(name() + ".setAutoRefresh " + (on ? "on" : "off"));
    autoRefresh = on;
}

// State changes at once but the notice is queued, so a test can see the new state before listeners
// run. Clicked alone leaves an interstitial shown; a test fires Closed as well.
void FakeAdvert::fire(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            ready = true;
            loading = false;
            break;
        case AdEvent::Failed:
            loading = false;
            break;
        case AdEvent::Closed:
            shown = false;
            break;
        case AdEvent::Expired:
            ready = false;
            break;
        case AdEvent::Clicked:
            break;
    }
    listeners_.emitLater(event);
}

std::shared_ptr<Advert> FakeAdMediation::create(AdKind kind, const std::string& unitId) {
    log.record(std::string("create ") + adKindName(kind) + " " + unitId);
    // The advert writes to this object's log by reference, so it mustn't outlive the mediation.
    // The created list shares ownership, keeping the advert alive after the caller lets go.
    auto advert = std::make_shared<FakeAdvert>(kind, log);
    created.push_back(advert);
    return advert;
}

std::shared_ptr<FakeAdvert> FakeAdMediation::advert(AdKind kind) const {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if ((*it)->kind() == kind) return *it;
    }
    return nullptr;
}

}  // namespace platform
