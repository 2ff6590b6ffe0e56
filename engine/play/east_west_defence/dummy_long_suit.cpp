/*
 * Finds dummy's longest suit by comparing each suit with the other three; an equal length rules it
 * out, so 4-4-3-2 gives kNoSuit.
 */
#include "engine/play/east_west_defence/dummy_long_suit.h"

#include "engine/core/global.h"

std::int32_t strictlyLongestSuitByCount() {
    const auto& counts = sharedGlobal().dummyHeldCounts;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool longer = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && counts[other] >= counts[suit]) longer = false;
        }
        if (longer) return suit;
    }
    return kNoSuit;
}
