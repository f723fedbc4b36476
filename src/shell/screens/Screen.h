#pragma once
// Screen and Popup: the base of every screen and popup that Game shows. Each is a MovieClip bound
// to its symbol; Game makes it through the catalogue (ScreenCatalogue.h) with the run's
// ScreenContext, adds it to its own display list and calls arrive(), which runs setUp() once.
// Before Game takes a screen off it may call removeListeners(), which clears the screen's one
// ListenerScope: every stage listener, timer, tween, loader and request the screen made through
// scope() ends there, so nothing of a screen outlives its time on the container.
//
// A screen reaches the platform and the game's services only through its context (symbols(),
// services(), device(), http(), files()); the game state stays reachable through its static names.
//
// Navigation goes only through NavigationEvent (changeScreen, openPopup, closePopup below):
// screens never create, remove or call each other to change what is shown.
//
// A Popup puts a full-stage, invisible blocker beneath its art (an alpha-0 fill takes hits), so
// nothing below takes a tap while it is open. Multi-state popups are shown at the label of the
// request (showLabel) and then wired by checkFrameNum().
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "platform/display/MovieClip.h"
#include "shell/screens/ScreenContext.h"

class Game;

class Screen : public platform::MovieClip {
  public:
    // symbol: the art to bind ("" for none); id: the screen or popup id this instance serves.
    Screen(ScreenContext& context, std::string symbol, std::string id);
    ~Screen() override;

    const std::string& screenId() const { return id_; }
    // Game calls this right after adding the screen; the first call runs setUp().
    void arrive();
    bool hasArrived() const { return arrived_; }
    // Stops everything the screen subscribed to. Subclasses that keep more state extend it and
    // call the base.
    virtual void removeListeners();
    // The back key's own answer of a screen: true when the screen handled the key itself. The
    // back key's maps (DocumentClass) are asked only when it returns false.
    virtual bool back() { return false; }

    // Screens whose texts come from the language table refresh them here.
    virtual void handleText() {}

    // ---- What the container and the shell ask of a live screen, found by its id
    // (Game::findLive). Empty here; a screen with an answer overrides it.
    // A counter refresh (Game::checkScreen) on the city map: its cities and hearts drawn again.
    virtual void refreshCounters() {}
    // The collect-rewards button after the panel's latest scan (DocumentClass::handleRewardVisibility).
    virtual void handleRewardVisibility() {}
    // "removeoutputScreen": the output screen has gone and the decorating screen takes its design back.
    virtual void displayAgain() {}
    // Undoes what the screen recorded for the garment in hand: the output screen as the container
    // takes it off on "removeoutputScreen", the order board and the contest board on the message
    // popup's confirmed re-do.
    virtual void resetDB() {}
    // The player has rated the game (the rate offer, the rating link): the city map ends its offer,
    // the garment picker shows every cut unlocked.
    virtual void ratingRecorded() {}
    // The player registration has answered while the player is signed in: the contest entry screen
    // sends its entry (submitContest), the vote list loads its pictures (loadImage).
    virtual void handleSignIn() {}
    // The contest snapshot's shutter (Shutter, a child of the screen) has ended its flash: the screen
    // shows its popup.
    virtual void showPopup() {}
    // The leaderboard takes the theme background that the contest picture cache loaded last
    // (GameObj::currentBackGround) into its layer; the cache calls it when a background arrives
    // while the leaderboard is the current screen.
    virtual void loadBg() {}

  protected:
    // The screen's configuration on arrival.
    virtual void setUp() {}
    // What the base kind itself does on arrival, before setUp (the popup's blocker).
    virtual void prepare() {}

    ScreenContext& context() { return context_; }
    // The run's services, from the context (filled once at start, never null): the only way from a
    // screen to them.
    platform::SymbolLibrary& symbols() const { return *context_.symbols; }
    ShellServices& services() const { return *context_.services; }
    platform::Device& device() const { return *context_.device; }
    platform::HttpClient& http() const { return *context_.http; }
    platform::Files& files() const { return *context_.files; }
    platform::ListenerScope& scope() { return scope_; }
    // Game::getInstance(); screens hold it from the moment they are added.
    Game* instance() const;

    // A click on a child (by path, "btnYes" or "panel/btnOk") runs fn while the screen is set up.
    // A missing child is logged (requireChild) and the listener goes to a stand-in node.
    void onClick(const std::string& childPath, std::function<void()> fn);

    // Navigation, dispatched bubbling on the container (so it works even after this node left).
    void changeScreen(const std::string& id, const std::string& previousScreen);
    void openPopup(const std::string& popupId, const std::string& frameLabel = "");
    void closePopup(const std::string& closeId);

  private:
    ScreenContext& context_;
    std::string id_;
    platform::ListenerScope scope_;
    bool arrived_ = false;
};

class Popup : public Screen {
  public:
    Popup(ScreenContext& context, std::string symbol, std::string id);

    // Multi-state popups: go to the state named by label (Game passes currenPopUpLabel).
    virtual void showLabel(const std::string& label);
    // Wires the buttons and texts of the state shown now. Game calls it once, after showLabel.
    virtual void checkFrameNum() {}
    // The full-stage blocker beneath the popup's art.
    static constexpr const char* kBlockerName = "blocker";

  protected:
    void prepare() override;
    // Multi-state popups whose art changes call it after a frame change.
    void keepBlockerBeneath();
};

using ScreenPtr = std::shared_ptr<Screen>;
using PopupPtr = std::shared_ptr<Popup>;
