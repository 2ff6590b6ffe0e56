#include "engine/play/leading/north_card_commit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

// A defender holding the master of the chosen suit, with dummy's top card in it equivalent to
// its own, while dummy holds the defence's target suit as its counted longest suit: the
// decision is set aside and the card chosen again.
bool defenderReopensDecision() {
    const AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!isDefenderActing() || !inSuitRange(chosen) || !holdsMasterInSuit(chosen)) return false;
    const Rank dummyTop = heldRank(dummySeat(), chosen, 1);
    if (dummyTop == kNoCard) return false;
    if (!isEquivalentDown(heldRank(g.curSeat, chosen, 1), dummyTop, chosen)) return false;
    const Suit longest = g.countedLongestSuit;
    return longest > 0 && longest == g.defenceTarget && holdingLength(dummySeat(), longest) > 0;
}

// A seat with one suit left (in chosenSuit) plays its master, or its top card when four of the
// five top cards are accounted for and its second card is equivalent; else its lowest card.
void playOnlySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    const Rank top = heldRank(g.curSeat, g.curSuit, 1);
    const Rank second = heldRank(g.curSeat, g.curSuit, 2);
    if (holdsMasterCard()) {
        commitPlayDecision(decided);
    } else if (fourHighCardsAccounted(g.curSuit) && second != kNoCard &&
               isEquivalentUp(top, second)) {
        commitPlayDecision(decided);
    } else if (chooseLowestCardOfChosenSuit()) {
        decided = 1;
    }
}

// The general chooser plays; its card becomes the answer.
void chooseGenerally(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (led != kNoSuit) g.curSuit = led;
    decided = 0;
    chooseCardToPlayInSuit(decided);
    g.chosenSuit = g.curSuit;
    g.chosenCardIndex = g.curCardIndex;
}

// In a trump contract with every trump accounted for, a side suit without its master, when one
// more trick sets the contract, gives way to a trump: the lowest or top trump when the side's
// top trumps let partner be reached (by a ruff of the noted suit, or as the longer hand), else
// the top trump. Not when the suit is dummy's long suit of four or more in which our side holds
// the jack or better.
void preferTrump(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit suit = g.curSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    if (!g.trumpContract || !inSuitRange(trumps) || !inSuitRange(suit) || suit == trumps) return;
    if (holdsMasterCard() || !opponentsWouldSetWith(1, false)) return;
    if (suit == g.countedLongestSuit && holdingLength(dummySeat(), suit) >= 4 &&
        (heldRank(seat, suit, 1) >= kJack || heldRank(partner, suit, 1) >= kJack)) {
        return;
    }
    if (holdingLength(seat, trumps) == 0) return;
    g.curSuit = trumps;
    const Suit memo = g.chosenSuitMemo;
    if (inSuitRange(memo) && nextCardIsSafe() && ourSideHoldsTopCards(false) &&
        holdingLength(seat, memo) == 0 && heldRank(seat, trumps, 2) != kNoCard &&
        holdingLength(partner, memo) > 0) {
        if (chooseLowestOrTopInSuit() != 0) decided = 1;
    } else if (partnerLacksCardAtCount() && ourSideHoldsTopCards(false)) {
        if (chooseLowestOrTopInSuit() != 0) decided = 1;
    } else {
        g.chosenSuit = trumps;
        commitPlayDecision(decided);
    }
}

// The answer stands when it names a card the seat holds and, following, one of the suit led
// whenever the seat holds that suit.
bool answerIsLegal() {
    const AGlobal& g = sharedGlobal();
    if (heldRank(g.curSeat, g.chosenSuit, g.chosenCardIndex) == kNoCard) return false;
    const Suit led = suitLed();
    return led == kNoSuit || g.chosenSuit == led || holdingLength(g.curSeat, led) == 0;
}

}  // namespace

Flag playNorthChosenCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSeat = g.savedLeadSeat;
    const bool trumpsAccounted = trumpsAccountedFor();

    // A decision stands unless a defender sets it aside; with one suit left (and nothing set
    // aside) the seat plays from it; otherwise the general chooser plays, perhaps corrected
    // to a trump.
    bool reopened = false;
    // 1. A defender's decision set aside when its master and dummy's top are equal in dummy's
    // long suit, the defence's target.
    if (decided && defenderReopensDecision()) {
        decided = 0;
        reopened = true;
        decision_trace::note("defenderReopensDecision: the card decided was set aside");
    }
    // 2. One suit left: the master, an equal card, or the lowest.
    if (!decided && !reopened && holdsOnlyOneSuit()) {
        playOnlySuit(decided);
        decision_trace::note("playOnlySuit");
    }
    // 3. and 4. Otherwise the general chooser.
    if (!decided) {
        chooseGenerally(decided);
        decision_trace::note("no rule decided: chooseCardToPlayInSuit");
        // 5. The trump correction when one more trick sets the contract.
        if (trumpsAccounted) preferTrump(decided);
    }
    // Whatever the rules left, the card played is one the seat holds and may play.
    if (!answerIsLegal()) {
        ++decision_trace::trace.answersReplaced;
        chooseGenerally(decided);
        decision_trace::note("the answer was not a legal card: chooseCardToPlayInSuit");
    }

    // 6. The card at the cursor, recorded.
    if (g.chosenSuit != kNoSuit) g.curSuit = g.chosenSuit;
    g.curCardIndex = g.chosenCardIndex;
    g.curSeat = g.savedLeadSeat;
    if (g.curCardIndex != 0) recordCardToPlay();
    // 7. With every trump accounted for, the suits the sides noted and the hand-over mark lapse.
    if (trumpsAccounted) {
        if (currentSideLastSuit() != 0) clearSideValues();
        g.playRuleFlagB = 0;
    }
    return decided;
}
