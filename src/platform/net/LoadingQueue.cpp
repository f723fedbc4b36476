/*
 * Loads a list of pictures, each through a PictureLoader of its own, with a limit on how many run
 * at once. advance() fills the free slots; each finished item comes back through itemFinished(),
 * which reports it and calls advance() again until nothing is left. Two guards protect the
 * callbacks: generation_, raised by cancel(), marks those of an earlier run as stale, and alive_
 * shows whether the queue still exists.
 */
#include "platform/net/LoadingQueue.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// At least one connection: with none, advance() could start nothing and would report completion
// with items still waiting.
LoadingQueue::LoadingQueue(std::string name, int maxConnections, HttpClient* http)
    : name_(std::move(name)), maxConnections_(std::max(1, maxConnections)), http_(http) {}

LoadingQueue::~LoadingQueue() {
    stopLoaders();
}

void LoadingQueue::append(std::string itemName, std::string source, int64_t sizeEstimate) {
    Item item;
    item.name = std::move(itemName);
    item.source = std::move(source);
    // A negative estimate would push progress() outside 0..1.
    item.estimate = std::max<int64_t>(0, sizeEstimate);
    items_.push_back(std::move(item));
    if (running_) advance(false);
}

void LoadingQueue::start() {
    if (running_) return;
    running_ = true;
    advance(false);
    if (active_ == 0) {
        // Nothing left to load: completion still comes on a later turn, never inside start().
        LifeToken::Watch alive = alive_.watch();
        uint64_t gen = generation_;
        if (Loop* loop = Loop::currentOrNull()) {
            loop->post([this, alive, gen] {
                if (!alive.expired() && gen == generation_) advance(true);
            });
        }
    }
}

// start() and append() pass false, so onComplete does not run inside them.
void LoadingQueue::advance(bool mayComplete) {
    if (!running_) return;
    for (size_t i = 0; i < items_.size() && active_ < maxConnections_; ++i) {
        Item& item = items_[i];
        if (item.state != State::Waiting) continue;
        item.state = State::Loading;
        ++active_;
        item.loader = std::make_unique<PictureLoader>(http_);
        // The callback holds the index, not a reference, because an append may move the items.
        // Indexes stay valid within a generation, since only dispose() removes items and it raises
        // the generation first.
        uint64_t gen = generation_;
        item.loader->load(item.source, [this, i, gen](const Result<SharedPixels>& result) {
            itemFinished(i, gen, result);
        });
    }
    if (mayComplete && active_ == 0) {
        // Cleared before the handler runs, so the handler can call start() again. Nothing of the
        // queue is touched after done(), which may destroy it.
        running_ = false;
        if (onComplete) {
            auto done = onComplete;
            done();
        }
    }
}

void LoadingQueue::itemFinished(size_t index, uint64_t gen, const Result<SharedPixels>& result) {
    if (gen != generation_ || index >= items_.size()) return;
    LifeToken::Watch alive = alive_.watch();
    // Asked after each handler. The life token comes first, because generation_ can't be read once
    // the queue is gone.
    auto stillMine = [&] { return !alive.expired() && gen == generation_; };
    // The slot is freed before the handlers run. If the last item's handler appends another, that
    // one starts at once, active_ is 1 again and advance(true) below does not complete the queue.
    --active_;
    Item& item = items_[index];
    std::string itemName = item.name;
    if (result.ok()) {
        item.state = State::Done;
        item.pixels = result.value();
        if (onItemComplete) {
            // A copy, since the handler may replace the member or destroy the queue while it runs.
            auto handler = onItemComplete;
            handler(itemName, result.value());
            if (!stillMine()) return;
        }
    } else {
        item.state = State::Failed;
        logDebug("loading queue ", name_, ": item ", itemName, " failed: ", result.error());
        if (onError) {
            auto handler = onError;
            handler(itemName, result.error());
            if (!stillMine()) return;
        }
    }
    if (onProgress) {
        auto handler = onProgress;
        handler(progress());
        if (!stillMine()) return;
    }
    advance(true);
}

// Destroying a loader cancels its transfer. Interrupted items go back to Waiting for the next
// start(), while done and failed ones keep their state and are not loaded again.
void LoadingQueue::stopLoaders() {
    for (auto& item : items_) {
        if (item.state == State::Loading) item.state = State::Waiting;
        item.loader.reset();
    }
    active_ = 0;
}

void LoadingQueue::cancel() {
    ++generation_;
    running_ = false;
    stopLoaders();
}

void LoadingQueue::dispose() {
    cancel();
    items_.clear();
}

SharedPixels LoadingQueue::content(std::string_view itemName) const {
    // The newest item of that name wins, as a later append replaces an earlier picture.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        // The newest item decides even when unfinished: a loaded "a" followed by a waiting "a"
        // gives null.
        if (it->name == itemName) return it->state == State::Done ? it->pixels : nullptr;
    }
    return nullptr;
}

int LoadingQueue::finishedCount() const {
    return int(std::count_if(items_.begin(), items_.end(), [](const Item& i) {
        return i.state == State::Done || i.state == State::Failed;
    }));
}

double LoadingQueue::progress() const {
    if (items_.empty()) return 0;
    int64_t total = 0, done = 0;
    for (const auto& item : items_) {
        total += item.estimate;
        if (item.state == State::Done || item.state == State::Failed) done += item.estimate;
    }
    // Without estimates items count equally, so 1 finished of 4 gives 0.25. With estimates 100,
    // 300 and 0, finishing the first gives 100 / 400 = 0.25, and the third never moves the figure.
    if (total == 0) return double(finishedCount()) / double(items_.size());
    return double(done) / double(total);
}

}  // namespace platform
