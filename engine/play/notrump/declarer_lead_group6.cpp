#include <cstdlib>

#include "engine/core/hand_strength.h"
#include "engine/core/play_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/playable_suit_counts.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/lead_plan.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// 6.0 Partner's master at the head of a long suit that would make the contract, else the
// marked suit towards partner's king, else the plan from the side's notes. True when the notes
// send the search to the memo-suit rules.
bool partnerLongSuitOrNotes(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (t.tricks <= 8 && longSuitsPattern(a, b)) {
        const auto runs = [&](Suit x) {
            return partnerHoldsMasterIn(x) &&
                   wouldMakeContractWith(sideLengthInSuit(x) - handHeldCount(x));
        };
        const int lenA = lengthWithDummyOf(a);
        const int lenB = lengthWithDummyOf(b);
        const bool okA = a != g.curSuit && lenA > lenB && runs(a);
        const bool okB = b != g.curSuit && lenA < lenB && runs(b);
        if (okA || okB) {
            const Suit x = lenA > lenB ? a : b;
            g.curSuit = x;
            delegate(x, decided);
            return false;
        }
    }
    if (t.planFlagSet && bestMarkedSuitPartnerKingTest() && low()) {
        note(g.chosenSuit);
        card_action::notePlan(g.chosenSuit, t.leader, 1);
        decided = 1;
        return false;
    }
    planLeadSuitFromNotes(decided, t.planMade, t.stopLead);
    return t.stopLead != 0;
}

// 6.11j The establishing suit from the hand with more of it, or by the seat's card.
void establishingSuitLead(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    g.curSuit = E;
    if (g.levelBasic != 0) {
        if (!holds(P, E) && !holdsMasterCard() && pickSuitForExit(false)) {
            commitPlayDecision(decided);
        } else if (!card_action::resumeTop(decided)) {
            restore(t);
        }
        return;
    }
    const std::int32_t h = heldCountOfCurrentSuit();
    const std::int32_t dd = dummyHeldCount(true);
    const bool adjacent = std::abs(rankOf(L, E, 1) - rankOf(P, E, 1)) == 1;
    const bool D = t.declarer;
    // Top cards level between the hands: lead from the longer, or the seat's card from the
    // shorter.
    if (D && h != 0 && adjacent && h > dd) {
        card_action::resumeTop(decided);
    } else if (!D && dd != 0 && adjacent && h < dd) {
        card_action::resumeTop(decided);
    } else if (((D && h != 0 && h < dd) || (!D && dd != 0 && h > dd)) && adjacent) {
        if (chooseSuitForSeat(true) != 0) decided = 1;
    }
    std::int32_t playable = 0;
    if (!decided && sidePlannedCurrentSuit() &&
        (pickSuitForExit(false) || countPlayableSuits(playable))) {
        note(g.curSuit);
        commitPlayDecision(decided);
    }
}

// 6.11 Partner's singleton-ace suit playMemoSuitD that the leader holds.
void singletonAceSuitRules(const DeclarerLeadTerms& t, Suit d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    // 6.11a An ace suit with the king and queen gone, the leader's queen or better: the top.
    if (planAceSuitWithKingQueenGone() && rankOf(L, g.chosenSuit, 1) >= kQueen) {
        commitPlayDecision(decided);
        return;
    }
    // 6.11b Partner's two-suiter with our master sequence: the side's card rules.
    if (partnerTwoSuiterChoice() && ourSideHasMasterSequence() && holds(L, g.curSuit)) {
        delegate(g.curSuit, decided);
        return;
    }
    g.curSuit = d;
    // 6.11c Partner's queen or better in the planned suit: the seat's card.
    if (rankOf(P, d, 1) >= kQueen && sidePlannedCurrentSuit() && partnerLacksCardAtCount() &&
        lengthOf(P, d) >= 2 && chooseSuitForSeat(true) != 0) {
        decided = 1;
        return;
    }
    // 6.11d The leader's noted eight-card suit, the left-hand opponent marked: low.
    const PlanMemo& mb = g.planMemoB;
    if (mb.seat == L && mb.suit == d && lengthWithDummy() == 8 && partnerLacksCardAtCount() &&
        holds(P, d) && lhoSuitMark() && findSuitToCashOrEstablish(true) && low()) {
        decided = 1;
        return;
    }
    // 6.11e Partner holds the suit without A-K dealt: the cashing play.
    if (holds(P, d) && planSuitFromFlags(0) && !dealtAceKing(g.curSuit)) {
        chooseCashingPlay(decided);
        return;
    }
    // 6.11f Partner void, no master here: cash the master elsewhere.
    const Suit w = masterSuitBesides(d);
    if (!holds(P, d) && !holdsMasterCard() && w > 0 && !partnerCanWinElsewhere(false)) {
        card_action::commitSuit(w, decided);
        return;
    }
    // 6.11g A queen doubleton master suit opposite partner's queen third: cash it.
    if (!ourSideHasMasterSequence() && w > 0 && rankOf(L, w, 2) >= kQueen && lengthOf(L, w) == 2 &&
        rankOf(P, w, 1) >= kQueen && lengthOf(P, w) >= 3 && pickSideSuitSeatIsVoidIn()) {
        g.chosenSuit = masterSuitBesides(d);
        note(g.chosenSuit);
        commitPlayDecision(decided);
        return;
    }
    g.curSuit = d;
    // 6.11h Partner's queen third of five over the leader's nine second: the third card.
    const Suit cur = g.curSuit;
    if (g.levelAdvanced != 0 && rankOf(P, cur, 3) == kQueen && lengthOf(P, cur) >= 5 &&
        rankOf(L, cur, 2) == kNine && workHandLength(cur) >= 4 && untouched(cur) &&
        !isRankAccountedFor(kJack) && lacksMasterOutsideSuit(cur, false)) {
        decided = 1;
        g.chosenSuit = cur;
        g.chosenCardIndex = 3;
        return;
    }
    // 6.11i Otherwise its top card.
    if (card_action::resumeTop(decided)) return;
    // 6.11j The establishing suit.
    if (g.establishSuit != 0) {
        establishingSuitLead(t, decided);
        return;
    }
    restore(t);
}

}  // namespace

LeadFlow declarerLeadGroup6(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit ls = t.longestSuit;

    // 6.0 Partner's long suit, the marked suit, or the plan from the notes.
    if (!decided && partnerLongSuitOrNotes(t, decided)) return LeadFlow::ToGroup9;
    // 6.1 A small contract, a sequence joining partner's top card: the card by holding.
    if (!decided && levelAtMost('3') && sequenceJoinsPartnerTop() && ourSideHoldsTopCards(false) &&
        card_action::playInCurrent(decided))
        return LeadFlow::Next;
    // 6.2 The last tricks, a suit with a finesse position: its top.
    if (!decided && t.tricks >= 11 && findSuitWithFinessePosition()) {
        commitPlayDecision(decided);
        return LeadFlow::Next;
    }
    // 6.3 Early, the suit won again with the master and partner's length, a singleton to
    // come: go on with the suit won, planned.
    if (!decided && g.curSuit == W && t.tricks <= 4 && holdsMasterCard() &&
        lengthWithDummy() >= 7 && lengthOf(P, W) >= 3 && lengthOf(L, W) >= 2 &&
        playedCount(W) == 4 && findSuitByLength(0, false) && lengthOf(L, g.curSuit) == 1) {
        card_action::commitSuit(W, decided);
        noteAndFlag(W);
        card_action::notePlan(W, L, 0);
        return LeadFlow::Next;
    }
    // 6.4 The leader's singleton opposite a six-card suit with the jack third: lead it.
    if (!decided && findSuitByLength(0, false) && lengthOf(L, g.curSuit) == 1) {
        g.chosenSuit = g.curSuit;
        decided = 1;
        g.chosenCardIndex = 1;
        return LeadFlow::Next;
    }
    // 6.5 A slam, the leader void opposite a five-card suit, a long suit of its own with
    // the playing tricks: run the long suit.
    if (!decided && levelAtLeast('6') && findSuitByLength(1, false) &&
        sideLengthInSuit(g.chosenSuit) <= 6 && !holds(L, g.curSuit) && t.longestLength >= 7 &&
        playingTricksLongSuit() + t.longestLength >= 10 && lengthOf(P, ls) <= 1) {
        g.chosenSuit = ls;
        g.chosenCardIndex = 1;
        noteAndFlag(ls);
        return LeadFlow::Next;
    }
    // 6.6 Void opposite a five-card suit, partner's master there: low elsewhere.
    if (!decided && findSuitByLength(1, false) && !holds(L, g.curSuit) &&
        partnerMasterInSuitWithOurCards() && low()) {
        decided = 1;
        return LeadFlow::Next;
    }
    // 6.7 A suit whose outstanding cards are down to two, our winners after it: the top.
    if (!decided && t.tricks >= 6 && sideLengthInCurrentSuit() + playedCountInSuit(false) == 11 &&
        holds(L, g.curSuit) && ourSideWinnersAfterPlay() && masterSuitBesides(g.curSuit) == 0 &&
        card_action::resumeTop(decided))
        return LeadFlow::Next;
    // 6.8 Six notrump at the second trick, K-J-10 with the queen out: low.
    if (!decided && t.tricks == 1 && levelIs('6') && findKingJackTenSuitQueenOut() &&
        g.chosenSuit != W && low()) {
        decided = 1;
        return LeadFlow::Next;
    }
    // 6.9 Six notrump at the second trick, queens over the low lead, the ace out: the
    // leader's doubleton honour.
    if (!decided && t.tricks == 1 && levelIs('6') && g.ledCardRank <= 4 &&
        rankOf(L, W, 1) >= kQueen && rankOf(P, W, 1) >= kQueen && !isRankAccountedForIn(W, kAce) &&
        rankOf(P, W, 2) >= kNine && lengthOf(P, W) >= 3 && lengthOf(L, W) == 2) {
        card_action::commitSuit(W, decided);
        return LeadFlow::Next;
    }
    // 6.10 Six notrump early, an honour doubleton won, a side suit with honours in both
    // hands and no master: the side's card rules on it.
    const Suit d = g.playMemoSuitD;
    if (!decided && t.tricks <= 3 && levelIs('6') && rankOf(L, W, 2) >= kQueen && !holds(P, W) &&
        lengthOf(L, W) == 2 && dealtTop(W) && d != 0 && !dealtTop(d) &&
        firstSideSuitBothHoldNoMaster(true)) {
        const Suit s = g.chosenSuit;
        if (s != d && rankOf(P, s, 1) >= kQueen && rankOf(L, s, 1) >= kQueen &&
            rankOf(P, s, 2) >= kNine && rankOf(L, s, 2) >= kNine && lengthOf(P, s) >= 3 &&
            lengthOf(L, s) >= 3 && untouched(s) && lengthWithDummyOf(s) >= 7) {
            delegate(s, decided);
            return LeadFlow::Next;
        }
    }
    // 6.11 Partner's singleton-ace suit that the leader holds.
    if (!decided && d != 0 && holds(L, d) && !(g.playMemoE == d && rhoShownOutOfMemoSuit())) {
        singletonAceSuitRules(t, d, decided);
    }
    return LeadFlow::Next;
}
