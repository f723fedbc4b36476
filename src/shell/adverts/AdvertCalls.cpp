#include "shell/adverts/AdvertCalls.h"

#include <algorithm>
#include <iterator>

#include "shell/ShellServices.h"

namespace advertcalls {
namespace {

// The screens on which the banner is wanted: the hub, the contest lists, the voting list, the past
// contests and the leaderboard, the contest board and the entry screen, the city map, the customer
// list and the order board, the garment pickers, the decorating, output and production screens, and
// the decorating screen again when the output screen closes over it.
constexpr std::string_view kBannerScreens[] = {
    "challengeScreen",  "themeScreen",        "fashionThemeScreen",   "voteThemeScreen",
    "pastThemeScreen",  "leaderBoardScreen",  "challengeOrderScreen", "finalScreen",
    "levelSelect",      "customerScreen",     "customerOrderScreen",  "beachwearScreen",
    "dressScreen",      "topScreen",          "scarfScreen",          "pantScreen",
    "jacketScreen",     "skirtScreen",        "shortScreen",          "sarongScreen",
    "bagScreen",        "shoesScreen",        "ingameScreen",         "outputScreen",
    "productionScreen", "removeoutputScreen",
};

bool among(std::string_view id, const auto& list) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

}  // namespace

Calls callsFor(Change change, std::string_view id) {
    switch (change) {
        case Change::openScreen:
            if (id == "introScreen") return {Banner::hide, true};
            if (id == "storyScreen") return {Banner::hide, false};
            if (among(id, kBannerScreens)) return {Banner::show, false};
            return {};
        case Change::openPopup:
            return id == "addTutorialScreen" ? Calls{Banner::hide, false} : Calls{};
        case Change::closePopup:
            return id == "removeTutorialScreen" ? Calls{Banner::show, false} : Calls{};
        case Change::backKey:
            return id == "introScreen" ? Calls{Banner::hide, true} : Calls{};
    }
    return {};
}

void apply(ShellServices& services, const Calls& calls) {
    if (calls.banner == Banner::show) services.showBanner();
    if (calls.banner == Banner::hide) services.hideBanner();
    if (calls.hideExitBanner) services.hideExitBanner();
}

}  // namespace advertcalls
