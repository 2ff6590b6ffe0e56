#include "engine/play/card_choice/candidate_suit.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/north_defence/planning_marks.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

using Out = CandidateOutcome;

bool partnerWinning(const Chooser& c) {
    return sharedGlobal().trickWinningCard.seat == c.partner;
}

bool secondCardOnTrick() {
    return sharedGlobal().currentTrick[2].rank != kNoCard;
}

// The seat holds every outstanding card of the suit.
bool seatRuns(Suit suit) {
    return seatLengthIn(suit) + playedCountOf(suit) == 13;
}

Out play(Chooser& c) {
    exitPlay(c);
    return Out::Played;
}

Out playLowestOf(Chooser& c, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    chooseLowestCardOfSuit();
    return play(c);
}

// The lowest card of chosenSuit at the cursor; false when the seat holds none of it.
bool lowestOfChosenAtCursor() {
    AGlobal& g = sharedGlobal();
    if (!chooseLowestCardOfChosenSuit()) return false;
    g.curCardIndex = g.chosenCardIndex;
    return true;
}

// The seat shows out of the suit led.
void markVoidInSuitLed(const Chooser& c) {
    AGlobal& g = sharedGlobal();
    const Suit keep = g.curSuit;
    g.curSuit = c.suitLed;
    markSeatInSuitLed();
    g.curSuit = keep;
}

// Step 1, with a suit kept in memory: play from it (or from the first candidate), unless the
// seat's master there is better kept. Played, or None to go on with step 2.
Out memoSuitCard(Chooser& c, Sweeps& s, bool firstMode) {
    AGlobal& g = sharedGlobal();
    // 1.1 The kept suit: its low card when the side runs it with dummy, else its top card, or
    // the first candidate's card in the second mode.
    g.curSuit = g.cardChoiceMemo;
    if (!c.defender && c.trumpsSettled && inSuitRange(g.curSuit) && holdsMasterCard() &&
        g.dummyHeldCounts[g.curSuit] > 0 && seatRank(2) != kNoCard &&
        seatLength() + g.dummyHeldCounts[g.curSuit] + playedCountOf(g.curSuit) == 13) {
        chooseLowestCardOfSuit();
    } else if (firstMode) {
        g.curCardIndex = 1;
    } else {
        if (s.firstCandidate != kNoSuit) g.curSuit = s.firstCandidate;
        const std::int32_t card = chooseLowestOrTopInSuit();
        g.curCardIndex = card > 0 ? card : 1;
    }
    // 1.2 The declaring side's ace is kept in memory (the steps end in another sweep).
    if (!c.defender && seatHoldsCursorCard() && seatRank(g.curCardIndex) == kAce) {
        markMemoSuit(c.ledMarks);
        if (s.r >= 4) {
            c.solidMarks = {};
            s.previous = kNoSuit;
        }
    }
    // 1.3 A discard shows the seat out of the suit led.
    if (c.voidInSuitLed()) markVoidInSuitLed(c);
    // 1.4 Three suits void or a bare master: the low card of the fourth.
    const bool noTrumpsLeft = !c.defender && trumpsAccountedFor() &&
                              seatLengthIn(g.trumpSuit) == 0 && g.dummyHeldCounts[g.trumpSuit] == 0;
    if ((noTrumpsLeft || !g.trumpContract) && threeSuitsVoidOrSingleMaster()) {
        lowestOfChosenAtCursor();
    }
    // 1.5 Partner void in the suit with no second card here: the set-aside suit instead.
    const bool sideTrumps = (trumpsAccountedFor() &&
                             (partnerLengthIn(g.trumpSuit) > 0 || seatLengthIn(g.trumpSuit) > 0));
    if (!c.defender && inSuitRange(g.curSuit) && (sideTrumps || !g.trumpContract) &&
        partnerLengthIn(g.curSuit) == 0 && seatRank(2) == kNoCard && s.setAside != kNoSuit &&
        playedCountOf(g.curSuit) < 11 && seatLengthIn(s.setAside) > 0) {
        g.curSuit = s.setAside;
        chooseLowestCardOfSuit();
    }
    if (!inSuitRange(g.curSuit)) return Out::None;
    // 1.6 A defender's bare master under dummy's cards: the second card of K1 instead.
    const bool leadOrFollow = c.suitLed == kNoSuit || g.curSuit == c.suitLed;
    if (c.defender && c.trumpsSettled && s.keep1 != kNoSuit && s.keep1 != g.curSuit &&
        seatRank(2) == kNoCard && holdsMasterCard() && g.dummyHeldCounts[g.curSuit] > 0 &&
        leadOrFollow) {
        g.curSuit = s.keep1;
        if (seatRank(2) != kNoCard) g.curCardIndex = 2;
        return play(c);
    }
    // 1.7 The declaring side's bare master that partner cannot overtake is kept as K1.
    if (!c.defender && c.trumpsSettled && seatRank(2) == kNoCard && holdsMasterCard() &&
        (partnerLength() == 0 ||
         (partnerRank(1) < seatRank(1) && partnerRank(1) + 1 != seatRank(1))) &&
        (!g.trumpContract || partnerLengthIn(g.trumpSuit) > 0) && !allCardsOfSuitAccounted()) {
        s.keep1 = g.curSuit;
        return Out::None;
    }
    // 1.8 A defender keeps a bare master over dummy's cards as K1.
    if (c.defender && c.trumpsSettled && seatRank(2) == kNoCard && holdsMasterCard() &&
        g.dummyHeldCounts[g.curSuit] > 0) {
        s.keep1 = g.curSuit;
    }
    // 1.9 A discard from the long suit, keeping the masters of two short suits.
    const Suit longest = longestSuit();
    if (secondCardOnTrick() && inSuitRange(longest) && !isTrumpSuit(longest) &&
        seatRankIn(longest, 4) != kNoCard &&
        (c.trumpsSettled || (playedCountOf(longest) < 8 && !opponentShowedOutOf(longest))) &&
        seatHoldsCursorCard()) {
        bool keepMasters = c.defender;
        if (!c.defender && seatLength() == 1 && holdsMasterCard() && partnerLength() > 0) {
            const Suit singleton = firstSingletonSuitHeld();
            const Suit planned = choosePlaySuit(false);
            keepMasters = inSuitRange(singleton) && inSuitRange(planned) &&
                          holdsMasterInSuit(singleton) && holdsMasterInSuit(planned) &&
                          (g.curSuit == singleton || g.curSuit == planned) &&
                          (partnerLengthIn(singleton) > 0 || partnerLengthIn(planned) > 0);
        }
        if (!c.defender && keepMasters) return playLowestOf(c, longest);
    }
    // 1.10 The cursor card is played, unless the seat's master is the last card dummy can be
    // squeezed in, or the declaring side's trump would waste partner's trick.
    const bool masterOverDummy = seatHoldsCursorCard() && c.trumpsSettled &&
                                 ((seatRank(2) == kNoCard && c.defender) ||
                                  (seatLength() == 2 && c.defender && simulateTopCardPlay())) &&
                                 holdsMasterCard() && dummyOnlySuit() == g.curSuit &&
                                 !holdsOnlyOneSuit();
    if (masterOverDummy) return Out::None;
    if (isTrumpSuit(g.curSuit) && partnerWinning(c) && secondCardOnTrick() && !c.defender &&
        c.voidInSuitLed()) {
        if (holdsOnlyOneSuit() && seatHoldsCursorCard()) return play(c);
        return Out::None;
    }
    if (!seatHoldsCursorCard()) return Out::None;
    if (c.defender || seatRank(2) != kNoCard || !holdsMasterCard() || partnerLength() == 0) {
        // The declaring side plays low under a level honour of partner's.
        if (!c.defender && c.trumpsSettled && c.suitLed != kNoSuit && c.suitLed != g.curSuit &&
            g.curCardIndex == 1 && s.keep1 == g.curSuit &&
            ((holdsMasterCard() && isEquivalentUp(seatRank(1), partnerRank(1))) ||
             (ourSideHoldsTopCards(false) && isEquivalentUp(partnerRank(1), seatRank(1))))) {
            chooseLowestCardOfSuit();
        }
        return play(c);
    }
    return Out::None;
}

// Step 3: a defender at trick twelve over dummy's only suit.
Out lastTricksOverDummy(Chooser& c) {
    AGlobal& g = sharedGlobal();
    const Suit dummySuit = dummyOnlySuit();
    g.curCardIndex = 1;
    g.curSuit = dummySuit;
    if (isDummyInCurrentTrick()) {
        if (!c.hasPair()) {
            g.curCardIndex = 2;
        } else {
            const bool cardsOut =
                seatLengthIn(dummySuit) + g.dummyHeldCounts[dummySuit] + playedCountOf(dummySuit) <
                13;
            g.curSuit = g.trickWinningCard.seat == c.dummy || cardsOut ? c.otherPairSuit(dummySuit)
                                                                       : dummySuit;
            g.cardChoiceMemo = 0;
        }
    }
    const Suit memo = g.cardChoiceMemo;
    if (inSuitRange(memo) && seatLengthIn(memo) > 0 && dummySuit != kNoSuit) {
        if (memo == g.curSuit && c.hasPair()) {
            const Suit other = c.otherPairSuit(memo);
            if (seatRuns(other)) g.curSuit = other;
        } else if (c.suitLed == kNoSuit || c.suitLed != g.curSuit) {
            g.curSuit = memo;
        }
    }
    return play(c);
}

// Step 4.1: an unblock into the one other suit the seat holds. Always plays.
Out unblockIntoOtherSuit(Chooser& c, Suit e) {
    AGlobal& g = sharedGlobal();
    // The declaring side's bare master of E opposite partner's cards: the other suit's low card.
    if (!c.defender && c.trumpsSettled && seatRankIn(e, 2) == kNoCard && partnerLengthIn(e) > 0 &&
        inSuitRange(g.chosenSuit) && partnerLengthIn(g.chosenSuit) == 0 && holdsMasterInSuit(e)) {
        chooseLowestCardOfSuit();
        return play(c);
    }
    const bool eTopTouches =
        seatRankIn(e, 2) != kNoCard && seatRankIn(e, 1) == seatRankIn(e, 2) + 1;
    if ((g.curCardIndex < 2 && seatRankIn(e, 2) == kNoCard) ||
        (eTopTouches && seatRank(2) == kNoCard)) {
        Flag holds = 0;
        if (ourSideHoldsAceKingQueen(true, holds)) {
            c.decided = 1;
            g.curSuit = g.chosenSuit;
        }
    }
    if (!eTopTouches) g.curSuit = g.chosenSuit = e;
    if (g.curSuit > 0) {
        const bool marked = suitMarkedOrRestore(e, g.curSuit, c.ledMarks);
        if (marked && !pickSideSingleton() && c.hasPair() &&
            otherSuitOfPairWins(c.pairA, c.pairB) && lowestOfChosenAtCursor()) {
            return play(c);
        }
        if (!marked && lowestOfChosenAtCursor()) return play(c);
        // The last two tricks: the side's master sequence is cashed from the top.
        if (c.tricks == 11 && !c.defender && (c.trumpsSettled || isTrumpSuit(g.curSuit)) &&
            secondCardOnTrick() && ourSideHasMasterSequence() && partnerLength() > 0 &&
            seatLength() > 0 && seatLengthIn(g.chosenSuit) > 0) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = 1;
            return play(c);
        }
    }
    // Keeping E's bare master for partner, the low card of the chosen suit.
    if (!c.defender && c.trumpsSettled && c.suitLed != kNoSuit && c.suitLed != e &&
        !isTrumpSuit(c.suitLed) && seatRankIn(e, 2) == kNoCard && inSuitRange(g.chosenSuit) &&
        seatRankIn(g.chosenSuit, 2) != kNoCard && holdsMasterInSuit(e) &&
        seatLengthIn(e) + playedCountOf(e) <= 12 && g.curSuit != g.chosenSuit && c.hasPair() &&
        !isTrumpSuit(c.pairA) && !isTrumpSuit(c.pairB) && !isTrumpSuit(e) &&
        lowestOfChosenAtCursor()) {
        return play(c);
    }
    return playLowestOf(c, e);
}

// Step 4.2: a two-suit ending whose other suit holds the seat's master beside partner's cards.
// Played, or None when the chosen suit has no card (step 6 follows).
Out twoSuitEnding(Chooser& c, const Sweeps& s, bool& applied) {
    AGlobal& g = sharedGlobal();
    applied = false;
    if (!c.hasPair() || (g.curSuit != c.pairA && g.curSuit != c.pairB)) return Out::None;
    const bool secondHeld = seatRank(2) != kNoCard || (seatRankIn(c.pairA, 2) == kNoCard &&
                                                       seatRankIn(c.pairB, 2) == kNoCard);
    if (!secondHeld || !masterWithPartnerInSuit(c.pairA, c.pairB)) return Out::None;
    applied = true;
    g.chosenSuit = g.curSuit;
    const TheDeckRec& winner = g.trickWinningCard;
    if (!c.defender && c.tricks == 11 && c.voidInSuitLed() && winner.seat == c.partner &&
        inSuitRange(winner.suit) && playedCountOf(winner.suit) == 13) {
        // Partner's last winner: keep the suit partner holds.
        g.chosenSuit = partnerLengthIn(c.pairA) == 0 ? c.pairA : c.pairB;
    } else if ((seatLength() > 3 || !switchFromAllWinnerSuit(c.pairA, c.pairB)) &&
               !g.trumpContract && partnerWinning(c) && followSuitPlan() && g.trickPosition == 3 &&
               s.keep1 == g.chosenSuit && sideLacksTopCardsWithCardsOut() &&
               lacksMasterOutsideSuit(c.suitLed, false)) {
        if (seatLengthIn(c.pairB) < seatLengthIn(c.pairA) && partnerLengthIn(c.pairA) > 0 &&
            holdsMasterInSuit(c.pairA)) {
            g.chosenSuit = c.pairA;
        }
    }
    if (c.defender) {
        const Suit other = c.otherPairSuit(g.chosenSuit);
        if (g.dummyHeldCounts[other] == 0) {
            const bool wasA = g.chosenSuit == c.pairA;
            g.chosenSuit = other;
            if (wasA && lowestOfChosenAtCursor()) return play(c);
        }
    }
    if (lowestOfChosenAtCursor()) return play(c);
    return Out::None;
}

}  // namespace

CandidateOutcome chooseFromCandidateSuit(Chooser& c, Sweeps& s, bool firstMode) {
    AGlobal& g = sharedGlobal();

    // 1. A suit kept in memory.
    if (s.memoFlag && inSuitRange(g.cardChoiceMemo)) {
        const Out memo = memoSuitCard(c, s, firstMode);
        if (memo == Out::Played) return memo;
    }
    // 2. The pending suit has had its turn.
    c.pendingSuit = kNoSuit;

    // 3. A defender at trick twelve over dummy's only suit.
    if (c.defender && c.tricks == 11 && seatBeatsDummyOnlySuit() && dummyOnlySuit() != kNoSuit) {
        return lastTricksOverDummy(c);
    }
    // 4. A defender starts the marks afresh.
    if (c.defender) {
        clearSuitMarksExceptMemoB(c.ledMarks);
        clearDeclarerControlledSuits();
        clearNotToLeadFlagByPattern(c.heldBack, c.notToLead);
    }
    bool pairRule = false;
    if (!s.memoFlag) {
        // 4.1 The seat's master beside the one other suit it holds: unblock.
        const bool master = c.defender ? holdsMasterCard() : ourSideHasMasterSequence();
        std::int32_t e = kNoSuit;
        if (master && singleOtherSuitUnblockTest(e)) return unblockIntoOtherSuit(c, e);
        // 4.2 A two-suit ending.
        const Out ending = twoSuitEnding(c, s, pairRule);
        if (ending == Out::Played) return ending;
    }
    // 5. The marks are cleared for the next sweep.
    if (!pairRule) {
        if (!s.memoFlag && !c.defender && !g.trumpContract) {
            clearSuitMarksExceptMemoB(c.ledMarks);
            if (s.previous != kNoSuit && seatRankIn(s.previous, 2) == kNoCard) c.solidMarks = {};
        } else if (c.defender || s.memoFlag) {
            if (c.defender) {
                c.notToLead = {};
                c.solidMarks = {};
                s.memoFlag = true;
                return Out::SweepAgain;
            }
            c.solidMarks = {};
            if (s.r >= 4) {
                clearDeclarerControlledSuits();
                if (g.curSuit == 0) clearSuitMarksExceptMemoB(c.ledMarks);
            }
        }
    }
    // 6. A defender sweeps again with the memo flag set.
    if (c.defender) {
        s.memoFlag = true;
        return Out::SweepAgain;
    }
    // 7. Partner wins at trick twelve: the pair suit other than the kept one.
    const Suit memo = g.cardChoiceMemo;
    if (c.suitLed != kNoSuit && partnerWinning(c) && inSuitRange(memo) && c.voidInSuitLed() &&
        c.tricks == 11 && c.hasPair() && (memo == c.pairA || memo == c.pairB) &&
        partnerLengthIn(memo) > 0) {
        g.curCardIndex = 1;
        g.curSuit = c.otherPairSuit(memo);
        return play(c);
    }
    if (!s.memoFlag && inSuitRange(g.curSuit) && seatRank(1) == kAce &&
        sideLacksTopCardsWithCardsOut()) {
        markMemoSuit(c.ledMarks);
        c.solidMarks = {};
    }
    s.memoFlag = true;
    return Out::SweepAgain;
}
