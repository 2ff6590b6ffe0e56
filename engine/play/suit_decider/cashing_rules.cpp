// The suit decider's rules between drawing the last trumps, cashing a side suit's winners and
// setting a side suit up, mostly once the count of the trumps shows twelve or eleven cards
// accounted for. On entry curSuit is the trump suit.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

namespace {

bool noPlanRecord() { return sharedGlobal().northPlanRecord.suit == 0; }

// The trumps of the seat and partner and the trumps played (curSuit is the trump suit).
std::int32_t countRule() { return sideLengthInCurrentSuit() + playedCountInSuit(true); }

// The opponents hold trumps and the side has started the trump suit.
bool sidesTrumpPlan(const DeciderEntry& e) {
    return e.opponentsHoldTrumps && sidePlannedTrumpSuit();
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
    // 8.3 Small slam, the left-hand opponent out of trumps: cash the seat's ace-king over
    // partner's singleton while partner holds a low trump (replaces an earlier answer).
    if (g.playMemoSuitC > 0 && e.opponentsHoldTrumps && e.level == '6' && g.trumpSafetyFlag &&
        lhoVoidInTrumps() && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (s(c, 1) > kQueen && s(c, 2) <= kJack && s(c, 3) == kNoCard && out(c, 6) == kNoCard &&
            p(t, 1) != kNoCard && p(t, 1) <= kNine && seatHoldsMasterOf(c)) {
            commitSuit(c, decided);
        }
    }
}

}  // namespace suit_decider
