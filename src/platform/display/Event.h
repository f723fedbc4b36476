#pragma once
// Events of the display tree and of other dispatchers. An event travels capture -> target ->
// bubble along a path fixed when dispatch starts; listeners added or removed during a dispatch
// take effect for the next one. Game events (NavigationEvent, ...) derive from Event.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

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

    void stopPropagation() { propagationStopped_ = true; }
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    void preventDefault() {
        if (cancelable) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }

    // The target as a display object, or null.
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;

private:
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

// Pointer events (mouse = touch). Coordinates: stage space, and local to currentTarget.
struct MouseEvent : Event {
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    MouseEvent(std::string type, double stageX, double stageY)
        : Event(std::move(type), true, false), stageX(stageX), stageY(stageY) {}
    double stageX = 0, stageY = 0;
    double localX() const;
    double localY() const;
};

// A recognised swipe: offsetX / offsetY are -1, 0 or 1.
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
// bubble path through the parents; for other dispatchers only the target phase.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);
    void removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    // Returns false when a listener called preventDefault on a cancelable event.
    virtual bool dispatchEvent(Event& event);

    // Runs this dispatcher's listeners of one phase for event (used by the display dispatch).
    void invokeListeners(Event& event, bool capturePhase);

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
    static ListenerId nextId_;
};

}  // namespace platform
