#pragma once
// StartUpServices: what the root's start-up (DocumentClass::startUp) calls in the game folders
// above the shell. The career installs its own for the run (CareerSeams); while nothing is
// installed current() gives this base, which does nothing.
#include "platform/core/Installed.h"

class StartUpServices : public platform::Installed<StartUpServices> {
  public:
    virtual ~StartUpServices() = default;
    static StartUpServices& installedFallback() {
        static StartUpServices none;
        return none;
    }

    // Start step 11, right after the saved game has loaded and before the language table: the
    // career settles a delivery that a process ending mid-way left unpaid.
    virtual void afterSavedGameLoad() {}
};
