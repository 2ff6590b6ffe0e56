#include "engine/core/play_state.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// The marked suit to play (bestMarkedSuit, or an equal one with better spot cards), in
// chosenSuit.
Suit takeMarkedSuit() {
    AGlobal& g = sharedGlobal();
    const Suit s = bestMarkedSuit();
    g.chosenSuit = s;
    preferEqualLengthMarkedSuit(s);
    return s;
}

// 7.2 The establishing suit, also the noted and the counted longest suit, from declarer.
void establishingSuitRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    g.curSuit = E;
    if (sidePlannedCurrentSuit()) {
        restore(t);
        return;
    }
    // 7.2a Between partner's two top cards, short: the leader's top card.
    if (lengthWithDummy() >= 9 && playedCount(E) == 4 && rankOf(P, E, 2) < rankOf(L, E, 1) &&
        rankOf(L, E, 1) < rankOf(P, E, 1) && rankOf(L, E, 2) < rankOf(P, E, 2) &&
        ourSideHoldsTopCards(false) && workHandLength(E) <= 3 && card_action::resumeTop(decided))
        return;
    // 7.2b The leader's jack or lower, our top cards and every suit ruled: the card by holding,
    // planned for partner when only the king and queen are out of an untouched 4-4 fit.
    if (lengthWithDummy() >= 8 && rankOf(L, E, 1) <= kJack && ourSideHoldsTopCards(false) &&
        ourSideRulesAllSuits() && card_action::playInCurrent(decided)) {
        g.planSuit = E;
        g.planFlag = 1;
        const bool forPartner =
            untouched(E) && sideLengthInCurrentSuit() == 8 && workHandLength(E) == 4 &&
            isRankAccountedFor(kAce) && !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) &&
            isRankAccountedFor(kJack) && isRankAccountedFor(kTen) && isRankAccountedFor(kNine);
        g.planSeat = forPartner ? P : L;
        return;
    }
    // 7.2c A-K dealt in a nine-card suit, partner with length: the top.
    if (lengthWithDummy() >= 9 && playedCount(E) < 4 && rankOf(L, E, 1) >= kKing &&
        dealtAceKing(E) &&
        (rankOf(P, E, 5) >= kSeven || (rankOf(P, E, 4) >= 5 && rankOf(L, E, 2) >= 5)) &&
        workHandLength(E) <= 3 && card_action::resumeTop(decided))
        return;
    // 7.2d The leader's king second, untouched, the jack out: the top, planned.
    if (lengthWithDummy() >= 9 && untouched(E) && rankOf(L, E, 2) == kKing && !dealtTop(E) &&
        lengthOf(P, E) >= 5 && workHandLength(E) >= 4 && !isRankAccountedFor(kJack) &&
        card_action::resumeTop(decided)) {
        card_action::notePlan(E, L, 0);
        return;
    }
    restore(t);
}

// 7.5d The marked suit t in curSuit.
bool markedSuitPlanRules(const DeclarerLeadTerms& t, Suit s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const bool noAceAround = played(s, 1) != kAce && rankOf(L, s, 1) != kAce &&
                             rankOf(P, s, 1) != kAce && rankOf(P, s, 1) >= kTen &&
                             !partnerLacksCardAtCount();
    // 7.5d1 Six notrump, the queen second opposite partner's eight third: low.
    if (g.levelAdvanced != 0 && levelIs('6') && t.declarer && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kJack) && rankOf(L, s, 2) == kQueen && rankOf(P, s, 3) == kEight &&
        !partnerLacksCardAtCount() && s == g.countedLongestSuit &&
        findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        return true;
    }
    // 7.5d2 Planned, no ace anywhere, partner's long suit with a low top: low, planned.
    if (g.levelAdvanced != 0 && sidePlannedCurrentSuit() && noAceAround &&
        pickLongSuitPartnerLowTop() && low()) {
        g.planSeat = L;
        g.planSuit = g.chosenSuit;
        decided = 1;
        return true;
    }
    // 7.5d3 One card out, our master sequence: low with the top cards, else the top.
    if (g.levelAdvanced != 0 && sideLengthInCurrentSuit() + playedCountInSuit(false) == 12 &&
        ourSideHasMasterSequence()) {
        if (!(ourSideHoldsTopCards(false) && card_action::lowestOfChosen(decided))) {
            commitPlayDecision(decided);
        }
        return true;
    }
    // 7.5d4 Planned, no ace anywhere: the top.
    if (g.levelBasic == 0 && sidePlannedCurrentSuit() && noAceAround &&
        card_action::resumeTop(decided))
        return true;
    // 7.5d5 The contract at risk, a side singleton whose master leads back: its top.
    if (opponentsSetWithOne() && pickSideSingleton() && chosenSuitPlayable() &&
        masterSuitBesides(g.curSuit) == g.chosenSuit && chosenSuitSafeToLead()) {
        commitPlayDecision(decided);
        return true;
    }
    return false;
}

// 7.5e The marked suit again, by the two hands' honours. Answers true when a rule
// applied.
bool markedSuitHonourRules(const DeclarerLeadTerms& t, Suit s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    const Suit W = t.lastWinnerSuit;
    // 7.5e1 Partner's seven-card K-x-x-9 suit under the leader's king doubleton: low.
    if (sidePlannedCurrentSuit() && lengthOf(P, s) >= 7 && rankOf(P, s, 1) >= kKing &&
        rankOf(P, s, 4) == kNine && rankOf(L, s, 1) >= kKing && lengthOf(L, s) <= 2 &&
        !isRankAccountedForInChosen(kQueen) && lacksMasterOutsideSuit(s, false) && low()) {
        decided = 1;
        g.playMemoI = s;
        return true;
    }
    // 7.5e2 Planned, partner's queen or better over the leader's doubleton: the top.
    if (sidePlannedCurrentSuit() && nextCardIsSafe() && rankOf(P, s, 1) >= kQueen &&
        lengthOf(L, s) <= 2) {
        commitPlayDecision(decided);
        return true;
    }
    // 7.5e3 A singleton ace with the top cards: cash it.
    if (findSingletonAceWithTopCards()) {
        commitPlayDecision(decided);
        return true;
    }
    // 7.5e4 Tens or better in both hands: the leader's second-lowest card over partner's second.
    const int k = heldCountOfCurrentSuit();
    const Rank secondLowest = rankOf(L, g.curSuit, k - 1);
    if (rankOf(P, s, 1) >= kTen && rankOf(L, s, 1) >= kTen && workHandLength(s) >= 3 &&
        nextCardIsSafe() && k >= 2 && secondLowest > rankOf(P, g.curSuit, 2) &&
        secondLowest <= kNine && low()) {
        decided = 1;
        g.chosenCardIndex -= 1;
        return true;
    }
    // 7.5e5 Queens or better in both hands, the ace out: the top.
    if (rankOf(P, s, 1) >= kQueen && rankOf(L, s, 1) >= kQueen && lengthOf(L, s) >= 2 &&
        nextCardIsSafe() && !isRankAccountedFor(kAce) && card_action::resumeTop(decided))
        return true;
    // 7.5e6 A-J opposite ten-nine: the top.
    if (g.playMemoSuitC >= 2 && findAceJackOppositeTenNineSuit()) {
        g.playMemoI = g.chosenSuit;
        commitPlayDecision(decided);
        return true;
    }
    // 7.5e7 Partner's higher top card, the leader's higher second: low, noted.
    if (ourSideHoldsTopCards(true) && lengthOf(L, s) >= 2 && lengthOf(P, s) >= 2 &&
        rankOf(L, s, 1) < rankOf(P, s, 1) && rankOf(L, s, 2) > rankOf(P, s, 2) &&
        sideLengthInSuit(s) + playedCountInChosenSuit() >= 11 && !kingDoubletonOppositeLow() &&
        planSuitFromFlags(1) && low()) {
        decided = 1;
        g.declarerPlayNoteFlag = 1;
        note(g.chosenSuit);
        return true;
    }
    // 7.5e8 Nine cards dealt A-K-Q, only the ten out: the top.
    if (lengthWithDummyOfChosen() == 9 && dealtTop(s) && !isRankAccountedForIn(s, kTen) &&
        isRankAccountedForIn(s, kNine) && workHandRank(s, 2) >= kQueen && untouched(s)) {
        commitPlayDecision(decided);
        return true;
    }
    // 7.5e9 The establishing suit with partner's higher top: the top.
    if (E == s && rankOf(P, E, 1) > workHandRank(E, 1) && workHandRank(E, 2) >= kNine &&
        workHandLength(E) >= 3 && nextCardIsSafeInSuit(E)) {
        commitPlayDecision(decided);
        return true;
    }
    // 7.5e10 Six notrump at the second trick with no establishing suit: low in the suit to
    // continue.
    const Suit ch = g.chosenSuit;
    if (rankOf(P, ch, 4) == kJack && lengthWithDummyOf(W) <= 5 && playedCount(W) == 4 &&
        !dealtTop(W) && lengthOf(P, ch) <= 4 && !kingDoubletonOppositeLow() && E == 0 &&
        levelIs('6') && t.tricks == 1 && holds(L, g.curSuit) && untouched(ch) &&
        !planSuitFromFlags(1) && lengthWithDummy() == 8 && chooseSuitToContinue()) {
        const Suit c2 = g.chosenSuit;
        if (untouched(c2) && lengthWithDummyOf(c2) == 8 && rankOf(P, c2, 1) == kTen &&
            lengthOf(P, c2) == 3 && low()) {
            decided = 1;
            return true;
        }
    }
    return false;
}

// 7.5f The marked suit by the leader's own holding.
void markedSuitHoldingRules(const DeclarerLeadTerms& t, Suit s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    const Suit C = g.countedLongestSuit;
    g.chosenSuit = s;
    // 7.5f1 Partner's ten or better, no plan flag on the suit: low.
    if (rankOf(P, s, 1) >= kTen && workHandRank(s, 3) != kQueen && !kingDoubletonOppositeLow() &&
        !(E == g.curSuit && levelAtLeast('6') && t.tricks <= 4 && holds(L, E) && dealtTop(E)) &&
        !planSuitFromFlags(1) && low()) {
        decided = 1;
        return;
    }
    // 7.5f2 At the second trick, A-Q over the suit led with the king out: wait.
    const Rank p1 = rankOf(P, s, 1);
    if (t.tricks == 1 && p1 > 0 && p1 <= kNine && rankOf(L, s, 1) == kAce &&
        rankOf(L, s, 2) == kQueen && !isRankAccountedFor(kKing) && g.ledCardRank <= 6 &&
        g.ledCardSuit == s) {
        restore(t);
        return;
    }
    // 7.5f3 Two cards out, the left-hand opponent marked in the suit won: low.
    if (p1 > 0 && p1 <= kNine && g.curSuit == s && rankOf(P, s, 2) < rankOf(L, s, 2) &&
        rankOf(L, s, 2) <= kNine && !opponentsSetWithOne() && holdsMasterCard() &&
        lhoMarkInWinnerSuit() && sideLengthInCurrentSuit() + playedCountInSuit(false) == 11 &&
        findSuitToCashOrEstablish(false) && low()) {
        g.declarerPlayNoteFlag = 1;
        decided = 1;
        return;
    }
    // 7.5f4 The leader's queen third over partner's low cards in a seven-card suit: low.
    if (rankOf(L, s, 3) == kQueen && rankOf(L, s, 4) >= kEight && p1 > 0 && p1 < rankOf(L, s, 4) &&
        untouched(g.curSuit) && !isRankAccountedFor(kJack) && lengthWithDummy() == 7 &&
        findSuitToCashOrEstablish(false) && low()) {
        decided = 1;
        return;
    }
    // 7.5f5 The leader's six cards with the jack third, the left-hand opponent marked: low.
    if (p1 <= kNine && holds(L, s) && !planMemoBOpenForCurrent() && !planFlagTest() &&
        !opponentsSetWithOne() && workHandRank(s, 3) == kJack && workHandLength(s) >= 6 &&
        !isRankAccountedForInChosen(kAce) && lhoSuitMark() && findSuitToCashOrEstablish(false) &&
        low()) {
        decided = 1;
        return;
    }
    // 7.5f6 Six notrump, the establishing suit with the queen second: low.
    if (levelIs('6') && E == s && untouched(E) && workHandRank(E, 2) == kQueen &&
        !isRankAccountedForInChosen(kAce) && lengthOf(P, s) >= 5 && lengthWithDummyOf(s) >= 8 &&
        findSuitToCashOrEstablish(true) && low()) {
        decided = 1;
        return;
    }
    // 7.5f7 The leader's ace of a nine-card suit, the king and jack out: the top.
    if (p1 <= kNine && rankOf(L, s, 1) == kAce && !ourSideHoldsTopCards(false) &&
        !opponentsSetWithOne() && untouched(s) && lengthWithDummyOf(s) >= 9 &&
        !isRankAccountedForInChosen(kKing) && !isRankAccountedForInChosen(kJack) &&
        findQueenThirdSevenCardSuit() && card_action::resumeTop(decided))
        return;
    // 7.5f8 The leader's own suit without a plan: its lowest card from the ten up.
    if (p1 <= kNine && holds(L, s) && !planMemoBOpenForCurrent() && !planFlagTest() &&
        (ourSideHoldsTopCards(false) || !opponentsSetWithOne()) &&
        !(pickSideSuitSeatIsVoidIn() && ourSideHoldsTopCards(true) &&
          partnerHonoursAllWinChosen() && findSuitToCashOrEstablish(true)) &&
        chooseLowestTenOrBetter()) {
        decided = 1;
        return;
    }
    // 7.5f9 Planned, the queen third, partner void: the top, planned. The top is of the chosen
    // suit as the rules above left it; a leader void there has nothing to lead by this rule.
    if (g.levelAdvanced != 0 && sidePlannedCurrentSuit() && workHandRank(g.curSuit, 3) == kQueen &&
        !holds(P, g.curSuit) && holds(L, g.chosenSuit)) {
        g.planSeat = L;
        g.planSuit = g.chosenSuit;
        commitPlayDecision(decided);
        return;
    }
    // 7.5f10 Masters in both long suits, one dealt solid and long: the top. The top is of the
    // chosen suit as the rules above left it, so it must be one of the two suits the leader
    // holds; a marked suit he is void in has nothing to lead by this rule.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (longSuitsPattern(a, b) && holdsMasterInSuit(a) && holdsMasterInSuit(b) &&
        ((dealtTop(b) && lengthOf(L, b) >= 3 && lengthOf(P, a) <= 1) ||
         (dealtTop(a) && lengthOf(L, a) >= 3 && lengthOf(P, b) <= 1)) &&
        holds(L, g.chosenSuit)) {
        commitPlayDecision(decided);
        return;
    }
    // 7.5f11 Six notrump, dummy's long counted suit run down to the nine: the top, planned.
    const Suit c = g.curSuit;
    const PlanMemo& mb = g.planMemoB;
    if (!holds(P, c) && g.playMemoSuitC >= 2 && levelIs('6') && holdsMasterCard() &&
        masterSuitBesides(c) > 0 && !t.declarer && C == c && workHandLength(C) >= 6 &&
        played(C, 1) == kNine && rankOf(L, C, 3) >= kNine && lengthWithDummy() >= 8 &&
        !opponentsSetWithOne() && mb.seat == P && mb.suit == c && mb.flag != 0 &&
        card_action::resumeTop(decided)) {
        card_action::notePlan(g.chosenSuit, L, 1);
        note(g.chosenSuit);
        return;
    }
    restore(t);
}

}  // namespace

LeadFlow declarerLeadGroup7(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;

    // 7.1 Early in a small contract, the leader's singleton opposite partner's solid ace
    // suit: low towards it.
    if (!decided && t.tricks <= 4 && levelAtMost('3') && findSuitByLength(0, true)) {
        const Suit d = g.curSuit;
        if (lengthOf(L, d) == 1 && rankOf(P, d, 1) == kAce && partnerMemoSuitSolidSequence()) {
            note(d);
            g.chosenSuit = d;
            if (findSuitToCashOrEstablish(true)) {
                g.chosenSuit = d;
                if (sidePlannedChosenSuit() && low()) decided = 1;
            }
        }
    }
    // 7.2 Declarer's establishing suit, noted for notrump and longest.
    if (!decided && E > 0 && t.declarer && holds(L, E) && g.notrumpLeadSuit == E && E == C &&
        !countWinnersWithPartner(0)) {
        establishingSuitRules(t, decided);
    }
    // 7.3 An A-Q suit opposite the ten, planned: the top.
    if (!decided && levelAtMost('5') && planAceQueenOppositeTenSuit()) {
        commitPlayDecision(decided);
    }
    // 7.4 Six notrump, the counted suit K-10 doubleton opposite partner's five: the top,
    // planned.
    if (!decided && levelIs('6') && t.planFlagSet && ourSideRulesAllSuits() && t.declarer &&
        C > 0 && rankOf(L, C, 1) >= kKing && rankOf(P, C, 1) >= kKing && rankOf(P, C, 2) >= kTen &&
        lengthOf(P, C) >= 5 && rankOf(L, C, 2) >= kTen && lengthOf(L, C) == 2 && untouched(C) &&
        !isRankAccountedForIn(C, kQueen) && !lacksMasterOutsideSuit(C, false)) {
        card_action::commitSuit(C, decided);
        card_action::notePlan(C, L, 0);
    }
    // 7.5 The marked suits, with a plan flag set and every suit ruled.
    if (decided || !t.planFlagSet || !ourSideRulesAllSuits()) return LeadFlow::Next;
    // 7.5a Six notrump, partner's K-Q-x over the leader's small cards: low.
    if (levelIs('6') && partnerHoldsKQx()) {
        const Suit s = g.chosenSuit;
        if (holds(L, s) && rankOf(L, s, 1) <= kJack && untouched(s) && low()) {
            decided = 1;
            return LeadFlow::Next;
        }
    }
    // 7.5b Six notrump, a seven-card suit low third: low, noted.
    if (levelIs('6') && pickSuitLowThirdSevenCards() && low()) {
        decided = 1;
        noteAndFlag(g.chosenSuit);
        return LeadFlow::Next;
    }
    // 7.5c A marked suit running on our side with a promoted honour: its top, and the lead is
    // made.
    takeMarkedSuit();
    if (g.chosenSuit != 0 && levelAtMost('5') && holdsNoAce() && findPartnerAceSuit() &&
        findSuitWithPromotedHonour(true)) {
        const Suit c = g.chosenSuit;
        const int total = sideLengthInSuit(c) + playedCountInChosenSuit();
        if ((total > 11 || (total == 11 && !opponentShowedOutOf(c))) && !chosenSuitHoldsTenace() &&
            !opponentsSetWithOne() && chosenSuitMarkedForSide() != c) {
            commitPlayDecision(decided);
            return LeadFlow::Return;
        }
    }
    // 7.5d The marked suit by the side's plan.
    takeMarkedSuit();
    if (g.chosenSuit == 0 || chosenSuitMarkedForSide() == g.chosenSuit) {
        restore(t);
        return LeadFlow::Next;
    }
    g.curSuit = g.chosenSuit;
    if (markedSuitPlanRules(t, g.chosenSuit, decided)) return LeadFlow::Next;
    // 7.5e The marked suit by the honours of the two hands.
    const Suit u = takeMarkedSuit();
    if (markedSuitHonourRules(t, u, decided)) return LeadFlow::Next;
    // 7.5f The marked suit by the leader's holding.
    markedSuitHoldingRules(t, u, decided);
    return LeadFlow::Next;
}
