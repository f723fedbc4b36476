#pragma once
// TrialScreen: the garment picker, the first studio screen of one garment, under each of the
// eleven garment screen ids ("dressScreen" ...; the id names the kind). It resets the design's
// wallet and counters, shows the customer (career) or the contest model on a mannequin that
// already wears the order's finished garments, lists the kind's cuts on the thumbnail strip (the
// two-row grid first), puts a picked cut on the mannequin and passes its number on to the design
// object through customerArray of Game, scores the cut's style against the order in the career,
// offers rate-to-unlock on a locked cut, and leads on to the decorating screen (Next) or back to
// the order board or the contest board.
//
// Game creates one per opening and calls removeListeners before it drops it. The rules it
// applies are the plain functions of TrialRules.h; its strip is the studio's ThumbnailStrip; its
// mannequin wears the finished garments by the studio's one dressing (OutfitDresser) and shows a
// picked cut at the figure's scale where the figure wears it.
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/loop/Signal.h"
#include "shell/screens/Screen.h"
#include "studio/dressing/OutfitDresser.h"
#include "studio/picker/TrialRules.h"
#include "studio/picker/TrialStatics.h"
#include "studio/strip/ThumbnailStrip.h"

class TrialScreen : public Screen, public TrialStatics {
  public:
    TrialScreen(ScreenContext& context, const std::string& id);
    ~TrialScreen() override;

    void handleText() override;
    void removeListeners() override;
    // The rate-to-unlock reward: rated, saved, every thumbnail on view unlocked.
    void handlePurchase();
    // The message popup's rate offer has been taken on this picker.
    void ratingRecorded() override { handlePurchase(); }

    // State read by tests.
    int chosenCut() const { return chosenCut_; }
    bool nextArmed() const { return nextArmed_; }
    const std::shared_ptr<ThumbnailStrip>& strip() const { return strip_; }

  protected:
    void setUp() override;

  private:
    void buildMannequin();
    void layout();
    void buildStrip();
    void pick(StripCell& cell);
    void onLocked(StripCell& cell);
    void onNext();
    void onBack();
    void onTip();
    void alignButtons();
    void dressMannequin();
    void hideWornParts(const trial::PickerKind& kind);
    bool career() const;

    const trial::PickerKind* kind_ = nullptr;
    std::shared_ptr<ThumbnailStrip> strip_;
    int chosenCut_ = 0;
    bool nextArmed_ = false;
    // Puts the order's finished garments on the mannequin.
    std::unique_ptr<dressing::OutfitDresser> dresser_;
};
