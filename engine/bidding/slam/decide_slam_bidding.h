// The slam decision of a side whose slam conversation stands at '0': partner has answered our
// ace or key-card ask, or the side is ready to decide. The acting seat asks for kings, bids a
// small or grand slam, makes a slam-try bid, or signs off with a pass.
#pragma once

#include "engine/core/types.h"

// Clears `decided`, then makes at most one call for the acting seat, setting `decided` when it
// does.
void decideSlamBidding(Flag& decided);
