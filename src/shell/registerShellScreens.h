#pragma once
// The screens and popups of the shell, registered in the catalogue under their ids: the teaser,
// the message popup, home, the mode hub, settings, the daily bonus and the mode introductions.
// src/app/ calls it first, before the other folders' register functions. It also binds the
// shell's classes to their symbols: Game, so the root's placed child GameMc is the container,
// and the small clips of its screens.
class ScreenCatalogue;

void registerShellScreens(ScreenCatalogue& catalogue);
