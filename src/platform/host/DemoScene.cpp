/*
 * Builds a small interactive scene from library symbols and wires its input: clicks step a clip or
 * open and close a popup, typing updates a greeting, swipes shift a strip. The handlers share one
 * Demo state, which the screen owns and they reach weakly, so they do nothing once it is gone. The
 * navigation probe reads the same state to report what is showing.
 */
#include "platform/host/DemoScene.h"

#include <algorithm>

#include "platform/anim/ListenerScope.h"
#include "platform/assets/Bind.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Navigation.h"

namespace platform {
namespace {

// Owned by the screen (its property bag); listeners reach it and the nodes by weak references,
// so nothing keeps itself alive.
struct Demo {
    std::weak_ptr<Stage> stage;
    // Null means no popup is open; opening, the back key and the probe all test this, so closing
    // must reset it.
    MovieClipPtr popup;
    // The stage listeners: removed when the scene goes, with its screen.
    ListenerScope scope;
};

template <typename T>
std::weak_ptr<T> weakOf(const std::shared_ptr<T>& p) {
    return p;
}

// Frames count from 1 and wrap: a clip of 3 goes 1, 2, 3, 1. The label is read after the move, so
// it names the new frame.
void advance(const std::weak_ptr<MovieClip>& weakClip, const std::weak_ptr<TextField>& weakLabel) {
    auto clip = weakClip.lock();
    auto label = weakLabel.lock();
    if (!clip || !label) return;
    clip->gotoAndStop(clip->currentFrame() >= clip->totalFrames() ? 1 : clip->currentFrame() + 1);
    label->setText("Frame: " + clip->currentFrameLabel());
}

// Does nothing when no popup is open; the parent check covers one already taken off the stage.
void closePopup(Demo& demo) {
    if (!demo.popup) return;
    if (demo.popup->parent()) demo.popup->parent()->removeChild(demo.popup);
    demo.popup.reset();
}

void openPopup(const std::shared_ptr<Demo>& demo) {
    auto stage = demo->stage.lock();
    if (!stage || demo->popup) return;
    demo->popup = SymbolLibrary::current().create("DemoPopup");
    demo->popup->setName("demoPopup");
    auto close = requireChild<MovieClip>(*demo->popup, "btnClose");
    requireChild<TextField>(*close, "label")->setText("Close");
    // A strong reference here would form a cycle: the state owns the popup, whose button owns this
    // listener.
    std::weak_ptr<Demo> weak = demo;
    close->addEventListener(MouseEvent::CLICK, [weak](Event&) {
        if (auto d = weak.lock()) closePopup(*d);
    });
    stage->addChild(demo->popup);
}

}  // namespace

void buildDemoScene(Stage& stage) {
    auto demo = std::make_shared<Demo>();
    demo->stage = std::static_pointer_cast<Stage>(stage.self());
    MovieClipPtr screenPtr = SymbolLibrary::current().create("DemoScreen");
    screenPtr->setName("demoScreen");
    MovieClip& screen = *screenPtr;

    auto clip = weakOf(requireChild<MovieClip>(screen, "demoClip"));
    auto label = weakOf(requireChild<TextField>(screen, "frameLabel"));
    clip.lock()->addEventListener(MouseEvent::CLICK, [clip, label](Event&) { advance(clip, label); });
    auto next = requireChild<MovieClip>(screen, "btnNext");
    requireChild<TextField>(*next, "label")->setText("Next");
    next->addEventListener(MouseEvent::CLICK, [clip, label](Event&) { advance(clip, label); });

    auto btnPopup = requireChild<MovieClip>(screen, "btnPopup");
    requireChild<TextField>(*btnPopup, "label")->setText("Open popup");
    std::weak_ptr<Demo> weak = demo;
    btnPopup->addEventListener(MouseEvent::CLICK, [weak](Event&) {
        if (auto d = weak.lock()) openPopup(d);
    });

    auto input = requireChild<TextField>(screen, "nameInput");
    auto echo = weakOf(requireChild<TextField>(screen, "nameEcho"));
    // The raw pointer is enough because the field itself holds this listener; a shared one would
    // make the field keep itself alive.
    input->addEventListener(Event::CHANGE, [field = input.get(), echo](Event&) {
        if (auto e = echo.lock())
            e->setText(field->text().empty() ? "Tap the box and type your name"
                                             : "Hello, " + field->text() + "!");
    });

    // Swipes slide the strip within its mask, one swatch at a time.
    auto strip = weakOf(requireChild<MovieClip>(screen, "strip"));
    demo->scope.listen(stage, SwipeEvent::SWIPE, [weakStrip = strip](Event& e) {
        auto& s = static_cast<SwipeEvent&>(e);
        auto strip = weakStrip.lock();
        if (s.offsetX == 0 || !strip) return;
        // The strip's x stays within -516 to 84. From 84, an offsetX of -1 moves it to -66; the
        // fourth such swipe reaches -516 and a fifth changes nothing.
        double minX = 84 - 600, maxX = 84;
        strip->setX(std::clamp(strip->x() + s.offsetX * 150, minX, maxX));
    });

    // Back closes the popup; with no popup open it is left to the device (the app ends).
    demo->scope.listen(stage, KeyboardEvent::KEY_DOWN, [weak](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        auto d = weak.lock();
        if (k.keyCode != KeyboardEvent::BACK || !d || !d->popup) return;
        closePopup(*d);
        e.preventDefault();
    });

    // The probe is not owned by the scene, so its callbacks hold the state weakly and return an
    // empty name after the screen is destroyed.
    auto& probe = NavigationProbe::current();
    probe.currentScreen = [weak]() -> std::string { return weak.lock() ? "demoScreen" : ""; };
    probe.currentPopup = [weak]() -> std::string {
        auto d = weak.lock();
        return d && d->popup ? "demoPopup" : "";
    };
    // The scene lives as long as its screen: the stage's listeners hold only weak references.
    screen.props()["demo"] = std::static_pointer_cast<void>(demo);
    stage.addChild(screenPtr);
}

}  // namespace platform
