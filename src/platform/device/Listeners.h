#pragma once
// A list of plain callbacks for the notices of the device and of the outside-service stand-ins
// (activate, advert loaded, token arrived ...). emitLater() delivers on the loop, after the
// current callback, as the platform's events always arrive, and emitAfter() a given time later;
// a notice of an object that is gone by then is dropped. Listeners may add or remove listeners
// while a notice is delivered: one added waits for the next notice, one removed is not called.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"

namespace platform {

template <typename... Args>
class Listeners {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Listeners() : state_(std::make_shared<State>()) {}
    // Listeners still waiting in a delivery under way are not called once the owner is gone.
    ~Listeners() { state_->entries.clear(); }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    Id add(Fn fn) {
        Id id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    void remove(Id id) {
        std::erase_if(state_->entries, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { state_->entries.clear(); }
    size_t size() const { return state_->entries.size(); }

    // Calls every listener now.
    void emit(Args... args) const {
        std::shared_ptr<State> keep = state_;  // a listener may destroy the owner meanwhile
        deliver(*keep, args...);
    }

    // Calls every listener from a callback posted to the current loop (at once without a loop).
    void emitLater(Args... args) const { emitAfter(-1, args...); }

    // Calls every listener delayMs later on the loop (the stand-ins' "a moment later").
    void emitAfter(int64_t delayMs, Args... args) const {
        Loop* loop = Loop::currentOrNull();
        if (!loop) {
            emit(args...);
            return;
        }
        std::weak_ptr<State> weak = state_;
        auto run = [weak, tuple = std::make_tuple(std::decay_t<Args>(args)...)]() {
            if (auto state = weak.lock()) {
                std::apply([&](const auto&... a) { deliver(*state, a...); }, tuple);
            }
        };
        if (delayMs < 0) {
            loop->post(std::move(run));
        } else {
            loop->schedule(delayMs, std::move(run));
        }
    }

  private:
    struct Entry {
        Id id;
        std::shared_ptr<Fn> fn;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 1;
    };

    template <typename... A>
    static void deliver(State& state, const A&... args) {
        // The list as it stands now; a listener removed meanwhile is skipped.
        std::vector<Entry> snapshot = state.entries;
        for (const Entry& e : snapshot) {
            bool live = std::any_of(state.entries.begin(), state.entries.end(),
                                    [&](const Entry& x) { return x.id == e.id; });
            if (live && *e.fn) (*e.fn)(args...);
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
