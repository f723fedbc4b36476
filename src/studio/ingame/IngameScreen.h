#pragma once
// IngameScreen: the decorating screen ("ingameScreen"). It puts a new design object (GarmentClass)
// on its canvas, sized for the garment kind, and opens the element palettes in its bottom panel
// by four tabs: Colour, Print (with the texture strip beneath), Pattern (with a colour strip
// beneath) and Accessory. The palettes send their picks as CHANGE_TASK commands to this screen,
// which passes them on to the design object and rewrites the coin counter. Around the canvas: the
// counter, the customer's portrait or the contest theme badge (both open the tip popup, as does
// the tip button), the hint toast of the first designs, the collect-rewards button, and Clear,
// Start over and Done. Done lends the design object to the output screen (myCurrentDress), which
// lies over this screen; displayAgain takes it back on Edit, and the lending ends there.
//
// Game creates it for "ingameScreen" from the garment picker's Next (a new screen starts counting
// its accessories from 0) and calls removeListeners before it drops it. The design object reaches
// the live screen through GameStudioLinks. The rules it applies (sizes, toast clock, panel places, tabs,
// commands) are the plain functions of IngameRules.h.
#include <memory>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "shell/screens/Screen.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameRules.h"
#include "studio/ingame/IngameStatics.h"
#include "studio/palettes/ColorPalette.h"
#include "studio/palettes/ElementPalettes.h"

class IngameScreen : public Screen, public IngameStatics {
  public:
    explicit IngameScreen(ScreenContext& context);
    ~IngameScreen() override;

    // ---- Statics
    // The design object lent to the output screen by Done; the lending ends at displayAgain
    // ("removeoutputScreen").
    static GarmentClassPtr myCurrentDress;

    // ---- Fields
    GarmentClassPtr garment;
    std::shared_ptr<ColorPalette> colorPalette;
    std::shared_ptr<PatternClass> pattern;
    std::shared_ptr<PrintClass> prints;
    std::shared_ptr<TextureClass> texture;
    std::shared_ptr<AccessoryClass> accessory;
    std::string currentTab;  // empty until a tab is tapped (the colour tab is open then)
    double scalePercent = 1;
    std::shared_ptr<platform::Timer> timer;
    int counter = 0;

    // ---- Operations
    void handleText() override;
    void handleRewardVisibility() override;
    void alignStage();
    void alignOtherButtons();
    void resizeGarment();
    void showColorThumbWithPattern();
    void showAccThumb();
    void showPrintAndTexture();
    void resetPanel();
    void resetThumbnails(int id, const std::string& type);
    void displayAgain() override;
    void removeListeners() override;
    // The coin text (coins of gemCountMc) from inGameCoins.
    void showCoins();

    // The hint toast's clock (read by tests).
    const ingame::ToastClock& toastClock() const { return toast_; }
    // The panel's own height (its art, without strips).
    static constexpr double kPanelHeight = 560;

  protected:
    void setUp() override;

  private:
    void onChangeTask(platform::Event& event);
    void onTab(const std::string& button);
    void setButtonFrames();
    void takeDownPalettes();
    void wireTabs(const std::string& chosen);
    void openColorPalette();
    void placePanel(ingame::PanelState state);
    void startToast();
    void stopToast();
    void onTip();
    void onClear();
    void onDone();
    bool career() const;
    PaletteContext paletteContext();
    // A palette taken down (removeAssets) and off the screen.
    template <typename P>
    void dropPalette(std::shared_ptr<P>& palette) {
        if (!palette) return;
        palette->removeAssets();
        removeChild(palette);
        palette.reset();
    }
    StripParts stripParts();

    platform::ListenerScope tabScope_;     // the three tabs not chosen
    platform::ListenerScope rewardScope_;  // the collect-rewards button while shown
    ingame::ToastClock toast_;
};
