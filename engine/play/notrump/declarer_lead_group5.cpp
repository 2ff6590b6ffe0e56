#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/leading/suit_stats_choice.h"
#include "engine/play/notrump/chosen_suit_by_plan.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/kept_suit_rules.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

// 5.4 The suit the side noted earlier (playMemoSuitB): towards partner, by its honours,
// or through the kept-suit rules.
void notedMemoSuitRule(const DeclarerLeadTerms& t, Suit b, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit W = t.lastWinnerSuit;
    const bool trigger = findSuitToLeadTowardsPartner() ||
                         (playedCount(b) == 3 && memoSuitAceOnlyOut()) ||
                         (t.tricks == 1 && levelIs('3') && !ourSideHasMasterSequence() &&
                          findKingOppositeDealtJackSuit());
    if (trigger && levelAtMost('6')) {
        const Suit s = g.chosenSuit;
        // 5.4a At trick one, a long suit won: the side's card rules play it.
        if (t.tricks == 1 && W != s && sideLengthInSuit(W) > 5) {
            delegate(W, decided);
            return;
        }
        // 5.4b Late in the suit without its master, a solid suit elsewhere and this one missing
        // the jack and ten: the side's card rules on it.
        if (playedCount(s) == 8 && !holdsMasterInSuit(s) && g.countedLongestSuit == 0 &&
            findThreeHonourSuitJackTenOut()) {
            delegate(g.chosenSuit, decided);
            return;
        }
        // 5.4c The leader's jack or lower, no king opposite a jack: low.
        if (rankOf(L, s, 1) <= kJack && !findKingOppositeDealtJackSuit() &&
            card_action::lowestOfChosen(decided))
            return;
        // 5.4d Untouched, the leader's ten third of four and partner's ten, the ace out: low.
        if (untouched(s) && rankOf(L, s, 3) >= kTen && lengthOf(L, s) >= 4 &&
            rankOf(P, s, 1) >= kTen && !isRankAccountedForInChosen(kAce) &&
            card_action::lowestOfChosen(decided))
            return;
        // 5.4e Otherwise its top card.
        card_action::commitSuit(s, decided);
        return;
    }
    // 5.4f Partner's ace suit with the ten: the top.
    if (findPartnerAceSuitWithTen()) {
        commitPlayDecision(decided);
        return;
    }
    // 5.4g Six notrump early, king-queen in the noted suit and dummy's long suit: the queen or
    // the card by holding.
    const Suit C = g.countedLongestSuit;
    const auto kingQueen = [&](Seat s) {
        return rankOf(s, b, 1) == kKing && rankOf(s, b, 2) == kQueen;
    };
    if (t.tricks <= 3 && C > 0 && lengthOf(dummySeat(), C) >= 6 && levelIs('6') &&
        played(b, 1) <= kKing && holds(L, b) && (kingQueen(L) || kingQueen(P)) && !dealtTop(b)) {
        g.curSuit = b;
        if (rankOf(L, b, 2) == kQueen && card_action::resumeTop(decided)) return;
        card_action::playInCurrent(decided);
        return;
    }
    // 5.4h A small contract, the short side of an untouched suit: the top of the noted suit.
    if (g.playMemoSuitC > 0 && levelAtMost('5') && findUnplayedSuitShortOppositeLength() &&
        b == g.chosenSuit) {
        commitPlayDecision(decided);
        g.playRuleFlagA = 1;
        return;
    }
    // 5.4i Trick two of three notrump, the leader's flagged note on the suit: its top.
    const PlanMemo& mb = g.planMemoB;
    if (g.playMemoSuitC > 0 && t.tricks == 2 && levelIs('3') && b == g.chosenSuit && mb.seat == L &&
        mb.suit == b && mb.flag != 0 && b != g.ledCardSuit && g.ledCardRank <= 4) {
        commitPlayDecision(decided);
        return;
    }
    // 5.4j Trick one of three notrump with plenty of aces and points: the card as it stands,
    // when it is a card the leader holds.
    if (g.playMemoSuitC == 0 && t.tricks == 1 && levelIs('3') && workHandLength(b) > 0 &&
        b != g.chosenSuit && mb.suit == 0 && g.ledCardRank <= 4 && t.longestLength <= 4 &&
        aceCount() >= 3 && partnershipHcp() >= 26 &&
        rankOf(L, g.chosenSuit, g.chosenCardIndex) != kNoCard) {
        decided = 1;
        return;
    }
    // 5.4k The kept-suit rules; a suit with the three top honours is noted. The finder answers
    // that suit in chosenSuit, and the lead goes with it at the card the kept-suit rules chose;
    // when the leader holds no such card of it, their card stays the answer and the other
    // suit is only noted.
    playKeptNotrumpSuitRules(decided);
    const Suit led = g.chosenSuit;
    if (findLongSuitWithTopThreeHonours()) {
        noteAndFlag(g.chosenSuit);
        if (decided && rankOf(L, g.chosenSuit, g.chosenCardIndex) == kNoCard) g.chosenSuit = led;
    }
    if (decided) findSuitToReachPartner();
}

// 5.6 The remembered suit playMemoE at the Advanced level.
void rememberedSuitRule(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit e = g.playMemoE;
    g.curSuit = e;
    g.chosenSuit = e;
    // 5.6a The leader's short honours in a planned suit dealt A-K-Q: its top card.
    if (ourSideHoldsTopCards(false) && rankOf(L, e, 1) >= kQueen && lengthOf(L, e) <= 2 &&
        sidePlannedCurrentSuit() && dealtTop(e) && nextCardIsSafe() &&
        card_action::resumeTop(decided))
        return;
    // 5.6b Noted for partner, the leader's top card equal to partner's: unblock it.
    const bool forPartner = currentSeatSuitStatA() == P;
    if (forPartner && ourSideHoldsTopCards(false) && lengthOf(P, e) >= 2 &&
        isEquivalentUp(rankOf(P, e, 1), rankOf(L, e, 1)) && ourSideWinnersAfterPlay() &&
        card_action::resumeTop(decided))
        return;
    // 5.6c Noted for partner: low to partner's winners.
    if (forPartner && ourSideHoldsTopCards(false) && card_action::lowestOfChosen(decided)) return;
    // 5.6d Noted for the leader, with the master: its top.
    if (currentSeatSuitStatA() == L && holdsMasterCard() && card_action::resumeTop(decided)) return;
    restore(t);
}

// 5.8 The last tricks of a slam, or with the contract at risk, after partner's entry rule.
// Answers true when the search goes straight on with group 6.
bool lateEntryRule(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const bool atRisk = opponentsSetWithOne();
    std::int32_t a = 0;
    std::int32_t b = 0;
    // 5.8a A slam at risk with no master in the two long suits: the card by holding.
    if (levelAtLeast('6') && t.tricks <= 11 && atRisk && longSuitsPattern(a, b) &&
        !holdsMasterInSuit(a) && !holdsMasterInSuit(b) && !ourSideWinnersAfterPlay() &&
        planSuitFromFlags(0) && card_action::playInCurrent(decided))
        return true;
    const Suit ch = g.chosenSuit;
    // 5.8b Middle cards only in both hands: plan the suit for the leader.
    if (lengthOf(L, ch) >= 2 && rankOf(L, ch, 2) <= kQueen && rankOf(P, ch, 2) <= kQueen) {
        g.planSeat = L;
        g.planSuit = ch;
        return false;
    }
    // 5.8c A master elsewhere where partner is void and has no other winner: cash it.
    const Suit w = masterSuitBesides(ch);
    if (w > 0 && !holds(P, w) && !partnerCanWinElsewhere(true)) {
        card_action::commitSuit(w, decided);
        return false;
    }
    // 5.8d Partner's singleton above the leader's: cash the master where partner has one card.
    if (rankOf(P, ch, 1) > rankOf(L, ch, 1) && w > 0 && lengthOf(P, w) == 1 &&
        lengthOf(L, ch) <= 1 && lengthOf(P, ch) == 1) {
        card_action::commitSuit(w, decided);
        return false;
    }
    // 5.8e At risk, a long suit headed by the leader's master and dealt A-K-Q: start it.
    if (w > 0 && atRisk && longSuitsPattern(a, b)) {
        const auto ready = [&](Suit x) {
            return holdsMasterInSuit(x) && dealtTop(x) && played(x, 1) <= kTen;
        };
        const bool readyA = ready(a);
        if (readyA || ready(b)) {
            g.chosenSuit = readyA ? a : b;
            if (ourSideHoldsTopCards(true) && lengthOf(P, b) <= 2 && lengthOf(L, b) >= 3 && low()) {
                decided = 1;
                return true;
            }
            commitPlayDecision(decided);
        }
    }
    return false;
}

// 5.16 A long suit missing the ace and king at the Advanced level.
bool longSuitAceKingOutRule(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit led = g.ledCardSuit;
    // 5.16a Early, short in the suit led, A-x-x opposite Q-x-x: low; note the evaluated suit.
    const Suit h = handPlayEvaluation(true);
    if (t.tricks <= 2 && workHandLength(led) <= 2 && lengthOf(P, led) <= 1 && h != 0 &&
        dealtTop(h) && findAceTripletOppositeQueenTriplet() && low()) {
        decided = 1;
        g.chosenSuitMemo = h;
        g.planSuit = 0;
        g.planSeat = 0;
        return false;
    }
    // 5.16b Untouched, the leader short but holding two: low, planned for the leader.
    const Suit ch = g.chosenSuit;
    if (untouched(ch) && workHandLength(ch) <= 2 && lengthOf(L, ch) >= 2 &&
        findSuitToCashOrEstablish(true) && !pickSuitByHonourCombination(false) &&
        planLongSuitMissingAceKing() && low()) {
        note(g.chosenSuit);
        g.planSuit = g.chosenSuit;
        g.planSeat = L;
        decided = 1;
        return true;
    }
    // 5.16c The evaluated suit is the noted one: the side's card rules.
    if (handPlayEvaluation(true) == g.chosenSuitMemo) {
        chooseDeclarerSideCard(decided);
        return false;
    }
    // 5.16d Trick one, our top cards in a short holding: the card by holding.
    if (t.tricks == 1 && ourSideHoldsTopCards(false) && sideLengthInCurrentSuit() <= 2 &&
        planSuitFromFlags(0) && card_action::playInCurrent(decided))
        return true;
    // 5.16e Partner's A-K-J fourth with a master outside: the top; else by the controls.
    if (levelAtMost('3') && findPartnerAceKingJackFourSuit() &&
        !lacksMasterOutsideSuit(g.chosenSuit, false)) {
        commitPlayDecision(decided);
        return false;
    }
    playChosenSuitHonourRule(decided);
    return false;
}

}  // namespace

LeadFlow declarerLeadGroup5(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit C = g.countedLongestSuit;
    const Suit E = g.establishSuit;
    const bool advancedMemo = g.levelAdvanced != 0 && g.playMemoSuitC > 0;

    // 5.1 Dummy early with the counted suit K-x-x-9-x: drive the ace.
    if (!decided && t.tricks <= 4 && !t.declarer && C > 0 && chooseLongestKingSuitToDriveAce()) {
        commitPlayDecision(decided);
    }
    // 5.2 A queen doubleton opposite the ten: low from the jack or lower, else the top
    // unless the suit holds the three top honours.
    if (!decided && g.levelAdvanced != 0 && planQueenDoubletonOppositeTen() && levelAtMost('6')) {
        if (!(rankOf(L, g.chosenSuit, 1) <= kJack && card_action::lowestOfChosen(decided)) &&
            !findLongSuitWithTopThreeHonours()) {
            commitPlayDecision(decided);
        }
    }
    // 5.3 After the left-hand opponent bid, an untouched suit with middle honours: low.
    if (!decided && lastOpponentBidByLho() && pickSuitBothLowThirdAceQueenOut()) {
        card_action::lowestOfChosen(decided);
    }
    // 5.4 The suit the side noted earlier.
    if (!decided && g.playMemoSuitB != 0) notedMemoSuitRule(t, g.playMemoSuitB, decided);
    // 5.5 The remembered suit, the right-hand opponent out of it: partner's noted card.
    if (!decided && advancedMemo && g.playMemoE != 0 && rhoShownOutOfMemoSuit()) {
        if (!(g.curSuit != 0 && currentSeatSuitStatA() == P && card_action::resumeTop(decided))) {
            restore(t);
        } else {
            g.chosenCardIndex = 1;
        }
    }
    // 5.6 The remembered suit by the hand it was noted for.
    if (!decided && advancedMemo && g.playMemoE != 0) rememberedSuitRule(t, decided);
    // 5.7 Late in six notrump, the remembered void suit: cash the master beside it.
    if (!decided && advancedMemo && t.tricks >= 8 && levelIs('6') && pickSideSuitSeatIsVoidIn() &&
        !holds(P, g.chosenSuit)) {
        const Suit v = g.chosenSuit;
        if (runSuitAfterHonourSplit(decided) && masterSuitBesides(v) > 0 && g.playMemoL == v) {
            card_action::commitSuit(masterSuitBesides(g.playMemoL), decided);
            g.planSeat = L;
            g.planSuit = g.chosenSuit;
        }
    }
    // 5.8 The last tricks of a slam or with the contract at risk.
    if (!decided && advancedMemo && t.tricks >= 8 && (levelAtLeast('6') || opponentsSetWithOne()) &&
        runSuitAfterHonourSplit(decided) && lateEntryRule(t, decided))
        return LeadFlow::Next;
    // 5.9 The last three tricks: low in the suit led to the last trick.
    if (!decided && advancedMemo && t.tricks >= 10 &&
        (levelAtLeast('6') || opponentsSetWithOne()) && winnerSuitWasLedSuit() &&
        pickSuitFromSuitStats() == 0 && low()) {
        decided = 1;
        return LeadFlow::Next;
    }
    // 5.10 Two long suits, one headed by the leader's master, neither blocking partner:
    // cash the master.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!decided && longSuitsPattern(a, b) && (holdsMasterInSuit(a) || holdsMasterInSuit(b)) &&
        noSuitBlocksPartner()) {
        g.chosenSuit = holdsMasterInSuit(a) ? a : b;
        g.chosenCardIndex = 1;
        decided = 1;
    }
    // 5.11 In a slam, a suit to unblock and an exit: the top.
    if (!decided && g.playMemoSuitC > 0 && levelAtLeast('6') && findSuitForUnblock() &&
        pickSuitForExit(false)) {
        commitPlayDecision(decided);
    }
    // 5.12 In a slam with no establishing suit, an untouched A-K-J suit: the jack under
    // partner, else the top; planned.
    if (!decided && advancedMemo && levelAtLeast('6') && findSuitForUnblock() && E == 0) {
        const Suit s = findAceKingJackSuit();
        if (s != 0) {
            g.chosenSuit = s;
            if (rankOf(L, s, 2) == kJack && low()) {
                g.planSeat = P;
                decided = 1;
            } else {
                commitPlayDecision(decided);
                g.planSeat = L;
            }
            g.planSuit = s;
            g.planFlag = 1;
            return LeadFlow::Next;
        }
    }
    // 5.13 A suit to unblock, the establishing suit not long: the cashing play.
    if (!decided && advancedMemo && (levelAtLeast('6') || opponentsSetWithOne()) &&
        findSuitForUnblock() && (E == 0 || E == g.chosenSuit || lengthWithDummyOf(E) <= 8)) {
        g.curSuit = g.chosenSuit;
        chooseCashingPlay(decided);
    }
    // 5.14 Every suit the leader holds planned for it: the side's card rules on that suit.
    if (!decided && pickSuitFromSuitStats() != 0) {
        note(g.chosenSuit);
        chooseDeclarerSideCard(decided);
    }
    // 5.15 The leader's singleton opposite a seven-card suit with the jack third: lead it.
    if (!decided && findSuitByLength(-1, false) && lengthOf(L, g.curSuit) == 1 &&
        chooseLowestOrTopInSuit() != 0 && findSuitToCashOrEstablish(false)) {
        decided = 1;
        g.chosenSuit = g.curSuit;
        note(g.curSuit);
    }
    // 5.16 A long suit missing the ace and king.
    if (!decided && g.levelAdvanced != 0 && !findLedSuitHonourToReturn() &&
        planLongSuitMissingAceKing() && longSuitAceKingOutRule(t, decided))
        return LeadFlow::Next;
    // 5.17 A second long suit beside the evaluated one with partner's honour in the memo
    // suit: the evaluated honour suit.
    const Suit pmB = g.playMemoSuitB;
    if (!decided && pmB != 0 && hasSecondLongSuitBesidesEvaluated() && memoSuitHonourGapTest() &&
        rankOf(P, pmB, 1) >= kTen) {
        playEvaluatedHonourSuit(decided);
    }
    return LeadFlow::Next;
}
