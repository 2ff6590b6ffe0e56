/*
 * Compares a value with limits picked by our side's notrump switches.
 */
#include "engine/bidding/notrump/range_switch_thresholds.h"

#include "engine/core/conventions.h"

bool ourRangeOnlyAtLeast(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return (ourConvention("myT12_14") && value >= a) || (ourConvention("myT15_17") && value >= b) ||
           (ourConvention("myT16_18") && value >= c);
}

// Not the negation of ourRangeOnlyAtLeast: with no range switch on, both answer false.
bool ourRangeOnlyBelow(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return (ourConvention("myT12_14") && value < a) || (ourConvention("myT15_17") && value < b) ||
           (ourConvention("myT16_18") && value < c);
}

bool ourWeakNotrumpRange() {
    return ourConvention("myT12_14");
}

bool ourAtLeastUnlessWeakNotrump(std::int32_t value, std::int32_t a, std::int32_t b) {
    // With a = 13 and b = 10, a value of 11 passes unless the 12-14 switch is on.
    return value >= a || (value >= b && !ourWeakNotrumpRange());
}
