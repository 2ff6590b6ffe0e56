#include "engine/bidding/responder_rebid/final_rules_endings.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

void finalRulesCall(const FinalRulesContext& ctx) {
    // A decided call needs a strain to bid: without one (none chosen, or one read from empty
    // records of the side's calls) the seat passes, unless a double just made is being closed
    // or a pass is already kept.
    const AGlobal& g = sharedGlobal();
    const bool bidStrain = namesStrain(ctx.strainToBid);
    if (!bidStrain && !g.keepContractMark && !g.doubleMark && g.doublerLetter != g.actingLetter) {
        finalRulesPass();
        return;
    }
    makeCall(ctx.strainToBid);
}

void finalRulesApply(const FinalRulesContext& ctx) {
    applyCallChar(ctx.strainToBid);
    if (sharedGlobal().keepContractMark) {
        finalRulesPass();
    } else {
        finishCallBookkeeping();
    }
}

bool finalRulesForcedGame() {
    const auto forced = gameTheStrongOpeningForces();
    if (!forced) return false;
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 0;
    g.newBidLevel = forced->level;
    makeCall(forced->strain);
    return true;
}

void finalRulesPass() {
    // Partner's bid below game in the auction our strong opening forces to game (his rebid
    // after the strong 2C and our positive answer) is no contract to stand, whichever final
    // rule chose the pass (the weak hand's pass at the three level too): game is bid instead.
    if (finalRulesForcedGame()) return;
    recordPass();
    countPassForLho();
}

void finalRulesGuardedPass() {
    const AGlobal& g = sharedGlobal();
    if (g.lastPasserLetter == g.actingLetter && !g.auctionHistory.empty() &&
        g.auctionHistory.back() == "P") {
        setLastBidderFromContract();
    }
    finalRulesPass();
    if (g.callAlertFlags[kAlertJumpBid]) clearOurJumpBid();
}

void finalRulesDouble() {
    recordDouble();
    recordDoubleOrRedouble();
    saveCallE();
}

void finalRulesDefaultEnding(const FinalRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 1. Nothing decided: pass, unless a slam ask is starting.
    if (!ctx.decided) {
        if (ctx.askState != '0') finalRulesPass();
        return;
    }
    // A double made in this turn (the penalty double of their contract) is the call: its
    // bookkeeping is closed with no strain, so that neither a pass nor a bid in a strain an
    // earlier rule left chosen follows it in the same turn.
    if (g.doubleMark && g.doublerLetter == g.actingLetter) {
        makeCall(kNoStrain);
        return;
    }
    // 2. The decided call stands with values, a forcing auction or a marked decision.
    const bool ourDoubleStands =
        ourSideBidFlag() && !g.auctionFlagD &&
        (g.doublerLetter == g.actingLetter || g.doublerLetter == '0');
    const bool vulnerableTwoLevel = g.bidderHcp >= 4 && ourSideVulnerable() &&
                                    ctx.lastBidLevel == '2' && ourSeatMark() == kUnset &&
                                    ourConvention("myACOLF");
    if (theirSideFlagFBit() || g.bidderPoints >= 10 || g.bidDecidedFlag || g.callLevel < '2' ||
        ourDoubleStands || ourStage() > 3 || ctx.gameForcing || vulnerableTwoLevel) {
        finalRulesCall(ctx);
        return;
    }
    // 3. Partner's bid of their suit is answered; otherwise a weak hand passes.
    if (FinalRulesContext::partnerBidLast() && g.callStrain == ctx.theirStrain) {
        finalRulesCall(ctx);
        return;
    }
    finalRulesGuardedPass();
}
