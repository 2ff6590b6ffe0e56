// The suit decider's side-suit rules once the cashing rules have not decided: partner's short
// long suit early, switching between the side's two long suits, the trump ten and its
// neighbours, and a singleton master to cash with one trump out.
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

// Ours is longer and the side has started the trump suit.
bool trumpPlanHolds(const DeciderEntry& e) { return e.oursLonger && sidePlannedTrumpSuit(); }

// The same with trumps still out.
bool fullTrumpPlan(const DeciderEntry& e) { return trumpPlanHolds(e) && e.opponentsHoldTrumps; }

enum class Step { Switch, Ae, W };

// Step Y: one trick played, partner short in declarer's long suit: lead low in it.
Step partnersShortLongSuit(const DeciderEntry& e, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit q = g.countedLongestSuit;
    if (!g.levelAdvanced || e.level > '5' || e.tricks != 1 || !trumpPlanHolds(e) ||
        e.trumpFit <= 8 || !actingOrDummyHasVoid() || !inSuitRange(q) || q == e.trumps ||
        p(q, 2) != kNoCard) {
        return Step::Switch;
    }
    return leadLowIn(q, decided) ? Step::W : Step::Ae;
}

// Rule 3: the side's two long suits, one of them trumps: play on in the other, or back to
// trumps, or plan trumps and let the side's card rules decide.
Step switchLongSuits(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (!e.oursLonger || !(e.level < '6' || e.tricks > 5) || !fullTrumpPlan(e)) return Step::Ae;
    const Suit cur = g.curSuit;
    if (!inSuitRange(cur) || s(cur, 3) != kQueen || p(cur, 1) == kNoCard) return Step::Ae;
    const bool longerTrumpHand = e.declarerOnPlay ? seatTrumpCount() > dummyTrumpCount()
                                                  : seatTrumpCount() < dummyTrumpCount();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longerTrumpHand || !longSuitsPattern(a, b) || (a != t && b != t)) return Step::Ae;
    const Suit other = a == t ? b : a;
    if (!inSuitRange(other)) return Step::Ae;
    g.curSuit = other;
    // The other suit all but run with the seat's master: back to trumps.
    if (playedCountInSuit(false) + sideLengthInCurrentSuit() > 11 && holdsMasterInSuit(other)) {
        g.curSuit = t;
        g.chosenSuit = t;
        return Step::Ae;
    }
    const bool planRisky = e.level > '5' || e.tricks >= 5 || !g.trumpSafetyFlag ||
                           e.trumpFit < 9 || !isRankAccountedForIn(t, kJack) ||
                           p(t, 1) < kJack || seatLowestTrump(e) > kNine ||
                           lacksMasterOutsideSuit(other, false);
    if (planRisky) {
        const bool backToTrumps =
            out(other, 8) != kNoCard || opponentShowedOutOf(other) ||
            (holdsMasterInSuit(other) && p(other, 2) == kNoCard) ||
            (opponentsWouldSetWith(1, false) && !ourSideHoldsTopCards(true)) ||
            chooseSuitForSeat(true) == 0;
        if (!backToTrumps) {
            decided = 1;
            return Step::W;
        }
        g.curSuit = t;
        g.chosenSuit = t;
        return Step::Ae;
    }
    g.playRuleFlagB = 1;
    rememberMemoSuit(t);
    g.playRuleFlagC = 1;
    g.plannedSuitB = t;
    chooseDeclarerSideCard(decided);
    return Step::Ae;
}

// Step Ae: declarer's trump ten fourth (or fifth) early in the play.
void trumpTenRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (decided) return;
    // 1. Early, nine trumps with the top honours split two and two: cash the seat's long side
    // suit headed by the king (or the top honours shared) while a small suit gets across.
    if (e.tricks < 3 && e.oursLonger && e.opponentsHoldTrumps && sidePlannedTrumpSuit() &&
        e.trumpFit == 9 && (s(t, 2) == kKing || (s(t, 1) > kQueen && p(t, 1) > kQueen)) &&
        p(t, 2) != kNoCard && p(t, 3) == kNoCard && pickLongSuitWithSmallEntries()) {
        commitSuit(g.chosenSuit, decided);
        return;
    }
    const Suit q = g.countedLongestSuit;
    const bool longSuitOther = inSuitRange(q) && q != t;
    if (e.oursLonger && e.declarerOnPlay && s(t, 4) == kTen) {
        // 2a. Partner's five-card suit headed by the queen beside the seat's void in the long
        // suit: plan it for the seat and play its top card.
        bool toC = true;
        if (trumpControlTest() && sidePlannedTrumpSuit() && e.trumpFit > 8 && longSuitOther &&
            s(q, 1) == kNoCard) {
            if (partnerFiveCardQueenSuitTest()) {
                g.chosenSuit = g.curSuit;
                g.planSuit = g.curSuit;
                g.planSeat = e.seat;
                commitPlayDecision(decided);
                toC = false;
            }
        }
        // 2b. The seat's own plan, the long suit not held and the trump count not in favour:
        // the plan suit's top card, the plan given up. Its top card must still be in the
        // hand: once the seat has played its last card of the plan suit there is no card to
        // lead, and the rules go on at c.
        if (toC && inSuitRange(g.planSuit) && g.planSeat == e.seat && trumpControlTest() &&
            sidePlannedTrumpSuit() && e.trumpFit > 8 && longSuitOther &&
            s(q, 1) == kNoCard && trumpCountPlan() && s(g.planSuit, 1) != kNoCard) {
            g.chosenSuit = g.planSuit;
            g.planSuit = 0;
            g.planSeat = 0;
            commitPlayDecision(decided);
        }
    }
    if (decided) return;
    // 3. The trump ten or jack among the seat's lower trumps opposite partner's low one: lead
    // low in the honour suit planned for the lead.
    const bool tenFifth = s(t, 5) == kTen && p(t, 1) == kNine;
    const bool jackFourth = s(t, 4) == kJack && out(t, 1) == kTen && p(t, 1) == kEight;
    if (e.oursLonger && (tenFifth || jackFourth) && g.trumpSafetyFlag && e.trumpFit > 8 &&
        planHonourSuitForLead() && leadLowInChosen(decided)) {
        return;
    }
    g.curSuit = t;
    g.chosenSuit = t;
}

// Step W: one trump out with the seat's master of partner's void suit, or of a singleton.
void masterWithOneTrumpOut(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // 1. The master of the suit partner is void in, other than partner's long suit: cash it.
    std::int32_t partnersLong = 0;
    if (!decided && e.oursLonger && !g.levelBasic && trumpsAllOut(1) && !trumpControlTest() &&
        partnerLongSuitsPattern(partnersLong) && topTrumpBeatsOpponents(true) &&
        pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (c != partnersLong && seatHoldsMasterOf(c) && !opponentShowedOutOf(c)) {
            commitSuit(c, decided);
        }
    }
    // 2. A singleton master the opponents cannot ruff: cash it; else back to trumps.
    if (!decided && e.oursLonger) {
        bool cashed = false;
        if (!g.levelBasic && trumpsAllOut(1) && !trumpControlTest() && pickSideSingleton()) {
            const Suit c = g.chosenSuit;
            g.curSuit = c;
            if (seatHoldsMasterOf(c) && lhoMarkInWinnerSuit() && !partnerSignalInSuit() &&
                pairedOpponentVoidInTrumps()) {
                commitSuit(c, decided);
                cashed = true;
            }
        }
        if (!cashed) {
            g.curSuit = t;
            g.chosenSuit = t;
        }
    }
    // 3. Undecided: trumps named for the later rules.
    if (!decided) g.chosenSuit = t;
}

}  // namespace

void runSideSuitRules(const DeciderEntry& e, Flag& decided) {
    if (decided) return;
    Step step = partnersShortLongSuit(e, decided);
    if (step == Step::Switch) step = switchLongSuits(e, decided);
    if (step == Step::Ae) trumpTenRules(e, decided);
    masterWithOneTrumpOut(e, decided);
}

}  // namespace suit_decider
