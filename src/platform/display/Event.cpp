/*
 * Keeps each dispatcher's listeners in priority order and runs those that match an event's type
 * and phase. Listener ids come from one counter shared by all dispatchers, so an id also tells
 * when a listener was added: beginDispatch stores the counter in the event, and invokeListeners
 * passes over ids at or above it. Removal flags an entry as well as erasing it, because a running
 * dispatch works from its own snapshot.
 */
#include "platform/display/Event.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform {

ListenerId EventDispatcher::nextId_ = 1;

std::string paramString(const Params& params, const std::string& key, const std::string& fallback) {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (auto* s = std::any_cast<std::string>(&it->second)) return *s;
    // any_cast matches the stored type exactly, so a number under the key gives the fallback,
    // while a stored null pointer gives an empty string.
    if (auto* c = std::any_cast<const char*>(&it->second)) return *c ? std::string(*c) : std::string();
    return fallback;
}

bool hasParam(const Params& params, const std::string& key) {
    return params.count(key) != 0;
}

DisplayObject* Event::targetObject() const {
    return dynamic_cast<DisplayObject*>(target);
}
DisplayObject* Event::currentTargetObject() const {
    return dynamic_cast<DisplayObject*>(currentTarget);
}

// Worked out on each call through currentTarget, so one event reads differently at each node along
// its path; once dispatch has cleared currentTarget this is the stage value.
double MouseEvent::localX() const {
    DisplayObject* d = currentTargetObject();
    return d ? d->globalToLocal({stageX, stageY}).x : stageX;
}
double MouseEvent::localY() const {
    DisplayObject* d = currentTargetObject();
    return d ? d->globalToLocal({stageX, stageY}).y : stageY;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture,
                                             int priority) {
    // Ids start at 1, so 0 never names a listener.
    if (!fn) return 0;
    auto e = std::make_shared<Entry>(Entry{nextId_++, type, std::move(fn), useCapture, priority});
    // Higher priority first; equal priority in the order added.
    auto pos =
        std::find_if(listeners_.begin(), listeners_.end(), [&](auto& o) { return o->priority < priority; });
    listeners_.insert(pos, e);
    ListenerId id = e->id;
    listenerAdded(type);
    return id;
}

LifeToken::Watch EventDispatcher::lifeToken() {
    std::weak_ptr<EventDispatcher> owned = weak_from_this();
    // Empty until a shared_ptr owns this object, so a call from a constructor gets the life_ watch
    // instead.
    if (!owned.expired()) return owned;
    return life_.watch();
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
    // Snapshot: listeners added now wait for the next dispatch; removed ones are skipped. The
    // snapshot also keeps each closure alive while it runs, even if it removes itself.
    std::vector<std::shared_ptr<Entry>> snapshot;
    // A limit of 0 means no dispatch was begun, so the current counter serves. With the counter at
    // 5, ids 1 to 4 can run; a listener added meanwhile gets 5 and waits.
    const ListenerId limit = event.listenerLimit_ ? event.listenerLimit_ : nextId_;
    for (auto& e : listeners_)
        if (e->useCapture == capturePhase && e->id < limit && e->type == event.type) snapshot.push_back(e);
    if (snapshot.empty()) return;
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
    LifeToken::Watch alive;
    if (!keepAlive) alive = life_.watch();
    event.currentTarget = this;
    for (auto& e : snapshot) {
        if (e->removed) continue;
        e->fn(event);
        // No member may be touched after this; dispatchEvent likewise uses only the event once
        // this call returns.
        if (!keepAlive && alive.expired()) return;  // a listener destroyed this dispatcher
        if (event.immediatePropagationStopped()) break;
    }
}

// There is no capture phase here, so listeners added with useCapture are not called.
bool EventDispatcher::dispatchEvent(Event& event) {
    beginDispatch(event);
    event.target = this;
    event.eventPhase = EventPhase::AtTarget;
    invokeListeners(event, false);
    event.currentTarget = nullptr;
    event.eventPhase = EventPhase::None;
    return !event.isDefaultPrevented();
}

}  // namespace platform
