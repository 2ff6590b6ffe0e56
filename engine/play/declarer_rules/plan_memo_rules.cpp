#include "engine/play/declarer_rules/plan_memo_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;

Suit chosen() {
    return sharedGlobal().chosenSuit;
}

// P3: every trump located and partner's A-Q-10 suit (z): the ways to reach or plan it.
void partnerAceQueenTenRules(const MainState& st, Flag& decided, Suit z) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    // a. A master to lead into partner's void: cash it.
    if (leadToPartnerVoidMaster()) {
        commitTop(chosen(), decided);
        return;
    }
    // b. The planned side suit with partner's trumps: low from the seat's singleton for the
    //    ruff, partner's trumps noted when they are lower than ours.
    if (g.callLevel <= '6' && planSuitFromFlags(false) && g.curSuit != t &&
        chooseSideSuitForPlay(false) && partnerLengthIn(t) > 0 && pickSideSingleton() &&
        playLowest(chosen(), decided)) {
        if (partners(t, partnerLengthIn(t)) < own(t, 1)) {
            g.planMemoC[1] = st.partner;
            g.planMemoC[2] = t;
        }
        return;
    }
    // c. The seat's trumps below partner's top with partner's singleton: partner's A-Q-10
    //    planned for the seat, a low trump now.
    const int trumpCount = st.declarer ? trumpHeldCount() : dummyTrumpCount();
    if (seatLengthIn(t) >= 2 && own(t, trumpCount) < partners(t, 1) && findSuitPartnerSingleton()) {
        g.planSuit = z;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.curSuit = t;
        lowestForSeat(decided);
        return;
    }
    // d. The seat's bare master of the last trick's suit and a long suit of partner's waiting:
    //    cash the master.
    if (seatLengthIn(s0) == 1 && holdsMasterInSuit(s0) && seatLengthIn(t) > 0 &&
        playedRank(z, 1) == kNoCard && lengthWithDummyOfChosen() >= 7 &&
        pickSideSuitSeatIsVoidIn() && s0 != t) {
        g.curSuit = s0;
        lowestForSeat(decided);
        return;
    }
    // e. After the right-hand opponent's bid, the seat's equal master of the last trick's suit:
    //    low in it, the suit noted; otherwise low in the suit chosen.
    const Suit cur = g.curSuit;
    if (st.tricks > 5 && lastOpponentBidByRho() && theirSideBidFlag() && cur != s0 && cur != t &&
        s0 != t && holdsMasterInSuit(s0) && isEquivalentDown(own(s0, 1), partners(s0, 1), s0) &&
        seatLengthIn(s0) >= 2 && partnerLengthIn(s0) >= 2 && pickSideSuitSeatIsVoidIn()) {
        g.curSuit = s0;
        lowestForSeat(decided);
        noteChosenSuit(s0);
        return;
    }
    g.curSuit = chosen();
    lowestForSeat(decided);
}

}  // namespace

void twoTrumpsOutRule(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    // T1. Two trumps out, the long suit noted and held by partner, the seat void in it with a
    //     trump below partner's: an exit suit's master, else a low trump.
    if (decided || g.callLevel > '5' || e == kNoSuit || st.trumpsLocated || g.trumpFitLength != 8 ||
        g.chosenSuitMemo == t || !g.suitChoiceFlags[1] ||
        trumpHeldCount() + trumpCountDummyOrOwn() + playedCountInSuit(true) != 11 ||
        partnerLengthIn(e) == 0) {
        return;
    }
    if (seatLengthIn(e) != 0 || seatLengthIn(t) == 0 ||
        own(t, trumpHeldCount()) >= partners(t, 1)) {
        return;
    }
    if (pickSuitForExit(false)) {
        commitTop(chosen(), decided);
        return;
    }
    g.chosenSuit = t;
    g.curSuit = t;
    lowestForSeat(decided);
}

void planMemoRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit cur = g.curSuit;
    // P1. The seat's own plan in the current suit, every trump located and partner's top
    //     lower: the chooser's card in a suit to cash or establish.
    if (!decided && g.levelAdvanced && g.planMemoB.seat == g.curSeat && g.planMemoB.flag == 0 &&
        own(cur, 1) > kTen && partnerLengthIn(cur) > 0 && partners(cur, 1) < own(cur, 1) &&
        trumpsDoneAndPlanSuitCurrent() && findSuitToCashOrEstablish(false)) {
        g.curSuit = chosen();
        chooserInCurrent(decided);
    }
    // P2. Partner's plan: the chooser's card in partner's suit when partner's honours are over
    //     the seat's; else back to the suit of the last trick.
    if (!decided && g.levelAdvanced && !trumpsDoneAndPlanSuitCurrent() &&
        g.planMemoB.seat == st.partner && g.planMemoB.flag == 0 && inSuitRange(g.planMemoB.suit)) {
        const Suit x = g.planMemoB.suit;
        g.curSuit = x;
        const bool chose = own(x, 1) < partners(x, 1) && partners(x, 2) > kTen && x != t &&
                           chooserInCurrent(decided);
        if (!chose) g.curSuit = st.savedSuit;
    }
    // P3. Every trump located, no long suit, after the fifth trick: partner's A-Q-10 suit.
    if (!decided && st.longSuit == kNoSuit && st.tricks > 5 && g.levelAdvanced &&
        st.trumpsLocated && pickFinesseTowardAceQueen()) {
        partnerAceQueenTenRules(st, decided, chosen());
    }
}
