/*
 * Shows the order in hand as a customer panel and a scrolling list of garment rows, built from the
 * state that OrderItems reports for Game's current customer and order ids. setUp lays out the
 * panel and rows first, since the scroll area is measured from them, and starts a one-second timer
 * when a row is in production. A tap on a row records its number in Game before a popup or the
 * next screen acts on it, and the popup's answer comes back through finishGarment or resetDB. A
 * change to a row ends in rebuild, which asks for a new board.
 */
#include "career/orderBoard/CustomerOrderScreen.h"

#include <algorithm>
#include <utility>

#include "career/rules/OrderBoardRules.h"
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

// Shared by successive boards: onFinish fills it, finishGarment empties it, and setUp drops it
// when no popup is open.
std::optional<CustomerOrderScreen::PendingFinish> CustomerOrderScreen::pendingFinish;

namespace {

using G = GameObj;

// The board's captions shrink to fit their boxes, no smaller than this.
constexpr double kMinTextSize = 12;

// currentCust counts from 1, so customer 3 is entry 2 of the city's table. Null comes back when
// the city has no table or the number lies outside it, and buildPanel then falls back on GameObj's
// name and profession. The pointer leads into the table itself, so use it at once and do not store
// it.
const CityCustomer* customerInHand() {
    auto* table = Game::cityArr(G::currentCity);
    if (!table || Game::currentCust < 1 || std::size_t(Game::currentCust) > table->size()) return nullptr;
    return &(*table)[std::size_t(Game::currentCust) - 1];
}

// The suffix brings its own separator: " - Preview" gives "city - customer - profession -
// Preview".
std::string category(const std::string& suffix) {
    return G::cityName + " - " + G::custName + " - " + G::profession + suffix;
}

}  // namespace

CustomerOrderScreen::CustomerOrderScreen(ScreenContext& context)
    : Screen(context, "CustomerOrderScreen", "customerOrderScreen") {}

CustomerOrderScreen::~CustomerOrderScreen() = default;

// A copy of the two ids, so a key kept in pendingFinish still names the old order after Game moves
// on to another, which is what finishGarment compares.
career::OrderKey CustomerOrderScreen::order() const {
    return {Game::currentCustID, Game::currentOrderID};
}

// Needs an open connection in sqlConn, as it is dereferenced here.
career::OrderItems CustomerOrderScreen::items() {
    return career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock());
}

void CustomerOrderScreen::setUp() {
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("EvenLevel", true);

    // The order matters: build places the panel and creates rowsBox_, and buildScroll reads the
    // positions of both. setTexts comes later because it walks the finished rows_.
    build();
    buildScroll();

    requireChild<MovieClip>(*this, "patch")->gotoAndStop("client");
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kMinTextSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);

    // Without a running garment nothing on the board changes with time, so no timer is made and
    // timer_ stays null.
    const bool anyInProduction =
        std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.inProduction; });
    if (anyInProduction) {
        timer_ = scope().timer(1000, 0);
        scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTime(); });
        timer_->start();
    }

    // A row that fell due while the message popup asked about another rebuilds the board above the
    // popup; the popup is put back on top, so its question can still be answered (it acts only on the
    // garment in hand).
    if (Game* game = instance(); game && game->popUp && game->popUp->parent() == game)
        game->setChildIndex(game->popUp, game->numChildren() - 1);
    else
        pendingFinish.reset();  // no question open: an earlier Finish was answered No

    // The flag is set and flushed before the popup opens, so the introduction is not offered again
    // on the next board, including one made by rebuild.
    if (!G::isNormTutShown) {
        G::isNormTutShown = true;
        DocumentClass::flushSharedObjectData();
        openPopup("addChallengePopUp", "normalMode");
    }
    setTexts();
}

void CustomerOrderScreen::build() {
    const double top = DocumentClass::topY;
    const double bottom = DocumentClass::shownBottomY();
    auto patch = requireChild<DisplayObject>(*this, "patch");
    patch->setY(top - 168);
    auto deliver = requireChild<MovieClip>(*this, "btnDeliver");
    deliver->setY(bottom - 125.25);
    deliver->gotoAndPlay(1);
    auto preview = requireChild<DisplayObject>(*this, "btnPreview");
    preview->setY(bottom - (preview->height() + 11));
    requireChild<DisplayObject>(*this, "whitePatch")->setY(bottom - 134);

    buildPanel();
    buildRows();

    onClick("btnPreview", [this] { onPreview(); });
    onClick("patch/btnBack", [this] {
        scope().clear();
        changeScreen("customerScreen", "levelSelect");
    });
    // The tap handler is attached just when the order is complete, and the Preview button's place
    // depends on the same answer, as it shares the bottom band with Deliver.
    const bool complete = items().trackOrderComplete(order());
    deliver->setVisible(complete);
    if (complete) onClick("btnDeliver", [this] { onDeliver(); });
    preview->setX(career::previewX(complete));
}

// Fills the panel and moves it below the patch. The picture goes by the customer's place in the
// city (currentCust), the psst line by the customer's id (currentCustID).
void CustomerOrderScreen::buildPanel() {
    auto patch = requireChild<DisplayObject>(*this, "patch");
    auto panel = requireChild<DisplayObjectContainer>(*this, "custDetail");
    requireChild<MovieClip>(*panel, "cust")->gotoAndStop(career::customerPictureState(Game::currentCust));
    const CityCustomer* c = customerInHand();
    // The box under the picture holds one line: a long name takes a smaller type, not a second line.
    fitText(*panel, "txtName", c ? c->name : G::custName, 14);
    auto profession = requireChild<TextField>(*panel, "txtProfession");
    profession->setText(c ? c->profession : G::profession);
    auto event = requireChild<TextField>(*panel, "txtEvent");
    event->setHtmlText("<b>Event:</b> " + (c ? c->event : std::string()));
    auto tip = requireChild<TextField>(*panel, "txtTip");
    tip->setHtmlText("<b>Tip:</b> " + (c ? c->tip : std::string()));
    // Measured after the event text is set, because the tip has to move down when the event wraps
    // to more lines.
    const career::EventTipPlacement place = career::eventTipPlacement(event->textHeight());
    event->setY(place.eventY);
    tip->setY(place.tipY);

    std::string psst;
    // A customer without a psst record leaves the string empty, and the field is still set so that
    // it shows nothing.
    if (auto record = career::psstRecord(Game::currentCustID))
        psst = career::psstLine(DocumentClass::TipText.city(*record, "J"));
    // The psst line wraps: a longer one takes more lines at the same size.
    requireChild<TextField>(*panel, "txtTip1")->setText(psst);
    // Taken in this screen's coordinates, in which the panel is placed too. buildScroll later
    // starts the list from the panel's new position.
    const Rect band = patch->getBounds(this);
    panel->setY(band.bottom() + 20);
}

void CustomerOrderScreen::buildRows() {
    rowsBox_ = std::make_shared<Sprite>();
    rowsBox_->setName("rows");
    career::OrderItems it = items();
    const career::OrderKey key = order();
    // Rows are numbered from 1, the number by which OrderItems, the handlers and
    // Game.currentorderNum know a garment.
    const int count = it.rowCount(key);
    double y = 0;
    for (int n = 1; n <= count; ++n) {
        Row row;
        row.number = n;
        row.tab = symbols().create("OrderDetailTab");
        row.tab->setName("order_" + std::to_string(n));
        row.tab->props()["id"] = n;
        const std::string status = it.status(key, n);
        // Chooses the tab's state first, since the height that stacks the next row is read from
        // the tab below.
        wireRow(row, status);
        auto option = requireChild<MovieClip>(*row.tab, "option");
        // The frame label is the garment type plus "Screen", so "bag" shows "bagScreen". onStart
        // reads this label back as the id of the screen to open, so the labels and the screen ids
        // have to agree.
        option->gotoAndStop(it.itemType(key, n) + "Screen");
        if (auto letter = career::optionCaptionLetter(option->currentFrame()))
            fitText(*option, "txt", shellseams::otherText(40, std::string(1, *letter)), kMinTextSize);
        row.tab->setY(y);
        rowsBox_->addChild(row.tab);
        y += row.tab->height();
        rows_.push_back(std::move(row));
    }
}

// Sets one tab to the look of its status and attaches the handlers that look allows. The tab's
// children differ by state: the countdown and Finish belong to a row in production, Start and
// Ready to the others. setTexts and updateTime rely on the same split through row.inProduction.
void CustomerOrderScreen::wireRow(Row& row, const std::string& status) {
    const career::BoardRow look = career::boardRow(status);
    auto& tab = *row.tab;
    tab.gotoAndStop(look.assetState);
    // The handlers keep this copy of the number. The Row is a local of buildRows that is moved
    // into rows_ afterwards, so a captured reference to it would dangle.
    const int n = row.number;
    row.inProduction = look.inProduction;
    if (look.inProduction) {
        // The countdown and the price stay blank until the first tick, one second after setUp.
        // shownPrice is 0 until then, so an earlier tap on Finish is judged at a price of 0.
        requireChild<MovieClip>(tab, "production/timerBar")->gotoAndStop(100);
        fitText(tab, "production/txtTimer", "", kMinTextSize);
        fitText(tab, "btnFinish/gemTxt", "", kMinTextSize);
    } else {
        requireChild<DisplayObject>(tab, "btnStart")->setVisible(look.startShown);
        requireChild<DisplayObject>(tab, "btnReady")->setVisible(look.readyShown);
    }
    requireChild<DisplayObject>(tab, "btnRemove")->setVisible(look.removeShown);
    auto wire = [&](const char* button, std::function<void()> fn) {
        scope().listen(*requireChild<DisplayObject>(tab, button), MouseEvent::CLICK,
                       [fn = std::move(fn)](Event&) { fn(); });
    };
    if (look.startShown) wire("btnStart", [this, n] { onStart(n); });
    if (look.finishShown) wire("btnFinish", [this, n] { onFinish(n); });
    if (look.removeShown) wire("btnRemove", [this, n] { onRemove(n); });
}

// Hangs the rows in a holder that starts 15 units below the panel's white backing and is cut off
// above the bottom band. It needs the panel in its final place and rowsBox_ already filled.
void CustomerOrderScreen::buildScroll() {
    auto panel = requireChild<DisplayObjectContainer>(*this, "custDetail");
    const Rect backing = requireChild<DisplayObject>(*panel, "whitePatch")->getBounds(this);
    const double bandTop = requireChild<DisplayObject>(*this, "whitePatch")->y();
    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    holder_->setPosition(50, backing.bottom() + 15);
    addChild(holder_);
    holder_->addChild(rowsBox_);
    const Rect rows = rowsBox_->getBounds(holder_.get());
    // The mask ends 15 units above the bottom band; the scroll bar stands 10 units inside the rows.
    const Rect window{0, 0, rows.width, bandTop - 15 - holder_->y()};
    // With the bottom band at 800 and the backing ending at 400, the holder stands at 415 and the
    // window is 800 - 15 - 415 = 370 units high.
    scroll_ = std::make_unique<ScrollList>(*holder_, rowsBox_, window, rows.right() - 10, symbols());
}

// Paths differ by row state, so the branch on inProduction has to match the state wireRow gave the
// tab.
void CustomerOrderScreen::setTexts() {
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    fitText(*this, "patch/txt", shellseams::otherText(5, "C"), kMinTextSize);
    fitText(*this, "btnPreview/txt", shellseams::otherText(34, "F"), kMinTextSize);
    fitText(*this, "btnDeliver/mc/txt", shellseams::otherText(34, "C"), kMinTextSize);
    for (Row& row : rows_) {
        auto& tab = *row.tab;
        fitText(tab, "btnRemove/txt", shellseams::otherText(37, "F"), kMinTextSize);
        if (row.inProduction) {
            fitText(tab, "btnFinish/txt", shellseams::otherText(33, "G"), kMinTextSize);
            fitText(tab, "production/txt", shellseams::otherText(37, "G"), kMinTextSize);
        } else {
            fitText(tab, "btnStart/txt", shellseams::otherText(38, "C"), kMinTextSize);
            fitText(tab, "btnReady/txt", shellseams::otherText(38, "J"), kMinTextSize);
        }
    }
}

// Runs once a second. OrderItems works out the remaining time and price of the watched rows and
// reports those that have just become ready; this method carries the result to the tabs.
void CustomerOrderScreen::updateTime() {
    std::vector<int> watched;
    for (const Row& r : rows_)
        if (r.inProduction) watched.push_back(r.number);
    career::OrderItems it = items();
    const career::OrderKey key = order();
    bool anyReady = false;
    for (const career::RowTick& t : it.tick(key, watched)) {
        auto found =
            std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.number == t.itemNo; });
        if (found == rows_.end()) continue;
        auto& tab = *found->tab;
        fitText(tab, "production/txtTimer", t.text, kMinTextSize);
        // A tick without a bar value leaves the bar on the frame it has.
        if (t.bar) requireChild<MovieClip>(tab, "production/timerBar")->gotoAndStop(*t.bar);
        // Kept for onFinish, so the player is asked for the price that was on the button when it
        // was tapped.
        found->shownPrice = t.price;
        fitText(tab, "btnFinish/gemTxt", std::to_string(t.price), kMinTextSize);
        anyReady = anyReady || t.madeReady;
    }
    // Every row that fell due in this tick is already marked; the board is built anew once.
    if (anyReady) {
        // The rebuild waits until the loop is over because it replaces the screen that owns rows_.
        // The timer stops first, so a further tick cannot ask for a second board.
        it.trackOrderComplete(key);
        if (timer_) timer_->stop();
        rebuild();
    }
}

// Names the garment for what follows. finishGarment and resetDB take no argument and the output
// screen reads the same two fields, so both are set together.
void CustomerOrderScreen::takeInHand(int number) {
    Game::currentorderNum = number;
    Game::currentItemID = career::itemID(number);
}

void CustomerOrderScreen::onStart(int number) {
    takeInHand(number);
    G::toastCount += 1;
    DocumentClass::flushSharedObjectData();
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.number == number; });
    // If the row is not found, SELECTED_DESIGN keeps its former value.
    if (row != rows_.end()) G::SELECTED_DESIGN = requireChild<MovieClip>(*row->tab, "option")->currentLabel();
    const std::string type = items().itemType(order(), number);
    StateServices& analytics = StateServices::current();
    const std::string cat = category(" - Start Client");
    analytics.triggerEvent(cat, "Start", type);
    analytics.triggerEvent(cat, "Opening Coins", std::to_string(int32_t(G::totalCoins)));
    analytics.triggerEvent(cat, "Customer Cycle", Game::currentOrderID == "ord2" ? "2" : "1");
    changeScreen(G::SELECTED_DESIGN, "customerOrderScreen");
}

// The garment is taken in hand and the offer remembered just for a confirmable finish. With too
// few gems the popup opens but Game's garment in hand stays as it was, and an offer of nothing
// opens no popup.
void CustomerOrderScreen::onFinish(int number) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.number == number; });
    if (row == rows_.end()) return;
    const int64_t price = row->shownPrice;
    const career::FinishOffer offer = career::OrderItems::offerFinish(price, G::totalGems);
    if (offer == career::FinishOffer::confirm) {
        takeInHand(number);
        pendingFinish = PendingFinish{order(), number, price};
    }
    if (auto label = career::finishPopupLabel(offer)) openPopup("addPopUp", *label);
}

void CustomerOrderScreen::finishGarment() {
    // Taking the offer out before it is checked means a second confirmation finds nothing and
    // cannot charge twice.
    std::optional<PendingFinish> pending = std::exchange(pendingFinish, std::nullopt);
    // Only the garment chosen when the popup opened, at the price it showed then.
    if (!pending || !(pending->order == order()) || pending->itemNo != Game::currentorderNum) return;
    career::OrderItems it = items();
    // A false result means that nothing was finished, so the gem count and the board stay as they
    // are.
    if (!it.finishGarment(pending->order, pending->itemNo, pending->price)) return;
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);
    it.trackOrderComplete(pending->order);
    DocumentClass::flushSharedObjectData();
    rebuild();
}

void CustomerOrderScreen::onRemove(int number) {
    takeInHand(number);
    openPopup("addPopUp", "removeOrder");
}

// Works on the number that onRemove put into Game before the popup opened. The order's
// completeness is worked out again after the re-do, as the garment no longer counts as ready.
void CustomerOrderScreen::resetDB() {
    career::OrderItems it = items();
    if (!it.redo(order(), Game::currentorderNum)) return;
    it.trackOrderComplete(order());
    rebuild();
}

void CustomerOrderScreen::onPreview() {
    StateServices::current().triggerEvent(category(" - Preview"), "Tap");
    openPopup("addPreviewScreen", "");
}

void CustomerOrderScreen::onDeliver() {
    // Set before deliver is called, so a second tap during the change of screen does not deliver
    // the order again.
    if (delivered_) return;
    delivered_ = true;
    if (items().deliver(order())) {
        changeScreen("rewardScreen", "");
    } else {
        delivered_ = false;  // refused (it could not be saved): the button may be tried again
    }
}

// Callers make this their last step, since the present board is being replaced.
void CustomerOrderScreen::rebuild() {
    changeScreen("customerOrderScreen", "customerScreen");
}

// The scroll list was built on *holder_, so it is released and destroyed before the holder is
// taken off and let go. The checks allow for a board whose scroll area was not built.
void CustomerOrderScreen::removeListeners() {
    timer_.reset();
    if (scroll_) scroll_->release();
    scroll_.reset();
    if (holder_) removeChild(holder_);
    holder_.reset();
    Screen::removeListeners();
}
