#pragma once
// A typed notification with any number of listeners, some of which may hear only one report
// (addOnce). The picture store reports finished writes and decodes through these. Listeners
// added during a dispatch first hear the next one; removed ones are not called again. A
// listener may destroy the signal's owner: the dispatch then ends at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <typename... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;
    using Id = uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Returns an id for remove(); 0 for an empty function.
    Id add(Slot fn) { return insert(std::move(fn), false); }
    // The listener is removed before it is called, so it hears exactly one report.
    Id addOnce(Slot fn) { return insert(std::move(fn), true); }
    void remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }
    void removeAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t numListeners() const { return entries_.size(); }

    void dispatch(Args... args) {
        auto snapshot = entries_;
        std::weak_ptr<char> alive = life_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->once) remove(e->id);
            e->fn(args...);
            if (alive.expired()) return;
        }
    }

  private:
    struct Entry {
        Id id;
        Slot fn;
        bool once;
        bool removed = false;
    };
    Id insert(Slot fn, bool once) {
        if (!fn) return 0;
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(fn), once}));
        return nextId_++;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace platform
