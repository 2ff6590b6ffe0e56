/*
 * Looks up the partner of the seat stored in each plan memo at the time of the call.
 */
#include "engine/play/east_west_defence/plan_memo_seats.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

std::int32_t partnerOfPlanMemoBSeat() {
    return partnerOf(sharedGlobal().planMemoB.seat);
}

std::int32_t partnerOfPlanMemoASeat() {
    return partnerOf(sharedGlobal().planMemoA.seat);
}
