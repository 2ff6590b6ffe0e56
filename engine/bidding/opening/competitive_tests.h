// Small tests the competitive rules ask about the opponents' bidding and the hand under
// evaluation, relative to the acting seat.
#pragma once

// The opponents' last bid is at the three level or higher and they carry no seat mark.
bool theirHighBidUnmarked();

// Over the opponents' heart (spade) bid, the hand holds four or more spades (hearts), a suit
// their saved call A has not named.
bool otherMajorFourCards();

// Over the opponents' heart (spade) bid, the hand holds at most three spades (hearts); false
// over any other strain.
bool shortOtherMajorAfterTheirMajor();

// The acting seat made our side's last bid itself; false without an acting seat.
bool bidderMadeOurLastBid();
// Our side has made more than one call other than a pass; false without an acting seat.
bool ourStageAboveOne();
