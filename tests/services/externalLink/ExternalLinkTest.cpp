// ExternalLink in a headless game: on line the links open their addresses through the device
// (recorded in opened-urls.log) in the order tapped, with the banner and the rating reward where
// they belong; off line each shows the contest dialog's no-internet alert and opens nothing.
#include <gtest/gtest.h>

#include "fakes/TestFiles.h"
#include "platform/assets/Bind.h"
#include "platform/core/Settings.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "services/externalLink/ExternalLink.h"
#include "support/TestGame.h"

using namespace platform;

namespace {

// A started game with its own settings and emptied logs, so a test counts only what its own taps
// caused. The settings name no share pages, which is why the two share links are expected at the
// content server's address.
struct LinkRun : testgame::TestGame {
    LinkRun() {
        settings.loadJson(nlohmann::json::parse(R"({
            "servers": {"content": "https://content.example"},
            "links": {"android": {"rate_link": "https://store.example/details?id="},
                      "ios": {"bitly_link": "https://s.example/mdv"},
                      "moreGamesAndroid": "https://maker.example/games"}})"));
        EXPECT_EQ(run("wait 700"), "");
        // The start of the game may log calls of its own; without clearing both logs here, the
        // exact counts below, such as three showBanner calls, could include them.
        services.log.clear();
        home.log.clear();
    }
    std::string opened() const { return fakes::readFile(dataDir() + "/opened-urls.log"); }
    // The state the contest dialog was opened at (its stand-in shows it).
    std::string dialogState() {
        // The two bracketed answers are no frame names, so a failed comparison tells a missing
        // dialog from one that is not a clip.
        if (!game().votePopUp) return "(no dialog)";
        auto dialog = std::dynamic_pointer_cast<platform::MovieClip>(game().votePopUp);
        return dialog ? dialog->currentLabel() : "(not a clip)";
    }
    // Counts through the game's own connection. A query without a result gives -1 rather than 0,
    // so it cannot pass for "nothing unlocked" where a test expects exactly 0.
    int unlockedCuts() {
        DocumentClass::sqlConn->selectTable("SELECT COUNT(*) FROM canvas WHERE state = 'unlock'");
        return std::stoi(DocumentClass::sqlConn->getResult().value_or("-1"));
    }

    // Must stay declared before settingsScope: the scope is built on it, and members are destroyed
    // in reverse order, so the scope ends while the settings still exist.
    Settings settings;
    Settings::Scope settingsScope{settings};
};

// A city map that notes what the game had done when the rating reached it.
class RatingSpy : public Screen {
  public:
    // look is not called here but kept for ratingRecorded, so it reports the state at that moment
    // and not at the screen's creation.
    RatingSpy(ScreenContext& c, std::function<std::string()> look)
        : Screen(c, "", "levelSelect"), look_(std::move(look)) {}
    void ratingRecorded() override { seen = look_(); }
    // Stays empty if the rating never reaches the map.
    std::string seen;

  private:
    std::function<std::string()> look_;
};

}  // namespace

TEST(ExternalLink, OnLineLinksOpenInOrderWithBannerAndReward) {
    LinkRun run;
    DocumentClass::netConnectionAvailable = true;
    DocumentClass::rateUsClick = false;
    // With every cut locked first, any unlocked one found later comes from the rating reward.
    DocumentClass::sqlConn->updateTable("UPDATE canvas SET state = 'lock'");
    ExternalLink::onShareFbClick();
    ExternalLink::onShareTweeterClick();
    ExternalLink::onRateUsClick();
    ExternalLink::onMoreGamesClick();
    ExternalLink::onMailShareClick();
    const std::string app = Device::appId();
    // One address per line, in tap order. The app id is joined in as it is, while the share and
    // rate rules percent-encode it, so the texts agree only as long as the id needs no encoding.
    // The mail line is built with mailLink itself: this test checks its place and short link, and
    // LinkRulesTest checks the encoding.
    EXPECT_EQ(run.opened(), "https://content.example/appsharer/index.php?appID=" + app +
                                "&feed=FB&source=android\n"
                                "https://content.example/appsharer/index.php?appID=" +
                                app +
                                "&feed=Tweet&source=android\n"
                                "https://store.example/details?id=" +
                                app +
                                "\n"
                                "https://maker.example/games?utm_source=game&utm_medium=modivane_android&"
                                "utm_campaign=android_more_games\n" +
                                externallink::mailLink("https://s.example/mdv") + "\n");
    // Banner after the social page, the rating and the mail, never after the short-message page.
    EXPECT_EQ(run.services.log.count("showBanner"), 3u);
    EXPECT_TRUE(run.services.log.contains("visitEvent Rate Us"));
    EXPECT_TRUE(run.services.log.contains("visitEvent Share|Source:=Email Share"));
    // Comes from the More Games tap, the one link whose plan resets the badge.
    EXPECT_TRUE(run.home.log.contains("resetBadge"));
    EXPECT_TRUE(DocumentClass::rateUsClick);
    // Needed beside the next count: with an empty canvas table, "no row that is not unlocked"
    // would hold without any reward.
    EXPECT_GT(run.unlockedCuts(), 0);
    DocumentClass::sqlConn->selectTable("SELECT COUNT(*) FROM canvas WHERE state <> 'unlock'");
    EXPECT_EQ(DocumentClass::sqlConn->getResult().value_or("-1"), "0");
}

TEST(ExternalLink, OffLineEveryLinkShowsTheAlertAndOpensNothing) {
    LinkRun run;
    DocumentClass::netConnectionAvailable = false;
    DocumentClass::rateUsClick = false;
    DocumentClass::sqlConn->updateTable("UPDATE canvas SET state = 'lock'");
    // The seven functions share one signature, so a single pointer type can walk through them.
    for (auto* link :
         {&ExternalLink::onShareFbClick, &ExternalLink::onShareTweeterClick, &ExternalLink::onRateUsClick,
          &ExternalLink::onMoreGamesClick, &ExternalLink::onMailShareClick, &ExternalLink::onAchivementClick,
          &ExternalLink::GsignIn}) {
        link();
        EXPECT_EQ(DocumentClass::CurrentPopup, "addVotePopup");
        EXPECT_EQ(run.dialogState(), "failed1");
        // Closes the dialog before the next link. If it stayed open, the next turn would read
        // "failed1" from the old dialog and pass without an alert of its own, so a failure here
        // ends the test.
        ASSERT_EQ(run.run("back"), "");
    }
    EXPECT_EQ(run.opened(), "");
    // One report for each of the seven links in the loop.
    EXPECT_EQ(run.services.log.count("triggerEvent No internet pop-up|Tap||1"), 7u);
    // The tap's own reports still go out; nothing of the link itself happens.
    EXPECT_TRUE(run.services.log.contains("visitEvent Rate Us"));
    EXPECT_TRUE(run.services.log.contains("triggerEvent More Games|Tap||1"));
    EXPECT_FALSE(run.home.log.contains("resetBadge"));
    EXPECT_FALSE(run.services.log.contains("showBanner"));
    EXPECT_FALSE(DocumentClass::rateUsClick);
    // Still 0 after the lock above, so the off-line rating tap gave no reward.
    EXPECT_EQ(run.unlockedCuts(), 0);
}

TEST(ExternalLink, NoInternetAlertFollowsTheGameMode) {
    LinkRun run;
    // The first entry spells out the pair type and the second takes it over. Only Challenge mode
    // has the frame "failed".
    for (auto [mode, frame] : {std::pair{"Normal", "failed1"}, {"Challenge", "failed"}}) {
        GameObj::GameMode = mode;
        ExternalLink::showNetConnectionAlert();
        EXPECT_EQ(run.dialogState(), frame);
        ASSERT_EQ(run.run("back"), "");
    }
    ExternalLink::noContestPopUp();
    EXPECT_EQ(run.dialogState(), "contestAlert");
    // Two, from the two turns of the loop; the contest alert shown after them is not reported.
    EXPECT_EQ(run.services.log.count("triggerEvent No internet pop-up|Tap||1"), 2u);
}

TEST(ExternalLink, RatingOnTheCityMapRefreshesItBeforeTheStoreOpens) {
    LinkRun run;
    DocumentClass::netConnectionAvailable = true;
    GameObj::isTutorialShown = true;
    // Has to be registered before the navigation below, which creates the screen from the
    // catalogue. The lambdas hold run by reference, which works because run lives to the end of
    // the test.
    ScreenCatalogue::current().add("levelSelect", [&run](ScreenContext& c, const std::string&) -> ScreenPtr {
        return std::make_shared<RatingSpy>(c, [&run] {
            return "cuts " + std::to_string(run.unlockedCuts()) + ", opened '" + run.opened() + "'";
        });
    });
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                      NavigationEvent::screen("levelSelect", "challengeScreen"), true);
    run.game().dispatchEvent(e);
    ASSERT_EQ(DocumentClass::CurrentScreen, "levelSelect");
    auto map = std::dynamic_pointer_cast<RatingSpy>(run.game().levelSelect);
    // Proves that the navigation built the spy and not the game's own map; the later reads go
    // through this pointer.
    ASSERT_TRUE(map);
    // Locked only after the map has opened, so nothing done while opening it can count as the
    // reward.
    DocumentClass::sqlConn->updateTable("UPDATE canvas SET state = 'lock'");
    ExternalLink::onRateUsClick();
    const std::string seen = map->seen;
    // A text such as "cuts 12, opened ''" passes both checks: the reward is stored and no address
    // is open yet. This one also fails on an empty text, so it proves that the map was told at
    // all; the next one alone would not.
    EXPECT_NE(seen.find("opened ''"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("cuts 0,"), std::string::npos) << seen;
    // The address is there once the tap has returned, and just once.
    EXPECT_EQ(run.opened(), "https://store.example/details?id=" + Device::appId() + "\n");
}
