#include "engine/play/north_play/declarer_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestOfChosen;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

void reset() { resetPlayTargets(1); }

// What the rows read once at entry.
struct Plan {
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Suit trumps = kNoSuit;
    Suit suit = kNoSuit;      // the plan suit, also the current suit at entry
    Suit lastSuit = kNoSuit;  // the suit that won the last trick
    int tricks = 0;
    bool trumpsDrawn = false;
    bool declarer = false;
    char level = '0';
};

// The seat's plan is on: planSeat is the seat.
bool seatsPlan(const Plan& plan) { return sharedGlobal().planSeat == plan.seat; }

// After the card chosen in the plan suit (R10): whether the plan goes on, and whether the top
// card replaces it.
void afterPlanCard(const Plan& plan) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    const Suit t = plan.trumps;
    if (!g.suitChoiceFlags[1]) {
        reset();
        return;
    }
    const Suit memo = g.chosenSuitMemo;
    if (memo != c && memo != t) {
        // A long trump fit keeps the plan; a suit noted for partner's crossing wins at once when
        // one more trick would set the contract.
        if (g.planTrickTarget >= 10) return;
        if (g.planMemoD[1] == c && g.planMemoD[2] == plan.partner && opponentsWouldSetWith(1, false)) {
            g.playRuleFlagB = 0;
            g.chosenCardIndex = 1;
            return;
        }
    }
    if (memo == c && memo != t && holdsMasterCard() && out(c, 8) == kNoCard && !g.planFlag) {
        g.chosenCardIndex = 1;
        return;
    }
    // In a small slam, the long side suit dummy cannot ruff: the top card and the plan stays.
    const bool slamLongSuit =
        memo != kNoSuit && p(memo, 1) == kNoCard && !plan.trumpsDrawn && eval(memo, 4) >= kEight &&
        findSideSuitWithMaster(c) == 0 && plan.tricks <= 4 && plan.level == '6' && memo == c &&
        memo != t && !plan.declarer && memo == g.countedLongestSuit && !holdsMasterCard() &&
        out(c, 4) != kNoCard && out(c, 5) == kNoCard && !g.planFlag;
    if (slamLongSuit) {
        g.chosenCardIndex = 1;
        return;
    }
    reset();
}

// After the card chosen when the plan suit won the last trick (R18).
void afterPlanSuitWon(const Plan& plan, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    const Suit t = plan.trumps;
    const Suit g0 = plan.suit;
    // 1. Small slam with the trump plan: the seat's master trump while partner has none.
    if (!plan.trumpsDrawn && g.trumpSafetyFlag && plan.level == '6' && g0 == g.chosenSuitMemo &&
        g.playRuleFlagC && g0 == t && holdsMasterCard() && p(t, 1) == kNoCard) {
        commitTop(c, decided);
        return;
    }
    // 2. Below the slam level, eight trumps and an opponent out of them: cash the only side
    // suit left beside the trumps when the seat holds five of it headed by the ace-king. The
    // card already chosen in the plan suit stands when the test fails.
    const Suit chosen = g.chosenSuit;
    if (!plan.trumpsDrawn && g.trumpSafetyFlag && plan.level <= '5' && g0 == t &&
        !g.playRuleFlagC && g.chosenSuitMemo == 0 && topTrumpBeatsOpponents(true) &&
        onlySideSuitWithTrumps()) {
        const Suit x = g.chosenSuit;
        if (s(x, 2) == kKing && s(x, 5) != kNoCard && g.planTrickTarget <= 8 &&
            opponentShowedOutOf(t)) {
            commitTop(x, decided);
            reset();
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            return;
        }
    }
    g.chosenSuit = chosen;
    // 3. One trump out and the seat's master: cash it from the leader's hand.
    bool resumed = false;
    if (p(c, 1) == kNoCard && c == t && trumpsAllOut(1) && holdsMasterCard()) {
        resumed = resumeFromLeader(true);
    }
    // 4. Small slam, three trumps out and both hands high: the same.
    if (!resumed && !plan.trumpsDrawn && g.trumpSafetyFlag && plan.level == '6' &&
        out(t, 1) >= kQueen && g0 == t && p(c, 1) >= kQueen && s(c, 1) >= kQueen && c == t &&
        trumpsAllOut(3) && holdsMasterCard() && g0 == g.chosenSuitMemo && !g.planFlag) {
        resumeFromLeader(true);
    }
    decided = 1;
    reset();
}

}  // namespace

bool planDoubletonHonourSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit t = g.trumpSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        g.curSuit = u;
        if (s(u, 1) < kKing || s(u, 2) == kNoCard || s(u, 3) != kNoCard) continue;
        if (p(u, 1) < kKing || p(u, 3) != kTen || p(u, 4) == kNoCard) continue;
        if (s(t, 2) == kNoCard || !sidePlannedTrumpSuit() || isRankAccountedFor(kQueen)) continue;
        if (p(t, 3) != kQueen) continue;
        g.chosenSuit = u;
        g.planSuit = u;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

void northDeclarerSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    Plan plan;
    plan.seat = g.curSeat;
    plan.partner = partnerOf(g.curSeat);
    plan.trumps = g.trumpSuit;
    plan.suit = g.planSuit;
    plan.lastSuit = g.lastTrickWinner.suit;
    plan.tricks = completedTrickCount();
    plan.trumpsDrawn = trumpsAccountedFor();
    plan.declarer = isCurrentSeatDeclarer();
    plan.level = g.callLevel;
    const Suit t = plan.trumps;
    const Suit c = plan.suit;
    const Suit l = plan.lastSuit;
    const bool a = plan.trumpsDrawn;
    g.curSuit = c;

    // R1. A-x-x facing x-J-x, seven cards, the king out: the card by the holding, plan done.
    if (g.planFlag && out(c, 1) == kNoCard && s(c, 1) == kAce && p(c, 4) == kNoCard &&
        p(c, 2) == kJack && p(c, 3) != kNoCard && lengthWithDummy() == 7 &&
        !isRankAccountedFor(kKing) && chooserInCurrent(decided)) {
        reset();
        return;
    }
    // R2. A ruff in partner's hand with a low trump: play the plan suit; a slam plan survives.
    const std::int32_t partnerTrumps = partnerTrumpCount();
    const int lowSlot = plan.declarer ? heldCountOfCurrentSuit() : dummyHeldCount(true);
    if (g.planFlag && out(c, 8) == kNoCard && s(c, 1) != kNoCard && p(t, 1) != kNoCard &&
        p(t, partnerTrumps) <= kEight && s(c, lowSlot) <= kJack &&
        (a || !opponentShowedOutOfCurrentSuit() || !opponentsWouldSetWith(1, false)) &&
        chooserInCurrent(decided)) {
        const bool slamPlan = plan.level == '6' && s(t, 1) >= kKing && g.suitChoiceFlags[1] &&
                              g.playRuleFlagB &&
                              (c == g.chosenSuitMemo ||
                               (c != t && g.chosenSuitMemo != t && g.playMemoSuitC >= 2 &&
                                countHighTrumpsWithPartner() == 5));
        if (!slamPlan) reset();
        return;
    }
    // R3. The seat's master where partner is void and can ruff: cash it.
    if (p(t, 1) != kNoCard && holdsMasterCard() && p(c, 1) == kNoCard && s(c, 2) != kNoCard &&
        (a || out(c, 5) == kNoCard)) {
        commitTop(c, decided);
        return;
    }
    // R4. Advanced: the doubleton honour facing partner's honour and ten.
    if (g.levelAdvanced && planDoubletonHonourSuit()) {
        commitTop(g.chosenSuit, decided);
        return;
    }
    // R5. A small slam with the ace of trumps out: the master of the plan suit where partner
    // is void, the seat down to trumps and one side suit while partner's long side suit has
    // no entry outside it. The trump plan takes over: a low trump towards partner's higher
    // trumps when the seat is the shorter trump hand with the side suit's master kept,
    // otherwise the side-card choice.
    if (!a && plan.level == '6' && !isRankAccountedForIn(t, kAce) && sidePlannedTrumpSuit() &&
        holdsMasterCard() && out(c, 8) == kNoCard && p(c, 1) == kNoCard && s(c, 2) != kNoCard &&
        !opponentShowedOutOfCurrentSuit() && onlyOneSideSuitLeft(false)) {
        const Suit x = g.chosenSuit;
        std::int32_t partnersSuit = kNoSuit;
        if (partnerLongSuitsPattern(partnersSuit) && partnersSuit != x &&
            lacksMasterOutsideSuit(partnersSuit, false)) {
            reset();
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = t;
            g.suitChoiceFlags[1] = 1;
            if (p(t, 1) < s(t, 1) && s(t, partnerTrumpCount()) == kNoCard && holdsMasterInSuit(x)) {
                g.curSuit = t;
                chooserInCurrent(decided);
            } else {
                chooseDeclarerSideCard(decided);
            }
            return;
        }
    }
    // R6. Advanced: the master of the last side suit, partner void.
    if (g.levelAdvanced && sidePlannedTrumpSuit() && holdsMasterCard() && out(c, 8) == kNoCard &&
        p(c, 1) == kNoCard && s(c, 2) != kNoCard && !opponentShowedOutOfCurrentSuit() &&
        onlyOneSideSuitLeft(false)) {
        commitTop(c, decided);
        return;
    }
    // R7. A singleton winner opposite partner's length, with no suit to cash beside it: lead
    // it once trumps are drawn, or while fewer than eight cards of its suit have gone and
    // nobody has shown out of the plan suit. Otherwise (trumps still out) R8 follows.
    g.curSuit = c;
    if (findWinningSingletonWithoutCash()) {
        const Suit x = g.chosenSuit;
        if (a || (out(x, 8) == kNoCard && !opponentShowedOutOfCurrentSuit())) {
            commitTop(x, decided);
            return;
        }
    }
    // R8. Trumps out (as they always are when R7 hands on): the seat's master in the plan
    // suit where partner is void.
    if (!a && p(t, 1) != kNoCard && out(c, 8) == kNoCard && p(c, 1) == kNoCard &&
        findSideSuitToSwitch() && g.chosenSuit == c) {
        commitTop(c, decided);
        if (out(c, 4) != kNoCard) reset();
        return;
    }
    if (p(t, 1) != kNoCard) {
        // R9. Early, with five trump honours: lead low in the seat's low singleton instead.
        if (plan.tricks <= 4 && out(c, 8) == kNoCard && p(c, 1) == kNoCard &&
            pickSuitPartnerIsVoidIn() && g.chosenSuit == c && g.planTrickTarget >= 9 &&
            countHighTrumpsWithPartner() == 5 && pickSideSingleton()) {
            const Suit single = g.chosenSuit;
            if (single != t && s(single, 1) <= kJack && p(single, 1) <= kJack &&
                p(single, 4) != kNoCard && lowestOfChosen(decided)) {
                reset();
                return;
            }
        }
        // R10. Partner void in the plan suit with trumps: the card in it.
        g.curSuit = c;
        if (out(c, 8) == kNoCard && p(c, 1) == kNoCard &&
            (a || !opponentShowedOutOfCurrentSuit() || !opponentsWouldSetWith(1, false)) &&
            chooserInCurrent(decided)) {
            afterPlanCard(plan);
            return;
        }
    }
    // R11. Partner's honour third over low cards, the seat's singleton: the card by the holding.
    g.curSuit = c;
    if (plan.tricks <= 6 && plan.level <= '5' && p(c, 1) >= kJack && s(t, 1) != kNoCard &&
        p(c, 3) != kNoCard && p(c, 3) <= kNine && out(c, 2) >= kJack && out(c, 8) == kNoCard &&
        s(c, 2) == kNoCard && !ourSideHasMasterSequence() && sidePlannedTrumpSuit() &&
        !opponentsWouldSetWith(1, false) && chooserInCurrent(decided)) {
        reset();
        return;
    }
    // R12. The seat's own remembered plan in this suit: the card, or the top card after the
    // seat's own honour won.
    if (g.planMemoB.suit == c && g.planMemoB.seat == plan.seat &&
        (a || (!opponentShowedOutOfCurrentSuit() && out(c, 9) == kNoCard)) &&
        chooserInCurrent(decided)) {
        const bool ownHonourWon = inSuitRange(c) && out(c, 1) >= kJack &&
                                  g.suitCardsOut[c][1].seat == plan.seat && s(c, 1) >= kJack;
        const bool keepCard = !isRankAccountedFor(kAce) && p(c, 1) >= kJack &&
                              eval(c, 5) != kNoCard && s(c, 1) >= kJack && out(c, 5) == kNoCard &&
                              out(c, 1) >= kJack && findSuitWithMasterForPlay(c) == 0;
        if (ownHonourWon && !keepCard) g.chosenCardIndex = 1;
        return;
    }
    const bool trumpPlan = sidePlannedTrumpSuit() && c != 0 && seatsPlan(plan);
    // R13. The trump plan with one trump out and a suit to cash: the trump card.
    if (c == t && plan.declarer && trumpPlan && holdsMasterCard() && p(t, 1) != kNoCard &&
        p(c, 2) == kNoCard && s(c, 2) != kNoCard && trumpsAllOut(1) &&
        ourSideHoldsTopCards(false) && findSuitToCash()) {
        g.curSuit = c;
        if (chooserInCurrent(decided)) return;
    }
    g.curSuit = c;
    // R14. The plan suit won the last trick: cash the master while partner can ruff.
    if (l == c && trumpPlan && holdsMasterCard() && p(t, 1) != kNoCard && p(c, 2) == kNoCard &&
        s(c, 2) != kNoCard && out(c, 8) == kNoCard) {
        commitTop(c, decided);
        return;
    }
    // R15. Eight trumps, early: back to the leader in the plan suit.
    if (l == c && !a && plan.tricks <= 4 && g.planTrickTarget == 8 && l != t &&
        out(c, 8) != kNoCard && out(c, 9) == kNoCard && trumpPlan && !g.planFlag &&
        p(c, 1) == kNoCard && p(t, 1) != kNoCard && !opponentShowedOutOfCurrentSuit() &&
        lengthWithDummy() <= 6 && resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // R16. The plan suit has won the last trick and eight cards are gone: end the plan.
    if (!a && plan.tricks <= 4 && c != t && out(c, 8) != kNoCard && c == l && trumpPlan) {
        reset();
        return;
    }
    // R17. Small slam: the seat's queen after the ace went, five trump honours, the right-hand
    // opponent out of trumps.
    if (s(c, 1) == kQueen && !a && plan.tricks <= 4 && plan.level == '6' && c != t &&
        c == g.chosenSuitMemo && g.suitChoiceFlags[1] && out(c, 8) == kNoCard &&
        out(c, 1) == kAce && c == l && countHighTrumpsWithPartner() == 5 && trumpPlan &&
        !g.planFlag && rhoVoidInTrumps()) {
        commitTop(c, decided);
        reset();
        return;
    }
    // R18. Early, the plan suit won the last trick: the card in it.
    g.curSuit = c;
    if (plan.tricks <= 4 && l == c && trumpPlan && chooseLowestOrTopInSuit() != 0) {
        afterPlanSuitWon(plan, decided);
        return;
    }
    // R19. Partner's honour over the seat's singleton in the noted plan suit: cash it.
    if (plan.tricks <= 5 && sidePlannedTrumpSuit() && p(c, 1) >= kQueen && s(c, 1) != kNoCard &&
        s(c, 2) == kNoCard && c != 0 && g.planFlag && seatsPlan(plan) && c == g.chosenSuitMemo &&
        !isRankAccountedFor(kAce)) {
        commitTop(c, decided);
        g.chosenSuitMemo = 0;
        reset();
        return;
    }
    // R20. The plan suit won the last trick and partner is void with trumps: cash it. The
    // seat's own card may have been that winner, its last of the suit: then it has none to
    // cash and the rule does not apply.
    if (l == c && !opponentShowedOutOfCurrentSuit() && p(t, 1) != kNoCard &&
        out(c, 9) == kNoCard && p(c, 1) == kNoCard && trumpPlan && s(c, 1) != kNoCard) {
        commitTop(c, decided);
        g.chosenSuitMemo = 0;
        reset();
        return;
    }
    // R21. Eight or more trumps dealt without the ace-king: the trump plan goes on.
    if (!a && eval(t, 8) != kNoCard && t == g.plannedSuitB && t == g.chosenSuitMemo &&
        g.playRuleFlagC && g.playRuleFlagB && g.suitChoiceFlags[1] && c == t && seatsPlan(plan) &&
        !g.planFlag && s(t, 1) >= kTen && !ourSideDealtTopHonours(t, true)) {
        commitTop(t, decided);
        return;
    }
    // R22. The noted side suit partner is void in, dealt A-K without the queen: cash it.
    const Suit memo = g.chosenSuitMemo;
    if (!a && eval(t, 8) == kNoCard && t != g.plannedSuitB && memo != t && memo == c &&
        p(memo, 1) == kNoCard && p(t, 1) != kNoCard && findSuitWithMasterForPlay(c) > 0 &&
        seatsPlan(plan) && !g.planFlag && ourSideDealtTopHonours(c, true) &&
        !ourSideDealtTopHonours(c, false) && s(c, 2) == kTen) {
        commitTop(c, decided);
        return;
    }
    // R23. The trump plan with the last side suit unguarded: the lowest trump.
    if (g.playMemoSuitC == 0 && plan.level <= '5' && t == g.chosenSuitMemo && g.playRuleFlagC &&
        g.playRuleFlagB && c == t && seatsPlan(plan) && g.planFlag && s(t, 1) >= kTen &&
        ourSideDealtTopHonours(t, true) && lastOpponentBidByRho() && onlyOneSideSuitLeft(false)) {
        const Suit last = g.chosenSuit;
        if (!holdsMasterInSuit(last) && p(last, 1) != kNoCard && !ourSideHoldsTopCards(true) &&
            !opponentsWouldSetWith(2, false) && trumpsAllOut(1) && trumpControlTest()) {
            g.chosenSuit = c;
            decided = 1;
            g.chosenCardIndex = heldCountOfChosenSuit();
            g.chosenSuitMemo = 0;
            reset();
            return;
        }
    }
    // R24. The plan ends unless the side holds the master sequence.
    g.curSuit = c;
    if (!ourSideHasMasterSequence()) reset();
}
