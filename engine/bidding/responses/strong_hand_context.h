// The working values of the strong-hand rules of the second call, shared by the opener's rules
// and the responder's: the caller's out-arguments, and the auction and hand facts read once.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct StrongHandContext {
    std::int32_t supportLength;  // our length in the suit of our side's last call
    Flag passMark;
    Flag& decided;
    Flag& constructiveMark;
    Flag& raiseMark;
    Flag& callMade;
    Flag& passWanted;
    char& strain;

    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char ourCallLevel = kUnset, ourCallStrain = kUnset;
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidder = kUnset;
    char theirCallLevel = kUnset, theirCallStrain = kUnset;
    char theirStrain = kUnset;  // their last-bid strain; ' ' when they have not bid
    std::int32_t longIdx = 0;   // the strictly longest suit; 0 on a tie
    std::int32_t longLen = 0;
    char longStrain = kNotrumpLetter;

    bool uncontested() const { return theirStrain == kUnset; }
    bool weOpened() const { return ourBidder == sharedGlobal().actingLetter; }
    bool ourLastCallPass() const { return ourCallStrain == kNoStrain; }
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

// Rule 5: the responder's strong hands. Returns with a bid or a double decided, with the call
// made (callMade) or a pass asked for, or with nothing decided.
void responderStrongHandRules(StrongHandContext& c);
