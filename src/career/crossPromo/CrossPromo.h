#pragma once
// The cross-promotion row of the customer list and the production screen: two slots that show the
// maker's other games. CrossPromoSource is what the advert module gives for it (entry i of its
// "more games" list); the services folder installs the real one, and until then the placeholder has
// no entries, so the slots show the built-in thumbnails AlsoPlay_0 and AlsoPlay_1. CrossPromoSlots is
// the view both screens place on their promotion band; promoTap is its tap rule as a plain function.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Installed.h"
#include "platform/core/PixelBuffer.h"

namespace platform {
class DisplayObjectContainer;
class ListenerScope;
}  // namespace platform

struct ScreenContext;

namespace career {

// One entry of the promotion list.
struct AlsoPlayEntry {
    int index = 0;
    std::string campaign;
    std::string imageUrl;
    std::string clickUrl;
    // The entry's picture once it has loaded; nothing while it is still on its way.
    platform::SharedPixels picture;
};

class CrossPromoSource : public platform::Installed<CrossPromoSource> {
  public:
    virtual ~CrossPromoSource() = default;
    static CrossPromoSource& installedFallback();
    // getAlsoPlay of the advert module: entry index of the list, or nothing when the list is shorter.
    virtual std::optional<AlsoPlayEntry> getAlsoPlay(int index) = 0;
};

// No list: every slot shows its built-in thumbnail.
class PlaceholderCrossPromoSource : public CrossPromoSource {
  public:
    std::optional<AlsoPlayEntry> getAlsoPlay(int) override { return std::nullopt; }
};

// What a tap on a slot does.
enum class PromoTap {
    openUrl,          // open the entry's click address and report the tap
    noInternetAlert,  // the slots were filled online, the network is gone now
    countAndAlert,    // filled offline and still offline: count the miss, save, alert
    nothing,          // filled offline and online now, or a built-in thumbnail without an address
};
// builtOnline: the network was believed available when the slots were filled.
PromoTap promoTap(bool builtOnline, bool onlineNow, bool hasClickUrl);

// The two slots promo1 and promo2 (placeholders mc1 and mc2) of a promotion band. source names the
// screen in the analytics ("Boutique Screen", "End Screen"); context is the screen's (its symbols,
// its device for the opened address, its services for the alert).
class CrossPromoSlots {
  public:
    CrossPromoSlots(platform::DisplayObjectContainer& band, platform::ListenerScope& scope,
                    std::string source, ScreenContext& context);

  private:
    void fillOnline(platform::DisplayObjectContainer& band, platform::ListenerScope& scope);
    void wireOffline(platform::DisplayObjectContainer& band, platform::ListenerScope& scope);
    void tap(int index);

    std::string source_;
    ScreenContext& context_;
    bool builtOnline_ = false;
    std::optional<AlsoPlayEntry> entries_[2];
};

}  // namespace career
