/*
 * Tallies what two hands hold in a suit, either from held counts or by reading the card slots of
 * curSeat and its partner. Only the singleton test writes shared state, and later suits there
 * overwrite earlier finds.
 */
#include "engine/play/support/partnership_holdings.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

std::int32_t longestSuitWithDummy() {
    const AGlobal& g = sharedGlobal();
    Suit longest = kNoSuit;
    // Starting below zero lets the first suit set the mark even with no cards. Totals 5, 5, 7, 6
    // give the third suit, because the new maximum clears the earlier tie.
    std::int32_t most = -1;
    bool shared = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const std::int32_t total = g.actingHeldCounts[suit] + g.dummyHeldCounts[suit];
        if (total > most) {
            longest = suit;
            most = total;
            shared = false;
        } else if (total == most) {
            shared = true;
        }
    }
    return shared ? kNoSuit : longest;
}

std::int32_t countPartnershipTensOrBetter(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Suit counted = suit < 1 ? g.curSuit : suit;
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat) || !inSuitRange(counted)) return 0;
    std::int32_t count = 0;
    for (Seat hand : {seat, partnerSeat()}) {
        // Five slots suffice, since a suit has only five ranks from ten to ace.
        for (int slot = 1; slot <= 5; ++slot) {
            if (g.handCards[hand][counted][slot].rank >= kTen) ++count;
        }
    }
    return count;
}

bool partnerHasSingletonSideSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const auto& partnerHand = g.handCards[partnerSeat()];
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit) continue;
        if (partnerHand[suit][1].rank != kNoCard && partnerHand[suit][2].rank == kNoCard) {
            g.chosenSuit = suit;
            found = true;
        }
    }
    return found;
}
