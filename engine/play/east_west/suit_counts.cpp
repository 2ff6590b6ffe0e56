/*
 * Compares suit lengths and top cards for the acting seat, dummy and the partnership. The tests on
 * the suit led or on curSuit mostly refuse a value that names no suit before counting, so that
 * nothing led is not taken for a void. The last two functions set the side's high cards against
 * the tricks or the opposing cards that remain.
 */
#include "engine/play/east_west/suit_counts.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"

namespace {

std::int32_t countInUse(Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return 0;
    return g.actingLetter == g.dummyLetter ? g.dummyHeldCounts[suit] : g.actingHeldCounts[suit];
}

}  // namespace

bool trumpSuitStrictlyLongest() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // A tie counts against trumps: five trumps beside another five-card suit answer false.
        if (suit != g.trumpSuit && countInUse(suit) >= countInUse(g.trumpSuit)) return false;
    }
    return true;
}

bool dummySingletonInSuitLed() {
    const Suit led = suitLed();
    return inSuitRange(led) && holdingLength(dummySeat(), led) == 1;
}

bool dummyVoidInSuitLed() {
    const Suit led = suitLed();
    return inSuitRange(led) && holdingLength(dummySeat(), led) == 0;
}

bool dummyAtLeastAsLong() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    return dummyHeldCount(true) >= heldCountOfCurrentSuit();
}

std::int32_t firstDoubletonSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (countInUse(suit) == 2) return suit;
    }
    return kNoSuit;
}

bool suitAllAccountedWithOwn() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    return playedCountOf(suit) + heldCountOfCurrentSuit() == 13;
}

bool partnerTrumpsOutrankForRest() {
    const AGlobal& g = sharedGlobal();
    const int tricksLeft = 13 - g.tricksPlayed;
    const Rank top = seatRankIn(g.trumpSuit, 1);
    const int count = isCurrentSeatDeclarer() ? dummyTrumpCount() : trumpHeldCount();
    // If partner's trump in this slot beats the seat's best, the trumps in the slots above it do
    // too.
    if (partnerRankIn(g.trumpSuit, count) <= top) return false;
    // With four tricks left, four trumps pass alone and three pass with one controlled side suit;
    // a total above four fails, since equality is asked.
    return count == tricksLeft || count + countSuitsWithControl() == tricksLeft;
}

bool topCardsDrawOpponents() {
    // The cards of the suit the opponents can still hold: neither ours nor played.
    const int out = 13 - sideLengthInCurrentSuit() - playedCountInSuit(false);
    const Rank x1 = seatRank(1), x2 = seatRank(2), x3 = seatRank(3);
    const Rank p1 = partnerRank(1), p2 = partnerRank(2);
    switch (out) {
        case 1:
            return true;
        case 2:
            return holdsMasterCard();
        case 3:
            if (!holdsMasterCard()) return false;
            // Either the seat has two touching tops, or partner has the second one and both hands
            // hold another card, so the two tops need not fall on one trick.
            return (x2 != kNoCard && x1 == x2 + 1) ||
                   (p1 == x1 - 1 && p2 != kNoCard && x2 != kNoCard);
        case 4:
            if (!holdsMasterCard()) return false;
            // Ranks fall strictly by slot, so a difference of two between slots 1 and 3 proves
            // three touching cards.
            return (x3 != kNoCard && x1 == x3 + 2) ||
                   (p1 == x1 - 1 && (p2 == p1 - 1 || x2 == p1 - 1) && partnerRank(3) != kNoCard &&
                    x3 != kNoCard);
        default:
            return false;
    }
}
