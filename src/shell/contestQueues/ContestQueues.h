#pragma once
// ContestQueues: the hooks the contest-server client calls on the container once it has parsed a
// reply: the vote and leaderboard picture queues (loadVoteImage, fetchLeaderboard) with progress
// on the loading overlay, and the plain navigation hooks. One picture queue lives at a time.
//
// Starting a new load cancels and releases the previous queue, so no late picture of an old load
// can change the new lists or open a screen. A vote picture that fails ends the load (queue
// released, overlay hidden, no-picture alert, no vote screen); a leaderboard picture that fails
// leaves its entry without a picture, and the leaderboard opens once every load has ended.
#include <memory>
#include <string>

#include "platform/net/LoadingQueue.h"

struct ScreenContext;

class ContestQueues {
  public:
    static constexpr const char* kVoteQueue = "VoteImage";
    static constexpr const char* kLeaderQueue = "LeaderBoardImage";
    static constexpr int kConnections = 5;
    static constexpr int64_t kSizeEstimate = 50'000;

    static ContestQueues& instance();

    void loadVoteImage();
    void fetchLeaderboard();
    void showVoteScreen();
    void removeScreen();
    void showPrevContestScreen();
    void showWinScreenPopUp();
    // The overlay's cancel: the pending request closed, the queue cancelled and released, the
    // overlay hidden.
    void cancelLoading();

    // The queue in flight (null when none); its picture by item name.
    platform::LoadingQueue* queue() const { return queue_.get(); }
    platform::SharedPixels picture(const std::string& name) const;
    int loaderVoteImageCount = 0;
    int leaderboardCount = 0;
    bool voteScreenOpened = false;
    // Drops the queue and the counts (tests; a new run).
    void reset();

  private:
    void replaceQueue(const char* name);
    void voteArrived(const std::string& item);
    // A failed vote picture: the load ends, released, with the no-picture alert.
    void loadFailed(const char* what, const std::string& item, const std::string& message, int& count);
    void leaderArrived();
    void leaderDone();
    std::unique_ptr<platform::LoadingQueue> queue_;
};
