/*
 * Proposes a trump lead when three tests pass in turn, writing chosenSuit before them and
 * trumpSafetyFlag only after the last.
 */
#include "engine/play/east_west/trump_lead_choice.h"

#include "engine/core/global.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/east_west/start_values.h"

bool chooseTrumpLead() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = g.trumpSuit;
    if (!g.trumpContract) return false;
    if (partnershipTrumpCount() <= 6) return false;
    // Needed only as an argument; the return value decides.
    Flag holds = 0;
    if (!ourSideHoldsAceKingQueen(true, holds)) return false;
    g.trumpSafetyFlag = 1;
    return true;
}
