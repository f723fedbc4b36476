/*
 * Stores one factory per id in a process-wide map and runs it when a screen or popup is asked for.
 */
#include "shell/screens/ScreenCatalogue.h"

#include "platform/core/Log.h"

ScreenCatalogue& ScreenCatalogue::current() {
    static ScreenCatalogue catalogue;
    return catalogue;
}

void ScreenCatalogue::add(const std::string& id, Factory factory) {
    factories_[id] = std::move(factory);
}

ScreenPtr ScreenCatalogue::make(const std::string& id, ScreenContext& context) const {
    auto it = factories_.find(id);
    if (it == factories_.end()) {
        platform::logError("no screen or popup is registered for '", id, "'");
        return nullptr;
    }
    return it->second(context, id);
}

std::vector<std::string> ScreenCatalogue::ids() const {
    // The ids come out in the map's sorted order, not in the order of registration.
    std::vector<std::string> out;
    for (auto& [id, f] : factories_) out.push_back(id);
    return out;
}
