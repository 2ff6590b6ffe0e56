// The working values of a side's fourth call after a suit start (responder's rebid in a quiet
// auction), shared by the driver and its own rule groups: the out-flags the blocks write and
// the facts about the auction and the hand the driver reads once at its start.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

// One call record read into locals: level ('0' a pass, ' ' none), strain ('b' a pass or a
// double) and the caller's letter ('D' doubled, 'Z' redoubled).
struct FourthCallRecord {
    char level = kUnset;
    char strain = kUnset;
    char bidder = kUnset;
};

// The opponents have not bid: no suit of theirs recorded (their last-bid strain records suit
// bids only) and no level in their last bid. Their notrump bid records no suit, so their last
// bid is checked as well; their take-out double puts only a letter there, and a double is no bid.
inline bool opponentsQuiet(char theirStrain, const FourthCallRecord& theirBid) {
    return theirStrain == kUnset && theirBid.level == kUnset;
}

// The opponents have a last bid: its seat is set. Their notrump bid sets it, and so does their
// take-out double with its letter, so "no last bid" is an auction they have not entered at all.
inline bool opponentsHaveALastBid(const FourthCallRecord& theirBid) {
    return theirBid.bidder != kUnset;
}

struct FourthCallContext {
    // Out-flags of one run, passed by address to the blocks.
    Flag callChosen = 0;      // a call (or a pass) is chosen: every later rule is skipped
    Flag passWanted = 0;      // a block asks for a pass: the call becomes a pass
    Flag callMade = 0;        // a block made the call itself: the driver returns at once
    Flag ready = 0;           // the competitive block chose a call to be made now
    Flag passedHandMade = 0;  // the passed-hand rules made the call themselves
    char strain = kNoStrain;  // the strain of the chosen call; 'b' none

    // The situation, read once at the start in this order.
    char gameForcing = 0;          // our side's game-forcing byte
    char sevenSuit = '0';          // a suit of seven or more cards, '0' none
    std::int32_t longSuit = 0;     // the strictly longest suit (1 s, 2 h, 3 c, 4 d); 0 on a tie
    std::int32_t longLength = 0;   // its length; 0 on a tie
    std::int32_t sideAces = 0;     // aces our side has shown
    Flag cueBidMade = 0;           // our side has cue-bid
    char theirStrain = kUnset;     // strain of the opponents' last bid, ' ' none
    FourthCallRecord ourBid;       // our side's last bid
    FourthCallRecord ourCallD;     // our saved call D (level and strain)
    FourthCallRecord ourCallA;     // our saved call A
    FourthCallRecord theirCallA;   // their saved call A
    FourthCallRecord theirBid;     // the opponents' last bid
    char ourTopSuit = kNoStrain;   // our side's highest suit named so far, 'b' none
    std::int32_t losers = 0;       // losing tricks in half losers
    char longLetter = 't';         // letter of the longest suit, 't' on a tie
    FourthCallRecord ourCall;      // our side's last call (bidder is the caller's mark)
    std::int32_t ourCallLength = -1;  // cards held in ourCall.strain; 0 notrump, -1 no suit
    std::int32_t ourBidLength = 0;    // cards held in ourBid.strain; 0 notrump or none
    Flag twoOverOne = 0;              // our side made a two-over-one response
    std::int32_t ourCallSuit = -1;    // suit index of ourCall.strain (0 notrump, -1 none),
                                      // read after the early rules
    Flag opponentsBid = 0;            // the opponents have bid (theirStrain named), noted by
                                      // the quiet-auction rules for the groups after them

    // choose: a bid at the level char given ('1' the cheapest legal level), decided here and
    // made later by the hand-off or the final protocol.
    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    // choose, level as held in newBidLevel.
    void choose(char bidStrain) {
        strain = bidStrain;
        callChosen = 1;
    }
    // pass wanted: the call chosen is a pass.
    void wantPass() {
        callChosen = 1;
        sharedGlobal().keepContractMark = 1;
    }
};

// Where the driver goes after one of its own rule groups.
enum class FourthCallRoute {
    NextGroup,    // on to the driver's next step (later rules see callChosen)
    Bookkeeping,  // the call is made: on to the post-call bookkeeping (step 15)
    Ended,        // the call is recorded and saved: the driver returns
};
