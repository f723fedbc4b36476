#pragma once
// PLMAdHelper: the one object through which the game shows adverts and learns its remote settings.
// It drives the banner, the interstitial and the exit advert of the mediation extension
// (AdPlacements), and fetches the content server's "/games/init" reply, which sets the minimum time
// between interstitials, updates the two cross-promotion lists (PromoLists) and is handed whole to
// BackendContent::updateValues, which applies the remote configuration to the economy.
//
// One instance for the run (getInstance, made on first use). The shell calls initAdHelper at start
// and hideBanner right after; the navigation switch, the popups and the screens call the show and
// hide operations; the network probe reports the network up (onConnectionChange); the output
// screen, the reward screen, the contest dialog and the voting screen ask for the init reply again
// (updateAdFrequency). All of them reach it through the services folder's implementations of the
// lower folders' seams (OutsideServices). Until initAdHelper has run every operation does nothing
// and the list accessors give nothing.
//
// Nothing here ever shows a message to the player: advert failures, an init reply that does not
// arrive or cannot be read, and promotion pictures that fail all leave things as they were.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/LifeToken.h"
#include "platform/loop/Signal.h"
#include "platform/net/Http.h"
#include "services/adHelper/AdPlacements.h"
#include "services/adHelper/AdRules.h"
#include "services/adHelper/PromoLists.h"

class PLMAdHelper {
  public:
    // What a second construction says.
    static constexpr const char* kSecondInstanceError =
        "We cannot create a new instance. Please use PLMAdHelper.getInstance()";
    static constexpr const char* ALIGN_TOP = adrules::ALIGN_TOP;
    static constexpr const char* ALIGN_BOTTOM = adrules::ALIGN_BOTTOM;
    static constexpr const char* ALIGN_LEFT = adrules::ALIGN_LEFT;
    static constexpr const char* ALIGN_RIGHT = adrules::ALIGN_RIGHT;
    static constexpr const char* ALIGN_CENTER = adrules::ALIGN_CENTER;
    static constexpr const char* INTERSTITAL_STARTED = AdPlacements::INTERSTITAL_STARTED;
    static constexpr const char* INTERSTITAL_STOPED = AdPlacements::INTERSTITAL_STOPED;

    static PLMAdHelper& getInstance();

    // The one instance is made by getInstance. Any other construction fails: it logs
    // kSecondInstanceError and gives an object that does nothing (refused() is true).
    PLMAdHelper();
    ~PLMAdHelper();
    PLMAdHelper(const PLMAdHelper&) = delete;
    PLMAdHelper& operator=(const PLMAdHelper&) = delete;
    bool refused() const { return refused_; }

    // Start: the five values kept, the placements made for the device kind, the init request sent
    // when the network is believed up, and the app's activate and deactivate followed.
    void initAdHelper(bool netConnectionAvailable, const std::string& freqURL, int appWidth, int appHeight,
                      bool isPhone);
    // A change of the network belief; a change to up loads every advert and asks for the init reply.
    void onConnectionChange(bool isAvailable);

    void showBanner(bool setAlign = true, std::string_view hAlign = ALIGN_CENTER,
                    std::string_view vAlign = ALIGN_TOP);
    void hideBanner();
    void setAutoRefresh(bool on);
    void showExitBanner(std::string_view vAlign = ALIGN_TOP, std::string_view hAlign = ALIGN_CENTER);
    void hideExitBanner();
    void showInterStitial();
    // Sends the init request when the network is believed up (and the content server is set).
    void updateAdFrequency();

    const PromoEntry* getNextYoyo();
    const PromoEntry* getAlsoPlay(int id) const;
    const PromoEntry* getYoyo(int id) const;
    int countYoyo() const { return promos_.countYoyo; }
    int countAlsoPlay() const { return promos_.countAlsoPlay; }

    // INTERSTITAL_STARTED and INTERSTITAL_STOPED (nothing in the game listens).
    platform::Signal<std::string>& events() { return events_; }

    // For tests: the state as the Parts name it.
    bool initialised() const { return placements_ != nullptr; }
    bool netConnectionAvailable() const { return netConnectionAvailable_; }
    int interstitialFrequency() const;
    const AdPlacements* placements() const { return placements_.get(); }
    const PromoLists& promoLists() const { return promos_; }
    // Init replies applied so far in this run.
    int repliesApplied() const { return repliesApplied_; }

    // Back to a process that has not used adverts (tests, the end of a run): the one instance goes,
    // and with it every advert, request, picture and listener; the next getInstance makes a new one.
    static void restoreDefaults();

  private:
    void onAdFrequencyUpdate(const platform::HttpReply& reply);
    void abortRequest();

    bool refused_ = false;
    bool netConnectionAvailable_ = false;
    std::string freqURL_;
    int appWidth_ = 0;
    int appHeight_ = 0;
    bool isPhone_ = false;
    std::unique_ptr<AdPlacements> placements_;
    PromoLists promos_;
    int repliesApplied_ = 0;

    // The init request in flight, on the client it was sent through (which may go first at exit).
    platform::HttpClient* requestClient_ = nullptr;
    platform::LifeToken::Watch requestClientLife_;
    platform::HttpClient::RequestId request_ = 0;

    platform::Connection activate_;
    platform::Connection deactivate_;
    platform::Connection placementEvents_;
    platform::Signal<std::string> events_;
    platform::LifeToken alive_;
};
