#include "platform/loop/Loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {
int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
int64_t frameTime(int64_t frame) {
    return frame * 1000 / Loop::kFramesPerSecond;
}
}  // namespace

RealClock::RealClock() : startSteady_(steadyMs()) {}
int64_t RealClock::monotonicMs() const {
    return steadyMs() - startSteady_;
}
int64_t RealClock::wallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Loop::Loop(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    virtual_ = dynamic_cast<VirtualClock*>(clock_.get());
    nextFrameAt_ = realFrameBase_ = now();
}

Loop::~Loop() {
    // A loop that ends while installed leaves nothing installed rather than a dangling one.
    if (currentOrNull() == this) setCurrent(nullptr);
}

void Loop::post(Callback fn) {
    posted_.push_back(std::move(fn));
}

Loop::TaskId Loop::schedule(int64_t delayMs, Callback fn) {
    TaskId id = nextId_++;
    int64_t due = now() + std::max<int64_t>(0, delayMs);
    tasks_.emplace(std::make_pair(due, id), std::move(fn));
    taskDue_[id] = due;
    return id;
}

void Loop::cancel(TaskId id) {
    auto it = taskDue_.find(id);
    if (it == taskDue_.end()) return;
    tasks_.erase({it->second, id});
    taskDue_.erase(it);
}

Loop::TaskId Loop::addFrameListener(Callback fn) {
    TaskId id = nextId_++;
    frameListeners_.emplace_back(id, std::move(fn));
    return id;
}

void Loop::removeFrameListener(TaskId id) {
    for (auto& [fid, fn] : frameListeners_) {
        if (fid == id) fn = nullptr;  // compacted after the frame, so removal inside a frame is safe
    }
}

Loop::TaskId Loop::addPump(Pump pump) {
    TaskId id = nextId_++;
    pumps_.emplace_back(id, std::move(pump));
    return id;
}

void Loop::removePump(TaskId id) {
    for (auto& [pid, fn] : pumps_) {
        if (pid == id) fn = nullptr;
    }
}

void Loop::offload(Callback work, Callback done) {
    offload_.submit(std::move(work), std::move(done));
}

void Loop::runOffloaded() {
    if (offload_.pending() == 0) return;
    for (Callback& done : offload_.take(virtual_ != nullptr)) {
        if (done) done();
    }
}

size_t Loop::frameListenerCount() const {
    size_t n = 0;
    for (const auto& [id, fn] : frameListeners_)
        if (fn) ++n;
    return n;
}

void Loop::runPosted() {
    // Callbacks posted while running go to the next batch, in order.
    while (!posted_.empty()) {
        std::vector<Callback> batch;
        batch.swap(posted_);
        for (auto& fn : batch) {
            if (fn) fn();
        }
    }
}

void Loop::runDue(int64_t upTo) {
    while (!tasks_.empty()) {
        auto it = tasks_.begin();
        if (it->first.first > upTo) break;
        Callback fn = std::move(it->second);
        taskDue_.erase(it->first.second);
        tasks_.erase(it);
        if (fn) fn();
        runPosted();
    }
}

bool Loop::runPumps(int maxBlockMs) {
    bool busy = false;
    for (size_t i = 0; i < pumps_.size(); ++i) {
        Pump p = pumps_[i].second;  // copy: a pump may remove itself
        if (p && p(maxBlockMs)) busy = true;
    }
    std::erase_if(pumps_, [](auto& e) { return !e.second; });
    runPosted();
    return busy;
}

void Loop::runFrame() {
    ++frames_;
    const size_t count = frameListeners_.size();  // listeners added now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Callback fn = frameListeners_[i].second;  // copy: listeners may add or remove listeners
        if (fn) fn();
    }
    std::erase_if(frameListeners_, [](auto& e) { return !e.second; });
    runPosted();
}

void Loop::drain() {
    runOffloaded();
    runPosted();
    runPumps(0);
    runDue(now());
}

void Loop::runFor(int64_t ms) {
    if (!virtual_) return;
    int64_t end = now() + std::max<int64_t>(0, ms);
    drain();
    while (true) {
        int64_t nextFrame = frameTime(frames_ + 1);
        int64_t step = std::min(end, nextFrame);
        if (!tasks_.empty()) step = std::min(step, tasks_.begin()->first.first);
        // Outside I/O gets some real time to answer while it has work outstanding.
        int64_t realDeadline = steadyMs() + kPumpBlockPerStepMs;
        while (runPumps(0)) {
            int64_t left = realDeadline - steadyMs();
            if (left <= 0 || !runPumps(int(std::min<int64_t>(left, 5)))) break;
        }
        virtual_->advanceTo(step);
        // Each step is a turn: the offloaded work handed over before it comes back now.
        runOffloaded();
        runPosted();
        runDue(now());
        if (now() >= nextFrame) runFrame();
        if (now() >= end) break;
    }
    runPosted();
}

int Loop::runOnce() {
    runOffloaded();
    runPosted();
    const bool pumping = runPumps(0);
    runDue(now());
    int64_t t = now();
    const int64_t frameMs = 1000 / kFramesPerSecond;
    if (t >= nextFrameAt_) {
        if (frameListenerCount() == 0) {
            // Nobody listens: the frames that passed are counted, not run, so an idle loop need
            // not wake for them. The rate keeps its phase.
            // The first frame after t: the least index whose frame time is past t.
            const int64_t due = ((t - realFrameBase_ + 1) * kFramesPerSecond + 999) / 1000;
            frames_ += due - realFrameIndex_;
            realFrameIndex_ = due;
            nextFrameAt_ = realFrameBase_ + frameTime(realFrameIndex_);
            runPosted();
        } else {
            runFrame();
            // Frame times come from the frame index, so the rate stays exact (33 ms steps drift).
            nextFrameAt_ = realFrameBase_ + frameTime(++realFrameIndex_);
            if (nextFrameAt_ < t) {  // fell behind: skip the missed frames
                realFrameBase_ = t;
                realFrameIndex_ = 1;
                nextFrameAt_ = t + frameTime(1);
            }
        }
    }
    if (offload_.ready() > 0 || !posted_.empty()) return 0;
    // Something animates, or outside I/O is under way (its pump is polled once a turn): the next
    // frame. Otherwise the next due task, and the host's input or a worker wakes it earlier.
    const bool busy = pumping || frameListenerCount() > 0;
    int64_t wake = busy ? nextFrameAt_ : now() + kIdleSleepMs;
    if (!tasks_.empty()) wake = std::min(wake, tasks_.begin()->first.first);
    return int(std::clamp<int64_t>(wake - now(), 0, busy ? frameMs : kIdleSleepMs));
}

LoopSubscription& LoopSubscription::operator=(LoopSubscription&& o) noexcept {
    if (this == &o) return *this;
    reset();
    kind_ = o.kind_;
    loop_ = o.loop_;
    life_ = std::move(o.life_);
    id_ = o.id_;
    o.kind_ = Kind::None;
    o.loop_ = nullptr;
    o.id_ = 0;
    return *this;
}

LoopSubscription LoopSubscription::frameListener(Loop& loop, Loop::Callback fn) {
    LoopSubscription s;
    s.kind_ = Kind::Frame;
    s.loop_ = &loop;
    s.life_ = loop.lifeToken();
    s.id_ = loop.addFrameListener(std::move(fn));
    return s;
}

LoopSubscription LoopSubscription::task(Loop& loop, int64_t delayMs, Loop::Callback fn) {
    LoopSubscription s;
    s.kind_ = Kind::Task;
    s.loop_ = &loop;
    s.life_ = loop.lifeToken();
    s.id_ = loop.schedule(delayMs, std::move(fn));
    return s;
}

void LoopSubscription::reset() {
    if (kind_ != Kind::None && !life_.expired()) {
        if (kind_ == Kind::Frame)
            loop_->removeFrameListener(id_);
        else
            loop_->cancel(id_);
    }
    kind_ = Kind::None;
    loop_ = nullptr;
    life_.reset();
    id_ = 0;
}

}  // namespace platform
