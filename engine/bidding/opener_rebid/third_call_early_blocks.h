// The early rule blocks of a side's third call after a suit start. Each reads the working values
// of the driver's preamble, may decide the call (ctx.decide) or end it at once, and answers
// where the driver's cascade goes next.
#pragma once

#include "engine/bidding/opener_rebid/third_call_context.h"

// Over the opponents' notrump bid: slam tries, raises, notrump and doubles, ending in the
// overcall rules. NextBlock when its entry test hands the call to the main cascade; Ended
// otherwise.
ThirdCallRoute rebidOverTheirNotrump(ThirdCallContext& ctx);

// Partner's takeout position, partner's support and answers, partner's 1D over our 1C, and the
// opener's long-suit rebids.
ThirdCallRoute takeoutPositionsAndLongSuits(ThirdCallContext& ctx);

// New suits, reverses and jump shifts, a long suit after their two-level call, and the rules
// behind the two-level gate; AfterPartnersDouble when the gate is closed.
ThirdCallRoute newSuitsAndTwoLevelGate(ThirdCallContext& ctx);

// Raises and competitive rebids behind the open two-level gate, the negative double and the
// new suits after partner's pass.
ThirdCallRoute raisesBehindTheGate(ThirdCallContext& ctx);
