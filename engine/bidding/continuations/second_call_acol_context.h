// The values secondCallAcolRules reads once at its start, the chosen strain, and the routine's
// small tests and finish, shared by its branches.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The values read at the start, in this order.
struct SecondCallContext {
    Flag decided = 0;
    char strain = kNoStrain;          // the chosen strain
    std::int32_t longSuit = 0;        // LX: the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;      // LL: its length, 0 on a tie
    char longLetter = kNotrumpLetter; // LXs: its letter, 't' on a tie
    std::int32_t lastCallLength = -1; // nLC: cards in our last call's strain (-1 no suit)
    char partnerStrain = kNoStrain;   // PS: partner's last-call strain, 'b' when not his
    char lastBidLevel = kUnset;       // LB: our side's last bid
    char lastBidStrain = kUnset;
    char lastBidLetter = kUnset;
    std::int32_t losers = 0;          // LTC, in half losers
    char highSuit = kNoStrain;        // H: the highest suit our side has named
};

// The opponents' last call is a double of our side's last call (and no opponent is noted as
// having doubled by the double rules).
bool theirLastCallDoublesOurs();
// Their double of the strain of our saved call A came from a passed left-hand opponent.
bool theirDoubleOfOurBidByPassedLho();
// The pass, marking the seat a passed hand when it has not bid and its left-hand opponent has
// not passed since.
void passAndMarkSeat(const SecondCallContext& c);
// The finish of every decided call: the bid (a redouble just made is already the call), then
// the contract recorded as our side's bid or as saved call D, and at the one level our side's
// strong-bid mark.
void secondCallFinish(const SecondCallContext& c);

// The branch with the modern take-out responses before our second call; true when the turn is
// over.
bool secondCallModernRules(SecondCallContext& c);
