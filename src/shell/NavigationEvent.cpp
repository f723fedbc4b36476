/*
 * Builds the parameter sets that NavigationEvent senders attach to a screen or popup change.
 */
#include "shell/NavigationEvent.h"

platform::Params NavigationEvent::screen(const std::string& id, const std::string& previousScreen) {
    return {{"type", std::string("screen")}, {"id", id}, {"PreviousScreen", previousScreen}};
}

platform::Params NavigationEvent::popup(const std::string& popupId, std::optional<std::string> frameLabel) {
    platform::Params p{{"type", std::string("popup")}, {"popup", popupId}};
    // Nullopt leaves the key out, while an empty label still writes it.
    if (frameLabel) p["FrameLabel"] = *frameLabel;
    return p;
}
