/*
 * Tests the trump holding by making trumps the shared current suit, which the rank checks read.
 */
#include "engine/play/declarer_rules/early_plan_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

bool trumpHonoursOutPartnerEight() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t)) return false;
    // Declared before curSuit changes, so the caller's suit is the one put back.
    CurSuitGuard keep;
    g.curSuit = t;
    return g.trumpFitLength >= 9 && !isRankAccountedFor(kAce) && !isRankAccountedFor(kKing) &&
           !isRankAccountedFor(kTen) && partnerRankIn(t, 4) == kEight;
}
