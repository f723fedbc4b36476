#pragma once
// Draws the desktop stand-in adverts as labelled placeholders on a layer above everything else
// on the stage, in both hosts (so screenshots show where an advert sits). Placements arrive in
// screen pixels of the device profile and are scaled to stage units, with the screen's top left
// corner where the device shows it: above the stage on a phone, whose screen is taller than the
// stage (Stage::visibleRect). A click on a placeholder is the advert's click (an interstitial
// closes on it).
#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/extensions/Adverts.h"

namespace platform {

class StageAdPresenter : public AdOverlayPresenter {
  public:
    // screenHeightPx 0: a screen of the stage's own shape.
    StageAdPresenter(Stage& stage, int screenWidthPx, int screenHeightPx = 0);
    ~StageAdPresenter() override;
    void present(const AdPlacement& placement) override;
    void dismiss(uint64_t id) override;
    // The layer, for tests and the driver ("adverts/<kind><id>").
    const std::shared_ptr<Sprite>& layer() const { return layer_; }

  private:
    Stage& stage_;
    double unitsPerPixel_;
    double top_;  // the stage y of the screen's top edge
    std::shared_ptr<Sprite> layer_;
    std::map<uint64_t, std::shared_ptr<Sprite>> shown_;
};

}  // namespace platform
