#include "engine/play/east_west_defence/plan_memo_seats.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

std::int32_t partnerOrNone(Seat seat) {
    return inSeatRange(seat) ? (seat + 1) % 4 + 1 : 0;
}

}  // namespace

std::int32_t partnerOfPlanMemoBSeat() {
    return partnerOrNone(sharedGlobal().planMemoB.seat);
}

std::int32_t partnerOfPlanMemoASeat() {
    return partnerOrNone(sharedGlobal().planMemoA.seat);
}
