/*
 * Answers the studio's questions from static members of Game and DocumentClass, and passes its
 * requests on to the game or to the decorating screen. The screen is looked up again for each
 * request instead of being kept, so a closed one is not called later. With no game, or no
 * decorating screen that has arrived, a request is dropped silently.
 */
#include "studio/GameStudioLinks.h"

#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "studio/ingame/IngameScreen.h"

namespace {

// The decorating screen on the container, or null (none open, or not set up yet).
IngameScreen* decoratingScreen() {
    Game* game = Game::getInstance();
    if (!game) return nullptr;
    auto* screen = dynamic_cast<IngameScreen*>(game->findLive("ingameScreen").get());
    return screen && screen->hasArrived() ? screen : nullptr;
}

}  // namespace

std::string GameStudioLinks::previousScreen() const {
    return DocumentClass::PreviousScreen;
}

int GameStudioLinks::cutNumber(int slot) const {
    // With 12 entries the slots 1 to 11 are read, while 0, 12 or -1 give cut 1.
    if (slot < 1 || slot >= int(Game::customerArray.size())) return 1;
    return Game::customerArray[size_t(slot)].cut;
}

std::string GameStudioLinks::currentCustID() const {
    return Game::currentCustID;
}
std::string GameStudioLinks::currentOrderID() const {
    return Game::currentOrderID;
}

void GameStudioLinks::showCoins(int32_t) {
    // The screen writes the coins it reads itself (inGameCoins).
    if (IngameScreen* screen = decoratingScreen()) screen->showCoins();
}

void GameStudioLinks::resetThumbnails(int id, const std::string& type) {
    if (IngameScreen* screen = decoratingScreen()) screen->resetThumbnails(id, type);
}

void GameStudioLinks::openPopup(const std::string& popup, const std::string& frameLabel) {
    Game* game = Game::getInstance();
    if (!game) return;
    NavigationEvent event(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup(popup, frameLabel), true);
    game->dispatchEvent(event);
}
