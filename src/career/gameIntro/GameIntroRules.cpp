/*
 * Looks up the intro page's three texts by record and letter, and sets the shown mark in GameObj.
 */
#include "career/gameIntro/GameIntroRules.h"

#include "shell/texts/TextTable.h"
#include "state/GameObj.h"

namespace gameintro {

Texts texts(const TextTable& table) {
    return {table.other(0, "B"), table.other(0, "C"), table.other(35, "G")};
}

void markShown() {
    GameObj::isGamePlayIntroShown = true;
}

}  // namespace gameintro
