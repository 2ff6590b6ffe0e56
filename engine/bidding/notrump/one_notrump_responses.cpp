// The frame of the answer to partner's 1NT: the hand valued and the auction read once, the
// situation groups in their order, and one common end that makes the call or passes.
#include "engine/bidding/notrump/one_notrump_responses.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_context.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/bidding/notrump/uncontested_notrump_responses.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

using Resume = NotrumpResponseResume;

// Groups 1 to 10, each while nothing is decided: balancing, interference, competition,
// transfer completion, the Advanced slam tries, the natural double and the rescue, game values
// over their bid, and the rules over an overcall.
Resume firstHalf(OneNotrumpResponseContext& ctx) {
    // Group 1. Balancing with a long suit: a tentative call that decides nothing.
    balancingLongSuitGroup(ctx);
    // Group 2. Their double or overcall of partner's notrump, natural or conventional.
    if (!ctx.tentativeCall) {
        const Resume r = interferenceGroup(ctx);
        if (r != Resume::NextGroup) return r;
    }
    // Group 3. Partner has answered our transfer and an opponent has doubled.
    if (!ctx.decided) competitionAfterDoubleGroup(ctx);
    const AGlobal& g = sharedGlobal();
    // Group 4. The competitive double of their bid at the three level or higher.
    if (!ctx.decided) {
        const Resume r = competitiveRaiseGroup(ctx);
        if (r != Resume::NextGroup) return r;
    }
    // Group 5. Partner has answered our transfer.
    bool redoubleTest = false;
    if (!ctx.decided) {
        const Resume r = transferCompletionGroup(ctx, redoubleTest);
        if (r != Resume::NextGroup) return r;
    }
    // Group 6. Advanced: partner's redouble and the slam tries after partner's jump shift.
    if (!ctx.decided && g.levelAdvanced) {
        const Resume r = advancedSlamTriesGroup(ctx, redoubleTest);
        if (r != Resume::NextGroup) return r;
    }
    // Group 7. Their natural double of partner's notrump.
    if (!ctx.decided) {
        const Resume r = naturalDoubleGroup(ctx);
        if (r != Resume::NextGroup) return r;
    }
    // Group 8. The weak hand's rescue into a long suit after that double.
    if (!ctx.decided) {
        const Resume r = weakRescueGroup(ctx);
        if (r != Resume::NextGroup) return r;
    }
    // Group 9. Game values over their bid.
    if (!ctx.decided) gameValuesOverTheirBidGroup(ctx);
    // Group 10. Below the four level the Cappelletti and notrump cases, then for every hand
    // the rules over an overcall.
    if (!ctx.decided && g.callLevel < '4') {
        const Resume r = cappellettiAndNotrumpGroup(ctx);
        if (r != Resume::NextGroup) return r;
    }
    if (!ctx.decided) return overcallRules(ctx);
    return Resume::NextGroup;
}

// Group 11. After a decision at the Advanced level over a bid of theirs (partner's 1NT no
// longer standing) the later groups follow at once; otherwise the late checks run.
Resume postDecisionCheck(OneNotrumpResponseContext& ctx) {
    if (sharedGlobal().levelAdvanced && namesStrain(ctx.theirStrain) &&
        !partnersOneNotrumpStands()) {
        return Resume::LaterGroups;
    }
    if (ctx.decided) return Resume::LaterGroups;
    return lateChecks(ctx);
}

}  // namespace

// The hand valued and the facts of the auction read once for the call.
void enterOneNotrumpResponse(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    g.notrumpResponseCode = 1;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();

    ctx.longestSuit = longestSuit();
    ctx.longestStrain = strainChar(ctx.longestSuit);
    ctx.longestSuitLength = longestSuitLength();
    ctx.strain = kNoStrain;
    ctx.theirStrain = theirLastBidStrain();
    ctx.twoSuiterTop = equalTwoSuiterTopSuit();
    ctx.ourHighestSuit = ourHighestSuitBid();
    ctx.ourCallLevel = ourLastCall(kCallLevel);
    ctx.ourCallStrain = ourLastCall(kCallStrain);
    ctx.ourCaller = ourLastCall(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    ctx.ourBidLevel = ourBid[kCallLevel];
    ctx.ourBidStrain = ourBid[kCallStrain];
    ctx.ourBidder = ourBid[kCallLetter];
    // A flat 4-3-3-3 hand counts one point more for every points threshold of the answer.
    if (notFour333() == 0) g.bidderPoints += 1;
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidder = theirLastBid(kCallLetter);
}

// The common end: a pass (a passed hand unless the left-hand opponent has passed since), or
// the call chosen, kept as our saved call E after partner answered our transfer, else as the
// side's saved call.
void finishOneNotrumpResponse(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.decided || (ctx.passChosen && !g.doubleMark)) {
        if (!lhoPassCountPositive()) markPassedHand();
        recordPass();
        countPassForLho();
        return;
    }
    makeCall(ctx.strain);
    if (g.auctionFlagB) {
        saveCallE();
    } else {
        recordContractAsSideBid();
    }
}

void bidAfterPartnersOneNotrump() {
    OneNotrumpResponseContext ctx;
    enterOneNotrumpResponse(ctx);
    Resume next = firstHalf(ctx);
    if (next == Resume::NextGroup || next == Resume::PostDecision) next = postDecisionCheck(ctx);
    if (next == Resume::LateCheckSix) next = lateCheckSix(ctx);
    if (next == Resume::CallMade || ctx.returnAtOnce) return;
    // Group 12. The later groups: the transfers first when a rule sent the hand to them, then
    // the major-suit games, Stayman, the notrump raises and the slam tries.
    if (next == Resume::TransferGroup) notrumpTransferBlock(ctx);
    uncontestedNotrumpResponseGroups(ctx);
    if (ctx.returnAtOnce) return;
    finishOneNotrumpResponse(ctx);
}

void chooseNotrumpResponseAceAsk(OneNotrumpResponseContext& ctx) {
    suspendConventionSwitches();
    clearOurSideFlagC();
    askForAcesFourNotrump(ctx.decided, ctx.strain);
}

void notrumpResponseSlamTail(OneNotrumpResponseContext& ctx) {
    suspendConventionSwitches();
    askTail(ctx);
}

void bidAfterSavingCallE(OneNotrumpResponseContext& ctx, char level, char strain) {
    ctx.choose(level, strain);
    saveCallE();
    makeCall(strain);
}
