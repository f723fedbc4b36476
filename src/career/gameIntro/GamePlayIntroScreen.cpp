#include "career/gameIntro/GamePlayIntroScreen.h"

#include "career/gameIntro/GameIntroRules.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"

using platform::TextField;

namespace {

// Sets a text and centres it vertically in the box the art gives it, shrinking the type when a
// long translation would not fit.
void setFitted(TextField& field, const std::string& text) {
    const double top = field.y();
    const double box = field.boxHeight();
    platform::fitText(field, text, 16);
    field.setY(top + std::max(0.0, (box - field.textHeight()) / 2));
}

}  // namespace

GamePlayIntroScreen::GamePlayIntroScreen(ScreenContext& context)
    : Screen(context, "GamePlayIntroScreen", "gamePlayIntroScreen") {}

void GamePlayIntroScreen::setUp() {
    onClick("btnNext", [this] { changeScreen(gameintro::kNextScreen, gameintro::kNextPreviousScreen); });
    gameintro::markShown();
    DocumentClass::flushSharedObjectData();

    gameintro::Texts t = gameintro::texts(DocumentClass::TipText);
    setFitted(*platform::requireChild<TextField>(*this, "gameIntro1"), t.gameIntro1);
    setFitted(*platform::requireChild<TextField>(*this, "gameIntro2"), t.gameIntro2);
    platform::requireChild<TextField>(*this, "btnNext/txt")->setText(t.next);
}
