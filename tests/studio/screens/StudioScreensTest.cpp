// The garment picker, the decorating screen and the tip popup in a headless run of the whole
// game: entry resets, the first-visit tip, Next's coin test, the cut score, the mannequin, the
// finished pictures, rate-to-unlock, the toast on the virtual clock, the command routing, the tab
// states, Clear, Start over, Done and Edit, and the tip popup's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/media/ImageCodec.h"
#include "state/ImageWriter.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/picker/TrialScreen.h"
#include "studio/tip/TipScreen.h"
#include "support/TestGame.h"

using namespace platform;
using testgame::TestGame;

namespace {

// The wallet, the popup label and the design flags live in statics of GameObj, Game, DocumentClass
// and the screen classes, outside this fixture. A test therefore sets the ones it depends on, and
// does so before it opens a screen, because the entry code reads or resets them.
struct Studio : ::testing::Test {
    TestGame r;

    // The lookup goes by SELECTED_DESIGN, so the result follows the garment opened last. The
    // returned pointer shares ownership: a test that keeps it also keeps that screen object alive
    // after the game has left it.
    std::shared_ptr<TrialScreen> picker() { return r.live<TrialScreen>(GameObj::SELECTED_DESIGN); }
    std::shared_ptr<IngameScreen> ingame() { return r.live<IngameScreen>("ingameScreen"); }
    // PARIS4's first garment (customer flags: every visit after the first run's ten is seen).
    void openSeenCustomer(int city = 3, int customer = 1) {
        // The defaults, city 3 and customer 1, stand for MILAN1, whose garment is a dress.
        r.openGarment(city, customer, 1);
        // A fatal assertion in a void helper returns from the helper only, and the calling test
        // runs on.
        ASSERT_TRUE(picker());
    }
    // A picker with a cut picked, then Next.
    void toDecorating(int coins = 3000) {
        // The wallet has to be set before the picker opens, since the picker's entry copies
        // totalCoins into inGameCoins. The default 3000 leaves 2950 on the decorating screen,
        // after the colour palette's first charge of 50.
        GameObj::totalCoins = coins;
        openSeenCustomer();
        auto& cell = picker()->strip()->cells().front();
        // Next is hidden until a cut is picked, so the pick must come before the tap on btn_next.
        pickCell(*cell.node);
        r.run("tap " + GameObj::SELECTED_DESIGN + "/btn_next");
        ASSERT_TRUE(ingame());
    }
    // Taps the centre of the node, measured in stage coordinates. Press and release fall on the
    // same point, so the strip sees a tap and not a swipe. The cell must be on view, because cells
    // outside the strip's window take no taps; call pageTo first for a cell further on.
    void pickCell(DisplayObject& node) {
        Rect b = node.getBounds(&r.host().stage());
        Point at{b.x + b.width / 2, b.y + b.height / 2};
        r.host().input().pointerDown(at);
        r.host().input().pointerUp(at);
        r.host().loop().drain();
    }
    // The picker's grid paged on (right arrow, slide) until cell index is on view.
    void pageTo(size_t index) {
        // A grid page holds ten cells, so index / 10 is the number of slides: index 23 needs two,
        // index 9 none. The count starts from the first page. The wait lets the slide end, since
        // an arrow tapped during a slide is dropped.
        for (size_t page = 0; page < index / 10; ++page) {
            r.run("tap " + GameObj::SELECTED_DESIGN + "/rightArrow");
            r.run("wait 400");
        }
    }
    // Dispatches the command on the decorating screen itself, so the routing can be tested with
    // chosen values and without picking a thumbnail.
    void task(Params params) {
        NavigationEvent e(NavigationEvent::CHANGE_TASK, std::move(params), true);
        ingame()->dispatchEvent(e);
    }
    std::string text(Screen& screen, const std::string& path) {
        return requireChild<TextField>(screen, path)->text();
    }
    bool visible(Screen& screen, const std::string& path) {
        return requireChild<DisplayObject>(screen, path)->visible();
    }
};

// ---- Garment picker

TEST_F(Studio, PickerEntryResetsTheDesignAndTheFirstVisitOfLA1OpensTheTipOnce) {
    // Each of these statics gets a value that the picker's entry has to replace, so a reset that
    // no longer happens shows up below.
    GameObj::totalCoins = 1234;
    GameObj::inGameCoins = 5;
    GameObj::orderPercent = 70;
    TrialScreen::canvasScore = 40;
    GarmentClass::isColorAdded = true;
    GarmentClass::accessoryCount = 4;
    r.openGarment(1, 1, 1);
    // The design is paid from inGameCoins, a working copy of the wallet taken on entry.
    EXPECT_EQ(GameObj::inGameCoins, 1234);
    EXPECT_EQ(GameObj::orderPercent, 0);
    EXPECT_EQ(TrialScreen::canvasScore, 0);
    EXPECT_FALSE(GarmentClass::isColorAdded);
    EXPECT_EQ(GarmentClass::accessoryCount, 0);
    EXPECT_EQ(text(*picker(), "gemCountMc/coins"), "1234");
    EXPECT_EQ(DocumentClass::CurrentPopup, "tipPopup");
    // The tip button is hidden while the tip is open and comes back when the popup is tapped away.
    EXPECT_FALSE(visible(*picker(), "btnTip"));
    // The flag is indexed by city and customer number. It is set by the opening itself, which
    // keeps the next visit quiet.
    EXPECT_TRUE(GameObj::CustHintShown[1][1]);
    EXPECT_EQ(r.run("tap tipPopup/popup"), "");
    EXPECT_TRUE(visible(*picker(), "btnTip"));
    // The next visit of LA1, and a MILAN customer, open no tip.
    DocumentClass::CurrentPopup.clear();
    // The popup name was emptied by hand just before, so a name left over from the first visit
    // cannot pass for a second opening.
    r.openGarment(1, 1, 1);
    EXPECT_NE(DocumentClass::CurrentPopup, "tipPopup");
    r.openGarment(3, 2, 1);
    EXPECT_NE(DocumentClass::CurrentPopup, "tipPopup");
    // A second order (customer number 8 and up) has no flag.
    r.openGarment(1, 2, 1, "ord2");
    EXPECT_NE(DocumentClass::CurrentPopup, "tipPopup");
}

TEST_F(Studio, NextOpensTheDecoratingScreenFromFiftyCoins) {
    // 49 is one coin below what Next asks for. With it the coins message opens and the picker
    // stays; with 50 the decorating screen opens.
    GameObj::totalCoins = 49;
    openSeenCustomer();
    EXPECT_FALSE(visible(*picker(), "btn_next"));
    pickCell(*picker()->strip()->cells().front().node);
    EXPECT_TRUE(visible(*picker(), "btn_next"));
    EXPECT_EQ(r.run("tap " + GameObj::SELECTED_DESIGN + "/btn_next"), "");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "coins");
    EXPECT_EQ(DocumentClass::CurrentScreen, GameObj::SELECTED_DESIGN);
    // A refusal keeps the chosen cut, so after closing the message the player can tap Next again
    // without a new pick.
    EXPECT_NE(picker()->chosenCut(), 0);
    r.run("back");
    // The wallet is raised while the picker stands open. Next has to test totalCoins at the moment
    // of the tap, not the copy made on entry.
    GameObj::totalCoins = 50;
    EXPECT_EQ(r.run("tap " + GameObj::SELECTED_DESIGN + "/btn_next"), "");
    EXPECT_EQ(DocumentClass::CurrentScreen, "ingameScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, GameObj::SELECTED_DESIGN);
}

TEST_F(Studio, CutScoreAgainstTheOrderAndTheCutOnTheMannequin) {
    openSeenCustomer();
    // The wanted cut is read with the same three keys that name the current order item. The
    // expected score then comes from trial::cutScore, so this test checks that the picker passes
    // the right cut and order to the rule, not the rule's own numbers.
    DocumentClass::sqlConn->selectTable(
        "SELECT canvasType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
        {Game::currentCustID, Game::currentOrderID, Game::currentItemID});
    std::string wanted = DocumentClass::sqlConn->getResult().value_or("");
    const trial::PickerKind* kind = trial::pickerKind(GameObj::SELECTED_DESIGN);
    ASSERT_TRUE(kind);
    int picks = 0;
    for (const StripCell& cell : picker()->strip()->cells()) {
        // A locked cell ends the condition before picks is raised, so it does not use up a try.
        // With one locked cell followed by five open ones, the first three open cells are picked
        // and the last two are skipped.
        if (cell.locked || ++picks > 3) continue;
        pickCell(*cell.node);
        EXPECT_EQ(TrialScreen::canvasScore, trial::cutScore(wanted, cell.type, -1)) << cell.type;
        // The pick is also stored for the customer, in the slot of this kind of garment, and the
        // cut's number serves as the frame of the mannequin's clip.
        EXPECT_EQ(Game::customerArray[size_t(kind->slot)].cut, cell.id);
        auto clip = requireChild<MovieClip>(*picker(), std::string("mannequin/") + kind->cutClip);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(clip->currentFrame(), cell.id);
        EXPECT_EQ(requireChild<MovieClip>(*cell.node, "Mc_glow")->currentFrame(), strip::kGlowOn);
    }
    for (const std::string& part : kind->hides)
        EXPECT_FALSE(visible(*picker(), "mannequin/mc_cust/" + part)) << part;
}

TEST_F(Studio, BagAndShoeCutsStandAtTheirPlaces) {
    // A locked cut would open the rate offer and leave chosenCut at 0, so the catalogue is
    // unlocked before the strip is built.
    r.unlockCatalogue();
    // LA5 orders a bag and shoes, and wears a predefined look.
    r.openGarment(1, 5, 1);
    ASSERT_EQ(GameObj::SELECTED_DESIGN, "bagScreen");
    r.run("tap tipPopup/popup");  // the first visit's tip
    auto p = picker();
    auto look = requireChild<MovieClip>(*p, "mannequin/mc_predefined");
    EXPECT_TRUE(look->visible());
    EXPECT_EQ(look->currentFrameLabel(), "LA5");
    EXPECT_EQ(requireChild<MovieClip>(*p, "mannequin/mc_cust/mc_predefined")->currentFrameLabel(), "LA5");
    EXPECT_FALSE(visible(*p, "mannequin/mc_cust/inner1"));
    EXPECT_FALSE(visible(*p, "mannequin/mc_cust/inner2"));
    StripCell* seven = p->strip()->cellById(7);
    ASSERT_TRUE(seven);
    // cellById returns a pointer into the vector behind cells(), so subtracting the start of that
    // vector gives the cell's index, which pageTo turns into slides.
    pageTo(size_t(seven - p->strip()->cells().data()));
    pickCell(*seven->node);
    EXPECT_EQ(p->chosenCut(), 7);
    auto bag = requireChild<DisplayObject>(*p, "mannequin/bag");
    EXPECT_DOUBLE_EQ(bag->x(), 191.1);
    EXPECT_DOUBLE_EQ(bag->y(), 257.5);
}

TEST_F(Studio, FinishedPicturesLoadInOrderAndALateOneIsIgnored) {
    // LA2 orders a top and pants; the pants are ready with a picture.
    std::string path = ImageWriter::careerPicturePath("LA2", "ord1", "item2");
    // An output file stream does not create missing directories, so the folder must exist before
    // the picture is written.
    std::filesystem::create_directories(std::filesystem::path(r.dataDir()) / "ModivaneResource");
    PixelBuffer pic(40, 60, 0xff3366cc);
    auto png = encodePng(pic);
    ASSERT_TRUE(png);
    // The stream is a temporary and closes at the end of this statement, so the whole picture is
    // on disk before the picker looks for it.
    std::ofstream(std::filesystem::path(r.dataDir()) / path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    DocumentClass::sqlConn->updateTable(
        "UPDATE orders SET output = ?, status = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
        {path, "ready", "LA2", "ord1", "item2"});
    r.openGarment(1, 2, 1);
    // The decoded picture is delivered by the loop, so the container is filled only after some
    // time has run.
    r.run("wait 100");
    auto p = picker();
    auto pants = requireChild<DisplayObjectContainer>(*p, "mannequin/pant1");
    ASSERT_EQ(pants->numChildren(), 1);
    // The picture is centred on its container: at 40 wide it stands at x = -40 / 2 = -20.
    EXPECT_DOUBLE_EQ(pants->getChildAt(0)->x(), -20);
    EXPECT_EQ(requireChild<DisplayObjectContainer>(*p, "mannequin/top1")->numChildren(), 0);
    EXPECT_FALSE(visible(*p, "mannequin/mc_cust/inner2"));

    // A completion that arrives after the picker was left touches nothing: the picker opens and
    // is left before the loop delivers the decoded picture.
    NavigationEvent open(NavigationEvent::CHANGE_SCREEN,
                         NavigationEvent::screen("topScreen", "customerOrderScreen"), true);
    r.game().dispatchEvent(open);
    auto second = picker();
    // p is still held here, so its address cannot be reused and the comparison really proves that
    // the second visit built a new picker.
    ASSERT_TRUE(second && second != p);
    r.openScreen("customerOrderScreen", "customerScreen");
    r.run("wait 100");
    // second keeps the abandoned picker alive. An empty container thus means that the late
    // completion was ignored, not that its target had already gone.
    EXPECT_EQ(requireChild<DisplayObjectContainer>(*second, "mannequin/pant1")->numChildren(), 0);
}

TEST_F(Studio, RateToUnlockOffersTheRewardAndUnlocksEveryCutOnView) {
    // The lock is written before the picker opens, so that the strip is built with one locked
    // dress.
    DocumentClass::sqlConn->updateTable("UPDATE canvas SET state = ? WHERE type = ? AND ID = ?",
                                        {"lock", "dress", 3});
    openSeenCustomer();  // MILAN1's dress
    auto p = picker();
    const StripCell* locked = nullptr;
    for (const StripCell& c : p->strip()->cells())
        if (c.locked) locked = &c;
    ASSERT_TRUE(locked);
    pageTo(size_t(locked - p->strip()->cells().data()));
    pickCell(*locked->node);
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "incentive");
    EXPECT_TRUE(r.services.log.contains("triggerEvent Rate to Unlock - Popup|Source|SinglePlayer|1"));
    EXPECT_EQ(p->chosenCut(), 0);
    r.run("back");
    // Called directly in place of a finished rating. It must unlock the strip that is already on
    // view, without the picker being opened again.
    p->handlePurchase();
    EXPECT_TRUE(DocumentClass::rateUsClick);
    // The loop covers the whole strip, cells on other pages included, and not just the one that
    // was tapped.
    for (const StripCell& c : p->strip()->cells())
        EXPECT_FALSE(requireChild<DisplayObject>(*c.node, "mc_rate")->visible());
}

// ---- Decorating screen

TEST_F(Studio, ToastShowsFromSecondFourToSecondEight) {
    // With a count of 0 the toast is still due; the next test shows that a count of 3 keeps it
    // away.
    GameObj::toastCount = 0;
    toDecorating();
    auto s = ingame();
    // The checks fall at 3.5, 4.5, 7.5 and 8.5 seconds. Each lies half a second from a change, at
    // 4 or at 8, so a little time spent on opening the screen does not upset them.
    r.run("wait 3500");
    EXPECT_FALSE(visible(*s, "toast"));
    r.run("wait 1000");
    EXPECT_TRUE(visible(*s, "toast"));
    r.run("wait 3000");
    EXPECT_TRUE(visible(*s, "toast"));
    r.run("wait 1000");
    EXPECT_FALSE(visible(*s, "toast"));
    // The screen lets go of its timer once the toast is over, and the further five seconds show
    // that nothing brings the toast back.
    EXPECT_FALSE(s->timer);
    r.run("wait 5000");
    EXPECT_FALSE(visible(*s, "toast"));
}

TEST_F(Studio, NoToastOnLaterDesignsOrAfterAnEarlyTip) {
    GameObj::toastCount = 3;
    toDecorating();
    r.run("wait 5000");
    EXPECT_FALSE(visible(*ingame(), "toast"));

    GameObj::toastCount = 1;
    toDecorating();
    r.run("wait 2000");
    EXPECT_EQ(r.run("tap ingameScreen/btnTip"), "");
    EXPECT_EQ(DocumentClass::CurrentPopup, "tipPopup");
    // Opening the tip early raises the count straight from 1 to 3, the value that already kept the
    // toast away in the first half of this test.
    EXPECT_EQ(GameObj::toastCount, 3);
    EXPECT_FALSE(visible(*ingame(), "btnTip"));
    // Two seconds passed before the tip and four pass here, which makes six: in the middle of the
    // span from 4 to 8 when the toast would be up.
    r.run("wait 4000");
    EXPECT_FALSE(visible(*ingame(), "toast"));
    r.run("tap tipPopup/popup");
    EXPECT_TRUE(visible(*ingame(), "btnTip"));
}

TEST_F(Studio, CommandsReachTheDesignObjectAndTheCounterFollows) {
    toDecorating();
    auto s = ingame();
    // The colour palette's first opening charged the colour slot.
    EXPECT_EQ(GameObj::inGameCoins, 2950);
    EXPECT_EQ(text(*s, "gemCountMc/coins"), "2950");
    // The colour arrives as a hexadecimal string and must end up as a number in baseColor. The
    // price is left open: the next check asks only that the counter shows what inGameCoins holds.
    task({{"id", std::string("FILL_COLOR_TO_GARMENT")}, {"color", std::string("0x33AA55")}, {"coin", 75}});
    EXPECT_EQ(s->garment->baseColor, 0x33aa55u);
    EXPECT_EQ(text(*s, "gemCountMc/coins"), std::to_string(int32_t(GameObj::inGameCoins)));

    int before = GameObj::inGameCoins;
    // SHOW_COLOR carries a coin value too, but it must not be charged. The routing decides by the
    // command's id, not by the presence of a price.
    task({{"id", std::string("SHOW_COLOR")}, {"coin", 500}});
    EXPECT_EQ(GameObj::inGameCoins, before);

    auto holder = std::make_shared<MovieClip>();
    task({{"id", std::string("APPLY_ACCESSORY_TO_GARMENT")},
          {"accessoryNum", 3},
          {"object", holder},
          {"type", std::string("bows")},
          {"coin", 100}});
    // The command hands over the clip itself. The design adopts that same object into its
    // accessory layer, so the parent tells whether the command was carried out.
    EXPECT_EQ(holder->parent(), s->garment->layerContainer("accContainer").get());
    EXPECT_EQ(GameObj::inGameCoins, before - 100);

    // Too few coins: the design stays, the coins message opens, the counter shows the wallet.
    GameObj::inGameCoins = 10;
    // The price of 200 is above the 10 coins left. The refusal must come before the clip is
    // attached, since a clip without a parent is what shows that the design was left alone.
    auto refused = std::make_shared<MovieClip>();
    task({{"id", std::string("APPLY_PRINT_TO_GARMENT")},
          {"printNum", 4},
          {"object", refused},
          {"type", std::string("abstract")},
          {"coin", 200}});
    EXPECT_EQ(refused->parent(), nullptr);
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "coins");
    EXPECT_EQ(text(*s, "gemCountMc/coins"), "10");
}

TEST_F(Studio, TabsSwitchPalettesAndShowColor) {
    toDecorating();
    auto s = ingame();
    ASSERT_TRUE(s->colorPalette);
    EXPECT_FALSE(visible(*s, "btnClear"));
    // The chosen tab has no listener: tapping it changes nothing.
    auto first = s->colorPalette;
    r.run("tap ingameScreen/btnColor");
    // The same object means that the palette was not rebuilt; a rebuilt one would have lost its
    // page and its glow.
    EXPECT_EQ(s->colorPalette, first);

    r.run("tap ingameScreen/btnPattern");
    EXPECT_EQ(IngameScreen::showColor, "pattern");
    EXPECT_EQ(s->currentTab, "Pattern");
    // The Pattern tab works with two strips at once, the patterns and a colour palette in pattern
    // mode. The second row is the reason why leftArrow1 appears.
    EXPECT_TRUE(s->pattern && s->colorPalette && s->colorPalette->patternMode());
    EXPECT_TRUE(visible(*s, "btnClear"));
    EXPECT_TRUE(visible(*s, "leftArrow1"));
    // Frame 1 is the chosen tab's look and frame 2 that of a tab that can be tapped.
    EXPECT_EQ(requireChild<MovieClip>(*s, "btnPattern")->currentFrame(), 1);
    EXPECT_EQ(requireChild<MovieClip>(*s, "btnColor")->currentFrame(), 2);

    r.run("tap ingameScreen/btnPrint");
    EXPECT_EQ(IngameScreen::showColor, "print");
    // The strips of the tab being left must be gone, because the rows share the same arrows.
    EXPECT_FALSE(s->pattern);
    EXPECT_FALSE(s->colorPalette);
    EXPECT_TRUE(s->prints && s->texture);

    r.run("tap ingameScreen/btnAccessory");
    // The accessory tab has no entry of its own in showColor, so the value left by the Print tab
    // must be emptied.
    EXPECT_EQ(IngameScreen::showColor, "");
    EXPECT_FALSE(s->prints || s->texture);
    EXPECT_TRUE(s->accessory);
    EXPECT_FALSE(visible(*s, "leftArrow1"));

    r.run("tap ingameScreen/btnColor");
    EXPECT_TRUE(s->colorPalette && !s->colorPalette->patternMode());
    EXPECT_FALSE(visible(*s, "btnClear"));
    // Reopening the colour palette does not charge again.
    EXPECT_EQ(GameObj::inGameCoins, 2950);
}

TEST_F(Studio, ClearStartOverDoneAndEdit) {
    toDecorating();
    auto s = ingame();
    auto print = std::make_shared<MovieClip>();
    task({{"id", std::string("APPLY_PRINT_TO_GARMENT")},
          {"printNum", 4},
          {"object", print},
          {"type", std::string("abstract")},
          {"coin", 200}});
    ASSERT_TRUE(print->parent());
    // Taken after the print was paid for. Clearing the print gives its price back, so the expected
    // amount is spent + 200.
    int spent = GameObj::inGameCoins;
    // Clear on the accessory tab removes the selected print; its strip is not open.
    r.run("tap ingameScreen/btnAccessory");
    r.run("tap ingameScreen/btnClear");
    EXPECT_EQ(print->parent(), nullptr);
    EXPECT_EQ(GameObj::inGameCoins, spent + 200);

    // Done lends the design; Edit brings it back at the same size.
    double scale = s->garment->scaleX();
    r.run("tap ingameScreen/btnDone");
    EXPECT_EQ(DocumentClass::CurrentScreen, "outputScreen");
    // The output screen gets the design object itself and not a copy, so whatever is done to it
    // there is still on it when it returns.
    EXPECT_EQ(IngameScreen::myCurrentDress, s->garment);
    EXPECT_FALSE(s->garment->fts->enabled());
    // Stands for the resizing that another screen may do to the borrowed design. Edit has to
    // restore the scale from before Done.
    s->garment->setScale(0.2);
    r.openScreen("removeoutputScreen", "");
    EXPECT_EQ(DocumentClass::CurrentScreen, "ingameScreen");
    // The loan ends here: the static pointer is emptied, the design answers to touch handling
    // again and it hangs in the screen's own container.
    EXPECT_FALSE(IngameScreen::myCurrentDress);
    EXPECT_DOUBLE_EQ(s->garment->scaleX(), scale);
    EXPECT_TRUE(s->garment->fts->enabled());
    EXPECT_EQ(s->garment->parent(), s->getChildByName("container").get());

    // Start over asks first.
    r.run("tap ingameScreen/btnStartOver");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "startOver");
}

TEST_F(Studio, TearDownLeavesNothingListening) {
    toDecorating();
    // A weak pointer observes the screen without owning it. A shared one would keep the screen
    // alive and expired() could not become true.
    std::weak_ptr<IngameScreen> weak = ingame();
    r.openScreen(GameObj::SELECTED_DESIGN, "customerOrderScreen");
    EXPECT_FALSE(r.game().findLive("ingameScreen"));
    // The palette's first charge had lowered inGameCoins, so the two counts differed until the
    // screen was left.
    EXPECT_EQ(GameObj::inGameCoins, GameObj::totalCoins);
    // Ten seconds outlast the toast's eight. A timer or listener that still held the screen would
    // show up as a pointer that has not expired.
    r.run("wait 10000");
    EXPECT_TRUE(weak.expired());
}

// ---- Tip popup

TEST_F(Studio, TipTextsOfTheCareerAndTheHintInBrackets) {
    openSeenCustomer(2, 4);  // PARIS4: extra hint of record 11
    // The log is emptied first, so that the reminder found below comes from this tap and not from
    // an earlier popup.
    r.services.log.clear();
    r.run("tap " + GameObj::SELECTED_DESIGN + "/btnTip");
    auto tipPopup = r.live<TipScreen>("tipPopup");
    ASSERT_TRUE(tipPopup);
    // The city's list counts from 0 and customers from 1, so customer 4 is entry 3.
    const CityCustomer& c = (*Game::cityArr(2))[3];
    EXPECT_EQ(text(*tipPopup, "popup/txtEvent"), "Event : " + c.event);
    EXPECT_EQ(text(*tipPopup, "popup/txtTip"), "Tip : " + c.tip);
    std::string hint = DocumentClass::TipText.city(11, "J");
    // The brackets belong to the popup and not to the stored text; with no hint the line must be
    // empty rather than "()".
    EXPECT_EQ(text(*tipPopup, "popup/txtTip1"), hint.empty() ? "" : "(" + hint + ")");
    EXPECT_TRUE(r.services.log.contains("triggerEvent Reminder|City|PARIS|1"));
    EXPECT_EQ(requireChild<MovieClip>(*tipPopup, "cust")->currentFrame(), 4);

    r.run("tap tipPopup/popup");
    openSeenCustomer(3, 1);  // MILAN1: no bracketed line
    r.run("tap " + GameObj::SELECTED_DESIGN + "/btnTip");
    EXPECT_EQ(text(*r.live<TipScreen>("tipPopup"), "popup/txtTip1"), "");
}

TEST_F(Studio, ContestTipShowsTheThemeAsPlainText) {
    // The theme holds markup and an ampersand on purpose. The popup must show these characters as
    // typed, which the checks on text() and isHtml() cover together. The 23 comes back as the
    // frame of the mannequin.
    r.openContest({"skirt", "top"}, 23, "<b>Retro</b> & Co");
    auto p = picker();
    ASSERT_TRUE(p);
    EXPECT_FALSE(visible(*p, "cust"));
    EXPECT_EQ(requireChild<MovieClip>(*p, "mannequin/mc_cust")->currentFrame(), 23);
    EXPECT_EQ(requireChild<MovieClip>(*p, "mc_Bg")->currentFrame(), 2);
    r.services.log.clear();
    EXPECT_EQ(r.run("tap skirtScreen/challengeTheme"), "");
    auto tipPopup = r.live<TipScreen>("tipPopup");
    ASSERT_TRUE(tipPopup);
    auto line = requireChild<TextField>(*tipPopup, "popup/txtEvent");
    EXPECT_EQ(line->text(), "Theme : <b>Retro</b> & Co");
    EXPECT_FALSE(line->isHtml());
    EXPECT_EQ(requireChild<MovieClip>(*tipPopup, "popup")->currentFrame(), 2);
    EXPECT_FALSE(r.services.log.contains("triggerEvent Reminder|City||1"));
}

}  // namespace
