// Small terms the later groups of the fifth call's main rules share: whether a strain can be
// bid, and the minimum of the notrump range our side plays.
#pragma once

#include <cstdint>

#include "engine/core/conventions.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"


// The high-card points are the bottom of the notrump range played: 12 (12-14), 15 (15-17) or
// 16 (16-18).
inline bool notrumpRangeMinimum(std::int32_t hcp) {
    return (ourConvention("myT12_14") && hcp == 12) || (ourConvention("myT15_17") && hcp == 15) ||
           (ourConvention("myT16_18") && hcp == 16);
}
