// The working values of the fourth call's competitive rules: the driver's out-flags, the facts
// about the auction and the hand read once at the block's entry, and the endings every rule
// of the block shares. The groups after our side's double and the two halves of the main
// cascade use them under the same names.
#pragma once

#include <cstdint>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

struct CompetitiveContext {
    // The driver's out-flags.
    Flag& ready;   // a call is chosen: the driver makes it with `strain` and newBidLevel
    Flag& pass;    // the seat should pass; wins over `ready`
    Flag& made;    // the block made the call itself: the driver returns at once
    char& strain;  // the strain of the chosen call

    // The situation, read once at entry in this order.
    FourthCallRecord theirBid;         // the opponents' last bid
    FourthCallRecord ourCall;          // our side's last call ('D' doubled, 'Z' redoubled)
    FourthCallRecord ourCallA;         // our saved call A
    Flag gameForcing = 0;              // our side's game-forcing flag
    std::int32_t ourCallLength = -1;   // cards held in ourCall.strain; -1 no suit
    std::int32_t callASuit = -1;       // suit index of ourCallA.strain (0 notrump, -1 none)
    std::int32_t longSuit = 0;         // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;       // its length
    char longLetter = kNotrumpLetter;  // its letter ('t' on a tie)
    char ourTopSuit = kNoStrain;       // our side's highest suit named, 'b' none
    FourthCallRecord theirCallA;       // the opponents' saved call A
    char theirStrain = kUnset;         // strain of the opponents' last bid, ' ' none
    FourthCallRecord ourBid;           // our side's last bid
    Suit ourCallSuit = kNoSuit;        // the suit of our call: curSuit as set at entry

    CompetitiveContext(Flag& readyFlag, Flag& passFlag, Flag& madeFlag, char& strainOut)
        : ready(readyFlag), pass(passFlag), made(madeFlag), strain(strainOut) {}

    // Card k of the suit of our call (0 when it holds fewer cards or names no suit).
    Rank ourCallCard(std::int32_t k) const { return workRank(ourCallSuit, k); }
    // Card k of the longest suit.
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }

    // Endings. Each returns true: the block ends (or, for a plain Bid, a call is chosen).
    // Bid: the strain at the level newBidLevel holds.
    bool bid(char bidStrain);
    // Bid at the level given ('1' the cheapest legal level).
    bool bid(char level, char bidStrain);
    // Bid and record: the strain becomes our side's highest suit named first.
    bool bidAndRecord(char bidStrain);
    bool bidAndRecord(char level, char bidStrain);
    // Pass.
    bool passNow();
    // Pass unless competing: a pass, unless a penalty double of their bid is called for.
    bool passUnlessCompeting();
    // Ace ask: 4NT (or 4C), else as competeOrPass.
    bool aceAsk();
    // Compete or pass: a penalty double of their bid; else the block ends undecided when
    // partner repeated their strain and we have no seat mark; else a pass.
    bool competeOrPass();
    // The call already made by a sub-block.
    bool madeBySubBlock();
    // The continuations with doubles make the call, kept as our saved call E.
    bool madeByDoublesContinuation();
};

// Reads the situation values once at the block's entry.
void loadCompetitiveValues(CompetitiveContext& c);

// The rule groups of the block, in its order; each ends the block.
// After our side's double, partner's call, and no redouble.
void competitiveRulesAfterOurDouble(CompetitiveContext& c);
// The main non-forcing cascade: slam tries, long-suit rebids, raises and the hand-overs; runs
// its second half when nothing in the first decides.
void competitiveMainCascade(CompetitiveContext& c);
void competitiveMainCascadeSecondHalf(CompetitiveContext& c);
