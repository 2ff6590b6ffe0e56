#include "engine/play/leading/planned_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/suit_switch_rules.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_switch_rules.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_choice.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Rule B1: trumps drawn, partner void in the current side suit with a trump left, the top
// honours gone and the seat's jack second: its top card.
bool jackSecondAfterTopHonours(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    return g.levelAdvanced && inSuitRange(u) && u != d.trumps && d.trumpsAccounted &&
           !opponentsWouldSetWith(1, false) && !partnerHolds(u) && partnerHolds(d.trumps) &&
           seatCard(u, 2) == kJack && playedRank(u, 1) >= kKing &&
           card_action::playTop(u, d.decided);
}

// Rule B2: declarer with the plan's suit in hand and no suit chosen yet, holding two suits:
// the one of the pair the seat commands goes to the card chooser.
void chooseCommandedSuitOfPair(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(g.chosenSuitMemo == 0 && inSuitRange(g.planSuit) && seatHolds(g.planSuit) &&
          d.declarer && longSuitsPattern(d.patternSuitA, d.patternSuitB) &&
          partnerLacksWinner() && !planSuitPlay())) {
        return;
    }
    const bool masterA = holdsMasterInSuit(d.patternSuitA);
    const bool masterB = holdsMasterInSuit(d.patternSuitB);
    if (masterA == masterB) return;
    g.chosenSuitMemo = masterA ? d.patternSuitA : d.patternSuitB;
    g.suitChoiceFlags[1] = 1;
    resetPlayTargets(1);
    chooseDeclarerSideCard(d.decided);
}

// Rule B3: the plan open in a suit the seat holds, the seat's ten second in the current suit
// over partner's low cards with at most eleven cards seen: the seat's second card.
bool tenSecondUnderThePlan(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    if (!(inSuitRange(g.planSuit) && seatHolds(g.planSuit) &&
          (g.planSeat == d.seat || g.planSeat == d.partner) && inSuitRange(cur))) {
        return false;
    }
    if (!(seatCard(cur, 1) == kTen && seatCard(cur, 2) != kNoCard && partnerCard(cur, 1) <= kNine &&
          g.actingHeldCounts[cur] + playedCountOf(cur) + partnerSuitCount(false) <= 11)) {
        return false;
    }
    g.chosenSuit = cur;
    g.chosenCardIndex = 2;
    d.decided = 1;
    return true;
}

// The lowest card of the suit the seat / partner holds (0 when void).
Rank lowestOf(Rank (*card)(Suit, int), Suit suit) {
    Rank low = kNoCard;
    for (int k = 1; k <= 13 && card(suit, k) != kNoCard; ++k) low = card(suit, k);
    return low;
}

// Where the planned-suit rules go after a rule: on to the next, or to their end.
enum class Next { On, End };

// Rule B12: trumps out, the planned suit nearly run with partner void: run it.
bool runPlannedSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit s = g.planSuit;
    if (!(playedCountOf(s) >= 8 && s == g.chosenSuitMemo && !g.playRuleFlagB &&
          g.suitChoiceFlags[1] && !partnerHolds(s) && seatHolds(s) &&
          !opponentsWouldSetWith(1, false))) {
        return false;
    }
    g.chosenSuit = s;
    if (g.planFlag && card_action::lowestOfChosen(d.decided)) return true;
    commitTop(s, d.decided);
    return true;
}

// Rules B9 to B11 (trumps out, the side's flag E clear). B11 drops the plan.
Next trumpsOutPlanRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit cur = g.curSuit;
    // B9: the trump plan with the king second, two trumps out: the top trump, a short suit of
    // the side's two honours noted.
    if (g.planSuit == t && seatCard(t, 2) == kKing && trumpsAllOut(2) &&
        pickShortSuitWithTwoHonours(7)) {
        const Suit q = g.chosenSuit;
        if (seatCard(q, 2) != kNoCard && partnerCard(q, 2) != kNoCard && playedCountOf(q) < 4 &&
            playedRank(q, 1) <= kJack) {
            g.chosenSuitMemo = q;
            commitTop(t, d.decided);
            return Next::End;
        }
    }
    // B10: the planned side suit nearly run, the seat's singleton over partner's card: its
    // top card from the leader.
    if (g.planSuit != t && g.planSuit == cur && playedCountOf(cur) >= 8 && trumpsAllOut(2) &&
        !g.drawTrumpsFlag && !g.playRuleFlagB && g.chosenSuitMemo == cur &&
        handPlayEvaluation(true) == cur && seatCard(cur, 1) != kNoCard &&
        seatCard(cur, 2) == kNoCard && seatCard(cur, 1) > partnerCard(cur, 1) &&
        nextCardIsSafe() && g.callLevel <= '5' && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
        opponentShowedOutOf(t) && findSuitWithMasterForPlay(cur) == kNoSuit &&
        lacksMasterOutsideSuit(cur, false) && resumeFromLeader(true)) {
        d.decided = 1;
        return Next::End;
    }
    // B11: at game with the planned suit nearly run and the plan no longer fitting: drop it.
    const Suit p = g.planSuit;
    if (isGameContract() && playedCountOf(p) >= 8 && !g.drawTrumpsFlag &&
        (seatCard(p, 2) == kNoCard || partnerHolds(p) || !partnerHolds(t) ||
         g.trumpFitLength < 10 || p != g.chosenSuitMemo || g.playRuleFlagB ||
         !g.suitChoiceFlags[1])) {
        g.planSeat = 0;
        g.planSuit = 0;
        return Next::End;
    }
    return Next::On;
}

// Rule B4: at a slam without a plan flag, switch to our ace beside partner's singleton with
// the king second.
bool slamSwitch(NorthDecision& d, bool c) {
    AGlobal& g = sharedGlobal();
    if (!(slamLevel() && !c && g.planSuit != d.trumps && !g.planFlag && findSuitPartnerCanWin())) {
        return false;
    }
    const Suit s = suitWithAceAndPartnerSingleton();
    if (!inSuitRange(s) || seatCard(s, 2) != kKing) return false;
    commitTop(s, d.decided);
    g.planSuit = s;
    g.chosenSuitMemo = s;
    g.planSeat = d.seat;
    return true;
}

// Partner's singleton side suit (partnerHasSingletonSideSuit) other than trumps: the suit, or
// 0.
Suit partnerSingletonSideSuit(Suit trumps) {
    AGlobal& g = sharedGlobal();
    if (!partnerHasSingletonSideSuit()) return kNoSuit;
    return g.chosenSuit != trumps ? g.chosenSuit : kNoSuit;
}

// Rules B5 to B14c. Answers End when a rule sends the rules to their end.
Next plannedSuitPlays(NorthDecision& d, bool c) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planSuit;
    const int e = g.playMemoSuitC;
    // B5: the king-ten of the planned suit with the ace gone: a trump to reach it.
    if (e > 0 && g.callLevel <= '5' && !c && s != t && seatCard(s, 1) == kKing &&
        seatCard(s, 2) == kTen && partnerCard(s, 1) <= kTen && playedRank(s, 1) == kAce &&
        playedRank(s, 2) <= kJack && seatHolds(t) &&
        lowestOf(seatCard, t) < partnerCard(t, 1) && !opponentShowedOutOf(s)) {
        g.curSuit = t;
        g.chosenSuitMemo = s;
        g.suitChoiceFlags[1] = 1;
        if (card_action::playInCurrent(d.decided)) return Next::End;
    }
    if (d.trumpsAccounted) {
        // B6: the ace and an honour of the noted suit untouched: a trump to partner first.
        if (e > 0 && g.callLevel <= '5' && s != t && seatCard(s, 1) == kAce &&
            seatCard(s, 2) >= kJack && playedCountOf(s) == 0 && seatHolds(t) &&
            lowestOf(seatCard, t) < partnerCard(t, 1) && s == g.playMemoI &&
            card_action::playInCurrent(t, d.decided)) {
            return Next::End;
        }
        if (e == 0) {
            if (slamLevel() || s == t) {
                northDeclarerSwitchRules(d.decided);
                return Next::End;
            }
            // B7: partner's ace with the seat's length and the plan noted: nothing yet.
            if (partnerCard(s, 1) == kAce && seatCard(s, 2) != kNoCard && playedCountOf(s) < 5 &&
                g.planMemoD[1] == s && g.planMemoD[2] == g.planSeat) {
                return Next::End;
            }
        }
        // B8: a small slam, partner's singleton beside the seat's long suit nearly run:
        // switch to the suit partner is void in.
        if (e > 0 && g.callLevel == '6') {
            const Suit q = partnerSingletonSideSuit(t);
            if (inSuitRange(q) && seatCard(q, 2) != kNoCard && partnerHolds(t) &&
                lowestOf(partnerCard, t) < seatCard(t, 1) && !holdsMasterInSuit(q) &&
                seatLengthIn(q) + playedCountOf(q) > 11 && findSideSuitToSwitch()) {
                if (partnerHasSingletonSideSuit()) {
                    g.chosenSuitMemo = g.chosenSuit;
                    g.planSuit = g.chosenSuit;
                    g.suitChoiceFlags[1] = 1;
                    g.planSeat = d.seat;
                }
                if (findSideSuitToSwitch()) commitTop(g.chosenSuit, d.decided);
                return Next::End;
            }
        }
    } else if (e > 0 && g.callLevel == '6') {
        const Suit q = partnerSingletonSideSuit(t);
        // B13: void opposite partner's singleton: low in the suit partner ruffs.
        if (inSuitRange(q) && !seatHolds(q) && partnerCard(t, 2) != kNoCard &&
            lowestOf(partnerCard, t) < seatCard(t, 1) && !holdsMasterInSuit(q) &&
            pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(g.chosenSuit) &&
            card_action::lowestOfChosen(d.decided)) {
            return Next::End;
        }
        // B14a to B14c: singleton opposite partner's singleton with trumps out on a long fit.
        const Suit q2 = partnerSingletonSideSuit(t);
        const bool common = inSuitRange(q2) && seatLengthIn(q2) == 1 && !ourSideHoldsTopCards(true) &&
                            !holdsMasterInSuit(q2) && g.trumpFitLength > 8 && !g.trumpSafetyFlag;
        if (common && playedCountOf(t) >= 4 && topTrumpBeatsOpponents(false) &&
            pickLongSuitWithTopThree()) {
            commitTop(t, d.decided);
            return Next::End;
        }
        if (common && playedCountOf(t) >= 7 && opponentsHoldHighTrump() &&
            pickLongSuitWithTopThree()) {
            // B14b: the top of the untouched suit headed by our A-K-Q, which may be all
            // partner's: the seat leads it only holding a card of it.
            if (findUnplayedSideSuitWithAceKingQueen() && seatHolds(g.chosenSuit)) {
                commitTop(g.chosenSuit, d.decided);
                return Next::End;
            }
            // B14c: the master of a short suit partner is void in.
            if (pickSuitPartnerIsVoidIn() && holdsMasterInSuit(g.chosenSuit) &&
                lengthWithDummyOf(g.chosenSuit) <= 5) {
                commitTop(g.chosenSuit, d.decided);
                return Next::End;
            }
        }
    }
    // None decided: the switch rules.
    northDeclarerSwitchRules(d.decided);
    return Next::On;
}

// The planned-suit rules B3 to B14, under their gate.
void plannedSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(inSuitRange(g.planSuit) && seatHolds(g.planSuit) &&
          (g.planSeat == d.seat || g.planSeat == d.partner))) {
        return;
    }
    // B3: the ten second in the current suit.
    if (tenSecondUnderThePlan(d)) return;
    bool c = false;
    if (d.trumpsAccounted) {
        // The seat's master suit nearly run: its top card, planned for the seat.
        if (findMasterSuitNearlyRun()) {
            commitTop(g.chosenSuit, d.decided);
            g.planSuit = g.chosenSuit;
            g.planSeat = d.seat;
            return;
        }
        if (g.planSuit == t && !g.planFlag &&
            !(g.plannedSuitB == t && g.playRuleFlagC && g.suitChoiceFlags[1] &&
              g.chosenSuitMemo == t && seatHolds(t) && partnerLacksWinner())) {
            g.planSeat = 0;
            g.planSuit = 0;
            return;
        }
    } else {
        if (runPlannedSuit(d)) return;
        if (!g.playRuleFlagE && trumpsOutPlanRules(d) == Next::End) return;
        c = true;
    }
    if (slamSwitch(d, c)) return;
    plannedSuitPlays(d, c);
}

}  // namespace

void runPlannedSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;
    // B1: the jack second after the top honours.
    if (!jackSecondAfterTopHonours(d)) {
        // B2: the commanded suit of the seat's pair.
        chooseCommandedSuitOfPair(d);
        // B3 to B14: the planned suit.
        if (!d.decided) plannedSuitRules(d);
    }
    // The end of the planned-suit rules.
    if (!d.decided || g.curSuit == 0) g.curSuit = d.lastTrickSuit;
    runSuitSwitchRules(d);
}
