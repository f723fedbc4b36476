#include "shell/teaser/Teaser.h"

void Teaser::setUp() {
    play();
}
