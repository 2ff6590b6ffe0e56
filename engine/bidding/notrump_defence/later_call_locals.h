// The values the defending side's later calls over their 1NT read at entry, and the ways
// their choices end.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct LaterDefenceCall {
    // Reads our side's last bid and last call, the length in our last call's suit (which
    // becomes the current suit) and the longest suit.
    LaterDefenceCall(Flag& passFlag, char& strainBuffer);

    Flag& pass;
    char& strain;
    char bidLevel, bidStrain, bidder;    // our side's last bid (Bl, Bs, Bb)
    char callLevel, callStrain, caller;  // our side's last call (Pl, Ps, Pm)
    std::int32_t held = 0;               // cards in our last call's suit (H)
    std::int32_t longest = 0;            // the strictly longest suit; 0 on a tie
    std::int32_t length = 0;             // its length (L)
    std::int32_t tricks = 0;             // its playing tricks (T)
    char longLetter = kNotrumpLetter;    // 't' on a tie
    Flag chose = 0;                      // a choice was made (the rebid's decided flag)

    bool longestIsMajor() const { return longest == kSpades || longest == kHearts; }
    bool partnerIsCaller() const;  // Pm is partner's letter
    bool actingIsBidder() const;   // Bb is the acting seat's letter
};

// Choose: the strain, the bid-decided mark and the choice flag, unless the pass flag is set.
// With a level, newBidLevel first. Raise: our side's agreed suit noted too.
void laterChoose(LaterDefenceCall& c, char strain);
void laterChooseAt(LaterDefenceCall& c, char level, char strain);
void laterRaise(LaterDefenceCall& c, char strain);
// Pass: the pass flag.
void laterPass(LaterDefenceCall& c);

// The slam ask with a long fit in partner's minor or in our agreed suit: 4NT (or Gerber) unless
// the hand is too weak for it without a low singleton, holds too few aces (three, or two when
// the suit is not clubs), or the ask is unsafe; then the suit itself, at five of a minor.
void aceAskOrFiveOfSuit(LaterDefenceCall& c, char suit);
