// The declaring side's last notrump lead rules, second half: the kept notrump suit, the plan
// kept for partner, a scan of honour leads, the rules on the establishing suit, a suit whose
// outstanding cards the leader holds, the second-card lead and the ruff plan.
#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/leading/suit_card.h"
#include "engine/play/leading/suit_stats_choice.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/notrump/declarer_lead_group12_finders.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// curSuit := W and the search ends.
LeadFlow end(const DeclarerLeadTerms& t) {
    restore(t);
    return LeadFlow::Return;
}

// 12.35 From its step e on: the leads of the establishing suit's top tricks, partner's suit
// by the suit stats, and the top of a planned suit.
LeadFlow establishFinish(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit W = t.lastWinnerSuit;
    const bool dummyLeads = g.actingLetter == g.dummyLetter;
    // 12.35e Dummy on lead, declarer longer in the suit with top tricks: dummy's top card.
    if (decided) return end(t);
    bool toH = false;
    if (dummyLeads && partnerSuitCount(false) > dummyHeldCount(true) && topTricksInSuit(false) &&
        resumeFromLeader(true)) {
        rememberPlanSuit();
        decided = 1;
        toH = true;
    }
    // 12.35f Trick one, partner's seven-card counted suit below the leader's K-Q-x elsewhere:
    // the card by holding, the K-Q-x suit planned for partner.
    const Suit cur = g.curSuit;
    if (!toH && t.tricks == 1 && !dummyLeads && C > 0 && lengthOf(P, C) >= 7 &&
        lengthOf(L, C) >= 3 && rankOf(L, C, 2) < rankOf(P, C, 1) && topTricksInSuit(false) &&
        dealtTop(cur) && findSuitWithMasterForPlay(cur) == 0 &&
        lacksMasterOutsideSuit(cur, false) && seatHoldsKQx()) {
        const Suit kq = ch();
        if (!isRankAccountedForInChosen(kAce) && chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            g.planSuit = kq;
            g.planSeat = P;
            g.planFlag = 1;
            toH = true;
        }
    }
    // 12.35g Partner longer in the suit with top tricks: the top card, noted when the evaluated
    // suit has run and the left-hand opponent bid last.
    if (!toH && !dummyLeads && dummyHeldCount(true) > heldCountOfCurrentSuit() &&
        topTricksInSuit(false) && resumeFromLeader(true)) {
        rememberPlanSuit();
        decided = 1;
        const Suit e2 = lengthWithDummy() >= 8 ? handPlayEvaluation(true) : 0;
        if (e2 != 0 && e2 != ch() && playedCount(e2) >= 7 && lastOpponentBidByLho())
            noteAndFlag(g.curSuit);
    }
    // 12.35h Partner's suit by the suit stats, its top card.
    g.curSeat = P;
    if (!decided && pickSuitFromSuitStats() != 0 && resumeFromLeader(true)) {
        rememberPlanSuit();
        decided = 1;
    }
    g.curSeat = g.savedLeadSeat;
    g.curSuit = W;
    // 12.35i The longest suit won last and the leader void in it: two honours with the ace out.
    if (!decided && t.longestSuit == W && !holds(L, W) && t.tricks >= 6 &&
        findTwoHonourSuitAceOut())
        commit(decided);
    // 12.35j Top tricks in the suit, partner not void: the card by holding.
    if (!decided && topTricksInSuit(false) && pick(decided)) {
        if (partnerVoidInChosen()) {
            decided = 0;
        } else {
            return end(t);
        }
    }
    // 12.35k A planned suit partner heads with the ten or better (no ace), while a suit without a
    // master sequence is open to a signal: the top card.
    const Suit w = g.curSuit;
    if (g.levelAdvanced && sidePlannedCurrentSuit() && played(w, 1) != kAce &&
        rankOf(L, w, 1) != kAce && rankOf(P, w, 1) != kAce && rankOf(P, w, 1) >= kTen &&
        !partnerLacksCardAtCount() && anySuitWithoutMasterSequence() && resumeFromLeader(true)) {
        decided = 1;
        return end(t);
    }
    return LeadFlow::Next;
}

}  // namespace

// Rules 12.35 to 12.38: the establishing suit, a suit whose outstanding cards the leader holds, the
// second card of the suit won last, and the ruff plan.
LeadFlow declarerLeadEstablishRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const Suit W = t.lastWinnerSuit;
    std::int32_t a = 0;
    std::int32_t b = 0;

    // 12.35 The rules on the establishing suit, which notrump play keeps from now on.
    if (!decided && E != 0) {
        g.curSuit = E;
        g.notrumpLeadSuit = E;
        bool toE = false;
        // 12.35a In a grand slam with the evaluated suit one of the two long suits: the other one,
        // noted and planned, to the side's card rules.
        if (longSuitsPattern(a, b) && grandSlamEvaluatedKept()) {
            const Suit h = handPlayEvaluation(false);
            if (a == h || b == h) {
                const Suit x = b != h ? b : a;
                g.chosenSuit = x;
                noteAndFlag(x);
                g.planSuit = x;
                chooseDeclarerSideCard(decided);
                toE = true;
            }
        }
        // 12.35b Declarer short in the counted suit partner masters, after cashing the led suit's
        // ace: the lowest card of the led suit.
        const Suit led = g.ledCardSuit;
        if (!toE && t.declarer && C > 0 && lengthOf(L, C) <= 1 && partnerHoldsMasterOf(C) &&
            inSuitRange(led) && led != W && led != E && played(led, 1) == kAce &&
            g.suitCardsOut[led][1].seat == L && played(led, 2) >= kTen &&
            lengthWithDummyOf(led) == 6 && lengthOf(L, led) >= 2 && workHandLength(led) <= 3 &&
            rankOf(P, led, 2) >= kTen && !holdsMasterInSuit(led) && !partnerHoldsMasterOf(led) &&
            findSuitWithMasterForPlay(C) > 0) {
            lowestByCount(led, decided);
            if (decided) return end(t);
        }
        // 12.35c The suit won last is long and mastered: its top card, or low towards partner's
        // master, the establishing suit noted.
        if (!toE && W != E && playedCount(W) >= 8 && holds(L, W) && !opponentShowedOutOf(W) &&
            lengthWithDummyOf(W) >= lengthWithDummy() &&
            (holdsMasterInSuit(W) || partnerHoldsMasterOf(W))) {
            noteAndFlag(E);
            g.planSuit = E;
            g.chosenSuit = W;
            if (holdsMasterInSuit(W)) {
                commit(decided);
            } else if (low()) {
                decided = 1;
                return end(t);
            }
            toE = true;
        }
        // 12.35d A grand slam early, partner void in the suit won last and the establishing suit
        // without its top honours: continue the suit won last.
        if (!toE && g.playMemoSuitC > 0 && levelIs('7') && t.tricks <= 2 &&
            lengthWithDummy() == 9 && workHandRank(W, 3) == kQueen && !holds(P, W) &&
            sidePlannedCurrentSuit() && !dealtTop(E))
            playWinnerSuitContinuation(decided);
        const LeadFlow flow = establishFinish(t, decided);
        if (flow != LeadFlow::Next) return flow;
    }
    // 12.36 A suit whose outstanding cards the leader holds: its top card.
    if (decided) return end(t);
    if (countSuitsForDiscard()) {
        decided = 1;
        return LeadFlow::Return;
    }
    // 12.37 Partner void in the long suit won last, one or two cards out: the second card.
    g.curSuit = W;
    if (!opponentsSetWithOne() && playedCount(W) >= 8 && lengthOf(L, W) >= 2 &&
        !ourSideHasMasterSequence() && !holds(P, W) &&
        sideLengthInCurrentSuit() + playedCountInSuit(false) <= 11 &&
        fourHighCardsAccounted(false) && lookaheadAfterCashing(false) &&
        (!longSuitsPattern(a, b) || (!holdsMasterInSuit(a) && !holdsMasterInSuit(b)))) {
        decided = 1;
        g.chosenCardIndex = 2;
        g.chosenSuit = W;
        return LeadFlow::Return;
    }
    // 12.38 The side's ruff plan; a master card of its suit is led from the top.
    runRuffPlanForSide(decided);
    if (decided) {
        g.curSuit = g.chosenSuit;
        if (holdsMasterCard()) resumeFromLeader(true);
        return LeadFlow::Return;
    }
    return LeadFlow::Next;
}

LeadFlow declarerLeadGroup12End(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    const Suit W = t.lastWinnerSuit;

    // 12.29 The kept notrump suit, without a plan flag: its top card with a master
    // sequence, nothing while the establishing suit's masters wait, else the card by holding.
    const Suit n = g.notrumpLeadSuit;
    if (!decided && n != 0 && !t.planFlagSet && !grandSlamEvaluatedKept()) {
        g.curSuit = n;
        std::int32_t a = 0;
        std::int32_t b = 0;
        const bool master = ourSideHasMasterSequence();
        if (holds(L, n) && master) {
            // 12.29a The leader holds it with a master sequence: the top card.
            card_action::playTop(n, decided);
        } else if (!master && n != E &&
                   ((holdsMasterInSuit(E) && longSuitsPattern(a, b)) ||
                    (partnerHoldsMasterIn(E) && partnerLacksWinner()))) {
            // 12.29b The establishing suit's masters wait: no lead.
            restore(t);
        } else if (chooseLowestOrTopInSuit() != 0 && !partnerVoidInChosen() &&
                   (g.playMemoFlags == 0 || ourSideHasMasterSequence())) {
            // 12.29c Else the card by holding, unless partner is void there.
            decided = 1;
        }
    }
    // 12.30 Partner's bare master of the plan suit facing the leader's singleton, the
    // plan moved to the leader's master suit: the top card of the suit won last.
    const Suit q = g.planSuit;
    if (!decided && g.levelAdvanced && q > 0 && inSuitRange(q) && g.planSeat == P &&
        lengthOf(P, q) == 1 && holdsMasterInSuit(q) && lengthOf(L, q) == 1 &&
        g.chosenSuitMemo == q && g.suitChoiceFlags[1] == 0 && g.playPhaseChar == rhoSeatLetter() &&
        planSuitFromFlags(false) && g.playMemoL == g.curSuit) {
        const Suit m = findSuitWithMasterForPlay(g.playMemoL);
        if (m > 0) {
            g.planSuit = m;
            g.planSeat = L;
            g.planFlag = 0;
            g.chosenSuitMemo = m;
            card_action::playTop(W, decided);
        }
    }
    // 12.31 The plan kept for partner: the suit to cash or establish, by holding.
    if (!decided && !g.levelBasic && inSuitRange(g.planSuit) && g.planSeat == P &&
        holds(P, g.planSuit) && findSuitToCashOrEstablish(false)) {
        g.curSuit = ch();
        pick(decided);
    }
    // Rules 12.32 to 12.34 wait while the establishing suit stands without a memo suit.
    if (!decided && !(E != 0 && g.playMemoSuitC == 0)) {
        // 12.32 Two top honours with the queen out: low; A-9 with the king and queen out.
        // 12.32a Two top honours with the queen out: low.
        if (g.playMemoSuitC > 0 && findUnplannedSuitBothHighMissingQueen() && low()) decided = 1;
        // 12.32b A-9 with the king and queen out: noted, its top card.
        if (!decided && planAceSuitUnplayed()) commit(decided);
        // 12.33 Declarer after its conventional call: the master of its longest suit.
        if (!decided && t.declarer && g.gambling3NtLetter() == g.actingLetter &&
            inSuitRange(t.longestSuit) && holdsMasterInSuit(t.longestSuit) &&
            card_action::playTop(t.longestSuit, decided))
            note(ch());
        // 12.34 The honour scan, ace to jack, suit by suit, past the kept and bid suits.
        if (!decided) {
            Suit found = kNoSuit;
            for (Suit u = 1; u <= 4 && !decided; ++u) {
                if (u == g.playMemoL || u == t.bidSuit || u == t.sideLastSuit) continue;
                for (Rank r : {kAce, kKing, kQueen, kJack}) {
                    playCardInSuit(true, u, r, decided);
                    if (decided) {
                        found = ch();
                        break;
                    }
                }
            }
            g.curSeat = g.savedLeadSeat;
            if (decided) {
                std::int32_t a = 0;
                std::int32_t b = 0;
                Flag pair = 0;
                if (!(longSuitsPattern(a, b) && !honoursAllWinChosen() && lengthOf(P, ch()) <= 1 &&
                      chooseLongSuitOfPairToEstablish(a, b) && commit(pair)))
                    g.chosenSuit = found;
                return end(t);
            }
        }
    }
    return declarerLeadEstablishRules(t, decided);
}
