// The fifth call's secondary rules when partner (or a double) made our side's last bid: slam in
// partner's long suit, a pass over their notrump defence, the ace ask or a game choice in the
// suit partner named, our top suit over their four-level bid with a long suit and a void, a
// support-double raise, a penalty double, and otherwise a pass unless partner has bid their
// suit. Then, whoever made our last bid, the ace asks after our side's jump.

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/bidding/fifth_call/secondary_late_group_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// Rule 44: partner named a new suit and our last call went back to our top suit. Gives false
// when the rule makes no call: slam values over their suit without the safe ask go on to the
// next rule.
bool partnersNewSuitBelowFive(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char theirSuit = theirHighestSuitBid();
    const std::int32_t theirLength = lengthOf(theirSuit);
    // Slam values with the controls over their suit: the ace ask when it is safe and their
    // suit is covered (a singleton, or the king doubleton at most).
    if (g.combinedPoints > 18 && acesOrOneWithTopKingAboveClubs(ctx) && isSuitLetter(theirSuit)) {
        if (!slamAskUnsafe() &&
            (theirLength <= 1 || (theirLength <= 2 && cardOf(theirSuit, 1) == kKing))) {
            ctx.askForAces();
            return true;
        }
        return false;
    }
    // Partner's suit is not a minor: leave it there.
    if (!isMinorLetter(ctx.lastBidStrain)) {
        ctx.wantPass();
        return true;
    }
    const std::int32_t partnersSuitLength = lengthInOurLastBidSuit();
    // Our major at the three level, their opening unrecorded, values for game: our major.
    if (isMajorLetter(ctx.topSuit) && g.callLevel == '3' && partnersSuitLength <= 5 &&
        theirSavedCallA(kCallLetter) == kUnset && g.combinedPoints >= 13) {
        ctx.bidAtHeldLevel(ctx.topSuit);
        return true;
    }
    // Five cards of partner's minor: raise it to game.
    if (partnersSuitLength >= 5) {
        ctx.raiseAndBid('5', ctx.lastBidStrain);
        return true;
    }
    ctx.wantPass();
    return true;
}

}  // namespace

void secondaryPartnerBidRules(FifthCallSecondaryContext& ctx) {
    if (!ctx.open()) return;
    const AGlobal& g = sharedGlobal();
    // The group: the acting seat did not make our side's last bid.
    if (ctx.lastBidLetter == g.actingLetter) return;
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    // Rule 42. Partner's new suit, five or more cards to the jack in it, slam values: six of it.
    if (ctx.lastBidStrain != top && ctx.lastCallStrain == top && cp > 18 &&
        lengthInOurLastBidSuit() > 4 && cardOf(ctx.lastBidStrain, 1) >= kJack) {
        ctx.raiseAndBid('6', ctx.lastBidStrain);
        return;
    }
    // Rule 43. Our doubled bid against their low notrump, DONT played, no long suit or values:
    // pass.
    if (ctx.lastCallStrain == top && ctx.lastBidLetter == kDoubledMark &&
        ctx.theirBidStrain == kNotrumpLetter && ctx.theirBidLevel >= '1' &&
        ctx.theirBidLevel < '3' && theirSeatMark() == kUnset && (ctx.longLength < 6 || cp < 10) &&
        ourConvention("myD_O_N_TF")) {
        ctx.wantPass();
        return;
    }
    // Rule 44. Partner's new suit, our top suit in our last call, below the five level.
    if (g.callLevel < '5' && ctx.lastBidStrain != top && ctx.lastCallStrain == top &&
        partnersNewSuitBelowFive(ctx)) {
        return;
    }
    // Rule 45. Their four-level bid over our pass, a long suit with the tricks and a void in
    // their suit: our top suit.
    if (ctx.lastCallStrain == kNoStrain && g.callLevel == '4' && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter && ctx.longLength > 6 &&
        playingTricksLongSuit() + ctx.longLength > 9 && theirSeatMark() != kUnset &&
        isSuitLetter(theirLastBidStrain()) && suitWithLength(0) == theirLastBidStrain()) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 46. Partner's doubled long minor over their four-level bid, support doubles played,
    // short in their suit: raise partner's minor.
    if (ctx.lastBidStrain != top && ctx.callDLetter == kDoubledMark &&
        ctx.lastCallStrain == kNoStrain && g.callLevel == '4' && lengthInOurLastBidSuit() > 4 &&
        (ctx.lastBidStrain == kDiamondLetter ||
         (ctx.lastBidStrain == kClubLetter && ourConvention("myACOLF"))) &&
        cp >= 16 && theirSeatMark() != kUnset && theirSuitHeldAtMost(ctx, 1) &&
        ourConvention("mySupportDbF")) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastBidStrain);
        return;
    }
    // Rule 47. Their suit above ours at the four level, no 4NT ask of ours, the tricks in
    // their trumps: double.
    if (g.callLevel > '3' && g.auctionLetterPair[2] == kNoStrain &&
        g.callStrain == theirHighestSuitBid() && g.callStrain > top && g.bidderHcp > 10 &&
        enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        ctx.doubleContract();
        return;
    }
    // Rule 48. Their five-level bid below our top suit, a seven-card suit, short in their suit
    // (or their 2NT): our top suit.
    const bool theirBidCovered =
        (ctx.theirBidLevel == '2' && ctx.theirBidStrain == kNotrumpLetter) ||
        (isSuitLetter(ctx.theirBidStrain) && lengthOf(ctx.theirBidStrain) <= 1);
    if (g.callLevel == '5' && cp > 15 && ctx.lastBidLetter == partnerLetter() &&
        g.callStrain < top && ctx.longLength > 6 && theirSeatMark() != kUnset &&
        g.auctionLetterPair[2] == kNoStrain && currentBidNeitherOursNorDoubled() &&
        theirBidCovered) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 49. Pass, unless partner has bid their suit.
    if (!(ctx.lastCallStrain == ctx.theirBidStrain && partnerMadeCurrentBid())) {
        ctx.wantPass();
        return;
    }
}

void secondaryJumpAceAskRules(FifthCallSecondaryContext& ctx) {
    if (!ctx.open()) return;
    const AGlobal& g = sharedGlobal();
    if (!ourSideMadeJumpBid()) return;
    // Rule 50. Our jump in the suit of saved call D, a one-level start, the points for slam
    // (more after a one-level recorded bid): the ace ask.
    const bool slamPoints = (g.bidderHcp > 15 && ctx.recordedLevel != '1') ||
                            (g.bidderHcp > 18 && ctx.recordedLevel == '1');
    if (ctx.lastCallStrain == ctx.callDStrain && ctx.callDLevel == '1' && slamPoints &&
        !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 51. The forcing meaning of partner's call, below five, 16 combined: after our
    // two-over-one in saved call D's strain, or in our top suit bid again, the ace ask.
    const bool twoOverOneInCallD = ctx.twoOverOne && ctx.lastCallStrain == ctx.callDStrain;
    const bool topSuitAgain = ctx.lastCallStrain != ctx.callDStrain &&
                              ctx.lastCallStrain == ctx.lastBidStrain &&
                              ctx.lastCallStrain == ctx.topSuit && !slamAskUnsafe();
    if (g.userCallMeaningA && g.callLevel < '5' && g.combinedPoints > 15 &&
        (twoOverOneInCallD || topSuitAgain)) {
        ctx.askForAces();
        return;
    }
}
