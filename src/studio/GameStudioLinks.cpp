#include "studio/GameStudioLinks.h"

#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"

GameStudioLinks& GameStudioLinks::instance() {
    static GameStudioLinks links;
    return links;
}

std::string GameStudioLinks::previousScreen() const {
    return DocumentClass::PreviousScreen;
}

int GameStudioLinks::cutNumber(int slot) const {
    if (slot < 1 || slot >= int(Game::customerArray.size())) return 1;
    return Game::customerArray[size_t(slot)].cut;
}

std::string GameStudioLinks::currentCustID() const {
    return Game::currentCustID;
}
std::string GameStudioLinks::currentOrderID() const {
    return Game::currentOrderID;
}

void GameStudioLinks::showCoins(int32_t coins) {
    if (onShowCoins) onShowCoins(coins);
}

void GameStudioLinks::resetThumbnails(int id, const std::string& type) {
    if (onResetThumbnails) onResetThumbnails(id, type);
}

void GameStudioLinks::openPopup(const std::string& popup, const std::string& frameLabel) {
    Game* game = Game::getInstance();
    if (!game) return;
    NavigationEvent event(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup(popup, frameLabel), true);
    game->dispatchEvent(event);
}
