// The working values of the answer to partner's 1NT, shared by the frame and its situation
// groups: the out-flags every group writes, and the facts read once at entry.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct OneNotrumpResponseContext {
    Flag decided = 0;
    Flag passChosen = 0;         // the choice is a pass (a double made by a callee still stands)
    Flag returnAtOnce = 0;       // a continuation routine made and recorded the call itself
    Flag passAndAdvance = 0;     // pass as a passed hand; the side's stage still advances
    bool tentativeCall = false;  // the balancing group chose a call without deciding
    char strain = kNoStrain;

    // Facts loaded at entry.
    std::int32_t longestSuit = 0;        // 0 when the longest length is shared
    std::int32_t longestSuitLength = 0;  // 0 on a tie
    char longestStrain = kNoStrain;
    char theirStrain = kUnset;  // ' ' when they have not bid
    char twoSuiterTop = '0';    // the higher of two equal 5+ card suits, '0' none
    char ourHighestSuit = kNoStrain;
    char ourCallLevel = kUnset, ourCallStrain = kUnset, ourCaller = kUnset;
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidder = kUnset;

    bool open() const { return !decided && !returnAtOnce; }
    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void pass() {
        decided = 1;
        passChosen = 1;
    }
};
