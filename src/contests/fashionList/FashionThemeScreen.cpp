/*
 * Fills in ContestList's hooks for the fashion-week contests: which ids are walked, the header,
 * and the steps after opening and before entering. The header's y, which writeHeader takes from
 * the bottom of the patch, is the anchor from which regionTop and loadBg place the tabs and the
 * background, so it has to be set before either is used. Pictures come from pixels held in
 * GameObj, and loadBg can run again once more of them are there.
 */
#include "contests/fashionList/FashionThemeScreen.h"

#include "contests/ChallengeHelper.h"
#include "contests/PictureNodes.h"
#include "contests/rules/ContestEntry.h"
#include "platform/assets/Bind.h"
#include "platform/display/Bitmap.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "state/GameObj.h"

using namespace platform;

namespace {
using G = GameObj;
// Where the header's parts stand: the region of tabs under the header's top, the background under
// it, the background picture within its holder, the header picture in its band.
constexpr double kRegionBelowHeader = 140;
constexpr double kBackgroundBelowHeader = 115;
constexpr double kBackgroundX = -16, kBackgroundY = -198;
constexpr double kHeaderPictureWidth = 800, kHeaderPictureHeight = 220, kHeaderPictureY = -20;

}  // namespace

FashionThemeScreen::FashionThemeScreen(ScreenContext& context)
    : ContestList(context, "FashionThemeScreen", "fashionThemeScreen",
                  {"SpecialThemeTab", "fashionTheme", false, false, true, false}) {}

std::vector<std::string> FashionThemeScreen::walkedIds() const {
    return G::SpclRunningContestIDs;
}

bool FashionThemeScreen::drawsTab(const ContestRecord&) const {
    return true;
}

void FashionThemeScreen::writeHeader() {
    auto header = requireChild<DisplayObject>(*this, "custDetail");
    header->setY(requireChild<DisplayObject>(*this, "patch")->getBounds(this).bottom());
    fitText(*this, "custDetail/txtTheme", G::spclThemeName, 14);
}

double FashionThemeScreen::regionTop() {
    return requireChild<DisplayObject>(*this, "custDetail")->y() + kRegionBelowHeader;
}

void FashionThemeScreen::afterOpening() {
    // The break ends the loop after the first id, even when that id has no record, so at most one
    // background is requested.
    for (const std::string& id : walkedIds()) {
        if (const ContestRecord* record = contests::recordOf(id)) ChallengeHelper::openImage(record->themeBG);
        break;
    }
    loadBg();
}

void FashionThemeScreen::loadBg() {
    auto header = requireChild<DisplayObjectContainer>(*this, "custDetail");
    auto background = requireChild<DisplayObjectContainer>(*this, "challenge_bg");
    // The child's name marks the holder as filled: a repeated call adds no second picture, and one
    // already placed stays even if the cached pixels have changed since.
    if (G::currentBackGround && !background->getChildByName("picture")) {
        auto picture = contests::pictureNode(G::currentBackGround, "picture");
        picture->setPosition(kBackgroundX, kBackgroundY);
        background->addChild(picture);
    }
    auto holder = requireChild<DisplayObjectContainer>(*header, "fashionPatch/bg");
    if (G::specialPatch && !holder->getChildByName("picture")) {
        auto picture = contests::pictureNode(G::specialPatch, "picture");
        picture->setWidth(kHeaderPictureWidth);
        picture->setHeight(kHeaderPictureHeight);
        picture->setY(kHeaderPictureY);
        holder->addChild(picture);
    }
    background->setY(header->y() + kBackgroundBelowHeader);
}

void FashionThemeScreen::introduce() {
    // The name is stored and the shared data flushed before the popup opens, so a later call with
    // the same name returns here and shows nothing.
    if (G::spclThemeName == G::FashionShowText) return;
    G::FashionShowText = G::spclThemeName;
    DocumentClass::flushSharedObjectData();
    openPopup("addChallengePopUp", "fashionWeek");
}

void FashionThemeScreen::beforeEnter(const ContestRecord& record) {
    if (!record.eventPromo.empty()) ChallengeHelper::openPromoImage(record.eventPromo);
}
