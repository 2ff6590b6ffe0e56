// The second call of a side whose first bid was notrump: the router that hands the call to the
// answer to partner's notrump of the level found in our side's last bid, the router's own calls
// when no answer applies, and the answers to partner's 5NT and 6NT.
#pragma once

// The acting seat's call at its side's second stage after a notrump start; always records
// exactly one call.
void bidSecondCallAfterNotrumpBid();

// Partner's 5NT at the Advanced level: 6NT with one suit headed by the queen or better, 7NT
// with two (or one headed by two such cards), else a pass that marks the seat a passed hand.
void bidAfterPartnersFiveNotrump();

// Partner's 6NT: 7NT with enough points for the shape or a queen-high suit of three cards,
// else a penalty double of their slam or of their double, else a pass.
void bidAfterPartnersSixNotrump();

// Some suit, spades to diamonds, is headed by the queen and holds three or more cards.
bool hasQueenHighSuit();
