// The first declarer module going on with a plan another module of the lead made: the seat
// named to lead trumps draws or ruffs with them, sets up the planned suit, or crosses under
// partner's top trump; a suit remembered for the seat is led again; and below a slam, with
// their best trump still out, the king-second suit goes towards partner's singleton.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The seat is the one another module named to lead trumps (playMemoG). Answers true when a
// rule decided.
bool trumpLeaderPlan(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Seat p = e.partner;
    g.curSuit = t;
    g.chosenSuit = t;
    // 1. A trump plan with the long fit and the top trumps, a ruff to come: the chooser's trump.
    if (g.planSuit == t && g.planSeat == g.playMemoG && g.trumpFitLength > 9 &&
        g.trumpSafetyFlag && findVoidForRuff() && ourSideHoldsTopTrumps() &&
        playByChooser(t, decided)) {
        g.playRuleFlagA = 1;
        return true;
    }
    // 2. One trump out and the master ours, no live plan in partner's hand: draw it.
    const Suit memo = g.chosenSuitMemo;
    if (trumpsAllOut(1) && holdsMasterInTrumps() &&
        (memo == t || g.planSeat != p || memo != g.planSuit || !g.planFlag ||
         partnerLengthIn(memo) == 0) &&
        playTop(t, decided)) {
        return true;
    }
    // 3. Trumps drawn and a finesse suit planned after them: its top card.
    if (e.trumpsAccounted && planTrumpsForFinesseSuit() && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 4. Their top trump and a trick from setting us: back to the last trick's suit.
    if (!ourSideHoldsTopTrumps() && opponentsWouldSetWith(1, false)) {
        g.curSuit = e.winnerSuit;
        return false;
    }
    // 5. Below a slam on a long fit, the seat's last side suit for partner's ruffs: low in it.
    if (belowSlam() && g.trumpFitLength > 9 && g.trumpSafetyFlag && onlySideSuitWithTrumps()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && partnerLengthIn(t) >= seatLengthIn(c) &&
            !opponentShowedOutOf(c) && seatSuitLength(c) <= 4 && playLowest(c, decided)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    //    Else a low trump under partner's top trump, to cross to partner.
    g.chosenSuit = t;
    g.curSuit = t;
    if (chooseLowCardBelowPartnerTop()) {
        g.chosenSuit = t;
        decided = 1;
        g.planMemoC[1] = p;
        g.planMemoC[2] = g.curSuit;
        return true;
    }
    //    Else the lowest trump while the top trumps are ours or trumps are still out; else the
    //    plan is dropped.
    if (ourSideHoldsTopTrumps() || !e.trumpsAccounted) return playLowest(t, decided);
    g.playMemoG = 0;
    return false;
}

}  // namespace

bool planContinuationRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // Group 1: the seat named to lead trumps.
    if (g.playMemoG == g.curSeat && trumpLeaderPlan(e, decided)) return true;

    // Group 2, 1. The remembered suit is gone from the seat: lead the suit noted for it.
    const Suit h = g.playMemoH;
    if (inSuitRange(g.chosenSuitMemo) && seatLengthIn(g.chosenSuitMemo) == 0 && inSuitRange(h) &&
        seatLengthIn(h) > 0) {
        g.curSuit = h;
        if (declarer_card::lowestForSeat(decided)) return true;
    }
    // Group 2, 3. Below a slam with their best trump the last one out: the king-second suit
    //    towards partner's singleton.
    if (belowSlam() && e.tricks > 5 && !g.drawTrumpsFlag && trumpsAllOut(1) &&
        !holdsMasterInTrumps() && !partnerHoldsMasterIn(t) && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (seatRankIn(c, 2) == kKing && seatSuitLength(c) <= 5 && !opponentShowedOutOf(c) &&
            playTop(c, decided)) {
            return true;
        }
    }
    return decided != 0;
}

}  // namespace declarer_modules
