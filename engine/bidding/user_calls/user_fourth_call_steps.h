// Shared by the two halves of the fourth-call reading: the reading's state and the small terms
// both halves ask. Only user_fourth_call*.cpp include it.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "engine/core/global.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

struct FourthCallReading {
    const UserCallSnapshot& s;
    // Set when Rules 6 to 8 or 14 record the user's call as a jump; later rules read it.
    bool jumpMark = false;
};

// The user bid (not a pass, a double or a redouble).
inline bool fourthCallUserBid() {
    return sharedGlobal().userCallLevel != kUnset;
}


// The part of the bid before the user's call (the previous bid).
inline char previousBid(std::size_t part) {
    return sharedGlobal().contractCall[part];
}

// The previous bid is partner's (North's).
inline bool previousBidIsNorths() {
    return previousBid(kCallLetter) == 'N';
}

// Rules 1 to 14: asks, new minor forcing, answers, the grand-slam force, jumps and splinters.
// True when Rule 14's splinter ends the whole reading.
bool fourthCallAsksAndJumps(FourthCallReading& r);

// Rules 15 to 18: fourth suit forcing, the rules for a bid, the key-card step and the closing
// tests.
void fourthCallConventionsAndClosing(FourthCallReading& r);
