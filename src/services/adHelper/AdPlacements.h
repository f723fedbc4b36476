#pragma once
// AdPlacements: the three advert placements of the advert module over the mediation extension and
// the rules that move them: the banner at the top of the screen (hidden, wanted, on screen), the
// full-screen interstitial (loading, ready, shown, closed, and its interval counted from the last
// close) and the exit advert, a medium rectangle beside the exit popup; and the marks that take a
// shown advert away while the app is in the background and bring it back after.
//
// PLMAdHelper makes one in initAdHelper and passes on the calls of the screens, the network probe
// and the device's activate and deactivate. A placement whose unit id is empty is not created, so
// it never loads and never shows (the desktop stand-in would only fail). Nothing here draws: what
// is on screen is the extension's. Positions are screen pixels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extensions/Adverts.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Signal.h"
#include "services/adHelper/AdRules.h"

class AdPlacements {
  public:
    // The event types sent when an interstitial goes on and comes off the screen.
    static constexpr const char* INTERSTITAL_STARTED = "interstitalStarted";
    static constexpr const char* INTERSTITAL_STOPED = "interstitalStoped";

    struct UnitIds {
        std::string banner;
        std::string interstitial;
        std::string exit;
    };

    // Starts the extension, creates the placements that have a unit id (the banner with auto-refresh
    // on, the exit advert with it off) and loads them when the network is believed up. The interval
    // is counted from now. Without an extension (nullptr) no advert is made, and the calls only keep
    // the wanted and hidden marks.
    AdPlacements(platform::AdMediation* mediation, const UnitIds& ids, int appWidth, int appHeight,
                 bool netConnectionAvailable);
    ~AdPlacements();
    AdPlacements(const AdPlacements&) = delete;
    AdPlacements& operator=(const AdPlacements&) = delete;

    // The network is believed up from now on: every placement that is not loaded loads.
    void networkUp();
    bool netConnectionAvailable() const { return netConnectionAvailable_; }

    // Banner: wanted whatever follows; on the screen when bannerAllowed holds (GameObj's
    // isTutorialShown, DocumentClass's CurrentScreen), placed when setAlign.
    void showBanner(bool setAlign = true, std::string_view hAlign = adrules::ALIGN_CENTER,
                    std::string_view vAlign = adrules::ALIGN_TOP);
    void hideBanner();
    void setAutoRefresh(bool on);

    // Exit advert (vertical alignment first).
    void showExitBanner(std::string_view vAlign = adrules::ALIGN_TOP,
                        std::string_view hAlign = adrules::ALIGN_CENTER);
    void hideExitBanner();

    // Shows a ready interstitial once the interval has passed since the last close; never loads.
    void showInterStitial();
    void setInterstitialFrequency(int seconds) { _interstitialFrequency = seconds; }
    int interstitialFrequency() const { return _interstitialFrequency; }

    // The app went to the background and came back.
    void deactivate();
    void activate();

    // INTERSTITAL_STARTED and INTERSTITAL_STOPED, as they happen.
    platform::Signal<std::string>& events() { return events_; }

    // For tests and the driver's reading of the state.
    bool bannerHidden() const { return _bannerHidden; }
    bool exitHidden() const { return exitBannerHidden; }
    bool interstitialLoading() const { return _isInterstialLoading; }
    int64_t lastInterstitialAtMs() const { return lastInterstitialAt; }
    const platform::Advert* banner() const { return banner_.get(); }
    const platform::Advert* interstitial() const { return interstitial_.get(); }
    const platform::Advert* exitAdvert() const { return exitAd_.get(); }

  private:
    struct Alignment {
        std::string vAlign;
        std::string hAlign;
    };
    std::shared_ptr<platform::Advert> create(platform::AdKind kind, const std::string& unitId);
    void align(platform::Advert& advert, const Alignment& a);
    void loadInterstitial();
    void onBanner(platform::AdEvent e);
    void onInterstitial(platform::AdEvent e);
    void onExit(platform::AdEvent e);
    static int64_t now();

    platform::AdMediation* mediation_;
    int appWidth_;
    int appHeight_;
    bool netConnectionAvailable_;
    int _interstitialFrequency = adrules::kDefaultInterstitialSeconds;
    int64_t lastInterstitialAt = 0;
    bool _isInterstialLoading = false;
    bool _bannerHidden = true;
    bool _bannerHiddenOnDeactive = false;
    bool exitBannerHidden = true;
    bool exitBannerHidenonDeactive = false;
    // Where each advert was last placed: a creative that arrives after the placing (its size was
    // not known then) is placed again by the same values.
    std::optional<Alignment> bannerAlign_;
    std::optional<Alignment> exitAlign_;
    // Failed interstitial loads in a row, and the retry waiting for its time.
    int interstitialFailures_ = 0;
    platform::LoopSubscription retry_;

    std::shared_ptr<platform::Advert> banner_;
    std::shared_ptr<platform::Advert> interstitial_;
    std::shared_ptr<platform::Advert> exitAd_;
    platform::Connection bannerListener_;
    platform::Connection interstitialListener_;
    platform::Connection exitListener_;
    platform::Signal<std::string> events_;
};
