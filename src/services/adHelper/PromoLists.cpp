/*
 * Merges each reply into two lists indexed by position and fetches a picture when an entry is new
 * or its campaign changed. fetchYoyo and fetchAlsoPlay share merge, and the accessors share at.
 * The counts describe the latest reply, whereas the lists keep what earlier ones filled, so a
 * count can be smaller than its list.
 */
#include "services/adHelper/PromoLists.h"

#include "platform/core/Log.h"

using nlohmann::json;

void PromoPicture::load(const std::string& url) {
    pixels_.reset();
    // Comes before the address check, so a refused address also ends the fetch of the previous
    // picture.
    if (loader_) loader_->cancel();
    if (!adrules::webAddress(url)) {
        if (!url.empty()) platform::logDebug("cross-promotion: a picture address that is not a web address");
        return;
    }
    if (!loader_) loader_ = std::make_unique<platform::PictureLoader>();
    loader_->load(url, [this](const platform::Result<platform::SharedPixels>& result) {
        if (result) {
            pixels_ = *result;
        } else {
            platform::logDebug("cross-promotion: ", result.error());
        }
    });
}

void PromoLists::merge(std::vector<std::optional<PromoEntry>>& list, const adrules::PromoReply& reply) {
    for (const adrules::PromoItem& item : reply.items) {
        // Skipped positions stay empty: items 0 and 2 make a list of three with nothing at 1.
        if (list.size() <= size_t(item.index)) list.resize(size_t(item.index) + 1);
        std::optional<PromoEntry>& slot = list[size_t(item.index)];
        // Without this flag a new entry whose campaign is empty would equal the reply's empty
        // campaign and never get its addresses or picture.
        const bool made = !slot;
        if (made) {
            slot.emplace();
            slot->loader = std::make_shared<PromoPicture>();
            slot->index = item.index;
        }
        // The campaign decides: the same campaign keeps the entry as it is, addresses and all.
        if (!made && slot->campaign == item.campaign) continue;
        slot->campaign = item.campaign;
        slot->image_url = item.image_url;
        slot->click_url = item.click_url;
        slot->loader->load(slot->image_url);
    }
}

void PromoLists::fetchYoyo(const json* object) {
    const adrules::PromoReply reply = adrules::readPromoList(adrules::PromoList::stickers, object);
    countYoyo = reply.count;
    merge(yoyoList, reply);
}

void PromoLists::fetchAlsoPlay(const json* object) {
    const adrules::PromoReply reply = adrules::readPromoList(adrules::PromoList::slots, object);
    countAlsoPlay = reply.count;
    merge(alsoPlayList, reply);
}

// The pointer leads into the vector, so it must not be kept across a reply, which may grow the
// list and move its entries.
const PromoEntry* PromoLists::at(const std::vector<std::optional<PromoEntry>>& list, int id) {
    if (id < 0 || size_t(id) >= list.size() || !list[size_t(id)]) return nullptr;
    return &*list[size_t(id)];
}

const PromoEntry* PromoLists::getNextYoyo() {
    if (yoyoList.empty()) return nullptr;
    // The list's size sets the cycle, not countYoyo: with three positions, turn 3 is position 0
    // again. An empty position uses up its turn and gives null.
    const int position = int(size_t(currentYoyo) % yoyoList.size());
    ++currentYoyo;
    return at(yoyoList, position);
}

const PromoEntry* PromoLists::getYoyo(int id) const {
    return at(yoyoList, id);
}

const PromoEntry* PromoLists::getAlsoPlay(int id) const {
    return at(alsoPlayList, id);
}
