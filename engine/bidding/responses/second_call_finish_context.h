// The working values of the close of a side's second call after a suit bid: the choice the
// earlier rule blocks hand over (the decided flag, the strain and the marks) and the facts the
// closing rules and the commit read once at entry.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct SecondCallFinish {
    // The choice handed over, and the marks the closing rules set as they decide.
    std::int32_t stoppedSuits = 0;
    std::int32_t supportLength = -1;  // length in the suit of our side's last call; -1 none
    Flag decided = 0;
    Flag forcingMark = 0;
    Flag constructiveMark = 0;  // a constructive or forcing bid: no passed-hand pass
    Flag passMark = 0;          // the strong hand in competition found nothing: pass
    Flag protectedCallMark = 0;  // a notrump or minor call chosen early: no passed-hand pass
    Flag raiseMark = 0;          // a sound raise: not too weak to compete
    char strain = kNoStrain;

    // Facts read at entry. "Partner bid": ourBidder is partner's letter; "we opened": it is
    // the acting seat's.
    char theirStrain = kUnset;  // their last-bid strain, ' ' when they have not bid
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char ourCallLevel = kUnset, ourCallStrain = kUnset, ourCaller = kUnset;
    char theirCallLevel = kUnset, theirCallStrain = kUnset, theirCaller = kUnset;
    std::int32_t longIdx = 0;  // the strictly longest suit, 0 on a tie
    char longStrain = kNotrumpLetter;
    std::int32_t longLen = 0;
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidder = kUnset;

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

// How the closing rules end: the commit makes the chosen call (or the pass), or a rule has
// made the call itself and the routine returns.
enum class ClosingEnd { Commit, Return };
