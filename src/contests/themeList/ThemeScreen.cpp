/*
 * Supplies the choices ContestList leaves to the ordinary contest list: the ids to walk, the
 * records that get a tab, the header texts, the start of the tab region and a one-time
 * introduction. It reads shared GameObj state and writes nothing there but the introduction flag.
 */
#include "contests/themeList/ThemeScreen.h"

#include <algorithm>

#include "platform/assets/Bind.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "state/GameObj.h"

using namespace platform;

namespace {
using G = GameObj;
// The tab region's top under the title band.
constexpr double kRegionGap = 10;
}  // namespace

ThemeScreen::ThemeScreen(ScreenContext& context)
    : ContestList(context, "ThemeScreen", "themeScreen", {"ThemeTab", "challenge", true, true, false, true}) {
}

// The count is clamped at both ends: with five ids, a totalNoTheme of 3 gives the first three, 8
// gives all five and -1 gives none.
std::vector<std::string> ThemeScreen::walkedIds() const {
    const size_t n = std::min(G::runningContestIDs.size(), size_t(std::max<int32_t>(0, G::totalNoTheme)));
    return {G::runningContestIDs.begin(), G::runningContestIDs.begin() + std::ptrdiff_t(n)};
}

bool ThemeScreen::drawsTab(const ContestRecord& record) const {
    return record.specialEvent == "no" || record.specialEvent.empty();
}

void ThemeScreen::writeHeader() {
    fitText(*this, "patch/txt", shellseams::otherText(5, "F"), 12);
    fitText(*this, "patch/txtTheme", shellseams::otherText(6, "D"), 12);
}

double ThemeScreen::regionTop() {
    return requireChild<DisplayObject>(*this, "patch")->getBounds(this).bottom() + kRegionGap;
}

// The flag is set and flushed before the popup opens, so a later call returns at once.
void ThemeScreen::introduce() {
    if (G::isChallengeTutShown) return;
    G::isChallengeTutShown = true;
    DocumentClass::flushSharedObjectData();
    openPopup("addChallengePopUp", "challenge");
}
