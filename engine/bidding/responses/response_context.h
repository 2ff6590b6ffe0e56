// The working values of one response call, shared by the rule groups of the response cascade:
// the caller's out-arguments, and the facts about the auction and the hand read once on entry.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct ResponseContext {
    // The caller's arguments.
    std::int32_t stoppedSideSuits;
    Flag& decided;
    Flag& minorJumpRaiseMark;
    Flag& cueRaiseMark;
    Flag& goodSuitMark;
    Flag& passRequested;
    Flag& callMade;
    Flag& continuationFlag;
    char& bidStrain;

    // Entry values.
    char theirStrain = kUnset;  // their last-bid strain; ' ' when they have not bid
    std::int32_t longestLen = 0;
    std::int32_t longestIndex = 0;
    char longestStrain = kNotrumpLetter;
    char ourBidLevel = kUnset;
    char ourBidStrain = kUnset;
    char ourBidder = kUnset;
    std::int32_t supportLen = -1;  // length in partner's (our side's last-call) suit
    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    char ourCallMark = kUnset;
    char theirBidLevel = kUnset;
    char theirBidStrain = kUnset;
    char theirBidder = kUnset;
    std::int32_t theirStrainIndex = -1;
    bool partnerMajor = false;  // our side's last call is in a major (set from the third group)

    // The cascade is still open.
    bool open() const { return !decided && !passRequested && !callMade; }
    // A bid chosen for the caller: strain at the level given ('1' the cheapest legal level).
    void bid(char strain, char level) {
        sharedGlobal().newBidLevel = level;
        bid(strain);
    }
    // A bid chosen for the caller at the level newBidLevel already holds.
    void bid(char strain) {
        bidStrain = strain;
        decided = 1;
    }
    // The response is a pass.
    void pass() { passRequested = 1; }
};

// The rule groups of the response cascade, in the cascade's order.
void strongResponseRules(ResponseContext& c);
void passedHandAndThreeLevelRules(ResponseContext& c);
void gameAndLimitRaiseRules(ResponseContext& c);
// Makes the chosen call here and ends the cascade; saveContract too when asked.
void makeResponseHere(ResponseContext& c, bool save);
void constructiveBlockRules(ResponseContext& c);
void newSuitResponse(ResponseContext& c);
// The cue bid of their suit as a limit raise of partner's suit.
void cueBidLimitRaise(ResponseContext& c);
void minorSuitResponseRules(ResponseContext& c);
void shapeBlockRules(ResponseContext& c);
void ownBidBranch(ResponseContext& c);
void partnerBidBranch(ResponseContext& c);
// True when the cascade ends here.
bool responseTailStart(ResponseContext& c);

// How a rule group of the tail ends: no rule fired, a rule chose and the finishing step
// follows, or the routine returns at once.
enum class TailStep { Next, Epilogue, Return };
TailStep openerAfterPartnersPass(ResponseContext& c);
TailStep competitionRaises(ResponseContext& c);
TailStep splinterAndMinorRaises(ResponseContext& c);
// The finishing step of the tail: true when the routine returns, false when the final rules
// follow with no call decided.
bool responseEpilogue(ResponseContext& c);

void finalResponseRules(ResponseContext& c);
