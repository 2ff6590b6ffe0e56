// The working values of the first rules of a side's third call after a suit start, read once
// at their entry and shared by every rule group, with the outcomes the driver reads back.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct FirstRulesContext {
    // Given by the driver.
    std::int32_t kind = 3;          // 2: the auction shows a pair of suits; 3 otherwise
    std::int32_t stoppedCount = 0;  // of that pair's other suits (kind 2) or of all four

    // Outcomes, read by the driver in this order: pass, call made, decided.
    Flag passWanted = 0;  // the driver passes
    Flag callMade = 0;    // the call was completed here or by a called routine
    Flag decided = 0;     // the bid is `strain` at newBidLevel
    char strain = kNoStrain;

    // Loaded at entry, in this order.
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallCaller = kUnset;  // pass '0','b'
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidCaller = kUnset;        // may be 'D'
    char theirLevel = kUnset, theirStrain = kUnset, theirBidder = kUnset;
    char theirSavedLevel = kUnset, theirSavedStrain = kUnset, theirSavedCaller = kUnset;
    char ourSavedCaller = kUnset;
    std::int32_t longestLength = 0;  // 0 when the longest length is shared
    std::int32_t longestSuit = 0;    // 1..4, 0 on a tie
    char longestStrain = 't';        // 't' when no suit is strictly longest
    std::int32_t lastCallLength = -1;  // in our last call's strain; 0 notrump, -1 no strain
    char theirLastStrain = kUnset;     // ' ' when none
    std::int32_t lastBidLength = 0;    // 0 for notrump or no bid
    char ourHighestSuit = kNoStrain;   // 'b' when none
    std::int32_t losers = 0;           // losing-trick count in half losers
    char forcing = kUnset;             // our side's game-forcing byte

    // Not decided, no call made, no pass wanted: the next rule may run.
    bool open() const { return !decided && !callMade && !passWanted; }
    // Bid a level and a strain ('1' the cheapest legal level).
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        bid(bidStrain);
    }
    // Bid a strain with newBidLevel not written.
    void bid(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // Pass: the driver passes (the rule returns unless it says the rules go on).
    void pass() { passWanted = 1; }
};
