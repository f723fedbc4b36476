/*
 * Fills generic art with a class name, an id and working buttons, so that an id can be visited
 * through the normal navigation. The two add functions store a factory in the catalogue, and each
 * request for the id makes a fresh instance from it. On arrival setUp writes the texts and wires
 * the buttons through the screen's scope. A popup also receives a label, which is stored first and
 * written to the panel when checkFrameNum runs.
 */
#include "shell/screens/PlaceholderScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"
#include "shell/screens/ScreenCatalogue.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

void setText(DisplayObjectContainer& parent, const std::string& path, const std::string& text) {
    requireChild<TextField>(parent, path)->setText(text);
}

// "Back" in the chosen language.
std::string backCaption() {
    // A language table without this text must not leave the button blank, hence the English
    // fallback.
    std::string t = shellseams::otherText(33, "H");
    return t.empty() ? "Back" : t;
}

}  // namespace

// withPatch only picks the symbol to bind; setUp later finds the counters by looking at the art
// itself.
PlaceholderScreen::PlaceholderScreen(ScreenContext& context, const std::string& id, std::string className,
                                     bool withPatch, Forward forward)
    : Screen(context, withPatch ? "PlaceholderBoardScreen" : "PlaceholderScreen", id),
      className_(std::move(className)),
      forward_(std::move(forward)) {}

void PlaceholderScreen::setUp() {
    setText(*this, "title", className_);
    setText(*this, "subtitle", "screen \"" + screenId() + "\"");
    setText(*this, "note", "This screen comes with a later part of the game.");
    // Either place is valid, so the art is probed first; both counters are then reached through
    // the one prefix.
    std::string counters = getDescendant("patch/gemCountMc") ? "patch/gemCountMc" : "gemCountMc";
    fitText(*this, counters + "/coins", std::to_string(int32_t(GameObj::totalCoins)), kCounterMinSize);
    fitText(*this, counters + "/gems", std::to_string(int32_t(GameObj::totalGems)), kCounterMinSize);
    setText(*this, "btnBack/txt", backCaption());
    // Back does what the device's back key does here.
    onClick("btnBack", [] {
        // With no previous screen there is nowhere to go back to, so the root shows its alert and
        // no navigation is sent.
        if (DocumentClass::PreviousScreen.empty()) {
            if (auto* root = DocumentClass::getInstance()) root->showBackAlert();
            return;
        }
        if (Game* g = Game::getInstance()) {
            NavigationEvent e(
                NavigationEvent::CHANGE_SCREEN,
                NavigationEvent::screen(DocumentClass::PreviousScreen, DocumentClass::handlePreviousScreen()),
                true);
            g->dispatchEvent(e);
        }
    });
    // Fetched under its name in the art, before the renaming below makes that name useless for
    // lookups.
    auto next = requireChild<DisplayObjectContainer>(*this, "btnForward");
    // Runs even when there is no act, so a screen without a forward button can still record its
    // arrival.
    if (forward_.arrive) forward_.arrive();
    // Alone, Back sits in the middle of the bottom edge.
    if (!forward_.act) requireChild<DisplayObject>(*this, "btnBack")->setX(264);
    if (forward_.act) {
        // The renaming has to precede onClick, which finds the button by its new name.
        next->setName(forward_.childName);
        next->setVisible(true);
        setText(*next, "txt", forward_.caption);
        onClick(forward_.childName, [this] { forward_.act(*this); });
    }
    // The bars sit against the visible edges of the device.
    for (auto* name : {"topBar", "patch", "gemCountMc"})
        if (auto top = getChildByName(name)) top->setY(top->y() + DocumentClass::topY);
    // Moves by the distance between the visible bottom and 1024: a shownBottomY of 1100 lowers the
    // buttons by 76, and 1024 leaves them in place.
    for (auto name : {std::string("btnBack"), forward_.childName})
        if (auto bottom = getChildByName(name))
            bottom->setY(bottom->y() + DocumentClass::shownBottomY() - 1024);
}

PlaceholderPopup::PlaceholderPopup(ScreenContext& context, const std::string& id, std::string className,
                                   std::string closeId)
    : Popup(context, "PlaceholderPopup", id),
      className_(std::move(className)),
      closeId_(std::move(closeId)) {}

void PlaceholderPopup::setUp() {
    setText(*this, "panel/title", className_);
    setText(*this, "panel/subtitle", "popup \"" + screenId() + "\"");
    setText(*this, "panel/btnBack/txt", backCaption());
    // Closing is requested with closeId_, an id separate from the one that opened the popup.
    onClick("panel/btnBack", [this] { closePopup(closeId_); });
}

void PlaceholderPopup::checkFrameNum() {
    // Shows what showLabel stored, so it has to run after it; showLabel here changes no frame.
    setText(*this, "panel/state", label_.empty() ? "" : "state \"" + label_ + "\"");
}

void addPlaceholderScreen(ScreenCatalogue& catalogue, const std::string& id, const std::string& className,
                          bool withPatch, PlaceholderScreen::Forward forward) {
    // The factory runs long after this call has returned, so it captures copies; each screen gets
    // its own copy of forward.
    catalogue.add(id,
                  [className, withPatch, forward](ScreenContext& c, const std::string& forId) -> ScreenPtr {
                      return std::make_shared<PlaceholderScreen>(c, forId, className, withPatch, forward);
                  });
}

void addPlaceholderPopup(ScreenCatalogue& catalogue, const std::string& id, const std::string& className,
                         const std::string& closeId) {
    catalogue.add(id, [className, closeId](ScreenContext& c, const std::string& forId) -> ScreenPtr {
        return std::make_shared<PlaceholderPopup>(c, forId, className, closeId);
    });
}
