#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/shared_rules_branches.h"
#include "engine/bidding/responder_rebid/shared_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

void loadSharedRulesValues(SharedRulesContext& ctx) {
    ctx.longSuit = longestSuit();
    ctx.callALevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    ctx.callAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    ctx.lastCallLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    ctx.lastCallStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    ctx.lastBid = readOurLastBid();
    ctx.ourHigh = ourHighestSuitBid();
    ctx.callDStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    ctx.theirStrain = theirLastBidStrain();
    selectOurLastCallSuit(ctx.lastCallLength);
    ctx.lastCallIndex = ourLastCallStrainIndex();
    ctx.sevenSuit = sevenCardSuitLetter();
    ctx.longLength = longestSuitLength();
    ctx.longLetter = strainChar(ctx.longSuit);
    ctx.lastBidLength = lengthInOurLastBidSuit();
    ctx.jumpShift = madeJumpShift();
    ourSideGameForcing(ctx.gameForcing);
    ctx.twoOverOne = ourSideMadeTwoOverOne();
}

SharedRulesBranch suggestSharedRulesBranch(SharedRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // The take-out answer suggests a suit when their last bid is not in call A's strain, or
    // when no seat of theirs is marked.
    const bool mayAsk = theirLastBid(static_cast<std::int32_t>(kCallStrain)) != ctx.callAStrain ||
                        ourSeatMark() == kUnset;
    if (!mayAsk || !takeoutDoubleResponse(ctx.callAStrain, ctx.strain)) {
        return SharedRulesBranch::A;
    }
    ctx.decided = 1;
    // In a quiet auction by a hand that has not passed, a club-diamond-heart sequence or a
    // fourth suit to name keeps the suggestion (branch B).
    if (ctx.theirStrain == kUnset && !isPassedHand() &&
        (isClubDiamondHeartSequence() || unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain)) {
        return SharedRulesBranch::B;
    }
    // The strain test: a suggestion in call D's strain, in no strain, or (Advanced) in the
    // fourth suit is set aside (branch A, still decided); any other is kept in a new strain.
    if (ctx.strain == ctx.callDStrain || !isStrainChar(ctx.strain) ||
        (g.levelAdvanced && ctx.strain == unbidFourthSuit(ctx.jumpShift != 0))) {
        return SharedRulesBranch::A;
    }
    return SharedRulesBranch::C;
}

void closeSharedRules(const SharedRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 1. A decided call of a game-forcing side is a strong bid.
    if (ctx.decided && ctx.gameForcing) setOurSideFlagB();
    // 2. So is a new strain beside call A while our side has named no suit, unless an ace ask
    //    or a cue bid is under way; Acol's 2NT in a quiet auction is not.
    const bool noAceAsk = g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
    if (ctx.decided && ctx.ourHigh == kNoStrain && ctx.strain != kNoStrain &&
        ctx.strain != ctx.callAStrain && noAceAsk && !sideCueBidMade()) {
        const bool acolTwoNotrump = ctx.theirStrain == kUnset && ctx.strain == kNotrumpLetter &&
                                    g.newBidLevel == '2' && ourConvention("myACOLF");
        if (!acolTwoNotrump) setOurSideFlagB();
    }
}

void fourthCallSharedRules(Flag& decided, char& strain) {
    SharedRulesContext ctx(decided, strain);
    loadSharedRulesValues(ctx);
    const AGlobal& g = sharedGlobal();

    // Step 1 (R1). Notrump at the cheapest level: (a) partner opened, his last call and our
    // last bid are minors and our call A was notrump; or (b) with the current bid at the three
    // level or below, our side has named a suit and partner's last call is another strain.
    const bool partnerOpened = ourSeatMark() == partnerLetter();
    const bool minorsAfterNotrump = partnerOpened && ctx.lastCallStrain <= kDiamondLetter &&
                                    ctx.lastBid.strain <= kDiamondLetter &&
                                    ctx.callAStrain == kNotrumpLetter;
    const bool otherStrainThanOurs = g.callLevel <= '3' && isStrainChar(ctx.ourHigh) &&
                                     ctx.lastCallStrain != ctx.ourHigh;
    if (!ctx.decided && (minorsAfterNotrump || otherStrainThanOurs)) {
        ctx.choose('1', kNotrumpLetter);
        closeSharedRules(ctx);
        return;
    }
    // Step 2. Decided before the block ran: only the closing step.
    if (ctx.decided) {
        closeSharedRules(ctx);
        return;
    }
    // Step 3. The take-out answer's suggestion and the branch it leads to: A with no
    // suggestion or the suggestion set aside, B with it kept in a quiet auction, C with it
    // kept in a new strain. Branch B returns without the closing step.
    SharedRulesEnd end = SharedRulesEnd::Closing;
    switch (suggestSharedRulesBranch(ctx)) {
        case SharedRulesBranch::A:
            end = sharedRulesOrdinaryBranch(ctx);
            break;
        case SharedRulesBranch::B:
            end = sharedRulesQuietSuggestion(ctx);
            break;
        case SharedRulesBranch::C:
            end = sharedRulesNewStrainSuggestion(ctx);
            break;
    }
    if (end == SharedRulesEnd::Closing) closeSharedRules(ctx);
}
