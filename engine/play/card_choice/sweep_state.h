// The values the general chooser's candidate scan keeps from one sweep to the next.
#pragma once

#include "engine/core/types.h"

struct Sweeps {
    int r = 0;
    Suit previous = kNoSuit;
    Suit setAside = kNoSuit;
    Suit firstCandidate = kNoSuit;
    PerSuit<Flag> tried{};
    bool selected = false;
    Suit keep1 = kNoSuit;  // suits the guard keeping tells the seat to keep
    Suit keep2 = kNoSuit;
    bool memoFlag = false;
    bool strength = false;   // set when a sweep ended without the seat holding the suit
    bool trumpMemo = false;  // set the first time a sweep reaches trumps
    bool lateSweep = false;  // a late sweep took a lowest card for the final adjustments
    bool discardStop = false;  // the second tier's discard search is not to run
    bool cleanExit = false;    // the loop was left on a held suit, strength bit clear
    bool noSweepsRun = false;  // the sweeps were skipped: the final section starts at the
                               // remembered suit to establish (rule 9.3)
};
