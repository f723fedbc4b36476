// The story in a headless run of the game: seen and saved the moment it opens, its four pages with their
// texts and events, and the two ways on to the city map.
#include <gtest/gtest.h>

#include "career/story/StoryRules.h"
#include "career/story/StoryScreen.h"
#include "fakes/TestFiles.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "support/TestGame.h"

namespace {

using platform::TextField;
using testgame::TestGame;

// Gives null when the story is not open, so a test that has just opened or left it can check the
// pointer itself.
std::shared_ptr<StoryScreen> story(TestGame& r) {
    return std::dynamic_pointer_cast<StoryScreen>(r.game().findLive("storyScreen"));
}

// The second name is the screen the story is opened from. The back key returns to it, and it is
// still PreviousScreen after the story has gone on to the map.
void openStory(TestGame& r) {
    r.send(NavigationEvent::screen("storyScreen", "challengeScreen"));
}

// Runs the whole story twice in fresh games, because either button on the last page ends it and
// one run can test only one of them.
TEST(StoryScreen, FourPagesWithTheirTextsAndEventsThenTheCityMap) {
    for (bool tour : {false, true}) {
        SCOPED_TRACE(tour ? "Tour" : "Next");
        TestGame r({.home = true});
        openStory(r);
        auto s = story(r);
        ASSERT_TRUE(s);
        EXPECT_TRUE(GameObj::isStoryShown);
        for (int page = 1; page <= 4; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(s->page(), page);
            for (const auto& [path, text] : story::pageTexts(DocumentClass::TipText, page)) {
                // Without this check an empty table entry would match an empty field and the
                // comparison below would pass.
                EXPECT_FALSE(text.empty()) << path;
                EXPECT_EQ(platform::requireChild<TextField>(*s, path)->text(), text) << path;
            }
            // Checked before the tap, so the event has to come from the page being shown and not
            // from leaving it.
            EXPECT_TRUE(
                r.services.log.contains("triggerEvent Story Brief - " + std::to_string(page) + "|Tap||1"));
            // On page 4 the same button leaves the story, so that tap is kept for the exit part
            // below.
            if (page < 4) {
                ASSERT_EQ(r.run("tap storyScreen/btnNext"), "");
            }
        }
        EXPECT_EQ(platform::requireChild<TextField>(*s, "storytext5")->text(),
                  DocumentClass::TipText.other(1, "E"));
        // Counted just before the exit, so that banner requests made earlier in the run do not
        // enter the comparison.
        const std::size_t banners = r.services.log.count("showBanner");
        ASSERT_EQ(r.run(tour ? "tap storyScreen/btnTour" : "tap storyScreen/btnNext"), "");
        ASSERT_EQ(r.run("expect screen levelSelect"), "");
        EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
        EXPECT_FALSE(r.game().findLive("storyScreen"));
        // Tour asks for the banner (the city map's case shows it too, so Tour's request is one more).
        EXPECT_EQ(r.services.log.count("showBanner"), banners + (tour ? 2 : 1));
    }
}

TEST(StoryScreen, LeftOnItsFirstPageByTheBackKeyItStillCountsAsSeen) {
    // Declared outside both blocks so that the directory outlives the first game. The second game
    // starts on the same saved data after the first has been destroyed.
    fakes::TempDir dir{"story"};
    const testgame::Options o{
        .lang = "en", .device = platform::DeviceKind::Tablet, .dataDir = dir.str(), .home = true};
    {
        TestGame r(o);
        openStory(r);
        ASSERT_EQ(r.run("back\nexpect screen challengeScreen"), "");
    }
    {
        TestGame r(o);
        EXPECT_TRUE(GameObj::isStoryShown);
    }
}

TEST(StoryScreen, NextStandsAboveTheBottomEdgeByProfile) {
    // With a height of 84 the phone's button stands at 1024 - 84 - 80 = 860 in full size. The
    // tablet's is scaled first and has a smaller margin: 1024 - 67.2 - 10 = 946.8.
    const story::Placement phone = story::nextPlacement(1024, 84, true);
    EXPECT_EQ(phone.y, 1024 - 84 - 80);
    EXPECT_EQ(phone.scale, 1);
    const story::Placement tablet = story::nextPlacement(1024, 84, false);
    EXPECT_DOUBLE_EQ(tablet.y, 1024 - 84 * 0.8 - 10);
    EXPECT_EQ(tablet.scale, 0.8);
    for (auto device : {platform::DeviceKind::Tablet, platform::DeviceKind::Phone}) {
        TestGame r({.lang = "pl", .device = device, .dataDir = "", .home = true});
        openStory(r);
        auto next = story(r)->getDescendant("btnNext");
        const platform::Rect b = next->getBounds(nullptr);
        EXPECT_LE(b.y + b.height, DocumentClass::shownBottomY());
        // Every text of every page fits its box in a language with long words.
        for (int page = 1; page <= 4; ++page) {
            for (const auto& [path, text] : story::pageTexts(DocumentClass::TipText, page)) {
                auto f = platform::requireChild<TextField>(*story(r), path);
                // The half unit allows for fractional text heights; a further line of text would
                // still fail.
                EXPECT_LE(f->textHeight(), f->boxHeight() + 0.5) << path;
            }
            // No tap on the last page: it would close the story, and the lookups in this loop need
            // it open.
            if (page < 4) {
                ASSERT_EQ(r.run("tap storyScreen/btnNext"), "");
            }
        }
    }
}

}  // namespace
