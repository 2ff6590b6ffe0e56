// The working values of a side's fifth call, shared by bidFifthCall and its rule groups: the
// out-flags, the chosen strain, the way the turn ends (the exits), and the facts about the
// auction and the hand read once after the hand preamble, before the first rule. A change of
// the records later in the same turn is not seen by them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

// One call record read into locals: level ('0' a pass, ' ' empty), strain ('b' none, ' '
// empty) and the caller's letter ('D' doubled, 'Z' redoubled when the record was taken).
struct FifthCallRecord {
    char level = kUnset;
    char strain = kUnset;
    char bidder = kUnset;
};

// How a rule group has ended the turn; None while the groups go on.
enum class FifthCallExit {
    None,        // nothing decided: the next group is tried
    Ended,       // the call is made: the turn ends without the closing steps
    Close,       // the call is made (or a called routine made it, or not): the closing steps
    Passed,      // the pass exit has recorded the seat's pass: the turn ends
};

struct FifthCallContext {
    // Out-flags of the turn.
    Flag decided = 0;       // a call is made or chosen: no further rule is tried
    Flag passWanted = 0;    // the early rules ask for a pass
    Flag returnAtOnce = 0;  // the early rules report the turn finished
    char strain = kNoStrain;  // the chosen strain; 'b' none
    FifthCallExit exit = FifthCallExit::None;
    std::size_t callsAtStart = 0;  // calls in the auction when the turn began

    // 1. Our last bid and last call, the cards in our last call's strain (curSuit keeps that
    // suit), and whether our side asked with Stayman.
    FifthCallRecord ourBid;            // our side's last bid
    FifthCallRecord ourCall;           // our side's last call, passes included (partner's)
    std::int32_t ourCallLength = 0;    // cards in our last call's strain; 0 notrump or none
    Flag stayman = 0;                  // ourSideBidStayman
    // 2. Saved calls D and A, and the cards in saved call A's strain.
    FifthCallRecord savedD;
    FifthCallRecord savedA;
    std::int32_t savedASuit = 0;       // suit index of saved call A's strain; 0 notrump or none
    std::int32_t savedALength = 0;     // lengthInOurRecordedStrain
    // 3. Our highest suit, the aces shown, the longest suit, losers, game forcing.
    char ourTopSuit = kNoStrain;       // ourHighestSuitBid; 'b' none
    std::int32_t sideAces = 0;         // storedAceCountOfSide
    std::int32_t longSuit = 0;         // 1 s, 2 h, 3 c, 4 d; 0 when the longest length is shared
    std::int32_t longLength = 0;       // its length; 0 when shared
    std::int32_t losers = 0;           // losingTrickCount, half losers
    char gameForcing = 0;              // ourSideGameForcing
    // 4. Their last bid, the longest suit's letter and the side flags.
    FifthCallRecord theirBid;          // the opponents' last bid
    char longLetter = kNotrumpLetter;  // 't' when the longest length is shared
    Flag twoOverOne = 0;               // ourSideMadeTwoOverOne
    Flag jumpShift = 0;                // madeJumpShift: the bidder made a jump shift
    Flag flagB = 0;                    // ourSideFlagB: the strong-bid mark
    Flag cueBidMade = 0;               // sideCueBidMade

    // Exit "bid and end": the bid at the level given ('1' the cheapest legal level), made
    // now; the turn ends without the closing steps.
    void bidAndEnd(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        bidAndEnd(bidStrain);
    }
    // The same at the standing level (newBidLevel as it stands).
    void bidAndEnd(char bidStrain) {
        makeBid(bidStrain);
        exit = FifthCallExit::Ended;
    }
    // Exit "bid and close": the bid made now, then the closing steps.
    void bidAndClose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        bidAndClose(bidStrain);
    }
    void bidAndClose(char bidStrain) {
        makeBid(bidStrain);
        exit = FifthCallExit::Close;
    }
    // Exit "close": a called routine has made the call (or not); the closing steps.
    void close() { exit = FifthCallExit::Close; }
    // Exit "the turn ends": a called routine has made the call and ended the turn itself.
    void end() { exit = FifthCallExit::Ended; }
    // The pass exit: the seat passes and the refusal mark stays set (the next stage routine
    // clears it at its start).
    void pass() {
        mainRulesPassStep();
        exit = FifthCallExit::Passed;
    }

    bool ended() const { return exit != FifthCallExit::None; }

private:
    void makeBid(char bidStrain) {
        strain = bidStrain;
        decided = 1;
        makeCall(bidStrain);
    }
};

// The closing steps of the fifth call, once a call is made or a called routine has run: no
// second call in the turn, a pending refusal turns into a pass, an undecided notrump auction
// passes, and saved call F keeps the current call.
void fifthCallClosingSteps(FifthCallContext& ctx);

// The end of the slam groups of the jump-shift chain: the closing steps when the slam
// conversation is done or the seat has passed in this turn; the call made and the closing
// steps when one is decided; the pass exit otherwise.
void fifthCallSlamGroupClosing(FifthCallContext& ctx);

// The rule groups of bidFifthCall, tried in this order after the early rules have left the
// turn undecided. Each sets ctx.exit when it ends the turn.
void doubledFirstBidRules(FifthCallContext& ctx);
void partnerMarkRebidRules(FifthCallContext& ctx);
void seatMarkAndSlamTryRules(FifthCallContext& ctx);
void fitAuctionRules(FifthCallContext& ctx);
void longMajorWithoutSideSuitRules(FifthCallContext& ctx);
void twoOverOneAndJumpShiftRebidRules(FifthCallContext& ctx);
void jumpShiftChainAndHandOver(FifthCallContext& ctx);

