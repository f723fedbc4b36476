// The message popup in a real headless run: each state's texts and shown children, the locked
// city, the shortages' branches, the calls into open screens, the rate offer, and the feedback
// form against a loopback feedback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "platform/assets/Bind.h"
#include "platform/controls/ComboBox.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "shell/popup/PopUp.h"
#include "shell/popup/PopUpRules.h"
#include "state/sqlconnect.h"
#include "support/TestGame.h"

using testgame::TestGame;
using namespace platform;

namespace {

// Each run starts a tablet game in the given language, lets it settle and clears the service log,
// so later checks see only calls made after startup. Tests drive it in two ways: navigation events
// dispatched straight to the game open screens and popups, while script lines passed to run() tap
// children by path and return an empty string on success. Results are read from the live popup,
// from the static fields of GameObj and DocumentClass, and from the recorded service calls. The
// form tests extend the same fixture with a loopback server.
struct PopUpRun : TestGame {
    explicit PopUpRun(const std::string& lang = "en")
        : TestGame(testgame::Options{.lang = lang, .device = DeviceKind::Tablet, .dataDir = ""}) {
        EXPECT_EQ(run("wait 700"), "");
        services.log.clear();
    }
    // A stand-in under a screen id whose answers the test sets: the finish, the re-do, the rating.
    struct Board : Screen, shellseams::GarmentActions {
        Board(ScreenContext& c, const std::string& id) : Screen(c, "", id) {}
        void finishGarment() override { onFinish(*this); }
        void resetDB() override { onReset(); }
        void ratingRecorded() override { onRating(); }
        // The hooks do nothing by default, so a test sets just the one it checks. onFinish also
        // receives the board, which lets the test read the screen id the call arrived on.
        std::function<void(Screen&)> onFinish = [](Screen&) {};
        std::function<void()> onReset = [] {}, onRating = [] {};
    };
    // Opens the stand-in under id as the screen sender would.
    Board& openBoard(const std::string& id, const std::string& previous) {
        // Registration must come before the event, so that navigation creates a Board under this
        // id; the cast below fails if another screen type answers.
        ScreenCatalogue::current().add<Board>(id);
        send(NavigationEvent::screen(id, previous));
        auto board = std::dynamic_pointer_cast<Board>(game().findLive(id));
        EXPECT_TRUE(board);
        // The local pointer ends here, so the reference is valid only as long as the game keeps
        // the screen.
        return *board;
    }
    void send(Params p) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(p), true);
        // Dispatch is synchronous: open() and openBoard() read the new popup or screen right after
        // send() without running the loop.
        game().dispatchEvent(e);
    }
    // The game owns the popup. A test that keeps this reference must not use it once the popup has
    // been removed.
    PopUp& open(const std::string& label) {
        send(NavigationEvent::popup("addPopUp", label));
        auto p = std::dynamic_pointer_cast<PopUp>(game().popUp);
        EXPECT_TRUE(p);
        return *p;
    }
    std::string text(const std::string& path) {
        auto p = game().popUp;
        // The marker text makes a missing popup fail a text comparison with a readable message
        // instead of dereferencing null.
        return p ? requireChild<TextField>(*p, path)->text() : "<no popup>";
    }
    bool shown(const std::string& path) {
        auto p = game().popUp;
        // A missing popup counts as hidden, so a false result alone does not prove that the popup
        // is open.
        return p && requireChild<DisplayObject>(*p, path)->visible();
    }
};

}  // namespace

TEST(PopUp, EveryStateShowsItsTextsInTheChosenLanguage) {
    const std::vector<std::string> labels = {
        "startOver",   "finish", "removeOrder",       "exit",     "coins",     "gems",      "unlock2",
        "unlockPopup", "snap",   "dailyBonusRecieve", "feedback", "incentive", "saveFailed"};
    for (const std::string lang : {"en", "pl"}) {
        // The language is a start option of the game, so each language needs its own run.
        PopUpRun run(lang);
        for (bool contest : {false, true}) {
            GameObj::GameMode = contest ? "Challenge" : "Normal";
            for (const auto& label : labels) {
                // Only "coins" is opened in the contest pass, which makes 13 popups in normal mode
                // plus 1 in contest mode for each language.
                if (contest && label != "coins") continue;
                SCOPED_TRACE(lang + " " + label);
                run.open(label);
                EXPECT_EQ(run.game().popUp->currentLabel(), label);
                for (const auto& t : popuprules::textsOf(label, contest)) {
                    // This check keeps the comparison below meaningful: two empty strings would be
                    // equal as well.
                    EXPECT_FALSE(shellseams::otherText(t.record, t.letter).empty()) << t.child;
                    EXPECT_EQ(run.text(t.child), shellseams::otherText(t.record, t.letter)) << t.child;
                }
                if (label == "coins") {
                    for (const auto& [child, visible] : popuprules::coinsChildren(contest))
                        EXPECT_EQ(run.shown(child), visible) << child;
                }
                // Mode and language are part of the picture name, as in popup-coins-pl and
                // popup-coins-contest-pl, so the passes do not overwrite each other.
                run.shot("popup-" + label + (contest ? "-contest-" : "-") + lang);
                // Closing here gives the next label a clean start. A failed step ends the whole
                // test, because later labels would open over a leftover popup.
                ASSERT_EQ(run.run("back"), "");
                EXPECT_FALSE(run.game().popUp);
            }
        }
    }
}

TEST(PopUp, CoinsShowsPlayAndTheContestTextOnlyInContests) {
    // Comparing vectors pins the order of the children as well as their visibility. The contest
    // list is applied to a real popup in the test of all states.
    EXPECT_EQ(popuprules::coinsChildren(false),
              (std::vector<std::pair<std::string, bool>>{{"btnPlay", false},
                                                         {"dynamicText", false},
                                                         {"pop2", false},
                                                         {"pop1", true},
                                                         {"btnVote", true},
                                                         {"btnLater", true}}));
    struct Case {
        std::string screen;
        bool resubmit;
        std::string label;
    };
    // On themeScreen the resubmit flag decides: true gives "Another entry", false gives "Enter
    // Challenge". challengeOrderScreen has no label and yields an empty string.
    for (const Case& c :
         {Case{"ingameScreen", false, "Gameplay Screen"}, Case{"themeScreen", true, "Another entry"},
          Case{"themeScreen", false, "Enter Challenge"}, Case{"challengeOrderScreen", false, ""}})
        EXPECT_EQ(popuprules::outOfCoinsSource(c.screen, c.resubmit), c.label) << c.screen;
}

TEST(PopUp, LockedCityShowsTheHeartsItNeeds) {
    PopUpRun run;
    GameObj::levelHeartArr.assign(68, 0);
    // Each slot gets a different value, so the number shown reveals which index was read: city 7
    // uses index 31 and must show 131.
    for (size_t i = 0; i < GameObj::levelHeartArr.size(); ++i) GameObj::levelHeartArr[i] = int32_t(100 + i);
    // Cities 2 and 12 are the ends of the range, since 1 and 13 give -1 below. The index does not
    // grow by a fixed step: from city 2 to 7 it rises by 27, from 7 to 12 by 30.
    for (auto [city, index] : {std::pair{2, 4}, {7, 31}, {12, 61}}) {
        GameObj::currentCity = city;
        run.open("unlockPopup");
        EXPECT_EQ(run.text("txt1"), std::to_string(100 + index)) << city;
        // The city picture is chosen by frame, and the frame number equals the city number.
        EXPECT_EQ(requireChild<MovieClip>(*run.game().popUp, "myCity")->currentFrame(), city);
        ASSERT_EQ(run.run("tap addPopUp/btnCool"), "");
        EXPECT_FALSE(run.game().popUp);
    }
    EXPECT_EQ(popuprules::heartIndexForCity(1), -1);
    EXPECT_EQ(popuprules::heartIndexForCity(13), -1);
}

TEST(PopUp, CoinsInTheCareerOffersTheContestDialog) {
    PopUpRun run;
    GameObj::GameMode = "Normal";
    // The screen name is set directly, without navigation, because the popup reads it to name the
    // source in its opening event.
    DocumentClass::CurrentScreen = "trialScreen";
    run.open("coins");
    EXPECT_TRUE(run.services.log.contains("triggerEvent Not Enough Coins - Popup|Source|SinglePlayer|1"));
    ASSERT_EQ(run.run("tap addPopUp/btnVote"), "");
    EXPECT_EQ(GameObj::currentTap, "btnVote");
    // The two events spell the source differently, "SinglePlayer" on opening and "Single Player"
    // on the tap, and both are matched exactly.
    EXPECT_TRUE(run.services.log.contains("triggerEvent MP - Vote & Win|Source|Single Player|1"));
    EXPECT_EQ(DocumentClass::CurrentPopup, "addVotePopup");
    EXPECT_TRUE(run.game().popUp) << "the coins popup stays under the dialog";
}

TEST(PopUp, PlayOnTheContestListOpensTheMapAndVoteOfflineCountsOnce) {
    PopUpRun run;
    GameObj::GameMode = "Challenge";
    DocumentClass::CurrentScreen = "themeScreen";
    run.open("coins");
    EXPECT_TRUE(run.services.log.contains("triggerEvent MP - Out of Coins PopUp|Source|Enter Challenge|1"));
    // The connection goes down after the popup has opened, so the tap has to read the flag at that
    // moment and not a value kept from opening.
    DocumentClass::netConnectionAvailable = false;
    // Comparing with the count before the tap makes the test independent of its starting value.
    const int before = GameObj::noInternetCount;
    ASSERT_EQ(run.run("tap addPopUp/btnVote"), "");
    EXPECT_EQ(GameObj::noInternetCount, before + 1);
    EXPECT_TRUE(run.services.log.contains("showNetConnectionAlert"));
    // The offline tap must leave the popup open, and the Play tap below uses this same popup.
    EXPECT_TRUE(run.game().popUp);
    ASSERT_EQ(run.run("tap addPopUp/btnPlay"), "");
    EXPECT_FALSE(run.game().popUp);
    EXPECT_EQ(DocumentClass::CurrentScreen, "levelSelect");
    // The previous screen becomes challengeScreen, although the popup was opened on themeScreen.
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
}

TEST(PopUp, VoteOnlineOnTheContestListAsksForTheVoteList) {
    PopUpRun run;
    GameObj::GameMode = "Challenge";
    DocumentClass::CurrentScreen = "themeScreen";
    DocumentClass::netConnectionAvailable = true;
    run.open("coins");
    ASSERT_EQ(run.run("tap addPopUp/btnVote"), "");
    // Unlike the career case, where the popup stays under a dialog, here it closes and the vote
    // list is requested at once.
    EXPECT_FALSE(run.game().popUp);
    EXPECT_TRUE(run.services.log.contains("getVotingChallenges " + Game::voteListUrl()));
}

TEST(PopUp, FinishCallsTheOpenBoardThenReportsTheLastGems) {
    for (int gemsAfter : {0, 5}) {
        PopUpRun run;
        std::vector<std::string> calls;
        // The board itself sets the gem total, so the popup sees the right number only if it reads
        // the total after this call returns. The recorded line marks the moment of the call in the
        // same log as the popup's own events.
        run.openBoard("customerOrderScreen", "customerScreen").onFinish = [&](Screen& s) {
            calls.push_back(s.screenId());
            GameObj::totalGems = gemsAfter;
            run.services.log.record("finishGarment");
        };
        run.open("finish");
        ASSERT_EQ(run.run("tap addPopUp/btnYes"), "");
        EXPECT_EQ(calls, std::vector<std::string>{"customerOrderScreen"});
        const auto& log = run.services.log.calls();
        auto at = [&](const std::string& line) {
            // This gives the position of the first match, or the log's size when there is none, so
            // a missing "finishGarment" line fails the order check below.
            return std::find(log.begin(), log.end(), line) - log.begin();
        };
        const bool exhausted = run.services.log.contains("triggerEvent Free Gems Finish|Tap||1");
        EXPECT_EQ(exhausted, gemsAfter == 0);
        EXPECT_EQ(
            std::any_of(log.begin(), log.end(),
                        [](const std::string& l) { return l.rfind("visitEvent Gems Exhaust", 0) == 0; }),
            gemsAfter == 0);
        if (exhausted) {
            EXPECT_LT(at("finishGarment"), at("triggerEvent Free Gems Finish|Tap||1"));
        }
    }
}

TEST(PopUp, RedoOnTheContestBoardNamesItsKind) {
    for (bool special : {true, false}) {
        PopUpRun run;
        int resets = 0;
        run.openBoard("challengeOrderScreen", "themeScreen").onReset = [&] { ++resets; };
        // The flag picks the prefix of the event: true must report "FW - Redo", false "MP - Redo".
        // The board is reset once in both cases.
        GameObj::spclThemeTapped = special;
        run.open("removeOrder");
        ASSERT_EQ(run.run("tap addPopUp/btnYes"), "");
        EXPECT_EQ(resets, 1);
        EXPECT_TRUE(run.services.log.contains(std::string("triggerEvent ") + (special ? "FW" : "MP") +
                                              " - Redo|Tap||1"));
    }
}

TEST(PopUp, RateUnlocksEveryCutOnlyOnline) {
    for (bool online : {false, true}) {
        PopUpRun run;
        int refreshed = 0;
        run.openBoard("levelSelect", "challengeScreen").onRating = [&] { ++refreshed; };
        DocumentClass::netConnectionAvailable = online;
        DocumentClass::rateUsClick = false;
        // Without a WHERE clause this locks every canvas row, so any change found afterwards comes
        // from the tap. Online no locked row may remain; offline the count must not be "0".
        DocumentClass::sqlConn->updateTable("UPDATE canvas SET state = ?", {SqlValue(std::string("lock"))});
        run.open("incentive");
        ASSERT_EQ(run.run("tap addPopUp/rateUs"), "");
        // The popup closes with or without a connection; the flag, the refresh, the link and the
        // unlocking depend on being online.
        EXPECT_FALSE(run.game().popUp);
        EXPECT_EQ(DocumentClass::rateUsClick, online);
        EXPECT_EQ(refreshed, online ? 1 : 0);
        EXPECT_EQ(run.services.log.contains("onRateUsClick"), online);
        DocumentClass::sqlConn->selectTable("SELECT COUNT(*) FROM canvas WHERE state = ?",
                                            {SqlValue(std::string("lock"))});
        EXPECT_EQ(DocumentClass::sqlConn->getResult().value_or("") == "0", online);
    }
}

// ---- Feedback form

namespace {

// The game has already started when this constructor body runs, and the server member exists too,
// so its address can be put into FEEDBACK_URL before a form is opened. Every request gets "ok"
// unless a test registers another reply for the same path.
struct FeedbackRun : PopUpRun {
    FeedbackRun() {
        DocumentClass::netConnectionAvailable = true;
        GameObj::FEEDBACK_URL = server.url("/feedback/submit");
        server.on("POST", "/feedback/submit", fakes::FakeReply::text("ok"));
    }
    std::shared_ptr<TextField> field() { return requireChild<TextField>(*game().popUp, "emailTxt"); }
    // Frame 1 is the enabled button, frame 2 the disabled one.
    int submitFrame() { return requireChild<MovieClip>(*game().popUp, "btnSubmit")->currentFrame(); }
    void type(const std::string& s) {
        // The tap gives the field focus and removes the prompt; typing without it would have no
        // field to go to. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(run("tap addPopUp/emailTxt"), "");
        ASSERT_EQ(run("type " + s), "");
    }
    bool waitForReply(PopUp& p) {
        // The condition reads the popup on each check, so it must stay alive for the whole wait. A
        // test that removes it has to wait on something else.
        return fakes::runUntil(host().loop(), [&] { return !p.feedbackPending(); });
    }
    fakes::FakeHttpServer server;
};

}  // namespace

TEST(PopUpFeedback, PromptComesBackWhenTheFieldIsLeftEmpty) {
    FeedbackRun run;
    run.open("feedback");
    // The prompt is real text inside the field. Its grey colour and the disabled button are what
    // set it apart from something the player typed.
    EXPECT_EQ(run.field()->text(), GameObj::feedback_text);
    EXPECT_EQ(run.field()->textColor(), 0xCCCCCCu);
    EXPECT_EQ(run.submitFrame(), 2);
    ASSERT_EQ(run.run("tap addPopUp/emailTxt"), "");
    EXPECT_EQ(run.field()->text(), "");
    EXPECT_EQ(run.field()->textColor(), 0xED018Cu);
    ASSERT_EQ(run.run("type a"), "");
    EXPECT_EQ(run.submitFrame(), 1);
    // The backspace removes the single "a", so the button has to follow each edit and not just the
    // first key.
    ASSERT_EQ(run.run("type \b"), "");
    EXPECT_EQ(run.submitFrame(), 2);
    // The event is sent to the field directly, so no other child receives a tap that could change
    // the form.
    FocusEvent out(FocusEvent::FOCUS_OUT);
    run.field()->dispatchEvent(out);
    EXPECT_EQ(run.field()->text(), GameObj::feedback_text);
    EXPECT_EQ(run.submitFrame(), 2);
    // Submit disabled: a tap sends nothing.
    ASSERT_EQ(run.run("tap addPopUp/btnSubmit"), "");
    // This also shows that the restored prompt is not sent as feedback, although the field holds
    // text.
    EXPECT_TRUE(run.server.requests().empty());
}

TEST(PopUpFeedback, SubmitPostsTheChoicesAndMovesToTheThanks) {
    struct Case {
        int gender, age;
        std::string genderCode, ageCode, genderLabel, ageLabel;
    };
    // An index of -1 leaves the selection untouched and must give the codes "X" and "NONE". Gender
    // 0 and age 3 are posted as "F" and "Above21", while analytics gets the readable labels "Girl"
    // and "Above 21".
    for (const Case& c : {Case{-1, -1, "X", "NONE", "Not Selected", "Not Selected"},
                          Case{0, 3, "F", "Above21", "Girl", "Above 21"}}) {
        FeedbackRun run;
        PopUp& p = run.open("feedback");
        if (c.gender >= 0) p.genderSelection->setSelectedIndex(c.gender);
        if (c.age >= 0) p.ageSelection->setSelectedIndex(c.age);
        run.type("Nice");
        ASSERT_EQ(run.run("tap addPopUp/btnSubmit"), "");
        // Both events are checked before the loop waits for the reply, so they must be recorded by
        // the tap itself.
        EXPECT_TRUE(
            run.services.log.contains("triggerEvent Feedback - Submit|Gender|" + c.genderLabel + "|1"));
        EXPECT_TRUE(run.services.log.contains("triggerEvent Feedback - Submit|age|" + c.ageLabel + "|1"));
        ASSERT_TRUE(run.waitForReply(p));
        auto reqs = run.server.requests();
        ASSERT_EQ(reqs.size(), 1u);
        // The field is called emailTxt, but its text is posted as "feedback"; email_id carries
        // just a dash.
        EXPECT_EQ(reqs[0].formValue("feedback"), "Nice");
        EXPECT_EQ(reqs[0].formValue("gender"), c.genderCode);
        EXPECT_EQ(reqs[0].formValue("age_group"), c.ageCode);
        EXPECT_EQ(reqs[0].formValue("email_id"), "-");
        EXPECT_EQ(reqs[0].formValue("game_id"), GameObj::_gameId);
        EXPECT_EQ(reqs[0].formValue("osv"), "android");
        // The address is compared because the thanks are a change of label inside the same popup.
        // A new object would leave p dangling.
        EXPECT_EQ(run.game().popUp.get(), &p) << "the same popup object";
        EXPECT_EQ(p.currentLabel(), "feedback2");
        EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
        EXPECT_EQ(run.text("txt"), shellseams::otherText(9, "I"));
        EXPECT_TRUE(GameObj::VIPSubmit);
        EXPECT_TRUE(run.services.log.contains("unlock MDV_GIVE_FEEDBACK 9"));
        // The selections are released once the form is left, so code running after the change of
        // state has to expect null here.
        EXPECT_FALSE(p.genderSelection);
        EXPECT_FALSE(GameObj::loadingVisible);
        ASSERT_EQ(run.run("tap addPopUp/btnCool"), "");
        EXPECT_FALSE(run.game().popUp);
    }
}

TEST(PopUpFeedback, AServerErrorEndsTheWaitAndKeepsTheForm) {
    FeedbackRun run;
    run.server.on("POST", "/feedback/submit", fakes::FakeReply::withStatus(500));
    PopUp& p = run.open("feedback");
    run.type("Hello");
    ASSERT_EQ(run.run("tap addPopUp/btnSubmit"), "");
    // The wait must end on a failed request as well, otherwise the popup would stay pending and
    // the loading sign would remain.
    ASSERT_TRUE(run.waitForReply(p));
    EXPECT_EQ(p.currentLabel(), "feedback");
    EXPECT_FALSE(GameObj::VIPSubmit);
    EXPECT_FALSE(run.services.log.contains("unlock MDV_GIVE_FEEDBACK 9"));
    EXPECT_TRUE(run.services.log.contains("showNetConnectionAlert"));
    EXPECT_FALSE(GameObj::loadingVisible);
    // The typed text is still in the form, so the button stays enabled.
    EXPECT_EQ(run.submitFrame(), 1) << "another try is possible";
}

TEST(PopUpFeedback, AReplyAfterThePopupWasTakenOffEndsTheWaitAndTouchesNoPopup) {
    FeedbackRun run;
    // The delay keeps the request open long enough for the popup to be removed before the reply
    // arrives.
    run.server.on("POST", "/feedback/submit", fakes::FakeReply::text("ok").after(300));
    run.open("feedback");
    run.type("Late");
    ASSERT_EQ(run.run("tap addPopUp/btnSubmit"), "");
    EXPECT_TRUE(GameObj::loadingVisible);
    // A weak pointer does not keep the popup alive. The check that it has expired proves the
    // object is destroyed, not merely hidden, before the reply comes in.
    std::weak_ptr<Screen> gone = run.game().popUp;
    run.send(NavigationEvent::popup("removePopUp", ""));
    ASSERT_TRUE(gone.expired());
    // The popup can no longer be asked whether it is pending, so the wait watches the global
    // loading flag.
    ASSERT_TRUE(fakes::runUntil(run.host().loop(), [&] { return !GameObj::loadingVisible; }));
    // The feedback still counts: the flag and the achievement are set without a popup, and no
    // thanks popup appears.
    EXPECT_TRUE(GameObj::VIPSubmit);
    EXPECT_TRUE(run.services.log.contains("unlock MDV_GIVE_FEEDBACK 9"));
    EXPECT_FALSE(run.game().popUp);
}
