/*
 * Fixes the suit to leave out first, then scans for another long enough.
 */
#include "engine/core/two_suiter_other_suit.h"

#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/work_hand_cards.h"

char otherFourCardSuitOfTwoSuiter() {
    char bidSuit = twoSuiterBidSuit();
    if (bidSuit == '0') bidSuit = equalTwoSuiterTopSuit();
    const Suit excluded = strainIndex(bidSuit);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // With 1-5-5-2 and hearts excluded, spades fail on length and clubs give 'c'.
        if (suit != excluded && workLength(suit) >= 4) return strainChar(suit);
    }
    return kNotrumpLetter;
}
