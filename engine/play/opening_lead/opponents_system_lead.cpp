/*
 * Tests on the leader's holding and the auction, each proposing a suit or a suit and card for the
 * opening lead. The pickers and leadUnbidSmallSuit answer through the shared chosenSuit and
 * curCardIndex; the rest return a value and change nothing. Slots count down from the highest
 * card, so slot 1 is the top. Loops from 1 to 4 run spades, hearts, clubs, diamonds: the first
 * match wins where the loop returns, the last where it goes on. The pickers also skip the
 * chosenSuit they find on entry, so an earlier pick affects a later one.
 */
#include "engine/play/opening_lead/opponents_system_lead.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/opening_lead/lead_reads.h"

namespace {

bool isMajor(Suit suit) {
    return suit == kSpades || suit == kHearts;
}

// Writes suit and slot together, so that the slot always refers to the suit beside it. The
// callers' const references see the change too.
void choose(Suit suit, int slot) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.curCardIndex = slot;
}

}  // namespace

std::int32_t onlyUnbidFourCardSuit() {
    Suit found = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isListedSuit(suit) || workHandLength(suit) < 4) continue;
        // A second match makes the answer ambiguous, so 0 stands for several as well as for none.
        if (found != 0) return 0;
        found = suit;
    }
    return found;
}

bool pickUnbidJackTenTripleton() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != g.chosenSuit && !isListedSuit(suit) && seatLengthIn(suit) == 3 &&
            seatRankIn(suit, 1) == kJack && seatRankIn(suit, 2) == kTen) {
            choose(suit, 1);
            return true;
        }
    }
    return false;
}

bool pickMajorTouchingTripleton() {
    const AGlobal& g = sharedGlobal();
    if (ourSideBidStayman()) return false;
    for (Suit suit : {kSpades, kHearts}) {
        const Rank top = seatRankIn(suit, 1);
        if (suit != g.chosenSuit && !isListedSuit(suit) && seatLengthIn(suit) == 3 &&
            (top == kTen || top == kJack) && seatRankIn(suit, 2) == top - 1) {
            choose(suit, 1);
            return true;
        }
    }
    return false;
}

bool pickUnbidLowTripletonForSecond() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != g.chosenSuit && !isListedSuit(suit) && workHandLength(suit) == 3 &&
            workHandRank(suit, 1) <= kNine) {
            choose(suit, 2);
            return true;
        }
    }
    return false;
}

bool theirSuitBeforeNotrumpRebid() { return false; }

std::int32_t longestOtherSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    Suit best = 0;
    bool shared = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == longest) continue;
        const int count = g.actingHeldCounts[suit];
        if (best == 0 || count > g.actingHeldCounts[best]) {
            best = suit;
            // A longer suit cancels an earlier tie: lengths 2, 2, 4 set shared at the second two,
            // and the four clears it. Lengths 3, 3, 2 keep it set and give 0.
            shared = false;
        } else if (count == g.actingHeldCounts[best]) {
            shared = true;
        }
    }
    return shared ? 0 : best;
}

std::int32_t lowSuitFromDiamondsUp() {
    const Suit longest = longestSuit();
    for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (suit != longest && seatLengthIn(suit) >= 3 && seatRankIn(suit, 1) <= kTen) return suit;
    }
    return 0;
}

void leadUnbidSmallSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool theirNotrump = theirLastBid(kCallStrain) == kNotrumpLetter;
    // The major test comes first, so the rank is read only for a spade or heart choice. K-T-x
    // qualifies, K-9-x does not.
    const bool goodMajorChosen = isMajor(g.chosenSuit) && workHandRank(g.chosenSuit, 2) >= kTen;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = seatLengthIn(suit);
        if (isListedSuit(suit) || n < 3 || n > 4 || seatRankIn(suit, 1) > kTen) continue;
        if (theirNotrump && !isMajor(suit) && goodMajorChosen) continue;
        // T-9-4 leads slot 1, T-8-4 slot 2. Unlike the pickers, this loop may settle on chosenSuit
        // itself. With no match, decided keeps the caller's value.
        choose(suit, seatTopTwoTouch(suit) ? 1 : 2);
        decided = 1;
        return;
    }
}

bool pickLastUnbidLowTripleton() {
    const AGlobal& g = sharedGlobal();
    if (ourSideFlagF() && isTheirStrongTwoBid()) return false;
    // The suit skipped is the one chosen on entry: a find does not move it (unlike the
    // sequence picker below, whose skipped suit moves with each find).
    const Suit current = g.chosenSuit;
    bool found = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != current && !isListedSuit(suit) && seatLengthIn(suit) == 3 &&
            seatRankIn(suit, 1) <= kNine) {
            choose(suit, 2);
            found = true;
        }
    }
    return found;
}

bool pickTopSequenceSuit() {
    const AGlobal& g = sharedGlobal();
    bool found = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        // chosenSuit is read afresh on each pass. If hearts were chosen on entry, a spade find
        // moves the choice to spades, and hearts is then tested as well and can replace it.
        if (suit != g.chosenSuit && seatRankIn(suit, 1) >= kTen && seatTopInSequence(suit, 3)) {
            choose(suit, 1);
            found = true;
        }
    }
    return found;
}

bool pickMajorWithTouchingTop() {
    const AGlobal& g = sharedGlobal();
    // The suit skipped is the one chosen on entry; a heart find replaces a spade find.
    const Suit current = g.chosenSuit;
    bool found = false;
    for (Suit suit : {kSpades, kHearts}) {
        // Comparing with the saved copy keeps hearts excluded when it was the entry choice, even
        // after a spade find has overwritten chosenSuit.
        if (suit != current && seatRankIn(suit, 1) >= kTen && seatTopTwoTouch(suit)) {
            choose(suit, 1);
            found = true;
        }
    }
    return found;
}

bool pickOtherSuitHeld() {
    AGlobal& g = sharedGlobal();
    const std::int32_t last = strainIndex(theirLastBid(kCallStrain));
    const std::int32_t first = strainIndex(theirSavedCallA(kCallStrain));
    for (Suit suit = 1; suit <= 4; ++suit) {
        // The empty-suit test keeps the slot below from becoming 0.
        if (suit == g.chosenSuit || suit == last || suit == first || seatLengthIn(suit) == 0) continue;
        g.chosenSuit = suit;
        // The count is taken for chosenSuit, so that must be set first. With four cards held it
        // gives slot 4, the lowest.
        g.curCardIndex = heldCountOfChosenSuit();
        return true;
    }
    return false;
}
