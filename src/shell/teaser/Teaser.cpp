#include "shell/teaser/Teaser.h"

#include "shell/DocumentClass.h"

void Teaser::setUp() {
    if (auto bottom = getChildByName("tagline"))
        // The teaser opens before the start-up computes the visible edges: the stage's own then.
        bottom->setY(bottom->y() + (DocumentClass::shownBottomY() - 1024) / 2);
    play();
}
