/*
 * Holds the single showColor string that IngameScreen writes and GarmentLedger reads.
 */
#include "studio/ingame/IngameStatics.h"

std::string IngameStatics::showColor;
