#pragma once
// The career's side of dressing a customer figure (the Customers asset) on the output screen and
// the preview popup: which figure state and predefined look the customer in hand shows, the scene
// behind it, and the routine that puts the order's finished garments on, which is the studio's
// one dressing (studio/dressing/OutfitDresser.h), named here as the career screens have always
// called it.
#include <string>

#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "studio/dressing/OutfitDresser.h"

struct ContestRecord;

namespace career {

using dressing::careerOutfit;
using dressing::contestOutfit;
using dressing::OutfitDresser;
using dressing::OutfitPiece;

// The figure's state for entry currentCust (1 to 14) of a city's customer table: the second orders
// 8 to 14 are customers 1 to 7 again.
constexpr int figureState(int currentCust) {
    return currentCust > 7 ? currentCust - 7 : currentCust;
}
// Whether a customer id is shown with its predefined look (predeFinedCustId of GameObj).
bool hasPredefinedLook(const std::string& custID);

// Career figure: its state, and the predefined look (underwear hidden) for those customers.
void showCareerFigure(platform::MovieClip& figure, int currentCust, const std::string& custID);
// Contest figure: the model's state, no predefined look.
void showContestFigure(platform::MovieClip& figure, int custNo);

// The career runs unless GameMode says "Challenge".
bool careerMode();
// The ContestRecord of contestId in runningContest, or null.
ContestRecord* contestInHand();
// The scene behind the figure: the city's background state in the career; in a contest the
// contest's loaded picture (800 x 1420 units from (-16, -198)) over a hidden background, else the
// background's state 2.
void showBackground(platform::MovieClip& background, platform::DisplayObjectContainer& contestHolder);

}  // namespace career
