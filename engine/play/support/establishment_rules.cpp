#include "engine/play/support/establishment_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/trump_planning_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

enum class Next { Return, Closing };

Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}

// The positions every rule reads, taken once at the start.
struct EstablishState {
    Suit entrySuit;  // X: curSuit on entry
    Suit trumps;     // T
    bool drawn;      // A: every trump accounted for
    bool advanced;   // the Advanced playing level
    std::int32_t tricksDone;
};

// The suit pickSuitForExit (plain variant) answers, asked afresh; 0 when none.
Suit exitSuit() {
    return pickSuitForExit(false) ? sharedGlobal().chosenSuit : kNoSuit;
}

bool atFiveOrBelow() {
    return sharedGlobal().callLevel <= '5';
}

// Rule 1. Late, trumps out and trumps the suit to establish, the seat void in both side suits
// beside the exit suit: the exit suit is marked. When the seat's card there beats dummy's and
// its cards of the suit with its trumps make the contract, the trump plan plays; otherwise the
// suit decider. True when the rule applied (the closing rules follow).
bool lateTrumpEstablishment(const EstablishState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (st.tricksDone < 7 || st.drawn || g.establishSuit != t) return false;
    const Suit exit = exitSuit();
    if (exit == kNoSuit || exit == t || !voidInBothOtherSuits()) return false;
    g.playRuleFlagB = 1;
    g.curSuit = exitSuit();
    const std::int32_t withTrumps = heldCountOfCurrentSuit() + trumpHeldCount();
    if (compareCardWithDummy() && wouldMakeContractWith(withTrumps)) {
        g.playRuleFlagC = 1;
        card_action::noteChosenSuit(t);
        planTrumpPlay(decided);
    } else {
        chooseDeclarerSuitPlay(decided);
    }
    return true;
}

// Rules 2 to 26.
Next middleRules(const EstablishState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool seatVoidInTrumps = S(t, 1) == kNoCard;
    const std::int32_t n = st.tricksDone;

    // Rule 2. Trumps out and none left here: run a solid long suit with an entry.
    if (!st.drawn && seatVoidInTrumps) {
        const Suit exit = exitSuit();
        if (exit != kNoSuit && exit != t && chosenSuitSolidLongWithEntry() &&
            card_action::lowestOfChosen(decided)) {
            return Next::Return;
        }
    }
    // Rule 3. Trumps drawn: a suit only the seat holds.
    if (st.drawn && st.advanced && findSuitOnlySeatHolds()) {
        commitPlayDecision(decided);
        return Next::Return;
    }
    // Rule 4. Trumps drawn, no master here: set up partner's side suit.
    std::int32_t partnerSide = kNoSuit;
    if (st.drawn && partnerLongSuitsPattern(partnerSide)) {
        g.chosenSuit = partnerSide;
        if (!holdsMasterInAnySuit(false) && findPartnerSideSuitToEstablish() &&
            chooseLowestCardOfChosenSuit()) {
            const Suit c = g.chosenSuit;
            if (S(c, 1) >= kNine && P(c, 1) >= kNine) g.chosenCardIndex = 1;
            decided = 1;
            return Next::Return;
        }
    }
    // Rule 5. Trumps drawn and none here: cash into partner's doubleton of its long suit; a
    // seat with no card of that suit has none to cash, and the rule does not apply.
    if (st.drawn && seatVoidInTrumps && partnerLongSuitsPattern(partnerSide)) {
        g.chosenSuit = partnerSide;
        if (!ourSideHoldsTopCards(true) && partnerCardCount(true) == 2 &&
            wouldMakeContractWith(2 + partnerLengthIn(t)) && countMastersOfSeat() > 0 &&
            (honoursAllWinChosen() || findSuitWithMasterForPlay(g.chosenSuit) != kNoSuit) &&
            S(partnerSide, 1) != kNoCard) {
            commitPlayDecision(decided);
            return Next::Return;
        }
    }
    // Rule 6. Trumps drawn: a ruffing suit with one card out and no entry.
    if (st.drawn && st.advanced && findRuffingSuitOneOut() && !seatOrPartnerHasEntry() &&
        card_action::lowestOfChosen(decided)) {
        return Next::Return;
    }
    // Rules 7 and 8. Ruff before exiting: the exit suit is nearly gone or ruffed, both hands
    // hold trumps and partner's trump at the seat's count is below the seat's top trump.
    const bool bothTrumps = !seatVoidInTrumps && P(t, 1) != kNoCard;
    {
        const Suit exit = exitSuit();
        const bool ruffFirst = exit != kNoSuit && exit != t && bothTrumps && !st.drawn &&
                               P(t, trumpCountDummyOrOwn()) < S(t, 1) &&
                               (playedSlotCount(exit) >= 8 || opponentShowedOutOf(exit));
        // Rule 7. With the contract at risk: the trump plan, trumps noted as the suit to play.
        if (ruffFirst && opponentsWouldSetWith(1, false)) {
            g.playRuleFlagB = 1;
            card_action::noteChosenSuit(t);
            planTrumpPlay(decided);
            return Next::Closing;
        }
        // Rule 8. Otherwise: low in the exit suit.
        if (ruffFirst && card_action::lowestOfChosen(decided)) return Next::Return;
    }
    // Rule 9. Trumps out but ours on top, and the right-hand opponent echoed: exit low.
    if (!st.drawn) {
        const Suit exit = exitSuit();
        if (exit != kNoSuit && exit != t && ourSideHoldsTopTrumps() && rhoEchoedInLedSuit()) {
            g.chosenSuit = exit;
            if (card_action::lowestOfChosen(decided)) return Next::Return;
        }
    }
    // Rule 10. Early, with long trumps and partner's top trump: ruff partner's long suit.
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (n <= 4 && dealtLengthIn(t) >= 6 && P(t, 1) >= kKing && P(t, 2) != kNoCard &&
        longSuitsPattern(first, second) && isTrumpOneOf(first, second) &&
        partnerRuffPlanForLongSuit() && card_action::lowestOfChosen(decided)) {
        return Next::Return;
    }
    // Rule 11. Exit in the safe suit.
    if (!decided) {
        const Suit exit = exitSuit();
        if (exit != kNoSuit && exit != t && (st.drawn || playedSlotCount(exit) < 12)) {
            commitPlayDecision(decided);
            return Next::Return;
        }
    }
    // Rule 12. Drawing trumps: first cash A-K doubleton before partner's long queen, or the
    // king of the plan suit just won; then the draw-trumps rules, unless the left-hand
    // opponent bid last and a long suit waits under partner's ace, which is played now.
    if (g.drawTrumpsFlag) {
        if (planAceKingDoubletonOppositeQueen()) {
            commitPlayDecision(decided);
        } else if (n <= 4 && g.planSuit == g.lastTrickWinner.suit && g.planSeat == g.curSeat &&
                   !g.planFlag && S(g.planSuit, 1) == kKing) {
            g.chosenSuit = g.planSuit;
            commitPlayDecision(decided);
        } else if (!lastOpponentBidByLho() || !pickFinesseSuitOppositeAce()) {
            drawTrumpsTimeRules(decided);
        } else {
            commitPlayDecision(decided);
        }
        return Next::Closing;
    }
    // Rule 13. A king opposite partner's singleton: lead low towards it.
    if (st.advanced && !holdsMasterInAnySuit(false) && findKingSuitOppositeSingleton() &&
        (st.drawn || playedSlotCount(g.chosenSuit) < 8) && card_action::lowestOfChosen(decided)) {
        return Next::Return;
    }
    // Rule 14. A singleton honour opposite length.
    if (st.advanced && atFiveOrBelow() && singletonHonourOppositeLength() &&
        !opponentsWouldSetWith(1, false) &&
        (sidePlannedTrumpSuit() || !singleEarlierTopSuitIsChosen()) &&
        chooseLowestCardOfChosenSuit()) {
        g.chosenSuitMemo = g.chosenSuit;
        decided = 1;
        return Next::Return;
    }
    // Rule 15. Long trumps with the queen third: lead a trump before setting up the side suit.
    if (longestSuit() == t && longestSuitLength() > 5 && dealtRankIn(t, 3) == kQueen &&
        countHighTrumpsWithPartner() == 4 && !isRankAccountedForIn(t, kJack) &&
        lengthWithDummyOf(t) >= 7 && playedSlotCount(t) == 0) {
        if (atFiveOrBelow() && chooseSuitToEstablish() &&
            lacksMasterOutsideSuit(g.chosenSuit, false) && !opponentsWouldSetWith(1, false) &&
            g.planTrickTarget > 8) {
            g.chosenSuit = t;
            commitPlayDecision(decided);
        }
        return Next::Closing;
    }
    // Rule 16. Ace and king of trumps: start the suit to establish low.
    if (atFiveOrBelow() && playedSlotCount(t) == 0 && ourSideDealtTopHonours(t, true) &&
        chooseSuitToEstablish() && g.planSuitCount == g.chosenSuit &&
        !opponentsWouldSetWith(1, false) && !sidePlannedTrumpSuit()) {
        if (!singleEarlierTopSuitIsChosen() && g.planTrickTarget == 8 && !trumpLengthPlanTest() &&
            chooseLowestCardOfChosenSuit()) {
            decided = 1;
            g.playRuleFlagG() = 1;
        }
        return Next::Closing;
    }
    // Rule 17. No trumps here: towards partner's short honours in the suit to establish.
    const Suit e = g.establishSuit;
    if (atFiveOrBelow() && seatVoidInTrumps && inSuitRange(e) && e != t &&
        !isRankAccountedForIn(e, kAce) && (st.drawn || trumpsAllOut(1))) {
        if (partnerLengthIn(e) <= 2 && P(e, 1) >= kQueen && S(e, 1) >= kQueen &&
            pickSuitPartnerIsVoidIn() && S(g.chosenSuit, 1) != kNoCard &&
            !holdsMasterInSuit(g.chosenSuit) && !opponentsWouldSetWith(1, false) &&
            card_action::lowestOfChosen(decided)) {
            return Next::Return;
        }
    }
    // Rule 18. A short suit to establish.
    if (st.advanced && atFiveOrBelow() && chooseSuitToEstablish() && ourSideShortInChosenSuit() &&
        !opponentsWouldSetWith(1, false) &&
        (sidePlannedTrumpSuit() || !singleEarlierTopSuitIsChosen()) &&
        (g.planTrickTarget > 7 || !trumpLengthPlanTest()) && chooseLowestCardOfChosenSuit()) {
        const Suit c = g.chosenSuit;
        g.chosenSuitMemo = c;
        decided = 1;
        // Partner's bare A-J after the top honours fell: remember the suit.
        if (P(c, 1) == kAce && P(c, 2) == kJack && P(c, 3) == kNoCard && seatLengthIn(c) <= 1 &&
            highestPlayed(c) >= kQueen && playedRank(c, 2) <= kTen &&
            !findSuitToCashOrEstablish(true) && !lastOpponentBidByRho()) {
            g.playMemoI = c;
        }
        g.chosenSuit = c;
        return Next::Closing;
    }
    // Rule 19. Trump control elsewhere: lead a low trump under partner's doubleton honour.
    if (trumpControlTest() && sidePlannedTrumpSuit() && P(t, 1) >= kTen && seatLengthIn(t) >= 3 &&
        S(t, 2) > P(t, 1) && partnerLengthIn(t) == 2) {
        g.chosenSuit = t;
        if (card_action::lowestOfChosen(decided)) return Next::Return;
        return Next::Closing;
    }
    // Rule 20. Partner short in trumps: give the ruff.
    if (trumpControlTest() && sidePlannedTrumpSuit() && partnerLengthIn(t) <= 1 &&
        P(t, 1) <= kTen && findSuitToGiveRuff() && g.chosenSuit != t &&
        S(g.chosenSuit, 1) != kNoCard &&
        (st.drawn || (playedSlotCount(g.chosenSuit) < 8 && !opponentShowedOutOfCurrentSuit()))) {
        commitPlayDecision(decided);
        return Next::Return;
    }
    // Rule 21. Safe to ruff, and winners make the contract: the plan's suit.
    if (declarerCanRuffSafely() && partnerLengthIn(t) >= 2 && trumpsAndWinnersMakeContract() &&
        planSuitFromFlags(0) && inSuitRange(g.curSuit) && g.curSuit != t &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        g.playMemoI = g.curSuit;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
        return Next::Closing;
    }
    // Rule 22. Our trumps and winners make it: draw trumps from the top.
    if (((trumpControlTest() && sidePlannedTrumpSuit() &&
          (partnerLengthIn(t) >= 2 || P(t, 1) < kJack)) ||
         trumpsAllOut(1)) &&
        trumpsAndWinnersMakeContract()) {
        g.chosenSuit = t;
        commitPlayDecision(decided);
        return Next::Return;
    }
    // Rule 23. Late, trumps drawn: towards partner's A-Q in the plan's suit.
    if (st.drawn && st.advanced && n > 5 && atFiveOrBelow() && !holdsMasterInAnySuit(false) &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0 && planSuitFromFlags(0) &&
        g.curSuit != t && P(g.curSuit, 1) == kAce && P(g.curSuit, 2) == kQueen &&
        !opponentsWouldSetWith(2, false) && findSuitPartnerShortOrLow() &&
        card_action::lowestOfChosen(decided)) {
        return Next::Return;
    }
    // Rule 24. Early, trumps drawn: the throw-in plan.
    if (st.advanced && atFiveOrBelow() && n <= 4 && st.drawn && !opponentsWouldSetWith(1, false) &&
        g.trumpSafetyFlag && g.planTrickTarget > 8 && findSuitForThrowInPlan()) {
        commitPlayDecision(decided);
        return Next::Return;
    }
    // Rule 25. The plan's suit through the cash-or-lead rule.
    if (st.advanced && P(t, 1) != kNoCard && atFiveOrBelow() && !holdsMasterInAnySuit(false) &&
        planSuitFromFlags(0)) {
        const Suit planned = g.curSuit;
        if (!st.drawn && (playedSlotCount(planned) >= 8 || opponentShowedOutOf(planned))) {
            g.curSuit = st.entrySuit;
            return Next::Closing;
        }
        if (planned == t || planned == strainIndex(theirHighestSuitBid())) {
            g.curSuit = st.entrySuit;
            return Next::Closing;
        }
        playCashOrLeadRule(decided);
        Suit suit = g.curSuit;
        // A four-trump declarer opposite a long side suit: lead a trump first.
        if (st.entrySuit == t && g.planTrickTarget == 8 && dealtLengthIn(t) == 4 &&
            g.dummyLetter != partnerLetter() && playedSlotCount(t) < 6 && playedSlotCount(t) >= 4 &&
            partnerLengthIn(g.chosenSuit) >= 6 && seatLengthIn(g.chosenSuit) == 2 &&
            topTrumpBeatsOpponents(true)) {
            g.chosenSuit = t;
            if (card_action::lowestOfChosen(decided)) return Next::Return;
            suit = st.entrySuit;
        }
        // Partner's K-J suit beside our void stays when trumps are drawn.
        const bool keepKingJack = st.drawn && st.advanced && pickSideSuitSeatIsVoidIn() &&
                                  S(t, 1) != kNoCard && P(t, 1) != kNoCard &&
                                  findPartnerKingJackSuit() && chooseLowestCardOfChosenSuit();
        if (!keepKingJack) g.chosenSuit = suit;
        // A long suit of ours with the top cards: the seat's own lowest card (dummy's own
        // while dummy is on play, whose counts on record are declarer's).
        const Suit c = g.chosenSuit;
        if (st.drawn && playedSlotCount(c) >= 4 && seatLengthIn(c) >= 6 && !lhoSuitMarkIn(c) &&
            !opponentShowedOutOf(c) && ourSideHoldsTopCards(true)) {
            g.chosenCardIndex = seatLengthIn(c);
            g.playRuleFlagG() = 1;
        }
        return Next::Closing;
    }
    // Rule 26.
    g.curSuit = st.entrySuit;
    return Next::Closing;
}

// Rules 27 to 37.
void closingRules(const EstablishState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // Rule 27. Give the ruff while partner's short suit is planned and trumps are safe.
    if (!decided && atFiveOrBelow() && findSuitToGiveRuff()) {
        const Suit r = g.chosenSuit;
        const Suit m = g.chosenSuitMemo;
        if (r != t && S(r, 1) != kNoCard && g.suitChoiceFlags[1] && inSuitRange(m) && m != t &&
            m != r && S(m, 1) == kNoCard && P(m, 1) <= kNine && S(t, 1) <= kNine &&
            g.trumpSafetyFlag && sidePlannedTrumpSuit() && findSuitToCashOrEstablish(true) &&
            card_action::lowestOfChosen(decided)) {
            return;
        }
    }
    // Rule 28.
    if (decided) return;
    // Rule 29. Partner's long suit when the trumps alone do not make it.
    std::int32_t partnerSide = kNoSuit;
    if (atFiveOrBelow() && partnerLongSuitsPattern(partnerSide)) {
        g.chosenSuit = partnerSide;
        if (findSuitWithMasterForPlay(0) == kNoSuit &&
            (planSuitFromFlags(0) || findPartnerAceJackTenSuit()) &&
            !wouldMakeContractWith(trumpHeldCount() + 1) &&
            !wouldMakeContractWith(partnerLengthIn(t) + 1) && chooseLowestCardOfChosenSuit()) {
            if (S(g.chosenSuit, 1) >= kNine) g.chosenCardIndex = 1;
            decided = 1;
            return;
        }
    }
    // Rule 30. A suit to give partner a ruff in, or nothing (the cursor back where it was).
    if (!findSuitToGiveRuff() || g.chosenSuit == t || S(g.chosenSuit, 1) == kNoCard) {
        g.curSuit = st.entrySuit;
        return;
    }
    const Suit r = g.chosenSuit;
    g.curSuit = r;
    // Rule 31. An endplay or a give-up suit.
    if (st.advanced && r != g.ledCardSuit && !opponentShowedOutOf(r) && playedSlotCount(r) < 8 &&
        (findSuitForEndplay() || findSuitOpponentVoidPartnerLow() ||
         masterPlanSuitWithLowSideSuit())) {
        commitPlayDecision(decided);
        g.chosenSuit = g.curSuit;
        return;
    }
    // Rule 32. Our queen with the king out, early, partner's low singleton elsewhere.
    if (S(r, 1) == kQueen && !isRankAccountedForIn(r, kKing) && playedSlotCount(r) < 6 &&
        !opponentShowedOutOf(r) && st.tricksDone <= 3 && partnerHasSingletonSideSuit()) {
        const Suit single = g.chosenSuit;
        if (S(single, 1) <= kJack && P(single, 1) <= kJack && single != r) {
            g.chosenSuit = r;
            commitPlayDecision(decided);
            return;
        }
    }
    // Rule 33. Trumps out, partner's trumps over the seat's and as long, with partner's long
    // suit to set up once trumps are drawn: the suit decider plays.
    if (!st.drawn) {
        std::int32_t partnerLong = kNoSuit;
        const std::int32_t held = trumpHeldCount();
        const bool partnerAsLong = held == 0 || P(t, held) != kNoCard;
        if (S(t, 1) < P(t, 1) && partnerAsLong && sidePlannedTrumpSuit() &&
            g.trumpSafetyFlag && partnerLongSuitsPattern(partnerLong) &&
            planTrumpsBeforePartnerSuit()) {
            chooseDeclarerSuitPlay(decided);
            return;
        }
    }
    //          Trumps drawn: run our long suit when it sets up, its top card as good as the
    //          seat's own lowest (dummy's own count while dummy is on play).
    if (st.drawn && g.chosenSuit == longestSuit() && longestSuitLength() > 5 &&
        isEquivalentUp(S(g.chosenSuit, 1), S(g.chosenSuit, seatLengthIn(g.curSuit))) &&
        findSuitWithMasterForPlay(g.curSuit) != kNoSuit && canEstablishSuit() &&
        !opponentsWouldSetWith(1, false)) {
        commitPlayDecision(decided);
        if (atFiveOrBelow()) g.playRuleFlagA = 1;
        return;
    }
    // Rule 34. The ruffing suit, when safe and not ours to cash.
    const Suit cur = g.curSuit;
    if (!opponentShowedOutOf(cur) && (g.ledCardSuit != g.chosenSuit || trumpAndChosenBothHeld()) &&
        playedSlotCount(cur) < 10 && !holdsMasterCard() && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // Rules 35 and 36. Late, our master with partner void in the plan's count suit.
    const Suit m = g.planSuitCount;
    const bool lateMaster = st.tricksDone > 5 && S(t, 1) != kNoCard && holdsMasterCard() &&
                            !pickSuitForExit(false) && inSuitRange(m) && S(m, 1) == kNoCard &&
                            P(m, 1) <= kTen;
    const Rank lowestOfChosen = S(g.chosenSuit, seatLengthIn(g.chosenSuit));
    if (lateMaster && st.drawn && lowestOfChosen <= kJack && ourSideHoldsTopTrumps() &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) > 10 && ourSideHonoursAllWin()) {
        commitPlayDecision(decided);
        g.chosenSuitMemo = g.curSuit;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    if (lateMaster && g.trumpSafetyFlag && lowestOfChosen <= kJack && ourSideHoldsTopTrumps() &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return;
    }
    // Rule 37.
    g.curSuit = st.entrySuit;
}

}  // namespace

bool chosenSuitSolidLongWithEntry() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.chosenSuit;
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c) || !sidePlannedCurrentSuit()) return false;
    if (seatLengthIn(c) < 5 || S(c, 1) != S(c, 3) + 2 || partnerLengthIn(c) == 0) return false;
    return findSuitToCashOrEstablish(true) || findPartnerGuardedHonourSuit();
}

void playEstablishSuitRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const EstablishState st{g.curSuit, g.trumpSuit, trumpsAccountedFor(), g.levelAdvanced != 0,
                            completedTrickCount()};
    // Rule 1, then rules 2 to 26 when it did not apply.
    if (!decided && !lateTrumpEstablishment(st, decided) &&
        middleRules(st, decided) == Next::Return) {
        return;
    }
    closingRules(st, decided);
}
