/*
 * Lists the contest wins and pays them all with one tap. setUp fills a holder with one bar per
 * win, sizes the panel by the number of wins and puts the holder behind a scrolling window.
 * collectAll then credits, closes, refreshes the screen beneath and posts the claim, in that
 * order, and stops after the first step if the credit is refused.
 */
#include "contests/rewardPopup/ChallengeRewardPopUp.h"

#include "contests/ChallengeHelper.h"
#include "contests/rewardPopup/ChallengeRewardRules.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "state/GameObj.h"

using namespace platform;

ChallengeRewardPopUp::ChallengeRewardPopUp(ScreenContext& context)
    : Popup(context, "ChallengeRewardPopUp", "addChallengeRewardPopUp") {}

ChallengeRewardPopUp::~ChallengeRewardPopUp() = default;

void ChallengeRewardPopUp::setUp() {
    gotoAndStop(1);
    onClick("closeBtn", [this] { collectAll(); });
    onClick("collectAll", [this] { collectAll(); });

    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    holder_->setPosition(challengereward::kHolderX, challengereward::kHolderY);
    const std::vector<ContestWin>& wins = GameObj::prizeArray;
    // The holder is filled before the ScrollList is made over it.
    for (std::size_t i = 0; i < wins.size(); ++i) addBar(wins[i], i);

    const challengereward::Layout l = challengereward::layoutFor(wins.size());
    auto box = requireChild<DisplayObject>(*this, "dynamicBox");
    box->setHeight(l.boxHeight);
    box->setY(l.boxY);
    requireChild<DisplayObject>(*this, "collectAll")->setY(l.collectAllY);
    const Rect window{challengereward::kHolderX, challengereward::kHolderY, challengereward::kBarWidth,
                      challengereward::kWindowHeight};
    scroll_ = std::make_unique<ScrollList>(*this, holder_, window, challengereward::kTrackX, symbols(),
                                           l.scrollBar);

    const TextTable& t = DocumentClass::TipText;
    requireChild<TextField>(*this, "mc/txt")->setText(t.other(37, "B"));
    requireChild<TextField>(*this, "collectAll/txt")->setText(t.other(36, "H"));
    requireChild<TextField>(*this, "rewardPatch/txtTheme")->setText(t.other(6, "D"));
    requireChild<TextField>(*this, "rewardPatch/txtWin")->setText(t.other(7, "F"));
}

void ChallengeRewardPopUp::addBar(const ContestWin& win, std::size_t index) {
    auto bar = symbols().create("ChallengeRewardBar");
    bar->setName("bar_" + std::to_string(index + 1));
    // Bars stand at a fixed step, not at a measured height: bar_3 has index 2 and sits at y 220 in
    // the holder.
    bar->setY(double(index) * challengereward::kBarHeight);
    requireChild<TextField>(*bar, "txtTheme")->setHtmlText(win.theme);
    requireChild<DisplayObject>(*bar, "txtRate")->setVisible(false);

    const challengereward::BarLook look = challengereward::barLook(win);
    auto coin = requireChild<MovieClip>(*bar, "coinMc");
    // The frame is chosen first because the amount's field is looked up by a name that depends on
    // it: "coin" in frame 1, "gem" in the other.
    coin->gotoAndStop(look.coinFrame);
    requireChild<TextField>(*coin, look.coinFrame == 1 ? "coin" : "gem")->setText(look.coinText);
    requireChild<TextField>(*coin, "txtPlus")->setText(look.plus ? "+" : "");
    requireChild<DisplayObject>(*coin, "prizePatch")->setVisible(false);
    auto gem = requireChild<MovieClip>(*bar, "gemMc");
    gem->gotoAndStop(2);
    requireChild<TextField>(*gem, "gem")->setText(look.gemText);
    requireChild<DisplayObject>(*gem, "prizePatch")->setVisible(false);
    // A win of gems alone keeps this hidden, since coinMc already shows the gems.
    gem->setVisible(look.gemShown);
    holder_->addChild(bar);
}

void ChallengeRewardPopUp::collectAll() {
    // Both buttons lead here; the popup goes with the first tap.
    if (collected_) return;
    // Raised before the credit, so a further tap is turned away while this one is being handled.
    collected_ = true;
    // Holds the popup until the method returns, even if closing it drops the other references.
    auto keep = self();
    // Only a refused save fails this test. When every win was paid before, the result holds zeros,
    // and the popup still closes and the claim still goes out.
    if (!challengereward::creditWins()) {
        // Not saved, so not paid: the wins stay listed and unclaimed (a claim now would lose them at
        // the server), and the popup waits beneath the notice for another try.
        collected_ = false;
        return;
    }
    closePopup("removeChallengeRewardPopUp");
    if (Game* game = Game::getInstance()) game->checkScreen("result");
    ChallengeHelper::claimWins();
}

void ChallengeRewardPopUp::removeListeners() {
    // scroll_ stays null until setUp has made it.
    if (scroll_) scroll_->release();
    Popup::removeListeners();
}
