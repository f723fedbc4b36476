#pragma once
// The design studio's screens and popups in the catalogue: the garment picker under the eleven
// garment-screen ids, the decorating screen and the tip popup. Called from src/app/.
class ScreenCatalogue;

void registerStudioScreens(ScreenCatalogue& catalogue);
