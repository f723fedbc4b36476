/*
 * Runs one decorating session, from building the design object to lending it out on Done. setUp
 * lays out the stage and opens the colour strip; after that onTab takes the open strips down and
 * builds those of the tapped tab. A pick in a strip comes back through onChangeTask, which hands
 * it to the garment and then redraws the coin text. The strips share GameObj::xPos and yPos and
 * the static showColor, so these have to be set before a strip is built. removeListeners is the
 * counterpart of setUp and drops the strips, whose callbacks point back at this screen.
 */
#include "studio/ingame/IngameScreen.h"

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"
#include "studio/design/GarmentArt.h"
#include "studio/ingame/StudioHooks.h"

using namespace platform;

// Null except between onDone and displayAgain. It shares ownership, so a lent design stays alive
// even if the screen that made it is dropped.
GarmentClassPtr IngameScreen::myCurrentDress;

namespace {

// Captions from the language table shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 12;

MovieClipPtr clip(DisplayObjectContainer& parent, const std::string& name) {
    return requireChild<MovieClip>(parent, name);
}

}  // namespace

IngameScreen::IngameScreen(ScreenContext& context) : Screen(context, "IngameScreen", "ingameScreen") {
    // The accessories placed on this screen's design are numbered from 1 again.
    AccessoryClass::accessoryCount = 0;
}

IngameScreen::~IngameScreen() = default;

bool IngameScreen::career() const {
    // Any mode other than "Normal" counts as a contest.
    return GameObj::GameMode == "Normal";
}

// ============================================================================================
// Set-up
// ============================================================================================

void IngameScreen::setUp() {
    // showColor is static and may still hold the value of an earlier screen; the first colour
    // strip has to start with it empty.
    showColor.clear();

    // The collect-rewards count is refreshed by opening its popup and closing it at once.
    openPopup("addRewardPopUp", "");
    // The popup has to be opened and closed before handleRewardVisibility below, which reads the
    // refreshed count.
    closePopup("removeRewardPopUp");
    requireChild<DisplayObject>(*this, "btnCollectReward")->setVisible(false);
    handleRewardVisibility();

    scope().listen(*this, NavigationEvent::CHANGE_TASK, [this](Event& e) { onChangeTask(e); });

    // Failing art is only logged: the garment is still created and the screen still opens.
    if (Status s = ensureGarmentArt(); !s) logError("decorating screen: ", s.error());
    garment = std::make_shared<GarmentClass>();
    requireChild<DisplayObjectContainer>(*this, "container")->addChild(garment);
    // Measures the garment, so it has to exist and sit in its container by now.
    resizeGarment();

    setButtonFrames();
    clip(*this, "btnColor")->gotoAndStop(1);
    clip(*this, "leftArrow1")->setVisible(false);
    clip(*this, "rightArrow1")->setVisible(false);
    clip(*this, "leftArrow1")->gotoAndStop(strip::kArrowInactive);
    clip(*this, "leftArrow")->gotoAndStop(strip::kArrowInactive);

    // The colour tab gets no click handler because its palette is the one opened below.
    wireTabs("btnColor");
    onClick("btnStartOver", [this] { openPopup("addPopUp", "startOver"); });
    onClick("btnClear", [this] { onClear(); });
    onClick("btnDone", [this] { onDone(); });
    onClick("btnTip", [this] { onTip(); });
    onClick(career() ? "cust" : "challengeTheme", [this] { onTip(); });
    for (auto* name : {"cust", "btnTip"})
        requireChild<DisplayObjectContainer>(*this, name)->setMouseChildren(false);

    // Has to precede the palette: it sets xPos and yPos and puts the panel and arrows in the place
    // for one strip.
    alignStage();
    openColorPalette();

    requireChild<DisplayObject>(*this, "btnClear")->setVisible(false);
    showCoins();
    fitText(*this, "gemCountMc/gems", std::to_string(int32_t(GameObj::totalGems)), kMinTextSize);

    // Comes after alignStage, which hides the toast; the clock then decides when it shows.
    if (ingame::showsToast(GameObj::toastCount)) startToast();
    handleText();
}

// Can be called again at any time: the table holds only paths and keys, so each call looks the
// texts up afresh. A path such as "btnCollectReward/mc/txt" names nested children from the outside
// in.
void IngameScreen::handleText() {
    struct Label {
        const char* path;
        int record;
        const char* letter;
    };
    static const Label labels[] = {
        {"btnColor/txt", 7, "B"},      {"btnPrint/txt", 7, "C"},  {"btnPattern/txt", 7, "D"},
        {"btnAccessory/txt", 7, "E"},  {"btnDone/txt", 33, "E"},  {"btnCollectReward/mc/txt", 34, "C"},
        {"btnStartOver/txt", 34, "G"}, {"btnClear/txt", 34, "H"},
    };
    for (const Label& l : labels)
        fitText(*this, l.path, shellseams::otherText(l.record, l.letter), kMinTextSize);
    // The tabs take taps themselves; the three buttons take them through their children.
    int n = 0;
    const ingame::TabSpec* all = ingame::tabs(n);
    for (int i = 0; i < n; ++i)
        requireChild<DisplayObjectContainer>(*this, all[i].button)->setMouseChildren(false);
    for (auto* name : {"btnStartOver", "btnClear", "btnDone"})
        requireChild<DisplayObjectContainer>(*this, name)->setMouseChildren(true);
}

// ============================================================================================
// Placement and sizing
// ============================================================================================

void IngameScreen::placePanel(ingame::PanelState state) {
    // The place is worked out from the stage bottom and the panel height, not from where the panel
    // stands now, so repeated calls don't add up.
    ingame::PanelPlace p = ingame::panelPlace(state, DocumentClass::bottomY, kPanelHeight);
    requireChild<DisplayObject>(*this, "mc_bottomPanelBg")->setY(p.panelY);
    clip(*this, "leftArrow")->setY(p.arrowY);
    clip(*this, "rightArrow")->setY(p.arrowY);
    auto l1 = clip(*this, "leftArrow1"), r1 = clip(*this, "rightArrow1");
    // Only a layout with two strips gives a second arrow height; without one the second pair is
    // hidden and keeps its old y.
    if (p.secondPairY) {
        l1->setY(*p.secondPairY);
        r1->setY(*p.secondPairY);
        l1->setVisible(true);
        r1->setVisible(true);
        // A new strip starts at its left end, so only the right arrow can be used at first.
        r1->gotoAndStop(strip::kArrowActive);
        l1->gotoAndStop(strip::kArrowInactive);
    } else {
        l1->setVisible(false);
        r1->setVisible(false);
    }
    // Has to come last, since these buttons take their height from the panel's new y.
    alignOtherButtons();
}

// Puts everything back in the one-strip layout. Besides setUp, takeDownPalettes calls it after the
// print tab, so it has to work in the middle of a design too.
void IngameScreen::alignStage() {
    GameObj::xPos = 52;
    GameObj::yPos = 52;
    int n = 0;
    const ingame::TabSpec* all = ingame::tabs(n);
    for (int i = 0; i < n; ++i) {
        auto tab = requireChild<DisplayObject>(*this, all[i].button);
        tab->setY(ingame::tabY(DocumentClass::bottomY, tab->height()));
    }
    placePanel(ingame::PanelState::OneStrip);
    auto cust = clip(*this, "cust");
    auto theme = requireChild<DisplayObject>(*this, "challengeTheme");
    if (career()) {
        // The portrait's frame is chosen before its height is read further down for the
        // collect-rewards button.
        cust->gotoAndStop(ingame::customerNumber(Game::currentCust));
        cust->setVisible(true);
        theme->setVisible(false);
    } else {
        cust->setVisible(false);
        theme->setVisible(true);
    }
    // The upper items hang at fixed distances from the visible top: with topY at -40 the portrait
    // sits at 60 and the tip button at 122.
    double top = DocumentClass::topY;
    cust->setY(top + 100);
    theme->setY(top + 150);
    requireChild<DisplayObject>(*this, "btnTip")->setY(top + 162);
    requireChild<DisplayObject>(*this, "gemCountMc")->setY(top + 170);
    alignOtherButtons();
    // Follows the portrait's height: with topY 0 and a portrait 120 high this gives 100 + 120 +
    // 115 = 335. The portrait's y is set in contests as well, so the sum holds while it is hidden.
    requireChild<DisplayObject>(*this, "btnCollectReward")->setY(cust->y() + cust->height() + 115);
    auto toast = requireChild<DisplayObject>(*this, "toast");
    toast->setY(top + 145);
    // If the toast clock is running, its next tick sets the visibility again, so this hides the
    // toast for one tick at most.
    toast->setVisible(false);
}

// Reads the panel's present y instead of taking a layout, so the strips can call it through
// StripParts after they move the panel themselves.
void IngameScreen::alignOtherButtons() {
    double panelY = requireChild<DisplayObject>(*this, "mc_bottomPanelBg")->y();
    requireChild<DisplayObject>(*this, "btnStartOver")->setY(ingame::doneButtonsY(panelY));
    requireChild<DisplayObject>(*this, "btnDone")->setY(ingame::doneButtonsY(panelY));
    requireChild<DisplayObject>(*this, "btnClear")->setY(ingame::clearButtonY(panelY));
}

void IngameScreen::resizeGarment() {
    // A garment without its inner clip is sized as cut 1.
    int cut = garment->garment ? garment->garment->currentFrame() : 1;
    ingame::Sizing sizing = ingame::sizingFor(GameObj::SELECTED_DESIGN, cut);
    // The scale goes back to 1 before measuring; otherwise width and height would include the last
    // scale and a second call would shrink or enlarge the result again.
    garment->setScale(1);
    // Kept in a field because displayAgain needs the same scale when the design returns from the
    // output screen.
    scalePercent = ingame::uniformScale(garment->width(), garment->height(), sizing.height);
    garment->setScale(scalePercent);
    garment->setPosition(0, 0);
    auto container = requireChild<DisplayObject>(*this, "container");
    // An axis without a value of its own leaves the container where it is.
    if (sizing.containerX) container->setX(*sizing.containerX);
    if (sizing.containerY) container->setY(*sizing.containerY);
}

// ============================================================================================
// Tabs and palettes
// ============================================================================================

StripParts IngameScreen::stripParts() {
    StripParts p;
    p.symbols = &symbols();
    auto panel = requireChild<DisplayObjectContainer>(*this, "mc_bottomPanelBg");
    p.panel = panel;
    p.toggle = requireChild<MovieClip>(*panel, "btn_downArrow");
    p.leftArrow = clip(*this, "leftArrow");
    p.rightArrow = clip(*this, "rightArrow");
    p.leftArrow1 = clip(*this, "leftArrow1");
    p.rightArrow1 = clip(*this, "rightArrow1");
    p.panelHeight = kPanelHeight;
    // The callback holds a bare pointer to this screen, so a strip must not outlive it;
    // removeListeners drops them all.
    p.alignOtherButtons = [this] { alignOtherButtons(); };
    return p;
}

// Takes showColor as it stands at the moment of the call, which is why the methods that open
// strips set it before asking for a context.
PaletteContext IngameScreen::paletteContext() {
    PaletteContext ctx = gamePaletteContext(stripParts(), self());
    ctx.showColor = showColor;
    ctx.isColorAdded = [] { return GarmentClass::isColorAdded; };
    ctx.markColorAdded = [] { GarmentClass::isColorAdded = true; };
    // The charge holds the garment weakly: it neither keeps the design alive nor charges anything
    // once the design is gone.
    std::weak_ptr<GarmentClass> weak = garment;
    ctx.chargeColor = [weak](int coin) {
        auto g = weak.lock();
        if (!g) return;
        // The career charge also rescores the order; the contest charge moves coins only.
        if (GameObj::GameMode == "Normal")
            g->calculateScore("add", coin, "Color", "Color");
        else
            g->reduceCoins("add", coin, "Color", "Color");
    };
    ctx.refreshCoins = [this] { showCoins(); };
    return ctx;
}

void IngameScreen::openColorPalette() {
    // Replaces the pointer without taking an old palette off the display, so callers make sure
    // none is open: onTab goes through resetPanel first.
    colorPalette = std::make_shared<ColorPalette>(paletteContext());
    addChild(colorPalette);
    colorPalette->init();
}

// Puts all tabs on frame 2, the look of a tab not chosen; onTab then sets the tapped one to frame
// 1.
void IngameScreen::setButtonFrames() {
    int n = 0;
    const ingame::TabSpec* all = ingame::tabs(n);
    for (int i = 0; i < n; ++i) clip(*this, all[i].button)->gotoAndStop(2);
    clip(*this, "leftArrow")->gotoAndStop(strip::kArrowInactive);
    clip(*this, "leftArrow1")->gotoAndStop(strip::kArrowInactive);
    clip(*this, "rightArrow")->gotoAndStop(strip::kArrowActive);
    GameObj::xPos = 52;
    GameObj::yPos = 52;
    // The toggle may have been flipped while a strip was open; a new strip starts with it upright.
    requireChild<DisplayObject>(*this, "mc_bottomPanelBg/btn_downArrow")->setScaleY(1);
}

void IngameScreen::wireTabs(const std::string& chosen) {
    // Cleared first, so that a tab never carries two handlers after several switches.
    tabScope_.clear();
    int n = 0;
    const ingame::TabSpec* all = ingame::tabs(n);
    for (int i = 0; i < n; ++i) {
        std::string name = all[i].button;
        // The open tab stays without a handler, so tapping it again doesn't rebuild its strip.
        if (name == chosen) continue;
        tabScope_.listen(*requireChild<DisplayObject>(*this, name), MouseEvent::CLICK,
                         [this, name](Event&) { onTab(name); });
    }
}

void IngameScreen::takeDownPalettes() {
    // Has to be noted before the drops, because dropPalette empties both pointers.
    bool hadPrints = prints || texture;
    dropPalette(prints);
    dropPalette(texture);
    dropPalette(accessory);
    dropPalette(pattern);
    resetPanel();
    if (hadPrints) alignStage();
}

// Besides moving the panel it drops the colour strip, which takeDownPalettes leaves to it, and
// clears showColor so that the next strip doesn't inherit "pattern" or "print".
void IngameScreen::resetPanel() {
    placePanel(ingame::PanelState::OneStripAfterReset);
    showColor.clear();
    dropPalette(colorPalette);
}

// The order matters: old strips go first, then the new ones are built, and only then are the tab's
// final state, frame and handlers set. A name missing from the tab table changes nothing.
void IngameScreen::onTab(const std::string& button) {
    const ingame::TabSpec* tab = ingame::tabOf(button);
    if (!tab) return;
    setButtonFrames();
    takeDownPalettes();
    if (button == "btnColor") {
        openColorPalette();
    } else if (button == "btnPrint") {
        showPrintAndTexture();
    } else if (button == "btnPattern") {
        showColorThumbWithPattern();
    } else {
        showAccThumb();
    }
    // The methods above may have set showColor for building their strips; the value from the table
    // is the one in force while the tab stays open.
    showColor = tab->showColor;
    // resetThumbnails needs this to tell which strip a design element belongs to.
    currentTab = tab->currentTab;
    requireChild<DisplayObject>(*this, "btnClear")->setVisible(tab->clearShown);
    clip(*this, button)->gotoAndStop(1);
    wireTabs(button);
    handleText();
}

// Builds the pattern strip first, while showColor is still empty after resetPanel, then the colour
// strip with "pattern". Swapping the two would hand each strip the other's mode.
void IngameScreen::showColorThumbWithPattern() {
    placePanel(ingame::PanelState::TwoStrips);
    pattern = std::make_shared<PatternClass>(paletteContext());
    addChild(pattern);
    pattern->init();
    // The colour strip beneath builds its single line for the pattern tint.
    showColor = "pattern";
    // xPos is shared by the strips, so it goes back to its start before the second one is built.
    GameObj::xPos = 52;
    openColorPalette();
    // Linked last, when both strips exist.
    pattern->setColorPalette(colorPalette);
}

void IngameScreen::showPrintAndTexture() {
    placePanel(ingame::PanelState::TwoStrips);
    // Set before either strip is built, so both get "print" in their context.
    showColor = "print";
    prints = std::make_shared<PrintClass>(paletteContext());
    addChild(prints);
    prints->init();
    GameObj::xPos = 52;
    texture = std::make_shared<TextureClass>(paletteContext());
    addChild(texture);
    texture->init();
    prints->setTexture(texture);
}

void IngameScreen::showAccThumb() {
    // Needs no placePanel of its own: resetPanel has already left the panel in a one-strip place.
    accessory = std::make_shared<AccessoryClass>(paletteContext());
    addChild(accessory);
    accessory->init();
}

// Takes the glow off one thumbnail. The strip may be closed while its element is still on the
// design; the call then does nothing.
void IngameScreen::resetThumbnails(int id, const std::string& type) {
    std::string strip = ingame::glowStripFor(type, currentTab);
    if (strip == "Accessory" && accessory) accessory->removeGlow(id);
    if (strip == "Pattern" && pattern) pattern->removeGlow(id);
    if (strip == "Print" && prints) prints->removeGlow(id);
    if (strip == "Texture" && texture) texture->removeGlow(id);
}

// ============================================================================================
// Commands
// ============================================================================================

void IngameScreen::onChangeTask(Event& event) {
    // Another kind of event gives null here, and only the coin text is redrawn.
    auto* nav = dynamic_cast<NavigationEvent*>(&event);
    if (nav && nav->params && garment) {
        const Params& p = *nav->params;
        ingame::CommandSpec command = ingame::commandOf(paramString(p, "id"));
        std::string type = paramString(p, "type");
        int coin = paramOr<int>(p, "coin", 0);
        ContainerPtr holder;
        // any_cast matches the exact stored type and doesn't convert a clip to its container base,
        // so both pointer types are tried. Anything else leaves holder null, and the cases that
        // place an element skip the pick.
        if (auto it = p.find("object"); it != p.end()) {
            if (auto* m = std::any_cast<MovieClipPtr>(&it->second))
                holder = *m;
            else if (auto* c = std::any_cast<ContainerPtr>(&it->second))
                holder = *c;
        }
        // A command without a number key passes 0 to the garment.
        int number = command.numberKey[0] ? paramOr<int>(p, command.numberKey, 0) : 0;
        double s = command.scale;
        switch (command.command) {
            case ingame::Command::FillColor:
                // The one command that needs no display object, so holder isn't checked.
                garment->setBaseColor(ingame::colorOf(paramString(p, "color")), coin);
                break;
            case ingame::Command::Pattern:
                if (holder) garment->setSelectedPattern(holder, number, s, s, 0, 0, type, coin);
                break;
            case ingame::Command::Print:
                if (holder) garment->setSelectedPrint(holder, number, s, s, 0, 0, type, coin);
                break;
            case ingame::Command::Texture:
                if (holder) garment->setSelectedTexture(holder, number, s, s, 0, 0, type, coin);
                break;
            case ingame::Command::Accessory:
                if (holder) garment->setSelectedAccessory(holder, number, s, s, 0, 0, type, coin);
                break;
            case ingame::Command::Ignored:
                break;
        }
    }
    // Runs for ignored commands too, which is harmless because it only rewrites the text from the
    // wallet.
    showCoins();
}

void IngameScreen::showCoins() {
    fitText(*this, "gemCountMc/coins", std::to_string(int32_t(GameObj::inGameCoins)), kMinTextSize);
}

// ============================================================================================
// Toast, tip, Clear, Done, rewards
// ============================================================================================

void IngameScreen::startToast() {
    counter = 0;
    // A fresh clock, so that ticks of an earlier run don't count.
    toast_ = {};
    toast_.start();
    timer = scope().timer(1000, 0);
    // Each tick advances the clock, copies its count to the public field and shows or hides the
    // toast. The timer has no end of its own here: it stops when the clock reports that it is no
    // longer running.
    scope().listen(*timer, TimerEvent::TIMER, [this](Event&) {
        bool shown = toast_.tick();
        counter = toast_.counter;
        requireChild<DisplayObject>(*this, "toast")->setVisible(shown);
        if (!toast_.running) stopToast();
    });
    timer->start();
}

// Can be called with no toast running, as removeListeners does. It doesn't hide the toast; a
// caller that wants it gone, like onTip, does that itself.
void IngameScreen::stopToast() {
    if (timer) timer->stop();
    timer.reset();
    toast_.stop();
    counter = 0;
}

void IngameScreen::onTip() {
    requireChild<DisplayObject>(*this, "btnTip")->setVisible(false);
    // Opening the tip ends the hint: a count of 0, 1 or 2 jumps to 3, while a higher count stays
    // as it is.
    if (GameObj::toastCount <= 2) {
        GameObj::toastCount = 3;
        requireChild<DisplayObject>(*this, "toast")->setVisible(false);
        stopToast();
    }
    openPopup("tipPopup", "");
}

void IngameScreen::onClear() {
    if (garment) garment->deleteSelectedGarmentItem();
    // Removing an element changes the wallet, so the counter is read again.
    showCoins();
    handleText();
}

void IngameScreen::onDone() {
    if (!garment) return;
    // Switched off for the time on the output screen; displayAgain switches it on again.
    if (garment->fts) garment->fts->setEnabled(false);
    // Shared, not handed over: garment keeps pointing to the same object, which is how
    // displayAgain finds it.
    myCurrentDress = garment;
    changeScreen("outputScreen", "removeoutputScreen");
}

void IngameScreen::displayAgain() {
    // Ends the lending even when there is no garment to take back.
    myCurrentDress.reset();
    if (!garment) return;
    auto container = requireChild<DisplayObjectContainer>(*this, "container");
    // The output screen may have moved the design to a parent of its own; it is added again only
    // in that case.
    if (garment->parent() != container.get()) container->addChild(garment);
    garment->setVisible(true);
    if (garment->fts) garment->fts->setEnabled(true);
    garment->setBackPartsVisible(true);
    // Undoes any other scale or position with the values resizeGarment settled on.
    garment->setScale(scalePercent);
    garment->setPosition(0, 0);
}

void IngameScreen::handleRewardVisibility() {
    auto button = clip(*this, "btnCollectReward");
    // Drops the handler of an earlier call, so that one tap opens the popup once and a hidden
    // button has none.
    rewardScope_.clear();
    int count = StudioHooks::current().rewardCount();
    // Needs both the request flag and at least one order to collect.
    if (GameObj::showRewardButton && count > 0) {
        button->setVisible(true);
        fitText(*this, "btnCollectReward/mc/txt", shellseams::otherText(34, "C"), kMinTextSize);
        button->gotoAndPlay(2);
        rewardScope_.listen(*button, MouseEvent::CLICK, [this](Event&) {
            services().triggerEvent("Collect Reward - Game play screen", "Tap");
            openPopup("addRewardPopUp", "");
        });
        // The request is used up by showing the button: another call hides it unless the flag has
        // been raised again in between.
        GameObj::showRewardButton = false;
    } else {
        button->setVisible(false);
    }
}

// Takes down what this class added and leaves the base class for last. myCurrentDress stays, so a
// lent design survives the screen.
void IngameScreen::removeListeners() {
    tabScope_.clear();
    rewardScope_.clear();
    if (garment) garment->removeListeners();
    dropPalette(prints);
    dropPalette(texture);
    dropPalette(accessory);
    dropPalette(pattern);
    dropPalette(colorPalette);
    stopToast();
    Screen::removeListeners();
}
