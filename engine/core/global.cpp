#include "engine/core/global.h"

AGlobal& sharedGlobal() {
    // Created on first use and never destroyed: the record outlives every window and view.
    static AGlobal* const record = new AGlobal{};
    return *record;
}

void resetSharedGlobalForTests() {
    sharedGlobal() = AGlobal{};
}
