// The values the later-call continuation reads once on entry, and its working flags.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct LaterContinuationContext {
    char& strain;          // the caller's strain character: 'b' until a strain is chosen
    Flag decided = 0;
    Flag passWanted = 0;   // set only by the side's continuation rules

    char lastStrain = kUnset;     // S, Lv: our side's last call
    char lastLevel = kUnset;
    char bidLevel = kUnset;       // L: our side's last bid
    char bidStrain = kUnset;
    char bidBy = kUnset;
    char savedAStrain = kUnset;   // As, Al
    char savedALevel = kUnset;
    char savedDStrain = kUnset;   // Ds, Dl
    char savedDLevel = kUnset;
    char savedEStrain = kUnset;   // Es
    char savedELevel = kUnset;
    char savedFStrain = kUnset;   // Fs
    char savedFLevel = kUnset;
    char highSuit = kNoStrain;    // T: our side's highest suit named
    std::int32_t longSuit = 0;    // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;  // len
    char longLetter = kNoStrain;  // Ls
    std::int32_t lastSuitLength = -1;  // lenS: cards in our last call's suit, -1 no suit
    Flag gameForcing = 0;         // GF
    bool game = false;            // the current call is a game, as read on entry

    explicit LaterContinuationContext(char& chosen) : strain(chosen) {}
};
