// The suit decider's rules between drawing the last trumps, cashing a side suit's winners and
// setting a side suit up, mostly once the count of the trumps shows twelve or eleven cards
// accounted for. On entry curSuit is the trump suit.
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/trump_or_side_suit.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// The opponents hold trumps and the side has started the trump suit.
bool sidesTrumpPlan(const DeciderEntry& e) {
    return e.opponentsHoldTrumps && sidePlannedTrumpSuit();
}

// Where the cashing block hands on: to the fifth-trick rule, or out of the stage (step O, W
// or Y; the side-suit rules tell them apart by the decided flag).
enum class AfterCashing { Rule7, LeaveStage };

// Rule 6.3's first case, below the slam level: partner short in a suit of ours headed by its
// honours, the seat's trumps under partner's: plan the suit for partner and play the seat's
// card in trumps. Else the choice between trumps and a side suit after the plan, whose answer
// is dropped while its plan notes stay, the side-suit rules starting afresh. Answers whether
// the stage ends here.
bool planPartnersShortSuit(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit h = handPlayEvaluation(true);
    if (s(t, 2) < p(t, 1) && topTrumpBeatsOpponents(true) && inSuitRange(h) &&
        out(h, 5) == kNoCard && ourSideDealtTopHonours(h, false) &&
        !isRankAccountedForIn(h, kJack) && findSuitPartnerShortOrLow()) {
        const Suit c = g.chosenSuit;
        if (s(c, 2) == kNoCard && p(c, 1) > kJack && !opponentsWouldSetWith(1, false)) {
            g.curSuit = t;
            rememberMemoSuit(c);
            g.planSuit = c;
            if (!pickCardInCurrent(decided)) return false;
            g.planSeat = e.partner;
            g.planFlag = 1;
            return true;
        }
    }
    chooseTrumpOrSideSuitAfterPlan(decided);
    if (!decided) return false;
    decided = 0;
    return true;
}

// Rule 6.5, below the slam level with one trump out: a side suit both hands hold without its
// master beside partner's queen-third suit headed by our honours: play that suit for partner.
bool partnersQueenThirdSuit(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.level > '5' || !topTrumpBeatsOpponents(false) || !trumpsAllOut(1) ||
        !firstSideSuitBothHoldNoMaster(true)) {
        return false;
    }
    const Suit gs = g.chosenSuit;
    const Suit h = handPlayEvaluation(true);
    if (!inSuitRange(gs) || out(gs, 1) != kNoCard || acting(gs, 3) == kNoCard ||
        acting(gs, 1) > kJack || p(gs, 3) == kNoCard || p(gs, 1) > kJack || !inSuitRange(h) ||
        out(h, 1) != kNoCard || !ourSideDealtTopHonours(h, false) || p(h, 3) != kQueen ||
        p(h, 4) == kNoCard || p(h, 4) > kNine || acting(h, 1) > kNine) {
        return false;
    }
    g.curSuit = h;
    g.playRuleFlagB = 0;
    pickCardInCurrent(decided);
    g.planSuit = h;
    g.planSeat = e.partner;
    g.planFlag = 0;
    rememberMemoSuit(h);
    return true;
}

// Rule 6.7e: one trick from defeat, or no king-queen plan suit: the trump rules with one
// trump out, else the prepared low card.
AfterCashing trumpsWithOneOut(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const bool oneOut = trumpsAllOut(1);
    const bool eitherTopBeats = topTrumpBeatsOpponents(true) || topTrumpBeatsOpponents(false);
    // 1. Not two tricks from defeat: draw trumps where partner's honour suit or both hands'
    // honour-third suit waits.
    if (s(t, 1) != kNoCard && !opponentsWouldSetWith(2, false)) {
        if (partnerHonourOverSeatTest() || findSideSuitMissingAceKing()) commitSuit(t, decided);
        return AfterCashing::LeaveStage;
    }
    // 2. Partner out of trumps and a suit to lead through: the top trump.
    if (p(t, 1) == kNoCard && s(t, 2) != kNoCard && oneOut && topTrumpBeatsOpponents(false) &&
        findSuitToLeadThrough()) {
        commitSuit(t, decided);
        return AfterCashing::Rule7;
    }
    // 3. Only partner's top trump beats theirs: lead low in trumps towards it.
    if (topTrumpBeatsOpponents(true) && !topTrumpBeatsOpponents(false) && s(t, 1) != kNoCard &&
        oneOut) {
        leadLowIn(t, decided);
        return AfterCashing::Rule7;
    }
    // 4. Trumps remembered with the plan flag: draw the last trump.
    if (g.playRuleFlagB && memoSuit() == t && topTrumpBeatsOpponents(false) && oneOut) {
        commitSuit(t, decided);
        return AfterCashing::Rule7;
    }
    // 5. A suit where both hands hold a singleton: plan it and let the trump plan decide.
    if (e.level <= '5' && oneOut && eitherTopBeats && !opponentsWouldSetWith(1, false) &&
        pickSuitBothSingletons()) {
        g.planSeat = topTrumpBeatsOpponents(false) ? e.seat : e.partner;
        g.planSuit = g.chosenSuit;
        g.planFlag = 1;
        planTrumpPlay(decided);
        return AfterCashing::Rule7;
    }
    // 6. Trumps remembered with the last trump out below the slam (or a slam in notrump after
    // their suit bid): draw it, with the top trump when it is high.
    const bool drawLast =
        g.playRuleFlagB &&
        ((e.level <= '5' && oneOut && eitherTopBeats) ||
         (e.level >= '6' && e.ourBidStrain == 't' && e.theirLastStrain >= 1 && eitherTopBeats));
    if (drawLast) {
        g.chosenSuit = t;
        if (topTrumpBeatsOpponents(false)) {
            commitPlayDecision(decided);
        } else {
            leadLowInChosen(decided);
        }
        return AfterCashing::Rule7;
    }
    // Else draw the last trump when the suit can wait, or play the prepared low card.
    if (s(g.curSuit, 1) != kNoCard && topTrumpBeatsOpponents(false) &&
        (partnerCanFollowBelowTopCard() || partnerCanWinElsewhere(false)) &&
        !opponentsWouldSetWith(1, false) && oneOut && planSuitFromFlags(0)) {
        commitSuit(t, decided);
        return AfterCashing::LeaveStage;
    }
    decided = 1;
    return AfterCashing::LeaveStage;
}

// Rule 6: twelve trumps counted at the Advanced level: cash or set up the suit to cash, from
// a prepared low card in it.
AfterCashing cashingBlock(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (decided || !noPlanRecord() || !g.levelAdvanced || !sidesTrumpPlan(e) || !e.oursLonger ||
        countRule() != 12 || sideLengthInCurrentSuit() < 2 || firstSuitBothHold(false) == 0) {
        return AfterCashing::Rule7;
    }
    if (!findSuitToCashOrEstablish(false) || s(g.chosenSuit, 2) == kNoCard ||
        !chooseLowestCardOfChosenSuit()) {
        return AfterCashing::Rule7;
    }
    // 6.1 The seat's honours in the suit (curSuit, the suit of the prepared card): cash the top
    // when the king has fallen below partner's higher honour, or the honour doubleton.
    const Suit s0 = g.curSuit;
    const Rank s1 = s(s0, 1);
    if (s1 > kTen) {
        if (out(s0, 2) == kKing && s(s0, 3) == kNoCard && out(s0, 6) == kNoCard &&
            s1 < p(s0, 1) && nextCardIsSafe()) {
            commitPlayDecision(decided);
        } else if (s1 > kJack && s(s0, 3) == kNoCard && out(s0, 4) == kNoCard) {
            if (sidePlannedCurrentSuit() ||
                (s(s0, 2) > kJack && s(s0, 2) < p(s0, 1) && p(s0, 1) > kJack && nextCardIsSafe())) {
                commitPlayDecision(decided);
            }
        }
    }
    // 6.2 Below the slam level with partner short in a suit and void in the one it ruffs: cash
    // the seat's honour suit where partner's nine waits third and plan it from this hand; else
    // draw trumps.
    if (!decided && e.level <= '5' && findSuitPartnerShortOrLow() && chosenSuitVoidAndOursTop() &&
        findHonourSuitSeatAndPartnerHigh(kQueen)) {
        const Suit c3 = g.chosenSuit;
        if (out(c3, 1) == kNoCard && p(c3, 3) == kNine && s(c3, 2) != kNoCard) {
            commitSuit(c3, decided);
            g.playRuleFlagB = 0;
            rememberMemoSuit(c3);
            g.planSuit = c3;
            g.planSeat = e.seat;
            g.planFlag = 1;
        }
    }
    if (!decided && s(t, 1) != kNoCard && chosenSuitVoidAndOursTop()) commitSuit(t, decided);
    // 6.3 A decision ends the stage; below the slam level, plan partner's short suit or weigh
    // trumps against a side suit (6.4: that answer is dropped and the side-suit rules start).
    if (decided) return AfterCashing::LeaveStage;
    if (e.level <= '5' && planPartnersShortSuit(e, decided)) return AfterCashing::LeaveStage;
    // 6.5 Partner's queen-third honour suit.
    if (partnersQueenThirdSuit(e, decided)) return AfterCashing::LeaveStage;
    // 6.6 The top trump high and a long suit of ours with its top honours: draw trumps.
    const Suit h = handPlayEvaluation(true);
    if (topTrumpBeatsOpponents(false) && inSuitRange(h) && out(h, 5) == kNoCard &&
        ourSideDealtTopHonours(h, false)) {
        commitSuit(t, decided);
        return AfterCashing::LeaveStage;
    }
    // 6.7 The suit to cash or set up.
    if (!findSuitToCashOrEstablish(false)) return AfterCashing::LeaveStage;
    const Suit c = g.chosenSuit;
    const bool untouchedHigh = out(c, 8) == kNoCard && !opponentShowedOutOf(c) &&
                               s(c, 1) > kNine && ourSideHoldsTopCards(true);
    // a. Below partner's honour in a suit planned for partner: cash the seat's top card.
    if (untouchedHigh && s(c, 1) < p(c, 1)) {
        const auto names = [&](const PlanMemo& memo) {
            return memo.suit == c && memo.seat == e.partner && memo.flag != 0;
        };
        if (names(g.planMemoB) || names(g.planMemoA)) {
            commitPlayDecision(decided);
            return AfterCashing::LeaveStage;
        }
    }
    // b. An honour doubleton just under partner's top card: unblock it.
    if (s(c, 3) == kNoCard && s(c, 1) + 1 == p(c, 1) && s(c, 2) != kNoCard &&
        s(c, 2) <= kNine && untouchedHigh && nextCardIsSafe()) {
        commitPlayDecision(decided);
        return AfterCashing::LeaveStage;
    }
    // c. The master, or the card under partner's top, doubleton opposite partner's length:
    // cash it.
    const Suit cur = g.curSuit;
    if ((seatHoldsMasterOf(cur) || (s(cur, 1) != kNoCard && s(cur, 1) + 1 == p(cur, 1))) &&
        s(cur, 3) == kNoCard && p(cur, 3) != kNoCard && s(t, 1) != kNoCard) {
        commitPlayDecision(decided);
        return AfterCashing::LeaveStage;
    }
    // d. Nine trumps safe below the slam: an honour suit long in the seat's hand and short in
    // partner's, low.
    if (g.trumpSafetyFlag && e.level <= '5' && e.trumpFit > 8 && !trumpControlTest() &&
        findHonourSuitNotAceKing() && leadLowInChosen(decided)) {
        return AfterCashing::LeaveStage;
    }
    // e. One trick from defeat, or no king-queen plan suit: the trump rules.
    if (opponentsWouldSetWith(1, false) || !kingQueenSuitIsPlanSuit()) {
        return trumpsWithOneOut(e, decided);
    }
    // f. Otherwise cash the plan suit.
    commitPlayDecision(decided);
    return AfterCashing::Rule7;
}

// Rule 8.4c: which card the long-suit block ends with, the prepared low card in the suit to
// set up when no item changes it.
void longSuitBlockCard(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat partner = e.partner;
    const std::int32_t n8 = e.trumpFit;
    // 1. Early in a slam with nine trumps, three gone: cash the master of the planned suit
    // partner is void in, and note partner's singleton suit for a ruff.
    const Suit z = g.planSuitCount;
    const Suit h = handPlayEvaluation(true);
    if (e.tricks < 5 && e.level > '5' && n8 > 8 && out(t, 3) != kNoCard && out(t, 4) == kNoCard &&
        inSuitRange(z) && seatHoldsMasterOf(z) && p(z, 1) == kNoCard && p(t, 1) != kNoCard &&
        s(z, 2) != kNoCard && s(z, 2) <= kTen && inSuitRange(h) &&
        holdingLength(partner, h) == 1 && s(h, 4) != kNoCard && pickSideSuitSeatIsVoidIn()) {
        g.chosenCardIndex = 1;
        g.chosenSuit = z;
        g.planMemoD[1] = h;
        g.planMemoD[2] = partner;
        return;
    }
    // 2. Declarer in a slam with eight trumps, seven gone and the left-hand opponent out:
    // lead low in the longest suit towards partner's king.
    const Suit q = g.countedLongestSuit;
    if (e.tricks < 5 && e.declarerOnPlay && e.level >= '6' && n8 == 8 &&
        out(t, 7) != kNoCard && out(t, 8) == kNoCard && lhoVoidInTrumps() && inSuitRange(q) &&
        q != t && p(q, 2) == kKing && p(q, 3) <= kTen && out(q, 1) == kNoCard &&
        acting(q, 1) <= kTen && acting(q, 2) != kNoCard && !trumpControlTest()) {
        leadLowIn(q, decided);
        return;
    }
    // 3. A small slam: with nine trumps and the king still out, the top trump before the
    // long suit; with eight and the trump jack third, the top trump, trumps planned.
    const Suit c = g.chosenSuit;
    if (e.level == '6') {
        if (n8 == 9 && !g.trumpSafetyFlag && out(t, 2) <= kJack && out(t, 6) != kNoCard &&
            out(t, 7) == kNoCard && p(t, 1) <= kSeven && s(t, 2) <= kSeven &&
            p(c, 1) > kQueen && s(c, 1) > kQueen && (p(c, 2) > kTen || s(c, 2) > kTen) &&
            lhoVoidInTrumps() && !trumpControlTest() && !isRankAccountedForIn(t, kKing) &&
            holdingLength(e.seat, c) > 6) {
            if (pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) == kNoCard) {
                g.chosenSuit = t;
                g.chosenCardIndex = 1;
                return;
            }
            g.chosenSuit = c;  // the void suit found is not the answer
        } else if (n8 == 8 && g.trumpSafetyFlag && isRankAccountedForIn(t, kJack) &&
                   (isRankAccountedForIn(t, kNine) || isRankAccountedForIn(t, kTen)) &&
                   out(t, 2) <= kJack && out(t, 3) != kNoCard && out(t, 4) == kNoCard &&
                   p(t, 1) == kNoCard && s(t, 3) == kJack && p(c, 2) == kQueen &&
                   s(c, 1) == kKing && lhoVoidInTrumps() && !trumpControlTest() &&
                   partnerLacksWinner()) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            g.plannedSuitB = t;
            return;
        }
    }
    // 4. Trumps planned: with the ten of trumps still out, play the second short suit (or the
    // singleton) for partner's ruff and plan it; else the trump plan decides.
    if (s(t, 1) != kNoCard && g.plannedSuitB == t) {
        if (isRankAccountedForIn(t, kNine) && !isRankAccountedForIn(t, kTen) &&
            out(t, 7) != kNoCard && lhoVoidInTrumps() && !trumpControlTest() &&
            partnerLacksWinner() && pickSideSingleton() && inSuitRange(choosePlaySuit(false))) {
            const Suit singleton = g.chosenSuit;
            const Suit second = choosePlaySuit(false);
            g.plannedSuitB = 0;
            g.curSuit = second;
            if (p(second, 3) != kQueen && pickSideSingleton()) g.curSuit = singleton;
            if (pickCardInCurrent(decided)) {
                g.callAlertFlags[kAlertUntitled17] = 1;
                rememberMemoSuit(g.curSuit);
                card_action::notePlan(g.curSuit, partner, 0);
            }
            return;
        }
        planTrumpPlay(decided);
        return;
    }
    // 5. A small slam with eight trumps, partner out of them: the top trump from equals, two
    // out; or, the king under partner's ace-queen, the card from the hand that led, marked.
    if (e.level == '6') {
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        const Suit cur = g.curSuit;
        if (n8 == 8 && g.trumpSafetyFlag && p(t, 1) == kNoCard && !trumpControlTest() &&
            isEquivalentUpIn(s(t, 1), s(t, 2), t) && trumpsAllOut(2)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            g.plannedSuitB = t;
        } else if (cur != t && n8 == 8 && g.trumpSafetyFlag && lhoVoidInTrumps() &&
                   !trumpControlTest() && partnerLacksWinner() && longSuitsPattern(a, b) &&
                   isTrumpOneOf(a, b) && s(cur, 3) == kNoCard && s(cur, 1) == kKing &&
                   p(cur, 2) == kQueen && p(cur, 1) == kAce &&
                   !lacksMasterOutsideSuit(cur, false) && resumeFromLeader(true)) {
            g.callAlertFlags[kAlertUntitled17] = 1;
        }
    }
    // Partner's long side suit held here, the seat's long trumps enough with its length there
    // to make the contract: the top trump, trumps planned.
    std::int32_t pl = kNoSuit;
    const Suit cur = g.curSuit;
    if (cur != t && n8 > 8 && g.trumpSafetyFlag && partnerLongSuitsPattern(pl) &&
        inSuitRange(pl) && s(pl, 1) != kNoCard) {
        const std::int32_t held = handHeldCount(pl);
        const std::int32_t length = holdingLength(e.seat, pl);
        const std::int32_t seatTrumps = seatTrumpCount();
        if (s(pl, held) < p(pl, 1) && ourSideDealtTopHonours(pl, false) &&
            lengthWithDummyOf(pl) > 7 && held < length && out(pl, 1) == kNoCard &&
            seatTrumps > 0 && !trumpControlTest() &&
            wouldMakeContractWith(seatTrumps + length - held) &&
            (trumpsAllOut(seatTrumps) || trumpsAllOut(holdingLength(partner, t)))) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            g.plannedSuitB = t;
        }
    }
}

// Rule 8.4: eleven trumps or fewer counted, the left-hand opponent out of them and the seat
// with the master: set up the suit to cash from a prepared low card in it. Answers whether the
// block was entered (it then always ends decided).
bool longSuitBlock(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (decided || !noPlanRecord() || !e.opponentsHoldTrumps || !g.levelAdvanced ||
        !e.oursLonger || !sideFlagPairTestA() || countRule() > 11 ||
        !seatHoldsMasterOf(g.curSuit) || !findSuitToCashOrEstablish(false)) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (s(c, 2) == kNoCard || longTrumpsWithFifthTen() || longSolidSuitAfterTrumps() ||
        chosenSuitGapUnderPartnerTop() || !chooseLowestCardOfChosenSuit()) {
        return false;
    }
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!g.drawTrumpsFlag && longSuitsPattern(a, b) && isTrumpOneOf(a, b) &&
        s(c, 3) != kNoCard && p(c, 3) != kNoCard && s(c, 4) == kNoCard &&
        findSuitWithMaster(true, false)) {
        // a. Two long suits with trumps, the suit to set up three cards in each hand and
        // partner holding a master elsewhere: cash the top card, the plan suit remembered.
        g.chosenCardIndex = 1;
        rememberMemoSuit(g.planSuit);
    } else if (e.level >= '6' && s(t, 2) == kNoCard && s(t, 1) >= kQueen && g.trumpSafetyFlag &&
               findSuitWithMasterForPlay(t) != 0) {
        // b. A slam, the seat's last trump high and a master elsewhere: cash the trump.
        g.chosenCardIndex = 1;
        g.chosenSuit = t;
    } else {
        longSuitBlockCard(e, decided);
    }
    decided = 1;
    return true;
}

// The slam tests the trump rules of a small slam share early in the play: declarer ahead in
// trumps with the side's trump plan on, no later than the fourth trick.
bool earlySlamTrumpPlan(const DeciderEntry& e) {
    return e.level > '5' && e.tricks < 5 && e.oursLonger && sidePlannedTrumpSuit() &&
           seatTrumpCount() >= dummyTrumpCount();
}

// Rule 9: the slam trump rules, most of them replacing an earlier answer.
void runSlamTrumpRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;

    // 9.1 Two tricks from defeat in a slam, the trump ten second beside partner's high trump
    // and four trumps gone with an honour: the seat's card in the current suit, unless three
    // suits are stopped against us.
    if (opponentsWouldSetWith(2, false) && earlySlamTrumpPlan(e) && g.trumpSafetyFlag &&
        !isRankAccountedFor(kJack) && seatTrumpCount() == dummyTrumpCount() &&
        g.playMemoF == 0 && s(t, 2) == kTen && p(t, 1) > kJack && out(t, 4) != kNoCard &&
        out(t, 1) > kJack && fewStoppedSuits()) {
        pickCardInCurrent(decided);
    }
    // 9.2 Declarer's trump queen in a slam opposite partner's ace without the king doubleton:
    // the top card from the hand that led.
    const bool declarersSlam = e.declarerOnPlay && g.levelAdvanced &&
                               !opponentsWouldSetWith(1, false) && earlySlamTrumpPlan(e) &&
                               g.playMemoF == 0;
    if (declarersSlam && s(t, 1) == kQueen && p(t, 1) == kAce &&
        (p(t, 3) != kNoCard || p(t, 2) != kKing) && fewStoppedSuits()) {
        resumeCard(true, decided);
    }
    // 9.3 Five trumps gone: with a suit to duck and the trumps safe, lead low in a suit to
    // cash or set up. Its pickers name suits in chosenSuit; when the rule does not apply and
    // an answer already decided has no card at its slot in the suit they named, the answer
    // keeps its own suit.
    const Suit beforeDuck = g.chosenSuit;
    if (declarersSlam && out(t, 5) != kNoCard && findSuitForDuck() &&
        (!e.opponentsHoldTrumps ||
         (out(g.curSuit, 8) == kNoCard && (trumpControlTest() || !trumpsAllOut(1)))) &&
        findSuitToCashOrEstablish(false) && s(g.chosenSuit, 2) != kNoCard) {
        leadLowInChosen(decided);
    } else if (decided && heldRank(g.curSeat, g.chosenSuit, g.chosenCardIndex) == kNoCard) {
        g.chosenSuit = beforeDuck;
    }
    // 9.4 Only declarer goes on with the long-suit rule.
    if (e.declarerOnPlay) {
        // The tests of 9.5 name suits in chosenSuit; when the rule does not apply, an answer
        // already decided keeps its own suit, not a suit the seat may be void in.
        const Suit answered = g.chosenSuit;
        // 9.5 Declarer's long suit headed by a bare honour, its tops ready for the trump plan:
        // cash it.
        const Suit q = g.countedLongestSuit;
        if (inSuitRange(q) && s(q, 1) > kJack && s(q, 2) == kNoCard && out(q, 1) == kNoCard &&
            longestSuitTopsToTrumps()) {
            commitPlayDecision(decided);
        } else {
            if (e.level == '6' && e.tricks < 5 && e.opponentsHoldTrumps && e.oursLonger &&
                sidePlannedTrumpSuit() && seatTrumpCount() >= dummyTrumpCount() &&
                acting(t, 4) == kJack && pickSideSuitSeatIsVoidIn()) {
                // Or, in a small slam with the trump jack fourth and a void beside partner's
                // long honour suit the side lacks the top of: the top trump, held for the side
                // rules.
                const Suit c = g.chosenSuit;
                if (p(c, 1) >= kKing && p(c, 4) != kNoCard && !ourSideDealtTopHonours(c, false)) {
                    g.chosenSuit = t;
                    g.chosenCardIndex = 1;
                    g.plannedSuitB = t;
                    return;
                }
            }
            g.chosenSuit = answered;
        }
    }
    // 9.6 A small slam with partner's singleton the planned side suit: the seat's card in it
    // while the suit is safe to play. Another singleton found leaves the answer's suit alone.
    const Suit answered = g.chosenSuit;
    if (e.declarerOnPlay && g.levelAdvanced && e.level == '6' && earlySlamTrumpPlan(e) &&
        planSuitFromFlags(0) && pickSideSingleton() && g.chosenSuit == g.curSuit &&
        (!e.opponentsHoldTrumps || lengthWithDummy() > 5 || out(g.curSuit, 4) == kNoCard)) {
        pickCardInCurrent(decided);
    } else {
        g.chosenSuit = answered;
    }
    if (!decided) {
        g.curSuit = t;
        g.chosenSuit = t;
    }
}

}  // namespace

void runCashingRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;

    // Twelve trumps counted, trumps to draw and the tricks there: nothing here.
    if (!decided && noPlanRecord() && g.levelAdvanced && sidesTrumpPlan(e) && e.oursLonger &&
        countRule() == 12 && g.drawTrumpsFlag && claimableByCount()) {
        return;
    }

    // 1. Declarer long in trumps under partner's high trump, the remembered side suit short
    // in partner's hand: lead low with one trump out, else draw trumps (replaces an earlier
    // answer).
    const Suit m = memoSuit();
    if (bothTopsOverOpponents() && p(t, 1) > kJack && e.declarerOnPlay &&
        seatLowestTrump(e) < p(t, 1) && n8 > 8 && seatTrumpCount() > dummyTrumpCount() &&
        memoFlag() && memoIsSideSuit(e) && g.playRuleFlagB && holdingLength(e.partner, m) == 1 &&
        p(t, 2) != kNoCard) {
        const bool ledLow = trumpsAllOut(1) && leadLowInChosen(decided);
        if (!ledLow) {
            commitSuit(t, decided);
            return;
        }
    }
    // 2. Below the slam level with the same holding and the plan on: lead low (replaces an
    // earlier answer); a decision skips to the early-trick rules.
    bool toEarlyTricks = false;
    if (e.level <= '5' && e.declarerOnPlay && bothTopsOverOpponents() && n8 > 8 &&
        seatTrumpCount() > dummyTrumpCount() && memoFlag() && memoIsSideSuit(e) &&
        g.playRuleFlagB) {
        leadLowInChosen(decided);
        toEarlyTricks = decided != 0;
    }

    if (!toEarlyTricks) {
        // 3. Early, twelve trumps counted and one trick from defeat: plan the seat's only side
        // suit for partner where it holds a tenace, and lead low in trumps.
        g.curSuit = t;
        if (!decided && s(t, 1) != kNoCard && e.tricks <= 2 && noPlanRecord() &&
            sidesTrumpPlan(e) && e.oursLonger && countRule() == 12 &&
            sideLengthInCurrentSuit() > 1) {
            if (!trumpControlTest() && opponentsWouldSetWith(1, false) &&
                onlyOneSideSuitLeft(false) && ourSideHoldsTopTrumps() && chosenSuitHoldsTenace()) {
                const Suit c = g.chosenSuit;
                g.planSuit = c;
                g.planSeat = e.partner;
                rememberMemoSuit(c);
                leadLowIn(t, decided);
                return;
            }
        }
        // 4. Twelve trumps counted with trump control at the Advanced level and one side suit
        // left: draw trumps, unless the side's top trumps leave partner a master elsewhere.
        if (!decided && noPlanRecord() && g.levelAdvanced && sidesTrumpPlan(e) && e.oursLonger &&
            countRule() == 12 && sideLengthInCurrentSuit() > 1 && !trumpControlTest()) {
            if (!onlyOneSideSuitLeft(false)) return;
            if (!ourSideHoldsTopTrumps() || lacksMasterOutsideSuit(t, false)) {
                commitSuit(t, decided);
                return;
            }
        }
        // 5. Twelve trumps counted and a suit to cash under partner's top card, not one trick
        // from defeat, with a suit of twelve cards counted that makes the contract: draw trumps.
        if (!decided && noPlanRecord() && sidesTrumpPlan(e) && e.oursLonger &&
            countRule() == 12 && findSuitToCashOrEstablish(false)) {
            const Suit c = g.chosenSuit;
            if (s(c, 1) != kNoCard && s(c, 1) < p(c, 1) && !opponentsWouldSetWith(1, false) &&
                planSuitWithOneOutstanding(true)) {
                commitSuit(t, decided);
                return;
            }
        }
        // 6. The cashing block.
        if (cashingBlock(e, decided) == AfterCashing::LeaveStage) return;
        // 7. The fifth trick with two trumps out and the left-hand opponent void in them:
        // cash the seat's master of the suit the opponents have shown out of, and plan it.
        g.curSuit = t;
        if (!decided && noPlanRecord() && e.tricks == 5 && !g.drawTrumpsFlag && e.oursLonger &&
            trumpsAllOut(2) && !opponentsWouldSetWith(1, false) && sideFlagPairTestA()) {
            if (pickSideSuitSeatIsVoidIn() && !ourSideHonoursAllWin() &&
                !ourSideWinnersAfterPlay() && opponentShowedOutOfCurrentSuit() &&
                holdsMasterCard() && findSuitToCashOrEstablish(false) &&
                secondAceKingSuitForTarget()) {
                const Suit c = g.chosenSuit;
                commitSuit(c, decided);
                g.chosenSuitMemo = c;
                g.planSuit = c;
                g.planSeat = e.seat;
                g.playRuleFlagB = 0;
                return;
            }
        }
    }

    // 8.1 Early, partner with trumps and the seat with the master trump, the left-hand
    // opponent out of them: lead low in partner's void for a ruff, planning trumps for
    // partner when the seat holds a second card there.
    if (!decided && e.tricks < 5 && e.oursLonger && e.level <= '5' && e.opponentsHoldTrumps &&
        noPlanRecord() && p(t, 1) != kNoCard && holdsMasterInTrumps() && lhoVoidInTrumps() &&
        pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (leadLowInChosen(decided) && s(c, 2) != kNoCard) {
            rememberMemoSuit(t);
            g.planSeat = e.partner;
            g.planSuit = t;
            g.planFlag = 1;
        }
    }
    // 8.2 Eleven trumps counted with the seat's top trump a card clear of its second, the
    // left-hand opponent out: cash the suit to set up in partner's hand when a ruff or a
    // crossing is there and one trick from defeat.
    if (!decided && noPlanRecord() && e.opponentsHoldTrumps && g.levelAdvanced && e.oursLonger &&
        sideFlagPairTestA() && countRule() == 11 && s(t, 2) != kNoCard &&
        s(t, 1) == s(t, 2) + 2 && holdsMasterInSuit(g.curSuit) &&
        !isRankAccountedFor(s(t, 1) - 1) && findSuitToCashOrEstablish(false)) {
        const Suit c = g.chosenSuit;
        if (s(c, 2) != kNoCard && (s(c, 1) + 1 == p(c, 1) || holdsMasterInSuit(c)) &&
            !honoursAllWinChosen() && !longTrumpsWithFifthTen() && !longSolidSuitAfterTrumps() &&
            opponentsWouldSetWith(1, false) && findSuitForRuffOrCrossing() &&
            !opponentShowedOutOf(g.chosenSuit)) {
            commitSuit(g.chosenSuit, decided);
            g.planSuit = g.chosenSuit;
            g.planSeat = e.partner;
            return;
        }
    }
    // 8.3 Small slam, the left-hand opponent out of trumps: cash the seat's ace-king over
    // partner's singleton while partner holds a low trump (replaces an earlier answer).
    if (g.playMemoSuitC > 0 && e.opponentsHoldTrumps && e.level == '6' && g.trumpSafetyFlag &&
        lhoVoidInTrumps() && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (s(c, 1) > kQueen && s(c, 2) <= kJack && s(c, 3) == kNoCard && out(c, 6) == kNoCard &&
            p(t, 1) != kNoCard && p(t, 1) <= kNine && seatHoldsMasterOf(c)) {
            commitSuit(c, decided);
            return;
        }
    }
    // 8.4 The long-suit block; it ends decided, and the slam trump rules follow.
    longSuitBlock(e, decided);
    runSlamTrumpRules(e, decided);
    // 10. Step O: the side-suit stage follows, which ends the decider at once when a card is
    // chosen by now.
}

}  // namespace suit_decider
