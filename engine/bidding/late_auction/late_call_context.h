// The working values of a side's seventh and later calls (its side has made six or more calls
// other than passes), read once at the start of the turn, and the call state the rule groups of
// those stages share: the decided flag, the answer flag of the six-level trump-honour answer and
// the chosen strain.
//
// Every rule group takes the context, tries its rules in order while no call has been made,
// and leaves the call made with `decided` set; a rule that ends the turn at once (its call is
// recorded, so the closing steps would add nothing) also sets `ended`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

// One call record read into locals: level ('0' a pass), strain ('b' a pass) and the caller's
// letter ('D' when the contract stood doubled, 'Z' redoubled).
struct LateCallRecord {
    char level = kUnset;
    char strain = kUnset;
    char caller = kUnset;

    bool is(char callLevel, char callStrain) const {
        return level == callLevel && strain == callStrain;
    }
};

struct LateCallContext {
    // Call state of the turn.
    Flag decided = 0;         // a call has been made in this turn
    Flag answered = 0;        // the six-level trump-honour answer has taken the turn
    Flag ended = 0;           // the call is recorded: the routine ends without its closing steps
    Flag slamDecisionTaken = 0;  // the slam decision had the turn: no later entry rule is tried
    char strain = kNoStrain;  // the strain handed to makeCall
    std::size_t historyAtStart = 0;  // calls in the auction history when the turn began

    // The working values, read once at the start of the turn.
    LateCallRecord lastCall;  // our side's last call (normally partner's), a pass in 'b'
    LateCallRecord lastBid;   // our side's last bid
    LateCallRecord savedA;    // saved call A ('D' as caller when the contract stood doubled)
    LateCallRecord savedD;    // saved calls D and E: level and strain
    LateCallRecord savedE;
    LateCallRecord savedF;           // saved call F with its caller
    LateCallRecord firstBid;         // our side's first bid: level and strain
    char slamState = kUnset;         // our slam-ask state: ' ' none, '0' to '4' in a conversation
    char highSuit = kNoStrain;       // our side's highest suit named, treated as agreed; 'b' none
    Flag staymanUsed = 0;            // our side asked with Stayman
    std::int32_t longIdx = 0;        // the strictly longest suit (1 s, 2 h, 3 c, 4 d); 0 on a tie
    std::int32_t longLen = 0;        // its length; 0 on a tie
    char longSuit = 't';             // its letter; 't' on a tie
    Flag cueBidMade = 0;             // our side has made a cue bid
    char gameForcing = 0;            // our side's game-forcing byte
    char honourSuit = 't';           // a four-card side suit headed by the jack or better; 't' none
    std::int32_t ltc = 0;            // losing tricks in half losers
    Flag jumpShiftMade = 0;          // the bidder made a jump shift
    std::int32_t lastCallLen = -1;   // cards in lastCall's strain; 0 notrump, -1 no strain
    Flag twoOverOne = 0;             // our side's two-over-one flag
    std::int32_t acesShown = 0;      // aces and kings our side has shown in the slam
    std::int32_t kingsShown = 0;     // conversation (the seventh call reads them after its
                                     // entry rules)

    // No rule tries to call once a call is made or the trump-honour answer has the turn.
    bool callMade() const { return decided != 0 || answered != 0; }
};

// Notes where the turn begins in the auction history, then reads the working values.
void startLateCall(LateCallContext& ctx);
// One of our side's call records (`ourLastCall`, `ourSavedCallA`, ...) read into a record.
LateCallRecord readLateCallRecord(char (*part)(std::int32_t));
// Hands the turn to the sixth call's rules, the later stages' fall-back. They make the seat's one
// call: when it is recorded, `ended` is set and the routine ends with no closing step after it.
void lateCallSixthCallRules(LateCallContext& ctx);
// Reads the working values of the turn into `ctx` (after the hand preamble), every value but
// acesShown and kingsShown; the current suit is left on our last call's strain.
void readLateCallValues(LateCallContext& ctx);
// acesShown and kingsShown from the side's slam-conversation records.
void readShownAcesAndKings(LateCallContext& ctx);

// The closing steps of the late stages: the frame's closing check (no second call after the
// seat's pass; a pending refusal becomes a pass), then a pass when no rule has decided, or when
// a rule or a called routine decided without recording any call for the seat in this turn.
void lateCallClosing(const LateCallContext& ctx);

// The calls a rule of the late stages makes. Each records the call and sets `decided`.
// L in X: newBidLevel := level, then makeCall in the strain.
void lateCallBid(LateCallContext& ctx, char level, char strain);
// Bid X at the level newBidLevel holds (normally the cheapest legal bid in X). A strain that
// names no denomination is no bid: the seat passes instead of leaving the turn without a call.
void lateCallBidAtHeldLevel(LateCallContext& ctx, char strain);
// The late stages' pass: recordPass, then countPassForLho, with the caller's decided flag set
// (the seventh call's pass, which the later stages share).
void seventhCallPassStep(Flag& decided);
// The pass of a late stage's rule, on its context.
void lateCallPass(LateCallContext& ctx);
// The 4NT ask (or Gerber, as askForAcesFourNotrump chooses), made at once.
void lateCallAceAsk(LateCallContext& ctx);
// The reply an ace-ask answer chose into ctx.strain, made; a reply that chose no strain passes.
void lateCallAceReply(LateCallContext& ctx);
// The six-level answer to partner's 5NT by our trump honours (sixLevelSlamBid), with the answer
// flag set. When the opponents' weak-two marks leave it without a call, the closing pass makes
// the turn's call.
void lateCallTrumpHonourAnswer(LateCallContext& ctx);
