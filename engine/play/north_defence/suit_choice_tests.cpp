#include "engine/play/north_defence/suit_choice_tests.h"

#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/core/suit_plans.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/suit_pick_loop.h"

bool firstSideSuitBothHoldNoMaster(bool store) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (seatLength() == 0 || partnerLength() == 0 || ourSideHasMasterSequence()) continue;
        if (store) g.chosenSuit = suit;
        return true;
    }
    return false;
}

std::int32_t firstSuitBothHold(bool skipTrumps) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps && isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence() || seatLength() == 0 || partnerLength() == 0) continue;
        return suit;
    }
    return kNoSuit;
}

bool firstShortCombinedSuit(bool store) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (dealtLengthIn(suit) + partnerSuitCount(false) > 5) continue;
        if (store) g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool anySuitPlanFlagSet() {
    const AGlobal& g = sharedGlobal();
    for (int cell = 1; cell <= 4; ++cell) {
        if (g.bestSuitMarks[cell]) return true;
    }
    return false;
}

std::int32_t bestMarkedSuit() {
    AGlobal& g = sharedGlobal();
    PerSuit<std::int32_t> score{};
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.bestSuitMarks[suitIndexSHDC(suit)] && seatLengthIn(suit) > 0) {
            score[suit] = g.actingHeldCounts[suit] + g.dummyHeldCounts[suit];
        }
    }
    // Ties go to spades, then hearts, then diamonds; clubs must be strictly longest.
    Suit best = kNoSuit;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (score[suit] > 0 && (best == kNoSuit || score[suit] > score[best])) best = suit;
    }
    if (best == kNoSuit) return kNoSuit;
    if (score[best] >= 10 && (g.actingHeldCounts[best] >= 7 || g.dummyHeldCounts[best] >= 7)) {
        CurSuitGuard keep;
        g.curSuit = best;
        recordSolidMarkedSuit();
    }
    return best;
}

void recordSolidMarkedSuit() {
    AGlobal& g = sharedGlobal();
    if (sidePlannedCurrentSuit()) g.playMemoE = g.curSuit;
}

bool chosenSuitNearlyAllCounted() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    return sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12;
}

bool onlySideSuitWithTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(trumps)) return false;
    auto onlySideSuit = [trumps](Seat seat) {
        if (holdingLength(seat, trumps) == 0) return Suit{kNoSuit};
        Suit only = kNoSuit;
        int count = 0;
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            if (u == trumps || holdingLength(seat, u) == 0) continue;
            only = u;
            ++count;
        }
        return count == 1 ? only : Suit{kNoSuit};
    };
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        if (!inSeatRange(seat)) continue;
        const Suit only = onlySideSuit(seat);
        if (only != kNoSuit) {
            g.chosenSuit = only;
            return true;
        }
    }
    return false;
}
