// The working values of a side's second call after a suit bid, shared by the frame and its
// situation groups: the out-flags every group writes, and the facts about the auction and the
// hand read once at entry.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct SecondCallContext {
    // Out-flags and the call in progress.
    Flag decided = 0;             // a rule has settled the call
    Flag callMade = 0;            // a callee made and recorded the call: return at once
    Flag passWanted = 0;          // a callee found no call: the seat settles on no bid
    Flag constructiveMark = 0;
    Flag raiseMark = 0;
    Flag forcingMark = 0;
    Flag protectedCallMark = 0;
    // Handed to the strong-hand rules and the finisher: 1 when the strong hand in competition
    // found no call (set at the join before the four-level-major group's third rule), else 0.
    Flag passMark = 0;
    bool pendingDoubler = false;  // we stand doubled by our own pending double: fixed after the
                                  // pre-rules
    std::int32_t stoppedSuits = 0;
    std::int32_t supportLength = -1;  // length in the strain of our side's last call; -1 no suit
    char strain = kNoStrain;          // the strain of the bid being built; 'b' no bid

    // Facts loaded at entry.
    char theirCallLevel = kUnset, theirCallStrain = kUnset, theirCaller = kUnset;
    char theirStrain = kUnset;  // their last-bid strain, ' ' when they have not bid
    std::int32_t theirStrainIndex = -1;  // theirStrain's index: 1..4 a suit, -1 none
    char theirSavedLevel = kUnset, theirSavedStrain = kUnset, theirSavedCaller = kUnset;
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidder = kUnset;
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char ourCallLevel = kUnset, ourCallStrain = kUnset, ourCaller = kUnset;
    std::int32_t longestSuit = 0;        // 0 when the longest length is shared
    std::int32_t longestSuitLength = 0;  // 0 on a tie
    char longestStrain = kNoStrain;

    // Set by the opener's rebid after partner's pass when it reached its one-level rules: the
    // raises in competition then start at their jump raise over the opponents' double.
    bool raisesFromJumpRaise = false;

    // No decision yet and no call made: the next rule may run.
    bool open() const { return !decided && !callMade && !passWanted; }
    // A bid chosen for the finisher, at the level given ('1' the cheapest legal level).
    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    // A bid chosen at the level newBidLevel already holds (the finisher places it).
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // No bid: the seat passes through the finisher.
    void noBid() {
        strain = kNoStrain;
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }
};

// Where the search goes after a situation group of the second call: on to the next group in
// order, to one of the later entry points the rules name, or out (the call is made).
enum class SecondCallResume {
    NextGroup,
    StrongHandInCompetition,  // the first rule of the strong-hands-in-competition group
    OverTheirFourLevelMajor,  // the first rule of the four-level-major group
    AfterStrongHandJoin,      // the join before that group's third rule
    MarkedSeatAdvances,       // the advances after partner's notrump defence
    AfterOurRedouble,         // the last group: our redouble, high advances, limit raises
    CallMade,                 // the call is recorded: the routine returns
};
