#include "engine/play/declarer_modules/second_module_closing.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/leading/under_partner_honour.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// The values read on entry.
struct ClosingEntry {
    Suit t = 0;
    Suit w = 0;
    int n = 0;
    int fit = 0;
    bool accounted = false;
    bool slam = false;
    bool declarer = false;
};

// Declarer's queen-high trumps of five or more with the nine third, partner's single middle
// trump.
bool queenHighTrumpsOppositeSingleton(Suit t) {
    const Rank partnerTop = partnerRankIn(t, 1);
    return seatRankIn(t, 1) == kQueen && seatRankIn(t, 3) >= kNine && seatLengthIn(t) >= 5 &&
           partnerLengthIn(t) == 1 && partnerTop >= kNine && partnerTop <= kQueen;
}

// Rule 4.2.2: the trump honours ask for a trump play, or a side suit first.
void trumpHonourPlays(const ClosingEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const bool queenHigh = queenHighTrumpsOppositeSingleton(t);
    // 1. Early on an eight-card fit: low in the suit to establish, partner's honour doubleton
    //    opposite the seat's queen third, the ace out.
    const Suit est = g.establishSuit;
    if (e.n <= 3 && !e.slam && e.fit == 8 && queenHigh && inSuitRange(est) && est != t &&
        partnerLengthIn(est) == 2 && partnerRankIn(est, 1) >= kQueen &&
        seatRankIn(est, 1) >= kQueen && seatRankIn(est, 3) >= kNine && untouched(est) &&
        !isRankAccountedForIn(est, kAce)) {
        g.chosenSuit = est;
        g.chosenCardIndex = seatLengthIn(est);
        decided = 1;
        g.chosenSuitMemo = est;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    // 2. The remembered suit nearly played out, partner void: its top card.
    const Suit m = g.chosenSuitMemo;
    if (e.n <= 4 && !e.slam && e.fit == 8 && queenHigh && inSuitRange(m) && m != t &&
        g.suitChoiceFlags[1] && partnerLengthIn(m) == 0 && seatRankIn(m, 2) >= kNine &&
        seatLengthIn(m) >= 3 && playedRank(m, 8) != kNoCard && playTop(m, decided)) {
        return;
    }
    // 3. Q-J-x of trumps over partner's ten-high: the top trump.
    if (e.fit >= 8 && seatRankIn(t, 1) == kQueen && seatRankIn(t, 2) == kJack &&
        seatRankIn(t, 3) != kNoCard && partnerRankIn(t, 1) <= kTen) {
        if (resumeFromLeader(true)) decided = 1;
        return;
    }
    // 4. The jack or better with a nine or better below: the lowest trump.
    if (seatRankIn(t, 1) >= kJack && (seatRankIn(t, 2) >= kNine || seatRankIn(t, 3) >= kNine)) {
        if (chooseSuitForSeat(true) != 0) decided = 1;
        return;
    }
    // 5. Short in trumps without our master sequence: a low suit of dummy's length, noted, for
    //    the declaring-side card choice.
    if (seatLengthIn(t) <= 1 && !ourSideHasMasterSequence() && findLowCardsSuit() &&
        combinedLengthLessOwn(true) >= 4) {
        const Suit planned = handPlayEvaluation(true);
        if (inSuitRange(planned)) {
            g.chosenSuitMemo = planned;
            chooseDeclarerSideCard(decided);
            return;
        }
    }
    // 6. The seat's ace of its plan suit over partner's void, partner able to ruff: the ace;
    //    otherwise the top trump.
    const Suit plan = g.planSuit;
    if (g.suitChoiceFlags[1] && inSuitRange(m) && m != t && g.planSeat == g.curSeat &&
        inSuitRange(plan) && plan != t && partnerLengthIn(plan) == 0 &&
        seatRankIn(plan, 1) == kAce && partnerHoldsTrump() && !opponentShowedOutOf(plan) &&
        pickSuitPartnerIsVoidIn() && partnerHasSingletonSideSuit() && playTop(plan, decided)) {
        return;
    }
    if (seatHoldsTrump() && resumeFromLeader(true)) decided = 1;
}

// Group 4: trump plays by the honour structure of the trumps.
void trumpHonourRules(const ClosingEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 4.1. Early, declarer void where partner holds the ace: the card under partner's ace.
    if (e.n <= 4 && g.trumpSafetyFlag && e.declarer && !g.playRuleFlagC && sidePlannedTrumpSuit() &&
        !e.slam && partnerAceSuitPlayWhenVoid() && g.chosenSuit != e.t &&
        seatRankIn(g.chosenSuit, g.chosenCardIndex) != kNoCard) {
        decided = 1;
        return;
    }
    // 4.2. Trumps out with the queen-jack structure: the trumps carry the play.
    if (decided || e.accounted || !trumpHonoursAfterOneTopPlayed()) return;
    g.curSuit = e.t;
    g.playRuleFlagB = 1;
    // 4.2.1. At the Advanced level on a nine-card fit, a short master suit beside a suit both
    //        hands are void in: low under partner's king or ace, else its top card.
    if (g.levelAdvanced && e.fit >= 9 && pickMasterSuitShortBesideCommonVoid()) {
        const Suit c = g.chosenSuit;
        if (partnerRankIn(c, 1) >= kKing && playLowest(c, decided)) return;
        playTop(c, decided);
        return;
    }
    trumpHonourPlays(e, decided);
}

// Group 5: late in a slam on a ten-card fit, the remembered suit run: low in the last trick's
// suit.
bool lateRememberedSuit(const ClosingEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cs = g.curSuit;
    if (e.n < 5 || partnerRankIn(e.t, 1) < kQueen || !e.slam || e.accounted || !g.trumpSafetyFlag ||
        e.fit != 10 || !inSuitRange(cs) || playedRank(cs, 8) == kNoCard || !g.suitChoiceFlags[1] ||
        g.chosenSuitMemo != cs || partnerLengthIn(cs) != 0 ||
        (seatLengthIn(cs) != 1 && seatRankIn(cs, 2) > kJack) || seatRankIn(cs, 1) < kQueen ||
        !inSuitRange(e.w) || seatLengthIn(e.w) == 0) {
        return false;
    }
    if (chooseSuitForSeat(false) == 0) return false;
    decided = 1;
    return true;
}

// 6.1 The closing note: at a slam with trumps planned, the side's ace, king and queen of trumps
// carry the play.
void noteTrumpsCarrySlam(const ClosingEntry& e) {
    AGlobal& g = sharedGlobal();
    if (e.n < 3 || !e.slam || e.accounted || !sidePlannedTrumpSuit() || e.fit < 9) return;
    g.curSuit = e.t;
    Flag holds = 0;
    if (ourSideHoldsAceKingQueen(false, holds)) {
        g.playRuleFlagB = 1;
    } else {
        g.curSuit = e.w;
    }
}

}  // namespace

void secondModuleClosingRules(bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    ClosingEntry e;
    e.t = g.trumpSuit;
    e.w = g.lastTrickWinner.suit;
    e.n = completedTrickCount();
    e.fit = g.trumpFitLength;
    e.accounted = trumpsAccountedFor();
    e.slam = g.callLevel > '5';
    e.declarer = declarer;
    if (!inSuitRange(e.t)) return;

    if (!decided) trumpHonourRules(e, decided);
    if (!decided && lateRememberedSuit(e, decided)) return;
    if (!decided) noteTrumpsCarrySlam(e);
}
