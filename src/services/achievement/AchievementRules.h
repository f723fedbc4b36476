#pragma once
// The rules of the achievement table (no service, no store): its fixed order, what an unlock
// does, which achievements a sign-in sends again, and how a stored table is taken back.
// AchievementManager applies them; the table is the stored form StateServices speaks: index 0
// and the numbers that carry no achievement hold null, every other entry is
// [name, unlocked flag, game-service id].
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/StoreValue.h"

namespace achievement {

using Table = platform::StoreValue::List;

// The table in its fixed order with every flag false; idOf gives the service id of a name.
Table buildTable(const std::function<std::string(const std::string& name)>& idOf);

bool isAchievement(const Table& table, int n);
bool isUnlocked(const Table& table, int n);
std::string serviceId(const Table& table, int n);

enum class Unlock {
    SignedOut,          // no sign-in success yet (or signed out since): dropped, earned again later
    NoPlatform,         // the manager runs without a game service
    AlreadyEarned,      // nothing sent, nothing stored
    NoSuchAchievement,  // n carries no achievement
    Earned,             // flag it, send its service id, store the table
};
Unlock unlockOutcome(const Table& table, int n, bool signedIn, const std::string& platform);

// The service ids of every earned achievement in table order, each once (a sign-in sends them
// again); achievements without a service id are left out.
std::vector<std::string> earnedIds(const Table& table);

// The stored table becomes the table, flags and all; a service id the settings give now replaces
// the stored one, so a changed or newly set id reaches the service.
Table fromStore(const Table& stored, const Table& current);

}  // namespace achievement
