// The working values of the fourth call's slam and double rules, read once at their start, the
// exits their rule groups share (the bid kept as our saved call E, the pass, the raise of
// partner's suit and the cue bid of the opponents' suit), and the rule groups themselves.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// "Partner's suit" is our side's last call's. "Call A" alone is the opponents' saved call A.
struct FourthCallSlam {
    CallChars lastCall{};             // our side's last call: partner's (mark 'D' after a double)
    std::int32_t callSuitLength = 0;  // cards in partner's suit (curSuit left on it)
    std::int32_t losers = 0;          // losing-trick count, in half losers
    std::int32_t longSuit = 0;        // 1..4 spades, hearts, clubs, diamonds; 0 on a tie
    std::int32_t longLength = 0;      // its length; 0 on a tie
    char longStrain = kNotrumpLetter;  // its letter; 't' on a tie
    char theirLevel = kUnset;         // the opponents' last bid
    char theirStrain = kUnset;
    char theirAStrain = kUnset;  // the opponents' saved call A: strain and bidder
    char theirABidder = kUnset;
    CallChars ourA{};  // our saved call A: level, strain, third character
    CallChars ourBid{};  // our side's last bid
    char ourHighest = kNoStrain;
    Flag gameForcing = 0;  // our side's game-forcing flag
};

// The working values, in the order the rules name them.
FourthCallSlam readFourthCallSlam();

// The exits. A bid (at the level newBidLevel holds, or at `level`) is kept as our saved call
// E; a pass is counted for the left-hand opponent and is not kept.
void fourthCallBid(char strain);
void fourthCallBid(char level, char strain);
void fourthCallPass();
// A raise: partner's strain (or `strain`), kept as our highest suit bid, at the level
// newBidLevel holds (or at `level`).
void raisePartner(const FourthCallSlam& c);
void raisePartnerAt(const FourthCallSlam& c, char level);
void raiseWith(char strain);
// The cue bid of the opponents' last-bid strain, forcing to game: our side's strong-bid mark,
// the game-forcing flag and the "Consult Manual" alert. With no strain of theirs to name the
// seat passes instead.
void fourthCallCueBid();

// Partner's cue bid of their suit: the answer as to a take-out double (step 16). Ends the turn.
void answerPartnersTakeoutCall(const FourthCallSlam& c);

// Steps 30 to 40: partner's new suit, notrump or raise. True when the turn ended (steps 30 and
// 31 may leave it open; from step 32 on every path makes a call).
bool answerPartnersNewSuitOrRaise(const FourthCallSlam& c);
// Step 41: our first call was in their suit and the auction is below game. False, nothing
// written, when that does not hold; otherwise ends the turn.
bool answerAfterOurCallInTheirSuit(const FourthCallSlam& c);
// Steps 42 to 48: every other auction over partner's suit. Ends the turn.
void answerPartnersSuitOtherCases(const FourthCallSlam& c);
