// The raise of partner's last strain, shared by the opener's rebids in competition.
#pragma once

#include "engine/core/types.h"

// Raises partner's last strain (or, after partner's negative double, the strain handed in):
// a jump when partner made the current bid or the auction is still at the two level, else
// the cheapest level; a major or notrump above the two level at the cheapest level. Sets
// `decided`, `strain` and newBidLevel, and notes the strain as our side's highest.
void raisePartnersLastStrain(Flag& decided, char& strain);
