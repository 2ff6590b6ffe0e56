// Small tests the competitive rules ask about the opponents' bidding and the hand under
// evaluation, relative to the acting seat.
#pragma once

#include <cstdint>

// Over the opponents' heart (spade) bid, the hand holds four or more spades (hearts), a suit
// their saved call A has not named.
bool otherMajorFourCards();

// Over the opponents' heart (spade) bid, the hand holds five or more spades (hearts).
bool otherMajorFiveCards();

// The n-th card of our agreed suit is the queen or higher; false without an agreed suit.
bool agreedSuitCardIsHigh(std::int32_t n);

// Over the opponents' heart (spade) bid, the hand holds at most three spades (hearts); false
// over any other strain.
bool shortOtherMajorAfterTheirMajor();

// The acting seat made our side's last bid itself; false without an acting seat.
bool ourLastBidIsMine();
// Our side has made more than one call other than a pass; false without an acting seat.
bool ourSideCalledTwice();
