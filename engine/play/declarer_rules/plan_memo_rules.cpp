#include "engine/play/declarer_rules/plan_memo_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::ownLowestTrump;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;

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

// T1. Two trumps out, the long suit noted and held by partner, the seat void in it with a
//     trump below partner's: an exit suit's master, else a low trump. Answers whether it
//     decided.
bool twoTrumpsOutLowTrump(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    if (g.callLevel > '5' || e == kNoSuit || st.trumpsLocated || g.trumpFitLength != 8 ||
        g.chosenSuitMemo == t || !g.suitChoiceFlags[1] ||
        trumpHeldCount() + trumpCountDummyOrOwn() + playedCountInSuit(true) != 11 ||
        partnerLengthIn(e) == 0) {
        return false;
    }
    if (seatLengthIn(e) != 0 || seatLengthIn(t) == 0 || ownLowestTrump(t) >= partners(t, 1)) {
        return false;
    }
    if (pickSuitForExit(false)) {
        commitTop(chosen(), decided);
        return decided != 0;
    }
    g.chosenSuit = t;
    g.curSuit = t;
    return lowestForSeat(decided);
}

// T2. Dummy on play with every trump located: cash dummy's queen suit, or the master of the
//     last trick's suit.
void dummyQueenSuitWithTrumpsDrawn(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.strainCharA != partnerLetter() || !st.trumpsLocated) return;
    const Suit queenSuit = dummyQueenSuit();
    if (!inSuitRange(queenSuit) && !holdsMasterCard()) return;
    commitTop(inSuitRange(queenSuit) ? queenSuit : st.savedSuit, decided);
}

// Y2. The seat's king second in a suit of partner's singleton or of the side's play choice
//     (neither trumps nor the last trick's suit): lead it, noting the last trick's suit for
//     partner.
bool kingSecondForPartner(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit s0 = st.savedSuit;
    auto usable = [&](Suit x) { return inSuitRange(x) && x != t && x != s0 && own(x, 2) == kKing; };
    Suit found = kNoSuit;
    if (partnerHasSingletonSideSuit() && usable(chosen())) found = chosen();
    if (found == kNoSuit) {
        const Suit play = choosePlaySuit(true);
        if (play > 0 && usable(play)) found = play;
    }
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    g.planMemoD[1] = s0;
    g.planMemoD[2] = st.partner;
    commitTop(found, decided);
    return decided != 0;
}

// Y5a. A suit in which partner holds the ace and a third card: the seat's singleton beside it,
//      else the side's play choice where partner's second card is low.
Suit suitUnderPartnersAce(const MainState& st) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    auto partnersAce = [](Suit x) {
        return inSuitRange(x) && partners(x, 1) == kAce && partners(x, 3) != kNoCard;
    };
    if (pickSideSingleton() && chosen() != g.lastTrickWinner.suit && !ourSideWinnersAfterPlay() &&
        partnersAce(chosen())) {
        return chosen();
    }
    const Suit play = choosePlaySuit(false);
    if (play > 0 && play != t && partners(play, 2) <= kNine && partnersAce(play)) return play;
    return kNoSuit;
}

// The Y rules: set up a ruff in the short hand early, while the trumps are not drawn.
void shortHandRuffRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit e = st.longSuit;
    const Suit s0 = st.savedSuit;
    if (decided || st.tricks > 4 || st.trumpsLocated || playedAtLeast(t, 2) || e == kNoSuit ||
        e == t || g.trumpFitLength > 8 || trumpsDrawableBySide() || sidePlannedTrumpSuit()) {
        return;
    }
    // Y1. Both hands void in a side suit, eight trumps without the ace-king, the evaluated
    //     hand short in trumps: the queen finesse, planned from this seat.
    if (pickSideSuitSeatIsVoidIn() && partnerLengthIn(chosen()) == 0 &&
        !ourSideDealtTopHonours(t, true) && g.trumpFitLength == 8 && dealt(t, 3) == kNoCard &&
        seatLengthIn(t) > 0 && findSuitQueenFinesse()) {
        const Suit q = chosen();
        commitTop(q, decided);
        g.planSuit = q;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return;
    }
    // Y2. The last trick's suit nearly run without trump safety: the seat's king second.
    if (s0 != t && !g.trumpSafetyFlag && playedAtLeast(g.curSuit, 8) &&
        kingSecondForPartner(st, decided)) {
        return;
    }
    // Y3. Early in a part score, the side's planned suit low in both hands with the top trumps
    //     out: the seat's singleton where partner holds the queen third.
    if (s0 != t && !g.levelBasic && st.tricks < 3 && s0 == g.planSideSuit &&
        own(s0, 2) != kNoCard && partners(s0, 2) != kNoCard && own(s0, 1) <= kJack &&
        partners(s0, 1) <= kJack && g.callLevel <= '5' && !located(t, kAce) && !located(t, kKing) &&
        st.moreTrumps && pickSideSingleton() && partners(chosen(), 3) == kQueen &&
        playLowest(chosen(), decided)) {
        return;
    }
    // Y4. High trumps in both hands after the opponents' honours on the left, the long suit
    //     solid and planned: the chooser's card in it.
    g.curSuit = e;
    if (!decided && dealt(t, 1) > kJack && partners(t, 1) > kJack && !located(t, kAce) &&
        ourSideFlagF() && honourPointsPlayedByLho() > 7 && sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(e, false) && ourSideHoldsTopCards(false) && lastOpponentBidByLho() &&
        chooserInCurrent(decided)) {
        return;
    }
    if (s0 != t && st.tricks < 3) {
        // Y5a. Eight trumps with the long suit untouched: lead towards partner's ace and plan
        //      the trumps from this seat.
        if (g.trumpFitLength == 8 && nonePlayed(e) && !g.trumpSafetyFlag && own(t, 1) > kJack &&
            partners(t, 1) > kJack && !g.levelBasic) {
            const Suit x = suitUnderPartnersAce(st);
            if (inSuitRange(x) && own(x, 1) != kNoCard) {
                g.chosenSuit = x;
                g.chosenCardIndex = 1;
                decided = 1;
                g.playRuleFlagB = 1;
                g.chosenSuitMemo = t;
                g.planSuit = t;
                g.planSeat = g.curSeat;
                return;
            }
        }
        // Y5b. A thin game try passed round to us, partner's trumps low and our queen second:
        //      the lowest trump.
        if (g.callLevel <= '5' && g.trumpFitLength == 8 && nonePlayed(e) && !located(t, kAce) &&
            own(t, 2) == kQueen && partners(t, 1) <= kTen && partnershipHcp() > 25 &&
            lastOpponentBidByLho() && !isSetLetter(theirSeatMark()) && !theirSideBidFlag() &&
            countHighTrumpsWithPartner() == 2 && rhoIsPassedHand() &&
            g.actingLetter == g.auctionCharC && g.bidderHcp <= 5) {
            g.chosenSuit = t;
            g.chosenCardIndex = seatLengthIn(t);
            decided = 1;
            return;
        }
    }
    // Y6. The long suit solid and planned: hand the trump choice to the side's card rules.
    g.curSuit = e;
    if (sidePlannedCurrentSuit() && ourSideDealtTopHonours(e, false)) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
    }
    if (!decided) g.curSuit = s0;
}

}  // namespace

void twoTrumpsOutRule(const MainState& st, Flag& decided) {
    if (decided) return;
    if (twoTrumpsOutLowTrump(st, decided)) return;
    dummyQueenSuitWithTrumpsDrawn(st, decided);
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
    shortHandRuffRules(st, decided);
}
