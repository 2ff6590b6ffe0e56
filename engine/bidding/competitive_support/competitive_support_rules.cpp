#include "engine/bidding/competitive_support/competitive_support_rules.h"

#include <cstddef>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"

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
    // 1. Weak jump overcalls, raises of partner's major.
    jumpOvercallGroupAndFirstRules,
    // 2. Partner's suit, notrump, a new suit, the cue bid.
    partnerSuitAndNotrumpRules,
    // 3. Our top suit, game raises, first penalty doubles.
    topSuitAndDoubleRules,
    // 4. Rebids, notrump and redouble continuations.
    continuationRules,
    // 5. The take-out response and its corrections.
    takeoutAnswerRules,
    // 6. Majors over partner's minor, strong jump shifts.
    firstHalfClosingRules,
    // 7. Jump raises, ace asks, game steps.
    jumpRaisesAndGameSteps,
    // 8. Their bid in partner's strain, the strong side.
    theirBidInPartnerStrainRules,
    // 9. Notrump ranges, strong-hand continuations.
    notrumpRangesAndStrongHands,
    // 10. Partner's call in their strain, games, long suits.
    gameBidsAndLongSuits,
    // 11. The last bidder's suit, help-suit cue bids.
    helpSuitCueBidRules,
    // 12. Major raises, weak suit choices.
    majorRaiseRules,
    // 13. Responder's suit again, raises of partner's rebid.
    responderSuitAgainRules,
    // 14. After our side's one-level bid.
    afterOneLevelBidRules,
    // 15. Three-level continuations, notrump with all stopped.
    threeLevelContinuationRules,
    // 16. Passed-hand raises, the shape double, new suits.
    passedHandRaiseRules,
    // 17. The last rules, then the final step.
    lastSupportRules,
};

}  // namespace

void competitiveSupportRules(std::int32_t stopperScope, std::int32_t stoppedCount,
                             Flag& extraFlag, Flag& decided, char& chosenStrain) {
    // 1. The take-out marks start clear with the context.
    SupportContext c{stopperScope, stoppedCount, extraFlag, decided, chosenStrain};
    // 2. The values every rule reads.
    readSupportEntryValues(c);
    // 3. The rule groups in order; a group that ends the call ends the routine.
    for (const RuleGroup group : kRuleGroups) {
        group(c);
        if (c.ended) return;
    }
    supportFinalStep(c);
}

void supportFinalStep(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // 22. A pending double with nothing decided is the caller's to record.
    if (g.doubleMark && !c.decided) return;
    // 21. Nothing decided, a pass chosen, or a strain that names no bid (a cue bid of a suit the
    // opponents never named): pass.
    const bool namesBid = namesStrain(c.chosenStrain);
    if (!g.doubleMark && (!c.decided || g.keepContractMark || !namesBid)) {
        if (bidTheForcedGameInsteadOfPass()) return;
        recordPass();
        countPassForLho();
        return;
    }
    // 21 and 22. The chosen bid at the level in newBidLevel; a refused bid is a pass.
    applyCallChar(c.chosenStrain);
    if (g.keepContractMark) {
        if (bidTheForcedGameInsteadOfPass()) return;
        recordPass();
        countPassForLho();
        return;
    }
    finishCallBookkeeping();
    saveContract();
}

bool bidTheForcedGameInsteadOfPass() {
    AGlobal& g = sharedGlobal();
    const auto forced = gameTheStrongOpeningForces();
    if (!forced) return false;
    const std::size_t before = g.auctionHistory.size();
    g.keepContractMark = 0;
    g.newBidLevel = forced->level;
    applyCallChar(forced->strain);
    if (g.keepContractMark || g.auctionHistory.size() == before) return false;
    finishCallBookkeeping();
    saveContract();
    return true;
}
