// The stage dispatch: a computer seat's next call is chosen by the bidding routine of its
// side's stage, the number of calls other than passes the side has made on this deal.
//
// The caller has made a seat of the dispatcher's side the acting seat. The routine chosen
// records the call; the dispatch itself decides nothing about the hand but one pass that every
// stage shares: over partner's answer to our 4NT ask in a suit our side never named, the asker
// bids our suit rather than pass, at whichever of his calls the answer comes.
#pragma once

#include <cstdint>

// For North, and for South when the computer makes the user's call on a hint: reads
// nsCallStage. Gives the routine's result, which callers ignore.
char chooseCallNorthSouth();

// For East and West: reads ewCallStage.
char chooseCallEastWest();

// How many stage routines ended without recording a call since the count was last taken (the
// seat passed instead); the count starts again at 0. For the self-play driver's checks.
std::int32_t takeUnmadeCallCount();
