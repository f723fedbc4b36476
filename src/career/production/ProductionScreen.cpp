/*
 * Runs the wait for one garment: a timer recomputes the countdown and the finish price from the
 * ready time, and leaves for the board once the garment is due. Contest garments go through the
 * production rules, career garments through an OrderItems made for the call at hand. The price
 * travels with the flow: a tick stores what it shows, a tap copies that, and the finish charges
 * the copy.
 */
#include "career/production/ProductionScreen.h"

#include "career/production/ProductionRules.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "state/GameObj.h"
#include "state/GameRecords.h"
#include "studio/picker/TrialStatics.h"

using namespace platform;

namespace {

// The screen's captions shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 12;

}  // namespace

ProductionScreen::ProductionScreen(ScreenContext& context)
    : Screen(context, "ProductionScreen", "productionScreen") {}

career::OrderKey ProductionScreen::order() const {
    return {Game::currentCustID, Game::currentOrderID};
}

void ProductionScreen::setUp() {
    const bool contest = career::contestMode();
    requireChild<MovieClip>(*this, "mc_Bg")->gotoAndStop(career::backgroundState(GameObj::currentCity));

    onClick("btnInstantFinish", [this] { onInstantFinish(); });
    // Gates onInstantFinish: a tap is ignored once finishGarment or removeListeners has cleared
    // this.
    finishWired_ = true;
    onClick("btnBack", [this] {
        // The studio's next music (the picker's soundCount) moves on with every Back.
        TrialStatics::soundCount = career::OrderItems::nextSoundCount(TrialStatics::soundCount);
        toBoard();
    });
    requireChild<MovieClip>(*this, "btnBack")->gotoAndStop(contest ? 2 : 1);

    auto counter = requireChild<DisplayObject>(*this, "gemCountMc");
    counter->setY(DocumentClass::topY + 170);
    auto band = requireChild<DisplayObjectContainer>(*this, "crossPromotion");
    // Uses the band's own height, then moves it 10 further down: with a shown bottom of 1000 and a
    // height of 200, y becomes 810.
    band->setY(DocumentClass::shownBottomY() - band->height() + 10);

    addTimer();
    showGems();
    promo_ = std::make_unique<career::CrossPromoSlots>(*band, scope(), "End Screen", context());

    DocumentClass::noOfGamePlays += 1;
    DocumentClass::flushSharedObjectData();

    // The message wraps: a longer translation takes more lines at the same size.
    requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(8, "B"));
    fitText(*this, "btnInstantFinish/txt", shellseams::otherText(33, "G"), kMinTextSize);
    fitText(*this, "btnBack/txt", shellseams::otherText(33, contest ? "I" : "H"), kMinTextSize);
    fitText(*band, "alsoPlayMC/txt", shellseams::otherText(8, "C"), kMinTextSize);
}

void ProductionScreen::addTimer() {
    career::OrderItems items(*DocumentClass::sqlConn, career::loopWallClock());
    // Comes before the readyTime() call at the end of this method, so the first countdown is based
    // on the order as beginProduction leaves it.
    if (!career::contestMode()) items.beginProduction(order(), Game::currentorderNum);
    // One tick per 1000 ms; the repeat count 0 sets no limit, so the ticks go on until the timer
    // is stopped or reset.
    timer_ = scope().timer(1000, 0);
    scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTime(); });
    timer_->start();
    // The countdown and the price show from the start; the ready test waits for the first tick.
    showTick(career::garmentTick(readyTime(), career::loopWallClock()()));
}

// An unknown contest garment gives 0, a moment long past; updateTime also tests for the missing
// outfit itself.
int64_t ProductionScreen::readyTime() const {
    if (career::contestMode()) {
        const ContestOutfit* outfit = career::contestGarmentInHand();
        return outfit ? career::stampMs(outfit->timeStamp) : 0;
    }
    career::OrderItems items(*DocumentClass::sqlConn, career::loopWallClock());
    return items.readyTime(order(), Game::currentorderNum);
}

// Keeps the price along with the texts, so that a tap offers exactly the number on the button.
void ProductionScreen::showTick(const career::GarmentTick& t) {
    shownPrice_ = t.price;
    fitText(*this, "txtTime", t.text, kMinTextSize);
    fitText(*this, "btnInstantFinish/gemTxt", std::to_string(t.price), kMinTextSize);
}

void ProductionScreen::updateTime() {
    const int64_t now = career::loopWallClock()();
    career::GarmentTick t;
    if (career::contestMode()) {
        const ContestOutfit* outfit = career::contestGarmentInHand();
        t = career::garmentTick(readyTime(), now);
        // Time run out, garment unknown or already ready: each ends the wait. The timer stops
        // before the mark and the screen change, so no later tick repeats them.
        if (t.ready || !outfit || outfit->status == "ready") {
            if (timer_) timer_->stop();
            career::markContestGarmentReady();
            toBoard();
            return;
        }
    } else {
        // The clock handed over is fixed at now, so everything in this tick is judged at the same
        // moment.
        career::OrderItems items(*DocumentClass::sqlConn, [now] { return now; });
        // One order number goes in, so only the front entry matters; the empty() test must stay
        // first, since front() on an empty vector is undefined.
        auto ticks = items.tick(order(), {Game::currentorderNum});
        // A garment no longer in production (made ready elsewhere) goes to the board as well.
        if (ticks.empty() || ticks.front().madeReady) {
            if (timer_) timer_->stop();
            toBoard();
            return;
        }
        t = {ticks.front().text, ticks.front().price, false};
    }
    showTick(t);
}

void ProductionScreen::onInstantFinish() {
    if (!finishWired_) return;
    // The timer keeps running after the tap, so shownPrice_ can change in the meantime. With 5
    // shown at the tap and 4 some ticks later, finishGarment still charges 5.
    tappedPrice_ = shownPrice_;
    if (auto label =
            career::finishPopupLabel(career::OrderItems::offerFinish(tappedPrice_, GameObj::totalGems)))
        openPopup("addPopUp", *label);
}

// The timer stops first, so no tick acts on the garment during the finish. The board follows
// whether or not the finish succeeded; only a success redraws the gem count.
void ProductionScreen::finishGarment() {
    if (timer_) timer_->stop();
    bool finished = false;
    if (career::contestMode()) {
        finished = career::finishContestGarment(tappedPrice_);
    } else {
        career::OrderItems items(*DocumentClass::sqlConn, career::loopWallClock());
        finished = items.finishGarment(order(), Game::currentorderNum, tappedPrice_);
    }
    if (finished) showGems();
    finishWired_ = false;
    toBoard();
}

void ProductionScreen::toBoard() {
    career::BoardTarget target = career::boardTarget();
    changeScreen(target.screen, target.previous);
}

// The counters do not follow the balances by themselves, so this runs at setup and again after a
// finish that took gems.
void ProductionScreen::showGems() {
    fitText(*this, "gemCountMc/coins", std::to_string(int32_t(GameObj::totalCoins)), kMinTextSize);
    fitText(*this, "gemCountMc/gems", std::to_string(int32_t(GameObj::totalGems)), kMinTextSize);
}

// Leaves timer_ null, which is why updateTime and finishGarment test it before calling stop().
void ProductionScreen::removeListeners() {
    timer_.reset();
    finishWired_ = false;
    Screen::removeListeners();
}
