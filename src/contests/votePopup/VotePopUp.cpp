/*
 * Runs the contest dialog, whose look and behaviour come from a State chosen by label. showLabel
 * picks the State and its frame, checkFrameNum applies its texts, buttons and setup step, and act
 * answers the taps, passing plain closing ones to closeBy. The contest, page number and
 * fashion-week flag are shared through GameObj. G::votePopupLabel tells the container what follows
 * once the dialog has closed, so handlers clear it before close() when they want no follow-up.
 * closed_ stops taps and ticks from the moment of closing.
 */
#include "contests/votePopup/VotePopUp.h"

#include <algorithm>
#include <variant>

#include "contests/ChallengeHelper.h"
#include "contests/rules/ContestEntry.h"
#include "contests/votePopup/QualifyRules.h"
#include "contests/votePopup/VoteRewardRules.h"
#include "platform/anim/Timer.h"
#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/contestWire/ContestWire.h"
#include "state/GameAction.h"
#include "state/GameObj.h"

using namespace platform;
using namespace votepopup;

namespace {

using G = GameObj;

// Captions of buttons and counters no smaller than this; messages no smaller than kMinMessage.
constexpr double kMinCaption = 12;
constexpr double kMinMessage = 14;

// The note of a state that comes with a later part of the game.
constexpr const char* kPendingNote = "This dialog comes with a later part of the game.";

// Two sources are live counters read at the time of the call; a table text falls out of the switch
// to the lookup by record and letter.
std::string textOf(const Text& t) {
    switch (t.source) {
        case Source::challengeHeartNeed:
            return std::to_string(int32_t(G::challengeHeartNeed));
        case Source::storedHeart:
            return std::to_string(int32_t(G::storedHeart));
        case Source::table:
            break;
    }
    return shellseams::otherText(t.record, t.letter);
}

}  // namespace

// Keys of the vote batches already credited, oldest first. The list is static because a new dialog
// may show a batch that an earlier one has paid.
std::vector<std::string> VotePopUp::paidVoteBatches;

void VotePopUp::restoreDefaults() {
    paidVoteBatches.clear();
}

VotePopUp::VotePopUp(ScreenContext& context) : Popup(context, "VotePopUp", "addVotePopup") {}

void VotePopUp::setUp() {
    // What an earlier dialog left for the container to follow belongs to that dialog, which this one
    // replaced: the close of this one must not act on it.
    G::votePopupLabel.clear();
}

void VotePopUp::showLabel(const std::string& label) {
    // "qualify" serves fashion-week entries; an ordinary contest's accepted entry shows "qualify1".
    label_ = label == "qualify" && !G::spclThemeTapped ? "qualify1" : label;
    const std::string& shown = label_;
    // A label needs both a State and a frame in the art. If either is missing the dialog shows the
    // pending state, so state_ is never null after this call. An empty label without a State gets
    // there without a warning.
    state_ = stateOf(shown);
    if (state_ && frameOfLabel(shown) > 0) {
        gotoAndStop(shown);
    } else {
        if (state_ || !shown.empty()) logWarn("contest dialog: no state '", shown, "'; shown as pending");
        state_ = &pendingState();
        gotoAndStop("pending");
    }
    keepBlockerBeneath();
}

void VotePopUp::removeListeners() {
    // Taken off by the container (closed, or replaced by a newer dialog): nothing of it acts again.
    closed_ = true;
    Popup::removeListeners();
}

// If no label has been shown yet, showLabel runs first, which guarantees a State for apply to
// dereference.
void VotePopUp::checkFrameNum() {
    if (!state_) showLabel(label_);
    if (currentFrameLabel() == "pending") fitText(*this, "txt", kPendingNote, kMinMessage);
    apply(*state_);
}

// Texts and buttons are set before the setup step, because a setup step may close the dialog or
// write further texts of its own.
void VotePopUp::apply(const State& state) {
    for (const Text& t : state.texts) fitText(*this, t.child, textOf(t), kMinMessage);
    for (const Button& b : state.buttons) {
        if (b.caption) fitText(*this, b.child + "/txt", textOf(*b.caption), kMinCaption);
        const Action action = b.action;
        onClick(b.child, [this, action] { act(action); });
    }
    ShellServices& svc = services();
    switch (state.setup) {
        case Setup::deductionAlert: {
            const ContestRecord* record = contests::recordOf(G::contestId);
            // A contest that is no longer listed is shown with a zero fee.
            const GemCoinAmount fee = record ? record->cost : GemCoinAmount{};
            auto price = requireChild<MovieClip>(*this, "priceMC");
            price->gotoAndStop(contests::priceFrame(fee));
            // The frame decides which fields are written: frame 1 gets no gem text, frame 2 no
            // coin text, and any other frame gets both.
            if (price->currentFrame() != 2)
                fitText(*price, "coin", std::to_string(int32_t(fee.C)), kMinCaption);
            if (price->currentFrame() != 1)
                fitText(*price, "gem", std::to_string(int32_t(fee.G)), kMinCaption);
            fitText(*price, "txt", shellseams::otherText(12, "O"), kMinMessage);
            break;
        }
        case Setup::deductionFreeAlert:
            // No question: the dialog closes at once and the free fee is taken.
            close();
            chargeFee(true);
            break;
        case Setup::contestListRefresh:
            refreshContestList();
            break;
        case Setup::afterSubmission:
            afterSubmission();
            break;
        case Setup::lockedNotice:
            svc.triggerEvent("MP - Locked Pop-up", "Tap");
            break;
        case Setup::unlockedNotice:
            svc.triggerEvent("MP - Unlocked Pop-up", "Tap");
            break;
        case Setup::endVote:
            endVote();
            break;
        case Setup::tapAnywhere:
            // The blocker and the art are the dialog's own: every tap on the stage ends here.
            scope().listen(*this, MouseEvent::CLICK, [this](Event&) { act(Action::onClick); });
            break;
        case Setup::firstPage:
            // VoteThemeScreen::loadImage asks for whatever page pageNum holds, so a request
            // resumed after this state starts from the first page.
            G::pageNum = 1;
            break;
        case Setup::none:
            break;
    }
}

void VotePopUp::act(Action action) {
    // A closed dialog answers nothing more (a second tap within the same frame).
    if (closed_) return;
    // Holds the dialog until the handler returns, since members are still used after close().
    auto keep = self();
    ShellServices& svc = services();
    switch (action) {
        case Action::onYesClick:
            // The dialog closes before the fee is tried, so a notice about too few coins or gems
            // is not opened underneath it.
            close();
            chargeFee(false);
            return;
        case Action::onNoClick: {
            const ContestRecord* record = contests::recordOf(G::contestId);
            svc.triggerEvent("MP - Participate Pop-Up - No", "Amount",
                             std::to_string(record ? int32_t(record->cost.C) : 0));
            close();
            return;
        }
        // The grouped actions return from here because their handlers decide for themselves
        // whether the dialog closes; what breaks out of the switch ends in closeBy.
        case Action::discardYes:
            discardYes();
            return;
        case Action::showAllChallenge:
        case Action::showVoteTheme:
        case Action::onCustomers:
        case Action::onFeedback:
        case Action::reSubmitContest:
        case Action::showSpecialEvent:
            afterUploadAction(action);
            return;
        case Action::keepVoting:
        case Action::showAllVote:
        case Action::showParticipateContest:
            endVoteAction(action);
            return;
        case Action::onRewardAlertClick:
            close();
            if (DocumentClass::netConnectionAvailable)
                votingListRequest();
            else
                noInternet();
            return;
        case Action::onSignIn:
            // The registration that follows a sign-in resumes what asked for it (Screen::handleSignIn).
            svc.GsignIn();
            close();
            return;
        case Action::onPlayClick:
            // The events depend on the label shown. With any other label the tap is not reported,
            // but it still closes the dialog below.
            if (label_ == "failed")
                svc.triggerEvent("Select - Single Player (No Internet MP)", "Source",
                                 G::spclThemeTapped ? "FW" : "MP");
            else if (label_ == "overAlert" || label_ == "contestAlert")
                svc.visitEvent("No More challenges - Play Now", {});
            break;
        default:
            break;
    }
    closeBy(action);
}

void VotePopUp::closeBy(Action action) {
    // The outcome is worked out from the current screen and flags before anything is cleared or
    // closed, as the steps below may change them.
    const Closing c = closing(action, {DocumentClass::CurrentScreen, G::spclThemeTapped, G::isStoryShown});
    if (c.clearLabel) G::votePopupLabel.clear();
    if (c.clearTap) G::currentTap.clear();
    close();
    // Navigation comes last, after the dialog has been asked to go; without a next screen the
    // player stays where they are.
    if (c.next) changeScreen(c.next->id, c.next->previousScreen);
}

void VotePopUp::close() {
    // Set before the request goes out, so a second tap or a timer tick is ignored even if the
    // container has yet to take the dialog off.
    closed_ = true;
    closePopup("removeVotePopup");
}

// Charges the fee of the contest in G::contestId, then reports, notifies or opens the order board
// according to the result. It runs after close(), so it relies on GameObj and not on the dialog's
// children.
void VotePopUp::chargeFee(bool free) {
    ShellServices& svc = services();
    contests::FeeCharge charge;
    {
        // The fee and the started entry are kept together or not at all: a refused commit puts
        // the wallet and the record back, the notice says so, and the board does not open.
        GameAction action("contest fee");
        charge = contests::chargeFee(G::contestId);
        // Only a real charge is flushed and committed. The action ends with this block, before a
        // popup or a screen change starts.
        if (charge == contests::FeeCharge::charged) {
            DocumentClass::flushSharedObjectData();
            if (!action.commit()) return;
        }
    }
    // The charged case reads the record without a null test: it counts on contests::chargeFee
    // answering noContest for an id that is not listed.
    const ContestRecord* record = contests::recordOf(G::contestId);
    switch (charge) {
        case contests::FeeCharge::noContest:
            logInfo("contest dialog: contest '", G::contestId, "' is no longer listed; no fee taken");
            return;
        case contests::FeeCharge::tooFewGems:
            openPopup("addPopUp", "gems");
            return;
        case contests::FeeCharge::tooFewCoins:
            openPopup("addPopUp", "coins");
            return;
        case contests::FeeCharge::charged: {
            const std::string coins = std::to_string(int32_t(record->cost.C));
            const std::string gems = std::to_string(int32_t(record->cost.G));
            if (free)
                svc.visitEvent("MP - Participate Pop-Up - Yes",
                               {{"Amount", coins + "Coins#" + gems + "Gems"}});
            else
                svc.triggerEvent("MP - Participate Pop-Up - Yes", "Amount", coins);
            break;
        }
        // The entry was paid for earlier, so no participation event is sent and the board simply
        // opens.
        case contests::FeeCharge::alreadyStarted:
            break;
    }
    // The previous screen passed along is the list the player came from, ordinary or fashion week.
    changeScreen("challengeOrderScreen", G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen");
}

void VotePopUp::discardYes() {
    // Copied first, because the shared value is cleared before the dialogs close and the choice is
    // acted on. A choice other than the two below only closes them.
    const std::string choice = G::currentTap;
    G::currentTap.clear();
    close();
    closePopup("removePopUp");
    if (choice == "btnPlay") {
        changeScreen("levelSelect", "challengeScreen");
    } else if (choice == "btnVote") {
        if (DocumentClass::netConnectionAvailable)
            votingListRequest();
        else
            noInternet();
    }
}

void VotePopUp::votingListRequest() {
    // The wait overlay goes up before the request, so it is already there when the reply comes.
    DocumentClass::showCancellableWait(shellseams::otherText(39, "B"));
    ChallengeHelper::getVotingChallenges(Game::voteListUrl());
}

void VotePopUp::noInternet() {
    // The count is raised before the flush so that the saved data includes this occurrence.
    G::noInternetCount += 1;
    DocumentClass::flushSharedObjectData();
    services().showNetConnectionAlert();
}

void VotePopUp::refreshContestList() {
    ChallengeHelper::getChallengeStuff(contestwire::runningContests(contestwire::Keys::current()));
}

void VotePopUp::openContestList() {
    // The ordinary contest list once contests are unlocked, else the hub with the lock notice.
    if (G::isChallengeUnlocked && G::isChallengeUnlockedPopShown) {
        // Cleared before the ordinary list opens, because later steps choose between the two kinds
        // of contest by this flag.
        G::spclThemeTapped = false;
        changeScreen("themeScreen", "challengeScreen");
    } else {
        changeScreen("challengeScreen", "introScreen");
        openPopup("addVotePopup", "lockChallengeAlert");
    }
}

// ---- The after-upload states

void VotePopUp::afterSubmission() {
    ShellServices& svc = services();
    svc.updateAdFrequency();
    // The follow-up is "qualify" even when the dialog shows "qualify1". Actions that lead
    // elsewhere clear it before closing.
    G::votePopupLabel = "qualify";
    refreshContestList();

    const ContestRecord* record = contests::recordOf(G::contestId);
    const GemCoinAmount fee = record ? record->cost : GemCoinAmount{};
    auto price = requireChild<MovieClip>(*this, "reSubmit");
    // A fee of 50 coins and no gems gives frame 1: the coin text is written and the caption uses
    // letter F. Without a fee, or without a record, it is frame 4 with letter E.
    price->gotoAndStop(votepopup::reSubmitFrame(fee));
    const int frame = price->currentFrame();
    if (frame == 1 || frame == 3) fitText(*price, "coin", std::to_string(int32_t(fee.C)), kMinCaption);
    if (frame == 2 || frame == 3) fitText(*price, "gem", std::to_string(int32_t(fee.G)), kMinCaption);
    fitText(*price, "txt", shellseams::otherText(36, frame == 4 ? "E" : "F"), kMinCaption);
    fitText(*this, "txtCoin", std::to_string(int32_t(G::participationCoins)), kMinCaption);
    fitText(*this, "fb_btn/txt", G::feedback_btn, kMinCaption);
    // Emptied because the first time is not written until the first tick, a second from now.
    fitText(*this, "txtTime", "", kMinCaption);

    timer_ = scope().timer(1000, 0);
    scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { updateTimer(); });
    timer_->start();
}

void VotePopUp::updateTimer() {
    if (closed_) return;
    // A contest the list reply removed: the countdown stops changing.
    ContestRecord* record =
        GameObj::runningContest.count(G::contestId) ? &GameObj::runningContest[G::contestId] : nullptr;
    if (!record) return;
    const votepopup::Tick tick = votepopup::countDown(*record);
    // True on one tick only, since countDown sets challengeOver. Another entry is no longer
    // possible, so the price goes and the remaining buttons move to new places.
    if (tick.entryEnded) {
        requireChild<DisplayObject>(*this, "popText")->setVisible(false);
        requireChild<DisplayObject>(*this, "reSubmit")->setVisible(false);
        requireChild<DisplayObject>(*this, "btnMoreChallenge")->setY(440);
        requireChild<DisplayObject>(*this, "btnCustomers")->setY(774);
        requireChild<DisplayObject>(*this, "btnVote")->setY(585);
    }
    fitText(*this, "txtTime", votepopup::votingTimeText(record->votingEnd), kMinCaption);
    if (tick.votingEnded) {
        // Once: the dialog and its timer go before the hub opens, and its follow-up with them.
        auto keep = self();
        if (timer_) timer_->stop();
        // Cleared before close(), so the container does not follow up with the contest list while
        // the hub is opening.
        G::votePopupLabel.clear();
        close();
        changeScreen("challengeScreen", "introScreen");
    }
}

void VotePopUp::afterUploadAction(Action action) {
    auto keep = self();
    ShellServices& svc = services();
    const bool net = DocumentClass::netConnectionAvailable;
    switch (action) {
        case Action::showAllChallenge:
            svc.triggerEvent("MP - Enter Challenge", "Source", "Submit screen");
            svc.triggerEvent("MP - More Challenges", "Tap");
            // Without a connection the dialog stays open and votePopupLabel is kept, so its later
            // close still has its follow-up.
            if (!net) return noInternet();
            G::votePopupLabel.clear();
            // With no ordinary contest to show, the notice comes up and this dialog is not closed
            // here.
            if (G::totalNoTheme == 0) return svc.noContestPopUp();
            close();
            return openContestList();
        case Action::showVoteTheme:
            // The follow-up is dropped with or without a connection. The dialog is not closed here
            // either; the list request runs under the wait overlay.
            G::votePopupLabel.clear();
            svc.triggerEvent("MP - Select Vote for Other", "Source", G::spclThemeTapped ? "FW" : "MP");
            if (net)
                votingListRequest();
            else
                noInternet();
            svc.triggerEvent("MP - Vote & Win", "Source", "Submit screen");
            return;
        case Action::onCustomers:
            svc.triggerEvent("Single Player Cross Link", "Tap");
            G::GameMode = "Normal";
            G::votePopupLabel.clear();
            close();
            G::VoteButtonClicked = false;
            changeScreen(G::isStoryShown ? "levelSelect" : "storyScreen", "challengeScreen");
            return;
        case Action::onFeedback:
            if (!net) return noInternet();
            svc.triggerEvent("Open Feedback", "property", "Multi Player End Screen");
            openPopup("addPopUp", "feedback");
            return;
        case Action::reSubmitContest: {
            svc.triggerEvent("MP - Another Entry", "Tap");
            G::resubmitClick = true;
            // The follow-up "qualify" opens the contest list; the fee state of the same contest over it.
            close();
            // Looked up after the close, and the fee state opens only if the contest is still
            // listed; otherwise just the follow-up happens.
            const ContestRecord* record = contests::recordOf(G::contestId);
            if (record) openPopup("addVotePopup", contests::feeStateLabel(record->cost));
            return;
        }
        case Action::showSpecialEvent:
            // Three places lead to the fashion-week list, and the event names the one used.
            // spclThemeTapped must be read here, before it is set further down.
            if (label_ == "endVote") {
                svc.triggerEvent("FW - Enter Challenge", "Source", "Vote end Screen");
            } else if (G::spclThemeTapped) {
                svc.triggerEvent("FW - Another Entry", "Tap");
                svc.triggerEvent("FW - Enter Challenge", "Source", "Submit Screen");
            } else {
                svc.triggerEvent("FW - Enter Challenge", "Source", "MP - Submit Screen");
            }
            if (!net) return noInternet();
            if (G::SpclRunningContestIDs.empty()) {
                svc.triggerEvent("MP - No More Challenges", "Source", "MP Mode");
                return svc.noContestPopUp();
            }
            G::votePopupLabel.clear();
            close();
            // Set only after both checks have passed, so a tap that leads nowhere does not turn an
            // ordinary contest's dialog into a fashion-week one.
            G::spclThemeTapped = true;
            changeScreen("fashionThemeScreen", "challengeScreen");
            return;
        default:
            return;
    }
}

// ---- The end of a vote batch

void VotePopUp::endVote() {
    G::votePopupLabel = "endVote";
    GemCoinAmount prize{};
    std::string contest;
    // currenttID is a position in ContestArray. If it is negative or past the end, the prize is
    // zero and the contest id empty.
    if (G::currenttID >= 0 && size_t(int32_t(G::currenttID)) < G::ContestArray.size()) {
        const VotingContest& c = G::ContestArray[size_t(int32_t(G::currenttID))];
        prize = c.votingPrize;
        contest = c.contest_id;
    }
    // Every entry of the page reply counts, whether its picture loaded or not.
    static const std::vector<VoteImageEntry> none;
    // voteCustURL may hold another alternative than the entry list; that counts as an empty page.
    // The static empty vector lets page be a plain reference in both cases.
    const auto* listed = std::get_if<std::vector<VoteImageEntry>>(&G::voteCustURL);
    const std::vector<VoteImageEntry>& page = listed ? *listed : none;
    const VoteReward reward = voteReward(prize, page.size());

    auto clip = requireChild<MovieClip>(*this, "votemc");
    clip->gotoAndStop(reward.frame);
    // Frame 1 gets coins only, frame 2 gems only, and any other frame both.
    if (reward.frame != 2) fitText(*clip, "coinText", std::to_string(reward.coins), kMinCaption);
    if (reward.frame != 1) fitText(*clip, "gemText", std::to_string(reward.gems), kMinCaption);

    // A batch already paid (the same answer twice, the same page rated again) shows its reward and
    // credits nothing more.
    const std::string batch = batchKey(contest, page);
    // An empty key means the batch cannot be told apart from others, so nothing is credited for
    // it.
    if (batch.empty() ||
        std::find(paidVoteBatches.begin(), paidVoteBatches.end(), batch) != paidVoteBatches.end())
        return;
    {
        // The reward and its save are kept together or not at all; a refused commit leaves the wallet
        // as it was, the notice says so, and the batch stays unpaid.
        GameAction action("vote reward");
        G::totalCoins = contests::addCapped(G::totalCoins, reward.coins);
        G::totalGems = contests::addCapped(G::totalGems, reward.gems);
        DocumentClass::flushSharedObjectData();
        if (!action.commit()) return;
    }
    // Recorded only after the commit, so a refused save leaves the batch payable on another try.
    paidVoteBatches.push_back(batch);
    // Drops the oldest key once the limit is passed; from then on that batch is no longer
    // recognised as paid.
    if (paidVoteBatches.size() > kPaidBatchesKept) paidVoteBatches.erase(paidVoteBatches.begin());
    services().triggerEvent("MP - Vote Reward", "Amount", std::to_string(reward.coins));
    if (Game* game = Game::getInstance()) game->checkScreen("endVote");
}

void VotePopUp::endVoteAction(Action action) {
    auto keep = self();
    ShellServices& svc = services();
    const bool net = DocumentClass::netConnectionAvailable;
    switch (action) {
        case Action::keepVoting:
            G::votePopupLabel.clear();
            svc.triggerEvent("MP - Keep Voting", "Tap");
            // Tested before the page number moves. A tap on page 3 without a connection stays at
            // 3, so no page is skipped when the player tries again.
            if (!net) return noInternet();
            G::VoteButtonClicked = true;
            G::pageNum = G::pageNum + 1;
            DocumentClass::showCancellableWait(shellseams::otherText(39, "B"));
            // The listener is in place before the request goes out, so the opening of the next
            // voting screen cannot be missed. Until then the dialog stays up under the wait
            // overlay.
            closeUnderNextVoteScreen();
            ChallengeHelper::getVoteImage(
                contestwire::votePage(contestwire::Keys::current(), G::contestId, G::pageNum));
            return;
        case Action::showAllVote:
            G::votePopupLabel.clear();
            if (net)
                votingListRequest();
            else
                noInternet();
            svc.visitEvent("MP - Vote & Win", {{"Source", " Vote end Screen"}});
            return;
        case Action::showParticipateContest:
            G::votePopupLabel.clear();
            // Unlike keepVoting, this closes before the connection is tested, so the alert or the
            // no-contest notice appears with the dialog already closed.
            close();
            G::VoteButtonClicked = false;
            svc.triggerEvent("MP - Enter Challenge", "Source", "Vote end Screen");
            if (!net) return noInternet();
            if (G::totalNoTheme == 0) return svc.noContestPopUp();
            return openContestList();
        default:
            return;
    }
}

void VotePopUp::closeUnderNextVoteScreen() {
    // Keeps a second tap on keepVoting from adding another listener.
    if (closeWhenCovered_) return;
    closeWhenCovered_ = true;
    Game* game = Game::getInstance();
    if (!game) return;
    // Every navigation request passes the container; this one is the next page's voting screen. A
    // request is done in order, so the close follows the opening and the voting screen is current.
    scope().listen(*game, NavigationEvent::CHANGE_SCREEN, [this](Event& e) {
        const auto* nav = dynamic_cast<NavigationEvent*>(&e);
        // The listener sees all navigation requests, so it passes over those without parameters
        // and, just below, those that do not open the voting screen.
        if (closed_ || !nav || !nav->params) return;
        if (paramString(*nav->params, "type") != "popup" ||
            paramString(*nav->params, "popup") != "addVoteScreen")
            return;
        Game* holder = Game::getInstance();
        // close() names the popup slot and not this object, so it may run only while the container
        // still holds this dialog; otherwise it would take off a newer one.
        if (!holder || holder->votePopUp.get() != this) return;
        // Closing may release the container's reference while this callback is still running, so
        // one is held here.
        auto keep = self();
        close();
    });
}
