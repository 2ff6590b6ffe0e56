// The trump majority: whether the seat's side holds more trumps than the opponents still do.
#pragma once

// With curSuit at trumps: curSeat and its partner hold more trumps than are still out with the
// opponents (13 less ours less the trumps played). With nine or more trumps between the hands,
// three or more of them the jack or higher among each hand's top four, and neither the acting
// hand nor dummy void in a suit early in a contract of five or lower, it also sets
// strongTrumpFitFlag. curSuit is kept; false in notrump.
bool ourTrumpsOutnumberTheirs();
