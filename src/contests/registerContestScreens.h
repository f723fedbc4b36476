#pragma once
// The online contests' screens and popups in the catalogue (contest lists, vote list, past
// contests, leaderboard, contest board, entry screen, contest dialog, vote screen, winnings).
// Called from src/app/.
class ScreenCatalogue;

void registerContestScreens(ScreenCatalogue& catalogue);
