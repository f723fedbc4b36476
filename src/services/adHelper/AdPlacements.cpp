/*
 * Keeps three adverts loaded, placed, shown and hidden as the screens, the network and the app's
 * background state ask. Each placement has its own listener, and the adverts' events drive the
 * follow-up work: placing a creative again, removing one that arrives while hidden, and loading
 * the next interstitial. The hidden marks hold what the screens want, apart from what is really on
 * the screen, and deactivate and activate work from them. A placement that was not created is a
 * null pointer, which the public calls check for.
 */
#include "services/adHelper/AdPlacements.h"

#include "platform/core/Log.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"

using namespace platform;

AdPlacements::AdPlacements(AdMediation* mediation, const UnitIds& ids, int appWidth, int appHeight,
                           bool netConnectionAvailable)
    : mediation_(mediation),
      appWidth_(appWidth),
      appHeight_(appHeight),
      netConnectionAvailable_(netConnectionAvailable) {
    if (mediation_) mediation_->start();

    banner_ = create(AdKind::Banner, ids.banner);
    if (banner_) {
        banner_->setAutoRefresh(true);
        // Each listener is connected before its advert's first load, so that an early result is
        // not missed.
        bannerListener_ = banner_->listeners().connect([this](AdEvent e) { onBanner(e); });
        if (netConnectionAvailable_) banner_->load();
    }

    interstitial_ = create(AdKind::Interstitial, ids.interstitial);
    // Counting from the start makes the first interstitial wait for the interval as well.
    lastInterstitialAt = now();
    if (interstitial_) {
        interstitialListener_ = interstitial_->listeners().connect([this](AdEvent e) { onInterstitial(e); });
        if (netConnectionAvailable_) loadInterstitial();
    }

    exitAd_ = create(AdKind::MediumRectangle, ids.exit);
    if (exitAd_) {
        exitAd_->setAutoRefresh(false);
        exitListener_ = exitAd_->listeners().connect([this](AdEvent e) { onExit(e); });
        if (netConnectionAvailable_) exitAd_->load();
    }
}

AdPlacements::~AdPlacements() {
    // Nothing of this run stays on the screen once the module is gone.
    for (const auto& advert : {banner_, interstitial_, exitAd_})
        if (advert && advert->isShown()) advert->remove();
}

std::shared_ptr<Advert> AdPlacements::create(AdKind kind, const std::string& unitId) {
    if (!mediation_ || unitId.empty()) return nullptr;
    return mediation_->create(kind, unitId);
}

int64_t AdPlacements::now() {
    Loop* loop = Loop::currentOrNull();
    return loop ? loop->now() : 0;
}

void AdPlacements::networkUp() {
    // The flag only ever goes from false to true, so this body runs at most once, and not at all
    // when the constructor was already told the network is up.
    if (netConnectionAvailable_) return;
    netConnectionAvailable_ = true;
    if (banner_) banner_->load();
    if (exitAd_) exitAd_->load();
    if (interstitial_ && !interstitial_->isReady() && !_isInterstialLoading) loadInterstitial();
}

void AdPlacements::loadInterstitial() {
    // This load takes the place of a retry still waiting, which would otherwise ask a second time.
    retry_.reset();
    interstitial_->load();
    _isInterstialLoading = true;
}

void AdPlacements::align(Advert& advert, const Alignment& a) {
    // The position depends on the creative's size, so it has to be worked out again whenever a new
    // creative loads.
    const AdSize size = advert.creativeSize();
    const adrules::Point p = adrules::alignedPosition(a.vAlign, a.hAlign, appWidth_, appHeight_, size.width,
                                                      size.height, {advert.x(), advert.y()});
    advert.setPosition(p.x, p.y);
}

// ---- Banner

void AdPlacements::showBanner(bool setAlign, std::string_view hAlign, std::string_view vAlign) {
    // Set before the check: a banner refused now still counts as wanted, so a deactivate and
    // activate pair tries it again.
    _bannerHidden = false;
    if (!adrules::bannerAllowed(banner_ != nullptr, GameObj::isTutorialShown, DocumentGlobals::CurrentScreen))
        return;
    banner_->show();
    // With setAlign false the earlier alignment stays in bannerAlign_, and the next loaded
    // creative is placed by it.
    if (setAlign) {
        bannerAlign_ = Alignment{std::string(vAlign), std::string(hAlign)};
        align(*banner_, *bannerAlign_);
    }
}

void AdPlacements::hideBanner() {
    _bannerHidden = true;
    if (banner_) banner_->remove();
}

void AdPlacements::setAutoRefresh(bool on) {
    if (banner_) banner_->setAutoRefresh(on);
}

void AdPlacements::onBanner(AdEvent e) {
    if (e != AdEvent::Loaded) return;  // failures and clicks change nothing
    // A load begun earlier, or an automatic refresh, can finish after hideBanner; the removal
    // keeps the banner off the screen.
    if (_bannerHidden) {
        banner_->remove();
    } else if (banner_->isShown() && bannerAlign_) {
        align(*banner_, *bannerAlign_);
    }
}

// ---- Exit advert

void AdPlacements::showExitBanner(std::string_view vAlign, std::string_view hAlign) {
    // The banner gives way to the exit advert and is marked as not wanted. hideExitBanner does not
    // bring it back, so a screen that wants it must call showBanner.
    hideBanner();
    exitBannerHidden = false;
    if (!exitAd_) return;
    exitAd_->show();
    exitAlign_ = Alignment{std::string(vAlign), std::string(hAlign)};
    align(*exitAd_, *exitAlign_);
    // Refreshing is on only while the exit advert is wanted; hideExitBanner turns it off again.
    exitAd_->setAutoRefresh(true);
}

void AdPlacements::hideExitBanner() {
    if (exitAd_) {
        exitAd_->remove();
        exitAd_->setAutoRefresh(false);
        // Fetches the creative for the next time the popup opens.
        exitAd_->load();
    }
    exitBannerHidden = true;
}

void AdPlacements::onExit(AdEvent e) {
    if (e != AdEvent::Loaded) return;
    if (exitBannerHidden) {
        exitAd_->remove();
    } else if (exitAd_->isShown() && exitAlign_) {
        align(*exitAd_, *exitAlign_);
    }
}

// ---- Interstitial

void AdPlacements::showInterStitial() {
    // An interstitial that is not ready is skipped, not queued: the caller's next call is the next
    // chance.
    if (!interstitial_ || !interstitial_->isReady()) return;
    if (!adrules::intervalPassed(now(), lastInterstitialAt, _interstitialFrequency)) return;
    interstitial_->show();
    events_.emit(INTERSTITAL_STARTED);
}

void AdPlacements::onInterstitial(AdEvent e) {
    switch (e) {
        case AdEvent::Closed:
            // A shown interstitial is used up, so the next one starts loading as soon as this one
            // closes.
            if (netConnectionAvailable_) loadInterstitial();
            events_.emit(INTERSTITAL_STOPED);
            // The interval runs from the close: an advert shown at 100 s and closed at 130 s
            // counts from 130 s.
            lastInterstitialAt = now();
            break;
        case AdEvent::Loaded:
            _isInterstialLoading = false;
            // Ends the run of failures: after three failures and a success, the next failure asks
            // for the first delay again, not the fourth.
            interstitialFailures_ = 0;
            break;
        case AdEvent::Failed: {
            _isInterstialLoading = false;
            if (!netConnectionAvailable_) break;
            // Tried again later, each time a little later, rather than at once and without end.
            const int64_t delay = adrules::retryDelayMs(++interstitialFailures_);
            logDebug("adverts: the interstitial did not load; trying again in ", delay / 1000, " s");
            // Without a loop there is no retry; the next load then has to come from another event.
            if (Loop* loop = Loop::currentOrNull()) {
                retry_ = LoopSubscription::task(*loop, delay, [this] {
                    retry_.reset();
                    // Checked again when the time comes, because an Expired event may have started
                    // a load during the wait.
                    if (netConnectionAvailable_ && !interstitial_->isReady() && !_isInterstialLoading)
                        loadInterstitial();
                });
            }
            break;
        }
        case AdEvent::Expired:
            if (netConnectionAvailable_ && !interstitial_->isReady() && !_isInterstialLoading)
                loadInterstitial();
            break;
        case AdEvent::Clicked:
            break;
    }
}

// ---- Background

void AdPlacements::deactivate() {
    // The marks record only what this call took away, so a banner that a screen had hidden before
    // stays hidden after activate. A second deactivate finds both adverts hidden and leaves the
    // marks as they are.
    if (!_bannerHidden) {
        hideBanner();
        _bannerHiddenOnDeactive = true;
    }
    if (!exitBannerHidden) {
        hideExitBanner();
        exitBannerHidenonDeactive = true;
    }
}

void AdPlacements::activate() {
    if (_bannerHiddenOnDeactive) {
        // Passes false to keep the alignment the screen chose, and goes through bannerAllowed
        // again, since the screen or the tutorial state may rule the banner out by now.
        showBanner(false);
        _bannerHiddenOnDeactive = false;
    }
    if (exitBannerHidenonDeactive) {
        showExitBanner();
        exitBannerHidenonDeactive = false;
    }
}
