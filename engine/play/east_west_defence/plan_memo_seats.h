// The partners of the seats noted in the plan memos.
#pragma once

#include <cstdint>

// The partner of planMemoB's seat; 0 when that seat is not 1..4.
std::int32_t partnerOfPlanMemoBSeat();
// The partner of planMemoA's seat; 0 when that seat is not 1..4.
std::int32_t partnerOfPlanMemoASeat();
