// The small terms the fifth call's own rule groups read again and again: who made the current
// bid, the seat letter the earlier stages recorded, and the top card of a suit.
#pragma once

#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

// Partner made the current bid (and it stands undoubled).
inline bool partnerMadeCurrentBid() {
    return sharedGlobal().callBidder == partnerLetter();
}

// The seat letter the earlier stages recorded for the side's decisive bid.
inline char recordedLetter() {
    return sharedGlobal().auctionLetters[3];
}

// The recorded letter is the acting seat's or partner's.
inline bool recordedLetterIsOurs() {
    const char letter = recordedLetter();
    return letter == sharedGlobal().actingLetter || letter == partnerLetter();
}

// Rank of the highest card the hand holds in the strain's suit; 0 void or no suit.
inline Rank topCardOf(char strain) {
    return cardOf(strain, 1);
}
