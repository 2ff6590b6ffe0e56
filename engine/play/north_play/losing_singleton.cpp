/*
 * Tries the seat's first side singleton through chosenSuit and keeps it there when partner is void
 * and the seat lacks the master; a rejected singleton gives way to the earlier chosenSuit.
 */
#include "engine/play/north_play/losing_singleton.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

bool findLosingSingletonPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!pickSideSingleton()) return false;
    const Suit single = g.chosenSuit;
    if (partnerLengthIn(single) == 0 && !holdsMasterInSuit(single)) return true;
    g.chosenSuit = chosen;
    return false;
}
