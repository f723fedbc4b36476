/*
 * Supplies the default behaviour the game state falls back on when no real services are installed,
 * plus a recording variant. Achievement numbers come from one shared name table, which shapes the
 * starting list and gates the lookup of service ids. The list lives in memory, and a save writes
 * it whole to the achievement store, or does nothing while no stores exist.
 */
#include "state/StateServices.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/storage/Store.h"

StateServices& StateServices::installedFallback() {
    // Built on the first call, so platform::Settings must be usable by then: the constructor asks
    // it for the achievement ids.
    static PlaceholderStateServices placeholder;
    return placeholder;
}

const std::vector<std::string>& PlaceholderStateServices::achievementNames() {
    // Numbered from 1 in table order; number 5 carries no achievement.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out{""};
        for (auto name : platform::setting::kAchievementNames) {
            // With the blank at 0 and four names in, the size is 5, so index 5 stays blank and the
            // fifth name lands on 6.
            if (out.size() == 5) out.emplace_back();
            out.emplace_back(name);
        }
        return out;
    }();
    return names;
}

PlaceholderStateServices::PlaceholderStateServices() {
    const auto& names = achievementNames();
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (names[n].empty()) {
            list_.emplace_back(nullptr);
        } else {
            // During construction this virtual call runs this class's own version, not an
            // override.
            list_.emplace_back(platform::StoreValue::List{names[n], false, achievementServiceId(int(n))});
        }
    }
}

void PlaceholderStateServices::triggerEvent(const std::string& category, const std::string& action,
                                            const std::string&, int32_t) {
    platform::logDebug("analytics (not connected): ", category, " / ", action);
}

platform::Store* PlaceholderStateServices::achievementStore() {
    platform::Stores* stores = platform::Stores::currentOrNull();
    return stores ? &stores->open("achievements") : nullptr;
}

std::string PlaceholderStateServices::achievementServiceId(int n) const {
    const auto& names = achievementNames();
    if (n < 0 || std::size_t(n) >= names.size() || names[n].empty()) return {};
    return platform::Settings::current().achievementId(names[n]);
}

void PlaceholderStateServices::updateAchievementsDB() {
    platform::Store* store = achievementStore();
    if (!store) return;
    store->set("_achievementArr", list_);
    (void)store->flush();  // a failed flush is logged by the store, which keeps the list for the next one
}

void PlaceholderStateServices::loadSpecialImage(const std::string&) {
    platform::logDebug("special theme picture: contest client not connected");
}

void RecordingStateServices::triggerEvent(const std::string& category, const std::string& action,
                                          const std::string& label, int32_t value) {
    events.push_back({category, action, label, value});
}

void RecordingStateServices::updateAchievementsDB() {
    ++achievementSaves;
    // The base call still writes the list to the store.
    PlaceholderStateServices::updateAchievementsDB();
}

void RecordingStateServices::loadSpecialImage(const std::string& url) {
    specialImages.push_back(url);
}
