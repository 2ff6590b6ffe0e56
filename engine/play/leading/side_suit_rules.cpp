#include "engine/play/leading/side_suit_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/draw_trumps_rules.h"
#include "engine/play/leading/late_trick_rules.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_reads::belowGame;

// The trumps noted as the suit the side draws: the named-suit flags and memos.
void noteTrumpsToDraw(Suit trumps) {
    AGlobal& g = sharedGlobal();
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    g.chosenSuitMemo = trumps;
    g.plannedSuitB = trumps;
}

// Rule Z1: the opponents hold the top trumps and the side is not drawing: lead towards
// partner's singleton honour, or lead trumps from a long holding.
void towardsPartnersSingleton(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.levelAdvanced && d.trumpMajority && opponentsHoldTopTrumps() && !g.drawTrumpsFlag &&
          !shouldDrawTrumps() && g.callLevel <= '5' && findSuitPartnerSingletonAceOut())) {
        return;
    }
    const Suit c = g.chosenSuit;
    // Partner's eight fifth over the seat's low trumps at game: the seat's top trump.
    if (g.trumpFitLength <= 7 && partnerCard(t, 5) == kEight && seatHolds(t) &&
        seatCard(t, 1) <= kEight && (g.callLevel == '4' || g.callLevel == '5')) {
        commitTop(t, d.decided);
        noteTrumpsToDraw(t);
        return;
    }
    g.curSuit = c;
    // Partner's singleton trump touching the seat's: the seat's card.
    if (partnerSingletonTrumpTouchesSeat() && card_action::playInCurrent(d.decided)) return;
    const bool seatHigh = seatCard(c, 2) >= kJack;
    const bool partnerHigh = partnerCard(c, 1) >= kJack;
    if (!seatHigh || !partnerHigh) {
        // A long trump holding without the ace and king: a suit to cash, low, and draw later.
        if (c == t && playedRank(t, 1) == kNoCard && dealtLengthIn(t) >= 8 &&
            !ourSideDealtTopHonours(t, true) && findSuitToCashOrEstablish(false) &&
            card_action::lowestOfChosen(d.decided)) {
            noteTrumpsToDraw(t);
            card_action::notePlan(t, d.seat, 0);
            return;
        }
        // The seat's jack second over partner's low singleton: the top card.
        if (seatHigh && seatCard(c, 3) <= kNine && partnerCard(c, 1) <= kTen) {
            commitTop(g.chosenSuit, d.decided);
            return;
        }
        g.curSuit = d.lastTrickSuit;
        return;
    }
    card_action::playInCurrent(d.decided);
}

// Rule Z2: trumps drawn, right-hand opponent's bid, partner's king doubleton in the noted side
// suit: lead low in a suit partner is void in.
bool ruffTowardsPartnersKingDoubleton(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(d.trumpsAccounted && partnerHolds(d.trumps) && findLongSuitMissingAce())) return false;
    const Suit f = g.chosenSuit;
    const Suit noted = g.planSideSuit;
    if (!(seatCard(f, 3) != kTen && partnerHolds(f) && lastOpponentBidByRho() &&
          theirSeatMark() == kUnset && inSuitRange(noted) && partnerCard(noted, 2) != kNoCard &&
          partnerCard(noted, 3) == kNoCard && partnerCard(noted, 1) == kKing &&
          !isRankAccountedForIn(noted, kAce))) {
        return false;
    }
    return pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(g.chosenSuit) &&
           card_action::lowestOfChosen(d.decided);
}

// Rules Z3 and Z4: trumps drawn, a long suit missing its ace: the seat's short honour from the
// top opposite partner's long honour suit, else its low card.
bool longSuitMissingAce(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (opponentsWouldSetWith(1, false) || g.levelBasic || !d.trumpsAccounted) return false;
    // Z3.
    if (findLongSuitMissingAce()) {
        const Suit f = g.chosenSuit;
        const Rank second = seatCard(f, 2);
        if (seatCard(f, 3) == kNoCard && seatCard(f, 1) >= kQueen &&
            (second == kNoCard || second <= kTen) && partnerCard(f, 1) >= kQueen &&
            partnerCard(f, 5) != kNoCard && lacksMasterOutsideSuit(f, false)) {
            commitTop(f, d.decided);
            return true;
        }
    }
    // Z4.
    return findLongSuitMissingAce() && seatCard(g.chosenSuit, 3) != kTen &&
           card_action::lowestOfChosen(d.decided);
}

// Rule A1: trumps current, an opponent out of them with their queen still out on a long fit:
// cash the side suit that runs without blocking.
void cashBesideLongTrumps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.levelAdvanced && g.curSuit == t && !isRankAccountedForIn(t, kQueen) &&
          !d.trumpsAccounted && !g.drawTrumpsFlag && opponentShowedOutOfCurrentSuit() &&
          g.callLevel <= '5' && !g.playFlagB && g.trumpFitLength > 9 && findUnblockedCashSuit())) {
        return;
    }
    const Suit s = g.chosenSuit;
    g.curSuit = s;
    if (partnerLacksCardAtCount() || sidePlannedCurrentSuit()) {
        g.curSuit = d.lastTrickSuit;
        return;
    }
    const int count = d.declarer ? trumpHeldCount() : dummyTrumpCount();
    if (count >= 1 && partnerCard(t, count) != kNoCard) {
        g.curSuit = d.lastTrickSuit;
        return;
    }
    if (seatCard(s, 1) != partnerCard(s, 1) + 1) {
        commitTop(s, d.decided);
    } else {
        card_action::lowestOfChosen(s, d.decided);
    }
}

// Rule A2: trumps drawn on a long fit: the king-queen-jack-ten suit, the top from a jack or
// better over a low second card.
void kingQueenJackTenSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(!g.levelBasic && !g.drawTrumpsFlag && g.callLevel <= '5' && !g.playFlagB &&
          d.trumpsAccounted && g.trumpFitLength > 9 && !opponentsWouldSetWith(1, false) &&
          findSideSuitWithKingQueenJackTen())) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (seatCard(s, 1) >= kJack && seatCard(s, 2) != kNoCard && seatCard(s, 2) <= kNine) {
        commitTop(s, d.decided);
    } else {
        card_action::lowestOfChosen(s, d.decided);
    }
}

// Rules H1 to H3: a part score on an eight-card fit, not drawing trumps.
void partScoreSideSuits(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(!g.drawTrumpsFlag && !shouldDrawTrumps() && belowGame() && g.trumpFitLength == 8)) {
        return;
    }
    // H1: four trumps headed by the queen and the side's top three: the long jack-nine suit.
    if (g.levelAdvanced && dealtLengthIn(t) == 4 && dealtRankIn(t, 1) >= kQueen &&
        g.trumpSafetyFlag && pickSuitWorkJackNineSix() && playedCountOf(g.chosenSuit) < 8) {
        commitTop(g.chosenSuit, d.decided);
        return;
    }
    if (d.tricks > 2) return;
    // H2: the seat's honour opposite partner's singleton honour, the ace out: low.
    if (seatCard(t, 1) >= kKing && isRankAccountedForIn(g.curSuit, kAce) &&
        partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (s != d.lastTrickSuit && dealtRankIn(s, 1) >= kQueen && partnerCard(s, 1) >= kQueen &&
            !isRankAccountedForIn(s, kAce) && card_action::lowestOfChosen(d.decided)) {
            return;
        }
    }
    // H3: the seat's long ace suit partner is void in, partner with trumps: the ace.
    if (pickSuitPartnerIsVoidIn()) {
        const Suit s = g.chosenSuit;
        if (s != d.lastTrickSuit && dealtRankIn(s, 1) == kAce && seatCard(s, 4) != kNoCard &&
            partnerHolds(t)) {
            commitTop(s, d.decided);
        }
    }
}

// Rules H4 and H5: both opponents passed and have shown their honour points: the king-jack
// suit, or the trumps by where the missing honours lie.
void passedHandsHonourPoints(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.levelAdvanced && playedRank(t, 1) == kNoCard && countHighTrumpsWithPartner() == 4 &&
          !g.drawTrumpsFlag && !shouldDrawTrumps() && belowGame() && !g.trumpSafetyFlag &&
          g.trumpFitLength == 8 && partnerCard(t, 1) >= kKing && seatCard(t, 1) >= kKing &&
          rhoIsPassedHand() && lhoIsPassedHand())) {
        return;
    }
    const int theirs = honourPointsPlayedByOpponents();
    const int lho = honourPointsPlayedByLho();
    // H4.
    if ((findKingJackSuit(false) || (findKingJackSuit(true) && seatHolds(g.chosenSuit))) &&
        theirs == 14 && lho == 7) {
        if (findKingJackSuit(true)) {
            if (!card_action::lowestOfChosen(d.decided)) card_action::playTop(g.chosenSuit, d.decided);
        } else {
            commitTop(g.chosenSuit, d.decided);
        }
        return;
    }
    // H5.
    if (theirs == 18 && (lho == 11 || lho == 7)) {
        if (lho == 11 && card_action::lowestOfChosen(t, d.decided)) return;
        commitTop(t, d.decided);
    }
}

// Rules H6 and H7: declarer with five trumps, all three other hands passed: the plan for
// partner's ruffs in the suit the seat is void in.
bool allPassedRuffPlan(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    auto common = [&] {
        return g.callLevel <= '5' && d.declarer && dealtLengthIn(t) == 5 && !g.drawTrumpsFlag &&
               !shouldDrawTrumps() && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
               countHighTrumpsWithPartner() > 3 && lacksMasterOutsideSuit(t, false);
    };
    auto allPassed = [] { return rhoIsPassedHand() && lhoIsPassedHand() && partnerIsPassedHand(); };
    if (!g.levelAdvanced) return false;
    // H6: the first trick after the lead.
    if (d.tricks == 1 && common() && pickSideSuitSeatIsVoidIn()) {
        const Suit w = g.chosenSuit;
        if (w == g.lastTrickWinner.suit && partnerCard(w, 1) <= kNine && allPassed() &&
            firstSideSuitBothHoldNoMaster(false)) {
            g.playMemoL = t;
            g.chosenSuitMemo = w;
            g.suitChoiceFlags[1] = 1;
            card_action::notePlan(w, d.partner, 1);
            if (chooseTrumpPlay()) northLateTrickRules(d.lastTrickSuit, d);
            return true;
        }
    }
    // H7: the fourth trick, trumps led to the last: the seat's master beside partner's
    // singleton.
    if (d.tricks == 3 && g.playMemoL == t && inSuitRange(g.planSuit)) {
        g.chosenSuitMemo = g.planSuit;
        if (g.planSeat == dummySeat() && common() && pickSideSuitSeatIsVoidIn()) {
            const Suit v = g.chosenSuit;
            if (v == g.chosenSuitMemo && g.lastTrickWinner.suit == t &&
                partnerCard(v, 2) != kNoCard && partnerCard(v, 1) <= kNine && allPassed() &&
                firstSideSuitBothHoldNoMaster(false) && partnerHasSingletonSideSuit()) {
                const Suit s = g.chosenSuit;
                if (seatCard(s, 2) != kNoCard && holdsMasterInSuit(s) && !honoursAllWinChosen()) {
                    commitTop(s, d.decided);
                    return true;
                }
            }
        }
    }
    return false;
}

// Rule H9: early, trumps out and not yet planned: the trump plan for a noted or planned suit.
void earlyTrumpPlan(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(g.levelAdvanced && d.tricks < 5 && !d.decided && !sidePlannedTrumpSuit() &&
          !d.trumpsAccounted)) {
        return;
    }
    if (g.trumpFitLength > 8 && findSingletonBesidePartnerWinner()) g.curSuit = g.chosenSuit;
    if (sidePlannedCurrentSuit() || isSuitNoted()) {
        g.playRuleFlagB = 1;
        planTrumpPlay(d.decided);
    }
    g.curSuit = d.lastTrickSuit;
}

}  // namespace

SequenceStep runSideSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return SequenceStep::AfterMainRules;

    // Z1: towards partner's singleton honour with the top trumps out.
    towardsPartnersSingleton(d);
    if (d.decided) return SequenceStep::AfterMainRules;
    // Z2: low towards partner's void, partner's king doubleton noted.
    if (ruffTowardsPartnersKingDoubleton(d)) return SequenceStep::AfterMainRules;
    // Z3 and Z4: the long suit missing its ace.
    if (longSuitMissingAce(d)) return SequenceStep::AfterMainRules;
    // A1: the side suit beside long trumps once an opponent shows out.
    cashBesideLongTrumps(d);
    if (d.decided) return SequenceStep::AfterMainRules;
    // A2: the king-queen-jack-ten suit with trumps drawn.
    kingQueenJackTenSuit(d);
    if (d.decided) return SequenceStep::AfterMainRules;

    // A long fit with trumps still out goes to the fallback pair.
    if (!g.levelBasic && !d.trumpsAccounted && !g.drawTrumpsFlag && g.callLevel <= '5' &&
        !g.playFlagB && g.trumpFitLength >= 10) {
        g.playRuleFlagB = 1;
        return SequenceStep::FallbackPair;
    }

    // H1 to H3: part scores on an eight-card fit.
    partScoreSideSuits(d);
    if (d.decided) return SequenceStep::AfterMainRules;
    // H4 and H5: the passed hands' honour points.
    passedHandsHonourPoints(d);
    if (d.decided) return SequenceStep::AfterMainRules;
    // H6 and H7: all passed, the ruff plan; then straight to H9.
    const bool ruffPlan = allPassedRuffPlan(d);
    if (d.decided) return SequenceStep::AfterMainRules;
    // H8: the ace of the current suit gone, trumps not noted: draw them.
    if (!ruffPlan && g.levelAdvanced && g.playMemoL != t && !g.drawTrumpsFlag &&
        !shouldDrawTrumps() && belowGame() && g.trumpFitLength > 7 && seatCard(t, 1) >= kKing &&
        isRankAccountedForIn(g.curSuit, kAce)) {
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(d.decided);
        if (d.decided) return SequenceStep::AfterMainRules;
    }
    // H9: the trump plan early.
    earlyTrumpPlan(d);
    if (d.decided) return SequenceStep::AfterMainRules;

    // H10: the side's trump plan with partner's low trumps: the king second partner is void
    // beside.
    const bool partnerLowTrumps =
        partnerCard(t, 2) != kNoCard && partnerCard(t, 2) <= kNine &&
        (partnerCard(t, 3) != kNoCard || playedCountOf(t) >= 4);
    if (g.levelAdvanced && d.tricks <= 5 && sidePlannedTrumpSuit() && partnerLowTrumps &&
        (seatCard(t, 2) == kKing || (seatCard(t, 1) >= kKing && playedRank(t, 1) == kAce)) &&
        pickSuitKingSecondPartnerVoid() && card_action::lowestOfChosen(d.decided)) {
        return SequenceStep::AfterMainRules;
    }

    // H11: trumps drawn, the seat's dealt K-J-9 with the ace gone: the king.
    const Suit c = g.curSuit;
    if (d.trumpsAccounted && inSuitRange(c) && c != t && dealtRankIn(c, 2) == kKing &&
        dealtRankIn(c, 3) == kJack && dealtRankIn(c, 4) == kNine &&
        partnerCard(c, 2) != kNoCard && playedRank(c, 1) == kAce && playedCountOf(c) >= 4 &&
        seatCard(c, 1) == kKing && !isRankAccountedForIn(c, kQueen) &&
        !isRankAccountedForIn(c, kTen) && findSuitToCashOrEstablish(false)) {
        commitTop(c, d.decided);
        return SequenceStep::AfterMainRules;
    }

    // H12: at game, the seat's singleton beside partner's winner.
    const bool drawOpen = (!g.drawTrumpsFlag && g.callLevel <= '5') ||
                          (g.drawTrumpsFlag && (!seatHolds(t) || !partnerHolds(t)));
    if (g.levelAdvanced && isGameContract() && drawOpen &&
        findSingletonBesidePartnerWinner() && !singleEarlierTopSuitIsChosen() &&
        !sidePlannedChosenSuit() && (g.trumpFitLength > 7 || !trumpLengthPlanTest())) {
        commitTop(g.chosenSuit, d.decided);
        return SequenceStep::AfterMainRules;
    }

    runDrawTrumpsRules(d);
    return SequenceStep::AfterMainRules;
}
