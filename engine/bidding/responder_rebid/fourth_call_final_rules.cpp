#include "engine/bidding/responder_rebid/fourth_call_final_rules.h"

#include "engine/bidding/responder_rebid/final_rules_context.h"
#include "engine/bidding/responder_rebid/final_rules_endings.h"
#include "engine/bidding/responder_rebid/final_rules_groups.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

void readSituation(FinalRulesContext& ctx) {
    const CallChars ourBid = ourLastBidCopy();
    ctx.lastBidLevel = ourBid[kCallLevel];
    ctx.lastBidStrain = ourBid[kCallStrain];
    ctx.lastBidSeat = ourBid[kCallLetter];
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallSeat = ourLastCall(kCallLetter);
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    ctx.longSuitLetter = longestSuitLetter(ctx.longSuit);
    selectOurLastCallSuit(ctx.lastCallSuitLength);
    ctx.savedDLevel = ourSavedCallD(kCallLevel);
    ctx.savedDStrain = ourSavedCallD(kCallStrain);
    ctx.lastBidSuitLength = lengthInOurLastBidSuit();
    ctx.savedALevel = ourSavedCallA(kCallLevel);
    ctx.savedAStrain = ourSavedCallA(kCallStrain);
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidSeat = theirLastBid(kCallLetter);
    ctx.jumpShifted = madeJumpShift();
}

// A1 Partner bids the opponents' suit: notrump with their suit stopped, else a suit.
void partnerBidsTheirSuit(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.decided = 1;
    g.newBidLevel = '1';
    if (g.callLevel <= '3' && checkTheirTransferOrBrozel(true)) {
        // 1. Their suit stopped: notrump, 3NT with 10 over a two-level cue bid.
        ctx.strainToBid = kNotrumpLetter;
        if (g.callLevel == '2' && ctx.savedALevel == '1' && g.bidderHcp >= 10) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
    } else if (notFour333() == 0) {
        // 2. 4-3-3-3: the suit the lengths suggest.
        ctx.strainToBid = threeCardSuitChoice(ctx.decided);
    } else if (ctx.longLength <= 5 && ctx.lastBidStrain <= 'g' && ctx.lastBidSuitLength >= 5) {
        // 3. Five cards of our minor: rebid it.
        ctx.strainToBid = ctx.lastBidStrain;
        raiseOurHighestSuitBid(ctx.lastBidStrain);
    } else if (const char unbid = unbidSuitWithHonour(); unbid != kNoStrain) {
        // 4. A good unbid suit.
        ctx.strainToBid = unbid;
    } else if (ctx.longLength <= 5 && isMajorLetter(ctx.lastBidStrain) &&
               (ctx.lastBidSuitLength >= 3 ||
                (ctx.lastBidSuitLength == 2 &&
                 workRank(ourLastBidStrainIndex(), 1) >= kJack))) {
        // 5. Support for our major.
        ctx.strainToBid = ctx.lastBidStrain;
        raiseOurHighestSuitBid(ctx.lastBidStrain);
    } else {
        // 6. Our first suit.
        ctx.strainToBid = ctx.savedAStrain;
    }
    g.bidDecidedFlag = 1;
}

// Group A: partner's bid of their suit and the first major-fit rules.
void partnersCueBidAndMajorFits(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // A1 Partner bids the opponents' suit.
    if (!ctx.decided && ctx.highSuit == kNoStrain && FinalRulesContext::partnerBidLast() &&
        ctx.lastCallStrain == ctx.theirStrain) {
        partnerBidsTheirSuit(ctx);
    }
    const bool quietFitForPartner = ctx.lastCallSuitLength >= 4 && ctx.theirStrain == kUnset &&
                                    ctx.highSuit == kNoStrain &&
                                    ctx.lastCallStrain >= kHeartLetter;
    // A2 At game after a strong opening, a weak hand with support passes.
    if (!ctx.decided && quietFitForPartner && g.combinedPoints >= 10 && g.bidderHcp <= 5 &&
        isGameContract() && ourConvention("myACOLF") && ourStrongOpeningMark()) {
        ctx.passDecided();
    }
    // A3 Four cards of partner's major: raise, a jump with 13 after our one-level start; pass
    // at game with 12 or fewer.
    if (!ctx.decided && quietFitForPartner && g.combinedPoints >= 10 && g.combinedPoints <= 18) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.choose(ctx.lastCallStrain);
        if (g.combinedPoints >= 13) {
            if (ctx.savedALevel == '1' && g.callLevel <= '2') {
                setOurJumpBid();
                g.newBidLevel = static_cast<char>(g.callLevel + 2);
                setOurSideFlagB();
            }
        } else if (isGameContract()) {
            ctx.passDecided();
            raiseOurHighestSuitBid(kNoStrain);
        }
    }
    // A4 Our major again: game with 13, else the cheapest level.
    if (!ctx.decided && ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset &&
        ctx.lastBidStrain >= kHeartLetter &&
        (ctx.lastBidSuitLength >= 4 ||
         (ctx.lastBidSuitLength == 3 && !ourConvention("myACOLF")))) {
        if (g.combinedPoints >= 13) {
            g.newBidLevel = '4';
        } else {
            g.newBidLevel = '1';
            if (g.combinedPoints >= 10 && ctx.savedALevel == '1' && g.callLevel <= '2' &&
                g.callStrain < ctx.lastBidStrain) {
                g.bidDecidedFlag = 1;
            }
        }
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        if (ctx.gameForcing && g.callLevel <= '3') g.bidDecidedFlag = 1;
        ctx.choose(ctx.lastBidStrain);
    }
    // A5 Three-card support for our major after a two-over-one, 11 or 12 points.
    if (!ctx.decided && ctx.theirStrain == kUnset && ctx.longLength <= 6 &&
        (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) && ctx.lastBidSuitLength == 3 &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastBidStrain > ctx.lastCallStrain &&
        !isPassedHand() && ctx.lastCallSuitLength <= 3 && g.bidderPoints >= 11 &&
        g.bidderPoints <= 12 && ctx.twoOverOne && !madeJumpShift() && !partnerMadeJumpShift() &&
        !ourSideMadeJumpBid() && ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        ctx.choose(ctx.lastBidStrain);
    }
}

}  // namespace

void fourthCallFinalRules(Flag decided, char gameForcing, char theirStrain, char highSuit,
                          char askState, char strainToBid) {
    FinalRulesContext ctx;
    ctx.decided = decided;
    ctx.gameForcing = gameForcing;
    ctx.theirStrain = theirStrain;
    ctx.highSuit = highSuit;
    ctx.askState = askState;
    ctx.strainToBid = strainToBid;
    readSituation(ctx);

    partnersCueBidAndMajorFits(ctx);
    fourthSuitAndNotrumpRebids(ctx);
    agreedSuitsAndTwoOverOneRules(ctx);
    if (naturalRebidsAndCompetition(ctx)) return;

    // A pass kept over partner's bid below game when our strong opening forces to game
    // (opener's rebid after the strong 2C) is no call: game is bid instead. This comes before
    // the stop test, whose flag our own strong 2C may have set in the other side's record.
    const AGlobal& g = sharedGlobal();
    if (g.keepContractMark && finalRulesForcedGame()) return;
    // Likewise a pass kept over partner's undoubled suit below game in our agreed major, our
    // side in a game force (the Jacoby raise, their interference after it too; his 4h after
    // our raise or splinter of his spades): passed, partner's new suit (a cue bid, his second
    // suit) would be the contract, a part-score in a suit never agreed, or his 4h cue bid
    // under our spades left as a game in hearts. Four of our major instead.
    if (g.keepContractMark && ctx.gameForcing && g.callBidder == partnerLetter() &&
        suitBidBelowGameInMajor(g.callLevel, g.callStrain, ctx.highSuit)) {
        AGlobal& w = sharedGlobal();
        w.keepContractMark = 0;
        w.newBidLevel = '4';
        makeCall(ctx.highSuit);
        return;
    }
    // Stop test: over their two-level opening the call is left to others unless a pass is
    // chosen; a chosen pass is made. The same flag notes our own strong 2C when strong twos are
    // played: partner's rebid below game there is not left to be passed, the game the 2C
    // forces is bid.
    if (theirSideFlagFBit()) {
        if (g.keepContractMark) {
            finalRulesPass();
        } else {
            finalRulesForcedGame();
        }
        return;
    }
    if (g.keepContractMark) {
        finalRulesPass();
        return;
    }
    if (finalClosingRules(ctx)) return;
    finalRulesDefaultEnding(ctx);
}
