// The working values of a side's sixth call (and of the later calls that fall back on it), read
// once at the start of the turn and never refreshed, and the call state its rule groups share:
// the caller's decided flag, the strain handed to makeCall and the pass request a called
// routine may raise.
//
// Every rule group takes the context and tries its rules in order while no call has been made
// in the turn; the first rule that calls ends the group. A bid or a double sets `decided`; a
// pass leaves it clear but still counts as the turn's call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/core/types.h"

struct SixthCallContext {
    explicit SixthCallContext(Flag& decidedFlag) : decided(decidedFlag) {}

    // Call state of the turn.
    Flag& decided;                   // the caller's flag: a bid or double has been made
    Flag subPass = 0;                // a called routine asks the seat to pass
    char strain = kNoStrain;         // the strain handed to makeCall
    std::size_t historyAtStart = 0;  // calls in the auction history when the turn began
    Flag ended = 0;  // a rule ended the cascade: no later group is tried, the closing steps follow
    Flag skipClosing = 0;  // a rule's call ended the turn at once: the closing steps are skipped

    // The working values, in the order they are read.
    Flag twoOverOne = 0;        // our side has made a two-over-one response
    std::int32_t sideAces = 0;  // aces the slam conversation stored for our side
    char theirStrain = kUnset;  // strain of the opponents' last bid; ' ' they have not bid
    LateCallRecord callD;       // saved call D: level, strain, caller
    LateCallRecord lastCall;    // our side's last call (a pass: '0', 'b')
    LateCallRecord lastBid;     // our side's last bid
    Flag staymanUsed = 0;       // our side asked with Stayman
    char callAStrain = kUnset;  // strain of saved call A
    std::int32_t lastCallSuitLength = -1;  // cards in lastCall's strain; -1 when no bid strain
    char highSuit = kNoStrain;             // our side's highest suit named; 'b' none
    std::int32_t highSuitIndex = -1;       // its strain index; -1 none
    LateCallRecord callE;                  // saved call E
    std::int32_t longSuit = 0;        // the strictly longest suit (1 s, 2 h, 3 c, 4 d); 0 on a tie
    std::int32_t longSuitLength = 0;  // its length; 0 on a tie
    std::int32_t sideKings = 0;       // kings the slam conversation stored for our side
    std::int32_t stage = 0;           // our side's calls other than passes so far (5 here)
    Flag partnerJumpShift = 0;        // partner has made a jump shift
    Flag jumpBid = 0;                 // our side has made a jump bid
    char gameForcing = 0;             // our side's game-forcing byte
    char askState = kUnset;           // our slam-ask state: ' ' none, '0' to '4'
    char longSuitStrain = 't';        // the longest suit's letter; 't' on a tie
    std::int32_t lastBidSuitLength = 0;  // cards in lastBid's strain; 0 for notrump or none

    // A call has been made in this turn: a bid or double, or a pass recorded by a rule.
    bool callMade() const;
    // The fit stage of the cue-bid arm: the sixth call proper, our side's last call in a strain
    // other than our highest suit.
    bool fitStage() const { return lastCall.strain != highSuit && stage == 5; }
};

// Notes where the turn begins in the auction history and reads the working values (after the
// hand is loaded); the current suit is left on our last call's strain.
void startSixthCall(SixthCallContext& ctx);

// The calls a rule of the sixth call makes.
// L in X: newBidLevel := level, then X at that level.
void sixthCallBid(SixthCallContext& ctx, char level, char strain);
// X at the level makeCall settles from newBidLevel (the cheapest legal level when no level was
// named). A strain that names no denomination is no bid: the seat passes instead.
void sixthCallBidAtHeldLevel(SixthCallContext& ctx, char strain);
// The pass exit: recordPass, then countPassForLho. The decided flag stays clear.
void sixthCallPass(SixthCallContext& ctx);
// A call is in the auction history since the turn began (the decided flag aside).
inline bool callRecorded(const SixthCallContext& c) {
    return sharedGlobal().auctionHistory.size() > c.historyAtStart;
}
// The answer to partner's ace ask that blackwoodReply or gerberReply chose in ctx.strain: the
// step bid, or over their call the double or pass; the turn counts as decided.
void sixthCallAceReply(SixthCallContext& ctx);
// The 4NT ask (or 4C, as askForAcesFourNotrump chooses), made at once.
void sixthCallAceAsk(SixthCallContext& ctx);

// The closing steps: the seat calls exactly once in its turn. A call recorded in the turn stands
// (a bid of the seat's own is kept as our first bid when none is kept yet); otherwise the seat
// passes, or over partner's bid below game in the auction our strong opening forces to game
// bids the game the force asks for. None of this runs when a rule's call ended the turn at once
// (skipClosing).
void sixthCallClosing(SixthCallContext& ctx);
