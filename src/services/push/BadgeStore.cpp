/*
 * Keeps one badge text in a named store; without any stores a read gives nothing and a write does
 * nothing.
 */
#include "services/push/BadgeStore.h"

#include "platform/storage/Store.h"

using namespace platform;

namespace push {

std::optional<std::string> readBadge(const char* storeName) {
    Stores* stores = Stores::currentOrNull();
    if (!stores) return std::nullopt;
    const StoreValue* badge = stores->open(storeName).get("badgeNumber");
    // A null or a value of another type counts as no badge, which is how a cleared one reads back.
    const auto* text = badge ? badge->getIf<std::string>() : nullptr;
    if (!text) return std::nullopt;
    return *text;
}

void writeBadge(const char* storeName, const std::optional<std::string>& badge) {
    Stores* stores = Stores::currentOrNull();
    if (!stores) return;
    Store& store = stores->open(storeName);
    store.set("badgeNumber", badge ? StoreValue(*badge) : StoreValue(nullptr));
    (void)store.flush();  // a failed flush is logged by the store
}

}  // namespace push
