// The working values of the fifth call's secondary rules, the rule set tried when our side's
// recorded bid lies in another strain than our last bid: the facts about the auction and the
// hand read once at entry (a change of the records later in the turn is not seen), the caller's
// two flags, the prepared call strain, and the exits. A rule either makes the call (a bid, a cue
// bid, the ace ask, a double), or asks the caller to pass (`passWanted`), or leaves the call to
// the fallback rules; the first rule that fires ends the rule set (`ended`).
#pragma once

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

struct FifthCallSecondaryContext {
    FifthCallSecondaryContext(Flag& callerDecided, Flag& callerPassWanted)
        : decided(callerDecided), passWanted(callerPassWanted) {}

    // The out-flags. Set, never cleared: `decided` when a call is made or the ace ask prepared,
    // `passWanted` when the bidder should pass (the caller records the pass). The one exception:
    // the six-card suit's slam over partner's cue bid withdraws the pass asked for at game in
    // the same turn, so that the turn holds one call.
    Flag& decided;
    Flag& passWanted;

    char strain = kUnset;  // the prepared call strain, ' ' until a rule chooses one
    bool ended = false;    // a rule has fired: no more rules

    // Read once at entry, in this order. Calls are level, strain and caller letter.
    std::int32_t longSuit = 0;         // the strictly longest suit (1 s ... 4 d), 0 on a tie
    std::int32_t longLength = 0;       // its length, 0 on a tie
    char longLetter = kNotrumpLetter;  // its letter, 't' on a tie
    char topSuit = kNoStrain;          // our side's highest suit named so far, 'b' none
    // Our last bid.
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidLetter = kUnset;
    // Our last call; a pass has level '0' and strain 'b'.
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallLetter = kUnset;
    // Cards in our last call's strain: 0 notrump, -1 none; curSuit is left on that suit.
    std::int32_t lastCallLength = -1;
    // Saved call D.
    char callDLevel = kUnset, callDStrain = kUnset, callDLetter = kUnset;
    // Saved call A, our recorded bid; all ' ' when none.
    char recordedLevel = kUnset, recordedStrain = kUnset, recordedLetter = kUnset;
    std::int32_t recordedLength = 0;  // cards held in the recorded strain
    char gameForcing = 0;             // our side's game-forcing byte
    std::int32_t stoppedSuits = 0;    // suits stopped, our last call's suit left out
    // The opponents' last bid; letter ' ' while they have bid nothing.
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidLetter = kUnset;
    Flag strongMark = 0;  // our side's strong-bid mark
    Flag jumpShift = 0;   // the bidder's own jump shift
    Flag twoOverOne = 0;  // our side made a two-over-one response

    bool open() const { return !ended; }

    // The exits. Every one ends the rule set.

    // A bid in `bidStrain` at `level` ('1' the cheapest legal bid, '5' five of it, ...).
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        bidAtHeldLevel(bidStrain);
    }
    void bidCheapest(char bidStrain) { bid('1', bidStrain); }
    // A bid at the level newBidLevel holds when the rule fires.
    void bidAtHeldLevel(char bidStrain) {
        strain = bidStrain;
        makeCall(strain);
        decided = 1;
        ended = true;
    }
    // The same bids with our top suit raised to the strain first.
    void raiseAndBid(char level, char bidStrain) {
        raiseOurHighestSuitBid(bidStrain);
        bid(level, bidStrain);
    }
    void raiseAndBidAtHeldLevel(char bidStrain) {
        raiseOurHighestSuitBid(bidStrain);
        bidAtHeldLevel(bidStrain);
    }
    // The top suit record cleared, then raised to the strain, and the bid made.
    void resetRaiseAndBid(char level, char bidStrain) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseAndBid(level, bidStrain);
    }
    // A cue bid at the level held: the bid, then our side marked as having cue-bid.
    void cueBidAtHeldLevel(char cueStrain) {
        bidAtHeldLevel(cueStrain);
        setSideCueBidMade();
    }
    // The 4NT ask (Gerber 4C where the side plays it), bid at once.
    void askForAces() {
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
        decided = 1;
        ended = true;
    }
    // A penalty double of the current bid, or a redouble when our side's bid stands doubled by
    // them. A double the auction does not allow (partner's bid, a contract redoubled, their bid
    // doubled by partner) is no call: the bidder passes instead.
    void doubleContract() {
        if (!doubleIsLegalNow()) {
            wantPass();
            return;
        }
        doubleAndCountCall();
        decided = 1;
        ended = true;
    }
    // The bidder should pass; the caller records the pass.
    void wantPass() {
        passWanted = 1;
        ended = true;
    }
};

// Reads the working values, in the order above (curSuit is left on our last call's suit).
void readSecondaryWorkingValues(FifthCallSecondaryContext& ctx);

// The rule groups, in the order the entry tries them. Each tries its rules while no rule has
// fired (ctx.open()); the first that fires ends the rule set.
// A: a six-card suit at the four level or lower.
void secondaryLongSuitRules(FifthCallSecondaryContext& ctx);
// B: uncontested, our suits minors, the bidder made our last bid.
void secondaryUncontestedMinorRules(FifthCallSecondaryContext& ctx);
// C: after our side's strong opening (the takeout mark).
void secondaryTakeoutMarkRules(FifthCallSecondaryContext& ctx);
// D: the second suit of a six-card two-suiter.
void secondarySixCardSecondSuitRules(FifthCallSecondaryContext& ctx);
// E: the bidder did not make our last bid.
void secondaryPartnerBidRules(FifthCallSecondaryContext& ctx);
// F: the ace asks after our jump bid.
void secondaryJumpAceAskRules(FifthCallSecondaryContext& ctx);
// G and K: game in the top suit, a penalty double, and the detailed rules.
void secondaryGameDoubleAndDetailRules(FifthCallSecondaryContext& ctx);
// H: slam and game decisions.
void secondarySlamAndGameDecisionRules(FifthCallSecondaryContext& ctx);
