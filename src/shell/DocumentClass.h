#pragma once
// DocumentClass: the root object of the game, one per run, never torn down. It holds the
// process-wide statics every subsystem reads (its own below, the state layer's through
// DocumentGlobals, the saved game's operations through SavedGame) and carries the platform glue:
// the start-up order, the loading overlay, the back key, local notifications, the network flag,
// the two contest-server posts and pause and resume.
//
// main() (and the tests) call launch(): it makes the root, puts it on the stage, which makes its
// placed child GameMc (the container Game) start itself and open the teaser, and then runs the
// sixteen start-up steps of startUp() in their fixed order. Nothing in them waits for an answer;
// the answers (probe, text table, push token, device model, sign-in) arrive later as events.
//
// Index: launch and start-up; statics; overlay; back key; notifications, network, posts,
// lifecycle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "platform/core/Geom.h"
#include "platform/display/MovieClip.h"
#include "platform/net/NetworkProbe.h"
#include "shell/screens/ScreenContext.h"
#include "shell/texts/TextTable.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/SavedGame.h"

class Game;
class WhitePatch;
class LoadAnim;

class DocumentClass : public platform::MovieClip, public DocumentGlobals, public SavedGame {
  public:
    explicit DocumentClass(ScreenContext& context);
    ~DocumentClass() override;

    // ---- Launch and start-up
    // The root made, on the stage (GameMc has opened the teaser), its start-up steps run.
    static std::shared_ptr<DocumentClass> launch(ScreenContext& context);
    // The sixteen start-up steps, in order (the constructor's body in the game's terms).
    void startUp();
    static DocumentClass* getInstance();
    ScreenContext& context() { return context_; }
    // The placed container (child GameMc).
    Game* GameMc() const;
    // Once the root is on the stage: appScale and appRect.
    void calculateAppEdges();
    // handleRewardVisibility of the current screen (the decorating screen's or the city map's).
    static void handleRewardVisibility();

    // ---- Statics of the root
    static Game* instance;
    static bool isPhone;
    static int32_t screenWidth;
    static int32_t screenHeight;
    static double localHeight;
    static double topY;
    static double bottomY;
    // The visible bottom edge, and the stage's own before the geometry is computed (the hosts
    // draw the device's whole visible area, so on a phone the band below 1024 is on screen).
    static double shownBottomY() { return bottomY > 0 ? bottomY : 1024; }
    static std::optional<platform::Rect> appRect;
    static std::optional<double> appScale;
    static std::string PreviousScreen;
    static std::string CurrentPopup;
    static std::string ScreenType;
    static bool netConnectionAvailable;
    static bool soundState;
    static std::string currentScreenforSoundBtn;
    static std::string googlePlayerId;
    static std::string PlayerName;
    // The game-service player's picture address (empty until a sign-in success of the run).
    static std::string PlayerImage;
    static bool achiveClick;
    static std::string email;
    static std::string MODEL;
    static std::string pushNotificationNum;
    // The language text table of the run (start step 11); empty until it has loaded.
    static TextTable TipText;
    static bool showReward;
    // Every static of this class back to its value at process start (tests).
    static void restoreDefaults();

    bool pauseMuteState = false;

    // ---- Loading overlay
    // Shown once however often asked; the first hideAnimation ends it for every wait. A wait the
    // player cannot cancel (cancel button left disabled) must call hideAnimation from its
    // request's completion whatever the outcome, failure and time-out included, so input is never
    // blocked for good.
    void showAnimation();
    void hideAnimation();
    // What callers of a wait the player may abandon do right after showAnimation: the patch
    // opaque, the cancel button taking touches with its caption, and the count text.
    void makeOverlayOpaque(const std::string& cancelCaption, const std::string& countText);
    // The wait of a contest request the player may abandon: the overlay shown and made opaque, its
    // cancel button captioned with the table's text, countText under it. Nothing without a root.
    static void showCancellableWait(const std::string& countText);
    // The overlay's progress bar (a clip whose frame is the percentage) at frame, while the
    // overlay is up; the picture queues step it, the contest replies set its first step.
    void setOverlayProgress(int frame);
    std::shared_ptr<WhitePatch> whitePatch;
    std::shared_ptr<LoadAnim> loadingAnimation;
    // The listener records the root holds (its own and the overlay's), for tests.
    size_t listenerRecords() const { return scope_.size() + overlayScope_.size(); }

    // ---- Back key
    void handleKeys(platform::KeyboardEvent& event);
    // The close id for CurrentPopup ("" when the popup has none).
    static std::string removePopup();
    // The PreviousScreen to send with the screen the back key opens (PreviousScreen now).
    static std::string handlePreviousScreen();
    void showBackAlert();

    // ---- Notifications, network, posts, lifecycle
    void setLocalPns(int32_t id, double count, double unit, const std::string& text, const std::string& type);
    static void setLocalNotificationForOrder(int32_t delay, int32_t id);
    static void setLocalNotificationForChallenge(int32_t delay, int32_t id, const std::string& text);
    void checkNetConnection();
    // Asks the probe again unless a check is still out: when the app becomes active and when a server
    // action was refused for want of a network, so that a session that started off line recovers.
    void recheckNetwork();
    static void registerUser();
    void checkPNSStatus();
    void handleDevicePropertiesParsed(const std::string& model);
    void handleActivate();
    void handleDeactivate();
    // The probe started last (tests look at it).
    platform::NetworkProbe* probe() const { return probe_.get(); }

  private:
    void announceStatus(const platform::NetworkProbe* from, platform::NetworkStatus status);
    static void scheduleNotification(int32_t id, int64_t delaySeconds, const std::string& text,
                                     const std::string& type);

    // The player's notice of a game action that could not be saved: the message popup at "saveFailed".
    class SaveFailedNotice : public RefusedActionNotice {
      public:
        void actionRefused(const std::string& action) override;
    };

    ScreenContext& context_;
    platform::ListenerScope scope_;
    // The loading overlay's touch routes, for one showing.
    platform::ListenerScope overlayScope_;
    std::unique_ptr<platform::NetworkProbe> probe_;
    SaveFailedNotice saveFailedNotice_;
    RefusedActionNotice::Scope saveFailedInstalled_{saveFailedNotice_};
    static DocumentClass* root_;
};
