#include "engine/play/support/combined_lengths.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

std::int32_t lengthWithDummy() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit >= kSpades && g.curSuit <= kClubs ? g.curSuit : kDiamonds;
    return g.ourSuitLengths[suit];
}

std::int32_t lengthWithDummyOf(std::int32_t suit) {
    return inSuitRange(suit) ? sharedGlobal().ourSuitLengths[suit] : 0;
}
