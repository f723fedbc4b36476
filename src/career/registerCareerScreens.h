#pragma once
// The career's screens and popups in the catalogue (city map, customer list, order board,
// output, production, reward, story, game intro, preview, designer message, tutorial and the
// collect-rewards panel). Called from src/app/.
class ScreenCatalogue;

void registerCareerScreens(ScreenCatalogue& catalogue);
