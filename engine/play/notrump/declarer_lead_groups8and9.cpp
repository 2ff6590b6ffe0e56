#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/notrump_card_choice.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// Rule 8.9: partner's memo suit with an honour and a suit to cash or set up (c).
void partnerMemoSuitRules(const DeclarerLeadTerms& t, Suit c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    // a. A singleton ace with the top cards: cash it.
    if (findSingletonAceWithTopCards()) {
        commitPlayDecision(decided);
        return;
    }
    // b. A slam, the ace of the current suit gone on the first round: the king opposite the
    // jack.
    if (levelAtLeast('6') && g.countedLongestSuit == 0 && played(g.curSuit, 1) == kAce &&
        playedCount(g.curSuit) == 4 && findKingOppositeJackSuit()) {
        commitPlayDecision(decided);
        return;
    }
    // c. Two long suits, one the establishing suit ready with a master: low.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (longSuitsPattern(a, b) && (E == a || E == b) && establishSuitReadyWithMaster(a, b) &&
        card_action::lowestOfChosen(decided))
        return;
    // d. Early, jacks or better in partner's long suit with a low top: the top.
    if (t.tricks <= 2 && levelAtMost('5') && threeSuitsWithMasterSequence() &&
        pickLongSuitPartnerLowTop() && rankOf(L, g.chosenSuit, 1) >= kJack &&
        rankOf(P, g.chosenSuit, 1) >= kJack && nextCardIsSafeInSuit(g.chosenSuit) &&
        g.ledCardSuit != g.chosenSuit) {
        commitPlayDecision(decided);
        return;
    }
    // e. Both hands in partner's memo suit: the card in the suit to cash or set up.
    const Suit q = firstPartnerMemoSuitWithTopHonour();
    if (lengthOf(L, q) >= 2 && lengthOf(P, q) >= 2) {
        g.chosenSuit = c;
        playChosenNotrumpSuit(decided);
    }
}

// Rule 9.6: the leader's own plan suit; the lead may be withdrawn again.
void keptPlanRule(const DeclarerLeadTerms& t, Suit u, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    g.curSuit = u;
    g.chosenSuit = u;
    // a. Nearly run, partner's single card above the leader's second, an opponent out: low.
    if (playedCount(u) == 8 && sideLengthInCurrentSuit() == 3 && lengthOf(P, u) <= 1 &&
        rankOf(P, u, 1) > rankOf(L, u, 2) && !ourSideHasMasterSequence() &&
        opponentShowedOutOfCurrentSuit() && low()) {
        decided = 1;
        return;
    }
    // b. The noted counted suit run with its king gone, the leader void: low to partner's ten.
    const Suit k = g.chosenSuitMemo;
    if (g.planFlag != 0 && t.tricks <= 4 && k > 0 && t.declarer && u != k && playedCount(k) == 8 &&
        played(k, 2) == kKing && countHighCards(true, false) && k == g.countedLongestSuit &&
        !holds(L, k) && rankOf(P, u, 2) >= kTen &&
        rankOf(L, u, heldCountOfCurrentSuit()) < rankOf(P, u, 2) && low()) {
        decided = 1;
        return;
    }
    // c. Otherwise its top card; with a singleton on either side the plan ends, and without a
    // master sequence the lead is withdrawn.
    commitPlayDecision(decided);
    if (!(lengthOf(L, u) >= 2 && lengthOf(P, u) >= 2)) {
        g.planSeat = 0;
        if (!ourSideHasMasterSequence()) decided = 0;
    }
}

}  // namespace

LeadFlow declarerLeadGroup8(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const Suit ls = t.longestSuit;
    const bool memoC = g.playMemoSuitC > 0;

    // Rule 1: six notrump at trick one, declarer's K-x opposite partner's long K or A suit,
    // only the queen missing: the top.
    if (!decided && memoC && t.tricks == 1 && levelIs('6') && t.declarer && C > 0 &&
        lengthOf(P, C) >= 5 && lengthOf(L, C) <= 2 && rankOf(L, C, 1) >= kKing &&
        rankOf(P, C, 1) >= kKing && !isRankAccountedForIn(C, kQueen) &&
        isRankAccountedForIn(C, kTen) && isRankAccountedForIn(C, kNine) && queenCount() <= 2) {
        card_action::commitSuit(C, decided);
        note(C);
    }
    // Rule 2: a slam at trick one, the leader's singleton honour in a suit dealt A-K-Q: cash it.
    const Suit cur = g.curSuit;
    if (!decided && g.levelAdvanced != 0 && memoC && levelAtLeast('6') && ls != 0 &&
        t.tricks == 1 && lengthOf(P, ls) <= 2 && rankOf(P, ls, 2) >= kJack &&
        lengthOf(L, cur) == 1 && rankOf(L, cur, 1) >= kQueen && dealtTop(cur) &&
        lengthWithDummy() <= 6) {
        card_action::commitSuit(cur, decided);
    }
    // Rule 3: a slam at trick one, the leader's long suit: count the top honours, else play it
    // with our top cards.
    if (!decided && g.levelAdvanced != 0 && memoC && levelAtLeast('6') && ls != 0 &&
        t.tricks == 1 && lengthOf(P, ls) <= 3) {
        g.curSuit = ls;
        if (countTopHonours() <= 2 && opponentShowedOutOf(ls)) {
            g.playMemoL = ls;
            const Suit n = firstNotedSuit();
            if (n > 0 && n != ls && findAceKingSixCardSuit()) {
                note(g.chosenSuit);
                chooseDeclarerSideCard(decided);
            }
        } else if (ourSideHoldsTopCards(false) && card_action::playInCurrent(decided)) {
            g.playMemoE = ls;
        } else {
            restore(t);
        }
    }
    // Rule 4: the evaluated establishing suit with K-Q and the ace out: low to partner's king,
    // else the top.
    if (!decided && t.tricks <= 8 && memoC && levelAtMost('5') && E != 0 &&
        E == handPlayEvaluation(false) && findKingQueenSuitAceOut()) {
        if (!(rankOf(P, g.chosenSuit, 1) == kKing && card_action::lowestOfChosen(decided))) {
            commitPlayDecision(decided);
        }
    }
    // Rule 5: the evaluated establishing suit with a memo: straight to its own rules.
    if (!decided && memoC && E != 0 && E == handPlayEvaluation(false)) return LeadFlow::ToEstablish;
    // Rule 6: declarer's A-Q finesse suit of seven: the card in the suit to cash or set up.
    if (!decided && g.levelAdvanced != 0 && t.declarer && findAceQueenFinesseSuit(7) &&
        findSuitToCashOrEstablish(false)) {
        playChosenNotrumpSuit(decided);
    }
    // Rule 7: an honour doubleton: the top.
    if (!decided && levelAtMost('5') && findHonourDoubletonSuit()) commitPlayDecision(decided);
    // Rule 8: an A-Q split to lead low to, unless the leader's six-card K-9-8 suit waits with
    // partner short of honours.
    if (!decided && levelAtMost('5') && planAceQueenSplit()) {
        const bool kingNineEight = ls > 0 && ls != g.chosenSuit && workHandLength(ls) >= 6 &&
                                   workHandRank(ls, 2) == kKing && workHandRank(ls, 3) == kNine &&
                                   workHandRank(ls, 4) == kEight && rankOf(P, ls, 1) <= kSeven;
        if (!kingNineEight) card_action::lowestOfChosen(decided);
    }
    // Rule 9: partner's memo suit with an honour.
    if (!decided && g.levelAdvanced != 0 && memoC && firstPartnerMemoSuitWithTopHonour() > 0 &&
        findSuitToCashOrEstablish(false)) {
        partnerMemoSuitRules(t, g.chosenSuit, decided);
    }
    return LeadFlow::Next;
}

LeadFlow declarerLeadGroup9(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const Suit ls = t.longestSuit;
    const bool memoC = g.playMemoSuitC > 0;
    const auto partnerAboveChosenCard = [&] {
        return rankOf(P, g.chosenSuit, 1) > rankOf(L, g.chosenSuit, g.chosenCardIndex);
    };

    // Rule 1: the memo suit with partner's A-Q over the leader's ten: the top.
    if (!decided && memoC && !opponentsSetWithOne() && pickSuitByMemo(0) != 0 &&
        partnerAceQueenOverSeatTen()) {
        commitPlayDecision(decided);
    }
    // Rule 2: the memo suit longer than the chosen one, partner above the leader's low card:
    // low.
    if (!decided && memoC && !opponentsSetWithOne() && pickSuitByMemo(0) != 0 &&
        memoSuitLongerThanChosen() && low() && partnerAboveChosenCard()) {
        decided = 1;
    }
    // Rule 3: the leader's lead won by a queen or better, the master held: low in a suit to
    // cash or set up.
    const Suit cur = g.curSuit;
    if (!decided && !opponentsSetWithOne() && playedCount(cur) < 6 && g.lastTrick[1].seat == L &&
        g.lastTrick[2].rank >= kQueen &&
        (rankOf(P, cur, 1) >= kNine || (holds(P, cur) && rankOf(L, cur, 1) >= kNine)) &&
        holdsMasterCard() && !isRankAccountedFor(rankOf(L, cur, 2) - 1) &&
        findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
    }
    // Rule 4: early, the memo suit with partner's K opposite J-7: low.
    if (!decided && memoC && t.tricks <= 2 && pickSuitByMemo(0) != 0 && holds(L, g.chosenSuit) &&
        rankOf(P, g.chosenSuit, 1) > rankOf(L, g.chosenSuit, heldCountOfChosenSuit()) &&
        findKingOppositeJackSevenSuit() && low()) {
        decided = 1;
    }
    // Rule 5: the memo suit, partner above the leader's low card: low, unless a slam's noted
    // solid suit waits or an exit suit is there.
    if (!decided && memoC && !opponentsSetWithOne() && pickSuitByMemo(0) != 0 && low() &&
        partnerAboveChosenCard()) {
        const Suit n = firstNotedSuit();
        const bool slamSuitWaits =
            levelAtLeast('6') && t.tricks <= 2 && handPlayEvaluation(true) != 0 && n != 0 &&
            dealtTop(n) && workHandLength(n) <= 2 && rankOf(P, n, 2) >= kJack &&
            rankOf(L, n, 2) >= kJack && untouched(n) && !findSuitToRuffOrEstablish();
        if (!slamSuitWaits) {
            const Suit kept = g.chosenSuit;
            const bool exit = pickSuitForExit(false);
            g.chosenSuit = kept;
            if (!exit) decided = 1;
        }
    }
    // Rule 6: the leader's own plan suit.
    const Suit u = g.planSuit;
    if (!decided && u != 0 && holds(L, u) && g.planSeat == L) keptPlanRule(t, u, decided);
    // Rule 7: an honour doubleton opposite honour-nine-eight at the Advanced level: the top;
    // else a six-card suit with the queen third partner is void in: run it and note it.
    if (!decided && g.levelAdvanced != 0 && findHonourDoubletonOppositeHonourNineEight()) {
        commitPlayDecision(decided);
    }
    // The six-card suit: the card led is the top of the chosen suit as the tests leave it, so
    // the rule does not apply when the leader holds none of that suit.
    if (!decided && t.longestLength >= 6 && workHandRank(ls, 3) == kQueen &&
        rankOf(L, ls, 1) >= kQueen && !holds(P, ls) && planSuitFromFlags(0) &&
        !partnerCanWinElsewhere(false) && holds(L, g.chosenSuit)) {
        g.curSuit = ls;
        commitPlayDecision(decided);
        noteAndFlag(ls);
        return LeadFlow::Next;
    }
    // Rule 8: the leader's only suit, an opponent out of it, the contract near: low.
    if (!decided && pickSuitForExit(false) && holdsOnlyOneSuit()) {
        const Suit ch = g.chosenSuit;
        if (opponentShowedOutOf(ch) && lengthOf(L, ch) >= 3 && !opponentsSetWithOne() &&
            countHighCards(true, true) && rankOf(L, ch, 2) >= kTen && !wouldMakeContractWith(1) &&
            wouldMakeContractWith(heldCountOfChosenSuit() - 1) && low()) {
            decided = 1;
            return LeadFlow::Next;
        }
    }
    // Rule 9: an exit suit: the top.
    if (!decided && pickSuitForExit(false)) commitPlayDecision(decided);
    // Rule 10: dummy's untouched six-card counted suit of a nine-card fit after their A-K lead:
    // the lowest card.
    if (!decided && !t.declarer && C > 0 && workHandLength(C) == 6 && untouched(C) &&
        sideLengthInSuit(C) == 9 && dealtAceKing(g.ledCardSuit)) {
        lowestByCount(C, decided);
        g.cardChoiceMemoB = C;
    }
    // Rule 11: at trick one, declarer void in the suit won with a long suit lacking the master:
    // the side's card rules on the evaluated suit.
    if (!decided && t.tricks == 1 && t.declarer && !holds(L, W) && lengthWithDummy() <= 4 &&
        planSuitFromFlags(0) && C == g.curSuit && lengthOf(L, C) >= 6 && !holdsMasterInSuit(C)) {
        const Suit e = handPlayEvaluation(false);
        if (e != 0 && e != g.curSuit && masterSuitBesides(e) == 0 && holds(L, e)) {
            delegate(handPlayEvaluation(false), decided);
        }
    }
    // Rule 12: early with no memo, a nine-card evaluated suit: the side's card rules on it.
    if (!decided && (!lastOpponentBidByRho() || !markBlank()) && !memoC && t.tricks <= 2 &&
        planSuitFromFlags(0)) {
        const Suit e = handPlayEvaluation(false);
        if (e > 0 && lengthWithDummyOf(e) >= 9) delegate(e, decided);
    }
    // Rule 13: three notrump at the Advanced level, the left-hand opponent marked, vulnerable
    // opponents: the ten of the long minor under partner's king.
    if (!decided && g.levelAdvanced != 0 && levelIs('3') && !memoC && t.tricks <= 2 &&
        theirSeatMark() == lhoSeatLetter() && t.longestLength >= 5 &&
        (ls == kClubs || ls == kDiamonds) && rankOf(P, ls, 2) == kKing &&
        rankOf(P, ls, 3) <= kNine && rankOf(L, ls, 1) == kTen) {
        const Suit e = handPlayEvaluation(false);
        if (e > 0 && e != ls && rankOf(L, e, 4) == kJack && lengthWithDummyOf(ls) >= 9 &&
            pickSideSuitSeatIsVoidIn() && !ourSideHoldsTopCards(true) && theirSideVulnerable() &&
            planSuitFromFlags(0)) {
            g.playMemoL = g.curSuit;
            g.playPhaseChar = lhoSeatLetter();
            card_action::commitSuit(ls, decided);
        }
    }
    // Rule 14: at the Advanced level, the untouched solid establishing suit through the side's
    // card rules, else the cashing play.
    if (!decided && g.levelAdvanced != 0 && (!lastOpponentBidByRho() || !markBlank()) &&
        planSuitFromFlags(0) && g.playMemoL != g.curSuit) {
        if (E > 0 && untouched(E) && E != g.curSuit && dealtTop(E)) {
            delegate(E, decided);
        } else {
            chooseCashingPlay(decided);
        }
    }
    return LeadFlow::Next;
}
