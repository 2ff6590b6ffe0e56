#include "engine/play/declarer_modules/second_module_long_trumps.h"

#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The side's trump plan continues from the seat with trumps (planSuit and the cursor suit
// trumps, the seat planSeat, the plan flag clear): those plays come first.
bool seatsTrumpPlan(Suit t) {
    const AGlobal& g = sharedGlobal();
    return g.planSuit == t && g.curSuit == t && g.planSeat == g.curSeat && !g.planFlag;
}

}  // namespace

}  // namespace declarer_modules

bool secondModuleLongTrumpRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !g.levelAdvanced || completedTrickCount() > 4 || g.trumpFitLength < 10 ||
        !inSuitRange(t) || !inSeatRange(g.curSeat) || !sidePlannedTrumpSuit()) {
        return false;
    }
    const bool accounted = trumpsAccountedFor();

    // 3.1 Partner's king second opposite the seat's jack: its top card.
    if (findKingSecondOppositeJackSuit()) {
        g.playRuleFlagF = 1;
        if (playTop(g.chosenSuit, decided)) return false;
    }
    // 3.4 The seat's own trump plan decides by rules not taken here.
    if (seatsTrumpPlan(t)) return false;

    // 3.5.1 Partner shorter in trumps: low towards partner's queen-second long suit.
    const int seatTrumps = seatLengthIn(t);
    if (belowSlam() && seatTrumps > 0 && partnerRankIn(t, seatTrumps) == kNoCard &&
        findPartnerQueenSecondLongSuit() && playLowest(g.chosenSuit, decided)) {
        return false;
    }
    // 3.5.3 The right-hand opponent out of trumps, partner's trumps the stronger: the seat's
    //       top trump.
    if (!accounted && belowSlam() && rhoVoidInTrumps() && seatRankIn(t, 1) <= kTen &&
        partnerRankIn(t, 1) >= kJack && !trumpControlTest()) {
        g.chosenSuit = t;
        if (playTop(t, decided)) return false;
    }
    // 3.5.4 One trump out and an opponent void in the singleton suit partner would ruff: the
    //       top trump first.
    if (belowSlam() && findSuitToGiveRuff()) {
        const Suit c = g.chosenSuit;
        if (isSideSuit(c) && playedSlotCount(c) < 8 && seatLengthIn(c) == 1 &&
            partnerLengthIn(t) >= 2 && seatTrumps > 0 && g.trumpSafetyFlag &&
            opponentShowedOutOf(c) && trumpsAllOut(1)) {
            g.chosenSuit = t;
            if (playTop(t, decided)) return false;
        }
    }
    return !decided;
}
