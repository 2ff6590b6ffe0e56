// The opening rules of the second call: a few calls that come before everything else (a grand
// slam on a solid suit, the penalty double of their game, the long suit, escape and balancing
// calls when both hands of our side have passed), then the early rules of the second call.
#include "engine/bidding/contested/two_suited_cue_bid_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/bidding/responses/second_call_prior_rules.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A third seat's letter is noted in the splinter mark: neither blank, nor ours, nor partner's.
bool thirdSeatNoted() {
    const AGlobal& g = sharedGlobal();
    const char noted = g.auctionLetters[3];
    return noted != kUnset && noted != partnerLetter() && noted != g.actingLetter;
}

// Rule 1. A seven-card suit with the queen third and no loser anywhere, after the opponents
// have bid: the grand slam.
bool grandSlamOnSolidSuit(SecondCallContext& ctx) {
    if (losingTrickCount() != 0 || ctx.theirStrain == kUnset || ctx.longestSuitLength < 7 ||
        workRank(ctx.longestSuit, 3) != kQueen) {
        return false;
    }
    ctx.choose('7', ctx.longestStrain);
    return true;
}

// Rule 2. Partner, a passed hand holding our seat mark, bid at the two level; they have bid
// game in a suit we hold three times and stop: double. Their game is the current call made by
// a seat of theirs; a redoubled game is not theirs to double here, so the redouble mark does
// not count as their bid (nobody may double a redoubled contract).
bool penaltyDoubleOfTheirGame(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool values = g.bidderHcp >= 14 || (g.bidderHcp >= 10 && !theirSideFlagFBit());
    if (g.callBidder == kDoubledMark || ctx.theirBidStrain == kNotrumpLetter ||
        !currentCallByOpponent() || !inSuitRange(ctx.theirStrainIndex) ||
        workRank(ctx.theirStrainIndex, 3) == kNoCard || g.callStrain == kNotrumpLetter ||
        ctx.ourBidder != partnerLetter() || ctx.ourBidLevel != '2' || !partnerIsPassedHand() ||
        !values || ourSeatMark() != partnerLetter() || !isGameContract() ||
        !checkTheirTransferOrBrozel(false)) {
        return false;
    }
    decideDouble(ctx.decided);
    return ctx.decided != 0;
}

// Rule 3. Two passed hands, our side doubled their major and they have bid on to the three
// level: a good five-card suit of our own.
bool longSuitAfterOurDouble(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char theirHighest = theirHighestSuitBid();
    if (!currentCallByOpponent() || g.callLevel > '3' || !isMajorLetter(theirHighest) ||
        ctx.ourBidder != partnerLetter() || !bothHandsPassed() || theirStage() < 4 ||
        !ourSideBidFlag() || ctx.ourCaller != kDoubledMark || ctx.longestSuitLength < 5 ||
        g.combinedPoints < 11 || workRank(ctx.longestSuit, 2) < kQueen ||
        ctx.longestStrain == g.callStrain) {
        return false;
    }
    ctx.choose(ctx.longestStrain);
    g.bidDecidedFlag = 1;
    ctx.constructiveMark = 1;
    return true;
}

// Rule 4. Two passed hands, our own low bid doubled: a two-suiter runs to its unbid suit.
bool escapeFromDoubledContract(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool twoSuiter = lengthOf(equalTwoSuiterTopSuit()) >= 6 || twoSuiterBidSuit() != '0';
    const char unbid = chooseUnbidSuit();
    if (g.callLevel > '2' || !bothHandsPassed() || theirStage() < 4 ||
        ctx.ourBidder != g.actingLetter || !twoSuiter || unbid == kNoStrain ||
        g.callBidder != kDoubledMark || !anOpponentHasDoubled()) {
        return false;
    }
    ctx.choose(unbid);
    g.bidDecidedFlag = 1;
    ctx.constructiveMark = 1;
    return true;
}

// Rules 5 and 6: hearts or the other minor, cheapest level, as a balancing call.
void balanceInHeartsOrOtherMinor(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char strain = heartsOrOtherMinor();
    ctx.choose('1', strain);
    g.bidDecidedFlag = 1;
    raiseOurHighestSuitBid(strain);
    ctx.constructiveMark = 1;
}

// Rule 5. Two passed hands, partner holding our seat mark, our notrump at the four level or
// lower after a third seat's mark, no slam ask pending: balance.
bool balanceAfterOurNotrump(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!bothHandsPassed() || theirStage() < 4 || ctx.ourCallStrain != kNotrumpLetter ||
        ctx.ourCallLevel > '4' || g.auctionLetterPair[2] != kNoStrain || !thirdSeatNoted() ||
        ourSeatMark() != partnerLetter()) {
        return false;
    }
    balanceInHeartsOrOtherMinor(ctx);
    return true;
}

// Rule 6. The same after our 1NT still the current level, with no seat noted.
bool balanceAfterOurOneLevelNotrump(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!bothHandsPassed() || theirStage() < 3 || ctx.ourCallStrain != kNotrumpLetter ||
        g.callLevel != '1' || g.auctionLetterPair[2] != kNoStrain ||
        g.auctionLetters[3] != kUnset || ourSeatMark() != partnerLetter()) {
        return false;
    }
    balanceInHeartsOrOtherMinor(ctx);
    return true;
}

// Rule 7. Both hands passed and the opponents have called four times: no bid, except after
// partner's two-level bid, our double of a low doubled contract, or our low notrump after a
// third seat's mark.
bool passedOutBalancing(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!bothHandsPassed() || theirStage() < 4) return false;
    const bool partnersTwoLevelBid =
        ctx.ourBidder == partnerLetter() && ctx.ourBidLevel == '2' && !theirSideFlagFBit();
    const bool ourLowDouble = ourSideBidFlag() && ctx.ourCaller == kDoubledMark &&
                              ctx.ourCallLevel <= '2' && g.callLevel <= '2' &&
                              g.callBidder == kDoubledMark;
    const bool ourLowNotrump = ctx.ourCallStrain == kNotrumpLetter && ctx.ourCallLevel <= '4' &&
                               thirdSeatNoted() && ourSeatMark() == partnerLetter();
    if (partnersTwoLevelBid || ourLowDouble || ourLowNotrump) return false;
    ctx.noBid();
    return true;
}

// Rules 1 to 7: the first that applies settles the call.
void openingCalls(SecondCallContext& ctx) {
    if (grandSlamOnSolidSuit(ctx)) return;
    if (penaltyDoubleOfTheirGame(ctx)) return;
    if (longSuitAfterOurDouble(ctx)) return;
    if (escapeFromDoubledContract(ctx)) return;
    if (balanceAfterOurNotrump(ctx)) return;
    if (balanceAfterOurOneLevelNotrump(ctx)) return;
    passedOutBalancing(ctx);
}

}  // namespace

void secondCallOpeningRules(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.decided) openingCalls(ctx);
    const bool decidedBeforePreRules = ctx.decided != 0;
    // Step 8. The early rules of the second call. A bid over their raise of partner's suit by
    // partner's seat-mark side is a constructive one.
    if (!ctx.decided) {
        specialSecondCallRules(ctx.decided, ctx.passWanted, ctx.raiseMark, ctx.strain);
        if (g.bidDecidedFlag && ctx.ourCallStrain == g.callStrain &&
            g.callBidder != partnerLetter() && ctx.ourCallLevel < g.callLevel &&
            ourSeatMark() == partnerLetter()) {
            ctx.constructiveMark = 1;
        }
        if (ctx.passWanted) ctx.noBid();
    }
    // Step 9. We stand doubled by our own double still pending.
    ctx.pendingDoubler =
        !decidedBeforePreRules && g.doubleStateMark && g.doublerLetter == g.actingLetter;
    // Step 10. Partner redoubled, then asked with 4NT over our one-level major: the ace answer.
    const char partner = partnerLetter();
    if (!ctx.decided && g.redoublerLetter == partner && theirSideBidFlag() &&
        g.callLevel == '4' && g.callStrain == kNotrumpLetter && g.auctionLetterPair[2] == partner &&
        g.auctionCharsA[kCallLevel] == '1' && g.auctionCharsA[kCallStrain] >= kHeartLetter &&
        g.auctionCharsA[kCallLetter] == g.actingLetter) {
        answerAceAsk();
        ctx.callMade = 1;
    }
}
