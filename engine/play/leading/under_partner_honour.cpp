#include "engine/play/leading/under_partner_honour.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/suit_plans.h"

namespace {

// The second card: overtake or unblock, and the plan notes the suit for the seat.
bool secondCard(Suit x) {
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = 2;
    g.planSuit = x;
    g.planSeat = g.curSeat;
    g.playRuleFlagD = 1;
    return true;
}

}  // namespace

bool partnerAceSuitPlayWhenVoid() {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerSeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.actingHeldCounts[suit] == 0 && heldRank(partner, suit, 1) == kAce) {
            return findSuitUnderPartnerHonour();
        }
    }
    return false;
}

bool findSuitUnderPartnerHonour() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partner = partnerSeat();
    const Suit saved = g.curSuit;
    bool found = false;
    for (Suit x = kSpades; x <= kDiamonds && !found; ++x) {
        g.curSuit = x;
        const Rank p1 = heldRank(partner, x, 1);
        const bool underAce = p1 == kAce && heldRank(seat, x, 1) != kNoCard;
        const bool touching = p1 >= kJack && p1 <= kKing && heldRank(seat, x, 2) >= kJack;
        if (!underAce && !touching) continue;
        g.chosenSuit = x;
        found = chooseCardUnderPartnerHonour();
    }
    g.curSuit = saved;
    return found;
}

bool chooseCardUnderPartnerHonour() {
    AGlobal& g = sharedGlobal();
    const Suit x = g.chosenSuit;
    const Seat seat = g.curSeat;
    if (!inSuitRange(x) || !inSeatRange(seat)) return false;
    const Seat partner = partnerSeat();
    const Rank s1 = heldRank(seat, x, 1);
    const Rank s2 = heldRank(seat, x, 2);
    const Rank p1 = heldRank(partner, x, 1);
    const bool partnerSecond = heldRank(partner, x, 2) != kNoCard;
    // Step 1: a short honour holding the plan keeps back.
    if (s1 >= kQueen && heldRank(seat, x, 3) == kNoCard && nextCardIsSafeInSuit(x) &&
        (sidePlannedCurrentSuit() || chosenSuitFlagF())) {
        return false;
    }
    // Step 2: the king over partner's queen, the ace still out: the king.
    if (s1 == kKing && p1 == kQueen && partnerSecond && playedRank(x, 1) != kAce) {
        g.chosenCardIndex = 1;
        g.planSuit = x;
        g.planSeat = seat;
        return true;
    }
    switch (p1) {
        case kAce:  // Step 3: under partner's ace, the card chooser's card.
            g.curSuit = x;
            return chooseLowestOrTopInSuit() != 0;
        case kQueen:  // Step 4: the jack under partner's queen.
            return s2 == kJack && partnerSecond && secondCard(x);
        case kJack:  // Step 5: the queen second over partner's jack.
            return s2 == kQueen && partnerSecond && secondCard(x);
        case kKing:  // Step 6: the second card of the jack or higher under partner's king.
            return s2 >= kJack && partnerSecond && secondCard(x);
        default:
            return false;
    }
}
