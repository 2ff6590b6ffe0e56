// Responder's rebid after the rebid block, first group: partner's notrump (T1 to T11), the
// two-over-one continuations (T12 to T18) and the rules that follow (T19 to T30). Every rule
// acts only while no call is chosen; the first that decides ends the group.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_later_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"

using namespace fourth_call_terms;

namespace {

// ---- Partner's notrump (T1 to T11) -------------------------------------------------------

// T1. Notrump with a long minor against their bid: notrump at the level as held.
void notrumpWithLongMinor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || ctx.theirStrain == kUnset || g.bidderHcp < 13 || ctx.longLength > 8 ||
        !(ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) || hasVoid()) {
        return;
    }
    ctx.choose(kNotrumpLetter);
}

// T3. Notrump over partner's 2NT in competition, short in their suit.
void notrumpOverTwoNotrumpInCompetition(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '2' || !isMinorLetter(ctx.ourBid.strain) || ctx.ourCall.level != '2' ||
        g.bidderHcp < 10 || g.bidderPoints < 12 || shortSomewhere() || theirSeatMark() == kUnset ||
        lengthOf(ctx.theirStrain) > 2) {
        return;
    }
    ctx.choose(kNotrumpLetter);
}

// T4. Back to our first suit with six cards dealt: game when partner's notrump was at the two
// level, or in our major with a fit, a good suit and a void beside more shortness.
void backToOurFirstSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit == kNoSuit || currentSuitLengthAtDeal() < 6 || ourSeatMark() == partnerLetter()) {
        return;
    }
    const char suit = ctx.ourCallA.strain;
    const bool majorGame = isMajorLetter(suit) && g.combinedPoints >= 16 &&
                           cardOf(suit, 2) >= kQueen && ctx.theirBid.bidder == kUnset &&
                           hasVoid() && (hasTwoVoids() || hasSingleton());
    const char level = ctx.ourCall.level == '2' || majorGame ? '4' : '1';
    sharedGlobal().bidDecidedFlag = 1;
    if (level == '4' && g.callLevel <= '2' && ctx.ourCallA.level == '2') setOurJumpBid();
    ctx.choose(level, suit);
}

// Partner answered our minor with 1NT in a quiet auction, our first response a major or 1NT.
bool quietOneNotrumpOverOurMinor(const FourthCallContext& ctx) {
    return ctx.ourCall.level == '1' && isMinorLetter(ctx.ourBid.strain) &&
           majorOrNotrump(ctx.ourCallA.strain) && !opponentsBid(ctx);
}

// T5. Forcing jump in our five-card major (Advanced only).
void forcingJumpInOurMajor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !quietOneNotrumpOverOurMinor(ctx) || g.bidderPoints < 12 ||
        lengthOf(ctx.ourCallA.strain) < 5 || fourCardOtherMajor() ||
        unbidSuitFiveOrGoodFourExcept() != kNoStrain) {
        return;
    }
    setOurJumpBid();
    setOurSideGameForcing(1);
    setOurSideFlagB();
    ctx.choose('3', ctx.ourCallA.strain);
}

// T6. Jump shift into an unbid suit with a major two-suiter, or any two-suiter and 13 HCP.
void jumpShiftIntoUnbidSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic || !quietOneNotrumpOverOurMinor(ctx) || g.bidderHcp < 10) return;
    const char top = equalTwoSuiterTopSuit();
    const bool twoSuiter = isMajorLetter(top) || (g.bidderHcp >= 13 && top != '0');
    const char suit = unbidSuitFiveOrGoodFour();
    if (!twoSuiter || suit == kNoStrain) return;
    setJumpShift(suit);
    setOurSideFlagB();
    ctx.choose('3', suit);
}

// T7. 3NT over partner's 2NT with a balanced opening hand.
void threeNotrumpOverTwoNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool fits =
        ctx.ourCallA.strain == kNotrumpLetter ||
        (g.callLevel <= '2' && (isMinorLetter(ctx.ourBid.strain) || ctx.ourBidLength <= 2));
    if (g.levelBasic || ourSeatMark() != partnerLetter() || g.bidderHcp < 13 || g.callLevel > '3' ||
        ctx.ourTopSuit != kNoStrain || ctx.ourCall.level != '2' ||
        ctx.ourBid.strain == kNotrumpLetter || !isBalanced() || !fits) {
        return;
    }
    ctx.choose('1', kNotrumpLetter);
}

// T8. 3NT over partner's 1NT, balanced with three suits stopped.
void threeNotrumpOverOneNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourBidLength > 5 || !quietOneNotrumpOverOurMinor(ctx) || g.bidderPoints < 13 ||
        !isBalanced() || stoppedSuitCount(true) < 3) {
        return;
    }
    ctx.choose('3', kNotrumpLetter);
}

// Partner rebid 1NT over our minor after our minor response, the opponents silent.
bool quietOneNotrumpAfterMinors(const FourthCallContext& ctx) {
    return ctx.ourBidLength <= 5 && ctx.ourCall.level == '1' && isMinorLetter(ctx.ourBid.strain) &&
           isMinorLetter(ctx.ourCallA.strain) && !opponentsBid(ctx);
}

// T9. New suit over partner's 1NT with an opening hand and game values together.
void newSuitOverOneNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.longLength < 5 || g.callLevel != '1' || !quietOneNotrumpAfterMinors(ctx) ||
        g.bidderHcp < 13 || g.bidderHcp > 15 || g.combinedPoints < 18) {
        return;
    }
    const char suit = unbidSuitFiveOrGoodFour();
    if (suit == kNoStrain) return;
    setOurSideFlagB();
    ctx.choose('1', suit);
}

// T10. 3NT with a balanced minimum and three suits stopped.
void threeNotrumpWithMinimum(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!quietOneNotrumpAfterMinors(ctx) || g.bidderHcp < 12 || g.bidderHcp > 15 || hasVoid() ||
        stoppedSuitCount(true) < 3) {
        return;
    }
    ctx.choose('3', kNotrumpLetter);
}

// T11. Gerber after partner's 1NT: a long minor with slam values, or a shapely hand with our
// suit the longest.
void gerberAfterOneNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourTopSuit != kNoStrain || ctx.ourCall.level != '1') return;
    const std::int32_t aces = aceCount();
    const bool values =
        ctx.ourBidLength >= 6 &&
        (g.combinedPoints >= 20 || (g.combinedPoints >= 18 && g.combinedPoints <= 19 &&
                                    (!singletonHonourNotAce() || hasVoid())));
    const bool diamondKing =
        cardOf(kDiamondLetter, 1) == kKing || cardOf(kDiamondLetter, 2) == kKing;
    const bool acesHeld =
        aces >= 2 || (aces == 1 && ctx.ourBid.strain == kDiamondLetter && diamondKing);
    // a. A long minor with slam values and the aces.
    if (isMinorLetter(ctx.ourBid.strain) && !opponentsBid(ctx) && values && acesHeld) {
        suspendConventionSwitches();
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        ctx.choose('4', kClubLetter);
        return;
    }
    // b. Our suit the longest, shortness, two suits stopped and the 12-14 notrump.
    const bool longest = (ctx.ourBidLength >= 5 && ctx.longSuit == kClubs) ||
                         (ctx.ourBidLength >= 4 && ctx.longLetter >= kDiamondLetter);
    if (longest && ctx.longLetter == ctx.ourBid.strain && !opponentsBid(ctx) && g.bidderHcp >= 13 &&
        !fourCardOtherMajor() && ctx.theirStrain != kNotrumpLetter && stoppedSuitCount(true) >= 2 &&
        shortSomewhere() && ourConvention("myT12_14")) {
        suspendConventionSwitches();
        ctx.choose('4', kClubLetter);
    }
}

// T1 to T11: partner's last call was notrump.
void partnersNotrumpRules(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    notrumpWithLongMinor(ctx);
    if (ctx.callChosen) return;
    // T2. With 8 points or less the notrump rules end here. A weak hand with a minor first
    // suit of at most six cards wants a pass later and skips T3 and T4.
    if (g.bidderPoints > 8) {
        g.curSuit = strainIndex(ctx.ourCallA.strain);
        const bool weakMinor = (g.curSuit == kClubs || g.curSuit == kDiamonds) &&
                               currentSuitLengthAtDeal() <= 6 && g.bidderHcp <= 8 && !hasVoid();
        if (weakMinor) {
            ctx.passWanted = 1;
        } else {
            notrumpOverTwoNotrumpInCompetition(ctx);
            if (!ctx.callChosen) backToOurFirstSuit(ctx);
        }
        using Rule = void (*)(FourthCallContext&);
        static constexpr Rule kRules[] = {forcingJumpInOurMajor,      jumpShiftIntoUnbidSuit,
                                          threeNotrumpOverTwoNotrump, threeNotrumpOverOneNotrump,
                                          newSuitOverOneNotrump,      threeNotrumpWithMinimum,
                                          gerberAfterOneNotrump};
        for (Rule rule : kRules) {
            if (ctx.callChosen) return;
            rule(ctx);
        }
    }
    if (!ctx.callChosen) g.curSuit = ctx.ourCallSuit;
}

// ---- Two-over-one (T12 to T17) -----------------------------------------------------------

// T12. Our suit again with a minimum opening hand and four cards there.
void ourSuitAgain(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourBid.strain == ctx.ourCall.strain || g.bidderPoints < 13 || g.bidderPoints > 15 ||
        ctx.ourBidLength < 4) {
        return;
    }
    raiseOurHighestSuitBid(ctx.ourBid.strain);
    ctx.choose('1', ctx.ourBid.strain);
}

// T13 and T14 (Advanced only): over partner's minor, balanced with a minimum, our major
// again with three cards, else the cheapest suit we stop above the minor.
void majorOrStopperOverPartnersMinor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !isMinorLetter(ctx.ourTopSuit) ||
        ctx.ourTopSuit != ctx.ourCall.strain || !isMajorLetter(ctx.ourBid.strain) ||
        g.callLevel > '3' || g.bidderPoints < 13 || g.bidderPoints > 15 || !isBalanced()) {
        return;
    }
    const char stopped = cheapestStoppedSuitAboveMinor();
    if (stopped == '0') return;
    // T13. Our major with a stopper on the way.
    if (ctx.ourBidLength >= 3) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        ctx.choose('1', ctx.ourBid.strain);
        return;
    }
    // T14. The stopper bid.
    setOurSideFlagB();
    ctx.choose('1', stopped);
}

// T15. Notrump with both majors stopped after partner's minor.
void notrumpWithMajorsStopped(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(ctx.ourTopSuit) || ctx.ourTopSuit != ctx.ourCall.strain ||
        opponentsBid(ctx) || g.callLevel > '3' || g.bidderHcp < 15 || !isBalanced() ||
        !suitStopper(kSpades) || !suitStopper(kHearts)) {
        return;
    }
    ctx.choose(kNotrumpLetter);
}

// T16. Raise partner's suit with a minimum and four cards, or three headed by the jack.
void raisePartnersSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 13 || g.bidderPoints > 15 ||
        !(ctx.ourCallLength == 4 || (ctx.ourCallLength == 3 && partnerCard(ctx, 1) >= kJack))) {
        return;
    }
    if (majorOrNotrump(ctx.ourCall.strain)) {
        sharedGlobal().newBidLevel = '1';
    } else {
        raiseTwoLevels();
    }
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose(ctx.ourCall.strain);
}

// T17. Answer partner's take-out double of a two-level contract with a second suit.
void takeoutAnswerAtTwoLevel(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourCallD.strain != ctx.ourBid.strain || ctx.ourCall.strain == kNotrumpLetter ||
        g.combinedPoints < 19 || ctx.ourCallLength > 3 || isGameContract() || g.callLevel != '2' ||
        !(isPartner(g.callBidder) || g.callStrain < ctx.ourCall.strain)) {
        return;
    }
    if (equalTwoSuiterTopSuit() != '0') {
        ctx.choose('1', otherFourCardSuitOfTwoSuiter());
        return;
    }
    // The answer writes the driver's strain even when it finds no suit.
    if (takeoutDoubleResponse(ctx.ourCallA.strain, ctx.strain) != 0) ctx.choose('1', ctx.strain);
}

// T12 to T17: our side made a two-over-one response.
void twoOverOneRules(FourthCallContext& ctx) {
    using Rule = void (*)(FourthCallContext&);
    static constexpr Rule kRules[] = {ourSuitAgain, majorOrStopperOverPartnersMinor,
                                      notrumpWithMajorsStopped, raisePartnersSuit,
                                      takeoutAnswerAtTwoLevel};
    for (Rule rule : kRules) {
        if (ctx.callChosen) return;
        rule(ctx);
    }
}

// ---- Further rules (T18 to T30) ----------------------------------------------------------

// T18. Raise partner's suit after our suit was repeated in a two-over-one auction.
void raiseAfterRepeatedBid(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourCallD.strain != ctx.ourBid.strain || !ctx.twoOverOne ||
        ctx.ourCall.strain == kNotrumpLetter) {
        return;
    }
    const std::int32_t length = ctx.ourCallLength;
    const bool values = g.combinedPoints >= 15 && !isGameContract();
    const bool raise = length == 4 || (length >= 3 && values) ||
                       (length == 3 && partnerCard(ctx, 1) >= kJack) ||
                       (length == 2 && values && !ourConvention("myACOLF"));
    if (!raise) return;
    char level = '1';
    if (g.combinedPoints >= 13 && g.callLevel <= '2' && majorOrNotrump(ctx.ourCall.strain) &&
        !opponentsBid(ctx)) {
        level = '4';
        setOurJumpBid();
    }
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose(level, ctx.ourCall.strain);
}

// T19. Pass with support and a weak hand in a two-over-one auction.
void passWithSupportWeak(FourthCallContext& ctx) {
    if (!ctx.twoOverOne || !(ctx.ourBid.strain < ctx.theirBid.strain) ||
        sharedGlobal().bidderPoints > 9 ||
        !(ctx.ourCallLength == 4 || (ctx.ourCallLength == 3 && partnerCard(ctx, 1) >= kJack))) {
        return;
    }
    ctx.wantPass();
}

// T20. Pass when partner is a passed hand and our side has no bid.
void passOppositePassedPartner(FourthCallContext& ctx) {
    if (ctx.ourBid.strain != kUnset || !sharedGlobal().auctionFlagD || !partnerIsPassedHand()) {
        return;
    }
    ctx.wantPass();
}

// T21. Game in our major, or a cue bid on the way with 16 or more.
void gameOrCueInOurMajor(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool topMinorOrNone = isMinorLetter(ctx.ourTopSuit) || ctx.ourTopSuit == kNoStrain;
    if (g.callLevel > '3' || !topMinorOrNone || !ctx.twoOverOne || g.bidderPoints < 13 ||
        !majorOrNotrump(ctx.ourBid.strain) || ctx.ourBidLength < 4) {
        return;
    }
    if (g.bidderPoints >= 16) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            g.callAlertFlags[kAlertCueBidding] = 0;
            ctx.choose('1', cue);
            return;
        }
    }
    raiseOurHighestSuitBid(ctx.ourBid.strain);
    ctx.choose('4', ctx.ourBid.strain);
}

// T22. 3NT, balanced, with their suit stopped when they have bid.
void threeNotrump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool twoOverOneMinor =
        (isMinorLetter(ctx.ourTopSuit) || ctx.ourTopSuit == kNoStrain) && ctx.twoOverOne;
    const bool oneNotrump = ctx.ourCall.level == '1' && partnersNotrump(ctx);
    if (g.callLevel > '3' || g.bidderPoints < 13 || !(twoOverOneMinor || oneNotrump) ||
        !isBalanced() || !(ctx.theirBid.strain == kUnset || checkTheirTransferOrBrozel(true))) {
        return;
    }
    ctx.choose('3', kNotrumpLetter);
}

// T23. Pass with a balanced minimum and their suit unstopped.
void passMinimumAfterTheirBid(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 13 || g.bidderPoints > 15 || !ctx.twoOverOne ||
        ctx.theirBid.strain == kUnset || !isBalanced() || checkTheirTransferOrBrozel(true)) {
        return;
    }
    ctx.wantPass();
}

// T24. Notrump slam after partner's jump shift into notrump: seven with 16 or more.
void notrumpSlamAfterJumpShift(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.bidderPoints < 13 || ctx.ourCallA.strain == kNotrumpLetter ||
        ctx.ourTopSuit != kNoStrain || !partnersNotrump(ctx) || !partnerMadeJumpShift() ||
        isPassedHand() || !isBalanced()) {
        return;
    }
    ctx.choose(g.bidderPoints >= 16 ? '7' : '6', kNotrumpLetter);
}

// T25. Five of partner's major with shortness and a solid side suit (Advanced only).
void fiveOfPartnersMajor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callLevel > '3' || ctx.ourCallSuit < 0 || ctx.ourCallSuit > 2 ||
        ctx.ourCall.strain == ctx.ourBid.strain || !shortSomewhere() ||
        !sideSuitHeadedByAceToJack() || ctx.ourCallLength < 4 || partnerCard(ctx, 3) < kTen ||
        firstUnbidSuitStopped() || ctx.ourCallA.strain == kNotrumpLetter ||
        ctx.ourTopSuit != kNoStrain || g.combinedPoints < 17 || isPassedHand()) {
        return;
    }
    setOurJumpBid();
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose('5', ctx.ourCall.strain);
}

// T26. Preference at the three level with 11 or 12 HCP.
void preferenceAtThree(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '3' || ctx.ourCallA.strain == kNotrumpLetter ||
        ctx.ourTopSuit != kNoStrain || g.bidderHcp < 11 || g.bidderHcp > 12 ||
        ctx.ourCallA.level != '3' || isPassedHand() || ctx.ourCallD.strain != ctx.ourBid.strain ||
        ctx.longLength > 5 || ctx.ourCallLength < 2 || ctx.theirBid.bidder != kUnset) {
        return;
    }
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose('1', ctx.ourCall.strain);
}

// T27. After our double, in partner's suit: game with values and a fit, else a pass.
void afterOurDoubleInPartnersSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.ourCallA.strain == kNotrumpLetter || ctx.ourTopSuit != kNoStrain ||
        !(ctx.theirBid.level < '3') || isPassedHand() || !hasDoubled() ||
        ctx.ourCall.strain != ctx.ourBid.strain || isGameContract()) {
        return;
    }
    if (g.combinedPoints < 13 || ctx.ourCallLength < 2) {
        ctx.wantPass();
        return;
    }
    if (ctx.ourCall.level == '2') setOurJumpBid();
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose('4', ctx.ourCall.strain);
}

// T28. Pass over their 1NT when we doubled and partner passed before.
void passOverTheirOneNotrump(FourthCallContext& ctx) {
    if (!(ctx.theirBid.level == '1' && ctx.theirBid.strain == kNotrumpLetter) ||
        theirSeatMark() != kUnset || sharedGlobal().bidderHcp > 19 || ctx.ourTopSuit != kNoStrain ||
        ctx.ourBid.bidder != kUnset || ctx.ourCallA.bidder != kDoubledMark || !hasDoubled() ||
        !partnerIsPassedHand() || !theirConvention("myACOLF")) {
        return;
    }
    ctx.wantPass();
}

// T29. Their auction still low and no suit of ours named, with 13 points: the shared rules.
void sharedRulesStep(FourthCallContext& ctx) {
    if (ctx.theirBid.level > '2' || ctx.ourCallA.strain == kNotrumpLetter ||
        ctx.ourTopSuit != kNoStrain || sharedGlobal().bidderPoints < 13 || isPassedHand()) {
        return;
    }
    fourthCallSharedRules(ctx.callChosen, ctx.strain);
}

// T30. A six-card major at the cheapest level while the opponents are still bidding.
void longMajorCheapest(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    if (g.callLevel > '2' || rhoPassedSinceMyBid() || g.bidderPoints < 9 ||
        !(ctx.ourCallD.strain < ctx.ourBid.strain) || ctx.ourTopSuit != kNoStrain ||
        !(longest == kSpades || longest == kHearts) || longestSuitLength() < 6) {
        return;
    }
    sharedGlobal().bidDecidedFlag = 1;
    ctx.choose('1', strainChar(longest));
}

// Our side's last bid as the call records hold it now.
FourthCallRecord ourLastBidNow() {
    const CallChars bid = ourLastBidCopy();
    return {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
}

}  // namespace

FourthCallRoute notrumpFitAndTwoOverOneGroup(FourthCallContext& ctx) {
    if (!ctx.callChosen && partnersNotrump(ctx)) partnersNotrumpRules(ctx);
    if (!ctx.callChosen && ctx.twoOverOne) twoOverOneRules(ctx);
    // T18 to T30 in order.
    using Rule = void (*)(FourthCallContext&);
    static constexpr Rule kRules[] = {raiseAfterRepeatedBid,
                                      passWithSupportWeak,
                                      passOppositePassedPartner,
                                      gameOrCueInOurMajor,
                                      threeNotrump,
                                      passMinimumAfterTheirBid,
                                      notrumpSlamAfterJumpShift,
                                      fiveOfPartnersMajor,
                                      preferenceAtThree,
                                      afterOurDoubleInPartnersSuit,
                                      passOverTheirOneNotrump,
                                      sharedRulesStep,
                                      longMajorCheapest};
    for (Rule rule : kRules) {
        if (ctx.callChosen) break;
        rule(ctx);
    }
    // The later groups read our side's last bid afresh.
    ctx.ourBid = ourLastBidNow();
    return FourthCallRoute::NextGroup;
}
