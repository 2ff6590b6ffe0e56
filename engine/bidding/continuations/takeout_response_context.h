// The working values of the take-out and competitive responses, read once at the start in the
// order the rules expect them, the caller's four cells, and the exits the rule groups share.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct TakeoutResponseContext {
    // The caller's cells.
    Flag& decided;
    Flag& passWanted;
    Flag& doubleMade;
    char& strain;

    bool decidedOnEntry = false;
    bool gameForcing = false;  // our side's game-forcing byte
    // Our side's last bid, last call (a pass has level '0') and highest suit named.
    char bidLevel = kUnset;
    char bidStrain = kUnset;
    char bidder = kUnset;
    char highSuit = kNoStrain;
    char callLevel = kUnset;
    char callStrain = kUnset;
    char caller = kUnset;
    char theirStrain = kUnset;         // the opponents' last-bid strain
    std::int32_t bidSuitLength = 0;    // cards in our last bid's suit (0 notrump or none)
    std::int32_t longSuit = 0;         // 1..4 spades, hearts, clubs, diamonds; 0 on a tie
    std::int32_t longLength = 0;       // 0 on a tie
    char longStrain = kNotrumpLetter;  // 't' on a tie
    // The opponents' last bid and saved call A.
    char theirBidLevel = kUnset;
    char theirBidStrain = kUnset;
    char theirALevel = kUnset;
    char theirAStrain = kUnset;
    char theirAMark = kUnset;
    std::int32_t callSuitLength = -1;  // cards in our last call's strain; -1 when no suit

    // A bid at the level newBidLevel holds.
    void bid(char s) {
        strain = s;
        decided = 1;
    }
    // A bid of our side's suit, which becomes our highest suit named.
    void bidNoted(char s);
    void pass() { passWanted = 1; }
    // The penalty double of the current call, recorded here; the routine then ends.
    void penaltyDouble();
};

// The entry values, with the caller's cells bound.
void readTakeoutResponseEntry(TakeoutResponseContext& c);

// Terms of the rules.
bool takeoutSelfMark();              // our seat mark is the acting seat's
bool takeoutIsPartner(char letter);  // the letter is partner's
bool takeoutIsActing(char letter);   // the letter is the acting seat's
// The early rules; true when one of them chose (a bid, a pass or the double).
bool takeoutEarlyRules(TakeoutResponseContext& c);
// The branch for a partner's call that names no suit (a pass, a double, notrump, or our side's
// last call was the acting seat's own).
void takeoutNoSuitBranch(TakeoutResponseContext& c);
// The branch for partner's suit (curSuit on it): support, notrump, the answer to partner's
// take-out double, the fallback rules, and the closing bookkeeping.
void takeoutSuitBranch(TakeoutResponseContext& c);
