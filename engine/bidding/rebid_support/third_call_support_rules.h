// The support rules of a side's third call after a suit start: the hands with which our side
// has found a fit or holds a strong hand in a contested auction. The competitive third-call
// rules ask them first.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// kind and count are the driver's stopper values, passed through. The strain comes back 'b'
// unless a bid is chosen; the outcome is read in the order pass (the caller passes), call made
// (the caller returns), decided (the strain at newBidLevel). With none set the caller's own
// rules choose. cueRefused and cueMade are the caller's cue-bid flags.
void thirdCallSupportRules(std::int32_t kind, std::int32_t count, Flag& cueRefused, Flag& cueMade,
                           Flag& decided, Flag& callMade, Flag& passWanted, char& strain);
