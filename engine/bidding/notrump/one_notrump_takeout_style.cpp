// The answer to partner's 1NT that treats an opponent's conventional two-level bid like a
// take-out double, and the strong balanced hands: quantitative notrump bids, the notrump slams,
// strong Stayman and the ace ask with a flat hand.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

using Resume = NotrumpResponseResume;

// The answer to a take-out double of their suit (excluded from the answer) is a minor.
bool takeoutAnswerIsMinor(char theirSuit) {
    char answer = kNoStrain;
    return takeoutDoubleResponse(theirSuit, answer) == 1 && isMinorLetter(answer);
}

// 4-3-3-3 or 4-4-3-2.
bool flatShape() {
    return notFour333() == 0 || notFour432() == 0;
}

// Rule 4f: the suit a jump shows over Cappelletti's 2C, by our longest suit (spades by hearts,
// hearts by diamonds, clubs by spades, diamonds by notrump), or the top of an equal two-suiter
// in a major; 'b' when none.
char jumpStrainOverCappelletti(const OneNotrumpResponseContext& ctx) {
    switch (ctx.longestStrain) {
        case kSpadeLetter:
            return kHeartLetter;
        case kHeartLetter:
            return kDiamondLetter;
        case kClubLetter:
            return kSpadeLetter;
        case kDiamondLetter:
            return kNotrumpLetter;
        default:
            return isMajorLetter(ctx.twoSuiterTop) ? ctx.twoSuiterTop : kNoStrain;
    }
}

// Rule 4: the defence answered like partner's take-out double. Answers whether it decided.
bool answerLikeTakeoutDouble(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool brozel = theyPlay("myBrozelF");
    const char askedSuit = theyPlay("myTransf_overF") ? theirTransferTargetSuit() : ctx.theirStrain;
    char chosen = kNoStrain;
    if (takeoutDoubleResponse(askedSuit, chosen) != 1 ||
        (ctx.theirBidStrain == kClubLetter && brozel)) {
        return false;
    }
    const bool doubledByBrozel = brozel && ctx.theirBidder == kDoubledMark;
    // a. A higher strain below spades: our strong-bid mark.
    if (g.callStrain < chosen && g.callStrain < kSpadeLetter && !(doubledByBrozel && hcp < 11)) {
        setOurSideFlagB();
    } else if ((brozel && ourRangeBelow(hcp, 11, 8, 7)) ||
               (chosen < g.callStrain && ourRangeBelow(hcp, 10, 7, 6))) {
        // b. Too weak against Brozel, or for a lower strain: pass.
        ctx.passChosen = 1;
    }
    // c. The cheapest level; a minor with their suit held and three stoppers: 3NT.
    g.newBidLevel = '1';
    const bool gameValues = ourRangeAtLeast(hcp, 13, 10, 9);
    if (isMinorLetter(chosen) && !hasVoid() && checkTheirJacobyTransfer(true) && gameValues &&
        stoppedSuitCount(false) >= 3 &&
        (theyPlay("myCappellettiF") || theyPlay("myRpstraF") || theyPlay("myBeckerF"))) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // d. Becker's 2D answered in a major with game values: 3NT.
    if (ctx.theirBidLevel == '2' && ctx.theirBidStrain == kDiamondLetter && theyPlay("myBeckerF") &&
        isMajorLetter(chosen) && gameValues && !hasVoid()) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // e. Brozel or Astro without Lebensohl, a six-card suit above the current strain: jump.
    if ((brozel || theyPlay("myAstroF")) && !ourConvention("myLebensohlF") &&
        ctx.longestSuitLength >= 6 && g.callLevel < '3' && g.callStrain < ctx.longestStrain) {
        ctx.choose('3', chosen);
        setJumpShift(chosen);
        return true;
    }
    // f. Cappelletti's 2C: the jump that shows our suit.
    const bool cappellettiClubs =
        theyPlay("myCappellettiF") && ctx.theirBidLevel == '2' && ctx.theirBidStrain == kClubLetter;
    const bool noSuitToShow = ctx.longestSuit == 0 && !isMajorLetter(ctx.twoSuiterTop);
    if (cappellettiClubs && !noSuitToShow && ourRangeAtLeast(hcp, 11, 8, 7)) {
        const char jump = jumpStrainOverCappelletti(ctx);
        if (jump != kNoStrain) {
            ctx.choose('3', jump);
            setJumpShift(jump);
            return true;
        }
    }
    // g. Cappelletti's 2C or D.O.N.T.'s double below spades with fewer than 11 HCP: pass.
    if (g.callStrain < kSpadeLetter &&
        (cappellettiClubs ||
         (theyPlay("myD_O_N_TF") && ctx.theirBidder == kDoubledMark && ctx.theirBidLevel == '1')) &&
        hcp < 11) {
        ctx.passChosen = 1;
    }
    // h. A pass turned into four of an eight-card suit that plays; else the answer.
    if (ctx.passChosen && ctx.longestSuitLength >= 8 &&
        playingTricksLongSuit() + ctx.longestSuitLength >= 10) {
        ctx.choose('4', ctx.longestStrain);
        ctx.passChosen = 0;
        return true;
    }
    ctx.choose('1', chosen);
    return true;
}

}  // namespace

NotrumpResponseResume takeoutStyleAndStrongBalancedRules(OneNotrumpResponseContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool theirStrainNamed = namesStrain(ctx.theirStrain);
    const bool notPartnersMark = !ourSeatMarkIsPartner();
    const bool twoLevelValues =
        g.callLevel == '2' && theirStrainNamed && ourRangeAtLeast(points, 10, 7, 6);
    const bool passedHandSequence = g.levelAdvanced && ctx.ourCallStrain == kNoStrain &&
                                    isPassedHand() && partnerMadeOurBid(ctx) && notPartnersMark;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    // 1. A passed hand over D.O.N.T.'s double answered in a minor: spades.
    if (passedHandSequence && twoLevelValues && ctx.theirBidder == kDoubledMark && spades >= 4 &&
        ctx.theirStrain != kSpadeLetter && theirSavedCallA(kCallStrain) != kSpadeLetter &&
        theyPlay("myD_O_N_TF") && takeoutAnswerIsMinor(ctx.theirStrain)) {
        ctx.choose('1', kSpadeLetter);
        return Resume::NextGroup;
    }
    // 2. Their transfer over a minor, the suit it shows answered in a minor: spades.
    if (isMinorLetter(g.callStrain) && partnerMadeOurBid(ctx) && notPartnersMark && spades >= 4 &&
        twoLevelValues && theyPlay("myTransf_overF") &&
        takeoutAnswerIsMinor(theirTransferTargetSuit())) {
        ctx.choose('1', kSpadeLetter);
        return Resume::NextGroup;
    }
    // 3. The cue bid of Cappelletti's 2C as Stayman.
    if (theyPlay("myCappellettiF") && ctx.theirBidLevel == '2' &&
        ctx.theirBidStrain == kClubLetter && isSetLetter(theirSeatMark()) &&
        ourRangeAtLeast(points, 14, 11, 10) && fourCardMajorOutside(ctx.theirStrain) &&
        g.callLevel < '3' && g.callStrain != kNotrumpLetter) {
        ctx.choose('1', ctx.theirStrain);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        return Resume::NextGroup;
    }
    // 4. Advanced: the defence answered like a take-out double.
    if (g.levelAdvanced && notPartnersMark && twoLevelValues && answerLikeTakeoutDouble(ctx)) {
        return Resume::NextGroup;
    }
    const bool noSuitNamed =
        ctx.ourHighestSuit == kNoStrain && ctx.ourCallLevel < '2' && !g.auctionFlagB;
    const bool noFourCardMajor = !fourCardMajor();
    // 5. A strong flat hand without a major: the ace ask, or a quantitative 4NT or 6NT.
    if (ourRangeAtLeast(hcp, 21, 18, 17) && noSuitNamed && flatShape() && noFourCardMajor) {
        if (!holdsAnyQueen() || ourRangeAtLeast(hcp, 24, 21, 20)) {
            notrumpResponseSlamTail(ctx);
            return Resume::CallMade;
        }
        const bool quantitative = ourRangeBelow(hcp, 23, 20, 19) && aceCount() < 3 &&
                                  kingCount() < 2 && cardOf(ctx.longestStrain, 1) < kJack;
        ctx.choose(quantitative ? '4' : '6', kNotrumpLetter);
        return Resume::NextGroup;
    }
    // 6. Strong Stayman.
    if (ourRangeAtLeast(points, 20, 17, 16) && noSuitNamed) {
        const std::int32_t hearts = lengthOf(kHeartLetter);
        const bool majorsAtOnce = (g.levelIntermediate || g.levelAdvanced) && spades >= 4 &&
                                  ((hearts >= 4 && lengthOf(kDiamondLetter) >= 4) ||
                                   (spades == 4 && hearts == 5) || (spades == 5 && hearts == 4));
        const bool shortSuitMajor = (hasSingleton() || hasDoubleton() || hasVoid()) &&
                                    (spades == 4 || hearts == 4) && g.callLevel <= '2' &&
                                    ctx.theirBidLevel == kUnset;
        if (majorsAtOnce || shortSuitMajor) {
            chooseStayman(ctx);
            return Resume::NextGroup;
        }
    }
    // 7. A flat hand with slam values and an ace: the ace ask.
    const std::int32_t aces = aceCount();
    if (g.callLevel < '3' && !ourConvention("mySplinterF") && ctx.ourHighestSuit == kNoStrain &&
        ourRangeAtLeast(points, 20, 17, 16) && aces >= 1 && aces <= 3 && flatShape()) {
        chooseNotrumpResponseAceAsk(ctx);
        return Resume::NextGroup;
    }
    // 8. Above the Basic level, partner carrying our mark: 3NT with a long minor.
    if (!g.levelBasic && ourSeatMarkIsPartner() && isMinorLetter(ctx.longestStrain) &&
        noFourCardMajor && ourRangeBelow(points, 20, 17, 16) && ctx.longestSuitLength < 7 &&
        g.callLevel < '4' &&
        (points >= 13 || (ourConvention("myT15_17") && points == 10) ||
         (ourConvention("myT16_18") && points == 9))) {
        ctx.choose('3', kNotrumpLetter);
        return Resume::NextGroup;
    }
    // 9. The exit: the Advanced transfer check with transfers over their strain, else the
    // post-decision check.
    if (g.levelAdvanced && theirStrainNamed && !g.auctionFlagB && ourConvention("myJTBF") &&
        (!ourConvention("myMajOnly") || isMajorLetter(ctx.longestStrain))) {
        return Resume::LateCheckSix;
    }
    return Resume::NextGroup;
}
