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

// Their double of the strain of our saved call A came from a passed left-hand opponent.
bool theirDoubleOfOurBidByPassedLho();
// The pass, marking the seat a passed hand when it has not bid and its left-hand opponent has
// not passed since.
void passAndMarkSeat(const SecondCallContext& c);
// Spades or hearts, other than the higher suit of an equal two-suiter (or, without one, our
// side's last-bid strain) and other than their last-bid strain, with five cards or a four-card
// suit headed by the jack or better.
bool freeMajorFiveOrGoodFour(const SecondCallContext& c);
// The raise of `strain` with `length` cards: always decides, notes the suit as our side's
// highest, and sets the level by the fit, the combined points and the auction.
void chooseSecondCallRaise(std::int32_t length, char strain, SecondCallContext& c);
// The finish of every decided call: the bid (a redouble just made is already the call), then
// the contract recorded as our side's bid or as saved call D, and at the one level our side's
// strong-bid mark.
void secondCallFinish(const SecondCallContext& c);

// Bid X: the strain chosen and decided, then the finish makes the call. A strain that names
// no bid (partner's double has no suit to raise) makes the seat pass instead.
void secondCallBid(SecondCallContext& c, char strain);
// The same, with the strain noted as our side's highest suit.
void secondCallBidNoted(SecondCallContext& c, char strain);
// Our double of their bid, closed by the finish; false (no call) when the auction allows no
// double (partner's bid, a contract already doubled).
bool secondCallDouble(SecondCallContext& c);
// The redouble of their double of our side's bid: the call itself, with the redoubler noted
// and our side's bid kept; the finish is not run. False when no redouble is allowed.
bool secondCallRedouble(SecondCallContext& c);
// The opponents' last bid is in a minor, or they have bid no suit.
bool theirLastBidMinorOrNone();

// The branch with the modern take-out responses before our second call; true when the turn is
// over.
bool secondCallModernRules(SecondCallContext& c);
// The standard branch, without the modern take-out responses or from our second call on.
void secondCallStandardRules(SecondCallContext& c);
