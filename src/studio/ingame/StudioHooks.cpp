/*
 * Hands out one static StudioHooks, built at the first call.
 */
#include "studio/ingame/StudioHooks.h"

StudioHooks& StudioHooks::current() {
    static StudioHooks hooks;
    return hooks;
}
