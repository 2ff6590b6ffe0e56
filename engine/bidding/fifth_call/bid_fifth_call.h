// The computer's fifth call for a side that has made four calls other than passes.
#pragma once

#include "engine/bidding/fifth_call/fifth_call_context.h"

// Chooses and makes the acting seat's call on the game record.
void bidFifthCall();

// Reads the fifth call's working values into ctx, after the hand preamble, in their order.
void loadFifthCallWorkingValues(FifthCallContext& ctx);
