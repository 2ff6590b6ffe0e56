/*
 * Adds up the cards of jack or higher in the top slots of the holdings and the played cards of one
 * suit, then tests for a total of exactly three.
 */
#include "engine/play/card_choice/high_card_counts.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"

bool countHighCards(bool countPartner, bool useChosen) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = useChosen ? g.chosenSuit : g.curSuit;
    int high = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (seatRankIn(suit, slot) >= kJack) ++high;
        if (playedRank(suit, slot) >= kJack) ++high;
        if (countPartner && partnerRankIn(suit, slot) >= kJack) ++high;
    }
    return high == 3;
}
