#pragma once
// Every static of the game's folders back to its value at process start, and the catalogue and
// the driver's navigation probe emptied: what a second game in the same process (a test, a
// benchmark's repetition) needs before it starts and after it ends. A process that runs one game
// (main) never calls it. Beside registerAllScreens, which fills what this empties; a folder that
// gains a static adds it here.
#include "career/orderBoard/CustomerOrderScreen.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/RewardCollector.h"
#include "contests/ChallengeHelper.h"
#include "contests/votePopup/VotePopUp.h"
#include "platform/host/Navigation.h"
#include "services/achievement/AchievementManager.h"
#include "services/adHelper/PLMAdHelper.h"
#include "services/eventTracker/EventTracker.h"
#include "services/push/AndroidPNSHelper.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/ingame/IngameScreen.h"
#include "studio/ledger/GarmentLedger.h"
#include "studio/palettes/ElementPalettes.h"
#include "studio/picker/TrialScreen.h"

inline void resetGameStatics() {
    // Platform seams that a game's start fills.
    ScreenCatalogue::current().clear();
    platform::NavigationProbe::reset();

    // The shell and the state under it.
    SoundManager::restoreDefaults();
    DocumentClass::restoreDefaults();
    Game::restoreDefaults();
    GameObj::restoreDefaults();
    ContestQueues::instance().reset();

    // The studio.
    StudioLinks::setCurrent(nullptr);
    IngameScreen::myCurrentDress.reset();
    IngameScreen::showColor.clear();
    TrialScreen::canvasScore = 0;
    TrialScreen::soundCount = 1;
    AccessoryClass::accessoryCount = 0;
    GarmentLedger::accessoryCount = 0;
    GarmentLedger::accCostAfter3 = 0;
    GarmentLedger::typeArray = {};
    GarmentLedger::isColorAdded = false;
    GarmentLedger::isPatternAdded = false;
    GarmentLedger::isPrintAdded = false;
    GarmentLedger::isTextureAdded = false;

    // The career.
    career::RewardCollector::NoOfCust = 0;
    career::RewardProgress::levelCountIncreased = false;
    career::DeliveryPayout::handedOver.reset();
    CustomerOrderScreen::pendingFinish.reset();

    // The contest client.
    ChallengeHelper::restoreDefaults();
    VotePopUp::restoreDefaults();

    // The outside services' modules.
    PLMAdHelper::restoreDefaults();
    AchievementManager::restoreDefaults();
    AndroidPNSHelper::restoreDefaults();
    EventTracker::restoreDefaults();
}
