/*
 * Supplies the fallback links from one function-local static, built at first use.
 */
#include "studio/StudioLinks.h"

#include "studio/GameStudioLinks.h"

StudioLinks& StudioLinks::installedFallback() {
    static GameStudioLinks game;
    return game;
}
