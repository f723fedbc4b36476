#pragma once
// Game: the screen container, the one owner of every screen and popup. It is the child GameMc
// of the root DocumentClass; when it is added it starts itself (startGame): it listens for
// NavigationEvent CHANGE_SCREEN on itself and opens "teaser", whose timer opens "introScreen"
// after 600 ms. onChangeScreen writes the navigation records of DocumentClass first and then
// runs the case of the id: the screens it stops (removeListeners, then off) or drops (off only),
// the banner rule, and the new screen or popup, made by id from the ScreenCatalogue.
//
// Navigation is synchronous and never re-enters itself half way: a request made while a case
// runs (from a screen's setUp or removeListeners, or a case's own follow-up) is queued and done,
// in order, before the outer onChangeScreen returns.
//
// Besides, Game holds the order in hand and the other statics other screens pass through it,
// the counter refresh (checkScreen, updateReward) and the sequential catalogue picture preload.
// What a case asks of a live screen of a higher folder (the output screen's resetDB, the
// decorating screen's displayAgain, the city map's counters) goes through the virtuals of Screen.
//
// Index: statics; screen and popup fields; navigation; counters; preload.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Timer.h"
#include "platform/display/MovieClip.h"
#include "platform/net/PictureLoader.h"
#include "shell/NavigationEvent.h"
#include "shell/screens/Screen.h"
#include "shell/texts/CityCustomer.h"
#include "state/DocumentGlobals.h"

class Game : public platform::MovieClip, public GameStatics {
  public:
    Game();
    ~Game() override;

    // The container once it has been added to the stage; null before.
    static Game* getInstance();

    // ---- Statics: the order in hand and what screens pass through the container
    static int32_t currentCust;
    static int32_t seq;
    static std::string currentCustID;
    static std::string currentOrderID;
    static int32_t currentorderNum;
    static std::string currentItemID;
    // Entry 0 empty; 1..11: [garment kind, cut number] for beach, dress, jacket, pant, scarf,
    // short, skirt, top, sarong, shoes, bag.
    struct CustomerPick {
        std::string kind;
        int32_t cut = 1;
    };
    static std::vector<CustomerPick> customerArray;
    static std::string lockPopupText;
    // The customer tables of the twelve cities (14 entries each), rebuilt at every start once
    // the text table has loaded; the career screens keep statuses and timer texts up to date.
    static std::vector<CityCustomer> cityArr1, cityArr2, cityArr3, cityArr4, cityArr5, cityArr6, cityArr7,
        cityArr8, cityArr9, cityArr10, cityArr11, cityArr12;
    // cityArr1 .. cityArr12 by city number; null outside 1 to 12.
    static std::vector<CityCustomer>* cityArr(int city);
    // FrameLabel of the last popup change; absent when the change had none.
    static std::optional<std::string> currenPopUpLabel;
    // The preload's scratch: the picture node and pixels last made.
    static std::shared_ptr<platform::DisplayObject> loadAssets;
    static platform::SharedPixels bitmapData;
    // Every static back to its start value (tests).
    static void restoreDefaults();

    // ---- Screen and popup fields: the live instance of each kind, or null
    ScreenPtr teaser, introScreen, gamePlayIntroScreen, storyScreen, challengeScreen, levelSelect,
        customerScreen, customerOrderScreen, trialScreen, ingameScreen, outputScreen, productionScreen,
        rewardScreen, themeScreen, fashionThemeScreen, voteThemeScreen, pastThemeScreen, leaderBoardScreen,
        challengeOrderScreen, finalScreen;
    ScreenPtr tipScreen, settingScreen, dailybonus, challengePopUp, popUp, previewScreen, designerScreen,
        tutorialScreen, rewardPopUp, challengeRewardPopUp, votePopUp, voteScreen;

    // The eleven garment-screen ids (the picker's), and the test for one.
    static const std::vector<std::string>& garmentScreens();
    static bool isGarmentScreen(const std::string& id);

    // The live screen or popup that serves a screen id or popup id (the garment ids name the
    // picker), or null. The driver finds its paths through this.
    ScreenPtr findLive(const std::string& id) const;

    // ---- Navigation
    void startGame();
    void onChangeScreen(const platform::Params& params);
    // The cancel button of the loading overlay: abandons the contest request, hides the overlay.
    void cancelLoading();
    // Where the contest client's replies move the interface on (ContestQueues does the work):
    // the contest dialog closed and the voting list opened; the pictures of a vote page loaded,
    // then the voting screen; the voting screen closed back to the voting list; the pictures of a
    // leaderboard loaded, then the leaderboard; the past-contest list; the winnings popup.
    void showVoteScreen();
    void loadVoteImage();
    void removeScreen();
    void fetchLeaderboard();
    void showPrevContestScreen();
    void showWinScreenPopUp();
    // The contests open for voting: BASE_URL + "/contest_schedules/" with game_id, user_id, lang
    // and mode "vote", each value percent-encoded.
    static std::string voteListUrl();

    // ---- Counters
    void checkScreen(const std::string& id);
    void updateReward();

    // ---- Preload (started once by the "teaser" case)
    void loadPatterns();
    void loadAccessory();
    void loadPrints();
    void loadTexture();
    // The preload has appended its 238th picture.
    bool preloadDone() const { return preloadDone_; }
    int32_t counter = 1;
    std::string urlStr;

    // Field names of the container, as a table for tests and the driver.
    static const std::vector<std::pair<std::string, ScreenPtr Game::*>>& fieldTable();

  protected:
    void stageChanged(bool onStage) override;

  private:
    struct Step {
        bool stop;  // removeListeners before taking it off
        ScreenPtr Game::*field;
    };
    void runCase(const platform::Params& params);
    void screenCase(const std::string& id);
    void popupCase(const std::string& popupId);
    void afterVotePopupClosed();
    void removeOutput();
    void apply(const Step& step);
    void take(ScreenPtr Game::*field, bool stop);
    ScreenPtr create(const std::string& id, ScreenPtr Game::*field);
    ScreenContext* context() const;
    void send(platform::Params params);
    void onTeaserTick();

    enum class Kind { Patterns, Accessories, Prints, Textures };
    void loadNext(Kind kind);
    void pictureLoaded(Kind kind, const platform::Result<platform::SharedPixels>& result);

    bool busy_ = false;
    std::deque<platform::Params> queued_;
    std::shared_ptr<platform::Timer> teaserTimer_;
    std::unique_ptr<platform::PictureLoader> loader_;
    bool preloadStarted_ = false;
    bool preloadDone_ = false;
    ScreenContext* context_ = nullptr;
    static Game* instance_;
};
