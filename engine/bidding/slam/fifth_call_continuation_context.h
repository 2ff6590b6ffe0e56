// The values the fifth-call continuation reads once on entry, and its working flags.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct FifthContinuationContext {
    char& strain;       // the caller's strain character: 'b' until a strain is chosen
    Flag decided = 0;
    Flag passWanted = 0;  // a rule wants a pass: the close records it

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
};
