// The small terms every call of the side defending against their 1NT reads.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The values every call of the defending side after its defence reads at entry: our side's last
// bid (B), our side's last call (Pl, Ps, Pm; Pm 'D' a double, 'Z' a redouble), the cards held
// in our last call's suit (H; that suit becomes the current suit) and the longest suit.
struct DefenceCallValues {
    DefenceCallValues();

    char bidLevel, bidStrain, bidder;    // our side's last bid (Bl, Bs, Bb)
    char callLevel, callStrain, caller;  // our side's last call (Pl, Ps, Pm)
    std::int32_t held = 0;               // H; 0 notrump, -1 none
    std::int32_t longest = 0;            // the strictly longest suit; 0 on a tie
    std::int32_t length = 0;             // its length (L); 0 on a tie
    std::int32_t tricks = 0;             // its playing tricks (T)
    char longLetter = kNotrumpLetter;    // the longest suit's letter; 't' on a tie

    bool longestIsMajor() const { return longest == kSpades || longest == kHearts; }
    bool partnerIsCaller() const;  // Pm is partner's letter
    bool actingIsBidder() const;   // Bb is the acting seat's letter
};

// The current call was made by partner, stands doubled, or stands redoubled.
bool partnerMadeCurrentBid();
bool currentCallDoubled();
bool currentCallRedoubled();

// The opponents play the 12-14 notrump.
bool theirNotrumpWeak();

// The opponents' recorded call (their saved call A) has no caller.
bool theirRecordedCallBlank();

// The longer minor, diamonds when the minors are equal.
char longerMinorDiamondsOnTie();
