// The values the fifth-call continuation reads once on entry, and its working flags.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct FifthContinuationContext {
    char& strain;       // the caller's strain character: 'b' until a strain is chosen
    Flag decided = 0;
    Flag passWanted = 0;  // a rule wants a pass: the close records it
    Flag finished = 0;    // a call was made at once: no later group and no close run

    Flag gameForcing = 0;              // GF
    char lastStrain = kUnset;          // S: our side's last call
    char lastLevel = kUnset;           // Lv
    char savedABy = kUnset;            // Ab, As, Al: our saved call A
    char savedAStrain = kUnset;
    char savedALevel = kUnset;
    char savedDStrain = kUnset;        // Ds, Dl, Dby: our saved call D
    char savedDLevel = kUnset;
    char savedDBy = kUnset;
    char bidLevel = kUnset;            // L: our side's last bid
    char bidStrain = kUnset;
    char bidBy = kUnset;
    char savedEStrain = kUnset;        // Es
    char highSuit = kNoStrain;         // T: our side's highest suit named
    std::int32_t stops = 0;            // suits stopped, our last call's suit left out
    std::int32_t longSuit = 0;         // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;       // len
    char longLetter = kNoStrain;       // Ls
    char theirLevel = kUnset;          // Ol, Os, Ob: the opponents' last bid
    char theirStrain = kUnset;
    char theirBy = kUnset;
    std::int32_t lastSuitLength = 0;   // lenS: cards in our last call's suit
    bool game = false;                 // the current call is a game

    explicit FifthContinuationContext(char& chosen) : strain(chosen) {}

    // Bid `level` `chosen` ('1' the cheapest legal level): decided, the pass flag clear.
    void bid(char level, char chosen);
    // A pass: decided, and the close records it.
    void pass() {
        decided = 1;
        passWanted = 1;
    }
};

// The rule groups after rule 13, each run on the values read at entry.
// Group M: partner's last call repeats our saved call A's strain.
void partnersRepeatedSuitRules(FifthContinuationContext& c);
// Groups a, b, c and g: support for partner's suit, a minimum's pass, game, and the last
// raises and notrump bids.
void partnersSuitSupportRules(FifthContinuationContext& c);
// Groups h and T: partner's spades with all four suits named, then the point-count rules.
void fourSuitAndPointCountRules(FifthContinuationContext& c);
// Groups U and V: game-forcing and raise rules before the close; a call may be made at once.
void gameForcingAndRaiseRules(FifthContinuationContext& c);
