// What the reading of the user's call takes from the record before any of its rules runs: the
// side's call records and marks as they stood when South's call had just been recorded. The
// rule lists name these values ("our last bid", "saved call A", "the ask state" ...) and mean
// them as they were at that moment, even after a rule has changed the member itself, so the
// entry takes them once and hands the same snapshot to the reader of each stage.
//
// The call records are 1-based like the record's own (CallChars: [kCallLevel], [kCallStrain],
// [kCallLetter]); a part not taken holds ' '.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// A call record with no part taken.
inline constexpr CallChars kBlankCall{kUnset, kUnset, kUnset, kUnset};

// Level, strain and bidder letter of a call record, read through its reader part by part
// (theirSavedCallA, ourLastCall ...).
CallChars readCallChars(char (*reader)(std::int32_t));

struct UserCallSnapshot {
    CallChars ourLastBid = kBlankCall;    // as it stood before the user's call
    CallChars recordedCall = kBlankCall;  // our last call: the user's call when it was a bid
    CallChars theirLastBid = kBlankCall;  // ' ' when the opponents have not bid
    CallChars savedCallA = kBlankCall;
    CallChars savedCallD = kBlankCall;
    CallChars savedCallE = kBlankCall;  // level and strain; its bidder is read live when needed
    CallChars savedCallF = kBlankCall;  // level and strain
    bool gameForcing = false;
    char askState = kUnset;        // the side's slam-ask state: ' ', '0'..'4'
    char highestSuit = kNoStrain;  // our highest suit named, 'b' none
    bool cueBidMade = false;       // the side's cue-bid mark
    bool jumpShiftMade = false;    // South's jump-shift mark

    // A suit has been named by our side.
    bool suitNamed() const { return highestSuit != kNoStrain; }
};

// Reads the snapshot for the acting seat (South) in the order the rule lists give: our last
// bid, the recorded call, their last bid, saved calls A, D, E and F, game forcing, the ask
// state, our highest suit, the cue-bid and jump-shift marks. Reading saved call A, saved call D
// and our last bid blanks a record that holds the other side's call, as those readers do.
UserCallSnapshot takeUserCallSnapshot();
