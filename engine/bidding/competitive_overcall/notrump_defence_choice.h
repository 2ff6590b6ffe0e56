// The call over the opponents' notrump by the defence our side plays against it.
#pragma once

#include "engine/core/types.h"

// Makes the acting seat's call over their notrump and sets `decided`, or returns with `decided`
// clear and no call made (the caller goes on or passes). `strain` is the caller's chosen strain,
// read by some steps and written by the bids.
void notrumpDefenceChoice(Flag& decided, char& strain);
