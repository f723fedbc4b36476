/*
 * Turns the story's pages by moving its own art frame, so the current frame is the only page
 * counter. setUp places and binds Next and records the story as seen; each turn then fills in the
 * new frame's texts. Next on the last page and Tour share left_, so only the first of them changes
 * the screen.
 */
#include "career/story/StoryScreen.h"

#include "career/story/StoryRules.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"

using namespace platform;

StoryScreen::StoryScreen(ScreenContext& context) : Screen(context, "StoryScreen", "storyScreen") {}

void StoryScreen::setUp() {
    gotoAndStop(1);
    auto next = requireChild<DisplayObject>(*this, "btnNext");
    const story::Placement p =
        story::nextPlacement(DocumentClass::shownBottomY(), next->height(), DocumentClass::isPhone);
    next->setScale(p.scale);
    next->setY(p.y);
    // Keeps the button centred: 100 wide before, it reads 80 at scale 0.8, and 80 * 0.25 / 2 moves
    // it 10 right, half of the 20 lost.
    if (p.scale != 1) next->setX(next->x() + next->width() * (1 / p.scale - 1) / 2);
    GameObj::isStoryShown = true;
    DocumentClass::flushSharedObjectData();
    showTexts();
    onClick("btnNext", [this] { onNext(); });
    services().triggerEvent(story::briefEvent(1), "Tap");
}

void StoryScreen::showTexts() {
    for (const auto& [path, text] : story::pageTexts(DocumentClass::TipText, page()))
        fitText(*this, path, text, 14);
}

void StoryScreen::onNext() {
    if (left_) return;
    if (page() < story::kPages) {
        gotoAndStop(page() + 1);
        showTexts();
        // The page has turned by now, so leaving page 1 sends "Story Brief - 2".
        services().triggerEvent(story::briefEvent(page()), "Tap");
        if (page() == story::kPages) onClick("btnTour", [this] { onTour(); });
        return;
    }
    left_ = true;
    changeScreen(story::kNextScreen, story::kNextPreviousScreen);
}

void StoryScreen::onTour() {
    if (left_) return;
    left_ = true;
    services().showBanner();
    changeScreen(story::kNextScreen, story::kNextPreviousScreen);
}
