// The call a fourth-call rule block chooses, over the caller's decided flag and strain: a bid
// at a level, at the level held in newBidLevel, or marked firm so that it stands for a weak
// hand. The blocks' working values build on it.
#pragma once

#include "engine/core/global.h"
#include "engine/core/types.h"

struct FourthCallChoice {
    Flag& decided;  // a call is chosen: level in newBidLevel, strain in `strain`
    char& strain;   // the strain of the chosen call

    FourthCallChoice(Flag& chosen, char& callStrain) : decided(chosen), strain(callStrain) {}

    // A bid in `bidStrain` at the level given ('1' the cheapest legal level).
    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    // A bid at the level newBidLevel holds.
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // As choose, and the bid is marked firm (bidDecidedFlag), so that it stands for a weak hand.
    void chooseFirm(char level, char bidStrain) {
        choose(level, bidStrain);
        sharedGlobal().bidDecidedFlag = 1;
    }
    void chooseFirm(char bidStrain) {
        choose(bidStrain);
        sharedGlobal().bidDecidedFlag = 1;
    }
};
