#include "engine/play/north_defence/planning_marks.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

std::int32_t suitMarkedWithoutAce() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return 0;
    return g.defencePlanMarks[2][suit] ? suit : 0;
}

std::int32_t seatTopAboveMarked() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return 0;
    return g.defencePlanMarks[1][suit] ? 1 : 0;
}

bool pickOtherHeldSuitLow() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const int length = seatLengthIn(suit);
        if (suit == current || length == 0) continue;
        g.chosenSuit = suit;
        g.curSuit = suit;
        g.curCardIndex = length;
        return true;
    }
    return false;
}

std::int32_t dummyOnlySuit() {
    const AGlobal& g = sharedGlobal();
    Suit only = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.dummyHeldCounts[suit] == 0) continue;
        if (only != kNoSuit) return kNoSuit;
        only = suit;
    }
    return only;
}

bool discardBesideDummyMasterSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    g.savedLeadSeat = seat;
    const Suit suit = dummyOnlySuit();
    g.curSuit = suit;
    g.curSeat = dummySeat();
    const bool dummyMaster = holdsMasterCard();
    g.curSeat = seat;
    const Rank dummySecond = dummyRankIn(suit, 2);
    bool picked = false;
    if (dummyMaster && dummySecond != kNoCard && dummySecond < seatRankIn(suit, 2)) {
        picked = pickOtherHeldSuitLow();
    }
    g.curSeat = seat;
    g.curSuit = savedSuit;
    return picked;
}
