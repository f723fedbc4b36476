/*
 * Fills the popup with the texts of its current frame label and gives its one button the action
 * that fits the message. A city-done message changes the city in play as soon as checkFrameNum
 * runs, and showLevelSelect later reads that city back from GameObj. Welcome and city-done both
 * end in closeAndOpenList, while an unknown label only closes the popup.
 */
#include "career/designer/DesignerScreen.h"

#include "career/designer/DesignerRules.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/OrderItems.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "state/GameObj.h"

using namespace platform;
using G = GameObj;

DesignerScreen::DesignerScreen(ScreenContext& context, const std::string& id)
    : Popup(context, "DesignerScreen", id) {}

void DesignerScreen::checkFrameNum() {
    requireChild<TextField>(*this, "btnCool/txt")->setText(shellseams::otherText(33, "J"));
    const career::DesignerMessage m = career::designerMessage(currentFrameLabel());
    // An unknown message has both letters empty, so neither field is touched.
    if (!m.txtLetter.empty())
        requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(30, m.txtLetter));
    if (!m.txt1Letter.empty())
        requireChild<TextField>(*this, "txt1")->setText(shellseams::otherText(31, m.txt1Letter));
    switch (m.kind) {
        case career::DesignerMessage::Kind::welcome:
            onClick("btnCool", [this] { moveNext(); });
            break;
        case career::DesignerMessage::Kind::cityDone:
            // Set before the tap, because showLevelSelect passes currentCity to checkItemTime:
            // "LA2" gives 2 here.
            G::currentCity = m.nextCity;
            G::cityName = career::cityID(m.nextCity);
            onClick("btnCool", [this] { showLevelSelect(); });
            break;
        case career::DesignerMessage::Kind::unknown:
            // A label the art does not know must not leave the player stuck under a popup that
            // the back key cannot close.
            onClick("btnCool", [this] {
                removeListeners();
                closePopup("removeDesignerScreen");
            });
            break;
    }
}

void DesignerScreen::moveNext() {
    removeListeners();
    // Cleared before the flush, so that a save made there can no longer find it set.
    G::showDesignerScreen = false;
    DocumentClass::flushSharedObjectData();
    closeAndOpenList();
}

void DesignerScreen::showLevelSelect() {
    // Without a database connection this step is skipped and the customer list still opens.
    if (DocumentClass::sqlConn)
        career::OrderItems(*DocumentClass::sqlConn, career::loopWallClock()).checkItemTime(G::currentCity);
    removeListeners();
    closeAndOpenList();
}

void DesignerScreen::closeAndOpenList() {
    closePopup("removeDesignerScreen");
    changeScreen("customerScreen", "levelSelect");
}
