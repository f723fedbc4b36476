#pragma once
// The production screen's rules over the game state, beside its view ProductionScreen: which city
// background it shows, and the contest garment in hand (a ContestOutfit of the running contest) with
// its clock, its ready mark and its instant finish. The career garment's rules are OrderItems'.
#include <cstdint>
#include <optional>
#include <string>

#include "career/rules/CareerServices.h"
#include "career/rules/ProductionClock.h"

struct ContestOutfit;

namespace career {

// The background's state: the city in play, state 1 while no city was opened yet.
constexpr int backgroundState(int currentCity) {
    return currentCity >= 1 && currentCity <= 12 ? currentCity : 1;
}

// True in contests (GameMode "Challenge"), false in the career.
bool contestMode();

// The contest garment in hand: the outfit of challengeItem in the running contest contestId; nothing
// when the contest or the garment is unknown. Read-only: ContestGarments writes it.
const ContestOutfit* contestGarmentInHand();

// What one tick shows for the garment in hand, and whether it is ready now.
struct GarmentTick {
    std::string text;
    int64_t price = 0;
    bool ready = false;
};
GarmentTick garmentTick(int64_t readyMs, int64_t nowMs);

// setState of the contest board with "ready" for the garment in hand, saved.
void markContestGarmentReady();

// The confirmed instant finish of the contest garment in hand for the price shown when it was tapped:
// its notification cancelled, the garment ready, the gems taken, the game saved. A garment that is no
// longer in production (its time ran out while the popup was open) is left as it is and costs nothing;
// false then.
bool finishContestGarment(int64_t price, CareerServices& services = CareerServices::current());

// The screens Back, the time running out and an instant finish lead to: the order board in the
// career, the contest board in contests, with the previous screen each expects.
struct BoardTarget {
    const char* screen;
    const char* previous;
};
BoardTarget boardTarget();

}  // namespace career
