/*
 * Copies the auction records and hand facts into the context the secondary rules test. The entry
 * runs it before its gate, which needs the recorded strain, last bid, last call and top suit to
 * decide whether any rule is tried.
 */
#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

void readSecondaryWorkingValues(FifthCallSecondaryContext& ctx) {
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    // Takes the index read above, so that must come first: a 5-5-2-1 hand gives index 0, length 0
    // and letter 't'.
    ctx.longLetter = longestSuitLetter(ctx.longSuit);
    ctx.topSuit = ourHighestSuitBid();
    const CallChars ourBid = ourLastBidCopy();
    ctx.lastBidLevel = ourBid[kCallLevel];
    ctx.lastBidStrain = ourBid[kCallStrain];
    ctx.lastBidLetter = ourBid[kCallLetter];
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallLetter = ourLastCall(kCallLetter);
    // Returns the length through its argument and moves the shared curSuit, even when the gate
    // then rejects the auction.
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.callDLevel = ourSavedCallD(kCallLevel);
    ctx.callDStrain = ourSavedCallD(kCallStrain);
    ctx.callDLetter = ourSavedCallD(kCallLetter);
    ctx.recordedLevel = ourSavedCallA(kCallLevel);
    ctx.recordedStrain = ourSavedCallA(kCallStrain);
    ctx.recordedLetter = ourSavedCallA(kCallLetter);
    ctx.recordedLength = lengthInOurRecordedStrain();
    ourSideGameForcing(ctx.gameForcing);
    ctx.stoppedSuits = stoppedSuitCount(false);
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidLetter = theirLastBid(kCallLetter);
    ctx.strongMark = ourSideFlagB();
    ctx.jumpShift = madeJumpShift();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
}
