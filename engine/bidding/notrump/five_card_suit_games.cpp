// Game-going responses to partner's 1NT with a five-card suit. The same group carries
// responder's rebids once partner has answered a transfer (auctionFlagB), each in its place
// among these rules. Once the gate is passed the group always ends with a call.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

bool answered() {
    return sharedGlobal().auctionFlagB != 0;
}

bool noShortness() {
    return !hasVoid() && !hasSingleton();
}

// 1. Stayman against the opponents' natural, Becker or Ripstra defence over their minor.
void staymanAgainstTheirDefence(OneNotrumpResponseContext& ctx) {
    if (!ctx.open() || ourConvention("myJTBF") || ourConvention("myLebensohlF") ||
        !(theirConvention("myNaturalF") || theirConvention("myBeckerF") ||
          theirConvention("myRpstraF")) ||
        ctx.theirBidStrain >= kHeartLetter ||
        !ourRangeAtLeast(sharedGlobal().bidderHcp, 12, 9, 8)) {
        return;
    }
    markSideUsedStayman();
    ctx.choose('1', kClubLetter);
}

// 2. The first response with an equal two-suiter: three of the higher suit.
void equalTwoSuiterJump(OneNotrumpResponseContext& ctx) {
    if (!ctx.open() || ctx.twoSuiterTop == '0' || answered()) return;
    if (sharedGlobal().callLevel == '1') setJumpShift(ctx.twoSuiterTop);
    ctx.choose('3', ctx.twoSuiterTop);
}

// 3. The first response with a good six-card minor and the opponents silent: three of it.
void goodSixCardMinor(OneNotrumpResponseContext& ctx) {
    const Suit suit = ctx.longestSuit;
    if (!ctx.open() || answered() || ctx.twoSuiterTop != '0' ||
        !ourRangeAtLeast(sharedGlobal().bidderPoints, 16, 13, 12) || ctx.theirBidLevel != kUnset ||
        !longestIsMinor(ctx) || lengthOfSuit(suit) < 6 || workRank(suit, 1) < kKing ||
        workRank(suit, 2) < kTen) {
        return;
    }
    ctx.choose('3', strainChar(suit));
}

// 4. 3NT with a five-card minor (five or six over their three-level bid).
void fiveCardMinorThreeNotrump(OneNotrumpResponseContext& ctx) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    const std::int32_t clubs = lengthOfSuit(kClubs);
    const std::int32_t diamonds = lengthOfSuit(kDiamonds);
    const bool values = points == 17 || (ourConvention("myT15_17") && points == 14) ||
                        (ourConvention("myT16_18") && points >= 10 && points <= 13);
    const bool belowThree = ctx.theirBidLevel < '3' && (clubs == 5 || diamonds == 5);
    const bool atThree = ctx.theirBidLevel == '3' &&
                         ((clubs >= 5 && clubs <= 6) || (diamonds >= 5 && diamonds <= 6));
    if (!ctx.open() || !values || !(belowThree || atThree)) return;
    ctx.choose('3', kNotrumpLetter);
}

// 6. The first response with the 12-14 notrump and the opponents silent: 3NT with a balanced
//    hand, or a minor of at most six cards, and three suits stopped.
void balancedOrMinorThreeNotrump(OneNotrumpResponseContext& ctx) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    const bool shape = isBalanced() || (longestIsMinor(ctx) && ctx.longestSuitLength <= 6);
    if (!ctx.open() || answered() || ctx.theirStrain != kUnset || !ourConvention("myT12_14") ||
        points < 14 || points > 20 || !shape || stoppedSuitCount(true) < 3) {
        return;
    }
    ctx.choose('3', kNotrumpLetter);
}

// 7. The first response without shortness, the opponents silent: 3NT in the range's band.
void threeNotrumpWithoutShortness(OneNotrumpResponseContext& ctx) {
    if (!ctx.open() || answered() || sharedGlobal().callLevel > '2' || ctx.theirStrain != kUnset ||
        !noShortness() || !inOurRangeBand(sharedGlobal().bidderPoints, 16, 20, 13, 17, 12, 16)) {
        return;
    }
    ctx.choose('3', kNotrumpLetter);
}

// 10. Below the three level on both sides: the suit to show at three, or 3NT with a minor.
void threeLevelSuitOrNotrump(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || g.callLevel >= '3' || ctx.theirBidLevel >= '3') return;
    chooseNtResponseSuit(ctx.strain);
    if (ctx.strain == kNoStrain) return;
    if (!answered()) {
        const bool values = ourRangeAtLeast(g.bidderHcp, 13, 10, 9) && noShortness();
        if (isMinorLetter(ctx.strain) && ctx.theirBidder == kUnset && values) {
            ctx.strain = kNotrumpLetter;
        } else if (ctx.strain == kClubLetter && ctx.theirBidStrain == kClubLetter &&
                   theirConvention("myBrozelF") && !ourConvention("myLebensohlF") && values) {
            ctx.strain = kNotrumpLetter;
        }
    }
    ctx.decided = 1;
}

// 11. Five of the minor over their four-level bid.
void fiveOfMinorOverFourLevel(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool room = g.callLevel == '4' || (g.callLevel == '5' && g.callStrain == kClubLetter &&
                                             ctx.longestSuit == kDiamonds);
    if (!ctx.open() || ctx.theirBidLevel < '4' || ctx.theirBidLevel > '7' || g.bidderPoints < 12 ||
        !longestIsMinor(ctx) || !room) {
        return;
    }
    ctx.choose('5', longestLetter(ctx));
}

// 13. A six-card major over their three-level bid, their suit stopped, not against Brozel.
void majorOverTheirThreeLevel(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || ctx.theirBidLevel != '3' || !longestIsMajor(ctx) ||
        ctx.longestSuitLength < 6 || g.callBidder != ctx.theirBidder ||
        longestLetter(ctx) == ctx.theirBidStrain || g.combinedPoints < 13 ||
        !checkTheirTransferOrBrozel(true) || theirConvention("myBrozelF")) {
        return;
    }
    ctx.choose('1', longestLetter(ctx));
}

// 14 and 15. Over their bid in a higher suit at three, or any four-level bid: pass, or game in
// our suit with a strong hand short in theirs.
void overTheirHighBid(OneNotrumpResponseContext& ctx) {
    if (!ctx.open()) return;
    const AGlobal& g = sharedGlobal();
    const bool higherThree = ctx.theirBidLevel == '3' && longestLetter(ctx) < ctx.theirBidStrain;
    if (higherThree) {
        // 14. Pass without 13 HCP; with them, game in our suit when short in theirs.
        if (g.bidderHcp < 13) return ctx.pass();
        if (ourConvention("myT12_14") && theirSeatMark() != kUnset &&
            lengthOf(ctx.theirBidStrain) <= 2) {
            return ctx.choose(longestIsMajor(ctx) ? '4' : '5', longestLetter(ctx));
        }
    }
    // 15. Pass over their four-level bid, or their higher suit at three.
    if ((ctx.theirBidLevel >= '4' && ctx.theirBidLevel <= '7') || higherThree) ctx.pass();
}

}  // namespace

void fiveClubsThreeNotrump(OneNotrumpResponseContext& ctx) {
    // 8. Five clubs, no four-card major, a stopper in a major: 3NT with the jump-bid mark.
    const AGlobal& g = sharedGlobal();
    const bool values = inOurRangeBand(g.bidderHcp, 14, 18, 10, 15, 9, 14);
    if (!ctx.open() || g.callLevel != '1' || ctx.longestSuit != kClubs ||
        ctx.longestSuitLength != 5 || lengthOfSuit(kSpades) > 3 || lengthOfSuit(kHearts) > 3 ||
        ctx.theirBidder != kUnset || !values || hasVoid() ||
        !(suitStopper(kSpades) || suitStopper(kHearts))) {
        return;
    }
    setOurJumpBid();
    ctx.choose('3', kNotrumpLetter);
}

void fiveCardSuitGameGroup(OneNotrumpResponseContext& ctx) {
    // Gate: a suit of five cards or more and game values.
    if (!ctx.open() || longestLength() < 5 ||
        !ourRangeAtLeast(sharedGlobal().bidderPoints, 14, 11, 10)) {
        return;
    }
    staymanAgainstTheirDefence(ctx);                  // 1
    equalTwoSuiterJump(ctx);                          // 2
    if (answered()) rebidEqualTwoSuiter(ctx);         // R1
    goodSixCardMinor(ctx);                            // 3
    if (answered()) rebidNewSuitBesideLongSuit(ctx);  // R2
    fiveCardMinorThreeNotrump(ctx);                   // 4
    if (answered()) rebidsAfterAnswer(ctx);           // 5: R3 to R19
    balancedOrMinorThreeNotrump(ctx);                 // 6
    threeNotrumpWithoutShortness(ctx);                // 7
    fiveClubsThreeNotrump(ctx);                       // 8
    if (answered()) rebidStrongNewSuit(ctx);          // 9: R21
    threeLevelSuitOrNotrump(ctx);                     // 10
    fiveOfMinorOverFourLevel(ctx);                    // 11
    if (answered()) rebidPassOverGame(ctx);           // 12: R22
    majorOverTheirThreeLevel(ctx);                    // 13
    overTheirHighBid(ctx);                            // 14, 15
    if (answered()) rebidsWithLongMinor(ctx);         // 16: R23 to R30
    // 17. Otherwise the longest suit at the cheapest level.
    if (ctx.open()) ctx.choose('1', longestLetter(ctx));
}
