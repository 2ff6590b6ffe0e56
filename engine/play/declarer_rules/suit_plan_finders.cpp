/*
 * Tests the seat under the cursor and its partner one suit at a time and answers through the
 * shared play state. Two finders hand a per-suit test to a picker, two walk the suits themselves,
 * and the last checks one given pair of suits. That last one writes a plan for later tricks, so it
 * is more than a query.
 */
#include "engine/play/declarer_rules/suit_plan_finders.h"

#include "engine/core/play_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

using declarer_reads::own;
using declarer_reads::partners;

}  // namespace

bool findTrebletonOppositeSingletonHonour() {
    return pickFirstSuitDirect([](Suit s) {
        const Rank single = partners(s, 1);
        // The second card is at least the jack and the top is not the ace, so the seat holds
        // K-Q-x, K-J-x or Q-J-x.
        return workHandLength(s) == 3 && workHandRank(s, 2) >= kJack &&
               workHandRank(s, 1) != kAce && partnerLengthIn(s) == 1 && single >= kJack &&
               single <= kKing && highestPlayed(s) != kAce;
    });
}

bool otherPlannedSuitForDuck() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!planSuitFromFlags(false) || !sidePlannedCurrentSuit()) return false;
    // Read only after planSuitFromFlags has run, so this is the suit the plan chose; the guard
    // restores the caller's on return.
    const Suit planned = g.curSuit;
    // Every other suit is tried in chosenSuit, and one the side has started must be the suit
    // the duck falls in. The cursor stays where the plan left it, so the duck is measured
    // against the run of top cards played in the planned suit.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == planned) continue;
        g.chosenSuit = s;
        if (sidePlannedChosenSuit() && findSuitForDuck() && g.curSuit == s) return true;
    }
    return false;
}

std::int32_t findMemoSuitWithHighTop() {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(g.curSeat);
    // Block 0 stands for no seat, so leave before it indexes the memo table.
    if (block == 0) return kNoSuit;
    Suit found = kNoSuit;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (own(s, 1) >= kQueen && partnerLengthIn(s) > 0 && g.seatSuitPlayMemo[block][s] != 0) {
            // No break here: if spades and clubs both pass, clubs is answered.
            found = s;
        }
    }
    return found;
}

bool findSuitBothHoldHighCards() {
    return pickFirstSuit([](Suit s) {
        // With the ace out, two tops of at least the queen must be the king in one hand and the
        // queen in the other.
        return !isRankAccountedFor(kAce) && seatLengthIn(s) >= 4 && own(s, 1) >= kQueen &&
               partnerLengthIn(s) >= 3 && partners(s, 1) >= kQueen && lengthWithDummy() >= 7;
    });
}

bool planQueenAfterAceFell(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    if (!inSuitRange(c) || !inSuitRange(suit)) return false;
    // The queen is the second card and there is no third, so with the ace gone the seat holds
    // exactly king-queen.
    if (!highCardPlayedInSuit(kAce) || own(c, 2) != kQueen || own(c, 3) != kNoCard) return false;
    if (!sidePlannedCurrentSuit() && !isSuitNoted()) return false;
    if (partners(c, 1) != kJack || !nextCardIsSafe() || partners(suit, 2) < kTen) return false;
    // Written only once every test has passed; planFlag keeps its earlier value.
    g.planSuit = c;
    g.planSeat = g.curSeat;
    return true;
}
