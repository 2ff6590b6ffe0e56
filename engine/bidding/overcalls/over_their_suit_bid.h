// The first call over the opponents' suit bid: take-out double, cue bid or suit overcall.
#pragma once

struct FirstCallState;

// The opponents have bid a suit at the three level or lower, our side has not called, and the
// hand has the shape for a take-out double.
bool overTheirSuitGateHolds(const FirstCallState& s);

// Chooses the call (s.decided set) or leaves it to the later rules.
void firstCallOverTheirSuit(FirstCallState& s);
