// Whether the plan of the play can still be followed: the suit being established with its
// entry, the remembered plan suits, the lead plan, and a tenace worth leading through. A check
// that says yes puts its suit into chosenSuit.
#pragma once

#include <cstdint>

bool establishSuitReadyWithMaster(std::int32_t suitA, std::int32_t suitB);
bool chooseSuitFromPlanMemo();
bool cashEstablishSuitMaster();
bool leadPlanSuitIfPlanned();
bool partnerLeadPlanSuitIfPlanned();
bool chosenSuitHoldsTenace();
