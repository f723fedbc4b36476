#pragma once
// A named queue of pictures loaded with at most N in flight at once (5 by default). Each item has
// a name, a source (file path or address, as PictureLoader takes it) and a size estimate that
// weighs it in the progress figure. Events, all on later loop turns:
//   onItemComplete(name, pixels)  an item is in; content(name) gives it from then on
//   onError(name, message)        an item failed; the queue goes on with the others
//   onProgress(fraction)          after every finished item (done or failed), 0..1, by estimate
//   onComplete()                  every item has finished, after the last item's events
// cancel() stops every transfer of the queue and no event of it comes afterwards; start() later
// loads what was not finished. dispose() cancels and releases every item and picture.
//
// The shell loads the vote and leaderboard pictures through it. Handlers may cancel, dispose or
// destroy the queue from inside any of its events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LifeToken.h"
#include "platform/core/PixelBuffer.h"
#include "platform/net/PictureLoader.h"

namespace platform {

class LoadingQueue {
  public:
    static constexpr int kDefaultMaxConnections = 5;

    explicit LoadingQueue(std::string name, int maxConnections = kDefaultMaxConnections,
                          HttpClient* http = nullptr);
    ~LoadingQueue();
    LoadingQueue(const LoadingQueue&) = delete;
    LoadingQueue& operator=(const LoadingQueue&) = delete;

    const std::string& name() const { return name_; }
    int maxConnections() const { return maxConnections_; }

    // Adds an item; an item appended while the queue runs is loaded in its turn.
    void append(std::string itemName, std::string source, int64_t sizeEstimate = 0);
    // Starts (or resumes after cancel) loading every unfinished item.
    void start();
    void cancel();
    void dispose();

    // The pixels of a loaded item; null for an unknown, unfinished or failed item.
    SharedPixels content(std::string_view itemName) const;
    // Finished items' share of the estimated total (each item counts 1 when no estimate is known).
    double progress() const;
    bool running() const { return running_; }
    size_t size() const { return items_.size(); }
    int loadingCount() const { return active_; }
    int finishedCount() const;

    std::function<void(const std::string& item, const SharedPixels& pixels)> onItemComplete;
    std::function<void(const std::string& item, const std::string& message)> onError;
    std::function<void(double fraction)> onProgress;
    std::function<void()> onComplete;

  private:
    enum class State { Waiting, Loading, Done, Failed };
    struct Item {
        std::string name;
        std::string source;
        int64_t estimate = 0;
        State state = State::Waiting;
        SharedPixels pixels;
        std::unique_ptr<PictureLoader> loader;
    };
    void advance(bool mayComplete);
    void itemFinished(size_t index, uint64_t generation, const Result<SharedPixels>& result);
    void stopLoaders();

    std::string name_;
    int maxConnections_;
    HttpClient* http_;
    std::vector<Item> items_;
    bool running_ = false;
    int active_ = 0;
    uint64_t generation_ = 0;
    LifeToken alive_;
};

}  // namespace platform
