#include "engine/play/leading/marked_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_plan_finders.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Rule M1: a slam early with a suit the seat has marked: partner's singleton planned, or its
// top card with trumps drawn.
void markedSuitAtSlam(NorthDecision& d, Suit m) {
    AGlobal& g = sharedGlobal();
    if (!(slamLevel() && g.levelAdvanced && d.tricks <= 4 && inSuitRange(m))) return;
    g.curSuit = m;
    if (seatCard(m, 2) == kJack && partnerLength(m) == 1 && playedRank(m, 1) >= kKing &&
        g.trumpSafetyFlag && g.playMemoSuitC != 0 && ourSideHoldsTopTrumps() &&
        lacksMasterOutsideSuit(m, false)) {
        g.playMemoI = m;
        g.chosenSuitMemo = m;
        g.planSuit = m;
        g.playRuleFlagB = 0;
        g.planSeat = d.partner;
        g.planFlag = 1;
        g.curSuit = d.lastTrickSuit;
        return;
    }
    if (d.trumpsAccounted) {
        commitTop(m, d.decided);
    } else {
        g.curSuit = d.lastTrickSuit;
    }
}

// After the top card of the side's planned honour suit: at a grand slam the seat's lowest
// card of it; at a small slam low in the seat's two-honour suit opposite partner's singleton
// (the suit planned for partner, the seat's dealt void noted), and then the top trump where
// the left-hand opponent's marked hand can set us.
void plannedHonourSuitFollowUp(NorthDecision& d, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (g.callLevel == '7') {
        chooseSuitForSeat(true);
        return;
    }
    if (g.callLevel != '6') return;
    const Suit dealtVoid = strainIndex(suitWithLength(0));
    if (inSuitRange(dealtVoid) && !partnerHoldsMasterOf(dealtVoid) &&
        playedCountOf(g.chosenSuit) == 0 && partnerCard(c, 1) >= kKing &&
        seatCard(c, 1) >= kKing && findTwoHonoursOppositeSingletonHonour() &&
        !opponentsWouldSetWith(1, false) && seatHolds(g.chosenSuit)) {
        card_action::lowestOfChosen(d.decided);
        g.chosenSuitMemo = c;
        g.planSuit = c;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = d.partner;
        g.planFlag = 0;
        g.playMemoL = dealtVoid;
    }
    if (g.playMemoSuitC != 0 && theirSeatMark() == lhoSeatLetter() && seatHolds(t) &&
        !partnerHolds(t) && opponentsWouldSetWith(1, false) &&
        longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        (holdsMasterInSuit(d.patternSuitA) || holdsMasterInSuit(d.patternSuitB)) &&
        partnerHasSingletonSideSuit() && lacksMasterOutsideSuit(c, false) &&
        planSuitFromFlags(0)) {
        commitTop(t, d.decided);
    }
}

// The last rules of M2 (M2h), with the pair test before them.
void partnerEntryClosing(NorthDecision& d, Suit f) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit c = f;
    // M2h. Only with no long pair, a pair with trumps, or a pair without the seat's king second
    // opposite partner's shortness.
    if (longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        !isTrumpOneOf(d.patternSuitA, d.patternSuitB)) {
        auto kingSecondShort = [](Suit s) {
            return inSuitRange(s) && seatCard(s, 2) == kKing && partnerLength(s) <= 1;
        };
        if (kingSecondShort(d.patternSuitA) || kingSecondShort(d.patternSuitB)) return;
    }
    // The first of these rules, a small-slam lead low in a suit where partner holds one card,
    // taken when the seat whose call was alerted is an opponent, is not built: no record keeps
    // which seat's call was alerted (as for the trump lead keyed to the alerted call).
    // The seat's dealt K-J-9 over partner's king or ace: the top card.
    if (pickSuitDealtHonoursJackNine() && g.chosenSuit == c) {
        commitTop(c, d.decided);
        return;
    }
    // Trumps drawn, one side suit left without its master under partner's queen second: the
    // seat's low trump.
    if (d.trumpsAccounted && seatHolds(t) && partnerHolds(t) && seatLowest(t) < partnerCard(t, 1) &&
        onlyOneSideSuitLeft(false)) {
        const Suit k = g.chosenSuit;
        if (!holdsMasterInSuit(k) && seatCard(k, 2) == kEight && partnerCard(k, 2) == kQueen &&
            ourSideHoldsTopCards(true) && !isRankAccountedForIn(k, kKing) &&
            partnerHasSingletonSideSuit() &&
            (!seatHolds(g.chosenSuit) || ourSideHoldsTopCards(true))) {
            card_action::lowestOfChosen(t, d.decided);
            return;
        }
    }
    g.curSuit = c;
    // The side's top three dealt with both hands high and the suit untouched: the top card.
    if (ourSideDealtTopHonours(c, false) && seatCard(c, 1) >= kQueen && partnerCard(c, 2) >= kQueen &&
        playedCountOf(c) == 0 && nextCardIsSafe() && resumeFromLeader(true)) {
        d.decided = 1;
        return;
    }
    // Partner's king-jack beside the seat's low void: the seat's top card, noted.
    g.curSuit = c;
    if (playedCountOf(c) < 5 && playedRank(c, 3) >= kNine && seatCard(c, 1) >= kNine &&
        seatCard(c, 2) < partnerCard(c, 2) && ourSideHoldsTopCards(false) && findKingJackSuit(true)) {
        const Suit s = g.chosenSuit;
        g.curSuit = c;
        if (!seatHolds(s) && playedRank(s, 1) <= kKing && partnerCard(s, 2) >= kNine &&
            resumeFromLeader(true)) {
            d.decided = 1;
            g.playRuleFlagG() = 1;
            return;
        }
    }
    // A small slam: the seat's queen second with partner's honour singleton to duck: the top
    // card, planned for the seat.
    g.curSuit = c;
    if (g.callLevel == '6' && seatCard(c, 2) >= kQueen && ourSideDealtTopHonours(c, true) &&
        partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        const Rank p1 = partnerCard(s, 1);
        g.curSuit = s;
        const bool honourPlaced = p1 >= kJack && higherHonoursOutstanding(p1) <= 1;
        g.curSuit = c;
        if (lacksMasterOutsideSuit(c, false) && honourPlaced && findSuitForDuck() && c != t &&
            !ourSideDealtTopHonours(c, false) && seatLengthIn(c) >= 3 && partnerLength(c) >= 3) {
            commitTop(f, d.decided);
            g.chosenSuitMemo = f;
            card_action::notePlan(f, d.seat, 0);
            return;
        }
    }
    // Trumps drawn, the side's planned honour suit: the top card, planned for the seat; at a
    // grand slam the seat's card after it.
    g.curSuit = c;
    if (d.trumpsAccounted && seatCard(c, 2) >= kQueen && seatCard(c, 3) != kNoCard &&
        seatCard(c, 1) >= kQueen && partnerCard(c, 1) >= kQueen && c != t &&
        sidePlannedCurrentSuit() && pickSideSuitSeatIsVoidIn()) {
        g.curSuit = c;
        if (resumeFromLeader(true)) {
            d.decided = 1;
            g.chosenSuitMemo = c;
            card_action::notePlan(c, d.seat, 0);
            if (g.chosenSuit != t) plannedHonourSuitFollowUp(d, c);
            return;
        }
    }
    // Last: the seat's lowest card of the suit.
    g.curSuit = c;
    if (chooseSuitForSeat(true) != 0) d.decided = 1;
}

// Rule M2: a slam with trumps drawn: partner's entry suit.
void partnerEntryAtSlam(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit lw = d.lastTrickSuit;
    const Suit memo = g.chosenSuitMemo;
    if (!(slamLevel() && d.trumpsAccounted && g.levelAdvanced &&
          (!g.suitChoiceFlags[1] || !(inSuitRange(memo) && memo != t)) &&
          chosenSuitHeldWithPartnerEntry())) {
        return;
    }
    const Suit f = g.chosenSuit;
    const Suit c = f;
    g.curSuit = f;
    // M2a: the top cards touch across the hands: the top card.
    const int gap = seatCard(f, 1) - partnerCard(f, 1);
    if (seatCard(f, 3) == kNoCard && (gap == 1 || gap == -1) && nextCardIsSafe() &&
        ourSideWinnersAfterPlay()) {
        commitTop(f, d.decided);
        return;
    }
    // M2b: three cards under partner's top with the jack placed: the top card, planned.
    if (seatLengthIn(c) == 3 && seatCard(c, 2) >= kJack && seatCard(c, 3) < partnerCard(c, 1) &&
        nextCardIsSafe() && ourSideDealtTopHonours(c, false) && isRankAccountedForIn(c, kJack) &&
        !findSuitToCashOrEstablish(true)) {
        commitTop(g.chosenSuit, d.decided);
        card_action::notePlan(c, d.seat, 0);
        return;
    }
    // M2c: a grand slam, the king or ace with the jack second opposite partner's doubleton
    // honour, the queen out: the seat's card.
    if (g.playMemoSuitC > 1 && g.callLevel == '7' && playedCountOf(c) < 2 &&
        seatCard(c, 1) >= kKing && seatCard(c, 2) == kJack && partnerCard(c, 1) >= kKing &&
        partnerLength(c) == 2 && sidePlannedCurrentSuit() &&
        longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
        isTrumpOneOf(d.patternSuitA, d.patternSuitB) && ourSideDealtTopHonours(c, true) &&
        !isRankAccountedForIn(c, kQueen) && lengthWithDummyOf(c) > 7 &&
        card_action::playInCurrent(d.decided)) {
        return;
    }
    // M2d: the planned suit early with the queen out: the top card.
    if (playedCountOf(c) < 4 && seatCard(c, 1) >= kKing && sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(c, true) && !isRankAccountedForIn(c, kQueen) &&
        lengthWithDummyOf(c) <= 8) {
        commitTop(f, d.decided);
        return;
    }
    if (!g.suitChoiceFlags[1]) {
        // The last trick's suit, ours from the top, partner void in it with trumps: noted.
        if (ourSideHoldsTopCards(false) && c != lw && c != t && lw != t && inSuitRange(lw) &&
            !seatHolds(t) && partnerHolds(t) && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
            ourSideDealtTopHonours(lw, false) && seatCard(lw, 1) >= kQueen && !partnerHolds(lw)) {
            g.chosenSuitMemo = lw;
            return;
        }
        // M2e: partner led our top-honour suit last: the card chooser on the entry suit.
        const Suit led = g.lastTrick[1].suit;
        if (ourSideHoldsTopCards(false) && c != lw && c != t && inSuitRange(led) &&
            led == g.chosenSuitMemo && led != t && g.lastTrick[1].seat == d.partner &&
            partnerHolds(led) && partnerLacksWinner() && ourSideDealtTopHonours(led, false) &&
            partnerCard(led, 1) >= kQueen) {
            g.chosenSuitMemo = c;
            chooseDeclarerSideCard(d.decided);
            return;
        }
    }
    // M2g: at the tenth trick, the suit run to the last card: the top card.
    g.curSuit = c;
    if (d.tricks == 10 &&
        (holdsMasterInSuit(c) ||
         (ourSideHoldsTopCards(false) && partnerCard(c, 1) == seatCard(c, 1) + 1)) &&
        partnerLength(c) <= 1 && sideLengthInSuit(c) + playedCountOf(c) == 12) {
        commitTop(f, d.decided);
        return;
    }
    partnerEntryClosing(d, f);
}

}  // namespace

void runMarkedSuitRules(NorthDecision& d) {
    if (d.decided) return;
    // M1: the seat's marked suit at a slam.
    const Suit m = firstMarkedSuitOfSeat();
    markedSuitAtSlam(d, m);
    if (d.decided) return;
    // M2: partner's entry suit at a slam.
    partnerEntryAtSlam(d);
    if (d.decided) return;
    runEndPlayRules(d);
}
