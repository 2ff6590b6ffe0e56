// The first declarer module's early tricks with the side planning to draw trumps: the low card
// towards partner's ruff once the left-hand opponent is out of trumps, the plan made at the
// first trick, the short suit under partner's queen third, and the short honour unblocked
// while the ace of trumps is still out.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// Neither hand of the side holds the ace of trumps and it has not been played.
bool aceOfTrumpsOut(Suit t) {
    if (seatRankIn(t, 1) == kAce || partnerRankIn(t, 1) == kAce) return false;
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank played = playedRank(t, slot);
        if (played == kNoCard) break;
        if (played == kAce) return false;
    }
    return true;
}

}  // namespace

bool earlyTrickRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // Entry: a long fit, North's low-lead plan on the seat and the left-hand opponent out of
    // trumps: low in the suit to cash or the one partner is void in.
    if (!e.trumpsAccounted && g.trumpFitLength > 9 && g.northPlanRecord.seat == g.curSeat &&
        g.northPlanRecord.firstMark == 'L' && lhoVoidInTrumps() &&
        (findSuitToCashOrEstablish(false) || pickSuitPartnerIsVoidIn()) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 1. At the second trick the plan the seat made: low in its suit when live, else its top.
    if (e.tricks == 1 && g.planSeat == g.curSeat) {
        const Suit c = g.planSuit;
        const bool live = g.planFlag && inSuitRange(c) && seatLengthIn(c) > 0;
        g.planSeat = 0;
        g.planSuit = 0;
        if (inSuitRange(c) && (live ? playLowest(c, decided) : playTop(c, decided))) return true;
    }
    const bool planningTrumps = sidePlannedTrumpSuit() && aceOfTrumpsOut(t);
    // 2. Drawing trumps with their ace out: the short suit under partner's queen third.
    if (planningTrumps && g.trumpFitLength > 8 && seatHoldsTrump() &&
        pickSuitPartnerQueenThirdShort() && playTop(g.chosenSuit, decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        return true;
    }
    // 3. Early on a long fit with their ace out: unblock a short honour when three suits are
    //    open, or go on with the seat's plan suit.
    if (e.tricks <= 4 && planningTrumps && g.trumpFitLength > 9) {
        if (seatHoldsTrump() && opponentsThreatenThreeOpenSuits() && pickSideSuitSeatIsVoidIn() &&
            playShortHonourInNotedSuits()) {
            decided = 1;
            return true;
        }
        if (g.planSeat == g.curSeat && inSuitRange(g.planSuit) && seatLengthIn(g.planSuit) > 0) {
            if (findMasterSuitPartnerVoid()) return playTop(g.curSuit, decided);
            return playTop(g.planSuit, decided);
        }
    }
    return decided != 0;
}

}  // namespace declarer_modules
