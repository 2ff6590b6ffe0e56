#include "engine/bidding/continuations/splinters_continuation.h"

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/two_suiter_other_suit.h"

namespace {

// A strong two-suiter: two equal suits of five or more, 19 points and a void or a singleton.
bool strongTwoSuiter() {
    return equalTwoSuiterTopSuit() != '0' && sharedGlobal().bidderPoints >= 19 && shortSomewhere();
}

// The strong two-suiter after our side's negative-double sequence: the top suit, as a jump
// shift to the three level with 22 points counting shortness while the current call is at the
// one level or at the two level below that suit; otherwise at the cheapest level.
void strongTwoSuiterBid(SplinterContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = equalTwoSuiterTopSuit();
    ctx.referenceStrain = kNoStrain;
    char level = '1';
    if (ctx.pointsWithShortness >= 22 &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < top))) {
        level = '3';
        setJumpShift(top);
        setOurSideFlagB();
        g.auctionFlagE = 1;
    }
    splinterBidAt(ctx, level, top);
}

}  // namespace

void continuationRulesWithSplinters() {
    const AGlobal& g = sharedGlobal();
    SplinterContext ctx = readSplinterContext();
    // Partner's notrump.
    if (ctx.partnerStrain == kNotrumpLetter) {
        splinterNotrumpGroup(ctx);
        return;
    }
    // Partner's jump shift or our side's jump bid.
    if (partnerMadeJumpShift() || ourSideMadeJumpBid()) {
        splinterJumpShiftGroup(ctx);
        return;
    }
    // Partner's suit.
    if (ctx.partnerStrain != kNoStrain) {
        splinterSuitGroup(ctx);
        return;
    }
    // Partner has no call of his own. A strong two-suiter after our negative-double sequence
    // bids its top suit, jumping with 22 points.
    if (g.auctionCharC == g.actingLetter && strongTwoSuiter()) {
        strongTwoSuiterBid(ctx);
        return;
    }
    // Any other strong two-suiter bids its second suit at the cheapest level.
    if (strongTwoSuiter()) {
        ctx.referenceStrain = kNoStrain;
        splinterBidAt(ctx, '1', otherFourCardSuitOfTwoSuiter());
        return;
    }
    // Otherwise the suit group, with partner having no call.
    splinterSuitGroup(ctx);
}
