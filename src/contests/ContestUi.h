#pragma once
// What ChallengeHelper's parsers reach of the interface: the container, the loading overlay and the
// shell's services (alerts, analytics). Each does nothing while the game has no root or container
// (tests of the parsers alone).
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellServices.h"

namespace contests {

// The run's services: the root's, else the installed ones.
inline ShellServices& shellServices() {
    DocumentClass* root = DocumentClass::getInstance();
    return root && root->context().services ? *root->context().services : ShellServices::current();
}

inline void hideOverlay() {
    if (DocumentClass* root = DocumentClass::getInstance()) root->hideAnimation();
}

inline void setOverlayProgress(int frame) {
    if (DocumentClass* root = DocumentClass::getInstance()) root->setOverlayProgress(frame);
}

// Runs f on the container when there is one.
template <class F>
void withGame(F f) {
    if (Game* game = Game::getInstance()) f(*game);
}

}  // namespace contests
