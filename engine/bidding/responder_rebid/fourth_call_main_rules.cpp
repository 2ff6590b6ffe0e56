#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"

#include <cstddef>

#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_early_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_final_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/bidding/responder_rebid/main_rules_every_call.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

void readMainRulesSituation(MainRulesContext& ctx) {
    const CallChars ourBid = ourLastBidCopy();
    ctx.lastBidLevel = ourBid[kCallLevel];
    ctx.lastBidStrain = ourBid[kCallStrain];
    ctx.lastBidSeat = ourBid[kCallLetter];
    clearOurSideFlagB();
    ctx.longSuit = longestSuit();
    ctx.lastCallStrainIndex = ourLastCallStrainIndex();
    selectOurLastCallSuit(ctx.lastCallSuitLength);
    ctx.lastCallLevel = ourLastCall(kCallLevel);
    ctx.lastCallStrain = ourLastCall(kCallStrain);
    ctx.lastCallSeat = ourLastCall(kCallLetter);
    ctx.savedALevel = ourSavedCallA(kCallLevel);
    ctx.savedAStrain = ourSavedCallA(kCallStrain);
    ctx.savedASeat = ourSavedCallA(kCallLetter);
    ctx.savedAStrainIndex = strainIndex(ctx.savedAStrain);
    ctx.savedDStrain = ourSavedCallD(kCallStrain);
    ctx.highSuit = ourHighestSuitBid();
    ctx.theirStrain = theirLastBidStrain();
    ctx.lastBidSuitLength = lengthInOurLastBidSuit();
    ctx.sevenCardSuit = sevenCardSuitLetter();
    ourSideGameForcing(ctx.gameForcing);
    ctx.askState = ourSlamAskState();
    ctx.strainToBid = kNoStrain;
    ctx.longLength = longestSuitLength();
    ctx.longSuitLetter = ctx.longSuit > 0 ? strainChar(ctx.longSuit) : kNoStrain;
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.passWanted = 0;
    ctx.theirBidLevel = theirLastBid(kCallLevel);
    ctx.theirBidStrain = theirLastBid(kCallStrain);
    ctx.theirBidSeat = theirLastBid(kCallLetter);
    ctx.jumpShifted = madeJumpShift();
}

void fourthCallMainRules(Flag callChosen, char chosenStrain) {
    const AGlobal& g = sharedGlobal();
    MainRulesContext ctx;
    readMainRulesSituation(ctx);
    ctx.decided = callChosen;
    if (callChosen) ctx.strainToBid = chosenStrain;

    if (!ctx.decided) {
        // The early rules: partner's splinter, our negative answer to a strong opening, a
        // recorded continuation or cue bid, the continuation after our 3NT.
        const std::size_t callsBefore = g.auctionHistory.size();
        fourthCallEarlyRules(ctx.decided, ctx.passWanted, ctx.strainToBid);
        // Our own double pending: nothing more to choose here.
        if (g.doubleStateMark && hasDoubled()) return;
        // The slam try's double made over their double of partner's bid is recorded as our
        // redouble, which leaves no double pending: it is the turn's call all the same, read
        // from the auction as the fifth call's slam try reads it, and no later rule calls again.
        if (g.auctionHistory.size() != callsBefore) return;
        if (ctx.passWanted) decidePass(ctx.decided);
        // Partner's jump shift: the first rules (with the minor-and-notrump branch), then the
        // later rules, which end with the call decided, or made at once (a penalty double).
        if (!ctx.decided && partnerMadeJumpShift()) {
            partnerJumpShiftFirstRules(ctx);
            partnerJumpShiftLaterRules(ctx);
            if (ctx.blockEnded) return;
        }
    }

    // The rules every call reaching here goes through, whatever was decided before; a rule
    // that makes the call itself (a penalty double) ends the block.
    mainRulesForEveryCall(ctx);
    if (ctx.blockEnded) return;

    fourthCallFinalRules(ctx.decided, ctx.gameForcing, ctx.theirStrain, ctx.highSuit,
                         ctx.askState, ctx.strainToBid);
}
