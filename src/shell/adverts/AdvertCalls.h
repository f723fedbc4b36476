#pragma once
// The advert calls of the navigation in one table: what opening a screen, opening or closing a
// popup, and the back key closing a popup do to the banner and the exit advert. The screen
// container (Game) applies it on every screen and popup change, the back key (DocumentClass) when
// it closes a popup. The screens that move the banner themselves (the story, the tutorial's steps,
// the exit popup, the outside links) keep those calls in their own code.
#include <string_view>

class ShellServices;

namespace advertcalls {

enum class Banner { keep, show, hide };

struct Calls {
    Banner banner = Banner::keep;
    bool hideExitBanner = false;
    bool operator==(const Calls&) const = default;
};

enum class Change {
    openScreen,  // id: the screen id ("removeoutputScreen" closes the output screen)
    openPopup,   // id: the popup id
    closePopup,  // id: the close id ("removeTutorialScreen")
    backKey,     // the back key closes a popup; id: the current screen beneath it
};

Calls callsFor(Change change, std::string_view id);

// The banner call first, then the exit advert's.
void apply(ShellServices& services, const Calls& calls);

}  // namespace advertcalls
