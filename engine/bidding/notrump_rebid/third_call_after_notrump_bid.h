// The third call of a side whose first call was in notrump (our 1NT or 2NT opening, a notrump
// overcall or a notrump defence), for the acting computer seat. Records exactly one call.
#pragma once

void bidThirdCallAfterNotrumpBid();
