// The working values of the fifth call's early rules: the out-flags the caller owns, the strain
// of the call in progress and the facts about the auction and the hand read once at the entry,
// in the order the entry reads them. Every group of the early rules shares them.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct FifthCallEarlyContext {
    // The caller's out-flags.
    Flag& decided;       // a call (bid or double) is made here
    Flag& passWanted;    // the caller is to record a pass
    Flag& returnAtOnce;  // the call is made and saved: the caller skips its closing steps
    char& strain;        // the strain of the bid in progress, 'b' none
    bool ended = false;  // a rule ended the routine: no later group runs

    // Read once at entry, in this order (choosing our last call's suit moves curSuit there).
    char highSuit = kNoStrain;  // our side's highest suit named, 'b' none
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallBidder = kUnset;  // our last call
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidBidder = kUnset;     // our last bid
    char savedDLevel = kUnset, savedDStrain = kUnset, savedDLetter = kUnset;        // saved call D
    std::int32_t ltc = 0;  // losing tricks, in half losers
    char savedALevel = kUnset, savedAStrain = kUnset, savedALetter = kUnset;  // saved call A
    char theirBidLevel = kUnset, theirBidStrain = kUnset,
         theirBidLetter = kUnset;  // their last bid
    std::int32_t recordedLen = 0;  // cards held in the strain of our recorded bid
    std::int32_t lastCallLen = 0;  // cards held in our last call's strain (the current suit)
    char gameForcing = 0;          // our side's game-forcing flag
    bool flagB = false;            // our side's strong-bid mark
    char slamState = kUnset;       // our side's slam-conversation state, ' ' none
    char theirStrain = kUnset;     // the opponents' last-bid strain record, ' ' none
    std::int32_t longLen = 0;      // the strictly longest suit's length, 0 on a tie
    std::int32_t longIdx = 0;      // its index 1..4, 0 on a tie
    char longSuit = kNoStrain;     // its letter; 'b' on a tie

    FifthCallEarlyContext(Flag& made, Flag& pass, Flag& done, char& chosen)
        : decided(made), passWanted(pass), returnAtOnce(done), strain(chosen) {}
};

// Fills the working values from the records and the hand under evaluation.
void readFifthCallEarlyValues(FifthCallEarlyContext& c);

// The early rules' groups, in the order the entry tries them. Each does nothing once `ended`
// is set; a rule that fires makes its call (or sets a flag) and, where it ends the routine,
// sets `ended`.
// Negative-double and defence passes, the 2C group over our notrump, transfer completion, the
// notrump-sequence rules, partner's redouble and Lebensohl.
void earlyFirstGroups(FifthCallEarlyContext& c);
// The second Lebensohl rule, partner's 4NT after Stayman, our defence to their 1NT, new-minor
// forcing and the minor-suit slam rules under key-card asks.
void earlyNotrumpDefenceAndMinorRules(FifthCallEarlyContext& c);
// The continuations after the forcing 1NT and Jacoby 2NT, the passes of auctions that have
// reached their level, and the replies to partner's Gerber and Blackwood asks.
void earlyConventionContinuationsAndReplies(FifthCallEarlyContext& c);
// Notrump slams after Stayman and Lebensohl, spades over their defence, the ace ask after a
// jump, the cue bid after suit agreement, the later Michaels rules, the king-based slam try,
// partner's 5NT and the ace ask in our major.
void earlyNotrumpSlamsAndSlamTries(FifthCallEarlyContext& c);
// The Acol rules of the later auction, the Benjamin pass, the advanced slam rule in a major
// agreed at the four level, the help-suit pass, and the passes and notrump that settle
// auctions at the four and five levels.
void earlyAcolAndSettlingRules(FifthCallEarlyContext& c);
// The rebids after our 1NT and after new-minor starts, the cue bid of their void, and the two
// groups of rules after a support double.
void earlyNotrumpRebidAndSupportDoubleRules(FifthCallEarlyContext& c);
// The closing rules: raises after a support double at four, passes, penalty doubles of a long
// holding, our long suit, the 2NT rebid choices and the new-minor-forcing rebids.
void earlyClosingRules(FifthCallEarlyContext& c);

// Slam values for our notrump range: 19 HCP, or 16 to 18 with 15-17 notrumps, or 15 to 18 with
// 16-18 notrumps.
bool notrumpRangeSlamValues();

// Exits the groups share.
// Exit Bid: the bid in `strain` at the level in newBidLevel; decided := 1.
void earlyBid(FifthCallEarlyContext& c, char strain);
// Exit Bid at the level given ('1' the cheapest legal bid).
void earlyBidAt(FifthCallEarlyContext& c, char level, char strain);
// Exit Pass: the caller records the pass.
inline void earlyPass(FifthCallEarlyContext& c) {
    c.passWanted = 1;
}
// Exit Pass, and the routine ends.
inline void earlyPassAndEnd(FifthCallEarlyContext& c) {
    c.passWanted = 1;
    c.ended = true;
}
// A rule of a later group is tried only while nothing is decided and no pass is wanted.
inline bool earlyOpen(const FifthCallEarlyContext& c) {
    return !c.ended && !c.decided && !c.passWanted;
}
