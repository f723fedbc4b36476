#pragma once
// OffloadQueue: work the loop hands to worker threads (picture decoding, with the file read in
// front of it) and the completions that come back to it. The loop owns one (Loop::offload) and
// is its only caller; the workers never touch the loop or the game, they only run the work and
// mark it finished.
//
// Completions come back in the order the work was handed over, whatever order the workers
// finish in: a finished piece waits for the ones handed over before it.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class OffloadQueue {
  public:
    using Callback = std::function<void()>;

    explicit OffloadQueue(size_t workers = kWorkers);
    // Work not yet started is dropped; work under way finishes first (its completion does not run).
    ~OffloadQueue();
    OffloadQueue(const OffloadQueue&) = delete;
    OffloadQueue& operator=(const OffloadQueue&) = delete;

    // Hands work to a worker; done is handed back by take() once work has run.
    void submit(Callback work, Callback done);
    // The completions of the work handed over so far that has finished, oldest first, stopping
    // at the first that has not. With wait set, waits until everything handed over before the
    // call has finished and returns all of it.
    std::vector<Callback> take(bool wait);
    // Handed over, completion not yet taken.
    size_t pending() const;
    // Finished and waiting to be taken, in order (take(false) would return this many).
    size_t ready() const;
    // Called on a worker thread each time a piece of work finishes (the host wakes its wait);
    // it must not call back into the queue. Once setWakeup returns, the old one is not called.
    void setWakeup(Callback wake);

    static constexpr size_t kWorkers = 2;

  private:
    struct Job {
        Callback work, done;
        bool finished = false;
    };
    void run();
    bool startWorkers();

    const size_t workerCount_;
    mutable std::mutex mutex_;
    std::condition_variable workReady_, jobFinished_;
    std::deque<std::shared_ptr<Job>> queued_;  // not started yet
    std::deque<std::shared_ptr<Job>> order_;   // not taken yet, in the order handed over
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    bool inline_ = false;  // no thread could be started: the work runs in take()
    Callback wake_;
};

}  // namespace platform
