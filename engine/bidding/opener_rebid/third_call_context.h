// The working values of a side's third call after a suit start, shared by the driver and its
// rule blocks: the out-flags every block writes, and the facts about the auction and the hand
// the driver reads once in its preamble.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

struct ThirdCallContext {
    // Out-flags and the call in progress.
    Flag decided = 0;   // a rule has chosen the call: every later rule is skipped
    Flag callMade = 0;  // a block completed the call itself: the driver returns at once
    // The calls of the auction when the seat's turn began: a rule that recorded the seat's call
    // itself (a slam bid made at once) leaves the history longer, and the turn is over.
    std::size_t callsAtEntry = 0;
    bool callRecorded() const { return sharedGlobal().auctionHistory.size() > callsAtEntry; }
    Flag passWanted = 0;  // a block wants a pass: the driver passes at once
    char strain = kNoStrain;  // the strain of the call to be made; 'b' no bid

    // Our side's last call, normally partner's: a pass is level '0' and strain 'b'; the mark is
    // the caller's letter, 'D' after a double, 'Z' after a redouble.
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallMark = kUnset;
    // The opponents' last bid; their bidder ' ' when they have not bid.
    char theirLevel = kUnset, theirStrain = kUnset, theirBidder = kUnset;
    // The opponents' saved call A (' ' when none).
    char theirSavedLevel = kUnset, theirSavedStrain = kUnset, theirSavedBidder = kUnset;
    // Our side's last bid, by either member.
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidCaller = kUnset;
    char ourSuit = kNoStrain;             // our side's highest suit named so far, 'b' none
    char theirRecordedStrain = kUnset;    // their last-bid strain as recorded when they bid
    char twinSuit = '0';                  // the higher of two equal 5+ card suits, '0' none
    std::int32_t bidSuitLength = 0;       // our cards in the strain of our side's last bid
    std::int32_t callSuitLength = -1;     // ... in the strain of our last call; 0 notrump,
                                          // -1 when that call names no strain
    std::int32_t partnersSuit = -1;       // the suit of our side's last call (1-based, -1 none)
    std::int32_t losers = 0;              // losing-trick count in half losers
    std::int32_t longestLength = 0;       // 0 when the longest length is shared
    std::int32_t longestSuit = 0;         // 0 when shared
    char longestStrain = 't';             // 't' when shared
    char savedCaller = kUnset;            // caller letter of our side's saved call A
    char forcing = kUnset;                // our side's game-forcing byte
    std::int32_t kind = 3;                // 2: our last call and last bid name two suits
    std::int32_t stoppedCount = 0;        // kind 2: of the two other suits; 3: of all four

    // No decision yet, no call made and no pass wanted: the next rule may run.
    bool open() const { return !decided && !callMade && !passWanted; }
    // decide L X: a bid chosen at the level char given ('1' the cheapest legal level).
    void decide(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        decide(bidStrain);
    }
    // decide X with the level left in newBidLevel.
    void decide(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
};

// Where the driver's main cascade goes after a rule block: on to the next block in order, to
// the start of a later block a rule names, to the closing handover, to the common ending, or
// out (the block made the call, passed or handed over for good).
enum class ThirdCallRoute {
    NextBlock,
    AfterPartnersDouble,        // the block after partner's double and competitive support
    CompetitiveContinuations,   // the competitive continuations
    WeakTwoAndNotrump,          // weak-two, notrump and limit-raise positions
    TwoSuitedHands,             // two-suited hands
    MinorRaisesAndHandovers,    // minor raises, doubles and the convention handovers
    OtherSeatsPassed,           // rebids when the other seats are passed hands
    ClosingHandover,            // the competitive or general rules close the call
    CommonEnding,               // the chosen call is made and the bookkeeping done
    Ended,                      // the call is recorded: the driver returns
};
