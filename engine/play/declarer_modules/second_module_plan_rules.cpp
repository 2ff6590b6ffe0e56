#include "engine/play/declarer_modules/second_module_plan_rules.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"

namespace declarer_modules {
namespace {

// Declarer's plan in the suit just led is still running from this seat with trumps under
// the cursor: the suit noted as planned and chosen, the seat the planner, trumps still out,
// the left-hand opponent out of them and the seat without the master of the led suit.
bool plannedLedSuitFromSeat(Suit t) {
    const AGlobal& g = sharedGlobal();
    return isCurrentSeatDeclarer() && g.curSuit == t && inSuitRange(g.planSuit) &&
           g.planSuit == g.ledCardSuit && g.planFlag && g.planSuit == g.chosenSuitMemo &&
           g.suitChoiceFlags[1] && g.curSeat == g.planSeat && !trumpsAccountedFor() &&
           !g.playRuleFlagB && lhoVoidInTrumps() && !holdsMasterInSuit(g.ledCardSuit);
}

}  // namespace
}  // namespace declarer_modules

void secondModulePlanRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !inSuitRange(t) || !inSeatRange(g.curSeat)) return;
    const bool declarer = isCurrentSeatDeclarer();

    // 3.10 Second trick, partner's singleton ace in the planned suit: the plan goes on there.
    if (completedTrickCount() == 2 && plannedLedSuitFromSeat(t) &&
        partnerLengthIn(g.planSuit) == 1 && partnerRankIn(g.planSuit, 1) == kAce) {
        playByChooser(g.planSuit, decided);
        return;
    }
    // 3.11 Partner void in the planned suit with a queen-high trump to ruff: the seat's top
    //      card of it (none when the seat holds none).
    if (g.trumpSafetyFlag && partnerRankIn(t, 1) >= kQueen && plannedLedSuitFromSeat(t) &&
        partnerLengthIn(g.planSuit) == 0 && seatLengthIn(g.ledCardSuit) <= 1) {
        g.chosenSuit = g.planSuit;
        if (playTop(g.planSuit, decided)) return;
    }
    // 3.12 Declarer's singleton opposite partner's long weak suit: low towards it.
    if (declarer && pickSingletonOppositePartnerFive() && playLowest(g.chosenSuit, decided)) {
        return;
    }
    // 3.13 Dummy, the side's top trumps held: low from the long ace-headed suit opposite
    //      partner's shortness.
    const bool highTrumps = countHighTrumpsWithPartner() > 4;
    if (!declarer && highTrumps && pickAceSixCardSuitPartnerShort() &&
        playLowest(g.chosenSuit, decided)) {
        return;
    }
    // 3.14 Dummy, the side's top trumps held: the top of the ace-headed suit to finesse for
    //      the king.
    if (!declarer && highTrumps && findSuitForFinesseOfKing() && playTop(g.chosenSuit, decided)) {
        return;
    }
}
