// The working values of the fifth call's fallback rules, the last rule set of a side's fifth
// call: the facts about the auction and the hand read once at its entry (a change of the
// records later in the same turn is not seen by them), and the ways a rule makes its call.
// The fallback rules make the call themselves: every exit records one call for the acting seat
// and ends the routine (`ended`).
#pragma once

#include <cstdint>

#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

struct FifthCallFallbackContext {
    Flag& decided;  // the caller's decided flag: written only where a rule says so

    // Read once at entry, in this order.
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidLetter = kUnset;  // our last bid;
                                                               // letter 'D' when it stood doubled
    Flag stayman = 0;                                          // our side asked with Stayman
    char savedALevel = kUnset, savedAStrain = kUnset, savedALetter = kUnset;  // saved call A
    char savedDLevel = kUnset, savedDStrain = kUnset, savedDLetter = kUnset;  // saved call D
    char highSuit = kNoStrain;  // our highest suit named, 'b' none
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallLetter = kUnset;  // our last call
    std::int32_t longLength = 0;   // the strictly longest suit's length, 0 on a tie
    std::int32_t longSuit = 0;     // its index (1 s, 2 h, 3 c, 4 d), 0 on a tie
    char longLetter = 't';         // its letter, 't' on a tie
    std::int32_t lastCallLength = -1;  // cards in our last call's strain: 0 notrump, -1 none;
                                       // curSuit is left on that suit
    std::int32_t savedALength = 0;     // cards in saved call A's strain
    char gameForcing = 0;              // our side's game-forcing byte
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidLetter = kUnset;  // their
                                                     // last bid; ' ' while they have bid nothing
    Flag twoOverOne = 0;           // our side made a two-over-one response
    Flag strongBidMark = 0;        // our side's strong-bid mark
    std::int32_t losers = 0;       // losing tricks, in half losers
    Flag jumpShift = 0;            // the acting seat made a jump shift
    std::int32_t stoppedSuits = 0; // suits stopped, our own suit left out
    char theirStrain = kUnset;     // their last-bid strain: the strain of their last suit bid
                                   // (a notrump bid leaves it), ' ' while they have bid none

    char strain = kNoStrain;  // the chosen strain of the call being made
    bool ended = false;       // the call is made (or handed to a routine that made it)

    explicit FifthCallFallbackContext(Flag& callerDecided) : decided(callerDecided) {}

    bool open() const { return !ended; }

    // The exits. Each makes the call for the acting seat and ends the routine.
    // A bid in `bidStrain` at `level` ('1' the cheapest legal bid); the level resolution of the
    // call machinery applies against the current bid.
    void bid(char level, char bidStrain);
    void bidCheapest(char bidStrain) { bid('1', bidStrain); }
    // A bid in `bidStrain` at the level newBidLevel already holds.
    void bidAtHeldLevel(char bidStrain);
    // The same bids with our highest suit raised to the strain first.
    void raiseAndBid(char level, char bidStrain);
    void raiseAndBidAtHeldLevel(char bidStrain);
    // Pass and mark: a pass recorded for the acting seat and keepContractMark set.
    void passAndMark();
    // The 4NT (or Gerber 4C) ask with the caller's decided flag, bid in the strain it chooses.
    void askForAces();
    // The same ask with a flag of the rule's own: the caller's flag stays as it is.
    void askForAcesOwnFlag();
    // A penalty double of the current bid, which marks the caller's flag decided. A double the
    // auction does not allow (partner's bid, a contract doubled already) is a pass and mark.
    void doubleOrPass();
    // The minor-suit rebid rules choose with the caller's decided flag, and the strain they
    // decide is bid at the level they leave; a refusal of theirs is a pass and mark. When they
    // choose nothing the rule makes no call and the routine goes on (ended stays false).
    void callInMinorSuitRebidStrain();

    // Terms of the rules.
    bool lastCallIs(char level, char callStrain) const {
        return lastCallLevel == level && lastCallStrain == callStrain;
    }
    bool savedAIs(char level, char callStrain) const {
        return savedALevel == level && savedAStrain == callStrain;
    }
    bool savedDIs(char level, char callStrain) const {
        return savedDLevel == level && savedDStrain == callStrain;
    }
    bool longSuitIsMajor() const { return longSuit == 1 || longSuit == 2; }
    bool longSuitIsMinor() const { return longSuit == 3 || longSuit == 4; }
    bool notGameForcing() const { return gameForcing == 0; }
    // The 4NT exception: partner's letter is the one our 4NT ask recorded and the current bid
    // is at the four level.
    static bool fourNotrumpException();
    // The current bid was made by partner (not doubled).
    static bool partnersCurrentBid();
};

// Reads the working values, in the order the rules rely on (curSuit is left on our last
// call's strain).
void readFallbackWorkingValues(FifthCallFallbackContext& ctx);
