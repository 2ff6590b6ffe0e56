#include "engine/play/leading/remembered_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// What the group reads once.
struct GroupView {
    Suit trumps = 0;
    Suit noted = 0;   // the side suit noted for the plan (f)
    Suit establish = 0;  // the establishment suit (E)
    bool late = false;   // from the seventh trick (F)
};

// Rule Y14: one side suit left beside trumps: low towards partner, or the card chooser on
// trumps.
void oneSideSuitLeft(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.chosenSuit;
    g.curSuit = s;
    const bool giveUp = ourSideHasMasterSequence() ||
                        (opponentsWouldSetWith(2, false) &&
                         (opponentsWouldSetWith(1, true) || !countHighCards(false, false)));
    if (!giveUp && playLowTowardsPartnerOrTop()) {
        d.decided = 1;
        return;
    }
    if (holdsMasterInSuit(s) || !partnerHolds(t) || partnerHolds(g.curSuit) ||
        (opponentShowedOutOfCurrentSuit() && !topTrumpBeatsOpponents(true)) ||
        !seatHolds(g.curSuit)) {
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(d.decided);
        return;
    }
    card_action::lowestOfChosen(g.curSuit, d.decided);
}

// Rules Y7 to Y13c.
void lateRuffsAndRuns(NorthDecision& d, const GroupView& v) {
    AGlobal& g = sharedGlobal();
    const Suit t = v.trumps;
    const Suit f = v.noted;
    const Suit e = v.establish;
    // Y7: partner's singleton where the seat is void, an entry to partner: low there.
    if (d.tricks > 4 && seatHolds(t) && partnerHasSingletonSideSuit() &&
        !seatHolds(g.chosenSuit) && playEntryCheck() && card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // The entry check leaves the current suit at the last suit it tried, or at the entry suit
    // when the seat has no card there: Y8 to Y11 test the current suit where it stands.
    const Suit c = g.curSuit;
    // Y8: every card of the current suit placed, partner void, the opponents short of
    // trumps: its top card.
    if (inSuitRange(c) && c != t && seatHolds(c) && !partnerHolds(c) && allCardsOfSuitAccounted() &&
        partnerCard(t, 1) >= kNine && dealtRankIn(t, 5) >= kNine && !lhoVoidInTrumps() &&
        opponentShowedOutOf(t)) {
        commitTop(c, d.decided);
        return;
    }
    // Y9: declarer void in dummy's long noted suit with dummy's master in it: the top trump.
    const Suit u = g.chosenSuitMemo;
    if (!d.trumpsAccounted && g.callLevel <= '5' && d.declarer && !g.playRuleFlagB &&
        inSuitRange(u) && u != t && u == g.countedLongestSuit && !seatHolds(u) && d.tricks > 4 &&
        c != t && g.trumpSafetyFlag && partnerCard(t, 1) >= kQueen &&
        partnerCard(t, 2) != kNoCard && partnerCard(t, 2) <= kEight && seatCard(t, 2) >= kQueen &&
        choosePlaySuit(false) != kNoSuit && !findSuitWithMaster(false, false) &&
        dummyHoldsMasterIn(u)) {
        g.playRuleFlagB = 1;
        commitTop(t, d.decided);
        return;
    }
    // Y10: low in a suit partner is void in for the ruff.
    if (g.callLevel <= '5' && !g.playRuleFlagB && inSuitRange(u) && u != t && d.tricks > 4 &&
        c != t && g.trumpSafetyFlag && pickSuitPartnerIsVoidIn() &&
        !opponentShowedOutOf(g.chosenSuit) && seatHolds(t) &&
        card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // Y11: two trumps out, the noted suit gone from both hands: the top of the seat's long
    // honour holding in the current suit.
    if (g.callLevel <= '5' && inSuitRange(c) && c != t && partnerHolds(c) &&
        playedCountOf(c) < 8 && playedCountOf(t) >= 7 && e == 0 && !seatHolds(f) &&
        !partnerHolds(f) && playedCountOf(f) < 13 && trumpsAllOut(2) &&
        dealtRankIn(c, 3) >= kJack && seatCard(c, 1) >= kJack && !ourSideHasMasterSequence() &&
        !trumpControlTest() && resumeFromLeader(true)) {
        d.decided = 1;
        g.chosenSuitMemo = g.curSuit;
        return;
    }
    // Y12: a ruff for partner.
    if (v.late && !opponentsWouldSetWith(1, false) && findSuitToGiveRuff()) {
        const Suit s = g.chosenSuit;
        if (s != t && e == 0 && !seatHolds(f) && !opponentShowedOutOf(s) &&
            !(playedCountOf(s) >= 8 && lengthWithDummyOf(s) > 6) &&
            card_action::lowestOfChosen(s, d.decided)) {
            return;
        }
    }
    // Y13: a grand slam with one high trump: low in partner's void suit after the run.
    if (g.callLevel == '7' && findSuitWithMasterForPlay(t) == kNoSuit && seatHolds(t) &&
        seatCard(t, 2) == kNoCard && seatCard(t, 1) >= kJack && g.trumpSafetyFlag && v.late &&
        !d.trumpsAccounted && e == 0 && pickPartnerVoidSuitAfterRun() &&
        card_action::lowestOfChosen(d.decided)) {
        return;
    }
    // Y13a: a seven-card fit with the trump king out: the long suit to the card chooser.
    if (g.callLevel <= '5' && !g.playRuleFlagB && inSuitRange(e) && g.trumpFitLength == 7 &&
        playedRank(t, 2) == kKing && playedCountOf(t) >= 8 && !isRankAccountedForIn(t, kQueen) &&
        isRankAccountedForIn(t, kJack) && !d.trumpsAccounted &&
        countHighTrumpsWithPartner() == 1 && pickLongSuitWithTenLength() && g.chosenSuit == e &&
        lengthWithDummyOf(e) > 7 && !lacksMasterOutsideSuit(e, true) &&
        partnerHonoursAllWinChosen()) {
        g.chosenSuitMemo = e;
        chooseDeclarerSideCard(d.decided);
        if (d.decided) return;
    }
    // Y13b: partner's long suit with four trumps played: low in the seat's singleton.
    if (e == 0 && !g.playRuleFlagB && !opponentsWouldSetWith(1, false) &&
        partnerLongSuitsPattern(d.patternSuitB)) {
        const Suit q = d.patternSuitB;
        g.chosenSuit = q;
        if (playedCountOf(t) == 4 && g.trumpFitLength == 8 && q == g.chosenSuitMemo &&
            g.suitChoiceFlags[1] && !seatHolds(q) && g.establishSuit == t &&
            !holdsMasterInSuit(q) && !trumpControlTest() &&
            findSuitWithMasterForPlay(g.curSuit) == kNoSuit && !opponentShowedOutOf(q) &&
            trumpHeldCount() == 13 - seatLengthIn(t) - playedCountOf(t) &&
            countHighCards(true, true) && pickSideSingleton() &&
            card_action::lowestOfChosen(d.decided)) {
            return;
        }
    }
    // Y13c: a short fit with the establishment suit, partner out of trumps: the top trump;
    // otherwise the noted suit to the card chooser unless trumps are the noted plan.
    if (inSuitRange(e) && !g.playRuleFlagB && g.trumpFitLength <= 7 && d.tricks <= 2 &&
        !partnerHolds(t) && dealtRankIn(t, 2) >= kJack) {
        g.playRuleFlagB = 1;
        commitTop(t, d.decided);
        return;
    }
    if (g.playMemoL != t) {
        g.chosenSuitMemo = f;
        chooseDeclarerSideCard(d.decided);
    }
}

}  // namespace

void runLateTrickGroup(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;
    GroupView v;
    v.trumps = d.trumps;
    v.noted = g.planSideSuit;
    v.establish = d.establishmentSuit;
    v.late = d.tricks >= 6;
    const Suit t = v.trumps;
    const Suit f = v.noted;

    // The gate: the Advanced level, a trump in hand and a noted side suit; from the seventh
    // trick with the trump majority on a fit below nine, or with an establishment suit on a
    // fit of seven or less whenever trumps are out.
    const bool timing = (v.establish == 0 || g.trumpFitLength > 7)
                            ? (v.late && d.trumpMajority && !d.trumpsAccounted &&
                               g.trumpFitLength < 9)
                            : !d.trumpsAccounted;
    if (!(g.levelAdvanced && seatHolds(t) && inSuitRange(f) && timing)) return;

    if (slamLevel()) {
        // Y2: the noted suit once an opponent shows out of the current suit: the card chooser.
        if (seatHolds(f) && opponentShowedOutOfCurrentSuit()) {
            g.chosenSuitMemo = f;
            chooseDeclarerSideCard(d.decided);
            return;
        }
        // Y3: a small slam, two trumps out with the right-hand opponent void: the top trump
        // below partner's.
        if (g.callLevel == '6' && v.late && !opponentsWouldSetWith(1, false) &&
            d.trumpMajority && !d.trumpsAccounted && rhoVoidInTrumps() && trumpsAllOut(2) &&
            partnerCard(t, 2) != kNoCard && seatHolds(t) && seatCard(t, 1) < partnerCard(t, 1) &&
            trumpControlTest() && chosenSuitHeldWithPartnerEntry()) {
            g.playRuleFlagB = 1;
            commitTop(t, d.decided);
            return;
        }
    }
    // Y4: a slam late: the suit with partner's entry.
    if (slamLevel() && v.late && !opponentsWouldSetWith(1, false) &&
        chosenSuitHeldWithPartnerEntry()) {
        g.curSuit = g.chosenSuit;
        if (chooseSuitForSeat(true) != 0) {
            d.decided = 1;
            return;
        }
    }
    // Y5: a slam late: a ruff for partner, the top card when the seat's last side suit is
    // commanded.
    if (slamLevel() && v.late && !opponentsWouldSetWith(1, false) && findSuitToGiveRuff() &&
        g.chosenSuit != t) {
        const Suit s = g.chosenSuit;
        if (onlyOneSideSuitLeft(false) && findSuitToGiveRuff()) {
            g.curSuit = g.chosenSuit;
            if (holdsMasterCard()) {
                commitTop(g.chosenSuit, d.decided);
                return;
            }
        }
        if (card_action::lowestOfChosen(s, d.decided)) return;
    }
    const Suit e = g.establishSuit;
    auto trumpControl = [&] {
        return g.callLevel <= '5' && v.late && !opponentsWouldSetWith(1, false) &&
               !d.trumpsAccounted && trumpControlTest() && d.trumpMajority;
    };
    // Only trumps left with trumps the establishment suit and dummy out of them: the top
    // trump.
    if (e == t && holdsOnlyTrumps(false) && seatHolds(t) && dummyRankIn(t, 1) == kNoCard &&
        trumpControl()) {
        commitTop(t, d.decided);
        return;
    }
    // Y6: run the established suit with dummy short of trumps.
    if (inSuitRange(e) && dummyRankIn(t, 2) == kNoCard && trumpControl()) {
        g.curSuit = e;
        if (chooseSuitForSeat(true) != 0) d.decided = 1;
        return;
    }
    if (v.late && !trumpControlTest() && onlyOneSideSuitLeft(false)) {
        oneSideSuitLeft(d);
        return;
    }
    lateRuffsAndRuns(d, v);
}
