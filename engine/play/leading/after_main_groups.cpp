#include "engine/play/leading/after_main_groups.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;
using declarer_card::playedAtLeast;
using declarer_card::slamLevel;

namespace {

using Step = SequenceStep;

// Where the trump group goes on after a rule that did not end it.
enum class Next { Rules, ToM1 };

// The trumps of both hands and those played.
int trumpsSeen(Suit t) {
    return seatLengthIn(t) + partnerLengthIn(t) + playedCountOf(t);
}

// Rule D2a: a grand slam, dummy early: low in the planned suit partner is void in.
bool grandSlamPlannedSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    return d.tricks <= 3 && !d.declarer && g.callLevel == '7' && g.trumpFitLength == 9 &&
           g.planSuit != t && g.planSuit == g.chosenSuitMemo && g.planSeat == g.curSeat &&
           g.planFlag && g.suitChoiceFlags[1] && pickSuitPartnerIsVoidIn() &&
           g.chosenSuit == g.chosenSuitMemo && lhoSuitMarkInChosen() &&
           g.countedLongestSuit == g.chosenSuit && holdsMasterInSuit(g.chosenSuit) &&
           !honoursAllWinChosen() && card_action::lowestOfChosen(d.decided);
}

// Rule D3's ways to play the seat's ten-fourth of trumps at a slam, in order. Answers false
// when the trump pattern does not hold.
bool tenFourthOfTrumps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(!g.playFlagB && slamLevel() && seatCard(t, 4) == kTen && partnerCard(t, 1) <= kNine)) {
        return false;
    }
    g.chosenSuit = t;
    g.curSuit = t;
    // Early: the king-second long-suit plan leads the card it marks.
    if (d.tricks <= 3 && kingSecondLongSuitRule()) {
        if (seatCard(t, g.chosenCardIndex) != kNoCard) d.decided = 1;
        return true;
    }
    // Later: the grand-slam pattern plays the fourth trump.
    if (d.tricks >= 4 && slamTrumpPatternTest(1)) {
        g.chosenCardIndex = 4;
        g.chosenSuit = t;
        d.decided = 1;
        g.playRuleFlagA = 1;
        return true;
    }
    // The first trick: with the trump ace out and a suit noted, the card choice plays it.
    const Suit lw = d.lastTrickSuit;
    if (d.tricks == 1 && !isRankAccountedFor(kAce) && seatHolds(lw) && partnerHolds(lw) &&
        seatLengthIn(lw) <= 5 && !holdsMasterInSuit(lw) && !lacksMasterOutsideSuit(lw, false) &&
        findNotedSuit()) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = g.chosenSuit;
        g.planSuit = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(d.decided);
        return true;
    }
    card_action::resumeTop(d.decided);
    return true;
}

// Rule D6: the exit suit, or a trump plan through the card choice.
void exitSuit(NorthDecision& d, Suit s) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.trumpsAccounted) {
        card_action::playTop(s, d.decided);
        return;
    }
    if (playedAtLeast(s, 12)) return;
    if (g.strongTrumpFitFlag && onlySideSuitWithTrumps() && seatCard(t, 2) >= kJack &&
        honoursAllWinChosen()) {
        const Suit answered = g.chosenSuit;
        if (inSuit(answered, [&] {
                return isEquivalentUp(seatCard(answered, 2), seatCard(answered, 3));
            })) {
            g.curSuit = t;
            card_action::noteChosenSuit(t);
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
            chooseDeclarerSideCard(d.decided);
            return;
        }
    }
    const bool slamTrumpPlan = slamLevel() && !opponentsWouldSetWith(1, false) &&
                               !partnerHolds(t) && trumpsAllOut(1) && trumpControlTest() &&
                               pickSuitPartnerIsVoidIn() && chooseTrumpPlay() &&
                               sidePlannedChosenSuit();
    if (!slamTrumpPlan) card_action::playTop(s, d.decided);
}

// Rules D1 to D7 and I1. Answers true when the decision goes to the fallback pair.
bool slamAndExitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;

    // D1: a slam with partner's ten-fourth of trumps over the seat's low ones: a low trump.
    if (!g.playFlagB && slamLevel() && partnerCard(t, 4) == kTen && seatCard(t, 1) <= kNine) {
        g.chosenSuit = t;
        g.curSuit = t;
        if (declarer_card::lowestForSeat(d.decided)) return false;
    }

    // D2: a slam on a long fit with the trump ace gone and the queen with the side: the
    // fallback rules, unless dummy can lead low in the grand slam's planned suit.
    const bool queenWithUs =
        partnerCard(t, 2) == kQueen || seatCard(t, 2) == kQueen ||
        (seatCard(t, 1) >= kQueen && partnerCard(t, 1) >= kQueen &&
         (seatCard(t, 2) != kNoCard || partnerCard(t, 2) != kNoCard));
    if (!d.trumpsAccounted && slamLevel() && g.trumpFitLength > 8 && highestPlayed(t) == kAce &&
        queenWithUs) {
        if (grandSlamPlannedSuit(d)) return false;
        g.playRuleFlagB = 1;
        return true;
    }

    // D3 and D4: the seat's ten-fourth of trumps at a slam, or the other slam pattern.
    if (!tenFourthOfTrumps(d)) {
        if (!g.playFlagB && slamLevel() && trumpPatternForSlamRule(2)) {
            g.curSuit = t;
            if (card_action::playInCurrent(d.decided)) return false;
        }
    }
    if (d.decided) return false;

    // D5: no trump played and the trump ace held: exit in a suit partner is void in.
    if (highestPlayed(t) == kNoCard && !d.trumpsAccounted && seatCard(t, 1) == kAce &&
        g.levelAdvanced && pickSuitForExit(false) && g.chosenSuit != t &&
        !partnerHolds(g.chosenSuit) && pickSuitForExit(true) && lhoVoidInTrumps() &&
        opponentsHoldHighTrump() && card_action::lowestOfChosen(d.decided)) {
        return false;
    }

    // D6: the exit suit when the plan is not this hand's.
    if (g.levelAdvanced && pickSuitForExit(false) && g.chosenSuit != t &&
        g.planSeat != g.curSeat) {
        exitSuit(d, g.chosenSuit);
        if (d.decided) return false;
    }

    // D7: a strong fit below the slam: the jack-third plan, its top card.
    if (g.levelAdvanced && !d.trumpsAccounted && g.strongTrumpFitFlag && g.callLevel <= '5' &&
        pickJackThirdSuitForPlan()) {
        if (partnerCard(t, 3) == kQueen && partnerCard(t, 5) != kNoCard &&
            seatCard(t, 4) != kNoCard) {
            g.chosenSuitMemo = t;
            g.playRuleFlagB = 1;
            chooseDeclarerSideCard(d.decided);
        }
        if (card_action::playTop(g.chosenSuit, d.decided)) return false;
    }

    // I1: early, no master anywhere: low towards partner's untouched king doubleton.
    if (d.tricks <= 4 && g.callLevel <= '5' && !holdsMasterInAnySuit(false) &&
        findKingDoubletonSuit()) {
        const Suit s = g.chosenSuit;
        if (highestPlayed(s) == kNoCard && partnerCard(s, 1) == kKing) {
            card_action::lowestOfChosen(s, d.decided);
        }
    }
    return false;
}

// Rules I2 to I4: the named side suit before the trumps, and partner's singleton after the
// trump ace.
Next namedSuitAndSingletonRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit u = g.chosenSuitMemo;
    const bool namedSide = g.suitChoiceFlags[1] && inSuitRange(u) && u != t;
    if (d.declarer) {
        // I2: declarer's lowest trump under dummy's, the named suit held in dummy (when the
        // seat has no low trump to play, on at I4).
        if (seatCard(t, 1) != kNoCard && seatLowest(t) < partnerCard(t, 1) && namedSide &&
            dummyRankIn(u, 1) != kNoCard && !trumpControlTest() &&
            card_action::lowestOfChosen(t, d.decided)) {
            return Next::Rules;
        }
    } else if (namedSide && !trumpControlTest() && seatHolds(u) && partnerHolds(t)) {
        // I3: dummy plays the named suit.
        card_action::playInCurrent(u, d.decided);
        return Next::ToM1;
    }
    // I4: after the trump ace, partner's singleton suit where the seat holds the tops.
    if (seatCard(t, 1) >= kKing && highestPlayed(t) == kAce && !playedAtLeast(t, 5) &&
        !isRankAccountedForIn(t, kQueen) && isRankAccountedForIn(t, kJack) &&
        g.trumpFitLength > 9 && lhoVoidInTrumps() && opponentsWouldSetWith(1, false) &&
        seatCard(t, 2) != kNoCard && partnerCard(t, 3) != kNoCard &&
        partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (seatLengthIn(s) >= 2 && (holdsMasterInSuit(s) || ourSideHoldsTopCards(true)) &&
            card_action::playTop(s, d.decided)) {
            g.planSeat = g.curSeat;
            g.planSuit = s;
            g.planFlag = 1;
            card_action::noteChosenSuit(s);
            g.playRuleFlagB = 0;
            return Next::ToM1;
        }
    }
    return Next::Rules;
}

// Rules I5 to I11: the top trumps, and the long-fit plans.
void topTrumpRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // I5: a very long fit with the king second, or the king left after the ace: top trump.
    if (g.trumpFitLength > 9 &&
        (seatCard(t, 2) == kKing || (seatCard(t, 1) == kKing && highestPlayed(t) == kAce))) {
        card_action::playTop(t, d.decided);
        return;
    }
    // I6: both hands with a top honour, partner's ten or better second: top trump.
    if (!g.levelBasic && partnerCard(t, 1) >= kKing && seatCard(t, 1) >= kKing &&
        partnerCard(t, 2) >= kTen && d.tricks < 5 && seatCard(t, 2) <= kNine &&
        g.trumpFitLength > 9 && card_action::playTop(t, d.decided)) {
        return;
    }
    // I7: partner's ace over the seat's short jack or ten with the majority: top trump.
    const Rank p2 = partnerCard(t, 2);
    const Rank a1 = seatCard(t, 1);
    if (!g.levelBasic && g.playMemoSuitC != 0 && highestPlayed(t) <= kJack &&
        partnerCard(t, 1) == kAce && (p2 == kTen || p2 == kJack) && (a1 == kTen || a1 == kJack) &&
        seatLengthIn(t) <= 2 && partnerCard(t, 3) != kNoCard && d.trumpMajority) {
        g.playMemoI = t;
        if (card_action::playTop(t, d.decided)) return;
    }
    // I8: the first trick after the lead: low towards partner's king-ten.
    if (g.levelAdvanced && d.tricks == 1 && findSuitPartnerKingTenSeatJack() &&
        card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // I9: two trumps out after the king fell: the king second over partner's ten-fourth.
    if (g.levelAdvanced && trumpsSeen(t) == 11 && g.trumpFitLength == 9 &&
        sidePlannedTrumpSuit() && !isRankAccountedForIn(t, kQueen) && playedAtLeast(t, 4) &&
        !playedAtLeast(t, 5) && highestPlayed(t) == kKing && partnerCard(g.curSuit, 1) == kAce &&
        seatHolds(g.curSuit) && kingSecondOppositeTenFourth() &&
        card_action::playTop(g.chosenSuit, d.decided)) {
        return;
    }
    // I10: one side suit beside the trumps, without its master: the card in trumps.
    if (onlySideSuitWithTrumps()) {
        const Suit s = g.chosenSuit;
        const bool trumpsToLead =
            seatHolds(t) ? seatLowest(t) < partnerCard(t, 1) : partnerHolds(t);
        if (!holdsMasterInSuit(s) && trumpsToLead && trumpsAllOut(1) &&
            ourSideHoldsTopCards(false) && !lacksMasterOutsideSuit(s, false) &&
            card_action::playInCurrent(d.decided)) {
            return;
        }
    }
    // I11: two trumps out, the seat void in a side suit: the planned suit with our three
    // top honours.
    if (g.levelAdvanced && pickSideSuitSeatIsVoidIn() && firstSideSuitBothHoldNoMaster(false) &&
        trumpsSeen(t) == 11 && g.trumpFitLength > 8 && ourSideHasMasterSequence() &&
        partnerHolds(g.curSuit) && opponentsHoldHighTrump() && opponentShowedOutOf(t)) {
        const Suit e = handPlayEvaluation(true);
        if (inSuitRange(e) && seatLengthIn(e) >= 2 && partnerLengthIn(e) >= 2 &&
            ourSideDealtTopHonours(e, false) && !opponentShowedOutOf(e)) {
            g.curSuit = e;
            card_action::noteChosenSuit(e);
            chooseDeclarerSideCard(d.decided);
        }
    }
}

// Rules M1 to M8: the trump rules proper and the planned side suit.
void trumpRulesProper(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return;
    g.chosenSuit = t;
    const Suit cur = g.curSuit;
    // M1: the trumps nearly all seen and the ace of the current suit with us: top trump.
    if (g.levelAdvanced && trumpsSeen(t) > 10 && g.trumpFitLength > 8 &&
        (seatCard(cur, 1) == kAce || (partnerCard(cur, 1) == kAce && seatHolds(cur))) &&
        card_action::playTop(t, d.decided)) {
        return;
    }
    // M2: partner's ace-queen of trumps, the seat's ten second with the king out: top trump.
    if (partnerCard(t, 1) == kAce && partnerCard(t, 2) == kQueen && seatCard(cur, 2) == kTen &&
        !isRankAccountedFor(kKing) && card_action::playTop(t, d.decided)) {
        return;
    }
    // M3: partner's jack of trumps, the seat's king with the queen out: the top card led.
    if (partnerCard(t, 1) == kJack && seatCard(cur, 1) == kKing && ourSideHasMasterSequence() &&
        !isRankAccountedFor(kQueen) && !findSuitToCashOrEstablish(true) &&
        card_action::resumeTop(d.decided)) {
        return;
    }
    // M4: the first trick after the lead: a short suit missing only its ace.
    if (g.levelAdvanced && d.tricks == 1 && pickSuitMissingOnlyAce() &&
        card_action::playTop(g.chosenSuit, d.decided)) {
        return;
    }
    // M5: declarer can ruff in the short hand: the top of a singleton with honours opposite.
    if (g.callLevel <= '5' && g.trumpFitLength > 8 && d.declarer && !playedAtLeast(t, 2) &&
        !findSuitToCashOrEstablish(false) && canRuffInTrumps() && pickSideSuitSeatIsVoidIn() &&
        pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (seatCard(s, 1) >= kQueen && partnerCard(s, 2) >= kQueen &&
            card_action::playTop(s, d.decided)) {
            return;
        }
    }
    const Suit s = g.planSideSuit;
    const bool partScore = g.callLevel <= '3' && g.trumpFitLength <= 9 && !g.trumpSafetyFlag &&
                           inSuitRange(s) && lengthWithDummyOf(s) == 3;
    // M6: a part score with a three-card planned suit: its master, or low to partner's.
    if (partScore && d.tricks <= 3) {
        const bool seatMaster = holdsMasterInSuit(s) && seatCard(s, 2) != kNoCard;
        if (seatMaster) {
            card_action::playTop(s, d.decided);
            return;
        }
        if (partnerHoldsMasterIn(s)) {
            g.chosenSuit = s;
            if (card_action::lowestOfChosen(d.decided)) return;
        }
    }
    // M7: a part score, the planned suit gone from both hands: partner's long suit.
    if (partScore && d.tricks <= 5 && !seatHolds(s) && !partnerHolds(s)) {
        // Partner's long suit goes into the decision's pattern pair, which later rules read.
        const bool found = partnerLongSuitsPattern(d.patternSuitB);
        const Suit q = d.patternSuitB;
        if (found && partnerHolds(q) && !holdsMasterInSuit(q) &&
            !partnerHoldsMasterIn(q) && opponentsWouldSetWith(handHeldCount(q), false)) {
            g.playRuleFlagB = 0;
            card_action::noteChosenSuit(q);
            chooseDeclarerSideCard(d.decided);
            if (d.decided) return;
        }
    }
    // M8: cash the master of the planned side suit, planning it when partner is short.
    if (g.callLevel <= '5' && inSuitRange(s) && holdsMasterInSuit(s) && playedAtLeast(s, 4) &&
        !opponentShowedOutOf(s) && g.trumpFitLength > 8 && partnerHolds(t) &&
        sidePlannedTrumpSuit() && ourSideHasMasterSequence() && lhoVoidInTrumps() &&
        !holdsMasterInSuit(t) && lacksMasterOutsideSuit(t, false) &&
        card_action::playTop(s, d.decided)) {
        if (seatLengthIn(s) >= 2 && partnerLengthIn(s) <= 1) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = s;
            g.planSuit = s;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            g.suitChoiceFlags[1] = 1;
        }
    }
}

// The trump group under its gate: a strong fit below the slam, the plan not this hand's.
void trumpGroup(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided || g.planSeat == g.curSeat || d.trumpsAccounted || !g.strongTrumpFitFlag ||
        g.callLevel > '5') {
        return;
    }
    d.trumpGroupGate = true;
    g.chosenSuit = t;
    g.curSuit = t;
    // Early, with the left-hand opponent out of trumps and an honour still out: straight to
    // the trump rules proper.
    if (d.tricks <= 4 && !fourTopHonoursAccounted() && lhoSuitMark()) {
        g.curSuit = d.lastTrickSuit;
        trumpRulesProper(d);
        return;
    }
    const Next next = namedSuitAndSingletonRules(d);
    if (next == Next::Rules && !d.decided) topTrumpRules(d);
    trumpRulesProper(d);
}

}  // namespace

SequenceStep runAfterMainGroups(NorthDecision& d) {
    if (d.decided) return Step::AfterMainRules;
    if (slamAndExitRules(d)) return Step::FallbackPair;
    trumpGroup(d);
    return Step::AfterMainRules;
}
