/*
 * Leaves the catalogue it is given unchanged and registers nothing.
 */
#include "services/registerServicesScreens.h"

void registerServicesScreens(ScreenCatalogue&) {}
