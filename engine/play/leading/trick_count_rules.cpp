#include "engine/play/leading/trick_count_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/late_trick_rules.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;

// Partner's lowest card of the suit (0 when void).
Rank partnerLowest(Suit suit) {
    Rank low = kNoCard;
    for (int k = 1; k <= 13 && partnerCard(suit, k) != kNoCard; ++k) low = partnerCard(suit, k);
    return low;
}

// The cash-out test: a game, no ruff to give partner, the trump suit named, or the suit named
// already ruffed by an opponent (asked in that order).
bool cashOutTest(Suit trumps) {
    AGlobal& g = sharedGlobal();
    return isGameContract() || !findSuitToGiveRuff() || g.chosenSuit == trumps ||
           firstSuitOpponentRuffed() == g.chosenSuit;
}

// Rule R2's first case: trumps drawn, the only side suit beside trumps shared, the
// opponents able to set us, and partner's master with trumps enough to ruff it good. The
// rule then leaves the decision to Rule R3.
bool sharedSuitLeftToRuleR3(const NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.trumpsAccounted && onlySideSuitWithTrumps())) return false;
    const Suit shared = g.chosenSuit;
    if (!(seatCard(shared, 2) != kNoCard && partnerCard(shared, 2) != kNoCard &&
          !holdsMasterInSuit(shared) && !ourSideHoldsTopCards(true) &&
          opponentsWouldSetWith(2, false))) {
        return false;
    }
    if (!(inSuitRange(g.chosenSuitMemo) && partnerHoldsMasterIn(g.chosenSuitMemo) &&
          seatLowest(t) < partnerCard(t, 1))) {
        return false;
    }
    const int suitCount = heldCountOfChosenSuit();
    return wouldMakeContractWith(trumpHeldCount() + suitCount - 1) &&
           partnerTrumpCount() >= suitCount - 1;
}

// Rule R3: the side's planned suit with its ace out: the low card, the trumps to the card
// chooser, or the top card.
void plannedSuitAceOutRule(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    const Suit t = d.trumps;
    if (!(!opponentsWouldSetWith(1, false) && sidePlannedCurrentSuit() &&
          !isRankAccountedForIn(c, kAce) &&
          (d.trumpsAccounted || firstSuitOpponentRuffed() != c))) {
        return;
    }
    if (seatCard(c, 1) >= kTen &&
        (seatCard(c, 2) < kJack || seatCard(c, 3) == kNoCard || playedCountOf(c) < 4 ||
         opponentShowedOutOfCurrentSuit()) &&
        chooseSuitForSeat(true) != 0) {
        d.decided = 1;
        return;
    }
    if (!d.trumpsAccounted && g.trumpSafetyFlag && playedCountOf(t) < 3 && g.trumpFitLength > 6 &&
        firstSuitOpponentRuffed() == kNoSuit && onlySideSuitWithTrumps()) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(d.decided);
        return;
    }
    if (seatHolds(c)) commitTop(c, d.decided);
}

// Rule R8: the trump play, early ruffs in partner's hand, dummy's ace-ten in its long suit,
// the trump draw on a nine-card fit, or the late trick rules.
void trumpPlay(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit ls = d.longestDealtSuit;
    // R8a: declarer's long suit partner is void in, to be ruffed low: its lowest card.
    if (d.tricks <= 3 && longestSuitLength() > 5 && inSuitRange(ls) && playedCountOf(ls) >= 3 &&
        dealtRankIn(ls, 1) <= kTen && partnerHolds(t) && partnerLowest(t) <= kNine &&
        !partnerHolds(ls)) {
        // The seat's own lowest card: the acting count can be declarer's while dummy plays.
        // Without a card there the chooser's suit stays for the late trick rules.
        const int lowest = seatLengthIn(ls);
        if (lowest > 0) {
            g.chosenSuit = ls;
            g.chosenCardIndex = lowest;
            d.decided = 1;
            g.chosenSuitMemo = ls;
            card_action::notePlan(ls, d.seat);
            return;
        }
    }
    if (d.trumpsAccounted) {
        northLateTrickRules(d.lastTrickSuit, d);
        return;
    }
    // R8b: dummy's ace-ten on top of the long suit partner is short in: the ace.
    const Suit c = g.countedLongestSuit;
    if (g.trumpFitLength <= 7 && !d.declarer && inSuitRange(c) && c != t &&
        playedRank(c, 1) == kNoCard && seatCard(c, 1) == kAce && seatCard(c, 2) >= kTen &&
        partnerCard(c, 2) == kNoCard && partnerCard(c, 1) <= kJack) {
        g.chosenSuit = c;
        g.chosenCardIndex = 1;
        d.decided = 1;
        return;
    }
    // R8c: declarer on a nine-card fit, the opponents' high trump still out: draw it.
    if (g.trumpFitLength >= 9 && d.declarer && g.callLevel <= '5' && g.countedLongestSuit == 0 &&
        playedRank(t, 2) >= kTen && playedCountOf(t) >= 4 && partnerCard(t, 1) >= kTen &&
        seatCard(t, 1) >= kQueen && opponentsHoldHighTrump()) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        chooseDeclarerSideCard(d.decided);
        return;
    }
    northLateTrickRules(d.lastTrickSuit, d);
}

// Rule R9c and R9d's common ground: dummy with its six-card long suit, the ten fifth, and a
// low trump against the opponents' jack, no other suit to run.
bool dummyLongSuitWithLowTrump(const NorthDecision& d, bool abovePartnerLowest) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit c = g.countedLongestSuit;
    const Rank top = seatCard(t, 1);
    return g.callLevel <= '5' && !g.trumpSafetyFlag && g.trumpFitLength > 8 &&
           partnerCard(t, 3) >= kNine && top != kNoCard && top <= kTen &&
           (!abovePartnerLowest || top > partnerLowest(t)) && !isRankAccountedForIn(t, kJack) &&
           playedCountOf(t) < 7 && opponentShowedOutOf(t) && !topTrumpBeatsOpponents(true) &&
           countHighTrumpsWithPartner() == 2 && !d.declarer && inSuitRange(c) && c != t &&
           dealtLengthIn(c) >= 6 && dealtRankIn(c, 5) == kTen &&
           findSuitWithMasterForPlay(c) == kNoSuit;
}

// Rule R9f: the top card of the side's shown suit unless it is ruffed, too far played, a slam
// with trumps out, unsafe or risky. When it does not apply curSuit goes back to the last
// trick's suit.
void topOfShownSuit(NorthDecision& d, Suit h) {
    AGlobal& g = sharedGlobal();
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    const bool trumpsOut = !d.trumpsAccounted;
    const bool blocked =
        (trumpsOut && (firstSuitOpponentRuffed() == h || playedCountOf(h) >= 9 || slam)) ||
        (!holdsMasterInSuit(h) && opponentsWouldSetWith(1, false)) ||
        masterOppositePartnerSingletonTest();
    if (!blocked && seatHolds(h)) {
        commitTop(h, d.decided);
        return;
    }
    g.curSuit = d.lastTrickSuit;
}

// Rule R9: the suit the side has shown. Answers false when the trump card of R9a or R9b was
// not found, so that the next rule is Rule R10.
void shownSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!g.levelAdvanced) return;
    const Suit h = firstShownSuitOfSide();
    if (h == kNoSuit) return;
    if (d.trumpsAccounted) {
        g.curSuit = h;
        topOfShownSuit(d, h);
        return;
    }
    // R9a and R9b: a trump from the seat's low trumps, partner's ace-queen or partner's
    // long suits with a master beside.
    const bool partnerAceQueen = seatHolds(t) && seatCard(t, 1) <= kJack &&
                                 partnerCard(t, 2) == kQueen && partnerCard(t, 1) == kAce &&
                                 playedRank(t, 1) != kKing && countMastersOfSeat() == 0;
    const bool partnerRuffsShownSuit =
        !partnerAceQueen && seatHolds(t) && seatCard(t, 1) <= kNine && playedCountOf(h) >= 5 &&
        !partnerHolds(h) && topTrumpBeatsOpponents(true) &&
        partnerLongSuitsPattern(d.patternSuitB) && !lacksMasterOutsideSuit(t, false) &&
        findSuitWithMasterForPlay(t) != kNoSuit;
    if (partnerAceQueen || partnerRuffsShownSuit) {
        card_action::playInCurrent(t, d.decided);
        return;
    }
    // R9c and R9d: dummy's low trump at the top.
    if (dummyLongSuitWithLowTrump(d, true) ||
        (dummyLongSuitWithLowTrump(d, false) && trumpControlTest() && trumpsAllOut(2) &&
         !opponentsWouldSetWith(2, false))) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        d.decided = 1;
        return;
    }
    // R9e: early, the shown side suit ours from the top: draw trumps first.
    g.curSuit = h;
    if (d.tricks <= 4 && h != t && holdsMasterInSuit(h) && ourSideHonoursAllWin() &&
        findSuitWithMasterForPlay(h) == kNoSuit && partnerCard(h, 2) != kNoCard &&
        g.trumpSafetyFlag) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        chooseDeclarerSideCard(d.decided);
        if (d.decided) return;
    }
    // R9f.
    topOfShownSuit(d, h);
}

}  // namespace

SequenceStep runTrickCountRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return SequenceStep::AfterMainRules;

    // R1: a 4-3 fit headed to the jack fourth, the top tricks exactly the contract: the top
    // card of a suit missing its ace and king.
    if (seatCard(t, 4) == kJack && g.trumpFitLength == 7 && g.callLevel <= '5' &&
        cashOutTest(t) && topWinnersMakeContractExactly() && chooseSuitByHonourStructure() &&
        pickSuitMissingAceKing()) {
        commitTop(g.chosenSuit, d.decided);
        return SequenceStep::AfterMainRules;
    }

    // R2: the top tricks make the contract exactly: cash them by the honours' structure.
    if (cashOutTest(t) && topWinnersMakeContractExactly() && !sharedSuitLeftToRuleR3(d) &&
        (!opponentsWouldSetWith(2, false) || !partnerHolds(t) || !partnerHasSingletonSideSuit() ||
         holdsMasterInSuit(g.chosenSuit)) &&
        chooseSuitByHonourStructure()) {
        commitTop(g.chosenSuit, d.decided);
        return SequenceStep::AfterMainRules;
    }

    // R3: the side's planned suit with its ace out.
    plannedSuitAceOutRule(d);
    if (d.decided) return SequenceStep::AfterMainRules;

    // R4: a suit with the ace and queen out and the rest located.
    if (!opponentsWouldSetWith(1, false) && findSuitAceQueenWithOpponents()) {
        d.decided = 1;
        const Suit s = g.chosenSuit;
        if (seatCard(s, 2) >= kEight && seatCard(s, 1) <= kJack && partnerCard(s, 3) >= kEight) {
            g.chosenCardIndex = 2;
            g.playRuleFlagA = 1;
        }
        return SequenceStep::AfterMainRules;
    }

    // R5: the opponents bid high and our top trumps are solid: draw trumps.
    if (!d.trumpsAccounted && g.trumpSafetyFlag && d.theirBid[kCallLevel] >= '3' &&
        g.playMemoL != t) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        chooseDeclarerSideCard(d.decided);
        if (d.decided) return SequenceStep::AfterMainRules;
    }

    // R6: partner out of trumps, one trump out above ours: the top trump, a suit shared to
    // follow.
    if (!opponentsWouldSetWith(1, false) && !partnerHolds(t) && seatCard(t, 2) != kNoCard &&
        trumpControlTest() && trumpsAllOut(1) && chooseTrumpPlay()) {
        const Suit s = handPlayEvaluation(true);
        if (inSuitRange(s) && seatCard(s, 2) != kNoCard && partnerCard(s, 2) != kNoCard) {
            commitTop(t, d.decided);
            return SequenceStep::AfterMainRules;
        }
    }

    // R7: early on a ten-card fit with a void: the low card of a suit to cash.
    if (d.tricks <= 3 && g.trumpFitLength > 9 && hasVoid() && findCashSuitWithAceQueenTrumps() &&
        card_action::lowestOfChosen(d.decided)) {
        return SequenceStep::AfterMainRules;
    }

    // R8: the trump play.
    if (!opponentsWouldSetWith(1, false) && chooseTrumpPlay() &&
        (d.trumpsAccounted || g.trumpFitLength > 7 || !partnerLacksWinner() ||
         !planSuitFromFlags(0) || g.playMemoI != g.curSuit)) {
        trumpPlay(d);
        if (d.decided) return SequenceStep::AfterMainRules;
    }

    // R9: the suit the side has shown.
    shownSuit(d);
    if (d.decided) return SequenceStep::AfterMainRules;

    // R10: a game with the top three trumps and the side's trump plan: the fallback rules.
    if (!g.levelBasic && isGameContract() && !g.drawTrumpsFlag && currentSideMarkC() &&
        sidePlannedTrumpSuit() && g.callLevel <= '5' && !d.trumpsAccounted &&
        g.trumpFitLength > 7 && sideHoldsTopThreeTrumps()) {
        g.playRuleFlagB = 1;
        return SequenceStep::FallbackPair;
    }
    return SequenceStep::AfterMainRules;
}
