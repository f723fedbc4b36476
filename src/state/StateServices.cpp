#include "state/StateServices.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/storage/Store.h"

namespace {
StateServices* gCurrent = nullptr;
}

StateServices& StateServices::current() {
    static PlaceholderStateServices placeholder;
    return gCurrent ? *gCurrent : placeholder;
}

void StateServices::setCurrent(StateServices* services) {
    gCurrent = services;
}

const std::vector<std::string>& PlaceholderStateServices::achievementNames() {
    // Number 5 carries no achievement.
    static const std::vector<std::string> names = {"",
                                                   "MDV_COMPLETE_FIRST_CUST",
                                                   "MDV_GET_5HEART_FIRST_TIME",
                                                   "MDV_COLLECT_5000COINS",
                                                   "MDV_INSTANT_FINISH_FIRST_TIME",
                                                   "",
                                                   "MDV_GET_0HEART",
                                                   "MDV_GET_5HEART_THRICE",
                                                   "MDV_HINT_USED",
                                                   "MDV_GIVE_FEEDBACK",
                                                   "MDV_COMPLETE_LA",
                                                   "MDV_COMPLETE_PARIS",
                                                   "MDV_COMPLETE_MILAN",
                                                   "MDV_COMPLETE_LONDON",
                                                   "MDV_COMPLETE_BERLIN",
                                                   "MDV_COMPLETE_BARCELONA",
                                                   "MDV_4STAR_SYDNEY",
                                                   "MDV_4STAR_NEWYORK",
                                                   "MDV_5STAR_ALL"};
    return names;
}

PlaceholderStateServices::PlaceholderStateServices() {
    const auto& names = achievementNames();
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (names[n].empty()) {
            list_.emplace_back(nullptr);
        } else {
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
    store->flush();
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
    PlaceholderStateServices::updateAchievementsDB();
}

void RecordingStateServices::loadSpecialImage(const std::string& url) {
    specialImages.push_back(url);
}
