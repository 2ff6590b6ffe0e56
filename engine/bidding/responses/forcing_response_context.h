// The working values of the forcing responses and raises of partner's suit, shared by the
// strong new-suit rules and the raise rules: the caller's out-arguments, and the auction and
// hand facts read once.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct ForcingResponseContext {
    std::int32_t stoppedSuits;
    Flag& decided;
    Flag& raiseMark;
    Flag& protectedCallMark;
    Flag& constructiveMark;
    char& strain;

    char theirStrain = kUnset;  // their last-bid strain; ' ' when they have not bid
    std::int32_t longIdx = 0;   // the strictly longest suit; 0 on a tie
    std::int32_t longLen = 0;
    char longStrain = kNotrumpLetter;
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    std::int32_t supportLength = -1;  // our length in the suit of our side's last call
    char ourCallLevel = kUnset, ourCallStrain = kUnset;
    char theirBidLevel = kUnset, theirBidStrain = kUnset;
    std::int32_t theirStrainIndex = -1;

    bool uncontested() const { return theirStrain == kUnset; }
    // A bid chosen at the level given ('1' the cheapest legal level).
    void bid(char bidStrain, char level) {
        sharedGlobal().newBidLevel = level;
        bid(bidStrain);
    }
    // A bid chosen at the level newBidLevel already holds.
    void bid(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
};

// The raises and conventional responses, reached after the strong new-suit rules whatever
// they chose; they return at once when a call is decided or partner's suit does not fit.
void raiseAndConventionalResponseRules(ForcingResponseContext& c);
