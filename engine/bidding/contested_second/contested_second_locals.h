// The values the contested second call works out once, before any rule runs, shared by the
// files that hold its rule groups, and the three ways its rules make a call.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct ContestedSecondLocals {
    explicit ContestedSecondLocals(char& buffer) : strain(buffer) {}

    char& strain;  // the caller's strain buffer
    std::int32_t mainSuit = 0;
    char mainSuitLetter = kNotrumpLetter;
    char ourCallLevel = '0';
    char ourCallStrain = kNoStrain;
    char ourCallMark = kUnset;
    std::int32_t ourCallSuitLength = -1;
    std::int32_t ourBidStrainIndex = -1;
    char theirSavedStrain = kUnset;
    char theirSavedLevel = kUnset;
    char theirSavedMark = kUnset;
    char theirBidStrain = kUnset;
    char theirBidLevel = kUnset;
    char theirBidder = kUnset;
    std::int32_t theirStrainIndex = -1;
    std::int32_t longLength = 0;
    CallChars ourBid{};
    bool theyOpenedTwo = false;
    Flag decided = 0;
};

// Marks a bid may carry, written before the call is made.
enum BidMark : std::uint8_t {
    kPlainBid = 0,
    kDecidedBid = 1,  // bidDecidedFlag: the bid of a weak hand is not refused
    kRaiseBid = 2,    // raiseOurHighestSuitBid(strain)
};

// Bids `strain` at `level` ('1' the cheapest legal level) and notes it as our side's bid.
void contestedBid(ContestedSecondLocals& s, char level, char strain, int marks);

// A double (or redouble) of the current call is a legal call for the acting seat: never of
// our own side's bid.
bool contestedDoubleIsLegal();

// A penalty double (or a redouble when the opponents have doubled), its bookkeeping done.
void contestedDouble(ContestedSecondLocals& s, bool alsoRecordDouble);

// The cue bid of their last-bid strain; a pass when they have bid no suit.
void contestedCueBid(ContestedSecondLocals& s);

// The jump shift in `strain`: one level up when it ranks above the current call, else two;
// the jump-shift, strong-bid and game-forcing marks.
void contestedJumpShift(ContestedSecondLocals& s, char strain);

// The responsive double, alerted whatever the alert switches say.
void contestedResponsiveDouble(ContestedSecondLocals& s);

// The 4NT ask set up by the ace-asking rules, then made.
void contestedAceAsk(ContestedSecondLocals& s);

// The rule groups, in the order the routine tries them. Each returns true when it ended the
// routine (a call made, a pass, or no call on purpose).
bool contestedOverTheirNotrump(ContestedSecondLocals& s);
bool contestedTwoLevelOpenings(ContestedSecondLocals& s);
bool contestedMinorChoiceEntry(const ContestedSecondLocals& s);
void contestedMinorChoice(ContestedSecondLocals& s);
bool contestedRaises(ContestedSecondLocals& s);
bool contestedJumpOvercallRaises(ContestedSecondLocals& s);
bool contestedSupportRaises(ContestedSecondLocals& s);
bool contestedValuesWithoutJumpShift(ContestedSecondLocals& s);
void contestedJumpBidAdvances(ContestedSecondLocals& s);
bool contestedStrongHands(ContestedSecondLocals& s);
// 0 when no rule decided (the last rules follow), 1 when the routine ended, 2 for the notrump
// and four-card rules, 3 for the sixteen-point rules.
std::int32_t contestedStrongHandMoves(ContestedSecondLocals& s);
void contestedLastStrongRules(ContestedSecondLocals& s);
void contestedFourCardNotrump(ContestedSecondLocals& s);
void contestedOneLevelNotrump(ContestedSecondLocals& s);
void contestedSixteenPoints(ContestedSecondLocals& s);

// The strong-hand rules, entered from the groups above for the hands they leave.
void contestedStrongHandGroups(ContestedSecondLocals& s);
