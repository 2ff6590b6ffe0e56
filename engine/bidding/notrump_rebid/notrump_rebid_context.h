// The working values of a side's third call after a notrump start, shared by the driver and
// its rule blocks: the call in progress, the facts about the auction and the hand the driver
// reads once in its preamble, the small terms the rules read again and again, and the ways a
// rule ends the call.
//
// The endings:
//   decide X       strainToBid := X, callDecided := 1 (with a level char when the rule gives one)
//   no bid         keepContractMark := 1, callDecided := 0: the routine ends in a pass
//   pass now       no bid, the pass recorded, then the closing step
//   pass at once   the pass recorded; no closing step
//   double         the double recorded and the seat marked as the last bidder
//   redouble       the redouble recorded, saved as call D, the side's call counter advanced
//   make the call  a pass when no bid was asked for, else the bid, saved as call F after a
//                  completed transfer (auctionFlagB) and as call D otherwise; the closing step
//   end            make the call when decided, else the pass and the closing step
// The closing step clears the side's notrump-start flag after partner's Stayman or puppet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct NotrumpRebidContext {
    // The call in progress.
    char strainToBid = kNoStrain;  // the strain handed to makeCall
    Flag callDecided = 0;          // a rule or a delegated routine has chosen the call

    // The opponents' last call: a pass has strain 'b'; the mark is 'D' after their double,
    // 'Z' after their redouble, ' ' when they have not called.
    char theirCallLevel = kUnset, theirCallStrain = kUnset, theirCallMark = kUnset;
    // Our side's last call, normally partner's: a pass is level '0' and strain 'b'; after a
    // double or redouble the doubled bid's level and strain with the mark 'D' or 'Z'.
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallMark = kUnset;
    // The opponents' last bid; their bidder ' ' when they have not bid, 'D' when it stands
    // doubled.
    char theirLevel = kUnset, theirStrain = kUnset, theirBidder = kUnset;
    // Our side's last bid and the letter of its caller.
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidCaller = kUnset;
    char savedDStrain = kUnset;  // the strain of our saved call D, ' ' none
    // Our saved call A, normally our notrump start; the mark is the caller or 'D'/'Z'.
    char savedLevel = kUnset, savedStrain = kUnset, savedMark = kUnset;
    // Our cards in the strain of our last call (curSuit is moved there): 0 for notrump, -1
    // after a pass.
    std::int32_t callSuitLength = -1;
    std::int32_t longestLength = 0;   // 0 when the longest length is shared
    std::int32_t longestSuit = 0;     // 0 when shared
    char longestStrain = kNotrumpLetter;  // 't' when shared
    char ourSuit = kNoStrain;         // our side's highest suit named, 'b' none
    char forcing = kUnset;            // our side's game-forcing byte
    bool staymanAsked = false;        // our side has asked with Stayman
    // The notrump range our side plays: exactly one is on.
    bool range12 = false, range15 = false, range16 = false;

    // ---- Terms -------------------------------------------------------------------------------
    bool partnersBid() const;  // the current bid is partner's
    bool myBid() const;        // the current bid is the acting seat's own
    bool doubled() const;      // the current bid stands doubled
    bool redoubled() const;    // ... redoubled
    char transferTarget() const;  // the suit a transfer in our saved call A's strain shows
    bool longestIsMajor() const;
    bool longestIsMinor() const;
    // A threshold by the range: at least a with 12-14, b with 15-17, c with 16-18.
    bool rangeAtLeast(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) const;
    // At least a whatever the range, or at least b with 15-17, or at least c with 16-18.
    bool reaches(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) const;

    // ---- Endings -----------------------------------------------------------------------------
    void decide(char level, char strain);  // decide with a level char ('1' the cheapest)
    void decide(char strain);              // decide with the level left in newBidLevel
    void raiseAndDecide(char level, char strain);  // raise our suit to it, then decide
    void raiseAndDecide(char strain);
    void noBid();
    void passNow();
    void passAtOnce();
    void doubleTheirBid();
    void redouble();
    void makeTheCall();
    void closingStep();
    void end();

    // The calls of the auction when the seat's turn began: a rule that recorded the seat's
    // call itself (a double or redouble made at once) leaves the history longer.
    std::size_t callsAtEntry = 0;
};

// Where the driver goes after a rule block.
enum class NtRebidRoute {
    NextRule,        // no rule of the block ended the call: the cascade goes on in order
    ToChecks,        // the early rules are done: straight to the post-decision checks
    ToRuleR,         // the early rules are done: rule R, then the checks
    ToStayman,       // straight to the Stayman rules
    NotrumpDefault,  // the main rules' notrump default decides the call
    MakeCall,        // make the call
    End,             // end: the call when decided, else a pass
    Ended,           // the call is recorded: the driver returns
};

// The preamble: the hand valued and the working values read.
void loadNotrumpRebidValues(NotrumpRebidContext& c);
