// The responses to partner's 2NT (as a rule partner's 2NT opening, overcall or rebid): the
// first response with transfers, Stayman, notrump games and slams and the long minors, and
// responder's continuations once a transfer of the auction has been completed.
#pragma once

#include "engine/core/types.h"

// Makes exactly one call for the acting seat: a bid, a double or a pass. Leaves the response
// code 2 for the fourth call.
void bidAfterPartnersTwoNotrump();

// The slam tests of the continuations after a completed transfer, by the two-bid switch that
// is on: the points reach 6 (strong twos) or 12/12/11 (weak twos, 11 with Benjamin); the
// combined points reach 3 (strong twos) or 8/8/7 (weak twos, 7 with Benjamin). False with
// neither two-bid switch on.
bool hasSlamValuesByPoints();
bool hasSlamValuesBySupport();
// The suit to support: the three-card suit choice when it names one, else the first suit
// (spades, hearts, clubs, diamonds) of three or more cards other than our saved call D's
// strain; 'b' none. The three-card choice may set decided.
char chooseSupportSuit(Flag& decided);
