// The working values of the fourth call's main rules: the decision in progress (decided, a pass
// wanted, the strain chosen) and the facts about the auction and the hand the block reads once
// at its entry. Every rule group of the block reads them under these names.
#pragma once

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

struct MainRulesContext {
    // The decision in progress.
    Flag decided = 0;             // the call is chosen: every later rule that tests it is skipped
    Flag passWanted = 0;          // the early rules want a pass
    char strainToBid = kNoStrain; // the strain chosen, 'b' none

    // The situation, read once at entry in this order.
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidSeat = kUnset;  // our last bid
    std::int32_t longSuit = 0;               // the strictly longest suit (1 s ... 4 d), 0 on a tie
    std::int32_t lastCallStrainIndex = -1;   // strain index of our side's last call
    std::int32_t lastCallSuitLength = -1;    // cards held there (curSuit is left on it);
                                             // 0 notrump, -1 no strain
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallSeat = kUnset;  // our last call
    char savedALevel = kUnset, savedAStrain = kUnset, savedASeat = kUnset;        // saved call A
    std::int32_t savedAStrainIndex = -1;
    char savedDStrain = kUnset;              // our saved call D's strain
    char highSuit = kNoStrain;               // our side's highest suit named, 'b' none
    char theirStrain = kUnset;               // the opponents' last-bid strain, ' ' none
    std::int32_t lastBidSuitLength = 0;      // cards held in our last bid's suit
    char sevenCardSuit = '0';                // a suit of seven or more cards, '0' none
    char gameForcing = 0;                    // our side's game-forcing byte
    char askState = kUnset;                  // our side's slam-ask state
    std::int32_t longLength = 0;             // the longest suit's length, 0 on a tie
    char longSuitLetter = kNoStrain;         // its letter, 'b' on a tie
    Flag twoOverOne = 0;                     // our side made a two-over-one response
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidSeat = kUnset;  // their last bid
    Flag jumpShifted = 0;                    // the acting seat has jump-shifted

    // A rule made the call itself (a double): the block ends there, without the final rules.
    Flag blockEnded = 0;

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
    // A suit of our side chosen and recorded as our highest suit named.
    void raiseAndChoose(char level, char strain) {
        raiseOurHighestSuitBid(strain);
        choose(level, strain);
    }
    void raiseAndChoose(char strain) {
        raiseOurHighestSuitBid(strain);
        choose(strain);
    }
};

// The block doubles at once: the double recorded and kept as our saved call E; nothing after
// it runs, not even the final rules. A double the auction does not allow (of a contract
// redoubled already) is no call: nothing is decided.
void doubleAndEndBlock(MainRulesContext& ctx);
