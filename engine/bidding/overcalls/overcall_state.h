// The values the overcall rules compute at their entry and the call they are building, shared
// by the overcall rule groups. Only the overcall rules' own files include this header.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

struct OvercallState {
    Flag& decided;
    char& bidStrain;
    std::int32_t theirIndex = -1;  // their last bid: -1 none, 0 notrump, 1..4 the suit
    std::int32_t longSuit = 0;     // the strictly longest suit; 0 on a shared length
    char theirStrain = ' ';
    CallChars ourBid{};  // our side's last bid
    std::int32_t longLength = 0;
    char longSuitLetter = 't';
    char theirSavedStrain = ' ';
    std::int32_t tricksPlusLength = 0;  // playing tricks of the long suit plus its length
    bool sixPlus = false;
    bool sevenPlus = false;
    bool majorOrNone = false;  // the long suit is a major, or there is none

    // A bid chosen for the caller to make.
    void bid(char level, char strain) {
        AGlobal& g = sharedGlobal();
        decided = 1;
        g.newBidLevel = level;
        bidStrain = strain;
        g.auctionCharC = g.actingLetter;
    }
    // The seat passes: the caller records it.
    void passByDecision() {
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }

    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    // Their suit holds at most n cards.
    bool theirSuitAtMost(std::int32_t n) const { return workRank(theirIndex, n + 1) == kNoCard; }
    Rank theirCard(std::int32_t k) const { return workRank(theirIndex, k); }
    char ourBidStrain() const { return ourBid[kCallStrain]; }
    char ourBidder() const { return ourBid[kCallLetter]; }
    bool weHaveBid() const { return ourBid[kCallStrain] != kUnset; }
};

// How a group of the rules over their suit bid ends.
enum class OvercallStep {
    NextGroup,  // no rule applied
    Exit,       // a rule decided (or gave up): the exit step follows
    Return,     // the routine returns at once
};

// The rules over their suit bid below the six level: the strong hands, notrump overcalls and
// the Michaels cue bid; then the take-out doubles, one-level overcalls and the suit search.
OvercallStep strongOvercallsOverSuit(OvercallState& s);
void overcallsOverSuit(OvercallState& s);
