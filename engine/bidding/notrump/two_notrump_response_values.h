// The working values of the responses to partner's 2NT, shared by the first responses and the
// continuations after a completed transfer: the decision, the facts read at entry, the range
// and two-bid tests, and the endings the rules repeat.
#pragma once

#include <cstdint>

#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/types.h"

struct TwoNotrumpValues {
    Flag decided = 0;
    char strain = kNoStrain;
    bool passedAtOnce = false;  // the pass is recorded; the routine ends without its epilogue

    std::int32_t length = 0;    // L: the strictly longest suit's length, 0 on a tie
    std::int32_t longest = 0;   // S: that suit, 0 on a tie
    char lastCaller = ' ';      // LB: the caller of our side's last call
    char lastStrain = ' ';      // LS: its strain
    std::int32_t highest = -1;  // HI: our side's highest suit named, -1 none
    char theirLevel = ' ';      // TL, TB, TS: the opponents' last bid
    char theirBidder = ' ';
    char theirStrain = ' ';

    bool open() const { return !decided && !passedAtOnce; }
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        standing(bidStrain);
    }
    // A bid in `bidStrain` at the standing level.
    void standing(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void passAtOnce() {
        recordPass();
        countPassForLho();
        passedAtOnce = true;
    }
};

// X meets a/b/c: by the range switch that is on.
inline bool meets(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return ourRangeOnlyAtLeast(value, a, b, c);
}
// X meets a/b/c under Benjamin: with Benjamin twos only c counts, for every range.
inline bool meetsUnderBenjamin(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return ourConvention("myBenjF") ? value >= c : meets(value, a, b, c);
}
inline bool strongTwos() {
    return ourConvention("myTwoStrongBidF");
}
// The two-bid test s; a/b/c: s with strong twos, a/b/c under Benjamin with weak twos.
inline bool passesTwoBidTest(std::int32_t value, std::int32_t s, std::int32_t a, std::int32_t b,
                             std::int32_t c) {
    return (strongTwos() && value >= s) ||
           (ourConvention("myTwoWeakBidF") && meetsUnderBenjamin(value, a, b, c));
}
// The third mark of the second call is blank: the second-call rules after a suit start have
// not written it.
inline bool secondCallSeatBlank() {
    return sharedGlobal().secondCallChars[kCallLetter] == kUnset;
}

// Rules 7 to 21 after a completed transfer: true when they have decided the call (or passed at
// once).
bool continuationsAfterTransfer(TwoNotrumpValues& v);
// Rule 27: partner's jump shift with our major. Answers whether its strength-and-suit
// condition held (rules 28 to 31 are then skipped).
bool partnersJumpShiftRule(TwoNotrumpValues& v);
// Rules 35 to 38 after a completed transfer: strong hands and sign-offs.
bool strongHandsAfterTransfer(TwoNotrumpValues& v);
