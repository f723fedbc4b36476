/*
 * Loads the pictures of a vote page or a leaderboard through one replaceable queue and turns the
 * queue's events into overlay progress and navigation events. Both loads read their addresses from
 * the shared list GameObj::voteCustURL and take the same steps: replace the queue, set its
 * handlers, show the overlay, then start. The vote load opens its popup at the first picture that
 * arrives, while the leaderboard load changes screen when the queue completes. An item's name
 * carries its list position, which is how an arriving vote picture finds its entry again.
 */
#include "shell/contestQueues/ContestQueues.h"

#include <variant>

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/overlay/LoadingOverlay.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

// The queues outlive the screens that start them: they use the run's services, the root's (the
// installed ones before the root is up).
ShellServices& services() {
    DocumentClass* root = DocumentClass::getInstance();
    return root ? *root->context().services : ShellServices::current();
}

// Without a Game instance the event is dropped silently, so a hook called that early has no
// navigation effect.
void send(Params p) {
    if (Game* game = Game::getInstance()) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(p), true);
        game->dispatchEvent(e);
    }
}

void overlay(int countRecord, const char* countLetter) {
    DocumentClass* root = DocumentClass::getInstance();
    // The progress bar is looked up beneath whitePatch, so without that clip neither the texts nor
    // the bar are touched.
    if (!root || !root->whitePatch) return;
    root->makeOverlayOpaque(shellseams::otherText(38, "L"), shellseams::otherText(countRecord, countLetter));
    if (auto bar = root->whitePatch->getDescendant("progressBar")) bar->setVisible(true);
}

void progress(int count) {
    // The step is converted to int before it is multiplied: with a Barpercent of 20, the third
    // picture sets the progress to 60.
    if (DocumentClass* root = DocumentClass::getInstance())
        root->setOverlayProgress(int(GameObj::Barpercent) * count);
}

void hideOverlay() {
    if (DocumentClass* root = DocumentClass::getInstance()) root->hideAnimation();
}

std::string urlOf(size_t i) {
    // voteCustURL is a variant, and get_if gives null when it holds the leaderboard list instead.
    // In both lists an index past the end yields an empty address.
    if (auto* votes = std::get_if<std::vector<VoteImageEntry>>(&GameObj::voteCustURL))
        return i < votes->size() ? (*votes)[i].image_url : std::string();
    const auto& board = std::get<std::vector<LeaderboardEntry>>(GameObj::voteCustURL);
    return i < board.size() ? board[i].image_url : std::string();
}

size_t entries() {
    return std::visit([](const auto& list) { return list.size(); }, GameObj::voteCustURL);
}

constexpr const char* kPrefix = "image_";

}  // namespace

ContestQueues& ContestQueues::instance() {
    static ContestQueues queues;
    return queues;
}

void ContestQueues::reset() {
    if (queue_) queue_->dispose();
    queue_.reset();
    loaderVoteImageCount = leaderboardCount = 0;
    voteScreenOpened = false;
}

SharedPixels ContestQueues::picture(const std::string& name) const {
    return queue_ ? queue_->content(name) : nullptr;
}

void ContestQueues::replaceQueue(const char* name) {
    // The previous load ends here: none of its events can reach the new lists.
    if (queue_) queue_->dispose();
    // The new queue has no handlers yet, so the caller must set them before start. Items are named
    // by position: the first entry becomes "image_0", the second "image_1".
    queue_ = std::make_unique<LoadingQueue>(name, kConnections);
    for (size_t i = 0; i < entries(); ++i)
        queue_->append(kPrefix + std::to_string(i), urlOf(i), kSizeEstimate);
}

void ContestQueues::loadVoteImage() {
    GameObj::voteImageSeqArr.clear();
    loaderVoteImageCount = 0;
    voteScreenOpened = false;
    services().openImage(GameObj::currentBackGroundURL);
    replaceQueue(kVoteQueue);
    queue_->onItemComplete = [this](const std::string& item, const SharedPixels&) { voteArrived(item); };
    // Completion only clears the count; the vote popup is opened from voteArrived, not from here.
    queue_->onComplete = [this] { loaderVoteImageCount = 0; };
    queue_->onError = [this](const std::string& item, const std::string& message) {
        loadFailed("vote", item, message, loaderVoteImageCount);
    };
    overlay(39, "B");
    queue_->start();
}

void ContestQueues::voteArrived(const std::string& item) {
    ++loaderVoteImageCount;
    auto* votes = std::get_if<std::vector<VoteImageEntry>>(&GameObj::voteCustURL);
    // Undoes the naming of replaceQueue: "image_12" loses its six-character prefix and gives index
    // 12. std::stoul throws on text without a leading number, so item names must keep this form.
    const size_t index = size_t(std::stoul(item.substr(std::string(kPrefix).size())));
    // The shared list can be exchanged for another kind or a shorter one while pictures load; such
    // an arrival is counted but marks no entry.
    if (!votes || index >= votes->size()) return;
    VoteImageEntry& entry = (*votes)[index];
    entry.isLoaded = true;
    // Copied after isLoaded is set, so the copy carries the flag too. The sequence follows arrival
    // order, not list order: if image_3 arrives before image_0, entry 3 comes first.
    VoteImageEntry copy = entry;
    copy.imageName = item;
    GameObj::voteImageSeqArr.push_back(copy);
    // The front copy is the first picture that arrived, so the popup opens without waiting for the
    // rest. voteScreenOpened keeps later arrivals from opening it again; they only extend the
    // sequence.
    if (!voteScreenOpened && GameObj::voteImageSeqArr.front().isLoaded) {
        progress(loaderVoteImageCount);
        hideOverlay();
        voteScreenOpened = true;
        send(NavigationEvent::popup("addVoteScreen", ""));
    }
}

void ContestQueues::loadFailed(const char* what, const std::string& item, const std::string& message,
                               int& count) {
    // Logged before the dispose, because item and message are references whose strings may belong
    // to the queue.
    logWarn(what, " picture ", item, " failed: ", message);
    // Disposed but not destroyed: this runs inside the queue's own onError handler, and resetting
    // queue_ here would destroy that handler while it is running.
    queue_->dispose();
    count = 0;
    hideOverlay();
    services().showNOImage();
}

void ContestQueues::fetchLeaderboard() {
    leaderboardCount = 0;
    replaceQueue(kLeaderQueue);
    queue_->onItemComplete = [this](const std::string&, const SharedPixels&) { leaderArrived(); };
    queue_->onComplete = [this] { leaderDone(); };
    // A picture that fails leaves its entry without one; the board still opens once every load
    // has ended.
    queue_->onError = [](const std::string& item, const std::string& message) {
        logInfo("leaderboard picture ", item, " failed: ", message);
    };
    overlay(39, "C");
    queue_->start();
}

void ContestQueues::leaderArrived() {
    // Keeps the count, and so the progress, from passing the number of entries in the current
    // list.
    if (leaderboardCount >= int(entries())) return;
    ++leaderboardCount;
    progress(leaderboardCount);
}

void ContestQueues::leaderDone() {
    leaderboardCount = 0;
    hideOverlay();
    send(NavigationEvent::screen("leaderBoardScreen", "pastThemeScreen"));
    services().loadBackground(GameObj::currentBackGroundURL);
}

void ContestQueues::showVoteScreen() {
    // The vote popup is taken down before the screen beneath it changes. removeScreen follows the
    // same order with a different popup id.
    send(NavigationEvent::popup("removeVotePopup", ""));
    send(NavigationEvent::screen("voteThemeScreen", "challengeScreen"));
}

void ContestQueues::removeScreen() {
    send(NavigationEvent::popup("removeVoteScreen", ""));
    send(NavigationEvent::screen("voteThemeScreen", "challengeScreen"));
}

void ContestQueues::showPrevContestScreen() {
    send(NavigationEvent::screen("pastThemeScreen", "challengeScreen"));
}

void ContestQueues::showWinScreenPopUp() {
    send(NavigationEvent::popup("addChallengeRewardPopUp", ""));
}

void ContestQueues::cancelLoading() {
    services().cancelLoading();
    // After this picture() returns null for every name. The overlay is hidden below even when no
    // queue existed.
    if (queue_) {
        queue_->dispose();
        queue_.reset();
    }
    hideOverlay();
}
