/*
 * Draws the five day tiles and pays today's bonus while the popup is being set up, so neither
 * button affects the wallet. The amounts and the payment come from the dailybonus rules, and the
 * tile states from GameObj's daysCount and received flags. Both buttons report an event and close
 * the popup; the claim also opens the confirmation.
 */
#include "shell/dailyBonus/DailyBonusScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/dailyBonus/DailyBonusRules.h"
#include "state/GameAction.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

std::string amountText(double v) {
    // Shown as configured: whole amounts without a fraction.
    if (v == double(int64_t(v))) return std::to_string(int64_t(v));
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and the loop cuts it back
    // to "2.5".
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

void showDay(MovieClip& tile, int day, int state) {
    // The state is the frame number: 1 for today, 2 for received, 3 for not received. The frame is
    // chosen before the children are looked up, as frames can hold different children.
    tile.gotoAndStop(state);
    auto mc = requireChild<MovieClip>(tile, "mc");
    const dailybonus::TileAmount a = dailybonus::tileAmount(day);
    requireChild<TextField>(*mc, "dayText")->setText("Day " + std::to_string(day));
    requireChild<TextField>(*mc, "amountText")->setText(amountText(a.amount));
    requireChild<DisplayObject>(*mc, "gem")->setVisible(a.gems);
    requireChild<DisplayObject>(*mc, "coin")->setVisible(!a.gems);
}

}  // namespace

void DailyBonusScreen::setUp() {
    onClick("collectAll", [this] { collectAllBonus(); });
    onClick("closeBtn", [this] { crossAllBonus(); });
    displayReward();
    // The day's mark and its credit are one game action: never the one without the other.
    GameAction bonus("daily bonus");
    // False when today's flag was already set, for example on a second opening; then nothing is
    // credited or saved. Otherwise both stores are written before the commit, so they fall within
    // the one action.
    if (dailybonus::creditToday()) {
        DocumentClass::flushSharedObjectData();
        DocumentClass::flushCoinDB();
    }
    bonus.commit();
    requireChild<TextField>(*this, "txt")->setText(shellseams::otherText(37, "H"));
    requireChild<TextField>(*this, "day5/mc/txt")->setText(shellseams::otherText(37, "I"));
    requireChild<TextField>(*this, "collectAll/txt")->setText(shellseams::otherText(36, "H"));
}

void DailyBonusScreen::displayReward() {
    for (int d = 1; d <= 4; ++d) {
        auto tile = requireChild<MovieClip>(*this, "day" + std::to_string(d));
        // The size test covers a list shorter than the streak; a missing flag shows as not
        // received.
        const bool received = size_t(d) < GameObj::bonusReceived.size() && GameObj::bonusReceived[size_t(d)];
        showDay(*tile, d, received ? 2 : 3);
    }
    // The fifth tile is not drawn by showDay: it shows its configured coins and has no received
    // state here.
    requireChild<TextField>(*this, "day5/mc/coin")->setText(amountText(dailybonus::coinsOf(5)));
    const int today = GameObj::daysCount;
    if (today >= 1 && today <= 4) {
        auto tile = requireChild<MovieClip>(*this, "day" + std::to_string(today));
        // Replaces the state the loop gave today's tile. The tile's own claim button is looked up
        // only afterwards, once frame 1 is showing.
        showDay(*tile, today, 1);
        auto claim = requireChild<DisplayObject>(*tile, "collectAll");
        scope().listen(*claim, MouseEvent::CLICK, [this](Event&) { collectAllBonus(); });
    }
}

void DailyBonusScreen::collectAllBonus() {
    // On day 3 the event name is "Day 3- Claim". The close button sends the same name, and only
    // the last argument tells the two apart.
    services().triggerEvent("Day " + std::to_string(int32_t(GameObj::daysCount)) + "- Claim", "Property",
                            "Claim Button");
    closePopup("removeDailyBonus");
    openPopup("addPopUp", "dailyBonusRecieve");
}

// Closing this way loses nothing, because the bonus was credited in setUp.
void DailyBonusScreen::crossAllBonus() {
    services().triggerEvent("Day " + std::to_string(int32_t(GameObj::daysCount)) + "- Claim", "Property",
                            "Close Button");
    closePopup("removeDailyBonus");
}
