/*
 * Works out everything about the achievement table without changing the tables it is given:
 * building, looking up, deciding an unlock and merging with a stored copy. Lookups pass through
 * entry, so a bad number or a malformed entry reads as "no achievement".
 */
#include "services/achievement/AchievementRules.h"

#include "state/StateServices.h"

using platform::StoreValue;

namespace achievement {

namespace {

const StoreValue::List* entry(const Table& table, int n) {
    if (n < 0 || std::size_t(n) >= table.size()) return nullptr;
    const auto* e = table[std::size_t(n)].getIf<StoreValue::List>();
    return e && e->size() >= 3 ? e : nullptr;
}

}  // namespace

Table buildTable(const std::function<std::string(const std::string& name)>& idOf) {
    Table table;
    for (const std::string& name : PlaceholderStateServices::achievementNames()) {
        // The null keeps later numbers in place: names "", "A", "B" give null at 0, A at 1 and B
        // at 2.
        if (name.empty())
            table.emplace_back(nullptr);
        else
            table.emplace_back(StoreValue::List{name, false, idOf(name)});
    }
    return table;
}

bool isAchievement(const Table& table, int n) {
    return entry(table, n) != nullptr;
}

bool isUnlocked(const Table& table, int n) {
    const auto* e = entry(table, n);
    return e && (*e)[1].flagOr(false);
}

std::string serviceId(const Table& table, int n) {
    const auto* e = entry(table, n);
    return e ? (*e)[2].textOr("") : std::string();
}

Unlock unlockOutcome(const Table& table, int n, bool signedIn, const std::string& platform) {
    if (!signedIn) return Unlock::SignedOut;
    if (platform == "dummyPlatform") return Unlock::NoPlatform;
    // Must come before the earned test: isUnlocked is also false for a missing entry, which would
    // then pass as Earned.
    if (!isAchievement(table, n)) return Unlock::NoSuchAchievement;
    if (isUnlocked(table, n)) return Unlock::AlreadyEarned;
    return Unlock::Earned;
}

std::vector<std::string> earnedIds(const Table& table) {
    std::vector<std::string> ids;
    for (int n = 0; n < int(table.size()); ++n) {
        if (!isUnlocked(table, n)) continue;
        std::string id = serviceId(table, n);
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

Table fromStore(const Table& stored, const Table& current) {
    Table table = stored;
    for (int n = 0; n < int(table.size()); ++n) {
        auto* e = table[std::size_t(n)].getIf<StoreValue::List>();
        // Only the id is replaced. A stored [A, true, "x1"] with the current id "x2" becomes [A,
        // true, "x2"]; with no current id it keeps "x1".
        std::string id = serviceId(current, n);
        if (!e || e->size() < 3 || id.empty()) continue;
        (*e)[2] = StoreValue(std::move(id));
    }
    return table;
}

}  // namespace achievement
