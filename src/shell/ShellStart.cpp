/*
 * Connects a host to the game: one function gathers the run's ScreenContext, the other installs
 * three callbacks through which a driver reads navigation. The callbacks read Game and
 * DocumentClass afresh on each call, so they can be installed before the game exists.
 */
#include "shell/ShellStart.h"

#include "platform/core/Settings.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/Navigation.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

// The context holds pointers into env and stage, so both must outlive it.
ScreenContext makeScreenContext(platform::AppEnvironment& env, platform::Stage& stage) {
    ScreenContext c;
    c.stage = &stage;
    c.symbols = &env.symbols();
    c.files = &env.files();
    c.device = &env.device();
    c.stores = &env.stores();
    c.http = &env.http();
    c.extensions = &env.extensions();
    // The address is taken once, so a service installed later does not reach this context; install
    // it first.
    c.services = &ShellServices::current();
    c.catalogue = &ScreenCatalogue::current();
    const auto& settings = platform::Settings::current();
    c.probeAddress = settings.text(platform::setting::kProbeAddress);
    c.contactEmail = settings.text(platform::setting::kContactEmail);
    GameObj::applySettings();
    return c;
}

void installNavigationProbe() {
    auto& probe = platform::NavigationProbe::current();
    probe.findRoot = [](const std::string& id) -> platform::DisplayObjectPtr {
        Game* game = Game::getInstance();
        if (!game) return nullptr;
        if (platform::DisplayObjectPtr live = game->findLive(id)) return live;
        // The host's layers above the game, such as the advert placeholders ("adverts"), by name.
        platform::Stage* stage = game->stage();
        // An unknown id gives null, and so does "root" when the game has no live node for it.
        return stage && id != "root" ? stage->getChildByName(id) : nullptr;
    };
    probe.currentScreen = [] { return DocumentClass::CurrentScreen; };
    probe.currentPopup = [] {
        // A popup is current only while the back key would act on it.
        return DocumentClass::ScreenType == "popup" ? DocumentClass::CurrentPopup : std::string();
    };
}
