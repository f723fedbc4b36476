// Texts that stayed English in other languages: the order board's labels, the reward screen's
// Fashion Week and feedback buttons, the settings' feedback button, the leave-the-game popup's
// other-game band and the hub's enter caption come from the language table of the run; the
// feedback texts, English in the remote configuration, are the table's until it sends its own; the
// city map's Home fits its button.
#include <gtest/gtest.h>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "support/TestGame.h"

using namespace platform;
using testgame::TestGame;

namespace {

std::shared_ptr<TextField> field(TestGame& r, const std::string& id, const std::string& path) {
    ScreenPtr s = r.game().findLive(id);
    return s ? requireChild<TextField>(*s, path) : nullptr;
}

}  // namespace

TEST(Translations, NoEnglishLeftOnTheScreensThatShowedIt) {
    for (const std::string lang : {"fr", "pl", "tr"}) {
        SCOPED_TRACE(lang);
        TestGame r({.lang = lang, .home = true});
        const TextTable& t = DocumentClass::TipText;
        ASSERT_EQ(DocumentClass::lang, lang);
        // The remote configuration's English defaults, until it sends its own.
        EXPECT_EQ(GameObj::feedback_btn, t.other(41, "D"));
        EXPECT_NE(GameObj::feedback_btn, GameObj::kFeedbackBtnDefault);
        EXPECT_EQ(GameObj::feedback_text, t.other(41, "E"));
        EXPECT_NE(t.other(38, "D"), "Go");

        // The order board's labels.
        GameObj::isNormTutShown = true;
        r.openCity(1);
        r.openBoard(1);
        const CityCustomer& c = (*Game::cityArr(1))[0];
        auto label = [&](const char* letter) {
            std::string l = t.other(41, letter);
            return "<b>" + l.substr(0, l.find_last_not_of(' ') + 1) + "</b> ";
        };
        EXPECT_EQ(field(r, "customerOrderScreen", "custDetail/txtEvent")->htmlText(), label("B") + c.event);
        EXPECT_EQ(field(r, "customerOrderScreen", "custDetail/txtTip")->htmlText(), label("C") + c.tip);

        // The reward screen's buttons in their final state.
        r.send(NavigationEvent::screen("rewardScreen", ""));
        r.host().advance(3000);
        EXPECT_EQ(field(r, "rewardScreen", "btnFashion/label")->text(), t.other(3, "G"));
        EXPECT_EQ(field(r, "rewardScreen", "btnFeedback/txt")->text(), t.other(41, "D"));

        // The settings popup and the leave-the-game popup.
        r.send(NavigationEvent::screen("challengeScreen", "introScreen"));
        r.send(NavigationEvent::popup("settingScreen", ""));
        EXPECT_EQ(field(r, "settingScreen", "btnFeedback/txt")->text(), t.other(41, "D"));
        r.send(NavigationEvent::popup("removeSettingScreen", ""));
        r.send(NavigationEvent::popup("addPopUp", "exit"));
        EXPECT_EQ(field(r, "addPopUp", "game_promo/promoTitle")->text(), t.other(41, "F"));
        r.send(NavigationEvent::popup("removePopUp", ""));

        // The city map's Home, whole in its button.
        r.send(NavigationEvent::screen("levelSelect", "challengeScreen"));
        auto home = field(r, "levelSelect", "btnHome/txt");
        EXPECT_EQ(home->text(), t.other(34, "B"));
        EXPECT_LE(home->textWidth(), home->boxWidth() - 2 * TextField::kGutter);
    }
}
