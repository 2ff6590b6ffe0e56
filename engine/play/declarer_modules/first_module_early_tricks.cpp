// The first declarer module's early tricks with the side planning to draw trumps: the low card
// towards partner's ruff once the left-hand opponent is out of trumps, the plan made at the
// first trick, the short suit under partner's queen third, and the short honour unblocked
// while the ace of trumps is still out.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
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

// A small slam's nine-card fit with trumps still to draw: their ace out, trumps not noted as
// done, the seat holding one, no side suit the defence could cash to set it, and a suit the
// seat is void in.
bool nineCardFitPlanHolds(Suit t) {
    AGlobal& g = sharedGlobal();
    return g.playMemoL != t && aceOfTrumpsOut(t) && g.trumpFitLength == 9 && seatHoldsTrump() &&
           !findSideSuitWhenDefenceNearSet() && pickSideSuitSeatIsVoidIn();
}

// Rule 4: at the second trick, the suit to set up beside the trumps.
bool secondTrickPlans(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    // 4.2 Below a slam, with the planner's suit low in both hands: low from the ace towards
    //     partner's queen second when the seat was dealt the jack under its ace.
    const Suit x = g.planSideSuit;
    if (belowSlam() && inSuitRange(x) && seatLengthIn(x) > 0 && partnerLengthIn(x) > 0 &&
        seatRankIn(x, 1) <= kTen && partnerRankIn(x, 1) <= kTen && g.playMemoL != t &&
        aceOfTrumpsOut(t) && g.trumpFitLength > 8 && seatHoldsTrump() &&
        pickSuitAceOppositeQueenSecond() && workHandRank(g.chosenSuit, 2) == kJack &&
        playLowest(g.chosenSuit, decided)) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    // 4.3 A small slam on a nine-card fit: start the seat's long, low suit opposite partner's
    //     short one, and plan to go on with it.
    if (g.callLevel == '6' && nineCardFitPlanHolds(t) && findFitSuitToContinue()) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) <= 2 && partnerRankIn(c, 1) <= kNine && seatLengthIn(c) >= 5 &&
            seatRankIn(c, 3) <= kNine && playTop(c, decided)) {
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.suitChoiceFlags[1] = 1;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            return true;
        }
    }
    return false;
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
    // 4. The second trick with the side drawing trumps.
    if (e.tricks == 1 && sidePlannedTrumpSuit() && secondTrickPlans(e, decided)) return true;
    // 5. Later at a small slam on a nine-card fit: go on with the long suit chosen at the
    //    second trick while partner's doubleton is down to one card.
    if (e.tricks > 1 && g.callLevel == '6' && !g.planFlag && planningTrumps &&
        inSuitRange(g.chosenSuitMemo) && g.planSeat == g.curSeat && g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && nineCardFitPlanHolds(t)) {
        if (findFitSuitToContinue()) {
            const Suit c = g.chosenSuit;
            if (partnerLengthIn(c) == 1 && partnerRankIn(c, 1) <= kNine &&
                workHandLength(c) >= 5 && workHandRank(c, 3) <= kNine) {
                playTop(g.chosenSuitMemo, decided);
            }
        }
        return decided != 0;
    }
    return decided != 0;
}

}  // namespace declarer_modules
