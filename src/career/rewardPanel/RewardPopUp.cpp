#include "career/rewardPanel/RewardPopUp.h"

#include "career/rewardPanel/RewardPanelRules.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "state/GameObj.h"

using namespace platform;
using G = GameObj;

namespace {

std::pair<std::string, std::string> customerNames(int city, int tableIndex) {
    const std::vector<CityCustomer>* table = Game::cityArr(city);
    if (!table || tableIndex < 0 || std::size_t(tableIndex) >= table->size()) return {};
    const CityCustomer& c = (*table)[std::size_t(tableIndex)];
    return {c.name, c.profession};
}

void setCounter(DisplayObjectContainer& screen, const std::string& path, int32_t value) {
    if (auto t = std::dynamic_pointer_cast<TextField>(screen.getDescendant(path)))
        fitText(*t, std::to_string(value), kCounterMinSize);
}

}  // namespace

RewardPopUp::RewardPopUp(ScreenContext& context) : Popup(context, "RewardPopUp", "addRewardPopUp") {}

RewardPopUp::~RewardPopUp() = default;

career::RewardCollector RewardPopUp::collector() {
    return career::RewardCollector(*DocumentClass::sqlConn, career::loopWallClock(), customerNames);
}

void RewardPopUp::silentScan() {
    if (!DocumentClass::sqlConn) {
        NoOfCust = 0;
        return;
    }
    career::RewardCollector(*DocumentClass::sqlConn, career::loopWallClock(), customerNames).scan();
}

void RewardPopUp::setUp() {
    gotoAndStop(1);
    onClick("closeBtn", [this] { collectAllReward(); });
    calculateNoOfCust();
    const TextTable& t = DocumentClass::TipText;
    requireChild<TextField>(*this, "mc/txt")->setText(t.other(34, "C"));
    requireChild<TextField>(*this, "collectAll/txt")->setText(t.other(36, "H"));
    if (NoOfCust > 0) {
        setUpScroll();
        onClick("collectAll", [this] { collectAllReward(); });
        return;
    }
    // Nothing to collect: the panel never shows empty. It hides at once (taking no taps) and closes
    // itself on the next turn of the loop unless its opener has closed it first: the garment picker
    // and the design screen open and close it within their own set-up, where a close sent from here
    // would be queued behind the popups they open next (the tip) and take their place in the records.
    setVisible(false);
    std::weak_ptr<DisplayObject> weak = self();
    scope().after(0, [this, weak] {
        if (auto keep = weak.lock(); keep && parent()) closePopup("removeRewardPopUp");
    });
    DocumentClass::handleRewardVisibility();
}

void RewardPopUp::calculateNoOfCust() {
    orderArr_.clear();
    if (!DocumentClass::sqlConn) {
        NoOfCust = 0;
        return;
    }
    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    holder_->setPosition(rewardpanel::kHolderX, rewardpanel::kHolderY);
    for (const career::CollectEntry& e : collector().scan()) displayCustomer(e);
}

void RewardPopUp::displayCustomer(const career::CollectEntry& e) {
    orderArr_.push_back(e);
    auto row = symbols().create("RewardCustBar");
    row->setName(e.custID + "_" + e.orderID);
    row->setY(double(orderArr_.size() - 1) * rewardpanel::kRowHeight);
    requireChild<TextField>(*row, "txtName")->setText(e.custName);
    auto prof = requireChild<TextField>(*row, "txtProf");
    prof->setText(e.profession);
    prof->setVisible(false);
    auto city = requireChild<TextField>(*row, "txtCity");
    city->setText(e.cityID);
    city->setVisible(false);
    fitText(*row, "txtCoin", std::to_string(e.payout), kCounterMinSize);
    requireChild<MovieClip>(*row, "cust")->gotoAndStop(e.customer);
    requireChild<MovieClip>(*row, "heartBar")->gotoAndStop(rewardpanel::heartFrame(e.hearts));
    holder_->addChild(row);
    const std::size_t index = orderArr_.size() - 1;
    scope().listen(*requireChild<DisplayObject>(*row, "btnCollect"), MouseEvent::CLICK,
                   [this, index](Event&) {
                       if (index < orderArr_.size()) collectReward(orderArr_[index]);
                   });
}

void RewardPopUp::setUpScroll() {
    const rewardpanel::Layout l = rewardpanel::layoutFor(NoOfCust);
    auto box = requireChild<DisplayObject>(*this, "dynamicBox");
    box->setHeight(l.boxHeight);
    box->setY(l.boxY);
    requireChild<DisplayObject>(*this, "collectAll")->setY(l.collectAllY);

    // The rows are seen through a window as wide as they are; the scroll bar comes by their number.
    const Rect window{rewardpanel::kHolderX, rewardpanel::kHolderY, rewardpanel::kRowWidth,
                      rewardpanel::kWindowHeight};
    scroll_ =
        std::make_unique<ScrollList>(*this, holder_, window, rewardpanel::kTrackX, symbols(), l.scrollBar);
}

void RewardPopUp::refresh(const career::CollectOutcome& outcome) {
    Game* game = Game::getInstance();
    switch (outcome.refresh) {
        case career::CollectRefresh::cityMap:
            changeScreen("levelSelect", "introScreen");
            break;
        case career::CollectRefresh::studioCounters:
            if (game && game->ingameScreen) {
                setCounter(*game->ingameScreen, "gemCountMc/coins", G::inGameCoins);
                setCounter(*game->ingameScreen, "gemCountMc/gems", G::totalGems);
            }
            break;
        case career::CollectRefresh::updateReward:
            if (game) game->updateReward();
            break;
    }
}

void RewardPopUp::collectReward(const career::CollectEntry& entry) {
    // The panel may leave the display during the collect (its own close); it stays alive until done.
    auto keep = self();
    const career::CollectOutcome outcome = collector().collect(entry);
    if (outcome.result && outcome.result->challengeUnlockedPopup)
        openPopup("addVotePopup", "challengeUnlocked");
    refresh(outcome);
    closePopup("removeRewardPopUp");
    openPopup("addRewardPopUp");
}

void RewardPopUp::collectAllReward() {
    if (collecting_) return;
    collecting_ = true;
    auto keep = self();
    // The list this panel built; the panels each pass opens do not change it.
    const std::vector<career::CollectEntry> list = orderArr_;
    for (const career::CollectEntry& e : list) collectReward(e);
    // Nothing listed (the close button of a panel that is about to close): just close.
    if (list.empty()) closePopup("removeRewardPopUp");
}

void RewardPopUp::removeListeners() {
    if (scroll_) scroll_->release();
    Popup::removeListeners();
}
