#pragma once
// StateSignal: a small typed signal for the reports of the picture store. Listeners added with
// addOnce hear one dispatch and are dropped; listeners added with add stay until removed. A dispatch
// works on the listeners present when it starts, so a listener may add or remove listeners (itself
// included) without disturbing it, and a once-listener added during a dispatch waits for the next.
// Stands in until the loop's own one-shot signals are available to the game state.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <typename... Args>
class StateSignal {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId add(Listener fn) { return insert(std::move(fn), false); }
    ListenerId addOnce(Listener fn) { return insert(std::move(fn), true); }
    void remove(ListenerId id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->live = false;
            return true;
        });
    }
    void removeAll() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    std::size_t numListeners() const { return entries_.size(); }

    void dispatch(Args... args) {
        const std::vector<std::shared_ptr<Entry>> current = entries_;
        for (const auto& e : current) {
            if (!e->live) continue;
            if (e->once) remove(e->id);  // before it runs: a dispatch from inside it cannot reach it again
            e->fn(args...);
        }
    }

  private:
    struct Entry {
        ListenerId id;
        bool once;
        Listener fn;
        bool live = true;
    };
    ListenerId insert(Listener fn, bool once) {
        ListenerId id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, once, std::move(fn)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};
