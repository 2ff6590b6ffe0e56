// Small decisions the notrump auctions share: the suit to show at the three level, a second
// suit beside the long one, and the notrump bidder's reply to partner's response, prepared for
// the third-call rules. None loads the hand: they read the hand under evaluation.
//
// The reply routines report through out-flags the caller owns and has cleared: decided (a reply
// is chosen), passChosen (the reply is a pass), callMade (the routine has recorded a double or
// redouble itself) and the strain of the bid, left unchanged when no strain is chosen.
#pragma once

#include "engine/core/types.h"

// The suit to show facing partner's notrump: the longest suit, or with two equal long suits
// the other stopped suit (after a transfer is answered) or the higher of the two. The strain
// is left as it was when the longest length is shared by shorter suits. newBidLevel := '3'.
void chooseNtResponseSuit(char& strain);

// Beside the long suit (the top suit of an equal two-suiter, else the strictly longest suit),
// the first other suit of four or more cards headed by the jack or better; 'b' when there is
// none or no long suit.
char otherStoppedSuit();

// The notrump bidder's reply to partner's response: raise a major or bid 3NT over a three-level
// response with the values, complete a transfer, or answer a natural response. Always decides;
// the "Consult Manual" alert goes with a bid.
void answerPartnersNotrumpResponse(Flag& decided, Flag& passChosen, Flag& callMade, char& strain);

// The same reply for a side that plays transfers: the minor over partner's 2NT, the four-card
// suit after partner's redouble of our weak notrump, the three-level answers and the raises of
// partner's two-level suit. Without transfers it only asks for a pass and leaves decided clear.
void answerPartnersResponseWithTransfers(Flag& decided, Flag& passChosen, char& strain);
