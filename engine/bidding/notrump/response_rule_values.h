// The working values of the main rule block of the responses to partner's notrump, shared by
// its two halves: the caller's out-flags, the facts read once at entry, and the small terms and
// endings the rules repeat.
#pragma once

#include <cstdint>

#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/types.h"

struct ResponseRuleValues {
    Flag& decided;
    Flag& pass;
    char& strain;

    std::int32_t longest = 0;  // L: the strictly longest suit, 0 on a tie
    std::int32_t length = 0;   // N: its length, 0 on a tie
    char longStrain = 't';     // LS: its letter, 't' on a tie
    char theirStrain = ' ';    // T: the opponents' last-bid strain, ' ' none
    char ourHighest = 'b';     // H: our side's highest suit named, 'b' none
    char theirLevel = ' ';     // TL, TS, TB: the opponents' last bid record
    char theirBidStrain = ' ';
    char theirBidder = ' ';   // ' ' none, 'D' when their last such call was a double
    char twoSuiterTop = '0';  // E: the equal two-suiter's top suit, '0' none

    // A bid at `level` ('1' the cheapest) in `bidStrain`.
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        keepLevel(bidStrain);
    }
    // A bid in `bidStrain` at the level left in newBidLevel.
    void keepLevel(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void passHere() {
        decided = 1;
        pass = 1;
    }
};

// X reaches a/b/c: at least a, or b with the 15-17 notrump, or c with 16-18.
inline bool reaches(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return ourRangeAtLeast(value, a, b, c);
}
// The value lies in a window of the range switch that is on (bounds included).
inline bool inRangeWindow(std::int32_t value, std::int32_t lowA, std::int32_t lowB,
                          std::int32_t lowC, std::int32_t width) {
    return ourRangeOnlyAtLeast(value, lowA, lowB, lowC) &&
           ourRangeOnlyAtMost(value, lowA + width, lowB + width, lowC + width);
}

inline std::int32_t spadesHeld() {
    return lengthOf(kSpadeLetter);
}
inline std::int32_t heartsHeld() {
    return lengthOf(kHeartLetter);
}

// Rules 39 to 79: the Advanced long suits, the calls after a completed transfer, the calls over
// interference, the weak hands and the strong hands.
void responseRulesSecondHalf(ResponseRuleValues& v);
