// The working values of the fourth call's final rules: the decision handed on by the main rules
// (the block's own copies, which its rules change) and the facts about the auction and the hand
// the block reads once at its entry. Every rule group of the block and its endings read them
// under these names.
#pragma once

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

struct FinalRulesContext {
    // The caller's values, copied.
    Flag decided = 0;              // the call is chosen
    char gameForcing = 0;          // our side's game-forcing byte as the caller read it
    char theirStrain = kUnset;     // the opponents' last-bid strain, ' ' none
    char highSuit = kNoStrain;     // our side's highest suit named, 'b' none
    char askState = kUnset;        // our side's slam-ask state: ' ' none, '0' to '4'
    char strainToBid = kNoStrain;  // the strain of the call to make, 'b' none

    // The situation, read once at entry in this order.
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidSeat = kUnset;     // our last bid
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallSeat = kUnset;  // our last call
    std::int32_t longSuit = 0;             // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;           // its length, 0 on a tie
    char longSuitLetter = 't';             // its letter, 't' on a tie
    std::int32_t lastCallSuitLength = -1;  // cards held in partner's suit (curSuit is left on
                                           // it); 0 notrump, -1 no strain
    char savedDLevel = kUnset, savedDStrain = kUnset;  // our saved call D
    std::int32_t lastBidSuitLength = 0;    // cards held in our last bid's suit
    char savedALevel = kUnset, savedAStrain = kUnset;  // our saved call A
    Flag twoOverOne = 0;                   // our side made a two-over-one response
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidSeat = kUnset;  // their last bid
    Flag jumpShifted = 0;                  // the acting seat has jump-shifted

    // A call chosen at the level char given ('1' the cheapest legal level).
    void choose(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        choose(strain);
    }
    // A call chosen at the level newBidLevel already holds.
    void choose(char strain) {
        strainToBid = strain;
        decided = 1;
    }
    // A pass chosen: the call machinery records a pass.
    void passDecided() {
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }
    // The level of a jump in `strain`: one above the current call when the strain ranks above
    // the current call's strain, else two above.
    static char jumpLevel(char strain) {
        const AGlobal& g = sharedGlobal();
        return static_cast<char>(g.callLevel + (strain > g.callStrain ? 1 : 2));
    }
    // Our side's last call (partner's) was `level` notrump.
    bool lastCallIsNotrump(char level) const {
        return lastCallLevel == level && lastCallStrain == 't';
    }
    // The strictly longest suit is spades or hearts.
    bool longSuitIsMajor() const { return longSuit == 1 || longSuit == 2; }
    // The strictly longest suit is clubs or diamonds.
    bool longSuitIsMinor() const { return longSuit == 3 || longSuit == 4; }
    // Partner made the current bid.
    static bool partnerBidLast() { return sharedGlobal().callBidder == partnerLetter(); }
};
