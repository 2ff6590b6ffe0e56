// The working values of the sixth call's rule set, read once when the rule set starts (a later
// change of the records in the same turn is not seen by them), the out-flags its caller owns,
// the strain chosen for the call, and the calls its rules make. Every group of the rule set
// shares them; each group tries its rules in order only while no rule has fired.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

struct SixthCallRuleSetContext {
    // The caller's out-flags, both clear at the start.
    Flag& decided;            // a rule has made its call
    Flag& passWanted;         // a rule wants the acting seat to pass; the caller records it
    char strain = kNoStrain;  // the chosen strain handed to makeCall, 'b' until a rule chooses

    // The working values, in the order they are read.
    std::int32_t stage = 0;     // our side's stage counter: 5 at the sixth call, more on fall-back
    Flag jumpBid = 0;           // our side has made a jump bid
    Flag partnerJumpShift = 0;  // partner has made a jump shift
    char highSuit = kNoStrain;  // the highest-ranking suit our side has named, 'b' none
    LateCallRecord lastBid;     // our side's last bid (strain and bidder ' ' when none)
    LateCallRecord lastCall;    // our side's last call: level and strain ('0' and 'b' a pass)
    LateCallRecord savedE;      // saved call E: level and strain
    std::int32_t lastCallLen = -1;   // cards in lastCall's strain: 0 notrump, -1 no suit;
                                     // the current suit (curSuit) is left on that strain
    LateCallRecord savedD;           // saved call D: level, strain and caller letter
    std::int32_t longIdx = 0;        // the strictly longest suit 1..4; 0 when the length is shared
    LateCallRecord savedA;           // saved call A: only its strain is read
    std::int32_t longLen = 0;        // the longest suit's length, 0 on a tie
    std::int32_t lastBidLen = 0;     // cards in lastBid's strain, 0 for notrump or none
    Flag twoOverOne = 0;             // our side has bid two over one
    char gameForcing = 0;            // our side is in a game-forcing auction
    char longSuit = kNotrumpLetter;  // the longest suit's letter, 't' on a tie
    LateCallRecord theirBid;         // the opponents' last bid (caller ' ' when they have none)

    SixthCallRuleSetContext(Flag& made, Flag& pass) : decided(made), passWanted(pass) {}

    // A rule is tried only while no earlier rule has fired.
    bool open() const { return decided == 0 && passWanted == 0; }
};

// Reads the working values in their order; choosing our last call's suit moves curSuit there.
void readSixthCallRuleSetValues(SixthCallRuleSetContext& c);

// The groups of the rule set, in the order the entry tries them.
void sixthCallFirstRules(SixthCallRuleSetContext& c);
void sixthCallNoSuitAndSlamTryRules(SixthCallRuleSetContext& c);
void sixthCallAceAskAndNotrumpRebidRules(SixthCallRuleSetContext& c);
void sixthCallInvertedMinorAndDefenceRules(SixthCallRuleSetContext& c);
void sixthCallInterferenceAndPreferenceRules(SixthCallRuleSetContext& c);
void sixthCallRaiseAndMinorSlamRules(SixthCallRuleSetContext& c);
void sixthCallJumpReplyAndLongSuitRules(SixthCallRuleSetContext& c);
void sixthCallSplinterAndLastSlamRules(SixthCallRuleSetContext& c);

// ---- The terms the rules read again and again.

// The current bid is not a game.
inline bool sixthNotGame() {
    return !isGameContract();
}
// The hand bids as a two-suiter.
inline bool sixthTwoSuiter() {
    return equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
}
// The k-th card of the current suit (our last call's suit, chosen at the start); 0 when empty.
inline Rank sixthCurrentSuitCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}
// The longest suit is spades or hearts; clubs or diamonds.
inline bool sixthLongMajor(const SixthCallRuleSetContext& c) {
    return c.longIdx == kSpades || c.longIdx == kHearts;
}
inline bool sixthLongMinor(const SixthCallRuleSetContext& c) {
    return c.longIdx == kClubs || c.longIdx == kDiamonds;
}
// Playing tricks of the longest suit plus its length.
inline std::int32_t sixthLongSuitTricks(const SixthCallRuleSetContext& c) {
    return playingTricksLongSuit() + c.longLen;
}
// Neither our side's jump bid nor partner's jump shift.
inline bool sixthNoJumps(const SixthCallRuleSetContext& c) {
    return c.jumpBid == 0 && c.partnerJumpShift == 0;
}
// The sixth call proper (stage 5) with no suit named by our side.
inline bool sixthNoSuitBranch(const SixthCallRuleSetContext& c) {
    return c.stage == 5 && c.highSuit == kNoStrain;
}

// ---- The calls a rule makes.

// Bid X at the level newBidLevel holds (the level resolution settles the legal level). A strain
// that names no denomination is no bid: the seat passes instead of leaving the turn without a
// call.
inline void sixthBid(SixthCallRuleSetContext& c, char strain) {
    if (!namesStrain(strain)) {
        c.passWanted = 1;
        return;
    }
    c.strain = strain;
    makeCall(c.strain);
    c.decided = 1;
}
// The bid in X at `level` ('1' the cheapest legal bid, '5' or '6' five or six of it).
inline void sixthBidAt(SixthCallRuleSetContext& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    sixthBid(c, strain);
}
// The cheapest bid in X.
inline void sixthCheapestBid(SixthCallRuleSetContext& c, char strain) {
    sixthBidAt(c, '1', strain);
}
// Our highest suit named becomes X, then the bid in X at the held level.
// A strain that names no denomination raises nothing (the record of our suits stays whole) and
// the seat passes.
inline void sixthRaiseAndBid(SixthCallRuleSetContext& c, char strain) {
    if (namesStrain(strain)) raiseOurHighestSuitBid(strain);
    sixthBid(c, strain);
}
// The caller records a pass.
inline void sixthPass(SixthCallRuleSetContext& c) {
    c.passWanted = 1;
}
// The ace ask: 4NT, or 4C as the side's conventions choose; the seat is recorded as the asker.
inline void sixthAceAsk(SixthCallRuleSetContext& c) {
    askForAcesFourNotrump(c.decided, c.strain);
    makeCall(c.strain);
}
// A cue bid of the cheapest ace above the current bid. With no ace to cue, the seat bids our
// highest suit named instead (the sign-off in the agreed suit), and no cue bid is marked.
inline void sixthCueBid(SixthCallRuleSetContext& c) {
    const char cue = chooseCueBid();
    if (cue == '0') return sixthBid(c, c.highSuit);
    setSideCueBidMade();
    sixthBid(c, cue);
}
