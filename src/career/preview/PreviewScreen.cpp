/*
 * Fills a popup with one figure and dresses it for the order in hand. Setup wires the two buttons,
 * puts the figure into its career or contest form, gathers the pieces from the database or the
 * contest record, and hands them to the dresser in one call. The mode is asked for again wherever
 * it matters instead of being stored. Both exits close the popup first, and one of them then
 * changes the screen.
 */
#include "career/preview/PreviewScreen.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "state/GameObj.h"

using namespace platform;
using G = GameObj;

PreviewScreen::PreviewScreen(ScreenContext& context, const std::string& id)
    : Popup(context, "PreviewScreen", id) {}

bool PreviewScreen::career() const {
    return career::careerMode();
}

void PreviewScreen::setUp() {
    Popup::setUp();
    auto figure = requireChild<MovieClip>(*this, "cust");
    dresser_ = std::make_unique<career::OutfitDresser>(figure, scope());
    requireChild<DisplayObject>(*figure, "mc_predefined")->setVisible(false);
    if (!career())
        for (const char* b : {"btnBackClient", "btnBack"}) requireChild<MovieClip>(*this, b)->gotoAndStop(2);
    onClick("btnBackClient", [this] { goBack(); });
    onClick("btnBack", [this] { goTocust(); });

    career::showBackground(*requireChild<MovieClip>(*this, "mc_Bg"),
                           *requireChild<DisplayObjectContainer>(*this, "challenge_bg"));
    requireChild<DisplayObject>(*this, "mannequin")->setVisible(false);
    std::vector<career::OutfitPiece> pieces;
    if (career()) {
        career::showCareerFigure(*figure, Game::currentCust, Game::currentCustID);
        // Without an open database the list stays empty, and the customer is shown with no pieces
        // handed to the dresser.
        if (DocumentClass::sqlConn)
            pieces = career::careerOutfit(*DocumentClass::sqlConn, Game::currentCustID, Game::currentOrderID);
    } else if (const ContestRecord* contest = career::contestInHand()) {
        career::showContestFigure(*figure, int(contest->custNo));
        pieces = career::contestOutfit(*contest);
    } else {
        // Contest mode with no contest in hand: the figure is still set up, as number 1, and
        // dress() below gets an empty list.
        career::showContestFigure(*figure, 1);
    }
    dresser_->dress(std::move(pieces));

    for (const char* b : {"btnBackClient", "btnBack"})
        requireChild<DisplayObject>(*this, b)->setY(DocumentClass::bottomY - 140);
    if (DocumentClass::gamePlatform == "ios") {
        figure->setScale(0.83);
        figure->setY(280);
    }
    handleText();
}

void PreviewScreen::handleText() {
    const bool c = career();
    requireChild<TextField>(*this, "btnBackClient/txt")->setText(shellseams::otherText(33, c ? "H" : "I"));
    requireChild<TextField>(*this, "btnBack/txt")->setText(shellseams::otherText(37, c ? "C" : "D"));
}

void PreviewScreen::goBack() {
    closePopup("removePreviewScreen");
}

void PreviewScreen::goTocust() {
    // The mode is read before the popup closes, so the choice of target does not depend on what
    // closing does.
    const bool c = career();
    closePopup("removePreviewScreen");
    if (c)
        changeScreen("customerScreen", "levelSelect");
    else
        changeScreen(G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen", "challengeScreen");
}
