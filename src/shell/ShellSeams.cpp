// The seams of ShellSeams.h: the language table and the city tables (src/shell/texts/), and the
// sound manager (src/shell/sound/).
#include "shell/ShellSeams.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/screens/ScreenContext.h"
#include "shell/sound/SoundManager.h"
#include "shell/texts/CityTables.h"
#include "shell/texts/TextTable.h"
#include "state/GameObj.h"

namespace shellseams {

void loadLanguageTable(ScreenContext& context) {
    LoadedTextTable loaded = loadTextTable(context.device->language(), *context.files);
    DocumentClass::TipText = std::move(loaded.table);
    DocumentClass::lang = loaded.lang;
    // The feedback texts come from the remote configuration, in English; until it sends them, the
    // chosen language's stand in for the English ones the game starts with.
    auto standIn = [](std::string& field, const char* english, const char* letter) {
        std::string translated = DocumentClass::TipText.other(41, letter);
        if (field == english && !translated.empty()) field = translated;
    };
    standIn(GameObj::feedback_btn, GameObj::kFeedbackBtnDefault, "D");
    standIn(GameObj::feedback_text, GameObj::kFeedbackTextDefault, "E");
}

void buildCityTables() {
    if (!DocumentClass::sqlConn) return;
    auto tables = ::buildCityTables(DocumentClass::TipText, *DocumentClass::sqlConn);
    for (int c = 1; c <= kCityCount; ++c) *Game::cityArr(c) = std::move(tables[c - 1]);
}

std::string otherText(int record, const std::string& letter) {
    return DocumentClass::TipText.other(record, letter);
}

void removeAllSounds() {
    SoundManager::callBack().removeAllSounds();
}

void muteAllMusic() {
    SoundManager::callBack().muteAllMusic();
}

void unMuteAllMusic() {
    SoundManager::callBack().unMuteAllMusic();
}

}  // namespace shellseams
