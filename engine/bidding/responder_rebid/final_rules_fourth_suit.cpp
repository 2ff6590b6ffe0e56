#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/final_rules_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The one suit nobody has bid, 'b' when there is none. Asking may prepare a two-level spade
// jump shift after a club-diamond-heart auction; that mark stays.
char fourthSuit(const FinalRulesContext& ctx) {
    return unbidFourthSuit(ctx.jumpShifted != 0);
}

// Our suit or partner's suit rebid: a jump marked as a jump bid with 10 after our one-level
// start, else the cheapest level.
void rebidOurSideSuit(FinalRulesContext& ctx, char strain) {
    AGlobal& g = sharedGlobal();
    ctx.strainToBid = strain;
    raiseOurHighestSuitBid(strain);
    if (ctx.savedALevel == '1' && g.combinedPoints >= 10) {
        g.newBidLevel = levelAboveCall(2);
        setOurJumpBid();
        clearJumpShift();
        clearOurSideFlagB();
    } else {
        g.newBidLevel = '1';
    }
}

// B1 step c: notrump with the fourth suit stopped, at 3NT, the cheapest level, or 2NT.
void notrumpWithFourthSuitStopped(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.strainToBid = kNotrumpLetter;
    const bool twelveWithMajorFit = g.bidderPoints == 12 && ctx.twoOverOne &&
                                    ctx.lastCallSuitLength >= 3 &&
                                    ctx.lastCallStrain >= kHeartLetter &&
                                    ourConvention("myForcing1NTF");
    if ((g.bidderPoints >= 13 || twelveWithMajorFit) && g.callLevel <= '3') {
        g.newBidLevel = '3';
        if (g.callLevel <= '2' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
    } else if (g.callLevel == '3') {
        g.newBidLevel = '1';
    } else if (isMinorLetter(ctx.lastCallStrain) && g.combinedPoints >= 15 &&
               g.callLevel <= '2' && ctx.lastCallSuitLength >= 5) {
        // Five of partner's minor and 15: five of the minor.
        ctx.strainToBid = ctx.lastCallStrain;
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        setOurJumpBid();
        g.newBidLevel = '4';
    } else {
        g.newBidLevel = '2';
        if (g.callLevel <= '1' && g.callStrain != kNotrumpLetter) {
            setJumpShift(kNotrumpLetter);
        } else if (g.callLevel == '2') {
            clearOurSideFlagB();
        }
    }
}

// B1 step d3: our own six-card first suit, as a jump after our one-level start (3NT with a
// six-card minor, stoppers and 13), else the cheapest level.
bool ownSixCardSuit(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char own = ctx.longSuitLetter;
    if (ctx.longLength < 6 || own != ctx.savedAStrain || g.combinedPoints > 18) return false;
    if (!(g.callLevel == '1' || (g.callLevel == '2' && own > g.callStrain) ||
          (g.callLevel == '2' && ctx.twoOverOne && firstOtherFiveCardSuit() == '0'))) {
        return false;
    }
    ctx.strainToBid = own;
    g.newBidLevel = '1';
    const bool sixMinorNoShortness = ctx.highSuit == kNoStrain && ctx.longLength == 6 &&
                                     isMinorLetter(own) && !hasVoid() && !hasSingleton();
    if (ctx.savedALevel == '1' &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < own))) {
        g.newBidLevel = '3';
        if (sixMinorNoShortness && g.bidderHcp >= 13 && firstUnbidSuitStopped()) {
            ctx.strainToBid = kNotrumpLetter;
            setJumpShift(kNotrumpLetter);
            g.callAlertFlags[kAlertJumpShift] = 0;
        } else {
            setOurJumpBid();
            clearJumpShift();
            clearOurSideFlagB();
        }
    } else if (sixMinorNoShortness && g.bidderHcp >= 10 && g.bidderHcp <= 12 &&
               firstUnbidSuitStopped() && ourConvention("myACOLF")) {
        ctx.strainToBid = kNotrumpLetter;
    }
    return true;
}

// B1 step d4: a weak hand without the fourth suit stopped after two majors: notrump in a
// forcing two-over-one, else preference to our major, else the fourth suit.
void preferenceBetweenMajors(FinalRulesContext& ctx, char gameForcing) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    if (gameForcing && g.callLevel == '2' && ctx.lastCallStrain != ctx.lastBidStrain &&
        ctx.twoOverOne && ctx.lastCallSuitLength <= 3 && ctx.lastBidSuitLength <= 2) {
        ctx.strainToBid = kNotrumpLetter;
    } else if (ctx.lastBidStrain == kSpadeLetter && ctx.lastBidSuitLength >= 2 &&
               lengthOf(kHeartLetter) <= 3) {
        ctx.strainToBid = kSpadeLetter;
        raiseOurHighestSuitBid(kSpadeLetter);
    } else if (ctx.lastBidStrain == kHeartLetter && ctx.lastBidSuitLength >= 2 &&
               lengthOf(kSpadeLetter) <= 3) {
        ctx.strainToBid = kHeartLetter;
        raiseOurHighestSuitBid(kHeartLetter);
    } else {
        prepareFourthSuitForcing(ctx.strainToBid);
    }
}

// B1 step d: our own suit, partner's suit, or the fourth suit.
void ownSuitPartnersSuitOrFourthSuit(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool bothMajors =
        ctx.lastCallStrain >= kHeartLetter && ctx.lastBidStrain >= kHeartLetter;
    if (ctx.lastBidSuitLength >= 5) {
        rebidOurSideSuit(ctx, ctx.lastBidStrain);
    } else if (ctx.lastCallSuitLength >= 5 ||
               (ctx.lastCallSuitLength == 4 && isMajorLetter(ctx.lastCallStrain) &&
                cardOf(ctx.lastCallStrain, 1) >= kJack)) {
        rebidOurSideSuit(ctx, ctx.lastCallStrain);
    } else if (g.callLevel == '4' && ctx.strainToBid < g.callStrain) {
        // 1. The fourth suit would go past game: the rule withdraws.
        clearOurSideFlagB();
        ctx.strainToBid = kNoStrain;
        ctx.decided = 0;
    } else if (ctx.longLength >= 6 && ctx.strainToBid <= kDiamondLetter &&
               g.bidderPoints >= 19 &&
               ((ctx.lastCallSuitLength <= 3 && ctx.lastCallStrain < kHeartLetter) ||
                (ctx.lastCallSuitLength <= 2 && ctx.lastCallStrain >= kHeartLetter))) {
        // 2. A strong hand with a long suit and no fit: the fourth suit forcing.
        prepareFourthSuitForcing(ctx.strainToBid);
    } else if (ownSixCardSuit(ctx)) {
        // 3. Our own six-card suit.
    } else if (g.bidderPoints <= 12 && !firstUnbidSuitStopped() && bothMajors) {
        // 4. A weak hand with the fourth suit open after two majors.
        preferenceBetweenMajors(ctx, ctx.gameForcing);
    } else if (g.bidderPoints <= 12 && firstUnbidSuitStopped() && bothMajors &&
               ctx.longLength <= 5) {
        // 5. The fourth suit stopped after two majors: notrump.
        ctx.strainToBid = kNotrumpLetter;
        g.newBidLevel = '1';
    } else if (ctx.lastCallSuitLength >= 4 && ctx.lastBidSuitLength <= 2) {
        // 6. Four of partner's suit: raise it.
        ctx.strainToBid = ctx.lastCallStrain;
        raiseOurHighestSuitBid(ctx.lastCallStrain);
    } else if (g.bidderHcp <= 12 && firstUnbidSuitStopped() && ctx.lastCallLevel == '2' &&
               !hasVoid()) {
        // 7. A minimum with the fourth suit stopped: notrump.
        ctx.strainToBid = kNotrumpLetter;
        g.newBidLevel = '1';
    } else {
        // 8. The fourth suit forcing; spades stay spades after a club-diamond-heart auction
        // or a two-level heart bid unless every test of a minimum without spades holds.
        const bool cdhOrTwoLevel =
            isClubDiamondHeartSequence() || (g.callLevel == '2' && g.callStrain <= kHeartLetter);
        const bool plainSpadeAsk = g.combinedPoints <= 18 && lengthOf(kSpadeLetter) < 4 &&
                                   cdhOrTwoLevel && !madeJumpShift();
        if (ctx.strainToBid != kSpadeLetter || plainSpadeAsk) {
            prepareFourthSuitForcing(ctx.strainToBid);
        }
    }
}

// B1 applies: the fourth suit marked forcing, then a two-suiter's jump, the fourth suit
// prepared, notrump with it stopped, or our side's suits.
void fourthSuitBid(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 1. The fourth suit, marked; spades after our own jump shift to it is fourth suit forcing.
    setOurSideFlagB();
    if (ctx.savedALevel == '1' && madeJumpShift()) {
        g.auctionCharD = g.actingLetter;
        ctx.strainToBid = kSpadeLetter;
        raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
    } else {
        ctx.strainToBid = fourthSuit(ctx);
    }
    ctx.decided = 1;
    const char strain = ctx.strainToBid;
    const bool minorFourthSuit = strain <= kDiamondLetter;
    // a. A two-suiter jumps in the fourth suit when it is the hand's first suit.
    if (!ctx.twoOverOne && (equalTwoSuiterTopSuit() == strain || twoSuiterBidSuit() == strain)) {
        setJumpShift(strain);
        g.newBidLevel = FinalRulesContext::jumpLevel(strain);
        return;
    }
    // b. A balanced 19, or a long first major with 11 and a four-card major: the fourth suit
    // forcing.
    const bool balancedNineteen = ctx.longLength <= 4 && g.combinedPoints >= 19 &&
                                  firstUnbidSuitStopped() && isBalanced();
    const bool longFirstMajor = ctx.lastCallSuitLength <= 3 &&
                                isMajorLetter(ctx.savedAStrain) &&
                                ctx.longSuitLetter == ctx.savedAStrain && g.bidderHcp >= 11 &&
                                !hasVoid() && firstUnbidSuitStopped() && holdsFourCardMajor();
    if (minorFourthSuit && (balancedNineteen || longFirstMajor)) {
        prepareFourthSuitForcing(ctx.strainToBid);
        return;
    }
    // c. A minor fourth suit stopped, no long suit, 11 to 18: notrump.
    if (minorFourthSuit && firstUnbidSuitStopped() && ctx.longLength <= 5 &&
        g.bidderPoints >= 11 && g.combinedPoints <= 18) {
        notrumpWithFourthSuitStopped(ctx);
        return;
    }
    // d. Our suit, partner's suit or the fourth suit.
    ownSuitPartnersSuitOrFourthSuit(ctx);
}

}  // namespace

void fourthSuitAndNotrumpRebids(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // B1 Fourth suit: an unpassed hand of 11 without a fit in an uncontested auction.
    char fourth = kNoStrain;
    const bool fourthSuitApplies = !ctx.decided && g.levelAdvanced &&
                                   ctx.theirStrain == kUnset && !isPassedHand() &&
                                   ctx.lastCallSuitLength <= 3 && !ourStrongOpeningMark() &&
                                   (fourth = fourthSuit(ctx)) != kNoStrain &&
                                   g.bidderPoints >= 11 && !madeJumpShift() &&
                                   !partnerMadeJumpShift() && !ourSideMadeJumpBid();
    if (fourthSuitApplies) {
        fourthSuitBid(ctx);
    } else if (!ctx.decided && fourth != kNoStrain && !ctx.jumpShifted && madeJumpShift()) {
        // The spade jump shift the fourth-suit test prepared is not bid: take it back.
        clearJumpShift();
        setOurSideGameForcing(0);
    }
    // B2 Notrump with the fourth suit stopped and a balanced 13: 3NT, or 2NT in a two-over-one
    // with two cards of our suit and three of partner's.
    if (!ctx.decided && ctx.theirStrain == kUnset && !ourStrongOpeningMark() &&
        g.bidderPoints >= 13 && !isPassedHand() && fourthSuit(ctx) != kNoStrain &&
        firstUnbidSuitStopped() && isBalanced()) {
        const bool twoOverOneFits =
            g.levelAdvanced && g.callLevel <= '2' && ctx.lastCallStrain != kNotrumpLetter &&
            ctx.lastBidStrain != kNotrumpLetter && ctx.twoOverOne &&
            lengthOfSuit(ourLastBidStrainIndex()) >= 2 &&
            lengthOfSuit(partnerLastCallStrainIndex()) >= 3;
        ctx.choose(twoOverOneFits ? '2' : '3', kNotrumpLetter);
    }
    // B3 A spade jump shift prepared by the fourth-suit test after a club-diamond-heart
    // auction, without four spades: taken back, the level stays two.
    const auto bid = [&g](Suit suit) {
        return g.suitBidInAuction[static_cast<std::size_t>(suitIndexSHDC(suit))] != 0;
    };
    if (!ctx.decided && lengthOf(kSpadeLetter) < 4 && ctx.lastCallLevel == '1' &&
        g.callLevel <= '2' && madeJumpShift() && ctx.theirStrain == kUnset &&
        fourthSuit(ctx) != kNoStrain && g.newBidLevel == '2' && !bid(kSpades) &&
        bid(kHearts) && bid(kDiamonds) && bid(kClubs)) {
        clearJumpShift();
    }
}
