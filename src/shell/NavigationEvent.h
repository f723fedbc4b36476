#pragma once
// NavigationEvent: the one event by which screens and popups ask the screen container Game to
// change what is shown. A screen change carries {type "screen", id, PreviousScreen}; a popup
// change {type "popup", popup, FrameLabel}. CHANGE_TASK carries the studio's commands to the
// decorating screen and is no navigation (Game ignores it). Senders dispatch it, bubbling, on
// themselves or on Game; the helpers below build the two parameter forms.
#include <optional>
#include <string>

#include "platform/display/Event.h"

struct NavigationEvent : platform::Event {
    static constexpr const char* CHANGE_SCREEN = "changeScreen";
    static constexpr const char* CHANGE_TASK = "changeTask";

    // data is the base event's cancelable flag; no sender gives it.
    explicit NavigationEvent(std::string type, std::optional<platform::Params> params = std::nullopt,
                             bool bubbles = false, bool data = false)
        : Event(std::move(type), bubbles, data), params(std::move(params)) {}

    std::optional<platform::Params> params;

    // {type "screen", id, PreviousScreen}.
    static platform::Params screen(const std::string& id, const std::string& previousScreen);
    // {type "popup", popup, FrameLabel}; frameLabel absent when nullopt (the back key's closes).
    static platform::Params popup(const std::string& popupId, std::optional<std::string> frameLabel = "");
};
