// The last rules of the fifth call's main rules. Without a cue bid by our side: a game that a
// limited hand cannot improve on is left alone after our jump, then the hand-over to the
// secondary rules and the fallback rules. With a cue bid: the pass of a limited balanced hand,
// six with the controls, the next cue bid, the ace ask, or our suit.

#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_fallback_rules.h"
#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/fifth_call/fifth_call_secondary_rules.h"

#include "engine/bidding/fifth_call/main_later_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/answer_in_unnamed_suit.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Rules 210 and 211: game reached after our jump, a limited hand, the opponents' seat mark
// clear, no slam conversation.
void gameAfterOurJump(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    const bool limitedGame = ctx.savedAStrain != ctx.lastBidStrain && ourSlamAskState() == kUnset &&
                             isGameContract() && g.bidderPoints <= 15 &&
                             theirSeatMark() == kUnset && ourSideMadeJumpBid() && high != kNoStrain;
    if (!limitedGame) return;
    // 210 Our suit outranks the current strain: our suit.
    if (high > g.callStrain) {
        ctx.bidAtHeldLevel(high, true);
        return;
    }
    // 211 Otherwise pass.
    ctx.pass();
}

// Rules 213, 215 and 216: the cue-bidding sequence at our fourth call or later.
void afterOurCueBid(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    // 213 Our 3NT after our jump in a minor, a balanced 15 at most: pass.
    if (ourStage() == 4 && ctx.lastCallLevel == '3' && ctx.lastCallStrain == kNotrumpLetter &&
        high != kNoStrain && high < kHeartLetter && ctx.lastBidStrain < kHeartLetter &&
        ourSideMadeJumpBid() && g.bidderHcp <= 15 && isBalanced() &&
        !ourConvention("myZelInvMinorR")) {
        ctx.pass();
        return;
    }
    // 215 Every control held, first and second round: six of our suit.
    if (controlCheckA() && secondRoundControlCheck() && namesStrain(high)) {
        ctx.bid('6', high, true);
        return;
    }
    // 216 The next cue bid below five of it; without one the ace ask; else our suit. With no
    // suit of ours to bid, the seat passes. The choice falls back on our agreed suit, and with
    // none agreed it names no strain: there is no cue bid to make.
    const char cue = chooseBidSuit(0, true);
    if (namesStrain(cue) &&
        (g.callLevel <= '4' || (g.callLevel == '5' && g.callStrain <= cue))) {
        ctx.bidAtHeldLevel(cue, true);
    } else if (cue == '0' && g.combinedPoints >= 19 && !slamAskUnsafe()) {
        ctx.askForAces(true);
    } else if (namesStrain(high)) {
        ctx.bidAtHeldLevel(high, true);
    } else {
        ctx.pass();
    }
}

}  // namespace

void mainClosingRulesAndHandOver(FifthCallMainContext& ctx) {
    if (ctx.ended) return;
    // 214 A cue bid made before our fourth call goes the way of an auction without one.
    if (ctx.cueBidMade && ourStage() >= 4) {
        afterOurCueBid(ctx);
        return;
    }
    gameAfterOurJump(ctx);
    if (ctx.ended) return;
    // 212 The hand-over. The secondary rules first: a pass they ask for is recorded here, a
    // call they made ends the rule set. Then a refusal to bid on ends it without a call (the
    // closing steps pass); otherwise the fallback rules make the call.
    Flag passWanted = 0;
    fifthCallSecondaryRules(ctx.decided, passWanted);
    if (passWanted != 0) {
        // Partner's answer to our 4NT in a suit we never named is not left in (the pass over
        // their Michaels cue bid would leave it): our suit, or the asker's own, instead.
        std::int32_t sideAces = 0;
        storedAceCountOfSide(sideAces);
        const char suit = takeOurSuitOverAnswerInUnnamedSuit(sideAces);
        if (suit != kNoStrain) {
            ctx.bid('1', suit, true);
            return;
        }
        ctx.pass();
        return;
    }
    if (ctx.decided != 0 || sharedGlobal().keepContractMark) {
        ctx.handedOver();
        return;
    }
    fifthCallFallbackRules(ctx.decided);
    ctx.handedOver();
}
