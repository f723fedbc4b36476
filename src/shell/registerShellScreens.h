#pragma once
// The screens and popups of the shell, registered in the catalogue under their ids: the teaser,
// the message popup, and placeholders for the shell screens still to come (home, mode hub,
// settings, daily bonus, mode introductions). src/app/ calls it first, before the other
// folders' register functions. It also binds the class Game to its symbol, so the root's placed
// child GameMc is the container.
class ScreenCatalogue;

void registerShellScreens(ScreenCatalogue& catalogue);
