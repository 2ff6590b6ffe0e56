// The late stage of the play of a planned suit, first half, run in every call after the
// closing stage: small slams with long trump fits, the first-trick plan against the suit led,
// late ruffs and crossruffs, the hand-over to the trump-suit rules, re-entering a suit partner
// won, the memo suit and the long suit, and the trump plays of part scores.
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/partnership_trumps.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/losing_singleton.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::playInCurrent;
using card_action::resumeTop;

constexpr std::size_t kPlanMark = kAlertUntitled17;  // the declarer rules' plan mark

// Where the first rules of the stage send the cascade on.
enum class LateNext { PlanChecks, RuffPlan };

// The suit to lead against the first trick's suit: the seat's singleton with the play suit
// one it does not hold, or a play suit untouched with the seat's singleton there. Writes it to
// chosenSuit and answers whether one was found.
bool firstTrickPlanSuit() {
    AGlobal& g = sharedGlobal();
    if (pickSideSingleton() && played(chosen(), 1) == kNoCard) {
        const Suit play = choosePlaySuit(false);
        if (play > 0 && own(play, 1) == kNoCard) return true;
    }
    const Suit play = choosePlaySuit(false);
    if (play > 0 && played(play, 1) == kNoCard && own(play, 2) == kNoCard) {
        g.chosenSuit = play;
        return true;
    }
    return false;
}

// R117 to R125: the slam and first-trick plans, the late ruffs and the trump-suit rules.
LateNext slamAndFirstTrickPlans(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const Suit longest = g.countedLongestSuit;
    // R117. A small slam with K-x-x-x-x-x of trumps opposite a low doubleton: declarer leads low
    //       from the long singleton suit while partner's void waits.
    const Suit v = partnerFirstVoidSuit();
    if (!decided && level() == '6' && dealt(t, 1) == kKing && dealt(t, 6) != kNoCard &&
        partners(t, 3) == kNoCard && partners(t, 1) <= kNine && advanced() && fit() == 8 &&
        sideLengthInCurrentSuit() == 8 && !safe() && played(t, 1) == kNoCard && v > 0 && v != t &&
        !isRankAccountedFor(kJack) && pickSideSingleton() && st.declarer && longest == chosen() &&
        !lacksMasterOutsideSuit(longest, true) && lowestOfChosen(decided)) {
        return LateNext::PlanChecks;
    }
    if (!decided) g.chosenSuit = t;
    // R118. A small slam with the ten-eight third of trumps under the seat's master: the eight.
    if (!decided && level() == '6' && advanced() && fit() == 9 && partners(t, 1) == kQueen &&
        dealt(t, 6) != kNoCard && dealt(t, 7) == kNoCard && played(t, 1) == kNoCard &&
        own(t, 3) == kEight && own(t, 2) == kTen && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kJack) && holdsMasterCard()) {
        g.chosenSuit = t;
        g.chosenCardIndex = 3;
        decided = 1;
        return LateNext::RuffPlan;
    }
    // R119. Early in a game, an honour of the suit led fallen: plan the seat's short honour
    //       suit for partner, the suit led remembered.
    const Suit led = g.ledCardSuit;
    if (!decided && level() <= '5' && st.tricks < 4 && advanced() && fit() >= 8 &&
        dealt(t, 6) >= kSeven && played(t, 1) <= kJack && !firstTrickSingletonPlan() &&
        firstTrickPlanSuit()) {
        const Suit q = chosen();
        if (own(q, 1) >= kJack && partners(q, 3) >= kJack && partners(q, 1) >= kKing &&
            !topTrumpBeatsOpponents(true) && inSuitRange(led) &&
            !ourSideDealtTopHonours(led, false) && played(led, 1) >= kQueen &&
            !lacksMasterOutsideSuit(chosen(), true) && chosen() == led &&
            partnerFirstVoidSuit() == 0) {
            // Partner holds the master of the suit led; the short suit found again is the one
            // led low and planned.
            if (firstTrickPlanSuit()) lowestOfChosen(decided);
            const Suit s = chosen();
            g.chosenSuitMemo = s;
            g.callAlertFlags[kPlanMark] = 1;
            g.playMemoL = led;
            g.planSuit = s;
            g.planSeat = st.partner;
            g.planFlag = 0;
            g.playRuleFlagB = 0;
            return LateNext::PlanChecks;
        }
    }
    // R120. The first tricks of a game with the top trumps untouched and no master in the suit
    //       led: the card choice for trumps.
    if (!decided && level() <= '5' && st.tricks <= 2 && played(t, 1) == kNoCard && fit() == 8 &&
        inSuitRange(w) && inRange(own(w, 1), 1, kJack) && inRange(partners(w, 1), 1, kJack) &&
        !safe() && isGameContract() && ourSideDealtTopHonours(t, true) &&
        !holdsMasterInSuit(w) && !partnerHoldsMasterOf(w) && !firstTrickSingletonPlan()) {
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        return LateNext::PlanChecks;
    }
    // R125. Eight trumps without three honours between us, no high trump played: the
    //       trump-suit rules.
    const Suit chosenSoFar = g.chosenSuit;
    if (!decided && advanced() && fit() >= 8 && sideLengthInCurrentSuit() >= 8 &&
        !threeTrumpHonoursBetweenHands() && played(t, 1) <= kJack && !firstTrickSingletonPlan()) {
        // The singleton test's void suit is no suit chosen: the trump-suit rules see the suit
        // chosen before it.
        g.chosenSuit = chosenSoFar;
        g.playRuleFlagB = 1;
        northTrumpSuitRules(decided);
        return LateNext::PlanChecks;
    }
    const bool lateRun = !decided && st.tricks >= 6 && ourSideHasMasterSequence() && fit() >= 8 &&
                         sidePlannedTrumpSuit();
    // R121. Late, partner with two singletons: low in one of them.
    if (lateRun && !st.trumpsLocated && safe() && partners(t, 5) != kNoCard &&
        own(t, 1) != kNoCard && partnerTwoSingletons() && played(chosen(), 4) == kNoCard &&
        !opponentShowedOutOf(chosen()) && lowestOfChosen(decided)) {
        return LateNext::RuffPlan;
    }
    // R122. Late, the seat out of trumps with its master singleton in partner's ruffing suit:
    //       cash a master of the two long suits instead.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (lateRun && !st.trumpsLocated && findSuitToGiveRuff() && chosen() != t &&
        own(chosen(), 1) != kNoCard && holdsMasterInSuit(chosen()) && own(chosen(), 2) == kNoCard &&
        played(chosen(), 8) != kNoCard && ourSideShortInChosenSuit() && longSuitsPattern(a, b) &&
        own(t, 1) == kNoCard) {
        const Suit ruff = chosen();
        Suit cash = kNoSuit;
        if (a != ruff && holdsMasterInSuit(a) && played(a, 5) == kNoCard) {
            cash = a;
        } else if (b != ruff && holdsMasterInSuit(b) && played(b, 5) == kNoCard) {
            cash = b;
        }
        if (cash != kNoSuit) {
            commitSuit(cash, decided);
            return LateNext::PlanChecks;
        }
    }
    // R123. Late, the seat out of trumps and no master elsewhere: the card choice for partner's
    //       long suit where both hands hold honours.
    std::int32_t partnerSuit = kNoSuit;
    if (lateRun && own(t, 1) == kNoCard && findSuitWithMasterForPlay(0) == kNoSuit &&
        partnerLongSuitsPattern(partnerSuit) && played(partnerSuit, 2) == kNoCard &&
        (st.trumpsLocated || trumpsDrawableBySide()) && own(partnerSuit, 1) >= kQueen &&
        partners(partnerSuit, 1) >= kQueen && !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = partnerSuit;
        g.chosenSuitMemo = partnerSuit;
        chooseDeclarerSideCard(decided);
        return LateNext::PlanChecks;
    }
    // R124. Late, a short suit to give partner a ruff: low in it.
    if (lateRun && findSuitToGiveRuff() && chosen() != t && own(chosen(), 1) != kNoCard &&
        ourSideShortInChosenSuit() && lowestOfChosen(decided)) {
        return LateNext::RuffPlan;
    }
    return LateNext::PlanChecks;
}

// R126 to R129: partner's void master, the crossruff, the ruff in the opponents' suit and the
// suit partner won.
void planChecks(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const bool plan = !decided && !st.trumpsLocated && flagB();
    // R126. One trump out: cash the master in the suit partner is void in.
    if (plan && trumpControlTest() && trumpsAllOut(1) && leadToPartnerVoidMaster() &&
        played(chosen(), 8) == kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // R127. The crossruff makes the contract: low.
    if (plan && st.moreTrumps && trumpLeadAndRuffMakeContract() && lowestOfChosen(decided)) return;
    // R128. A ruff in the opponents' suit planned for partner: low in a suit to cash or
    //       establish.
    if (!decided && fit() <= 8 && safe() && sidePlannedTrumpSuit() &&
        handPlayEvaluation(true) == 0 && opponentsSuitRuffPlan() &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        return;
    }
    // R129. Partner won the plan suit with the card above its next one: low in it again. The
    //       current suit goes back to trumps whenever this does not decide.
    if (decided) return;
    const Suit u = g.planMemoB.suit;
    if (fit() <= 8 && g.planMemoB.seat == st.partner && g.planMemoB.flag == 0 && inSuitRange(u) &&
        g.suitCardsOut[u][1].seat == st.partner && played(u, 1) == partners(u, 2) + 1 &&
        played(u, 8) == kNoCard && !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = u;
        g.curSuit = u;
        if (ourSideHoldsTopCards(false) && !opponentShowedOutOfCurrentSuit() &&
            lowestOfChosen(decided)) {
            return;
        }
    }
    g.curSuit = t;
}

// R130 to R144: the ruff after a singleton honour, part-score trump plays, the memo suit, the
// long suit and the trump leads.
void ruffPlanAndPartScore(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const Suit longest = g.countedLongestSuit;
    const Suit memo = g.chosenSuitMemo;
    const bool plan = !st.trumpsLocated && flagB();
    // R130. Early, a ruff planned after partner's singleton honour: low in it.
    if (!decided && st.tricks < 4 && sidePlannedTrumpSuit() && safe() && plan &&
        !masterAndPartnerEntry() && pickSuitHonourOppositeSingletonHonour() &&
        lowestOfChosen(decided)) {
        return;
    }
    // R131. A part score without the trumps to draw: the card choice for partner's side suit,
    //       or the long suit beside trumps, when our side planned it.
    if (!decided && !st.trumpsLocated && level() <= '3' && sidePlannedTrumpSuit() &&
        !trumpsDrawableBySide()) {
        std::int32_t d = kNoSuit;
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        if (!partnerLongSuitsPattern(d) && longSuitsPattern(a, b) && (a == t || b == t)) {
            d = a == t ? b : a;
        }
        if (inSuitRange(d)) {
            g.curSuit = d;
            if (sidePlannedCurrentSuit() || isSuitNoted()) {
                g.chosenSuitMemo = d;
                chooseDeclarerSideCard(decided);
            }
            g.playRuleFlagB = 0;
        }
    }
    // R132. Nine trumps with no master anywhere and partner's king doubleton opposite the
    //       seat's low cards, seven or more between the hands: low towards the king.
    if (!decided && plan && g.playMemoSuitC > 0 && fit() >= 9 && !holdsMasterInAnySuit(false) &&
        findKingDoubletonOppositeLowSuit() && lowestOfChosen(decided)) {
        return;
    }
    // R133. Dummy with the memo suit held by both hands and trumps well drawn: the chooser's
    //       card in it.
    if (!decided && !st.trumpsLocated && flagE() && memo > 0 && played(memo, 7) == kNoCard &&
        !st.declarer && played(t, 8) != kNoCard && trumpHeldCount() >= dummyTrumpCount() &&
        own(memo, 1) != kNoCard && partners(memo, 1) != kNoCard) {
        playInCurrent(memo, decided);
        return;
    }
    // R134. Declarer after the memo suit ran: cash the master trump, or the chooser's trump
    //       under partner's top one.
    if (!decided && !st.trumpsLocated && flagE() && memo > 0 && st.declarer &&
        played(memo, 7) != kNoCard && trumpHeldCount() >= dummyTrumpCount() &&
        partners(memo, 1) != kNoCard) {
        g.curSuit = t;
        if (holdsMasterCard()) {
            commitSuit(t, decided);
            return;
        }
        if (own(t, 1) != kNoCard && own(t, trumpHeldCount()) < partners(t, 1) &&
            ourSideHoldsTopCards(false) && playInCurrent(decided)) {
            return;
        }
        g.curSuit = w;
    }
    // R135. Dummy with the long suit of five or more: the chooser's card with the ace out and
    //       the king and queen ours, or the top card with the seat's king second.
    if (!decided && !st.declarer && plan && longest > 0 && own(longest, 5) != kNoCard) {
        g.curSuit = longest;
        if (lengthWithDummy() > 6 && !isRankAccountedFor(kAce) && isRankAccountedFor(kKing) &&
            isRankAccountedFor(kQueen) && own(longest, 2) >= kNine &&
            partners(longest, 1) >= kQueen && playInCurrent(decided)) {
            return;
        }
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        if (lengthWithDummy() > 5 && own(longest, 2) == kKing && own(t, 1) == kNoCard &&
            played(longest, 1) == kNoCard && longSuitsPattern(a, b) && pickSideSingleton() &&
            !holdsMasterInSuit(chosen()) && resumeTop(decided)) {
            return;
        }
        g.curSuit = w;
    }
    // R136. Dummy's queen-ten opposite partner's ace: cash it.
    if (!decided && !st.declarer && plan && pickQueenTenSuitOppositeAce()) {
        commitPlayDecision(decided);
        return;
    }
    // R137. The losing singleton opposite partner's void: cash it.
    if (!decided && plan && fit() >= 8 && safe() && handPlayEvaluation(true) == 0 &&
        findLosingSingletonPartnerVoid()) {
        commitPlayDecision(decided);
        return;
    }
    // The trumps of both hands are counted when a rule comes to them: partner's count
    // recounts the acting hand, so a rule whose earlier conditions fail leaves the acting
    // hand's counts as it found them.
    // R138. One trump out and two ace-king six-card suits: the card choice.
    if (!decided && plan && trumpControlTest() && !sidePlannedTrumpSuit() && trumpsAllOut(1) &&
        trumpsWithPartnerCount() > 3 && fit() <= 9 && twoAceKingSixCardSuits()) {
        chooseDeclarerSideCard(decided);
    }
    // R139. One trump out with the trumps planned: cash the six-card suit's honour doubleton.
    if (!decided && plan && trumpControlTest() && sidePlannedTrumpSuit() && trumpsAllOut(1) &&
        trumpsWithPartnerCount() > 2 && fit() <= 9 && !opponentsWouldSetWith(2, false) &&
        pickSixCardSuitHonourDoubleton()) {
        commitPlayDecision(decided);
        return;
    }
    // R140. A part score where the opponents hold an honour of a side suit: lead trumps, from
    //       the top when it is safe or good.
    if (!decided && plan && level() <= '3' && !opponentShowedOutOf(t) &&
        findSuitOpponentsHoldHonour() && chosen() != t && trumpControlTest() &&
        !sidePlannedTrumpSuit() && fit() >= 7 && played(t, 8) == kNoCard) {
        g.chosenSuit = t;
        const Rank top = own(t, 1);
        const Rank p1 = partners(t, 1);
        if ((nextCardIsSafe() || (p1 < top && p1 <= kNine)) && top >= kNine &&
            (partners(t, 2) != kNoCard || own(t, 2) == kNoCard || ourSideHonoursAllWin() ||
             (!isEquivalentUp(top, p1) && !isEquivalentUp(p1, top)))) {
            commitPlayDecision(decided);
            return;
        }
        if (lowestOfChosen(decided)) return;
    }
    // R141. A ruffing position in a six-card suit: cash its bare honour, or low.
    if (!decided && plan && trumpControlTest() && !safe() && !sidePlannedTrumpSuit() &&
        !opponentsWouldSetWith(1, false) && pickSuitRuffingPosition()) {
        if (own(chosen(), 3) == kNoCard && own(chosen(), 1) >= kKing) {
            commitPlayDecision(decided);
            return;
        }
        if (lowestOfChosen(decided)) return;
    }
    // R142. Below game with a master in partner's void suit: low in it.
    if (!decided && !st.trumpsLocated && partners(t, 1) != kNoCard && !trumpControlTest() &&
        !opponentsWouldSetWith(1, false) && !isGameContract() && !safe() &&
        !sidePlannedTrumpSuit() && chosenSuitPlayable() && countMastersOfSeat() != 0 &&
        findMasterSuitPartnerVoid() && pickSuitPartnerIsVoidIn() && lowestOfChosen(decided)) {
        return;
    }
    const bool aceQueen =
        own(t, 1) == kAce && own(t, 2) == kQueen && !safe() && !sidePlannedTrumpSuit();
    // R143. Seven trumps headed by the seat's ace-queen, none played: the ace, planned.
    if (!decided && played(t, 1) == kNoCard && plan && aceQueen && fit() == 7 &&
        dealt(t, 6) != kNoCard) {
        commitSuit(t, decided);
        g.planSuit = t;
        g.planSeat = g.curSeat;
        return;
    }
    // R144. The seat's ace-queen of trumps: low in a suit to cash or establish.
    if (!decided && plan && aceQueen && findSuitToCashOrEstablish(false)) lowestOfChosen(decided);
}

}  // namespace

void lateStage(const PlanState& st, Flag& decided) {
    const LateNext next = slamAndFirstTrickPlans(st, decided);
    if (next != LateNext::RuffPlan) planChecks(st, decided);
    ruffPlanAndPartScore(st, decided);
}

}  // namespace planned_suit
