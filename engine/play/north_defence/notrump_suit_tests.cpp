#include "engine/play/north_defence/notrump_suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

void clearBestSuitMark() {
    AGlobal& g = sharedGlobal();
    const int cell = suitIndexSHDC(g.curSuit);
    if (cell != 0) g.bestSuitMarks[cell] = 0;
}

bool chosenSuitSafeToLead() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    bool safe = true;
    if (countMastersOfSeat() == 0 || honoursAllWinChosen()) safe = false;
    if (safe && g.trumpContract && !trumpsAccountedFor() && playedRank(chosen, 5) != kNoCard) {
        safe = false;
    }
    if (safe && ourSideHoldsTopCards(true)) safe = false;
    if (safe) safe = !partnerCanWinElsewhere(true);
    g.chosenSuit = chosen;
    return safe;
}

bool pickMarkedSuitWithoutAce() {
    AGlobal& g = sharedGlobal();
    if (!firstShortCombinedSuit(false)) return false;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!g.bestSuitMarks[suitIndexSHDC(suit)] || seatLengthIn(suit) == 0) continue;
        if (seatRankIn(suit, 1) == kAce || highestPlayed(suit) == kAce) continue;
        if (partnerRankIn(suit, 1) == kAce) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
