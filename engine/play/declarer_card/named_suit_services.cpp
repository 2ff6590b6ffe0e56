/*
 * Looks for a suit to play next and records it in the shared AGlobal, where the caller finds it in
 * chosenSuit or the plan fields. The master tests take no suit and read curSuit, so it is lent to
 * them and put back straight after. planSuitDoubletonWonLast carries on from planSuit and
 * chosenSuitMemo, which planSuitPartnerVoidOneOut can set.
 */
#include "engine/play/declarer_card/named_suit_services.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/holding_reads.h"

namespace {

std::int32_t cardsPlayed(Suit suit) {
    std::int32_t n = 0;
    while (n < 13 && playedRank(suit, n + 1) != kNoCard) ++n;
    return n;
}

}  // namespace

bool planSuitPartnerVoidOneOut() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    const Seat partner = partnerSeat();
    const Suit savedSuit = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || suit == g.chosenSuit) continue;
        if (holdingLength(partner, suit) != 0 || holdingLength(seat, suit) < 2) continue;
        g.curSuit = suit;
        const bool master = holdsMasterCard();
        g.curSuit = savedSuit;
        // Partner is void, so held plus played covers our side: three held and nine played make 12
        // and leave one card out; with eight played the sum is 11 and the suit is skipped.
        if (master || holdingLength(seat, suit) + cardsPlayed(suit) < 12) continue;
        g.chosenSuit = suit;
        g.chosenSuitMemo = suit;
        g.planSuit = suit;
        g.planSeat = seat;
        g.planFlag = 1;
        return true;
    }
    return false;
}

bool planSuitDoubletonWonLast() {
    AGlobal& g = sharedGlobal();
    const Suit plan = g.planSuit;
    if (!inSuitRange(plan) || plan != g.chosenSuitMemo) return false;
    if (holdingLength(g.curSeat, plan) != 2 || g.lastTrickWinner.suit != plan) return false;
    g.chosenSuit = plan;
    g.planSuit = plan;
    g.planSeat = g.curSeat;
    return true;
}

bool pickSingletonOppositeLength() {
    AGlobal& g = sharedGlobal();
    if (!pickSideSingleton()) return false;
    const Suit singleton = g.chosenSuit;
    const Suit savedSuit = g.curSuit;
    g.curSuit = singleton;
    const bool master = ourSideHasMasterSequence();
    g.curSuit = savedSuit;
    // The pick has already written chosenSuit and it is not put back, so a caller must not rely on
    // it after false.
    if (master || dummyOriginalTrumpLength() > 3 || g.planTrickTarget <= 8) return false;
    return holdingLength(partnerSeat(), singleton) >= 3;
}
