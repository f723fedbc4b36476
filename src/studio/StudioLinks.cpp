#include "studio/StudioLinks.h"

namespace {
StudioLinks* installed = nullptr;
}

StudioLinks& StudioLinks::current() {
    static PlainStudioLinks plain;
    return installed ? *installed : plain;
}

void StudioLinks::setCurrent(StudioLinks* links) {
    installed = links;
}
