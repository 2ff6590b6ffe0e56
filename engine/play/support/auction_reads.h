// The play's view of who made the opponents' last bid, seen from the acting seat (bidderSeat).
#pragma once

// The opponents have a last bid (a strain, or a blank one left by a conventional call under
// their bid-rule flag) and the acting seat's right-hand / left-hand opponent made it.
bool opponentsLastBidByRho();
bool opponentsLastBidByLho();
