// The values the competitive overcall rules work out once, before any rule runs, shared by the
// files that hold the rule groups.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct OvercallLocals {
    std::int32_t stoppedSuits = 0;
    CallChars ourBid{};
    Flag decided = 0;
    Flag passMade = 0;
    Flag overcallSettled = 0;
    Flag jumpShiftMade = 0;
    char theirBidStrain = kUnset;
    char theirBidLevel = kUnset;
    char theirSavedStrain = kUnset;
    char theirSavedBidder = kUnset;
    char theirSavedLevel = kUnset;
    char theirSavedDStrain = kUnset;
    char theirSavedDBidder = kUnset;
    char theirSavedDLevel = kUnset;
    bool weVulnerable = false;
    std::int32_t longSuit = 0;
    char longSuitLetter = kNotrumpLetter;
    std::int32_t longLength = 0;
    char bidStrain = kNoStrain;
    std::int32_t trickValue = 0;
    char equalTwoSuitTop = '0';
    char twoSuiterSuit = '0';
    std::int32_t adjustedLtc = 0;
    char ourCallStrain = kNoStrain;
    std::int32_t theirStrainIndex = 0;
};

// Their unmarked pre-empt at the three level: a double with shape and values, else a pass.
// Always makes the call.
void overTheirThreeLevelPreempt(OvercallLocals& s);

// A six-card or longer suit without two side controls: the long-suit proposal, made, changed
// or withdrawn. True when the call is made; false hands the hand on with `decided` clear.
bool longSuitOvercall(OvercallLocals& s);
