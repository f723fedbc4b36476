#pragma once
// RewardServices: what the reward screen calls in the advert module (PLMAdHelper) and the shared alerts
// (ExternalLink), which live above the career: the content server's init request again, the next
// promotion sticker and the no-contest alert.
// The services folder installs the real one; until then current() gives the placeholder, which has no
// promotion entries (the sticker stays empty) and only logs. The "more games" slots come from
// career::CrossPromoSource, as on the customer list.
// RecordingRewardServices is the test fake.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/PixelBuffer.h"

namespace career {

// One promotion entry: its campaign, its click address and its picture once loaded (null before).
struct PromoEntry {
    std::string campaign;
    std::string clickUrl;
    platform::SharedPixels picture;
};

class RewardServices : public platform::Installed<RewardServices> {
  public:
    virtual ~RewardServices() = default;
    static RewardServices& installedFallback();

    // updateAdFrequency of PLMAdHelper: the init request again (only while the network is believed up).
    virtual void updateAdFrequency() = 0;
    // getNextYoyo: the next entry of the in-game promotion list, in turn; nothing when it is empty.
    virtual std::optional<PromoEntry> getNextYoyo() = 0;
    // noContestPopUp of ExternalLink.
    virtual void noContestPopUp() = 0;
};

class PlaceholderRewardServices : public RewardServices {
  public:
    void updateAdFrequency() override;
    std::optional<PromoEntry> getNextYoyo() override { return std::nullopt; }
    void noContestPopUp() override;
};

class RecordingRewardServices : public RewardServices {
  public:
    void updateAdFrequency() override { calls.push_back("updateAdFrequency"); }
    std::optional<PromoEntry> getNextYoyo() override {
        calls.push_back("getNextYoyo");
        return sticker;
    }
    void noContestPopUp() override { calls.push_back("noContestPopUp"); }

    std::vector<std::string> calls;
    std::optional<PromoEntry> sticker;
};

}  // namespace career
