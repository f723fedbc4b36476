/*
 * Runs work on threads and gives the completions back in submission order. submit() puts each job
 * in order_, and in queued_ too when there are threads. run() takes it from queued_, does the work
 * and sets finished; take() then removes the finished front of order_ and returns the callbacks
 * for its caller to run. When no thread can be started, take() does the work itself.
 */
#include "platform/loop/OffloadQueue.h"

#include <exception>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

// With 0 workers startWorkers() would start nothing yet report success, and take(true) would wait
// for ever.
OffloadQueue::OffloadQueue(size_t workers) : workerCount_(workers == 0 ? 1 : workers) {}

OffloadQueue::~OffloadQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a worker that has just found the queue empty cannot miss the
        // notify before it sleeps.
        stopping_ = true;
        queued_.clear();
    }
    workReady_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool OffloadQueue::startWorkers() {
    // Started on the first piece of work, so a run that never offloads has no threads.
    if (!threads_.empty() || inline_) return !inline_;
    try {
        for (size_t i = 0; i < workerCount_; ++i) threads_.emplace_back([this] { run(); });
    } catch (const std::system_error& e) {
        // One thread is enough: if the second of two fails to start, the first serves the whole
        // queue.
        if (threads_.empty()) {
            logWarn("offload: no worker thread (", e.what(), "); work runs on the loop");
            inline_ = true;
        }
    }
    return !inline_;
}

void OffloadQueue::submit(Callback work, Callback done) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    std::unique_lock lock(mutex_);
    order_.push_back(job);
    lock.unlock();
    if (!startWorkers()) return;
    lock.lock();
    queued_.push_back(std::move(job));
    lock.unlock();
    workReady_.notify_one();
}

void OffloadQueue::run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            workReady_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        // Work that throws is still marked finished below, so its done is handed back and the jobs
        // behind it are not held up.
        try {
            if (job->work) job->work();
        } catch (const std::exception& e) {
            logError("offload: work failed: ", e.what());
        } catch (...) {
            logError("offload: work failed");
        }
        {
            // Woken under the lock, so once setWakeup(nullptr) returns no wake-up is under way.
            std::lock_guard lock(mutex_);
            job->finished = true;
            if (wake_) wake_();
        }
        jobFinished_.notify_all();
    }
}

std::vector<OffloadQueue::Callback> OffloadQueue::take(bool wait) {
    std::vector<Callback> out;
    std::unique_lock lock(mutex_);
    if (inline_) {
        // Without workers the work runs here, in the order it came.
        std::deque<std::shared_ptr<Job>> jobs;
        jobs.swap(order_);
        lock.unlock();
        for (auto& job : jobs) {
            if (job->work) job->work();
            out.push_back(std::move(job->done));
        }
        return out;
    }
    const size_t count = order_.size();
    if (wait)
        jobFinished_.wait(lock, [&] {
            for (size_t i = 0; i < count; ++i)
                if (!order_[i]->finished) return false;
            return true;
        });
    // With jobs 1 and 3 finished but not 2, this returns only 1; 3 stays until 2 is finished.
    while (!order_.empty() && order_.front()->finished) {
        out.push_back(std::move(order_.front()->done));
        order_.pop_front();
    }
    return out;
}

size_t OffloadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return order_.size();
}

// Without workers each waiting job counts as ready, since the next take() runs them all.
size_t OffloadQueue::ready() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    while (n < order_.size() && (order_[n]->finished || inline_)) ++n;
    return n;
}

void OffloadQueue::setWakeup(Callback wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace platform
