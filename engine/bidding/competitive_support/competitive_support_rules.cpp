#include "engine/bidding/competitive_support/competitive_support_rules.h"

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

// The values every rule reads, in the order the rules expect them read.
void readSupportEntryValues(SupportContext& c) {
    c.ourCallLevel = ourLastCall(kCallLevel);
    c.ourCallStrain = ourLastCall(kCallStrain);
    c.ourCaller = ourLastCall(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    c.ourBidLevel = ourBid[kCallLevel];
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    c.ourTopSuit = ourHighestSuitBid();
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longSuitLetter = longestSuitLetter(c.longSuit);
    c.theirStrain = theirLastBidStrain();
    selectOurLastCallSuit(c.callSuitLength);
    c.bidSuitLength = lengthInOurLastBidSuit();
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    char gameForcingByte = 0;
    c.gameForcing = ourSideGameForcing(gameForcingByte) != 0;
}

namespace {

using RuleGroup = void (*)(SupportContext&);

// The rule groups in the cascade's order. Each rule inside runs only while nothing is decided,
// except the two flag steps of the jump-raise and strong-hand groups, which run regardless.
constexpr RuleGroup kRuleGroups[] = {
    jumpOvercallGroupAndFirstRules,  // weak jump overcalls, raises of partner's major
    partnerSuitAndNotrumpRules,      // partner's suit, notrump, a new suit, the cue bid
    topSuitAndDoubleRules,           // our top suit, game raises, first penalty doubles
    continuationRules,               // rebids, notrump and redouble continuations
    takeoutAnswerRules,              // the take-out response and its corrections
    firstHalfClosingRules,           // majors over partner's minor, strong jump shifts
    jumpRaisesAndGameSteps,          // jump raises, ace asks, game steps
    theirBidInPartnerStrainRules,    // their bid in partner's strain, the strong side
    notrumpRangesAndStrongHands,     // notrump ranges, strong-hand continuations
    gameBidsAndLongSuits,            // partner's call in their strain, games, long suits
    helpSuitCueBidRules,             // the last bidder's suit, help-suit cue bids
    majorRaiseRules,                 // major raises, weak suit choices
    responderSuitAgainRules,         // responder's suit again, raises of partner's rebid
    afterOneLevelBidRules,           // after our side's one-level bid
    threeLevelContinuationRules,     // three-level continuations, notrump with all stopped
    passedHandRaiseRules,            // passed-hand raises, the shape double, new suits
    lastSupportRules,                // the last rules
};

}  // namespace

void competitiveSupportRules(std::int32_t stopperScope, std::int32_t stoppedCount,
                             Flag& extraFlag, Flag& decided, char& chosenStrain) {
    SupportContext c{stopperScope, stoppedCount, extraFlag, decided, chosenStrain};
    readSupportEntryValues(c);
    for (const RuleGroup group : kRuleGroups) {
        group(c);
        if (c.ended) return;
    }
    supportFinalStep(c);
}

void supportFinalStep(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // A pending double with nothing decided is the caller's to record.
    if (g.doubleMark && !c.decided) return;
    // Nothing decided, a pass chosen, or a strain that names no bid (a cue bid of a suit the
    // opponents never named).
    const bool namesBid = namesStrain(c.chosenStrain);
    if (!g.doubleMark && (!c.decided || g.keepContractMark || !namesBid)) {
        recordPass();
        countPassForLho();
        return;
    }
    // The chosen bid at the level in newBidLevel; a refused bid is a pass.
    applyCallChar(c.chosenStrain);
    if (g.keepContractMark) {
        recordPass();
        countPassForLho();
        return;
    }
    finishCallBookkeeping();
    saveContract();
}
