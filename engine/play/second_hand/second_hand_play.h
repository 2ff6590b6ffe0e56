// East's and West's second-hand play: the card of the seat that plays second to a trick, and
// the questions its rule groups share.
#pragma once

#include "engine/play/east_west/play_context.h"

// Tries the second-hand rules with curSuit the suit led; clears the decided flag first. On
// return the decided flag says whether a card is at the cursor (curSeat, curSuit, curCardIndex).
void eastWestSecondHandPlay(PlayContext& ctx);

// The first side suit the seat holds, partner holds none of, and whose cards are all played or
// held by the seat: chosenSuit. curSuit restored.
bool pickSuitSeatHoldsAllOutstanding();
// Early in the play the seat's queen or better two above partner's top card; otherwise, with
// partner short of the seat's count, the seat's and partner's top cards touching.
bool topCardTouchesPartners();
// The seat's last side suit (two cards or fewer) is one partner's top card wins, and the seat's
// trumps and the tricks played make eleven; the suit is left in chosenSuit. curSuit restored.
bool lastSideSuitWonByPartner();
// The left-hand opponent's cards in curSuit show a high-low signal (a low-high one under
// reversed signals), or the contract is already at risk; then partner can be left to win
// unless it may be ruffed.
bool lhoSignalPermitsWin();
