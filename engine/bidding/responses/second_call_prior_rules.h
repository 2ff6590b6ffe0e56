// The rules of a side's second call that run before the response rules: partner's slam
// bids, a redouble sequence, the opponents' four-level major, cue-bid and new-suit answers,
// partner's two- and three-level bids over interference, a weak two against us, and the
// doubles of their 1NT with transfers.
#pragma once

#include "engine/core/types.h"

// Decides through decided / passRequested and bidStrain; the caller makes the call.
char specialSecondCallRules(Flag& decided, Flag& passRequested, Flag& goodSuitMark,
                            char& bidStrain);
