/*
 * Runs the step in which a cut is picked for one garment kind. setUp settles the kind, puts the
 * cut clips on the mannequin, brings the views to their opening state and builds the strip, whose
 * callbacks drive the rest: a pick shows the cut, records it in Game::customerArray and arms the
 * Next button. Career and contest share this path and differ in portrait, background, outfit
 * source and scoring. Views are found by child name at each use, so the steps of setUp depend on
 * their order.
 */
#include "studio/picker/TrialScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/sqlconnect.h"
#include "studio/design/GarmentArt.h"
#include "studio/design/GarmentKinds.h"
#include "studio/dressing/DressingGeometry.h"
#include "studio/ledger/GarmentLedger.h"
#include "studio/strip/GarmentStrip.h"

using namespace platform;

namespace {

// Captions from the language table shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 12;

// The customer figure's centre line and height, in its own units.
constexpr double kFigureCentreX = dressing::kCentreX;
constexpr double kFigureHeight = dressing::kFloorY;

// Runs a query for a single value and gives its text. A missing connection, no row, a failed
// statement and a NULL value all come back as the same empty string, so a caller cannot tell them
// apart.
std::string query(const std::string& statement, const std::vector<SqlValue>& values) {
    sqlconnect* sql = DocumentClass::sqlConn.get();
    if (!sql) return "";
    sql->selectTable(statement, values);
    if (sql->lastOutcome() != StatementOutcome::row) return "";
    return sql->getResult().value_or("");
}

}  // namespace

// kind_ may still be null after construction, when the id names no kind; setUp settles it before
// the other methods dereference it.
TrialScreen::TrialScreen(ScreenContext& context, const std::string& id)
    : Screen(context, "TrialScreen", id), kind_(trial::pickerKind(id)) {}

TrialScreen::~TrialScreen() = default;

// Any mode text other than "Normal" is treated as a contest throughout this screen.
bool TrialScreen::career() const {
    return GameObj::GameMode == "Normal";
}

// ============================================================================================
// Entry
// ============================================================================================

void TrialScreen::setUp() {
    // The kind is sought under the constructor's id, then under the current screen's name, and
    // last under the dress screen, because the strip and every pick dereference kind_.
    if (!kind_) kind_ = trial::pickerKind(DocumentClass::CurrentScreen);
    if (!kind_) {
        logError("garment picker opened under '", screenId(), "', which names no garment kind");
        kind_ = trial::pickerKind("dressScreen");
    }
    // A failure here is logged and the screen still opens; buildMannequin then passes over the
    // kinds whose cut symbol the library does not have.
    if (Status s = ensureGarmentArt(); !s) logError("garment picker: ", s.error());
    // Runs ahead of the loop below that hides the cut clips: it swaps holders for new clips, and a
    // clip put in after that loop would not be hidden by it.
    buildMannequin();

    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    auto figure = requireChild<MovieClip>(*mannequin, "mc_cust");
    auto ownLook = requireChild<MovieClip>(*mannequin, "mc_predefined");
    auto figureLook = requireChild<MovieClip>(*figure, "mc_predefined");
    ownLook->setVisible(false);
    figureLook->setVisible(false);
    ShellServices& svc = services();
    for (const std::string& category :
         trial::entryEvents(career(), DocumentClass::isGameCompleted, GameObj::spclThemeTapped))
        svc.triggerEvent(category, "Tap");

    // Both look clips were hidden above and come back only for a predefined customer, whose ID
    // selects the frame. The figure's two inner parts are hidden while a look is shown.
    if (career() && trial::isPredefined(Game::currentCustID, GameObj::predeFinedCustId)) {
        for (auto& look : {ownLook, figureLook}) {
            look->gotoAndStop(Game::currentCustID);
            look->setVisible(true);
        }
        requireChild<DisplayObject>(*figure, "inner1")->setVisible(false);
        requireChild<DisplayObject>(*figure, "inner2")->setVisible(false);
    }

    // Frames count from 1, so a city number of 0 or less falls on the first frame. In a contest,
    // layout later moves this clip to frame 2.
    requireChild<MovieClip>(*this, "mc_Bg")->gotoAndStop(std::max(1, int(GameObj::currentCity)));
    // Stays hidden until the first pick, which shows it and sets nextArmed_.
    requireChild<DisplayObject>(*this, "btn_next")->setVisible(false);

    // Called before the coin and gem texts are filled, so that they show the values as they stand
    // after it.
    GarmentLedger::startDesign();
    // The score is static and outlives the screen. Without this line the first pick would hand an
    // earlier picker's score to cutScore.
    canvasScore = 0;
    fitText(*this, "gemCountMc/coins", std::to_string(int32_t(GameObj::inGameCoins)), kMinTextSize);
    fitText(*this, "gemCountMc/gems", std::to_string(int32_t(GameObj::totalGems)), kMinTextSize);

    for (const trial::PickerKind& k : trial::pickerKinds()) {
        auto cut = requireChild<DisplayObject>(*mannequin, k.cutClip);
        cut->setVisible(false);
    }
    requireChild<DisplayObject>(*mannequin, "mc_man")->setVisible(false);
    // The model number stays 1 when the contest id is not among the running contests. Using find
    // keeps the lookup from adding an entry.
    int custNo = 1;
    if (auto it = GameObj::runningContest.find(GameObj::contestId); it != GameObj::runningContest.end())
        custNo = it->second.custNo;
    figure->gotoAndStop(trial::figureState(career(), Game::currentCust, custNo));

    layout();
    buildStrip();
    onClick("btnTip", [this] { onTip(); });
    // The tip also opens from whichever of the two views layout leaves visible: cust in the
    // career, challengeTheme in a contest.
    onClick(career() ? "cust" : "challengeTheme", [this] { onTip(); });
    onClick("btnBack", [this] { onBack(); });
    onClick("btn_next", [this] { onNext(); });
    // With mouse input off for their children, a tap on a text or picture inside these containers
    // targets the container itself, which is where the click handler sits.
    for (auto* name : {"cust", "btnTip"})
        requireChild<DisplayObjectContainer>(*this, name)->setMouseChildren(false);

    openPopup("addRewardPopUp", "");
    closePopup("removeRewardPopUp");

    // The old sounds are stopped first; in the reverse order the new music would be stopped with
    // them. Any soundCount other than 1 selects "EvenLevel".
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound(soundCount == 1 ? "OddLevel" : "EvenLevel", true);

    dressMannequin();

    handleText();

    // The short circuit keeps a contest from ever asking takeFirstVisit. On a first visit the tip
    // opens without a tap, its button is hidden just as onTip does it, and the shared data is
    // flushed before the popup opens.
    if (career() &&
        trial::takeFirstVisit(GameObj::CustHintShown, int(GameObj::currentCity), Game::currentCust)) {
        requireChild<DisplayObject>(*this, "btnTip")->setVisible(false);
        DocumentClass::flushSharedObjectData();
        openPopup("tipPopup", "");
    }
}

void TrialScreen::handleText() {
    fitText(*this, "btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    fitText(*this, "btn_next/txt", shellseams::otherText(33, "B"), kMinTextSize);
}

void TrialScreen::buildMannequin() {
    // The cut clips are the kinds' cut symbols of the garment art, which the library gets on
    // first use: each takes the place of the art's empty holder of the same name.
    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    SymbolLibrary& library = symbols();
    for (const trial::PickerKind& k : trial::pickerKinds()) {
        auto holder = mannequin->getChildByName(k.cutClip);
        // A clip put in by an earlier run carries the cutClip property and is left alone, so the
        // method can run again without stacking clips.
        if (std::dynamic_pointer_cast<MovieClip>(holder) && holder->props().count("cutClip")) continue;
        const GarmentKind* art = garmentKindOfSlot(k.slot);
        // Without art for the slot, or without its symbol in the library, the kind keeps whatever
        // holder it had.
        if (!art || !library.has(art->cutSymbol)) continue;
        // Bags and shoes move to their cut's place on the dress form: their clips carry the step
        // from the form onto the figure.
        const std::string onFigure = std::string(art->cutSymbol) + "OnFigure";
        auto clip = library.create(library.has(onFigure) ? onFigure : std::string(art->cutSymbol));
        clip->setName(k.cutClip);
        clip->props()["cutClip"] = true;
        // The clip takes over the holder's position and its place in the child order, so the
        // layering of the mannequin is unchanged. The index has to be read before the holder is
        // removed. With no holder the clip goes on top.
        if (holder) {
            clip->setPosition(holder->x(), holder->y());
            int index = mannequin->getChildIndex(holder.get());
            mannequin->removeChild(holder);
            mannequin->addChildAt(clip, index);
        } else {
            mannequin->addChild(clip);
        }
    }
}

// Places the views from the top and bottom edges held by DocumentClass, then shows the parts that
// belong to the current mode.
void TrialScreen::layout() {
    double top = DocumentClass::topY;
    auto cust = requireChild<MovieClip>(*this, "cust");
    auto theme = requireChild<DisplayObject>(*this, "challengeTheme");
    cust->setY(top + 100);
    theme->setY(top + 150);
    requireChild<DisplayObject>(*this, "gemCountMc")->setY(top + 170);
    requireChild<DisplayObject>(*this, "btnTip")->setY(top + 162);
    // Measured from the portrait's lower edge, so it has to follow cust->setY.
    requireChild<DisplayObject>(*this, "btnBack")->setY(cust->y() + cust->height() + 60);
    // The figure fills the room between the portrait and the grid, whatever the device.
    double room = (DocumentClass::bottomY - 450) - (top + 100);
    // With topY 0 and bottomY 1024 the room is 574 - 100 = 474 and the scale about 0.72. A room
    // under 396 is held at 0.6 and one over 660 at 1.
    double scale = std::clamp(room / 660, 0.6, 1.0);
    auto mannequin = requireChild<DisplayObject>(*this, "mannequin");
    mannequin->setScale(scale);
    // Puts the figure's centre line at x 384 and its floor 450 above the bottom edge. Both offsets
    // are in the figure's own units, hence the multiplication by scale.
    mannequin->setPosition(384 - kFigureCentreX * scale,
                           DocumentClass::bottomY - 450 - kFigureHeight * scale);
    auto bg = requireChild<MovieClip>(*this, "mc_Bg");
    if (career()) {
        cust->gotoAndStop(trial::figureState(true, Game::currentCust, 1));
        theme->setVisible(false);
    } else {
        cust->setVisible(false);
        // Replaces the city frame chosen in setUp. It stays in view only when there is no
        // currentBackGround picture to take its place.
        bg->gotoAndStop(2);
        if (GameObj::currentBackGround) {
            auto holder = requireChild<DisplayObjectContainer>(*this, "challenge_bg");
            auto data = std::make_shared<BitmapData>(GameObj::currentBackGround);
            auto picture = std::make_shared<Bitmap>(data, true);
            // Whatever its own size, the picture is stretched to span x -16 to 784 and y -198 to
            // 1222 in the holder's units.
            picture->setPosition(-16, -198);
            picture->setWidth(800);
            picture->setHeight(1420);
            holder->addChild(picture);
            bg->setVisible(false);
        }
    }
}

// ============================================================================================
// Strip and picks
// ============================================================================================

void TrialScreen::buildStrip() {
    auto kind = garmentStripKind(kind_->screenId);
    // The screen then opens without a strip and strip_ stays null, which is why handlePurchase and
    // removeListeners test it.
    if (!kind) return;
    StripParts parts;
    auto panel = requireChild<DisplayObjectContainer>(*this, "mc_bottomPanelBg");
    parts.symbols = &symbols();
    parts.panel = panel;
    parts.toggle = requireChild<MovieClip>(*panel, "btn_downArrow");
    parts.leftArrow = requireChild<MovieClip>(*this, "leftArrow");
    parts.rightArrow = requireChild<MovieClip>(*this, "rightArrow");
    parts.bottomY = DocumentClass::bottomY;
    parts.panelHeight = 560;
    // This callback and the ones set below capture this, so the strip must not call them once the
    // screen is gone.
    parts.alignOtherButtons = [this] { alignButtons(); };
    strip_ = ThumbnailStrip::create(garmentStripSettings(*kind, DocumentClass::sqlConn.get()), parts);
    strip_->setOnPick([this](StripCell& cell) { pick(cell); });
    strip_->setOnLocked([this](StripCell& cell) { onLocked(cell); });
    strip_->setOnFormBuilt([this](strip::Form) { alignButtons(); });
    // Comes after the handlers are set, so that nothing the first build reports is missed.
    strip_->showMultiLineThumbnails();
    alignButtons();
}

// Ties btn_next to the bottom panel, 73 above its y. It must run again whenever the panel has
// moved, hence the calls from the strip's callbacks.
void TrialScreen::alignButtons() {
    double panelY = requireChild<DisplayObject>(*this, "mc_bottomPanelBg")->y();
    requireChild<DisplayObject>(*this, "btn_next")->setY(panelY - 73);
}

// Makes the tapped cell's cut the choice for this kind. It may run any number of times; the latest
// pick replaces the one before in the view, in customerArray and in the score.
void TrialScreen::pick(StripCell& cell) {
    chosenCut_ = cell.id;
    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    // Null when the child is absent or is no MovieClip. The choice is then still recorded and
    // scored, only not shown.
    auto clip = std::dynamic_pointer_cast<MovieClip>(mannequin->getChildByName(kind_->cutClip));
    if (clip) {
        clip->setVisible(true);
        // The id serves as frame number and as part of a child name: 12 goes to frame 12 and looks
        // for "cut12". The frame is changed first so that the search sees the new frame's
        // children.
        clip->gotoAndStop(chosenCut_);
        if (auto node = std::dynamic_pointer_cast<DisplayObjectContainer>(
                clip->getChildByName("cut" + std::to_string(chosenCut_)))) {
            for (auto* part : {"mc_back", "overlay_Back"})
                if (auto p = node->getChildByName(part)) p->setVisible(false);
        }
        // The cut art is drawn at the figure's scale where the figure wears it.
        clip->setScale(1);
        // Slots 11 and 10 have a position for each cut, indexed directly by the cut number. A cut
        // beyond the end of its table leaves the clip where it was.
        if (kind_->slot == 11 && chosenCut_ < int(GameObj::bagPos.size()))
            clip->setPosition(GameObj::bagPos[size_t(chosenCut_)].x, GameObj::bagPos[size_t(chosenCut_)].y);
        if (kind_->slot == 10 && chosenCut_ < int(GameObj::shoesPos.size()))
            clip->setPosition(GameObj::shoesPos[size_t(chosenCut_)].x,
                              GameObj::shoesPos[size_t(chosenCut_)].y);
    }
    // The slot is used directly as an index, so one beyond the end of customerArray records
    // nothing.
    if (size_t(kind_->slot) < Game::customerArray.size()) {
        Game::customerArray[size_t(kind_->slot)].kind = kind_->kind;
        Game::customerArray[size_t(kind_->slot)].cut = chosenCut_;
    }
    hideWornParts(*kind_);
    // Done at the first pick only: nothing in this class sets nextArmed_ back to false.
    if (!nextArmed_) {
        requireChild<DisplayObject>(*this, "btn_next")->setVisible(true);
        fitText(*this, "gemCountMc/coins", std::to_string(int32_t(GameObj::inGameCoins)), kMinTextSize);
        nextArmed_ = true;
    }
    if (career()) {
        // The canvas type the order asks for, or empty text when no row is found. The score so far
        // goes into cutScore with it, so the result may depend on earlier picks.
        std::string wanted =
            query("SELECT canvasType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                  {Game::currentCustID, Game::currentOrderID, Game::currentItemID});
        canvasScore = trial::cutScore(wanted, cell.type, int(canvasScore));
    }
}

// The names in kind.hides are looked up in the figure, so a name added to that list needs a child
// of the same name in mc_cust.
void TrialScreen::hideWornParts(const trial::PickerKind& kind) {
    auto figure = requireChild<DisplayObjectContainer>(*this, "mannequin/mc_cust");
    for (const std::string& part : kind.hides) requireChild<DisplayObject>(*figure, part)->setVisible(false);
}

void TrialScreen::onLocked(StripCell&) {
    services().triggerEvent("Rate to Unlock - Popup", "Source", career() ? "SinglePlayer" : "Multiplayer");
    openPopup("addPopUp", "incentive");
}

void TrialScreen::handlePurchase() {
    // Set before the flush, so that the saved data includes it.
    DocumentClass::rateUsClick = true;
    DocumentClass::flushSharedObjectData();
    if (strip_) strip_->unlockAll();
}

void TrialScreen::onNext() {
    // Next does nothing before a cut is chosen, even if a click gets through while the button is
    // hidden.
    if (!nextArmed_) return;
    if (trial::nextStep(int(GameObj::totalCoins)) == trial::NextStep::Decorate)
        changeScreen("ingameScreen", GameObj::SELECTED_DESIGN);
    else
        openPopup("addPopUp", "coins");
}

void TrialScreen::onBack() {
    trial::Target t = trial::backTarget(career());
    changeScreen(t.id, t.previous);
}

void TrialScreen::onTip() {
    requireChild<DisplayObject>(*this, "btnTip")->setVisible(false);
    openPopup("tipPopup", "");
}

// ============================================================================================
// Finished garments on the mannequin
// ============================================================================================

void TrialScreen::dressMannequin() {
    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    // The dresser keeps the function below, so it holds the mannequin weakly: it does not prolong
    // its life and answers null once it is gone.
    std::weak_ptr<DisplayObjectContainer> weak = mannequin;
    // The mannequin's own holders stand beside its figure, where the figure's holders stand.
    dresser_ = std::make_unique<dressing::OutfitDresser>(
        requireChild<DisplayObjectContainer>(*mannequin, "mc_cust"), scope(),
        [weak](const std::string& kind, const dressing::WearRule&) -> ContainerPtr {
            auto m = weak.lock();
            const trial::PickerKind* k = trial::pickerKind(kind);
            return m && k ? requireChild<DisplayObjectContainer>(*m, k->holder) : nullptr;
        });
    // Stays empty without a connection in the career, or when the contest is not running; dress is
    // then called with an empty list.
    std::vector<dressing::OutfitPiece> pieces;
    if (career()) {
        if (sqlconnect* sql = DocumentClass::sqlConn.get())
            pieces = dressing::careerOutfit(*sql, Game::currentCustID, Game::currentOrderID);
    } else if (auto it = GameObj::runningContest.find(GameObj::contestId);
               it != GameObj::runningContest.end()) {
        pieces = dressing::contestOutfit(it->second);
    }
    dresser_->dress(std::move(pieces));
}

void TrialScreen::removeListeners() {
    // The strip is taken down before the base class drops its own listeners. It is null when no
    // strip was built.
    if (strip_) strip_->removeAssets();
    Screen::removeListeners();
}
