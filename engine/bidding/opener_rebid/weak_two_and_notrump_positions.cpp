// The fifth block of the third call's main cascade: the opponents' weak-two style, our strong
// two-level opening, the balanced minor opener's 3NT, the limit-raise follow-ups and the entry
// to the two-suited hands.

#include <cstdint>

#include "engine/bidding/framework/third_call_after_answer.h"
#include "engine/bidding/framework/third_call_rebids.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/bidding/opener_rebid/third_call_strong_two_rules.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/valuation.h"

namespace {

constexpr ThirdCallRoute kOnward = ThirdCallRoute::MinorRaisesAndHandovers;

// Rule 15: against their defence, a seven-card minor headed by the queen third after partner's
// notrump: 3NT.
void notrumpRule(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.decided && g.callLevel < '4' && g.levelAdvanced && ctx.theirSavedBidder != kUnset &&
        isMinorLetter(ctx.ourBidStrain) && ctx.longestLength >= 7 &&
        workRank(ctx.longestSuit, 3) == kQueen && ctx.lastCallStrain == kNotrumpLetter &&
        (g.callBidder == kDoubledMark || checkTheirTransferOrBrozel(false)) &&
        theirSeatMark() != kUnset) {
        ctx.decide('3', kNotrumpLetter);
        g.bidDecidedFlag = 1;
    }
}

// Rules 1 to 5: the opponents play weak twos and we did not open a club (or a Benjamin
// diamond).
ThirdCallRoute againstTheirWeakTwos(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 1: partner's Blackwood 4NT over their four-level call: the ace answer, only to a 4NT
    // on record as his ace ask. A 4NT of his not recorded as an ask is no ace ask: answered by
    // steps it would show aces nobody asked for and carry the side past the contract he chose.
    if (g.callLevel == '4' && ctx.ourBidStrain != kNotrumpLetter && ourConvention("myBlackWoodF") &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain == kNotrumpLetter &&
        blackwoodAsker() == partner) {
        char reply = kNoStrain;
        blackwoodReply(reply);
        ctx.decide(reply);
        return kOnward;
    }
    // Rule 2: their four-level save over partner's suit, favourable vulnerability, four cards:
    // our suit again.
    if (g.callLevel == '4' && ctx.ourSuit != kNoStrain && g.callBidder != partner &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
        ctx.ourBidCaller == partner && ctx.bidSuitLength >= 4 && !ourSideVulnerable() &&
        theirSideVulnerable()) {
        ctx.decide(ctx.ourSuit);
        return kOnward;
    }
    // Rule 3: their double after partner's pass, or our passed hand's answer doubled: pass.
    if (g.callBidder == kDoubledMark && theirSideBidFlag() && anOpponentHasDoubled() &&
        ctx.theirStrain == kUnset &&
        ((ctx.ourBidCaller == g.actingLetter && ctx.lastCallStrain != ctx.ourBidStrain &&
          ctx.lastCallMark == partner && partnerIsPassedHand()) ||
         (ctx.ourBidCaller == partner && ctx.lastCallStrain == kNoStrain && isPassedHand()))) {
        return passAtOnce();
    }
    // Rule 4: the weak-two opener's rebid rules; a double of theirs left standing.
    weakTwoOpenerRebidRules(ctx.decided, ctx.strain);
    if (ctx.decided) return kOnward;
    if (g.callBidder == kDoubledMark) return passAtOnce();
    // Rule 5: the notrump rule.
    notrumpRule(ctx);
    return kOnward;
}

// Rule 11: our strong two-level opening.
ThirdCallRoute ourStrongTwoOpening(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Partner passed their game: our own long suit, or pass.
    if (ctx.lastCallStrain == kNoStrain && isGameContract()) {
        // No bid of theirs on record (their record is blank, not 'b'): the game is ours, and
        // there is nothing of theirs to outbid.
        if (ctx.theirRecordedStrain == kNoStrain || ctx.theirRecordedStrain == kUnset) {
            return passAtOnce();
        }
        char strain = ctx.strain;
        const bool suggested = suggestOwnSuitRebid(strain);
        if (suggested || (ctx.longestLength >= 7 && workRank(ctx.longestSuit, 3) == kQueen &&
                          (ctx.theirLevel == '4' || g.callLevel == '5' ||
                           ctx.longestStrain > ctx.theirRecordedStrain))) {
            ctx.decide('1', suggested ? strain : ctx.longestStrain);
            if (g.callLevel > '5') return passAtOnce();
            return kOnward;
        }
        return passAtOnce();
    }
    // Partner has doubled them: pass.
    if (partnerHasDoubled()) return passAtOnce();
    // The strong-two rebid rules; without their decision, the notrump rule.
    thirdCallStrongTwoRules(ctx.stoppedCount, ctx.decided, ctx.strain);
    if (ctx.decided) {
        if (g.callLevel > '5') return passAtOnce();
        return kOnward;
    }
    notrumpRule(ctx);
    return kOnward;
}

}  // namespace

ThirdCallRoute weakTwoAndNotrumpPositions(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool theirWeakTwos = theirSideFlagFBit() && ourConvention("myTwoWeakBidF");
    if (theirWeakTwos && ctx.ourBidStrain != kClubLetter &&
        !(ourConvention("myBenjF") && ctx.ourBidStrain == kDiamondLetter)) {
        return againstTheirWeakTwos(ctx);
    }
    // Rule 6: our strong two against their weak twos: the third-call rebid rules.
    if (theirWeakTwos && isOurStrongTwoBid()) {
        thirdCallRebidRules(ctx.decided, ctx.strain);
        if (g.keepContractMark) ctx.decided = 1;
        notrumpRule(ctx);
        return kOnward;
    }
    // Rule 7: a decision goes on to the minor raises and handovers.
    if (ctx.decided) return kOnward;
    const bool strongTwo = ourStrongOpeningMark() != 0;
    if (!strongTwo) {
        // Rule 8: a balanced minor opener with every suit stopped: 3NT.
        const bool flat = notFour333() == 0;
        const std::int32_t points = g.bidderPoints;
        if (g.callLevel < '4' && isMinorLetter(ctx.ourSuit) && ctx.stoppedCount == 4 &&
            isBalanced() &&
            ((ourConvention("myZelInvMinorR") && !ourSideMadeJumpBid() &&
              (points >= 15 || (points == 14 && flat))) ||
             points >= 19 || (points == 18 && flat)) &&
            (g.bidderHcp >= 19 || (!(ourSeatMark() != kUnset && partnerIsPassedHand()) &&
                                   (g.combinedPoints >= 22 || !theirSideBidFlag())))) {
            if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
            ctx.decide('3', kNotrumpLetter);
            return kOnward;
        }
        // Rule 9: our two-level minor raised to three, under 19 points: pass.
        if (isMinorLetter(ctx.ourSuit) && g.combinedPoints < 19 && weOpened() &&
            ctx.ourBidLevel == '2' && ctx.lastCallLevel == '3') {
            return passAtOnce();
        }
    } else {
        // Rules 10 and 11: our strong two-level opening.
        return ourStrongTwoOpening(ctx);
    }
    // Rules 12 and 13: the limit raise of our major or notrump, at the Advanced level.
    const bool limitRaisePosition = ctx.ourBidLevel == '1' && g.auctionCharB == kUnset &&
                                    ctx.ourSuit != kNoStrain && g.levelAdvanced &&
                                    majorOrNotrump(ctx.ourBidStrain) && ourConvention("myLmtRF") &&
                                    g.combinedPoints >= 15;
    // Rule 12: partner's 2NT after partner's jump shift in competition: game in our suit.
    if (limitRaisePosition && g.callLevel <= '3' && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '2' && partnerMadeJumpShift() && theirSideBidFlag()) {
        ctx.decide('4', ctx.ourSuit);
        return kOnward;
    }
    // Rule 13: partner's cue bid of their suit and fewer than two aces: game in our suit.
    if (limitRaisePosition && g.callBidder == partner && g.callLevel < '4' &&
        ctx.lastCallStrain == ctx.theirStrain && ctx.lastCallLevel < '4' &&
        theirSeatMark() != kUnset && aceCount() < 2) {
        ctx.decide('4', ctx.ourSuit);
        return kOnward;
    }
    // Rule 14: two equal long suits go to the two-suited hands; else the notrump rule.
    if (ourSideMadeTwoOverOne() || ctx.lastCallLevel == '3' || ctx.twinSuit == '0') {
        notrumpRule(ctx);
        return kOnward;
    }
    return ThirdCallRoute::TwoSuitedHands;
}
