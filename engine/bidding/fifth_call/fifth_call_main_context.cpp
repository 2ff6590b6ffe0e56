#include "engine/bidding/fifth_call/fifth_call_main_context.h"

#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strong_opening.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

void readFifthCallMainValues(FifthCallMainContext& ctx) {
    ctx.longSuit = longestSuit();
    ctx.longSuitLetter = ctx.longSuit > 0 ? strainChar(ctx.longSuit) : kNotrumpLetter;
    ctx.longLength = longestSuitLength();
    ctx.highSuit = ourHighestSuitBid();
    const CallChars ourBid = ourLastBidCopy();
    ctx.lastBidLevel = ourBid[kCallLevel];
    ctx.lastBidStrain = ourBid[kCallStrain];
    ctx.lastBidSeat = ourBid[kCallLetter];
    ctx.stayman = ourSideBidStayman();
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallSeat = ourLastCall(kCallLetter);
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.savedDLevel = ourSavedCallD(kCallLevel);
    ctx.savedDStrain = ourSavedCallD(kCallStrain);
    ctx.savedDSeat = ourSavedCallD(kCallLetter);
    ctx.savedALevel = ourSavedCallA(kCallLevel);
    ctx.savedAStrain = ourSavedCallA(kCallStrain);
    ctx.savedASeat = ourSavedCallA(kCallLetter);
    ctx.savedALength = lengthInOurRecordedStrain();
    ourSideGameForcing(ctx.gameForcing);
    ctx.stoppers = stoppedSuitCount(false);
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidSeat = theirLastBid(kCallLetter);
    ctx.jumpShift = madeJumpShift();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.cueBidMade = sideCueBidMade();
    // The rules read the length of our last call's strain through curSuit.
    sharedGlobal().curSuit = strainIndex(ctx.lastCallStrain);
}

void FifthCallMainContext::pass() {
    // Partner's bid below game in the auction our strong opening forces to game is not passed,
    // whichever main rule asks for the pass (a minimum over his raise of our minor among them):
    // the force stands.
    if (const auto forced = gameTheStrongOpeningForces()) {
        sharedGlobal().keepContractMark = 0;
        bid(forced->level, forced->strain, true);
        return;
    }
    fifthCallPassStep();
    ended = 1;
}
