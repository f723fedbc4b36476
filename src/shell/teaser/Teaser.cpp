#include "shell/teaser/Teaser.h"

#include "shell/DocumentClass.h"

void Teaser::setUp() {
    if (auto bottom = getChildByName("tagline"))
        bottom->setY(bottom->y() + (DocumentClass::bottomY - 1024) / 2);
    play();
}
