#pragma once
// The shell's seams to its own modules that are built beside it: the language table and city
// tables (src/shell/texts/) and the sound manager (src/shell/sound/). The start-up, the
// container and the popups call only these functions, so each module plugs in here by giving
// the bodies in ShellSeams.cpp.
#include <string>

struct ScreenContext;

namespace shellseams {

// Start step 11, after the saved game has loaded: choose the language table by the system
// language (English for any other), load it as DocumentClass::TipText and set
// DocumentClass::lang. A missing or malformed table falls back to English; when English is bad
// too the texts are empty, with a log line naming the file.
void loadLanguageTable(ScreenContext& context);
// Game::cityArr1 .. cityArr12 from the loaded table and the database (rebuilt every start).
void buildCityTables();
// The text of otherData record `record`, attribute `letter`; "" when absent.
std::string otherText(int record, const std::string& letter);

// SoundManager::callBack(): stop every sound; mute and unmute keeping positions.
void removeAllSounds();
void muteAllMusic();
void unMuteAllMusic();

// What the message popup's Yes calls at its state "finish" on the live screen it names (the order
// board, the contest board, the production screen): those screens implement it, and the popup
// finds it on the screen Game holds with a dynamic_cast. The confirmed re-do ("removeOrder") is
// resetDB, a virtual of Screen.
class GarmentActions {
  public:
    virtual ~GarmentActions() = default;
    // The confirmed instant finish of the garment in hand.
    virtual void finishGarment() = 0;
};

}  // namespace shellseams
