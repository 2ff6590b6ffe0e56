/*
 * Takes one snapshot of the auction and the hand for the fallback rules, and turns a rule's choice
 * into a recorded call. The bid helpers funnel into bidAtHeldLevel, which calls at the level
 * stored in the shared newBidLevel; passes go through passAndMark, and the ace asks use makeCall
 * directly. Making a call sets ended, which stops further rules. A strain that names no bid, or a
 * minor-suit choice of Nothing, leaves ended false.
 */
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"

#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void FifthCallFallbackContext::bid(char level, char bidStrain) {
    // Stored before the strain is tested, so the new level stays in the shared state even when
    // bidAtHeldLevel returns without a call.
    sharedGlobal().newBidLevel = level;
    bidAtHeldLevel(bidStrain);
}

void FifthCallFallbackContext::bidAtHeldLevel(char bidStrain) {
    // A strain that names no bid (a record of ours left empty) is no call: the rule does not
    // fire, and the later rules, whose last resort always calls, choose.
    if (!isSuitLetter(bidStrain) && bidStrain != kNotrumpLetter) return;
    strain = bidStrain;
    makeCall(bidStrain);
    ended = true;
}

void FifthCallFallbackContext::raiseAndBid(char level, char bidStrain) {
    raiseOurHighestSuitBid(bidStrain);
    bid(level, bidStrain);
}

void FifthCallFallbackContext::raiseAndBidAtHeldLevel(char bidStrain) {
    raiseOurHighestSuitBid(bidStrain);
    bidAtHeldLevel(bidStrain);
}

void FifthCallFallbackContext::passAndMark() {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
    ended = true;
}

void FifthCallFallbackContext::callInMinorSuitRebidStrain() {
    switch (chooseMinorSuitRebid(decided, strain)) {
        case MinorSuitRebid::Chosen:
            bidAtHeldLevel(strain);
            return;
        case MinorSuitRebid::Refused:
            passAndMark();
            return;
        case MinorSuitRebid::Nothing:
            return;
    }
}

void FifthCallFallbackContext::askForAces() {
    // The ask picks the strain, so it has to run before makeCall; the strain test in
    // bidAtHeldLevel does not apply on this path.
    askForAcesFourNotrump(decided, strain);
    makeCall(strain);
    ended = true;
}

void FifthCallFallbackContext::askForAcesOwnFlag() {
    // Takes whatever the ask reports and is dropped on return, so decided keeps its value although
    // ended becomes true.
    Flag own = 0;
    askForAcesFourNotrump(own, strain);
    makeCall(strain);
    ended = true;
}

void FifthCallFallbackContext::doubleOrPass() {
    // Tested before anything is recorded: the pass leaves decided as it was, and the double sets
    // it to 1.
    if (!doubleIsLegalNow()) {
        passAndMark();
        return;
    }
    doubleAndCountCall();
    decided = 1;
    ended = true;
}

bool FifthCallFallbackContext::fourNotrumpException() {
    const AGlobal& g = sharedGlobal();
    // callLevel is a character, hence '4' and not 4; over a current bid of 3NT this is false even
    // when the letter matches.
    return g.auctionLetterPair[2] == partnerLetter() && g.callLevel == '4';
}

bool FifthCallFallbackContext::partnersCurrentBid() {
    return sharedGlobal().callBidder == partnerLetter();
}

void readFallbackWorkingValues(FifthCallFallbackContext& ctx) {
    const CallChars ourBid = ourLastBidCopy();
    ctx.lastBidLevel = ourBid[kCallLevel];
    ctx.lastBidStrain = ourBid[kCallStrain];
    ctx.lastBidLetter = ourBid[kCallLetter];
    ctx.stayman = ourSideBidStayman();
    ctx.savedALevel = ourSavedCallA(kCallLevel);
    ctx.savedAStrain = ourSavedCallA(kCallStrain);
    ctx.savedALetter = ourSavedCallA(kCallLetter);
    ctx.savedDLevel = ourSavedCallD(kCallLevel);
    ctx.savedDStrain = ourSavedCallD(kCallStrain);
    ctx.savedDLetter = ourSavedCallD(kCallLetter);
    ctx.highSuit = ourHighestSuitBid();
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallLetter = ourLastCall(kCallLetter);
    ctx.longLength = longestSuitLength();
    ctx.longSuit = longestSuit();
    // Needs longSuit read first: a tie gives 0 there and 't' here.
    ctx.longLetter = longestSuitLetter(ctx.longSuit);
    // Also leaves the shared curSuit on our last call's suit for the rules, so a new read that
    // moves curSuit belongs above this line.
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.savedALength = lengthInOurRecordedStrain();
    ourSideGameForcing(ctx.gameForcing);
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidLetter = theirLastBid(kCallLetter);
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.strongBidMark = ourSideFlagB();
    ctx.losers = losingTrickCount();
    ctx.jumpShift = madeJumpShift();
    ctx.stoppedSuits = stoppedSuitCount(false);
    ctx.theirStrain = theirLastBidStrain();
}
