/*
 * Answers whether a ruff is on, ruling out notrump and an empty trump holding before ranks are
 * compared.
 */
#include "engine/play/north_play/ruff_tests.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

bool canRuffInTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    const std::int32_t count = trumpHeldCount();
    if (count <= 0) return false;
    // Equality fails too: a five under dummy's nine passes, a nine does not.
    if (seatRankIn(g.trumpSuit, count) >= heldRank(dummySeat(), g.trumpSuit, 1)) return false;
    return trumpsAccountedFor() || g.trumpSafetyFlag || dummyHoldsMasterInTrumps();
}
