// The fourth call's competitive rules: the second rule block of a side's fourth call after a
// suit start, run by the driver when the convention rules decided nothing. One long cascade
// over the auction's doubles, redoubles, saved calls and flags and over the acting hand; the
// first rule that matches decides.
#pragma once

#include "engine/core/types.h"

// `ready`: a call is chosen (strain and newBidLevel); `passWanted`: the seat should pass (wins
// over `ready`); `callMade`: the block made the call itself; `strain`: the chosen strain.
void fourthCallCompetitiveRules(Flag& ready, Flag& passWanted, Flag& callMade, char& strain);
