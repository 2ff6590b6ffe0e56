// The values the first call computes once at its entry, and the call it is building, shared by
// the rule groups of the first call. Only the first call's own files include this header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/types.h"

struct FirstCallState {
    std::int32_t& stoppedSuits;  // suits with a stopper, our own suit counted
    std::int32_t longSuit = 0;   // the strictly longest suit; 0 on a shared length
    char longSuitLetter = 't';   // its letter; 't' on a shared length
    std::int32_t losers = 0;     // losing tricks, in half losers
    char theirStrain = ' ';      // strain of the opponents' last bid; ' ' while they have not bid
    std::int32_t theirStrainIndex = -1;
    char ourCallLevel = '0';  // our side's last call
    char ourCallStrain = 'b';
    std::int32_t eightSuitLength = 0;  // the first suit of eight or more cards
    char eightSuitLetter = ' ';
    std::int32_t topRunLength = 0;  // a top sequence of A-K or better outside the long suit
    std::int32_t aces = 0;
    std::int32_t akqSuits = 0;
    std::int32_t longLength = 0;  // length of the long suit; 0 on a shared length
    char theirBidLevel = ' ';     // the opponents' last bid
    char theirBidStrain = ' ';
    char theirBidder = ' ';
    char theirSavedLevel = ' ';  // the opponents' saved call A
    char theirSavedStrain = ' ';
    char theirSavedBidder = ' ';
    bool weVulnerable = false;
    char equalTwoSuitTop = '0';  // top suit of two equal suits of five or more; '0' none
    CallChars ourBid{};          // our side's last bid
    char bidStrain = 'b';        // the strain of the bid a rule chooses
    Flag decided = 0;
    Flag done = 0;
    Flag shapeFlag = 0;
    bool restartCleared = false;
    bool passNow = false;  // a rule has decided that the seat passes at once
    // A competitive rule tried its call and none came of it: the opening block decides instead.
    bool openingBlockNext = false;
    // The whole call was handed to the competitive overcall rules, which recorded it.
    bool callMade = false;
    // Calls in the auction history at entry: a rule that recorded its double itself has added one.
    std::size_t callsAtEntry = 0;

    // A rule bids: the level, the strain, and the decision.
    void bid(char level, char strain);
    // A competitive bid that also notes the seat as our side's competitor.
    void bidWithSeatMark(char level, char strain);
};

// The rank of the k-th card of the long suit; 0 on a shared length or a short suit.
Rank longSuitCard(const FirstCallState& s, std::int32_t k);

// The restart rules, when the side is back at its first call after a redouble: a bid, a pass
// (passNow), a double, or the call made by the restart rule set (done).
void firstCallRestartRules(FirstCallState& s);

// The early groups: the slam openings, the pending double, the answers to their Jacoby 2NT and
// notrump auction, the Michaels cue bid or the calls over their 3NT, notrump after their relay
// and a passed hand's long suit.
void firstCallSlamAndMichaelsRules(FirstCallState& s);

// The re-entry calls after a double (the double again, 1NT, the answer to partner's double)
// and the gambling 3NT.
void firstCallReentryRules(FirstCallState& s);
// The penalty and lead-directing doubles of high contracts; passNow at the lower levels over
// their notrump without a long suit.
void firstCallHighContractDoubles(FirstCallState& s);

// The opening block: strong and notrump openings, strong twos and game pre-empts, three-level
// pre-empts and the 1NT opening.
void strongAndNotrumpOpenings(FirstCallState& s);
void strongTwosAndGamePreempts(FirstCallState& s);
void threeLevelPreemptsAndNotrump(FirstCallState& s);

// The later opening groups. longSuitPreempts answers whether the main openings are skipped.
bool longSuitPreempts(FirstCallState& s);
void mainOpenings(FirstCallState& s);
void weakTwosAndWeakNotrump(FirstCallState& s);
void ruleOfTwentyOpenings(FirstCallState& s);

// The closing section and the last rules, met by every path that has not passed or returned.
void firstCallClosingSection(FirstCallState& s);
void firstCallLastRules(FirstCallState& s);
