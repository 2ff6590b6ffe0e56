// The situation groups of a side's second call after a suit bid when the opponents compete:
// the opener's rebid after partner's pass, raises in competition and the calls of a passed
// partnership, the competitive rebids and defences after partner's pass, and the rebids over
// the opponents' bid. Each group reads and writes the working values of the call and answers
// where the search goes next.
#pragma once

#include "engine/bidding/responses/second_call_context.h"

// The opener's rebid when partner has passed and the opponents are bidding: pass, rebid the
// suit (jumping with strong hands), a new suit, 2NT, the redouble, or a raise made at once.
SecondCallResume openerRebidAfterPartnersPass(SecondCallContext& c);

// Rebids and raises of our suit while the opponents compete, the hand-overs to the suit rules
// and the Michaels continuation, the notrump and minor calls of a passed partnership, and the
// penalty doubles and passes that close the group.
SecondCallResume competitionRaiseAndPassedNotrump(SecondCallContext& c);

// The opener's rebid after partner's pass at the Intermediate and Advanced levels, the calls
// over their notrump overcall, the cue bid over their weak two, penalty doubles of high
// contracts, the Becker follow-up, the rebids after our own 2NT, the competitive rebids and
// the pending double and redouble state.
SecondCallResume competitiveRebidsAfterPartnersPass(SecondCallContext& c);

// The rebid of the seat that made our side's only bid after the opponents have bid over it:
// the re-opening double, strong rebids, notrump rebids by range, penalty doubles of a balanced
// hand, and the rebids with a long suit.
SecondCallResume rebidsOverTheirBid(SecondCallContext& c);
