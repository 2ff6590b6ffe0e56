/*
 * Chooses trumps when the seat's queen and jack face partner's ace; a failed test leaves
 * chosenSuit untouched.
 */
#include "engine/play/support/trump_under_partner_ace.h"

#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"

bool trumpQueenJackUnderPartnerAce() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    const Suit t = g.trumpSuit;
    const Rank p2 = partnerRankIn(t, 2);
    if (seatRankIn(t, 1) != kQueen || seatRankIn(t, 2) != kJack) return false;
    if (partnerRankIn(t, 1) != kAce || p2 == kTen || p2 == kKing) return false;
    // Partner still holds the ace, so a king already played must top the played trumps, and
    // reading slot 1 suffices.
    if (playedRank(t, 1) == kKing || g.planTrickTarget <= 6) return false;
    g.chosenSuit = t;
    return true;
}
