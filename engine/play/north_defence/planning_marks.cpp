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
