// The last rule set of the defence's lead in a suit contract, run when nothing before it
// decided: the entry rules, the planned-suit block and the early-trick rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// targetSuit: the suit the earlier rules marked to avoid (0 none); a local copy is kept.
// Answers through the decided flag with chosenSuit and chosenCardIndex; the defence plan and
// leadMemo may be written for later tricks.
void northDefenceContinuationRules(Suit targetSuit, Flag& decided);

// The working values the continuation rules compute once at entry.
struct ContinuationTerms {
    std::int32_t completed = 0;
    Suit lastWon = kNoSuit;
    Suit sideLastSuit = kNoSuit;  // the suit our side played last
    bool trumpsAccounted = false;
    Suit longSuit = kNoSuit;  // the seat's strictly longest suit; 0 on a tie
    Seat partner = kNoSeat;
    CallChars theirLast{};
    CallChars ourLast{};
    Suit planned = kNoSuit;       // the suit the defence has planned for the seat
    Suit dummyLowSuit = kNoSuit;  // dummy's long low suit
    Suit target = kNoSuit;        // the local target suit
    bool reversed = false;
};
