// The guided orders of LA and PARIS played as their tips say, through the real garment picker and
// decorating screen: a red fill for LA1, the second brooch of the Accessories tab for PARIS1, the
// first block print of the Print tab for PARIS2, any print, pattern or accessory where the tip asks
// for that kind. Each earns the full colour part of its guided score, which only the element the
// tip means (the token the studio passes for it) gives. The strips are paged as a player pages
// them, and the elements are found by the labels their thumbnails show.
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "studio/ingame/IngameScreen.h"
#include "support/TestGame.h"

using platform::MovieClip;
using testgame::TestGame;

namespace {

const char* const kGrid = "ingameScreen/mc_bottomPanelBg/mc_emptyMultilineBaseHolder/mc_emptyMultilineHolder";
const char* const kLine = "ingameScreen/mc_bottomPanelBg/mc_emptyBaseHolder/mc_emptySingleLineHolder";

// The word of a thumbnail's label ("broches" of "broches2").
std::string wordOf(const std::string& label) {
    size_t end = label.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]))) --end;
    return label.substr(0, end);
}

struct Guided {
    std::string customer;  // city id and number
    int city, number;
    std::string tab;  // "" for the colour tab the studio opens on
    std::string holder;
    std::string cellWord;  // the label word of the element the tip names ("" any)
    int occurrence;        // the how-manieth such element in the strip, from 1
    int cellsPerPage;
    int fullPart;  // the colour part of the guided score when the tip is followed
};

// Taps the occurrence-th cell of the holder whose thumbnail label has the word (any cell for ""),
// paging the strip with its right arrow first. The label read is the cell's own art (ThumbMC).
std::string tapCell(TestGame& r, const Guided& g) {
    auto holder = r.node<platform::DisplayObjectContainer>(g.holder);
    if (!holder) return "no strip " + g.holder;
    int seen = 0;
    for (int i = 0; i < holder->numChildren(); ++i) {
        auto cell = holder->getChildAt(i);
        auto art = std::dynamic_pointer_cast<MovieClip>(cell->asContainer()->getChildByName("ThumbMC"));
        if (!art) continue;
        if (!g.cellWord.empty() && wordOf(art->currentLabel()) != g.cellWord) continue;
        if (++seen < g.occurrence) continue;
        for (int page = 0; page < i / g.cellsPerPage; ++page)
            if (std::string e = r.run("tap ingameScreen/rightArrow\nwait 400"); !e.empty()) return e;
        return r.run("tap " + g.holder + "/" + cell->name());
    }
    return "no cell " + g.cellWord + " in " + g.holder;
}

}  // namespace

TEST(GuidedOrders, FollowingEachTipEarnsTheFullGuidedScore) {
    const Guided orders[] = {
        {"LA1", 1, 1, "", kGrid, "", 2, 10, 100},  // the second colour: the first red
        {"LA2", 1, 2, "btnPrint", kLine, "", 1, 5, 100},
        {"LA3", 1, 3, "btnPattern", kLine, "", 1, 5, 100},
        {"LA4", 1, 4, "btnAccessory", kGrid, "", 1, 10, 100},
        {"LA6", 1, 6, "btnPattern", kLine, "", 1, 5, 60},
        {"PARIS1", 2, 1, "btnAccessory", kGrid, "broches", 2, 10, 60},
        {"PARIS2", 2, 2, "btnPrint", kLine, "block", 1, 5, 60},
        {"PARIS3", 2, 3, "btnPrint", kLine, "", 1, 5, 100},
    };
    for (const Guided& g : orders) {
        SCOPED_TRACE(g.customer);
        TestGame r({.home = true});
        GameObj::totalCoins = 3000;
        r.openGarment(g.city, g.number, 1);
        if (r.game().tipScreen) r.openPopup("removeTipPopup");
        // Any cut, then the decorating screen.
        const std::string picker = GameObj::SELECTED_DESIGN;
        auto cuts = r.node<platform::DisplayObjectContainer>(
            picker + "/mc_bottomPanelBg/mc_emptyMultilineBaseHolder/mc_emptyMultilineHolder");
        ASSERT_TRUE(cuts && cuts->numChildren() > 0);
        ASSERT_EQ(
            r.run("tap " + picker + "/mc_bottomPanelBg/mc_emptyMultilineBaseHolder/mc_emptyMultilineHolder/" +
                  cuts->getChildAt(0)->name() + "\ntap " + picker + "/btn_next\nexpect screen ingameScreen"),
            "");
        if (!g.tab.empty()) {
            ASSERT_EQ(r.run("tap ingameScreen/" + g.tab + "\nwait 400"), "");
        }
        ASSERT_EQ(tapCell(r, g), "");
        auto studio = r.live<IngameScreen>("ingameScreen");
        ASSERT_TRUE(studio && studio->garment);
        EXPECT_EQ(int(studio->garment->colorScore), g.fullPart);
    }
}
