// Doubles and redoubles: every double and redouble of the auction, the user's and the computer
// seats', is recorded here.
//
// A penalty double is recordDouble, then recordDoubleOrRedouble, then the rule's own
// bookkeeping (finishCallBookkeeping or incOurStage); a take-out double goes through
// decideTakeoutDouble instead.
#pragma once

#include "engine/core/types.h"

// Records a double, or a redouble when the contract already stands doubled, by the acting
// seat. A double of partner's bid records nothing.
void recordDoubleOrRedouble();

// The acting seat's penalty double of the current call (a redouble when the contract stands
// doubled against our side), recorded here. Partner's bid is never doubled, and nothing is
// recorded (the caller's close passes, as after recordDoubleOrRedouble). When the laws allow no
// double of their contract (it is doubled or redoubled already), the double the rule wants is
// on it already: the seat passes. True when the double was made.
bool recordPenaltyDoubleOrPass();

// Makes a take-out double for the acting seat, sets the caller's decided flag and gives the
// acting seat's letter.
char decideTakeoutDouble(bool& decided);
char decideTakeoutDouble(Flag& decided);
