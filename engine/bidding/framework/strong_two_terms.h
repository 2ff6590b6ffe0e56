// The values the strong-two continuation rules read once when they start: the hand's long suit
// and values, our side's saved calls and agreed suit, and the working flags of the cascade.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct StrongTwoTerms {
    char longLetter = 't';     // L: the strictly longest suit as a letter, 't' when shared
    std::int32_t longest = 0;  // L as a suit number, 0 when shared
    std::int32_t length = 0;   // #L, 0 when shared
    char aLevel = ' ';         // our saved calls A, D and E
    char aStrain = ' ';
    char aMark = ' ';
    char dLevel = ' ';
    char dStrain = ' ';
    char dMark = ' ';
    char eLevel = ' ';
    char eStrain = ' ';
    char eMark = ' ';
    char lastStrain = 'b';  // S: the strain of our side's last call
    std::int32_t held = 0;  // #S
    char highest = 'b';     // H at entry
    std::int32_t aces = 0;
    std::int32_t kings = 0;
    std::int32_t losers = 0;         // LTC
    std::int32_t playingTricks = 0;  // PT
    bool hasVoid = false;
    bool hasSingleton = false;
    bool bare = false;         // the singleton is the king, queen or jack
    bool cue = false;          // our side has cue-bid
    bool game = false;         // the current call is a game
    bool stayman = false;      // STAY
    bool gameForcing = false;  // GF
    bool benjamin = false;     // BEN: the Benjamin 2D context
    bool strong = false;       // STR; some rules overwrite it
    bool twoSuiter = false;    // TS
    // The working flags.
    bool noSuit = true;                // NS: no suit named at entry
    bool open = false;                 // OPEN: a suit named, or STR off
    bool fourAces = false;             // FOURA
    bool noSuitNoFourAces = false;     // NOA4
    bool suitOrFourAces = false;       // SIXA
    bool partnerDoubleStands = false;  // PDBL
    bool shortSuit = false;            // SHORT: #L < 6
};

// Reads the terms in the order the rules take them (the hand's lengths and points are loaded
// first) and sets the working flags.
StrongTwoTerms readStrongTwoTerms();
