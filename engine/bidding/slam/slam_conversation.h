// The turn of a side that holds a slam conversation: the stage routines hand the acting seat's
// turn to the step its side's ask state calls for (nsSlamAskState / ewSlamAskState). When the
// decided flag comes back set, the turn's call has been made (a bid, a pass or a double) and
// the caller makes no other; when it comes back clear, no call has been made and the caller
// goes on with its own rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The plain step of our side's ask state.
void dispatchSlamAskState(Flag& decided);

// The step of our side's ask state with the fall-back rules of the fifth and later calls: the
// doubled slam in a minor, standing a doubled slam, the answer to partner's Gerber ask.
// `continuation` is 1 from the fifth call and 0 from every other caller. While auctionFlagF is
// set it only marks the contract to stand (keepContractMark).
void slamConversationStep(std::int32_t continuation, Flag& decided);

// The step takes the whole turn: it makes the call, and when it leaves the contract to stand
// without a call of its own the seat passes, so that the turn holds exactly one call.
void slamConversationTakesTheTurn(std::int32_t continuation, Flag& decided);
