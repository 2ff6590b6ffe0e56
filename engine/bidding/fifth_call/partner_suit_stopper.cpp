/*
 * Points the shared curSuit at partner's suit for one stopper test, then restores it.
 */
#include "engine/bidding/fifth_call/partner_suit_stopper.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/stoppers.h"

bool partnerLastCallSuitStopped() {
    AGlobal& g = sharedGlobal();
    const auto saved = g.curSuit;
    // Must precede currentSuitStopped, which takes no suit argument.
    g.curSuit = partnerLastCallStrainIndex();
    const bool stopped = currentSuitStopped();
    g.curSuit = saved;
    return stopped;
}
