// The tutorial in a headless run of the game: its pages 5, 6, 7, 8 and 10 with their events, Skip on
// every page, the finish that marks it seen and asks for the banner, the back key that does not, and
// the hand-over to a due daily bonus.
#include <gtest/gtest.h>

#include "career/tutorial/TutorialRules.h"
#include "career/tutorial/TutorialScreen.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "support/TestGame.h"

namespace {

using G = GameObj;
using platform::TextField;
using testgame::TestGame;

// Reads the game's own pointer to the tutorial, which is null once the popup is closed. The tests
// therefore use it both to reach the page and to see that the tutorial has gone.
std::shared_ptr<TutorialScreen> tut(TestGame& r) {
    return std::dynamic_pointer_cast<TutorialScreen>(r.game().tutorialScreen);
}

void openTutorial(TestGame& r) {
    r.send(NavigationEvent::popup("addTutorialScreen", ""));
}

// Collects the names of the tutorial events in the order they were logged. The prefix
// "triggerEvent " is 13 characters long and the name ends before the first bar, so "triggerEvent
// Tutorial 2|..." gives "Tutorial 2".
std::vector<std::string> events(TestGame& r) {
    std::vector<std::string> out;
    for (const std::string& c : r.services.log.calls())
        if (c.rfind("triggerEvent Tutorial", 0) == 0) out.push_back(c.substr(13, c.find('|') - 13));
    return out;
}

TEST(TutorialScreen, PagesFiveToEightThenTenAndTheFinish) {
    TestGame r({.home = true});
    openTutorial(r);
    // One object serves all the pages, so t stays valid through the loop. It also keeps the screen
    // alive after the finish, which is why the closing check looks at the game's pointer and not
    // at t.
    auto t = tut(r);
    ASSERT_TRUE(t);
    EXPECT_TRUE(r.services.log.contains("hideBanner"));
    std::vector<int> pages;
    for (int i = 0; i < 5; ++i) {
        // The page number is read from the screen, not derived from i, because page 9 is left out
        // and the fifth round shows page 10.
        pages.push_back(t->page());
        for (const auto& [path, text] : tutorial::pageTexts(DocumentClass::TipText, t->page())) {
            EXPECT_FALSE(text.empty()) << path;
            EXPECT_EQ(platform::requireChild<TextField>(*t, path)->text(), text) << path;
        }
        // The last page has no Skip and ends with its own button. The seen flag must still be
        // false here, which proves that the tap sets it and not the arrival on the page.
        if (t->page() == 10) {
            EXPECT_FALSE(t->getChildByName("btnSkip"));
            EXPECT_FALSE(G::isTutorialShown);
            ASSERT_EQ(r.run("tap addTutorialScreen/btnCool"), "");
        } else {
            ASSERT_EQ(r.run("tap addTutorialScreen/btnNext"), "");
        }
    }
    EXPECT_EQ(pages, (std::vector<int>{5, 6, 7, 8, 10}));
    // Compares the whole list, so a missing, repeated or misplaced event fails. Five pages give
    // nine events, as some pages send a second one.
    EXPECT_EQ(events(r),
              (std::vector<std::string>{"Tutorial - Start 1", "Tutorial 2", "Tutorial 3", "Tutorial 3 - View",
                                        "Tutorial 4", "Tutorial 4 - Start Production", "Tutorial 5",
                                        "Tutorial 5 - Instant Finish", "Tutorial 6 - Cool"}));
    EXPECT_TRUE(G::isTutorialShown);
    EXPECT_FALSE(r.game().tutorialScreen);
    EXPECT_EQ(r.services.log.calls().back(), "showBanner");
}

TEST(TutorialScreen, SkipOnAnyPageFinishesAsNextOnTheLastDoes) {
    for (int skipOn = 5; skipOn <= 8; ++skipOn) {
        SCOPED_TRACE(skipOn);
        TestGame r({.home = true});
        openTutorial(r);
        while (tut(r)->page() < skipOn) ASSERT_EQ(r.run("tap addTutorialScreen/btnNext"), "");
        ASSERT_EQ(r.run("tap addTutorialScreen/btnSkip"), "");
        // Skip events count from 1 while the pages start at 5: skipping on page 5 logs "Tutorial -
        // Skip 1" and on page 8 "Tutorial - Skip 4".
        EXPECT_EQ(events(r).back(), "Tutorial - Skip " + std::to_string(skipOn - 4));
        EXPECT_TRUE(G::isTutorialShown);
        EXPECT_FALSE(r.game().tutorialScreen);
    }
}

TEST(TutorialScreen, TheBackKeyClosesItUnseen) {
    TestGame r({.home = true});
    openTutorial(r);
    // Goes one page on first, so that the back key is tried in the middle of the tutorial; it must
    // close the popup, not turn back a page.
    ASSERT_EQ(r.run("tap addTutorialScreen/btnNext\nback"), "");
    EXPECT_FALSE(r.game().tutorialScreen);
    EXPECT_FALSE(G::isTutorialShown);
}

TEST(TutorialScreen, AFinishedTutorialHandsOverToADueDailyBonus) {
    struct Case {
        const char* name;
        bool online;
        int day;
        bool taken;
        bool notError;
        bool opens;
    };
    // Only the first case opens the bonus. Each of the others changes a single input of it, so
    // every condition is shown to block on its own. Note that notError is true in the case where
    // the date check failed.
    for (const Case& c : {Case{"due", true, 2, false, false, true},
                          {"no network", false, 2, false, false, false},
                          {"date check failed", true, 2, false, true, false},
                          {"day 0", true, 0, false, false, false},
                          {"taken today", true, 2, true, false, false},
                          {"a day past the table", true, 9, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // The taken flag is the third entry, index 2, and the day is 2: the day indexes the flags
        // directly. Day 9 lies beyond the six entries and must give false.
        EXPECT_EQ(tutorial::dailyBonusDue(c.online, {false, false, c.taken, false, false, false}, c.day,
                                          c.notError),
                  c.opens);
    }
    TestGame r({.home = true});
    DocumentClass::netConnectionAvailable = true;
    G::daysCount = 3;
    G::notError = false;
    // Six flags, none taken, so that day 3 has an entry and the bonus is due when Skip ends the
    // tutorial.
    G::bonusReceived.assign(6, false);
    openTutorial(r);
    ASSERT_EQ(r.run("tap addTutorialScreen/btnSkip\nexpect popup addDailyBonus"), "");
}

TEST(TutorialScreen, ReadableOnAPhoneInALanguageWithLongWords) {
    TestGame r({.lang = "tr", .device = platform::DeviceKind::Phone, .dataDir = "", .home = true});
    openTutorial(r);
    // Four rounds cover pages 5 to 8. Page 10 has to stay out, because it has no btnSkip and the
    // lookup of its bounds would fail.
    for (int i = 0; i < 4; ++i) {
        auto t = tut(r);
        for (const char* b : {"btnNext", "btnSkip"}) {
            const platform::Rect box = t->getDescendant(b)->getBounds(nullptr);
            EXPECT_LE(box.y + box.height, DocumentClass::shownBottomY()) << b << " page " << t->page();
        }
        for (const auto& [path, text] : tutorial::pageTexts(DocumentClass::TipText, t->page())) {
            auto f = platform::requireChild<TextField>(*t, path);
            EXPECT_LE(f->textHeight(), f->boxHeight() + 0.5) << path << " page " << t->page();
        }
        ASSERT_EQ(r.run("tap addTutorialScreen/btnNext"), "");
    }
}

}  // namespace
