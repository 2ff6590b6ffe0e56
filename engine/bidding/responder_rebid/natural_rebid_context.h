// The working values of the natural rebid of the fourth call, shared by its three stages: the
// strain choice, the checks and level rules, and the final rules. Read once at the start.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

// The longest-suit letter when the longest length is shared: no strain letter, and below all.
constexpr char kSharedLongest = '\x01';

struct NaturalRebid {
    NaturalRebid(Flag& decidedFlag, char& chosenStrain)
        : decided(decidedFlag), strain(chosenStrain) {}

    Flag& decided;  // the caller's decided flag: set, never cleared
    char& strain;   // the strain chosen so far; 'b' none

    Flag gameForcing = 0;               // our side's game-forcing byte
    std::int32_t longestSuitIndex = 0;  // 1..4 spades, hearts, clubs, diamonds; 0 on a tie
    std::int32_t callSuitLength = -1;   // cards in partner's last-call strain; -1 no suit
    char bidLevel = kUnset;             // our side's last bid (partner's suit as opened)
    char bidStrain = kUnset;
    char lastCallLevel = kUnset;  // our side's last call: partner's latest call
    char lastCallStrain = kUnset;
    char lastCallMark = kUnset;  // its caller's letter; 'D' once doubled
    char savedLevel = kUnset;    // our saved call A
    char savedStrain = kUnset;
    char theirStrain = kUnset;       // the opponents' last-bid strain; ' ' none
    std::int32_t longestLength = 0;  // 0 on a tie
    Flag jumpShifted = 0;            // the acting seat made a jump shift
    std::int32_t bidSuitLength = 0;  // cards in our last bid's suit
    char longestStrain = kSharedLongest;
    std::int32_t bidTotal = 0;   // length in the bid strain plus its rank weight
    std::int32_t callTotal = 0;  // length in the last-call strain plus four

    // Pass decided: the call becomes a pass.
    void passDecided() { decidePass(decided); }
    // Pass decided, the bid-decided mark cleared.
    void passDecidedFlag0() {
        passDecided();
        sharedGlobal().bidDecidedFlag = 0;
    }
    // The level one above the cheapest legal level for the strain chosen.
    void jump() const {
        AGlobal& g = sharedGlobal();
        g.newBidLevel = static_cast<char>(g.callLevel + (strain > g.callStrain ? 1 : 2));
    }
    static bool partnerMadeCurrentBid() { return sharedGlobal().callBidder == partnerLetter(); }
    static bool keepingContract() { return sharedGlobal().keepContractMark != 0; }
    // The longest suit is shared or a minor.
    bool longestSharedOrMinor() const { return longestSuitIndex == 0 || longestSuitIndex >= 3; }
    bool longestIsMajor() const { return longestSuitIndex == 1 || longestSuitIndex == 2; }
    bool longestIsMinor() const { return longestSuitIndex == 3 || longestSuitIndex == 4; }
};

// The checks, the cue bid, the pass exit, the level rules and the long-suit rule, then the
// final rules: the second stage, run with the strain chosen by the first.
void naturalRebidChecksAndLevels(NaturalRebid& r);
// The final rules: jumps, notrump, raises to game and slam, passes and the fourth suit.
void naturalRebidFinalRules(NaturalRebid& r);
