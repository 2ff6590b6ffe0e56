#include "engine/bidding/notrump_rebid/third_call_after_notrump_bid.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_context.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

// ---- Terms -----------------------------------------------------------------------------------

bool NotrumpRebidContext::partnersBid() const {
    return sharedGlobal().callBidder == partnerLetter();
}

bool NotrumpRebidContext::myBid() const {
    return sharedGlobal().callBidder == sharedGlobal().actingLetter;
}

bool NotrumpRebidContext::doubled() const {
    return sharedGlobal().callBidder == kDoubledMark;
}

bool NotrumpRebidContext::redoubled() const {
    return sharedGlobal().callBidder == kRedoubledMark;
}

char NotrumpRebidContext::transferTarget() const {
    return transferTargetOf(savedStrain);
}

bool NotrumpRebidContext::longestIsMajor() const {
    return isMajorLetter(longestStrain);
}

bool NotrumpRebidContext::longestIsMinor() const {
    return isMinorLetter(longestStrain);
}

bool NotrumpRebidContext::rangeAtLeast(std::int32_t value, std::int32_t a, std::int32_t b,
                                       std::int32_t c) const {
    return (range12 && value >= a) || (range15 && value >= b) || (range16 && value >= c);
}

bool NotrumpRebidContext::reaches(std::int32_t value, std::int32_t a, std::int32_t b,
                                  std::int32_t c) const {
    return value >= a || (range15 && value >= b) || (range16 && value >= c);
}

// ---- Endings ---------------------------------------------------------------------------------

void NotrumpRebidContext::decide(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    decide(strain);
}

void NotrumpRebidContext::decide(char strain) {
    strainToBid = strain;
    callDecided = 1;
}

void NotrumpRebidContext::raiseAndDecide(char level, char strain) {
    raiseOurHighestSuitBid(strain);
    decide(level, strain);
}

void NotrumpRebidContext::raiseAndDecide(char strain) {
    raiseOurHighestSuitBid(strain);
    decide(strain);
}

void NotrumpRebidContext::noBid() {
    sharedGlobal().keepContractMark = 1;
    callDecided = 0;
}

void NotrumpRebidContext::passNow() {
    noBid();
    recordPass();
    countPassForLho();
    closingStep();
}

void NotrumpRebidContext::passAtOnce() {
    recordPass();
    countPassForLho();
}

void NotrumpRebidContext::doubleTheirBid() {
    AGlobal& g = sharedGlobal();
    // A double the auction does not allow (their bid doubled already, or partner's bid on top)
    // is no call: the seat passes.
    if (!doubleIsLegalNow()) {
        passAtOnce();
        return;
    }
    g.doubleCallMark = 1;
    g.redoubleCallMark = 0;
    recordDouble();
    recordDoubleOrRedouble();
    markLastBidder();
}

void NotrumpRebidContext::redouble() {
    AGlobal& g = sharedGlobal();
    callDecided = 1;
    // The opponents' double of our bid is answered by a redouble, never a second double.
    g.doubleCallMark = 0;
    g.redoubleCallMark = 1;
    recordDoubleOrRedouble();
    saveCallD();
    markLastBidder();
    incOurStage();
}

void NotrumpRebidContext::makeTheCall() {
    AGlobal& g = sharedGlobal();
    if (g.keepContractMark) {
        recordPass();
        countPassForLho();
    } else if (!isSuitLetter(strainToBid) && strainToBid != kNotrumpLetter) {
        // A chooser that found no strain leaves nothing to bid: the seat passes rather than
        // leave its turn without a call.
        noBid();
        recordPass();
        countPassForLho();
    } else {
        makeCall(strainToBid);
        if (g.auctionFlagB) {
            saveCallF();
        } else {
            saveCallD();
        }
    }
    closingStep();
}

void NotrumpRebidContext::closingStep() {
    // After partner's Stayman (or puppet) the side's notrump start is over.
    if (sharedGlobal().userCallMeaningB) clearOurSideFlagC();
}

void NotrumpRebidContext::end() {
    if (callDecided) {
        makeTheCall();
        return;
    }
    recordPass();
    countPassForLho();
    closingStep();
}

// ---- Preamble --------------------------------------------------------------------------------

void loadNotrumpRebidValues(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Nothing chosen, no double pending.
    c.callDecided = 0;
    g.doubleMark = 0;
    c.callsAtEntry = g.auctionHistory.size();
    // 2. The hand, its points, and the support value for the suit partner's transfer shows.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeTransferSuitQuality();
    loadBidderSupportValue();
    bidderHonourTricks(g.bidderExtraPoints);
    // 3. No pass asked for yet.
    g.keepContractMark = 0;
    // 4. The auction.
    c.staymanAsked = ourSideBidStayman() != 0;
    c.theirCallStrain = theirLastCall(kCallStrain);
    c.theirCallLevel = theirLastCall(kCallLevel);
    c.theirCallMark = theirLastCall(kCallLetter);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallMark = ourLastCall(kCallLetter);
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    const CallChars bid = ourLastBidCopy();
    c.ourBidLevel = bid[kCallLevel];
    c.ourBidStrain = bid[kCallStrain];
    c.ourBidCaller = bid[kCallLetter];
    c.savedDStrain = ourSavedCallD(kCallStrain);
    c.savedStrain = ourSavedCallA(kCallStrain);
    c.savedLevel = ourSavedCallA(kCallLevel);
    c.savedMark = ourSavedCallA(kCallLetter);
    selectOurLastCallSuit(c.callSuitLength);
    c.longestLength = longestSuitLength();
    c.longestSuit = longestSuit();
    c.longestStrain = longestSuitLetter(c.longestSuit);
    c.ourSuit = ourHighestSuitBid();
    ourSideGameForcing(c.forcing);
    c.range12 = ourConvention("myT12_14");
    c.range15 = ourConvention("myT15_17");
    c.range16 = ourConvention("myT16_18");
    // 5. A 4-3-3-3 hand counts one point more.
    if (notFour333() == 0) g.bidderPoints += 1;
}

// ---- The driver ------------------------------------------------------------------------------

namespace {

// Turns the route a block ended on into the call.
void finish(NotrumpRebidContext& c, NtRebidRoute route) {
    // A rule that made the seat's call itself (a redouble, a double) ends the turn: the seat
    // makes one call.
    if (sharedGlobal().auctionHistory.size() > c.callsAtEntry) return;
    switch (route) {
        case NtRebidRoute::Ended: return;
        case NtRebidRoute::MakeCall: c.makeTheCall(); return;
        case NtRebidRoute::NotrumpDefault:
            c.decide(kNotrumpLetter);
            c.makeTheCall();
            return;
        default: c.end(); return;
    }
}

// Stage 4: the main rules, for a side that has not asked with Stayman.
NtRebidRoute mainRules(NotrumpRebidContext& c) {
    NtRebidRoute route = mainEntryRules(c);
    if (route == NtRebidRoute::NextRule) route = threeLevelContinuations(c);
    if (route == NtRebidRoute::NextRule) route = competitiveContinuations(c);
    return route;
}

}  // namespace

namespace {

void runThirdCallAfterNotrumpBid() {
    NotrumpRebidContext c;
    loadNotrumpRebidValues(c);

    // Stage 1. The early rules: interference and transfers, then Lebensohl, doubles and
    // redoubles. When none applies the call is no bid.
    NtRebidRoute route = earlyInterferenceRules(c);
    if (route == NtRebidRoute::NextRule) route = earlyLebensohlRules(c);
    if (route == NtRebidRoute::NextRule) {
        c.noBid();
        route = NtRebidRoute::ToRuleR;
    }
    if (route == NtRebidRoute::ToStayman) {
        finish(c, staymanRebidRules(c));
        return;
    }
    if (route != NtRebidRoute::ToChecks && route != NtRebidRoute::ToRuleR) {
        finish(c, route);
        return;
    }
    // Stage 2. Rule R, for a call the early rules left open or set to no bid.
    if (!c.callDecided) brozelStrainRule(c);
    // Stage 3. The post-decision checks, then the open-call rules.
    route = postDecisionChecks(c);
    if (route == NtRebidRoute::NextRule) route = openCallRules(c);
    // Stages 4 and 5. The main rules, or the Stayman rules after our Stayman.
    if (route == NtRebidRoute::NextRule) {
        route = c.staymanAsked ? staymanRebidRules(c) : mainRules(c);
    }
    finish(c, route);
}

}  // namespace

void bidThirdCallAfterNotrumpBid() {
    runThirdCallAfterNotrumpBid();
    // A pass chosen by the rules leaves its no-bid mark; the next seat's call starts without
    // it, or its bid would be refused as well.
    sharedGlobal().keepContractMark = 0;
}
