#pragma once
// The scene shown until the game's own screens exist: built from the Demo* symbols, it shows a
// clip whose frames a tap advances, a masked strip that swipes move, text fields (one accented),
// an input field and a popup. Its nodes are named so driver scripts can reach them:
// demoScreen/demoClip, demoScreen/btnNext, demoScreen/btnPopup, demoScreen/nameInput,
// demoScreen/strip/swatchN, demoPopup/btnClose. main() builds it; the game shell replaces it.
namespace platform {

class Stage;

void buildDemoScene(Stage& stage);

}  // namespace platform
