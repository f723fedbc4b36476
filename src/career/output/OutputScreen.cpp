/*
 * Takes the finished design from the decorating screen, pictures it on the dress form, writes the
 * picture to disk and shows it worn by the customer. setUp runs placing, picturing, saving and
 * recording in that order; the figure is dressed later, when ImageWriter reports the end of the
 * write. Production goes through gotoProduction, which waits for a written picture and then
 * commits either the career order or the contest garment. Edit undoes the record and returns to
 * the design's screen. The flags acted_ and productionWaiting_ keep a repeated tap from starting a
 * second action.
 */
#include "career/output/OutputScreen.h"

#include <cstdlib>

#include "career/output/GarmentPicture.h"
#include "career/output/OutputRules.h"
#include "career/rules/CareerServices.h"
#include "career/rules/OrderItems.h"
#include "career/rules/ProductionClock.h"
#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "state/ContestGarments.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/StateServices.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameScreen.h"

using namespace platform;
using G = GameObj;
using L = GarmentLedger;

// Index: set-up; the picture; dressing and layout; Production; Edit and resetDB.

namespace {

void setText(DisplayObjectContainer& parent, const std::string& path, const std::string& text) {
    requireChild<TextField>(parent, path)->setText(text);
}

void ensureFolder(Files& files, std::string_view folder) {
    (void)files.makeFolder(Root::Storage, folder);
}

// May be null; the code here tests it before building an OrderItems.
sqlconnect* sql() {
    return DocumentClass::sqlConn.get();
}

// Production time of a garment kind. It is 0 without a database, which the Production paths treat
// as no waiting time and so skip the production screen.
int64_t itemTimeOf(const std::string& kind) {
    return sql() ? career::OrderItems(*sql(), career::loopWallClock()).itemTime(kind) : 0;
}

career::OrderKey orderInHand() {
    return {Game::currentCustID, Game::currentOrderID};
}

// The garment in hand's place in its order (item1 is 1).
int itemInHand() {
    const std::string& id = Game::currentItemID;
    return id.size() > 4 && id.compare(0, 4, "item") == 0 ? std::atoi(id.c_str() + 4) : 0;
}

}  // namespace

OutputScreen::OutputScreen(ScreenContext& context, const std::string& id)
    : Screen(context, "OutputScreen", id) {}

// The member function does not hide the namespace of the same name: a name before :: is looked up
// among namespaces and types, not functions.
bool OutputScreen::career() const {
    return career::careerMode();
}

// =====================================================================================
// Set-up
// =====================================================================================

void OutputScreen::setUp() {
    auto figure = requireChild<MovieClip>(*this, "cust");
    dresser_ = std::make_unique<career::OutfitDresser>(figure, scope());
    requireChild<DisplayObject>(*figure, "mc_predefined")->setVisible(false);
    // Kept for the designer's comment in alignButtons, as the ledger's own count is cleared by
    // careerProduction.
    accessoryCount_ = L::accessoryCount;
    onClick("btnProduction", [this] { gotoProduction(); });
    onClick("btnEdit", [this] { gotoIngame(); });

    design_ = IngameScreen::myCurrentDress;
    if (!design_)
        logWarn("output screen: no design lent by the decorating screen; the picture shows the form alone");
    // The design has to hang on the mannequin before the picture is taken, and the mannequin is
    // hidden just after it. The picture is needed as a file; what the player sees is the dressed
    // figure.
    placeDesign();
    crateGarment();
    requireChild<DisplayObject>(*this, "mannequin")->setVisible(false);

    career::showBackground(*requireChild<MovieClip>(*this, "mc_Bg"),
                           *requireChild<DisplayObjectContainer>(*this, "challenge_bg"));
    requireChild<DisplayObject>(*this, "designerMc")->setVisible(career());
    if (career()) {
        career::showCareerFigure(*figure, Game::currentCust, Game::currentCustID);
    } else {
        // Without a contest in hand the first figure is shown, so the screen still opens.
        const ContestRecord* contest = career::contestInHand();
        career::showContestFigure(*figure, contest ? int(contest->custNo) : 1);
    }
    alignButtons();
    // Shows the studio's working balance, which becomes totalCoins when Production is tapped.
    setText(*this, "gemCountMc/coins", std::to_string(int32_t(G::inGameCoins)));
    setText(*this, "gemCountMc/gems", std::to_string(int32_t(G::totalGems)));
    if (design_) design_->setVisible(false);
}

// Moves the lent design onto the form at its natural scale and at the place its kind and cut call
// for. An id or cut without a place leaves the design's position alone. A career bag also has its
// cut number recorded with the order.
void OutputScreen::placeDesign() {
    if (!design_) return;
    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    design_->setScale(1);
    design_->setBackPartsVisible(false);
    mannequin->addChild(design_);
    if (auto p = career::designPosition(G::SELECTED_DESIGN, cutNumber())) design_->setPosition(p->x, p->y);
    if (career() && G::SELECTED_DESIGN == "bagScreen" && sql())
        career::OrderItems(*sql(), career::loopWallClock())
            .recordBag(orderInHand(), itemInHand(), cutNumber());
}

// The cut is the frame on which the garment clip stands; without a design or garment it counts as
// 1.
int OutputScreen::cutNumber() const {
    return design_ && design_->garment ? design_->garment->currentFrame() : 1;
}

// The label of the same frame, stored with a contest garment by setState. It is empty without a
// garment.
std::string OutputScreen::cutLabel() const {
    return design_ && design_->garment ? design_->garment->currentFrameLabel() : std::string();
}

// =====================================================================================
// The picture
// =====================================================================================

void OutputScreen::crateGarment() {
    // Career and contest pictures live in separate folders, made before the first write into them.
    ensureFolder(files(), career() ? "ModivaneResource" : "ModivaneChallengeResource");
    auto mannequin = requireChild<DisplayObjectContainer>(*this, "mannequin");
    auto body = requireChild<DisplayObject>(*mannequin, "main");
    // Nearly invisible, the body stays out of the picture to the eye but still counts in the
    // visible bounds by which the picture is framed. It gets its full opacity back once the
    // picture is taken.
    body->setAlpha(0.01);

    career::GarmentPicture picture = career::takeGarmentPicture(*mannequin, *body, G::SELECTED_DESIGN);
    frame_ = picture.frame;
    bytes_ = std::move(picture.png);
    body->setAlpha(1);
    // Goes before updateDB because it sets path_, which the career record stores.
    saveGarment();
    updateDB();
}

// Starts a write of the kept bytes and returns without waiting; pictureWritten gets the outcome.
// gotoProduction calls it again after a failed write, so it relies on bytes_ staying in place.
void OutputScreen::saveGarment() {
    path_ = career() ? ImageWriter::careerPicturePath(Game::currentCustID, Game::currentOrderID,
                                                      Game::currentItemID)
                     : ImageWriter::contestPicturePath(
                           career::contestInHand() ? career::contestInHand()->theme : "", G::challengeItem);
    // The figure reads the new picture back: only once it is completely written.
    picture_ = Picture::writing;
    // The handler must not reach a screen that has gone: the weak pointer is tested when the
    // answer comes, and clearing the scope cuts the connection.
    std::weak_ptr<DisplayObject> weak = self();
    auto written = std::make_shared<Connection>();
    *written = ImageWriter::getInstance().imageSaveComplete.connectOnce(
        scope().guard([this, weak, written](bool ok) {
            if (!weak.expired()) pictureWritten(ok);
        }));
    scope().onClear([written] { written->disconnect(); });
    // Called last, with the state already at writing and the listener connected, so an answer that
    // comes during the call is neither missed nor overwritten.
    ImageWriter::getInstance().saveImage(path_, bytes_);
}

// Takes the outcome of a write, the first one or a retry. The figure is dressed once, after the
// first answer, even if that write failed. A Production tap that came too early is then carried
// out or refused.
void OutputScreen::pictureWritten(bool ok) {
    picture_ = ok ? Picture::written : Picture::failed;
    if (!ok) logWarn("output screen: the garment's picture was not written; Production waits for it");
    if (!dressed_) {
        dressed_ = true;
        dressFigure();
    }
    if (!productionWaiting_ || acted_) return;
    // Cleared before gotoProduction is called, because that method returns at once while it is
    // set.
    productionWaiting_ = false;
    if (ok)
        gotoProduction();
    else
        refuseProduction();
}

void OutputScreen::refuseProduction() {
    logWarn("output screen: Production refused, the garment's picture cannot be written");
    openPopup("addPopUp", "saveFailed");
}

// A career garment gets the picture's path in its order row; a contest garment is entered as
// "start" with its cut and times.
void OutputScreen::updateDB() {
    if (career()) {
        if (sql())
            career::OrderItems(*sql(), career::loopWallClock())
                .recordOutput(orderInHand(), itemInHand(), path_);
    } else {
        setState("start");
    }
}

// =====================================================================================
// Dressing and layout
// =====================================================================================

void OutputScreen::dressFigure() {
    std::vector<career::OutfitPiece> pieces;
    if (career()) {
        if (sql()) pieces = career::careerOutfit(*sql(), Game::currentCustID, Game::currentOrderID);
    } else if (const ContestRecord* contest = career::contestInHand()) {
        pieces = career::contestOutfit(*contest);
    }
    dresser_->dress(std::move(pieces));
}

// Places the buttons and the designer's panel by the edges of the shown area and writes the
// comment and captions.
void OutputScreen::alignButtons() {
    for (const char* b : {"btnEdit", "btnProduction"})
        requireChild<DisplayObject>(*this, b)->setY(DocumentClass::bottomY - 140);
    requireChild<DisplayObject>(*this, "gemCountMc")->setY(DocumentClass::topY + 170);
    auto panel = requireChild<MovieClip>(*this, "designerMc");
    panel->setY(DocumentClass::topY + 135);
    panel->gotoAndStop(int(G::currentCity));
    requireChild<MovieClip>(*panel, "box")->gotoAndStop(1);

    // Alternates the two sets of comments: with switchText true this opening takes variant 1 and
    // the next one variant 0. The switch is flushed so that the turn survives a restart, and it
    // moves on in a contest too, where no comment is written.
    const career::Variant v = career::takeVariant(Game::switchText);
    Game::switchText = v.nextSwitchText;
    DocumentClass::flushSharedObjectData();
    if (career()) {
        const career::CommentText c =
            career::designerComment(G::orderHearts, v.variant, G::currentCity, accessoryCount_);
        setText(*panel, "box/heartText", shellseams::otherText(c.record, c.letter));
    }
    setText(*this, "btnEdit/txt", shellseams::otherText(37, "E"));
    setText(*this, "btnProduction/txt", shellseams::otherText(33, "N"));
}

// =====================================================================================
// Production
// =====================================================================================

void OutputScreen::gotoProduction() {
    // A tap is ignored after an action has begun and while an earlier tap still waits for the
    // picture.
    if (acted_ || productionWaiting_) return;
    if (picture_ != Picture::written) {
        // Nothing is committed for a garment whose picture is not on disk.
        productionWaiting_ = true;
        // A failed write is tried again on the tap. The waiting flag is already set, so
        // pictureWritten continues with Production or shows the refusal.
        if (picture_ == Picture::failed) saveGarment();
        return;
    }
    // Set before the advertisement and the commit, so neither a second tap nor Edit can come in
    // between.
    acted_ = true;
    ShellServices& shell = services();
    shell.updateAdFrequency();
    shell.showInterStitial();
    if (career())
        careerProduction();
    else
        contestProduction();
}

void OutputScreen::careerProduction() {
    // Steps 2 to 9 are one game action: the wallet, the row and the saves are kept together or, when
    // they cannot be saved, not at all, and the design stays on this screen to be produced again.
    GameAction action("production start");
    {
        // Copies of the working values that the steps below clear. The inner block keeps these
        // names apart from the second accessories further down.
        const int accessories = L::accessoryCount, orderPercent = G::orderPercent;
        const GarmentTypeSummary summary = L::typeArray;
        const bool pattern = L::isPatternAdded, print = L::isPrintAdded, texture = L::isTextureAdded;
        const Int32 spent = G::coinsSpent, after3 = L::accCostAfter3;
        // Captured by value, so a refused commit puts back what the ledger held before the first
        // change and the garment can be produced again at the same cost.
        action.onRefused([=] {
            L::accessoryCount = accessories;
            G::orderPercent = orderPercent;
            L::typeArray = summary;
            L::isPatternAdded = pattern;
            L::isPrintAdded = print;
            L::isTextureAdded = texture;
            G::coinsSpent = spent;
            L::accCostAfter3 = after3;
        });
    }
    StateServices& tracker = StateServices::current();
    // 1. The same bytes to the same path.
    ImageWriter::getInstance().saveImage(path_, bytes_);
    // 2. The studio wallet is committed.
    G::totalCoins = G::inGameCoins;
    // 3. The counts, with the accessory count as it is before the working values go.
    const int accessories = L::accessoryCount;
    // Has to precede the reset of typeArray, from which the counts are read.
    const career::UsageCounts counts = career::usageCounts(L::typeArray, accessories);
    L::isPatternAdded = L::isPrintAdded = L::isTextureAdded = false;
    // 4.
    const GarmentTypeSummary& s = L::typeArray;
    const std::string c = G::cityName + " - " + G::custName + " - " + G::profession + " - Start Production";
    // Asked once and used twice, for the "Item" event and for the production time after the
    // commit.
    const std::string kind =
        sql() ? career::OrderItems(*sql(), career::loopWallClock())
                    .itemType({Game::currentCustID, Game::currentOrderID}, Game::currentorderNum)
              : std::string();
    const std::pair<std::string, std::pair<std::string, std::string>> events[] = {
        {"Patterns Used", {"Name", s.Pattern}},
        {"Patterns Used", {"Coins", std::to_string(int32_t(s.PatternCoin))}},
        {"Prints Used", {"Name", s.Print}},
        {"Prints Used", {"Coins", std::to_string(int32_t(s.PrintCoin))}},
        {"Texture Used", {"Name", s.Texture}},
        {"Texture Used", {"Coins", std::to_string(int32_t(s.TextureCoin))}},
        {"Colours Used", {"Name", "Color"}},
        {"Colours Used", {"Coins", std::to_string(int32_t(s.ColorCoin) + int32_t(s.PatternColorCoin))}},
        {"Add-Ons Used", {"Name", "Add-Ons"}},
        {"Add-Ons Used", {"Coins", std::to_string(int32_t(s.AccCoin))}},
        {c, {"Coin Balance", std::to_string(int32_t(G::totalCoins))}},
        {c, {"Coin Spent", std::to_string(int32_t(G::coinsSpent))}},
        {c, {"No. of Patterns Used", std::to_string(counts.patterns)}},
        {c, {"No. of  Colours Used", std::to_string(counts.colors)}},
        {c, {"No. of Add - Ons Used", std::to_string(counts.accessories)}},
        {c, {"No. of Texture Used", std::to_string(counts.textures)}},
        {c, {"No. of Prints Used", std::to_string(counts.prints)}},
        {c, {"Item", kind}},
    };
    for (const auto& [category, e] : events) tracker.triggerEvent(category, e.first, e.second);
    // 5. The design's working values.
    G::orderPercent = 0;
    L::accessoryCount = 0;
    L::typeArray = GarmentTypeSummary{};
    // 6. and 8. The row: in production, with the counts, the score (the full coins unless more than
    // three accessories were placed) and the hearts.
    career::ProductionRecord record;
    record.coinSpent = int32_t(G::coinsSpent);
    record.patterns = counts.patterns;
    record.colors = counts.colors;
    record.prints = counts.prints;
    record.textures = counts.textures;
    record.accessories = counts.accessories;
    // With 500 coins spent, 120 of them on accessories after the third, four accessories score
    // 380; with three or fewer the score is 500. It reads accCostAfter3, so it has to come before
    // step 9 sets that to 0.
    record.score = career::productionScore(G::coinsSpent, accessories, L::accCostAfter3);
    record.hearts = int32_t(G::orderHearts);
    if (sql())
        career::OrderItems(*sql(), career::loopWallClock())
            .recordProduction(orderInHand(), itemInHand(), record);
    // 7. The container's customer table follows the row.
    if (auto* table = Game::cityArr(G::currentCity)) {
        // Both numbers count from 1. A 0 would wrap to a huge index here, so the condition below
        // tests the signed numbers as well as the sizes before anything is indexed.
        const std::size_t entry = std::size_t(Game::currentCust - 1),
                          item = std::size_t(Game::currentorderNum - 1);
        if (Game::currentCust >= 1 && entry < table->size() && Game::currentorderNum >= 1 &&
            item < (*table)[entry].orderList.size()) {
            std::string& status = (*table)[entry].orderList[item].status;
            // Holds a reference to the table's own string, so the table must not be resized or
            // replaced before the action is committed.
            action.onRefused([&status, was = status] { status = was; });
            status = "production";
        }
    }
    // 9.
    G::coinsSpent = 0;
    L::accCostAfter3 = 0;
    DocumentClass::flushSharedObjectData();
    DocumentClass::flushCoinDB();
    // A refusal leaves the player on this screen, with no tap event sent and no change of screen.
    if (!action.commit()) {
        acted_ = false;  // the player was told; Production may be tapped again
        return;
    }
    // 10. to 12.
    const int64_t t = itemTimeOf(kind);
    StateServices& after = StateServices::current();
    after.triggerEvent("End Screen", "Tap");
    after.triggerEvent("End Screen - SP", "Tap");
    if (DocumentClass::isGameCompleted) after.triggerEvent("End Screen - Bonus", "Tap");
    // A garment without production time has no countdown to show, so the player goes straight back
    // to the order board.
    if (t <= 0)
        changeScreen("customerOrderScreen", "customerScreen");
    else
        changeScreen("productionScreen", "customerOrderScreen");
}

// The contest counterpart of careerProduction, without a GameAction around it. The coins are added
// to what the contest has cost so far, since one contest can hold several garments.
void OutputScreen::contestProduction() {
    StateServices& tracker = StateServices::current();
    tracker.triggerEvent(G::spclThemeTapped ? "End Screen - FW" : "End Screen - MP", "Tap");
    tracker.triggerEvent(G::spclThemeTapped ? "FW - Start Production" : "MP - Start Production", "Tap");
    G::totalCoins = G::inGameCoins;
    if (ContestRecord* contest = career::contestInHand())
        contest->coinSpent = contest->coinSpent + G::coinsSpent;
    // Cleared after the contest has taken the amount, so the next garment starts from 0.
    G::coinsSpent = 0;
    L::accCostAfter3 = 0;
    if (const ContestRecord* contest = career::contestInHand(); contest && contest->beachwear == "no")
        G::manageChallengeOrders();
    // Records the garment as in production and sets its notification; the screen is chosen
    // afterwards from the same production time.
    setState("production");
    const int64_t t = itemTimeOf(G::challengeItem);
    if (t <= 0)
        changeScreen("challengeOrderScreen", G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen");
    else
        changeScreen("productionScreen", "challengeOrderScreen");
}

// Writes the contest garment with its state, times and cut. For "production" it also replaces the
// contest's pending notifications with one for this garment. Without a contest in hand, or if the
// garment could not be recorded, nothing is scheduled.
void OutputScreen::setState(const std::string& state) {
    ContestRecord* contest = career::contestInHand();
    if (!contest) return;
    const int64_t t = itemTimeOf(G::challengeItem);
    // Read once and used for both the ready time and the delay, so the two cannot drift apart.
    const int64_t now = career::loopWallClock()();
    const int64_t ready = career::readyTimeMs(now, t);
    ContestOutfit* written =
        ContestGarments::recordDesign(G::contestId, G::challengeItem, state, t, ready, cutLabel());
    if (!written) return;
    const ContestOutfit& outfit = *written;
    if (state == "production") {
        const int64_t delay = career::secondsLeft(ready, now);
        career::CareerServices& services = career::CareerServices::current();
        if (services.notificationsSupported()) {
            // The stored length is limited by the list itself: a length of 5 with 3 listed items
            // gives 3, and a negative length gives 0.
            const std::size_t n =
                std::min(std::size_t(std::max(int32_t(contest->orderLength), 0)), contest->allItem.size());
            for (std::size_t i = 0; i < n; ++i) {
                // A listed garment without an outfit yet has no time stamp, so its id is made from
                // an empty string.
                auto it = contest->outfits.find(contest->allItem[i]);
                services.cancelLocalNotification(career::notificationId(
                    it == contest->outfits.end() ? std::string() : it->second.timeStamp));
            }
            // Comes after the cancelling loop. This garment may be in the list too, and the loop
            // would then cancel the notification just set.
            DocumentClass::setLocalNotificationForChallenge(int32_t(delay),
                                                            career::notificationId(outfit.timeStamp),
                                                            career::challengeReadyText(G::challengeItem));
        }
    }
}

// =====================================================================================
// Edit and resetDB
// =====================================================================================

void OutputScreen::gotoIngame() {
    if (acted_) return;
    acted_ = true;
    resetDB();
    if (design_ && design_->parent()) design_->parent()->removeChild(design_);
    changeScreen("removeoutputScreen", G::SELECTED_DESIGN);
}

// Undoes what updateDB recorded when the screen opened: a career garment loses its output in the
// order row, a contest garment goes back to its first state. The wallet and the ledger are left
// alone, as Production alone commits them.
void OutputScreen::resetDB() {
    if (career()) {
        ensureFolder(files(), "ModivaneResource");
        if (sql())
            career::OrderItems(*sql(), career::loopWallClock()).dropOutput(orderInHand(), itemInHand());
        return;
    }
    // The contest garment back to "start"; its picture stays for the next one to overwrite.
    ContestGarments::applyState(G::challengeItem, "start", G::contestId);
    DocumentClass::flushSharedObjectData();
}
