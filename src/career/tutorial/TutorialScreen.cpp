/*
 * Runs the tutorial popup: showPage moves to a frame, fills its texts and lays out its buttons,
 * and onNext asks the rules for the following page until they answer 0. Next on the last page and
 * Skip on the earlier ones both end in finish, which sets finished_ so that later taps do nothing.
 * The page is read back from the art frame and not stored separately.
 */
#include "career/tutorial/TutorialScreen.h"

#include "career/story/StoryRules.h"
#include "career/tutorial/TutorialRules.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"

using namespace platform;
using G = GameObj;

TutorialScreen::TutorialScreen(ScreenContext& context)
    : Popup(context, "TutorialScreen", "addTutorialScreen") {}

void TutorialScreen::setUp() {
    services().hideBanner();
    showPage(tutorial::kFirstPage);
    services().triggerEvent("Tutorial - Start 1", "Tap");
}

void TutorialScreen::showPage(int page) {
    gotoAndStop(page);
    keepBlockerBeneath();
    for (const auto& [path, text] : tutorial::pageTexts(DocumentClass::TipText, page))
        fitText(*this, path, text, 14);
    const bool phone = DocumentClass::isPhone;
    // This return must come before the lookups below, which require both Next and Skip.
    if (page == tutorial::kLastPage) {
        // The last page has no Skip: its OK finishes.
        onClick("btnCool", [this] { onNext(); });
        return;
    }
    auto next = requireChild<DisplayObject>(*this, "btnNext");
    auto skip = requireChild<DisplayObject>(*this, "btnSkip");
    // The handlers are bound on the first page alone, so turning a page does not bind them again.
    if (page == tutorial::kFirstPage) {
        const story::Placement p = story::nextPlacement(DocumentClass::shownBottomY(), next->height(), phone);
        next->setScale(p.scale);
        next->setY(p.y);
        onClick("btnNext", [this] { onNext(); });
        onClick("btnSkip", [this] { onSkip(); });
    }
    if (!phone) return;
    // With the bottom edge at 1024 and a button 60 tall, Skip goes to 956 and not 1000, leaving 8
    // units below it.
    skip->setY(std::min(tutorial::kPhoneSkipY, DocumentClass::shownBottomY() - skip->height() - 8));
    if (page > tutorial::kFirstPage) {
        const tutorial::PhonePlace p = tutorial::phoneNext(page);
        next->setScale(p.scale);
        next->setPosition(p.x, p.y);
    }
    // The clip moves from where it stands, so a second showing could add the offset again; pages
    // only go forward, which gives each one showing.
    if (page == 6)
        if (auto tut1 = getChildByName("tut1")) tut1->setY(tut1->y() + tutorial::kPhoneTut1Down);
    if (page == 7)
        if (auto tut2 = getChildByName("tut2")) tut2->setY(tut2->y() + tutorial::kPhoneTut2Down);
}

void TutorialScreen::onNext() {
    if (finished_) return;
    const tutorial::Step step = tutorial::next(page());
    for (const std::string& e : step.events) services().triggerEvent(e, "Tap");
    if (step.page == 0) {
        finish();
        return;
    }
    showPage(step.page);
}

void TutorialScreen::onSkip() {
    if (finished_ || page() == tutorial::kLastPage) return;
    services().triggerEvent(tutorial::skipEvent(page()), "Tap");
    finish();
}

// The seen flag is set before the flush so that the save includes it, and the bonus opens only
// after this popup has been told to close.
void TutorialScreen::finish() {
    finished_ = true;
    G::isTutorialShown = true;
    services().showBanner();
    DocumentClass::flushSharedObjectData();
    closePopup("removeTutorialScreen");
    if (tutorial::dailyBonusDue(DocumentClass::netConnectionAvailable, G::bonusReceived, G::daysCount,
                                G::notError))
        openPopup("addDailyBonus");
}
