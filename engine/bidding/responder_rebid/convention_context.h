// The working values of the fourth call's convention rules: the out-flags the driver owns, the
// strain of the call in progress and the facts about the auction the block reads once at its
// entry. The groups of the main list and the tail share them.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct ConventionContext {
    // The driver's out-flags.
    Flag& callChosen;   // a call is chosen: the driver hands it to the main rules
    Flag& passWanted;   // the side should not bid on: the driver's call becomes a pass
    Flag& decided;      // the call is made: the driver returns at once
    char strain = kNoStrain;  // the strain of the call in progress; 'b' none

    // The situation, read once at entry in this order.
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallSeat = kUnset;  // our last call
    char savedALevel = kUnset, savedAStrain = kUnset, savedASeat = kUnset;        // our saved A
    char highSuit = kNoStrain;            // our side's highest suit named, 'b' none
    std::int32_t highSuitIndex = -1;      // its index, -1 none
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidSeat = kUnset;     // our last bid
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidSeat = kUnset;  // their last bid
    std::int32_t lastCallSuitLength = -1;  // cards held in our last call's strain (curSuit there)
    char theirSavedLevel = kUnset, theirSavedStrain = kUnset, theirSavedSeat = kUnset;
    std::int32_t storedAces = 0;          // aces shown for our side
    char askState = kUnset;               // our side's slam-ask state, ' ' none
    char savedESeat = kUnset;             // the caller of our saved call E
    char gameForcing = 0;                 // our side's game-forcing byte
    std::int32_t longSuit = 0;            // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;          // its length
    char longSuitLetter = 't';            // its letter

    ConventionContext(Flag& chosen, Flag& pass, Flag& made)
        : callChosen(chosen), passWanted(pass), decided(made) {}
};

// Where the block goes after one of its rule groups.
struct ConventionRoute {
    enum class Kind {
        NextGroup,  // none of the group's rules applied: on with the main list
        Ended,      // the call is made, or the block returns with or without a decision
        Tail,       // on with the tail at rule `fromRule` (e.g. 88, 92)
    };
    Kind kind = Kind::NextGroup;
    std::int32_t fromRule = 0;

    static ConventionRoute next() { return {}; }
    static ConventionRoute ended() { return {Kind::Ended, 0}; }
    static ConventionRoute tailFrom(std::int32_t rule) { return {Kind::Tail, rule}; }
};
