// The later rule blocks of a side's third call after a suit start. Each reads the working values
// of the driver's preamble, may decide the call (ctx.decide) or end it at once, and answers
// where the driver's cascade goes next.
#pragma once

#include "engine/bidding/opener_rebid/third_call_context.h"

// Partner's double or redouble, the cue-bid rebid after partner's negative double, and the
// competitive rebids our side's bid opens; on to the competitive continuations or the weak-two
// and notrump positions.
ThirdCallRoute afterPartnersDoubleRules(ThirdCallContext& ctx);

// Partner's bid of their suit, their weak twos, partner's passes and doubles in competition.
ThirdCallRoute competitiveContinuationRules(ThirdCallContext& ctx);

// Their weak-two style, our strong two-level opening, the minor opener's 3NT, limit-raise
// follow-ups and the entry to the two-suited hands.
ThirdCallRoute weakTwoAndNotrumpPositions(ThirdCallContext& ctx);

// Hands with two equal suits of five or more: raises, the second suit, cue bids, game tries,
// slam asks and penalty doubles.
ThirdCallRoute twoSuitedHandRules(ThirdCallContext& ctx);

// Our suit after their double of partner's raise, the shown-suit handover, their double of our
// last call, the modern takeout positions and their four-level bid.
ThirdCallRoute minorRaisesAndHandovers(ThirdCallContext& ctx);

// Raises, slam tries, notrump rebids and new suits when the three other seats are passed hands.
ThirdCallRoute otherSeatsPassedRules(ThirdCallContext& ctx);
