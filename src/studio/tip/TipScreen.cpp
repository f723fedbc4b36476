/*
 * Fills and lays out a popup that shows either a career customer's event, tip and extra hint or
 * the theme of the running contest. setUp hands over to alignScreen, which picks the side by the
 * game mode, hides the other side's art and sets the popup's state before any text is written.
 * Both sides end in stack, which measures the filled fields. The content comes from the shared
 * Game, GameObj and DocumentClass data, which must be set before the popup opens.
 */
#include "studio/tip/TipScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"
#include "state/GameObj.h"
#include "studio/ingame/IngameRules.h"
#include "studio/tip/TipRules.h"

using namespace platform;

namespace {

// The hint achievement's entry in the achievement manager.
constexpr int MDV_HINT_USED = 8;

TextField& field(DisplayObjectContainer& parent, const std::string& path) {
    return *requireChild<TextField>(parent, path);
}

}  // namespace

TipScreen::TipScreen(ScreenContext& context) : Popup(context, "TipScreen", "tipPopup") {}

void TipScreen::setUp() {
    Popup::setUp();
    alignScreen();
    // One tap anywhere, the portrait included, closes the popup.
    scope().listen(*this, MouseEvent::CLICK, [this](Event&) {
        scope().clear();
        closePopup("removeTipPopup");
    });
}

void TipScreen::alignScreen() {
    // Every mode other than "Normal" gets the contest side.
    bool career = GameObj::GameMode == "Normal";
    auto popup = requireChild<MovieClip>(*this, "popup");
    if (career) {
        requireChild<DisplayObject>(*this, "challengeTheme")->setVisible(false);
        popup->gotoAndStop(1);
        displayText();
    } else {
        requireChild<DisplayObject>(*this, "cust")->setVisible(false);
        popup->gotoAndStop(2);
        showTheme();
    }
    double top = DocumentClass::topY;
    requireChild<DisplayObject>(*this, "cust")->setY(top + 100);
    requireChild<DisplayObject>(*this, "challengeTheme")->setY(top + 150);
    popup->setY(top + 250);
}

void TipScreen::displayText() {
    ShellServices& svc = services();
    svc.triggerEvent("Reminder", "City", GameObj::cityName);
    svc.triggerEvent("Reminder", "Customer", GameObj::custName);
    svc.triggerEvent("Reminder", "Profession", GameObj::profession);
    // Requested each time the career side is shown; the contest side never gets here.
    svc.unlockAchievement("MDV_HINT_USED", MDV_HINT_USED);

    requireChild<MovieClip>(*this, "cust")->gotoAndStop(ingame::customerNumber(Game::currentCust));
    auto popup = requireChild<DisplayObjectContainer>(*this, "popup");
    for (auto* name : {"txtEvent", "txtTip", "txtTip1"}) field(*popup, name).setAutoSize(AutoSize::Center);

    std::string event, tipText;
    if (const std::vector<CityCustomer>* table = Game::cityArr(int(GameObj::currentCity))) {
        // currentCust counts from 1 and the table from 0, so customer 3 reads entry 2. A value of
        // 0 would wrap to a huge index, but the range test refuses it. Without a table or an entry
        // both texts stay empty and the labels stand alone.
        size_t index = size_t(Game::currentCust - 1);
        if (Game::currentCust >= 1 && index < table->size()) {
            event = (*table)[index].event;
            tipText = (*table)[index].tip;
        }
    }
    const TextTable& texts = DocumentClass::TipText;
    field(*popup, "txtEvent").setText(tip::eventLine(texts.other(41, "B"), event));
    field(*popup, "txtTip").setText(tip::tipLine(texts.other(41, "C"), tipText));
    handlePsstText();
    // Must follow all three texts, because the auto-sized fields have their final heights only
    // then.
    stack(true);
}

// The hint is found by customer ID, not by the table index used for the event: PARIS2 reads record
// 9. Record 0 skips the lookup and leaves the line empty.
void TipScreen::handlePsstText() {
    auto popup = requireChild<DisplayObjectContainer>(*this, "popup");
    int record = tip::extraHintRecord(Game::currentCustID);
    std::string hint;
    if (record > 0) hint = DocumentClass::TipText.city(record, "J");
    field(*popup, "txtTip1").setText(tip::extraHintLine(hint));
}

void TipScreen::showTheme() {
    auto popup = requireChild<DisplayObjectContainer>(*this, "popup");
    std::string theme;
    // find adds no entry for an unknown contest; the theme then stays empty and only its label
    // shows.
    auto it = GameObj::runningContest.find(GameObj::contestId);
    if (it != GameObj::runningContest.end()) theme = it->second.theme;
    TextField& line = field(*popup, "txtEvent");
    line.setAutoSize(AutoSize::Center);
    // The theme comes from the contest server: plain text in the theme colour, never markup.
    line.setTextColor(tip::kThemeColor);
    line.setText(tip::themeLine(theme));
    field(*popup, "txtTip").setText("");
    field(*popup, "txtTip1").setText("");
    stack(false);
}

// With an event 40 high at y 20, a tip of 60 and a hint of 30, the tip goes to y 70, the hint to
// 130 and the background becomes 230 high. On the contest side only the event line counts, giving
// 140.
void TipScreen::stack(bool career) {
    auto popup = requireChild<DisplayObjectContainer>(*this, "popup");
    TextField& event = field(*popup, "txtEvent");
    TextField& tipField = field(*popup, "txtTip");
    TextField& hint = field(*popup, "txtTip1");
    auto slice = requireChild<DisplayObject>(*popup, "slicePopup");
    if (career) {
        tipField.setY(event.y() + event.height() + 10);
        hint.setY(tipField.y() + tipField.height());
        slice->setHeight(event.height() + tipField.height() + hint.height() + 100);
    } else {
        slice->setHeight(event.height() + 100);
    }
}
