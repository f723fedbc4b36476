/*
 * Shows the current city's customers as a scrolling list of at most seven rows and leads from a
 * row to decorating, viewing or delivering its order. Set-up builds the rows from the stored order
 * items, then wraps them in a scroll list, and starts a one-second timer if an item is in
 * production. Each tick refreshes the rules kept in rows_ and redraws the rows that changed. A tap
 * finds its row by customer number and copies that customer into the Game and GameObj statics
 * before the screen changes.
 */
#include "career/customerList/CustomerScreen.h"

#include <algorithm>

#include "platform/assets/Bind.h"
#include "platform/controls/ScrollList.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/StateServices.h"

using namespace platform;

namespace {

using G = GameObj;

// The list's captions shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 12;

// Made afresh for each use over the shared connection, which must already be open because the
// pointer is dereferenced unchecked.
career::OrderItems items() {
    return career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock());
}

// Customer numbers count from 1: number 1 is element 0, while 0 or size + 1 gives null, as does a
// city without a table. The pointer refers into the table itself, so callers must not keep it past
// a change to the table.
const CityCustomer* cityCustomer(int number) {
    auto* table = Game::cityArr(G::currentCity);
    if (!table || number < 1 || std::size_t(number) > table->size()) return nullptr;
    return &(*table)[std::size_t(number) - 1];
}

}  // namespace

CustomerScreen::CustomerScreen(ScreenContext& context)
    : Screen(context, "CustomerScreen", "customerScreen") {}

CustomerScreen::~CustomerScreen() = default;

void CustomerScreen::setUp() {
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("OddLevel", true);

    // The order matters: setUpScreen creates and fills the container that setUpScroll measures,
    // and it sets itemInProduction, which decides below whether a timer is needed at all.
    setUpScreen();
    setUpScroll();

    if (itemInProduction) {
        timer_ = scope().timer(1000, 0);
        scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTime(); });
        timer_->start();
    }

    requireChild<MovieClip>(*this, "patch")->gotoAndStop("boutique");
    // The cast drops any fraction, so a total of 12.7 would show as 12.
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kMinTextSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);

    if (auto label = career::checkForDesignerScreen()) openPopup("addDesignerScreen", *label);
    handleText();
}

void CustomerScreen::setUpScreen() {
    auto list = career::selectCustomerSequence(G::currentCity);
    auto sequence = std::make_shared<CustSequenceList>();
    // A city without a sequence gets an empty list, so the builder and the row loop below always
    // have one to work on, and both use the same object.
    if (!list) list = sequence;
    const career::CustomerSequence seq =
        career::buildCustomerSequence(*DocumentClass::sqlConn, G::cityName, *list);
    // Nine customers give seven rows, while totCustCount keeps the uncapped total. The row loop
    // also stops at the end of the list, so a count of 5 with 3 entries makes 3 rows.
    custCount = std::min(seq.custCount, 7);
    totCustCount = seq.totCustCount;

    requireChild<DisplayObject>(*this, "patch")->setY(DocumentClass::topY - 168);
    container_ = std::make_shared<Sprite>();
    container_->setName("list");
    career::OrderItems it = items();
    double pos = 0;
    std::vector<career::CustomerRow> ruleRows;
    for (int i = 0; i < custCount && std::size_t(i) < list->size(); ++i) {
        const int n = (*list)[std::size_t(i)].number;
        const CityCustomer* c = cityCustomer(n);
        // A customer missing from the city table still gets a row: the city name followed by the
        // number serves as its ID and as the name shown, and the profession stays empty.
        const std::string custID = c ? c->id : G::cityName + std::to_string(n);
        Row row;
        row.tab = symbols().create("CustomerTab");
        row.tab->setName("customer_" + std::to_string(n));
        row.tab->props()["id"] = n;
        row.tab->props()["dbID"] = custID;
        row.tab->props()["orderID"] = std::string("ord1");
        auto& tab = *row.tab;
        fitText(tab, "txtName", c ? c->name : custID, kMinTextSize);
        fitText(tab, "txtProfession", c ? c->profession : "", kMinTextSize);
        requireChild<MovieClip>(tab, "cust")->gotoAndStop(n);

        row.rules = career::customerRow(it, n, {custID, "ord1"});
        const int count = int(row.rules.icons.size());
        tab.setPosition(0, pos);
        pos += 290;
        // The tab has four icon places. With three icons, order1 to order3 are shown and order4 is
        // hidden and skipped, which keeps the index k - 1 inside the icons vector.
        for (int k = 1; k <= 4; ++k) {
            auto icon = requireChild<MovieClip>(tab, "order" + std::to_string(k));
            icon->setVisible(k <= count);
            if (k > count) continue;
            const career::CustomerIcon& look = row.rules.icons[std::size_t(k) - 1];
            icon->gotoAndStop(look.label);
            requireChild<MovieClip>(*icon, "indicator")->gotoAndStop(look.indicator);
            if (look.indicator == 1) {
                icon->buttonMode = true;
                // The listener captures the numbers and not the row, because this local row is
                // moved into rows_ and the vector may move its elements again as it grows.
                scope().listen(*icon, MouseEvent::CLICK, [this, n, k](Event&) { showTrialScreen(n, k); });
            }
        }
        itemInProduction = itemInProduction || row.rules.inProduction;
        if (row.rules.offersDeliver) {
            isDeliverVisible = true;
            // Wiring the button before the row is moved is fine: deliverWired travels with the
            // row, so a later tick does not add a second listener.
            offerDeliver(row);
        } else {
            requireChild<DisplayObject>(tab, "btnDeliver")->setVisible(false);
            requireChild<DisplayObject>(tab, "btnView")->setVisible(true);
            fitText(tab, "btnView/txt", shellseams::otherText(33, "E"), kMinTextSize);
            scope().listen(*requireChild<DisplayObject>(tab, "btnView"), MouseEvent::CLICK,
                           [this, n](Event&) { showOrderScreen(n); });
        }
        container_->addChild(row.tab);
        ruleRows.push_back(row.rules);
        rows_.push_back(std::move(row));
    }

    auto promo = symbols().create("AlsoPlayTab");
    // The band and the notice follow the last row: after three rows pos is 870, so the promotion
    // sits at 870 and the notice at 1084.7.
    promo->setName("alsoPlay");
    promo->setPosition(0, pos);
    container_->addChild(promo);
    promo_ = std::make_unique<career::CrossPromoSlots>(*promo, scope(), "Boutique Screen", context());
    pos += 214.7;

    auto notice = requireChild<DisplayObjectContainer>(*this, "txtNotification");
    // Moved from the screen into the container so that it scrolls with the rows; updateTime looks
    // it up there by name.
    container_->addChild(notice);
    notice->setPosition(0, pos);
    notice->setVisible(career::showsWaitingNotice(ruleRows));
    // The notice wraps: a longer translation takes more lines at the same size.
    requireChild<TextField>(*notice, "txt")->setText(shellseams::otherText(6, "B"));

    onClick("patch/btnBack", [this] {
        scope().clear();
        changeScreen("levelSelect", "challengeScreen");
    });
}

// Swaps the view button for the deliver button. It can run again for the same row on later ticks:
// the caption and visibility are simply set again, and the flag keeps the click listener single,
// so one tap means one hand-over call.
void CustomerScreen::offerDeliver(Row& row) {
    auto& tab = *row.tab;
    fitText(tab, "btnDeliver/mc/txt", shellseams::otherText(34, "C"), kMinTextSize);
    requireChild<DisplayObject>(tab, "btnDeliver")->setVisible(true);
    requireChild<DisplayObject>(tab, "btnView")->setVisible(false);
    if (row.deliverWired) return;
    row.deliverWired = true;
    const int n = row.rules.number;
    scope().listen(*requireChild<DisplayObject>(tab, "btnDeliver"), MouseEvent::CLICK,
                   [this, n](Event&) { showFinalScreen(n); });
}

// Needs the patch at its final height and the container filled, since both are measured here. With
// the patch ending at 230 and the shown area at 1000, the holder sits at 240 and the window is 760
// high.
void CustomerScreen::setUpScroll() {
    auto patch = requireChild<DisplayObject>(*this, "patch");
    const Rect band = patch->getBounds(this);
    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    holder_->setPosition(50, band.bottom() + 10);
    addChild(holder_);
    container_->setX(-20);
    holder_->addChild(container_);
    const Rect rows = container_->getBounds(holder_.get());
    // The rows and the mask sit at x -20 in the holder; the scroll bar at x 700.
    const Rect window{-20, 0, rows.width, DocumentClass::shownBottomY() - holder_->y()};
    scroll_ = std::make_unique<ScrollList>(*holder_, container_, window, 700, symbols());
}

// Null when the number has no row. The pointer goes stale once rows_ grows or is cleared, so use
// it at once and do not store it.
CustomerScreen::Row* CustomerScreen::row(int number) {
    auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.rules.number == number; });
    return it == rows_.end() ? nullptr : &*it;
}

void CustomerScreen::updateTime() {
    std::vector<career::CustomerRow> ruleRows;
    for (const Row& r : rows_) ruleRows.push_back(r.rules);
    career::OrderItems it = items();
    // The tick works on a plain vector of rules, so they are copied out of rows_ and back by
    // position; both must keep the same order and length. The result names the changed customers
    // by number, not by position.
    const std::vector<int> changed = career::tickCustomerList(it, ruleRows);
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].rules = ruleRows[i];
    for (int n : changed) {
        Row* r = row(n);
        if (!r) continue;
        for (std::size_t k = 0; k < r->rules.icons.size(); ++k)
            requireChild<MovieClip>(*r->tab, "order" + std::to_string(k + 1) + "/indicator")
                ->gotoAndStop(r->rules.icons[k].indicator);
        if (r->rules.offersDeliver) {
            offerDeliver(*r);
            if (auto notice = container_->getChildByName("txtNotification")) notice->setVisible(false);
        }
    }
}

void CustomerScreen::takeInHand(const Row& r) {
    Game::currentCust = r.rules.number;
    Game::currentCustID = r.rules.order.custID;
    Game::currentOrderID = r.rules.order.orderID;
    // Name and profession are read back from the tab, so the statics hold what the row shows,
    // including the ID that stands in for an unknown customer's name.
    G::custName = requireChild<TextField>(*r.tab, "txtName")->text();
    G::profession = requireChild<TextField>(*r.tab, "txtProfession")->text();
}

void CustomerScreen::showTrialScreen(int number, int itemNo) {
    Row* r = row(number);
    if (!r) return;
    G::toastCount += 1;
    // The label set on the icon when the row was built is also the name of the screen opened at
    // the end of this method.
    G::SELECTED_DESIGN = requireChild<MovieClip>(*r->tab, "order" + std::to_string(itemNo))->currentLabel();
    // Must come before recordCustomer and the analytics category, which read the ID, name and
    // profession it stores.
    takeInHand(*r);
    Game::currentorderNum = itemNo;
    Game::currentItemID = career::itemID(itemNo);
    career::recordCustomer(Game::currentCustID);
    career::OrderItems it = items();
    it.checkItemTime(G::currentCity);
    const std::string type = it.itemType(r->rules.order, itemNo);
    const std::string cat = G::cityName + " - " + G::custName + " - " + G::profession + " - Start Client";
    StateServices& analytics = StateServices::current();
    analytics.triggerEvent(cat, "Start", type);
    analytics.triggerEvent(cat, "Opening Coins", std::to_string(int32_t(G::totalCoins)));
    analytics.triggerEvent(cat, "Customer Cycle", Game::currentOrderID == "ord2" ? "2" : "1");
    DocumentClass::flushSharedObjectData();
    changeScreen(G::SELECTED_DESIGN, "customerScreen");
}

void CustomerScreen::showOrderScreen(int number) {
    Row* r = row(number);
    if (!r) return;
    takeInHand(*r);
    career::recordCustomer(Game::currentCustID);
    changeScreen("customerOrderScreen", "customerScreen");
}

void CustomerScreen::showFinalScreen(int number) {
    Row* r = row(number);
    if (!r) return;
    takeInHand(*r);
    // The hand-over acts once: the list stays under the reward screen, and a second tap finds the order
    // already delivered.
    if (items().deliver(r->rules.order)) changeScreen("rewardScreen", "");
}

// Works on the customer and order last taken in hand, not on a row, so those statics must be set
// first.
void CustomerScreen::resetDB() {
    // Deliver removes the pictures the rows name as it hands the order over; this clears every picture
    // path the order can have, whatever its rows name now.
    items().deletePictures({Game::currentCustID, Game::currentOrderID});
}

void CustomerScreen::handleText() {
    fitText(*this, "patch/txt", shellseams::otherText(5, "B"), kMinTextSize);
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
}

// The null checks and the emptied rows_ let this clean-up run before set-up or a second time
// without harm. The tabs leave the container before rows_ is cleared, because the loop finds them
// through it, and the base class finishes last.
void CustomerScreen::removeListeners() {
    timer_.reset();
    if (scroll_) scroll_->release();
    scroll_.reset();
    if (container_)
        for (Row& r : rows_) container_->removeChild(r.tab);
    rows_.clear();
    Screen::removeListeners();
}
