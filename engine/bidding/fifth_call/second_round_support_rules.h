// The last rules of the opener's third call after a suit start, tried when none of the first
// rules has settled the call: support for partner's jump, a pass of partner's double, the ace
// ask replies and the Michaels continuation, inverted-minor and notrump rebids, the calls after
// our 2NT in a minor auction, two-level major rebids, a lead-directing double of their slam, a
// raise over their intermediate jump overcall, and the slam choice after partner has answered
// our ace ask over their call.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// stopperKind 2: stopperCount counts the stoppers in the two suits of our last call and our
// last bid; stopperKind 3: in all four suits. Called with the three flags clear. The outcomes,
// for the caller to act on in this order: passWanted (record a pass); returnAtOnce (the call
// is made here); decided (make the call in `strain` at newBidLevel; after a lead-directing
// double the double is recorded and `strain` is 'b'); none (the caller goes on).
void secondRoundSupportRules(std::int32_t stopperCount, std::int32_t stopperKind, Flag& decided,
                             Flag& returnAtOnce, Flag& passWanted, char& strain);
