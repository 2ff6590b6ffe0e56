/*
 * Tests on the seat's and its partner's holdings, together with the rule that settles which card
 * the seat plays when following suit. The suit searches run a predicate over the suits and stop at
 * the first match, while the trick count adds up over four suits. Results travel partly through
 * the shared global state, so callers must expect changes to the chosen card, the current suit or
 * the plan fields as well as a return value.
 */
#include "engine/play/north_defence/shared_play_tests.h"

#include "engine/core/global.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The tricks one hand's top cards take opposite the other hand's top card.
int topTricksOf(Seat hand, Seat other, Suit suit) {
    // Rank 1 is a hand's highest card.
    const Rank top = heldRank(hand, suit, 1);
    const Rank otherTop = heldRank(other, suit, 1);
    if (top == kAce && heldRank(hand, suit, 2) == kKing) return 2;
    // An ace facing the king scores 0 here because the call with the hands swapped scores both
    // tricks. Returning 1 would make that suit worth 3.
    if (top == kAce) return otherTop == kKing ? 0 : 1;
    if (top == kKing && otherTop == kAce) return 2;
    return 0;
}

}  // namespace

// Sets curSuit even when nothing is decided. Cards are indexed from the top, so the suit length is
// the index of the lowest card. A choice already made changes only if it is index 1 or points to
// no held card; a middle card that exists stands.
void followSuitLowOrOver(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    g.curSuit = led;
    const int length = ownLength(led);
    if (!decided) {
        // Nothing chosen: the lowest card, when the seat can follow.
        if (length == 0) return;
        g.curCardIndex = length;
        decided = 1;
        return;
    }
    const Rank top = own(led, 1);
    const Rank dummyTop = heldRank(dummySeat(), g.chosenSuit, 1);
    // The top card chosen where a lower one does as well: the lowest instead.
    if (g.curCardIndex == 1 && isEquivalentUp(top, highestPlayed(led)) && dummyTop != kNoCard &&
        dummyTop < top) {
        g.curCardIndex = length;
    } else if (g.curCardIndex == 1 && holdsMasterInSuit(led)) {
        g.curCardIndex = length;
    } else if (own(led, g.curCardIndex) == kNoCard) {
        g.curCardIndex = length;
    }
}

// Gives kNoSuit when no suit qualifies.
std::int32_t firstSuitBothHoldExcept(std::int32_t suit) {
    return firstSuitWhere([suit](Suit s) {
        return s != suit && !ourSideHasMasterSequence() && ownLength(s) > 0 &&
               partnerLengthIn(s) > 0;
    });
}

bool planQueenThirdSuitPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    bool planned = false;
    if (pickSuitPartnerIsVoidIn()) {
        const Suit s = g.chosenSuit;
        const Rank fourth = own(s, 4);
        // The combined length is the side's as dealt (the hand under evaluation and dummy at
        // the start of play), not the cards the two hands still hold.
        if (s != g.trumpSuit && own(s, 3) == kQueen && fourth != kNoCard && fourth <= kNine &&
            lengthWithDummyOf(s) <= 5) {
            // The search overwrote chosenSuit, which is restored below, so the suit found survives
            // only in these plan fields.
            g.chosenSuitMemo = s;
            g.planSuit = s;
            g.planSeat = g.curSeat;
            g.suitChoiceFlags[1] = 1;
            planned = true;
        }
    }
    g.chosenSuit = entry;
    return planned;
}

bool pickAceOverPartnerSixMissingKingQueen() {
    return pickFirstSuit([](Suit s) {
        // Several tests here take no suit, so they rely on the search keeping curSuit on s.
        return isSideSuit(s) && untouched(s) && lengthWithDummy() == 9 && own(s, 1) == kAce &&
               workHandLength(s) >= 3 && partnerLengthIn(s) >= 6 &&
               partnerRankIn(s, 1) <= kJack && !isRankAccountedFor(kKing) &&
               !isRankAccountedFor(kQueen);
    });
}

std::int32_t countTopHonourTricks() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return 0;
    const Seat other = partnerOf(seat);
    int tricks = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // Both directions are needed: A-K facing small cards gives 2 + 0, king facing ace 2 + 0, a
        // lone ace 1 + 0, so no suit exceeds 2.
        tricks += topTricksOf(seat, other, s) + topTricksOf(other, seat, s);
    }
    return tricks;
}

bool solidSuitMissingKing() {
    // Evaluated once before the search, so each suit is compared with the same result.
    const Suit evaluated = handPlayEvaluation(false);
    return firstSuitWhere([evaluated](Suit s) {
               return s != evaluated && sidePlannedCurrentSuit() && !isRankAccountedFor(kKing);
           }) != kNoSuit;
}
