#include "platform/display/Event.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform {

ListenerId EventDispatcher::nextId_ = 1;

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target); }
DisplayObject* Event::currentTargetObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

double MouseEvent::localX() const {
    DisplayObject* d = currentTargetObject();
    return d ? d->globalToLocal({stageX, stageY}).x : stageX;
}
double MouseEvent::localY() const {
    DisplayObject* d = currentTargetObject();
    return d ? d->globalToLocal({stageX, stageY}).y : stageY;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    auto e = std::make_shared<Entry>(Entry{nextId_++, type, std::move(fn), useCapture, priority});
    // Higher priority first; equal priority in the order added.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& o) { return o->priority < priority; });
    listeners_.insert(pos, e);
    return e->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            listeners_.erase(it);
            return;
        }
    }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    std::erase_if(listeners_, [&](auto& e) {
        if (e->type != type) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](auto& e) { return e->type == type; });
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    // Snapshot: listeners added now wait for the next dispatch; removed ones are skipped.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : listeners_)
        if (e->type == event.type && e->useCapture == capturePhase) snapshot.push_back(e);
    if (snapshot.empty()) return;
    auto keepAlive = shared_from_this();
    event.currentTarget = this;
    for (auto& e : snapshot) {
        if (e->removed) continue;
        Listener fn = e->fn;  // the listener may remove itself
        fn(event);
        if (event.immediatePropagationStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    std::shared_ptr<EventDispatcher> keepAlive;
    try {
        keepAlive = shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        // Not owned by a shared_ptr (a stack object in a test): dispatch without keep-alive.
    }
    event.target = this;
    event.eventPhase = EventPhase::AtTarget;
    invokeListeners(event, false);
    event.currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

}  // namespace platform
