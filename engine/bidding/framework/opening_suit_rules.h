// The opening suit and the strong two-level auctions: whether a hand is worth a strong two, the
// suit of a one-level opening, the responder's first answer to partner's strong two (with the
// Herbert negative), the opener's rebid after it, and the responder's rebid.
#pragma once

#include "engine/core/types.h"

// A strictly longest major (or diamonds without Benjamin twos) of five cards or more, with
// 17 to 19 honour-and-length points.
bool strongTwoOpeningValues();
// newBidLevel := '1'; strain and decided := 1 when a suit is chosen.
void chooseOpeningSuit(Flag& decided, char& strain);
// The answer to partner's strong two-bid.
void strongTwoResponse(char& strain, Flag& decided);
// The opener's rebid; strain holds the caller's default on entry.
void strongTwoOpenerRebid(Flag& decided, char& strain);
// The responder's rebid, made here (a bid or a pass); decided := 1.
void strongTwoResponderRebid(Flag& decided);
