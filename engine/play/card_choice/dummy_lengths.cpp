/*
 * Reads dummy's starting suit lengths from shared state, both lookups passing one range check.
 */
#include "engine/play/card_choice/dummy_lengths.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

std::int32_t dummyOriginalLength() {
    return dummyOriginalLengthOf(sharedGlobal().curSuit);
}

std::int32_t dummyOriginalLengthOf(std::int32_t suit) {
    // Checked before indexing, so suit 5 gives 0.
    return inSuitRange(suit) ? sharedGlobal().dummyOriginalLengths[suit] : 0;
}
