/*
 * Gives the picker's shared score and music choice their starting values.
 */
#include "studio/picker/TrialStatics.h"

Int32 TrialStatics::canvasScore = 0;
Int32 TrialStatics::soundCount = 1;
