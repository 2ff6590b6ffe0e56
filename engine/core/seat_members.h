// The members of the record that belong to one seat or one side: a seat's pass counter, the
// side of a seat, and the North-South or East-West twin of a per-side member. A seat outside
// 1..4 has no side (0) and picks no member (null).
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"

// A seat's pass counter: the passes of its right-hand opponent since either last called.
inline std::int32_t* passCounter(Seat seat) {
    AGlobal& g = sharedGlobal();
    switch (seat) {
        case kNorth:
            return &g.northPassCount;
        case kEast:
            return &g.eastPassCount;
        case kSouth:
            return &g.southPassCount;
        case kWest:
            return &g.westPassCount;
        default:
            return nullptr;
    }
}

// The side of a seat as the per-side tables number it: kNorthSouth or kEastWest.
inline std::int32_t sideOfSeat(Seat seat) {
    if (isNorthSouth(seat)) return kNorthSouth;
    return isEastWest(seat) ? kEastWest : 0;
}

// The acting seat's side, and the other side.
inline std::int32_t ourSide() {
    return sideOfSeat(sharedGlobal().bidderSeat);
}
inline std::int32_t theirSide() {
    switch (ourSide()) {
        case kNorthSouth:
            return kEastWest;
        case kEastWest:
            return kNorthSouth;
        default:
            return 0;
    }
}

// The member of one side: the North-South or the East-West twin.
template <class T>
T* sideMember(std::int32_t side, T AGlobal::*ns, T AGlobal::*ew) {
    AGlobal& g = sharedGlobal();
    if (side == kNorthSouth) return &(g.*ns);
    if (side == kEastWest) return &(g.*ew);
    return nullptr;
}
