#pragma once
// Events of the display tree and of other dispatchers. An event travels capture -> target ->
// bubble along a path fixed when dispatch starts. Listeners added during a dispatch (anywhere on
// the path) first hear the next event; listeners removed during a dispatch are not called again,
// not even later in the same one. Game events (NavigationEvent, ...) derive from Event, usually
// carrying a Params record.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/LifeToken.h"

namespace platform {

class DisplayObject;
class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A record of named values of any type: the parameters of a custom event, the property bag of a
// display object. Text may be stored as std::string or as a string literal; paramString reads both.
using Params = std::map<std::string, std::any>;

// The value under key when it is present and holds a T, else fallback.
template <typename T>
T paramOr(const Params& params, const std::string& key, T fallback) {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
}
// Text under key (std::string or const char*), else fallback.
std::string paramString(const Params& params, const std::string& key, const std::string& fallback = {});
bool hasParam(const Params& params, const std::string& key);

struct Event {
    // Standard type names.
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    EventPhase eventPhase = EventPhase::None;
    // The dispatcher the event was sent to, and the one whose listener runs now. Valid during
    // dispatch (the dispatch keeps the whole path alive).
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    // Listeners of the current dispatcher still run; the event goes no further along the path.
    void stopPropagation() {
        if (!propagationStopped_) stoppedAt_ = currentTarget;
        propagationStopped_ = true;
    }
    // Not even the remaining listeners of the current dispatcher run.
    void stopImmediatePropagation() {
        stopPropagation();
        immediateStopped_ = true;
    }
    void preventDefault() {
        if (cancelable) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }
    // The dispatcher whose listener stopped propagation (null if none did). The input router uses
    // it to tell whether a stopped pointer event still reached the stage.
    const EventDispatcher* stoppedAt() const { return stoppedAt_; }

    // The target as a display object, or null.
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;

  private:
    friend class EventDispatcher;
    friend class DisplayObject;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
    const EventDispatcher* stoppedAt_ = nullptr;
    uint64_t listenerLimit_ = 0;  // listeners with this id or later were added after the start
};

// An event with a params record, for game events that need nothing more. Subclasses of Event
// with their own params member work the same way.
struct CustomEvent : Event {
    explicit CustomEvent(std::string type, std::optional<Params> params = std::nullopt, bool bubbles = false,
                         bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {}
    std::optional<Params> params;
};

// Pointer events (mouse = touch). Coordinates: stage space, and local to currentTarget.
struct MouseEvent : Event {
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    // The mouse wheel over the node under the pointer; delta in notches, positive when the wheel
    // turns away from the user (the content moves down, showing what is above).
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    MouseEvent(std::string type, double stageX, double stageY, double delta = 0)
        : Event(std::move(type), true, false), stageX(stageX), stageY(stageY), delta(delta) {}
    double stageX = 0, stageY = 0;
    double delta = 0;
    double localX() const;
    double localY() const;
};

// A recognised swipe: offsetX / offsetY are -1, 0 or 1 (+1 is a move right or down).
struct SwipeEvent : Event {
    static constexpr const char* SWIPE = "swipe";
    SwipeEvent(int offsetX, int offsetY) : Event(SWIPE, true, false), offsetX(offsetX), offsetY(offsetY) {}
    int offsetX = 0, offsetY = 0;
};

// Keys: the device back key is keyCode BACK; its default action (leaving the app) can be prevented.
struct KeyboardEvent : Event {
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr int BACK = 0x01000016;
    static constexpr int BACKSPACE = 8;
    static constexpr int ENTER = 13;
    KeyboardEvent(std::string type, int keyCode) : Event(std::move(type), true, true), keyCode(keyCode) {}
    int keyCode = 0;
};

struct FocusEvent : Event {
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    explicit FocusEvent(std::string type) : Event(std::move(type), true, false) {}
};

struct TimerEvent : Event {
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    explicit TimerEvent(std::string type) : Event(std::move(type), false, false) {}
};

using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

// Anything that events are sent to. For display objects dispatchEvent runs the full capture and
// bubble path through the parents; for other dispatchers only the target phase. A dispatcher
// owned by a std::shared_ptr is kept alive while its listeners run; one that is not (a Timer
// held by value) stops calling listeners as soon as it is destroyed. A listener should hold its
// own node (or an ancestor) by plain or weak pointer: a shared_ptr there keeps it alive for ever.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false,
                                int priority = 0);
    void removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    // Returns false when a listener called preventDefault on a cancelable event.
    virtual bool dispatchEvent(Event& event);

    // Runs this dispatcher's listeners of one phase for event (used by the display dispatch).
    void invokeListeners(Event& event, bool capturePhase);

    // Expires when this dispatcher is destroyed, however it is owned, so a holder that outlives
    // it (a ListenerScope) can tell whether removing its listeners is still needed.
    LifeToken::Watch lifeToken();

  protected:
    // Marks the start of a dispatch: listeners added from now on wait for the next event.
    static void beginDispatch(Event& event) { event.listenerLimit_ = nextId_; }

    // Called after a listener of type was added (display objects start frame notices).
    virtual void listenerAdded(const std::string& type) { (void)type; }

  private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener fn;
        bool useCapture;
        int priority;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    // Watched only for a dispatcher that no shared_ptr owns.
    LifeToken life_;
    static ListenerId nextId_;
};

}  // namespace platform
