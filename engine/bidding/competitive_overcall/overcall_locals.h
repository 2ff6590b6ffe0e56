// The values the competitive overcall rules work out once, before any rule runs, shared by the
// files that hold the rule groups.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct OvercallLocals {
    std::int32_t stoppedSuits = 0;
    CallChars ourBid{};
    Flag decided = 0;
    Flag passMade = 0;
    Flag overcallSettled = 0;
    Flag jumpShiftMade = 0;
    char theirBidStrain = kUnset;
    char theirBidLevel = kUnset;
    char theirSavedStrain = kUnset;
    char theirSavedBidder = kUnset;
    char theirSavedLevel = kUnset;
    char theirSavedDStrain = kUnset;
    char theirSavedDBidder = kUnset;
    char theirSavedDLevel = kUnset;
    bool weVulnerable = false;
    std::int32_t longSuit = 0;
    char longSuitLetter = kNotrumpLetter;
    std::int32_t longLength = 0;
    char bidStrain = kNoStrain;
    std::int32_t trickValue = 0;
    char equalTwoSuitTop = '0';
    char twoSuiterSuit = '0';
    std::int32_t adjustedLtc = 0;
    char ourCallStrain = kNoStrain;
    std::int32_t theirStrainIndex = 0;
    // Set by the strong-hand group for the groups after it.
    bool theyBidNotrump = false;
    bool theirLevelBelowThree = false;
};

// Their unmarked pre-empt at the three level: a double with shape and values, else a pass.
// Always makes the call.
void overTheirThreeLevelPreempt(OvercallLocals& s);

// A six-card or longer suit without two side controls: the long-suit proposal, made, changed
// or withdrawn. True when the call is made; false hands the hand on with `decided` clear.
bool longSuitOvercall(OvercallLocals& s);

// The strain of the hand's own suit, the very strong hand's cue bid, the intermediate and weak
// jump overcalls with the two-suited call, and the notrump game on a solid minor. True when
// the call is made; false goes on with `bidStrain` chosen.
bool strainAndJumpOvercalls(OvercallLocals& s);

// Hands of 15 HCP or more: the notrump overcall or take-out double of a balanced 16-18, both
// minors, the unusual notrump with 19 points, and the game jump or double of a 19-point hand.
// True when the call is made.
bool strongHandOvercalls(OvercallLocals& s);

// Over their one notrump (their opening, or the notrump standing against us): the double of
// their two clubs and the bids over their two-level responses, the defence to the notrump, or a
// pass. True when it applies; the call is then made (or the seat has passed).
bool overTheirOneNotrump(OvercallLocals& s);

// The last rules: the take-out doubles of the middle range, the remaining notrump overcalls and
// suit bids, the suit overcall test once more, and the final pass. Always ends with a call
// made (or a pass already made standing).
void lastOvercallRules(OvercallLocals& s);

// Their two notrump, the weak single-suited hand over their notrump, and the two-suited hands
// and hands of the middle range: doubles with both majors, the two-suited calls and the first
// suit overcalls. True when the call is made; false goes on (a suit overcall may have been
// tested, leaving `overcallSettled` or `passMade` set for the rules after).
bool middleRangeOvercalls(OvercallLocals& s);

// The middle range past its gate: shortness and take-out doubles, cheapest-level suit bids,
// game pre-empts and the four-notrump two-suiter; otherwise the suit overcall test. True when
// the call is made.
bool middleRangeCalls(OvercallLocals& s);
// The single-suited hands that missed the middle range's gate: the cheapest bid of a good major
// opposite a passed partner, else the five-card suit as the strain. True when the call is made.
bool singleSuitedAfterGate(OvercallLocals& s);

// After the suit overcall test, or for a single-suited hand: a good four-card major for a weak
// minor, the notrump overcalls of a balanced 15-18, doubles with both majors, simple and jump
// overcalls, the cue bid of a solid eight-card suit, or the strain cleared. True when the call
// is made.
bool afterSuitOvercallChoice(OvercallLocals& s);
