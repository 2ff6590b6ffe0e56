// The values the contested continuation reads once at its start, the helpers its rule groups
// share, its ways out (the bid, the double, the pass), its rule groups, and the fallback that
// decides when no rule has.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/types.h"

// A call record's three characters as read at the start.
struct DoublesCall {
    char level = kUnset;
    char strain = kUnset;
    char letter = kUnset;  // the caller's letter; 'D' after a double, 'Z' after a redouble
};

struct DoublesContext {
    char theirStrain = kUnset;          // their last-bid strain
    std::int32_t theirSuit = -1;        // its suit index; -1 none
    DoublesCall theirBid;               // their last bid
    DoublesCall theirCallA;             // their saved call A
    Suit longSuit = 0;                  // the longest suit (1 spades .. 4 diamonds); 0 on a tie
    std::int32_t longLength = 0;        // its length; 0 on a tie
    DoublesCall ourBid;                 // our last bid, as copied before any blanking
    char longLetter = kNoStrain;        // the long suit's letter, after a weak minor gives way
    DoublesCall ourCall;                // our last call; its letter 'D' after a double
    char otherMajor = kSpadeLetter;     // the major other than their strain
    Flag jumpShift = 0;                 // the acting seat made a jump shift
    std::int32_t losers = 0;            // losing-trick count, in half losers
    std::int32_t value = 0;             // points plus shortness against their suits
    char strain = kUnset;               // the chosen strain; blank until a rule chooses
    Flag decided = 0;                   // a rule has decided on the chosen strain
    char defaultStrain = kNoStrain;     // the long suit's letter at the start
    // Where a rule of the main path hands the hand to the answers by value: 100 the answers'
    // entry, 101 the answers past the weak long-suit bids, 150 the strong answers; 0 none.
    std::int32_t answerStep = 0;
    std::size_t callsAtStart = 0;       // the auction's length when the run began
};

// Reads the values in their order and marks the suits each side has bid. A weak long minor
// (four cards, or five with the nine or lower second) gives way to a four-card major before
// any bid of our side.
DoublesContext readDoublesContext();

// With spades, then hearts, of four cards or more and not their strain: that suit becomes the
// long suit; otherwise the long suit stays.
void preferFourCardMajor(const DoublesContext& ctx, Suit& longSuit);

// The pass: a passed hand noted unless the left-hand opponent has passed since, the continuation
// mark on the acting seat, the pass recorded and counted, and the seat marked as having passed.
void passAndMarkContinuation();

// Exit: the bid in `strain` at the level newBidLevel holds, with the saved calls it leaves.
void doublesBid(const DoublesContext& ctx, char strain);
// A rule's bid in `strain` at `level` (level '1' asks for the cheapest legal level).
void doublesBidAt(DoublesContext& ctx, char level, char strain);

// The rules for auctions with passed hands (both partners passed, or we passed and they bid
// two strains): true when the routine is done (they made the call, or the hand belongs to the
// answers by value and no call is made), false when the auction is none of theirs.
bool passedHandsRules(DoublesContext& ctx);

// Exit: the penalty double of their bid. A current call that is no undoubled bid of theirs
// cannot be doubled: the seat passes instead.
void doublesDouble();

// The rules once the right-hand opponent has passed since our side's bid, and those once the
// current call is a game: true when the routine is done (they made the call, or after the
// right-hand opponent's pass the hand belongs to the answers by value and no call is made),
// false when no rule of theirs applies.
bool rhoPassedAndGameRules(DoublesContext& ctx);

// The last rules of the main path, below game: true when the routine is done (a call is made,
// or the hand belongs to the answers by value and no call is made), false when the fallback
// decides (a direct slam ask has chosen its strain).
bool remainingRules(DoublesContext& ctx);

// Weak hands below game (value under 6): the routine is always done after them (a call made,
// or after their redouble the hand belongs to the answers by value and no call is made).
void doublesWeakHand(DoublesContext& ctx);
// The ace ask with a fit for partner's major: true when it has chosen the ask, which the
// fallback then bids.
bool doublesAceAskWithSupport(DoublesContext& ctx);
// The raise of partner's major: true when the call is made.
bool doublesMajorSupport(DoublesContext& ctx);

// New suits after partner's take-out, the responsive double and the three-level rules: the
// routine is always done after them (a call made, or the hand belongs to the answers by value
// and no call is made).
void newSuitAndThreeLevelRules(DoublesContext& ctx);

// Exit: the responsive double, with its alert and without the penalty double's own record. A
// current call that is no undoubled bid of theirs cannot be doubled: the seat passes instead.
void doublesResponsiveDouble();

// The first suit (clubs, diamonds, hearts, spades) nobody has named that the hand holds and
// that is neither of their two strains; 'b' none.
char firstUnbidHeldSuit(const DoublesContext& ctx);

// The answers by value from their entry (a weak hand bids its long suit or 2NT first) or from
// the step after it: suits for a take-out answer, notrump with a stopper, jumps, raises of
// partner's suit, cue bids and penalty passes. At the entry, 6 to 9 (or more in partner's
// auction) first choose between notrump, a long suit, Lebensohl, a penalty pass and a penalty
// double; outside partner's auction 10 to 12 choose between penalty passes, the suit outside
// their two, notrump, long suits with jumps and cue bids, and 13 or more go to the strong
// answers.
void answerByValue(DoublesContext& ctx);
void answerByValuePastEntry(DoublesContext& ctx);
// The strong answers (13 or more): the cue bid of their strain with the majors, game and slam
// bids, penalty passes, 3NT, long suits with jumps, four-card majors; always a call.
void strongAnswers(DoublesContext& ctx);

// The fallback once no rule has called: the decided strain, a fourth suit after the right-hand
// opponent passed, no call when the seat comes back with a strain chosen, else a pass.
void doublesFallback(DoublesContext& ctx);
