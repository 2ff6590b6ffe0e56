// Facing partner's 1NT when the opponents have bid a suit: Stayman over their low minor, a
// natural five-card suit (with the slam tries once a transfer is answered), and at the Advanced
// level 3NT or the cue bid over their major.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"

namespace {

bool twoVoidsOrVoidAndSingleton() {
    return hasTwoVoids() || (hasSingleton() && hasVoid());
}

// Group S. Stayman over their one- or two-level minor.
void staymanOverTheirMinor(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || (ctx.theirBidLevel != '1' && ctx.theirBidLevel != '2') ||
        !isMinorLetter(ctx.theirBidStrain) || !partnersCurrentCall() || ctx.ourCallLevel > '1' ||
        g.auctionFlagB || !ourRangeAtLeast(g.bidderPoints, 11, 8, 7)) {
        return;
    }
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const bool major =
        ourConvention("myJTBF") ? spades >= 4 || hearts >= 4 : spades == 4 || hearts == 4;
    if (!major) return;
    markSideUsedStayman();
    ctx.choose('2', kClubLetter);
}

// The slam tries of group N once partner has answered a transfer: an ace ask replaces the call.
void slamTriesOverTheirBid(OneNotrumpResponseContext& ctx) {
    const std::int32_t combined = sharedGlobal().combinedPoints;
    // Try A: the values and two voids, or a void and a singleton, with an ace.
    if (ourRangeAtLeast(combined, 21, 18, 17) && twoVoidsOrVoidAndSingleton() && aceCount() >= 1) {
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // Try B: a singleton with the range's values, two aces when the singleton is the ace.
    const std::int32_t singletonHonourNeeds = singletonHonourNotAce() ? 14 : 0;
    const bool strength =
        (ourConvention("myT12_14") && combined >= 14) ||
        (ourConvention("myT15_17") && combined >= std::max(12, singletonHonourNeeds)) ||
        (ourConvention("myT16_18") && combined >= std::max(11, singletonHonourNeeds));
    const char singleton = suitWithLength(1);
    const bool singletonAce = workRank(strainIndex(singleton), 1) == kAce;
    if (strength && hasSingleton() && aceCount() >= (singletonAce ? 2 : 1)) {
        clearOurSideFlagC();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
    }
}

// Group N. A natural five-card suit over their bid at the one to three level.
void naturalSuitOverTheirBid(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char longest = longestLetter(ctx);
    if (!ctx.open() || ctx.longestSuitLength < 5 || ctx.theirBidLevel < '1' ||
        ctx.theirBidLevel > '3' || ctx.ourCaller == ctx.ourBidder ||
        longest <= ctx.theirBidStrain || ctx.theirStrain > kHeartLetter ||
        !ourRangeAtLeast(g.bidderPoints, 14, 11, 10)) {
        return;
    }
    // The call: the longest suit at the cheapest level.
    g.newBidLevel = '1';
    ctx.strain = longest;
    // 1. After the transfer answer, the slam tries.
    if (g.auctionFlagB) slamTriesOverTheirBid(ctx);
    // 2. After the transfer answer, game at the four level with shortness or a fit for partner.
    if (g.auctionFlagB && ctx.ourCallStrain != kNoStrain) {
        const std::int32_t combined = g.combinedPoints;
        const bool shortness =
            twoVoidsOrVoidAndSingleton() && ((combined < 18 && ourConvention("myT15_17")) ||
                                             (combined <= 16 && ourConvention("myT16_18")));
        const bool stopped = checkTheirTransferOrBrozel(true) ||
                             workRank(strainIndex(ctx.theirStrain), 4) == kNoCard;
        if (shortness || (combined >= 10 && ourSeatMark() == partnerLetter() && stopped)) {
            g.newBidLevel = '4';
        }
    }
    // 3. The strong-bid mark; the call is decided.
    setOurSideFlagB();
    ctx.decided = 1;
}

// Group A. At the Advanced level over their major: the cue bid with a strong balanced hand over
// their three-level bid, else 3NT.
void advancedNotrumpOverTheirMajor(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || ctx.longestSuitLength > 5 || g.callLevel > '3' ||
        ctx.twoSuiterTop != '0' || !ctx.open() || !isMajorLetter(ctx.theirStrain) ||
        !ourRangeAtLeast(g.bidderPoints, 14, 11, 10)) {
        return;
    }
    if (g.callLevel == '3' && ctx.theirBidLevel == '3' &&
        ourRangeAtLeast(g.bidderHcp, 19, 16, 17) && isBalanced() &&
        longestLetter(ctx) != ctx.theirBidStrain) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return ctx.choose('4', ctx.theirStrain);
    }
    ctx.choose('3', kNotrumpLetter);
}

}  // namespace

void overTheirSuitGroups(OneNotrumpResponseContext& ctx) {
    staymanOverTheirMinor(ctx);
    naturalSuitOverTheirBid(ctx);
    advancedNotrumpOverTheirMajor(ctx);
}
