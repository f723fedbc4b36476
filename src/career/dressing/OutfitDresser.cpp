/*
 * Poses the figure and the scene behind it by jumping to frames and hiding child clips, with
 * GameObj telling career from contest. A customer's id decides whether the predefined look
 * replaces the underwear children, and showBackground picks between the city's frame and the
 * contest's picture.
 */
#include "career/dressing/OutfitDresser.h"

#include <algorithm>

#include "platform/assets/Bind.h"
#include "platform/display/Bitmap.h"
#include "state/GameObj.h"

using namespace platform;

namespace career {

bool hasPredefinedLook(const std::string& custID) {
    const auto& ids = GameObj::predeFinedCustId;
    return std::find(ids.begin(), ids.end(), custID) != ids.end();
}

void showCareerFigure(MovieClip& figure, int currentCust, const std::string& custID) {
    // Entry 9 of the customer table shows state 2, because 8 to 14 repeat 1 to 7.
    figure.gotoAndStop(figureState(currentCust));
    auto look = requireChild<MovieClip>(figure, "mc_predefined");
    if (!hasPredefinedLook(custID)) {
        look->setVisible(false);
        return;
    }
    // The look has one frame label per customer id, so an id added to predeFinedCustId also needs
    // its label in the art.
    look->setVisible(true);
    look->gotoAndStop(custID);
    requireChild<DisplayObject>(figure, "inner1")->setVisible(false);
    requireChild<DisplayObject>(figure, "inner2")->setVisible(false);
}

void showContestFigure(MovieClip& figure, int custNo) {
    figure.gotoAndStop(custNo);
    requireChild<DisplayObject>(figure, "mc_predefined")->setVisible(false);
}

bool careerMode() {
    return GameObj::GameMode != "Challenge";
}

// The pointer refers to the entry inside runningContest, so it must not be kept once that entry is
// erased. Callers have to handle null.
ContestRecord* contestInHand() {
    auto it = GameObj::runningContest.find(GameObj::contestId);
    return it == GameObj::runningContest.end() ? nullptr : &it->second;
}

void showBackground(MovieClip& background, DisplayObjectContainer& contestHolder) {
    if (careerMode()) {
        contestHolder.setVisible(false);
        background.gotoAndStop(int(GameObj::currentCity));
        return;
    }
    if (GameObj::currentBackGround) {
        auto picture =
            std::make_shared<Bitmap>(std::make_shared<BitmapData>(GameObj::currentBackGround), true);
        picture->setWidth(800);
        picture->setHeight(1420);
        picture->setPosition(-16, -198);
        contestHolder.addChild(picture);
        background.setVisible(false);
    }
    // Reached in contests only, with or without a picture; with one, the background is already
    // hidden and its state does not show.
    background.gotoAndStop(2);
}

}  // namespace career
