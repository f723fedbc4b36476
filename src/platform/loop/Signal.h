#pragma once
// Signal<Args...>: a typed notice with any number of listeners, the one callback list of the
// platform (the device's activate and deactivate, the outside-service stand-ins' events, the
// picture store's finished writes and decodes).
//
// - add() gives an id for remove(); connect() gives a Connection that removes the listener when it
//   ends. addOnce() listeners are removed just before their one call. An empty function is not
//   added (id 0).
// - emit() (also named dispatch()) delivers now. emitLater() delivers from the loop, after the
//   current callback, as the platform's events always arrive; emitAfter() a given time later.
//   Without a current loop both deliver at once. A notice still waiting on the loop when the
//   signal is gone is dropped.
// - During a delivery: a listener added now first hears the next notice, one removed is not
//   called, and a listener may destroy the signal's owner: the delivery then ends at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"

namespace platform {

namespace detail {
// What a Connection needs of any signal, whatever its arguments.
struct SignalSlots {
    virtual ~SignalSlots() = default;
    virtual void remove(uint64_t id) = 0;
    virtual bool has(uint64_t id) const = 0;
};
}  // namespace detail

// One listener's hold on a signal: disconnect() or the end of the Connection removes it; a
// signal already gone needs nothing. Move-only; a default one is not connected.
class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalSlots> slots, uint64_t id) : slots_(std::move(slots)), id_(id) {}
    Connection(Connection&& o) noexcept : slots_(std::move(o.slots_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            slots_ = std::move(o.slots_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto s = slots_.lock()) s->remove(id_);
        slots_.reset();
        id_ = 0;
    }
    // The listener is still on a live signal (a once listener that was called is not).
    bool connected() const {
        auto s = slots_.lock();
        return s && s->has(id_);
    }

  private:
    std::weak_ptr<detail::SignalSlots> slots_;
    uint64_t id_ = 0;
};

template <typename... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;
    using Fn = Slot;
    using Id = uint64_t;

    Signal() : state_(std::make_shared<State>()) {}
    // Listeners still waiting in a delivery under way are not called once the signal is gone.
    ~Signal() { state_->clear(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Id add(Slot fn) { return state_->insert(std::move(fn), false); }
    Id addOnce(Slot fn) { return state_->insert(std::move(fn), true); }
    [[nodiscard]] Connection connect(Slot fn) { return Connection(state_, add(std::move(fn))); }
    [[nodiscard]] Connection connectOnce(Slot fn) { return Connection(state_, addOnce(std::move(fn))); }
    void remove(Id id) { state_->remove(id); }
    void removeAll() { state_->clear(); }
    void clear() { state_->clear(); }
    size_t size() const { return state_->entries.size(); }
    size_t numListeners() const { return size(); }

    // Delivers to every listener now.
    void emit(Args... args) const {
        std::shared_ptr<State> keep = state_;  // a listener may destroy the owner meanwhile
        deliver(*keep, args...);
    }
    void dispatch(Args... args) const { emit(args...); }

    // Delivers from a callback posted to the current loop (at once without a loop).
    void emitLater(Args... args) const { emitAfter(-1, args...); }

    // Delivers delayMs later on the current loop (the stand-ins' "a moment later").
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
        Slot fn;
        bool once;
        bool removed = false;
    };
    struct State final : detail::SignalSlots {
        std::vector<std::shared_ptr<Entry>> entries;
        Id nextId = 1;

        Id insert(Slot fn, bool once) {
            if (!fn) return 0;
            entries.push_back(std::make_shared<Entry>(Entry{nextId, std::move(fn), once}));
            return nextId++;
        }
        void remove(uint64_t id) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->removed = true;
                    entries.erase(it);
                    return;
                }
            }
        }
        bool has(uint64_t id) const override {
            for (const auto& e : entries)
                if (e->id == id) return true;
            return false;
        }
        void clear() {
            for (auto& e : entries) e->removed = true;
            entries.clear();
        }
    };

    template <typename... A>
    static void deliver(State& state, const A&... args) {
        // The list as it stands now; the snapshot keeps each closure alive while it runs, even if
        // it removes itself or destroys the signal (which marks every entry removed).
        std::vector<std::shared_ptr<Entry>> snapshot = state.entries;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->once) state.remove(e->id);
            e->fn(args...);
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
