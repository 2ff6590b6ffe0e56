// The working values of the general rebid rules of a side's third call after a suit start,
// read once on entry and shared by the rule groups of the cascade, with the decision in
// progress (the decided flag and the strain) and its outcomes.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/types.h"

struct GeneralRulesContext {
    // The decision in progress: a rule has chosen the strain (and newBidLevel).
    Flag decided = 0;
    char strain = kNoStrain;
    // From the driver: with mode 2 the stopped suits of the other pair, with mode 3 of all four.
    std::int32_t stoppedCount = 0;
    std::int32_t stopperMode = 3;

    std::int32_t longSuit = 0;    // the strictly longest suit; 0 when the length is shared
    std::int32_t longLength = 0;  // its length; 0 when shared
    char bidLevel = kUnset;       // our side's last bid
    char bidStrain = kUnset;
    char bidCaller = kUnset;
    std::int32_t lastLength = -1;  // our cards in our last call's suit; 0 notrump, -1 none
    char lastLevel = kUnset;       // our side's last call, normally partner's
    char lastStrain = kUnset;
    std::int32_t lastIndex = -1;  // strain index of our last call (1..4 suit, 0 notrump)
    std::int32_t bidIndex = -1;   // strain index of our last bid
    Flag gameForcing = 0;
    std::int32_t bidSuitLength = 0;
    char theirLevel = kUnset;  // the opponents' last bid; their bidder ' ' when they have not bid
    char theirStrain = kUnset;
    char theirBidder = kUnset;
    char theirSavedStrain = kUnset;  // the opponents' saved call A
    char theirSavedCaller = kUnset;

    bool opponentsSilent() const { return theirBidder == kUnset; }
    // The k-th card of our last call's suit, of our last bid's suit, of the longest suit.
    Rank lastCard(std::int32_t k) const { return cardOf(lastStrain, k); }
    Rank bidCard(std::int32_t k) const { return cardOf(bidStrain, k); }
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    char longLetter() const { return longestSuitLetter(longSuit); }
    // The longest suit is spades or hearts, or the longest length is shared.
    bool longMajorOrShared() const {
        return longSuit == 0 || longSuit == kSpades || longSuit == kHearts;
    }

    // decide L X: the strain at the level char given ('1' the cheapest legal level).
    void decide(char level, char chosen) {
        sharedGlobal().newBidLevel = level;
        decide(chosen);
    }
    // decide X at the level left in newBidLevel.
    void decide(char chosen) {
        strain = chosen;
        decided = 1;
    }
    // No bid: the closing steps pass.
    void noBid() {
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }
};
