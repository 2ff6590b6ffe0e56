// The call of a computer seat when the opponents have bid: pre-emptive and long-suit overcalls,
// doubles of their pre-empt, jump overcalls and the very strong hand's cue bid, the notrump
// overcalls and doubles of strong hands, and otherwise a pass. Every path records exactly one
// call.
#pragma once

#include <cstdint>

// Makes the acting seat's call over the opponents' bid. `stoppedSuits` is the caller's count
// of suits in which the hand holds a stopper. The caller has loaded the hand and its values.
void competitiveOvercallRules(std::int32_t stoppedSuits);
