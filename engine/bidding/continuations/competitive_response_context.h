// The working values of the responder's first bid in competition, read once at the start, and
// the call state its rule groups share.
//
// Every group takes the context and tries its rules in order while no call is chosen; a rule
// that bids writes newBidLevel and `strain` and sets `decided`.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct CompetitiveResponseContext {
    // What the caller hands in, and the call state handed back.
    std::int32_t stopperCount = 0;  // suits the caller counts as stopped
    std::int32_t support = 0;       // cards held in partner's suit
    Flag& raiseMade;
    Flag& decided;
    Flag& passNow;
    Flag& forcingMade;
    char& strain;

    // The values read at the start, in this order.
    char bidLevel = kUnset;        // L: level of our side's last bid (partner's opening)
    char bidStrain = kUnset;       // P: its strain
    char bidder = kUnset;          // PB: who made it
    char theirCallStrain = kUnset; // TC: the opponents' last call
    char theirCallLevel = kUnset;
    char theirCaller = kUnset;
    char theirStrain = kUnset;     // T: their last-bid strain; ' ' when they have not bid
    std::int32_t theirIdx = -1;    // T#: its index (0 notrump, -1 none)
    std::int32_t longIdx = 0;      // Lg: the strictly longest suit; 0 on a tie
    std::int32_t longLen = 0;      // LgLen: its length; 0 on a tie
    char longSuit = kUnset;        // Lc: its letter ('t' on a tie)
    std::int32_t bidIdx = -1;      // P#: the index of partner's strain
    char callLevel = kUnset;       // CL: our side's last call, for the responder partner's bid
    char callStrain = kUnset;      // C
};

// Reads the working values into `c` (the caller's arguments are already in it).
void readCompetitiveResponseValues(CompetitiveResponseContext& c);

// Bid `strain` at `level` ('1' the cheapest legal bid).
void responseBid(CompetitiveResponseContext& c, char level, char strain);

// A new suit: the responder's suit chooser, then a one-level minor giving way to a major.
void responseNewSuit(CompetitiveResponseContext& c);

// The one-level group: hands of 10 to 18 points while the auction is at the one level.
void oneLevelResponseRules(CompetitiveResponseContext& c);

// Rules B1 to B6: 1NT over their suit, a new suit with minor support, the limit-raise ace ask
// and 3NT, notrump opposite a minor, the direct spade raise.
void notrumpAndLimitRaiseRules(CompetitiveResponseContext& c);

// Partner and both opponents are passed hands, and no seat is noted in auctionCharC.
bool othersArePassedHands();

// Rules H and C3 to C14: the raise group for invitational values (11 or 12 combined).
void invitationalRaiseRules(CompetitiveResponseContext& c);

// Rules D1 to D12: the penalty double, weak raises, two-suiters, the strong cue bid and the
// pass with a weak long suit.
void weakAndTwoSuiterRules(CompetitiveResponseContext& c);
