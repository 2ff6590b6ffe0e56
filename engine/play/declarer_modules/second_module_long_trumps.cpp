#include "engine/play/declarer_modules/second_module_long_trumps.h"

#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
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

// 3.4.1 The seat's queen singleton opposite partner's ace-high length stays the suit to lead
// while the side's top trumps are nearly through and nothing else cashes; else trumps.
void trumpsOrQueenSingleton(Suit t) {
    AGlobal& g = sharedGlobal();
    bool keepSingleton = belowSlam() && workHandLength(t) >= 7 && partnerLengthIn(t) >= 2 &&
                         partnerRankIn(t, 1) >= kKing && findSuitWithMasterForPlay(t) == 0 &&
                         countHighTrumpsWithPartner() == 4 && playedRank(t, 4) == kNoCard &&
                         playedRank(t, 1) >= kKing && pickSideSingleton();
    if (keepSingleton) {
        const Suit c = g.chosenSuit;
        const Rank partnerSecond = partnerRankIn(c, 2);
        keepSingleton = isSideSuit(c) && playedRank(c, 1) == kNoCard &&
                        seatRankIn(c, 1) == kQueen && partnerRankIn(c, 1) == kAce &&
                        partnerSecond >= kTen && partnerSecond <= kQueen &&
                        partnerLengthIn(c) >= 4 && rhoVoidInTrumps() &&
                        !findSuitWithTopCardsToCash(c);
        g.chosenSuit = c;
    }
    if (!keepSingleton) g.chosenSuit = t;
}

// 3.4.2 Both top trumps over theirs with the right-hand opponent out and the side's trumps
// all equal: a low card of the suit; else its top card.
void seatsTrumpPlanCard(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    trumpsOrQueenSingleton(t);
    const Suit c = g.chosenSuit;
    const int n = seatLengthIn(t);
    const Rank partnerSecond = partnerRankIn(t, 2);
    if (!accounted && rhoVoidInTrumps() && topTrumpBeatsOpponents(true) &&
        topTrumpBeatsOpponents(false) && n >= 2 && partnerSecond != kNoCard &&
        isEquivalentUp(partnerSecond, seatRankIn(t, n)) &&
        isEquivalentUp(seatRankIn(t, 1), seatRankIn(t, n - 1)) && playLowest(c, decided)) {
        return;
    }
    playTop(c, decided);
}

}  // namespace

}  // namespace declarer_modules

void secondModuleLongTrumpRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !g.levelAdvanced || completedTrickCount() > 4 || g.trumpFitLength < 10 ||
        !inSuitRange(t) || !inSeatRange(g.curSeat) || !sidePlannedTrumpSuit()) {
        return;
    }
    const bool accounted = trumpsAccountedFor();

    // 3.1 Partner's king second opposite the seat's jack: its top card.
    if (findKingSecondOppositeJackSuit()) {
        g.playRuleFlagF = 1;
        if (playTop(g.chosenSuit, decided)) return;
    }
    // 3.4 The seat's own trump plan: the trumps, or the queen singleton kept for partner.
    if (seatsTrumpPlan(t)) {
        seatsTrumpPlanCard(t, accounted, decided);
        return;
    }
    //     Without that plan, trumps still out and the right-hand opponent marked in them: a
    //     low card of the suit the side's honour plan names when it is still trumps; else
    //     back to the suit of the last trick.
    if (!accounted && g.curSuit == t && rhoSuitMark() && planSuitFromFlags(0) && g.curSuit == t &&
        seatLengthIn(t) > 0 && declarer_card::lowestForSeat(decided)) {
        return;
    }
    g.curSuit = g.lastTrickWinner.suit;

    // 3.5.1 Partner shorter in trumps: low towards partner's queen-second long suit.
    const int seatTrumps = seatLengthIn(t);
    if (belowSlam() && seatTrumps > 0 && partnerRankIn(t, seatTrumps) == kNoCard &&
        findPartnerQueenSecondLongSuit() && playLowest(g.chosenSuit, decided)) {
        return;
    }
    // 3.5.3 The right-hand opponent out of trumps, partner's trumps the stronger: the seat's
    //       top trump.
    if (!accounted && belowSlam() && rhoVoidInTrumps() && seatRankIn(t, 1) <= kTen &&
        partnerRankIn(t, 1) >= kJack && !trumpControlTest()) {
        g.chosenSuit = t;
        if (playTop(t, decided)) return;
    }
    // 3.5.4 One trump out and an opponent void in the singleton suit partner would ruff: the
    //       top trump first.
    if (belowSlam() && findSuitToGiveRuff()) {
        const Suit c = g.chosenSuit;
        if (isSideSuit(c) && playedSlotCount(c) < 8 && seatLengthIn(c) == 1 &&
            partnerLengthIn(t) >= 2 && seatTrumps > 0 && g.trumpSafetyFlag &&
            opponentShowedOutOf(c) && trumpsAllOut(1)) {
            g.chosenSuit = t;
            if (playTop(t, decided)) return;
        }
    }
}
