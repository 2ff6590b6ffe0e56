// Competitive calls of a side whose opponents have bid: the takeout double, the cue bid and
// unusual notrump of a two-suiter, the spade overcall over hearts and the long-suit overcall;
// the strong one-suiter, the two-suited 4NT and the 4-level cue bid; and the lead-directing
// double they fall back on.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Sets `decided` and `strain` when it chooses a call (a double is recorded); sets `pass` when
// the seat is to pass; sets neither when the caller's later rules decide. A cue bid, notrump
// or spade bid chosen without a level is made at the level the caller holds in newBidLevel.
void firstCallOvercallRule(Flag& decided, Flag& pass, char& strain);

// Always ends with `decided` set; keepContractMark asks for no call when nothing was chosen,
// and whenever the opponents have made three calls.
void twoSuitedOvercallRule(Flag& decided, char& strain);

// With the opponents at their second call, we not vulnerable and they vulnerable
// (`theyVulnerable` 1), a strong holding in the suit below their bid doubles for the lead.
void leadDirectingDoubleRule(std::int32_t theirCalls, std::int32_t theyVulnerable, Flag& decided);
