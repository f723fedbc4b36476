#pragma once
// The two cross-promotion lists of the advert module: the stickers ("ingame_multi_promo"), handed
// out in turn, and the more-games slots ("more_games"), by position. Each init reply updates them
// entry by entry: an entry whose campaign changed takes the reply's texts and fetches its picture
// again, one whose campaign stayed is left as it is, and a shorter reply never shortens a list.
//
// PLMAdHelper owns one and feeds it every reply; the screens get entries through its getNextYoyo,
// getYoyo and getAlsoPlay. A picture is fetched only from a web address (http or https), through
// the platform's HTTP client and its reply-size limit; a failed fetch leaves the picture empty and
// the entry's texts valid.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/PixelBuffer.h"
#include "platform/net/PictureLoader.h"
#include "services/adHelper/AdRules.h"

// The picture of one entry: made once per position and kept, so that a new campaign replaces the
// picture of the same object.
class PromoPicture {
  public:
    // Fetches the picture at url in place of the one held (which goes at once). An address that is
    // not a web address fetches nothing and leaves the picture empty.
    void load(const std::string& url);
    // The picture once it has arrived; null before, while a new one is on its way, and after a
    // failed fetch.
    const platform::SharedPixels& pixels() const { return pixels_; }
    bool loading() const { return loader_ && loader_->loading(); }

  private:
    std::unique_ptr<platform::PictureLoader> loader_;
    platform::SharedPixels pixels_;
};

// One cross-promotion entry.
struct PromoEntry {
    std::shared_ptr<PromoPicture> loader;
    int index = 0;
    std::string campaign;
    std::string image_url;
    std::string click_url;  // a web address, or empty
};

class PromoLists {
  public:
    // result.ingame_multi_promo and result.more_games of a reply; a missing object is read as empty.
    void fetchYoyo(const nlohmann::json* object);
    void fetchAlsoPlay(const nlohmann::json* object);

    // The next sticker in turn (the counter is never reset in a run); nothing when there is none.
    const PromoEntry* getNextYoyo();
    // The entry at position id; nothing when the list holds id entries or fewer.
    const PromoEntry* getYoyo(int id) const;
    const PromoEntry* getAlsoPlay(int id) const;

    int countYoyo = 0;
    int countAlsoPlay = 0;
    int currentYoyo = 0;
    // By position from 0; a position that no reply has filled yet is empty.
    std::vector<std::optional<PromoEntry>> yoyoList;
    std::vector<std::optional<PromoEntry>> alsoPlayList;

  private:
    static void merge(std::vector<std::optional<PromoEntry>>& list, const adrules::PromoReply& reply);
    static const PromoEntry* at(const std::vector<std::optional<PromoEntry>>& list, int id);
};
