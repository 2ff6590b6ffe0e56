// The situation block's first rules: a jump when our side has named no suit, 3NT with the
// suits stopped, and the competitive rules over the opponents' bidding (A1 to A14). None of
// them tests the decided byte: a rule here that fires after the jump replaces its strain or
// asks for a pass.
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The current bid is the opponents', not marked doubled.
bool currentBidTheirsUndoubled() {
    return currentBidByOpponent() && sharedGlobal().callBidder != kDoubledMark;
}

// A1 to A14, the first that fires ends them.
void competitiveRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool ourHighSet = ctx.ourHigh != kNoStrain;
    const bool majorAgreed = isMajorLetter(ctx.ourHigh);
    const bool quietSides = g.auctionCharC == '0';
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;

    // A1. Partner's one-level major raised by us, their one-level suit cue-bid at the three
    // level by us, and 13 or fewer combined: pass.
    if (ourHighSet && quietSides && ctx.lastBid.strain == ctx.lastCall.strain &&
        isMajorLetter(ctx.lastBid.strain) && lastBidByPartner(ctx) && ctx.lastBid.level == '1' &&
        ourMarkIsPartner() && ctx.callA.strain == ctx.theirBid.strain &&
        ctx.theirBid.level == '1' && ctx.callA.level == '3' && combined <= 13) {
        ctx.askForPass();
        return;
    }
    if (quietSides) {
        // A2. Partner's three-level bid in competition with three of our agreed major and
        // 12 combined: the major.
        if (ctx.lastCallLength >= 3 && combined >= 12 && !ctx.quietAuction() &&
            lastCallByPartner(ctx) && ctx.lastCall.level == '3' && majorAgreed &&
            ctx.ourHigh == ctx.lastBid.strain && g.callLevel <= '3' && noJumpByUs() &&
            ourMarkIsPartner()) {
            ctx.choose(ctx.ourHigh);
            return;
        }
        // A3. Their two-level bid over partner's call, a balanced minimum with their suit
        // stopped: notrump.
        if (ctx.lastCallLength <= 4 && combined <= 12 && hcp <= 12 && majorAgreed &&
            lastCallByPartner(ctx) && ctx.theyHaveBid() && g.callLevel == '2' &&
            currentBidTheirsUndoubled() && noJumpByUs() && isBalanced() &&
            checkTheirTransferOrBrozel(true) && theirHighestSuitBid() != kNoStrain) {
            ctx.choose(kNotrumpLetter);
            return;
        }
        // A4. A balanced 10 to 12 with their suit stopped after our one-level start, support
        // doubles off: notrump. Over their notrump there is no suit of theirs to stop.
        if (ourHighSet && ctx.ourHigh != ctx.lastBid.strain && ctx.lastCallLength <= 4 &&
            hcp >= 10 && hcp <= 12 && lastCallByPartner(ctx) && !ctx.quietAuction() &&
            g.callLevel <= '2' && noJumpByUs() && ctx.callA.level == '1' && isBalanced() &&
            checkTheirTransferOrBrozel(true) && !ourConvention("mySupportDbF")) {
            ctx.choose(kNotrumpLetter);
            return;
        }
        // A5. Five cards of our agreed major over their three-level bid below it: the major.
        if (ctx.lastCallLength >= 5 && combined >= 10 && majorAgreed &&
            ctx.ourHigh > g.callStrain && ctx.theyHaveBid() && g.callLevel == '3' &&
            currentBidTheirsUndoubled() && noJumpByUs()) {
            ctx.chooseFirm(ctx.ourHigh);
            return;
        }
        // A6. Four cards of our agreed major over their low bid: the major, to game after our
        // one-level start while they have bid little.
        if (ctx.lastCallLength >= 4 && combined >= 10 && majorAgreed && lastCallByPartner(ctx) &&
            !ctx.quietAuction() && g.callLevel <= '2' && currentBidTheirsUndoubled() &&
            noJumpByUs()) {
            if (ctx.callA.level == '1' && theirStage() <= 2) {
                if (lastCallIs(ctx, '2', ctx.ourHigh)) setOurJumpBid();
                ctx.chooseFirm('4', ctx.ourHigh);
            } else {
                ctx.chooseFirm(ctx.ourHigh);
            }
            return;
        }
        // A7. Partner's minor with no more cards there than in our major: back to the major.
        if (majorAgreed && ctx.ourHigh != g.callStrain && !ctx.quietAuction() &&
            currentBidByPartner() && isMajorLetter(ctx.lastBid.strain) &&
            isMinorLetter(ctx.lastCall.strain) && ctx.lastBidLength >= ctx.lastCallLength &&
            g.callLevel <= '3' && noJumpByUs()) {
            ctx.chooseFirm(ctx.ourHigh);
            return;
        }
        // A8. Partner's new suit with no better fit than our major, after their bid: our
        // major again.
        if (ctx.lastBid.strain != ctx.lastCall.strain && isMajorLetter(ctx.lastBid.strain) &&
            ctx.lastBid.strain > g.callStrain && ctx.lastCallLength <= ctx.lastBidLength + 1 &&
            ctx.lastCallLength <= 4 && combined >= 10 && lastCallByPartner(ctx) &&
            !currentBidByPartner() && majorAgreed && ctx.theyHaveBid() && g.callLevel <= '3' &&
            noJumpByUs() && theirSideBidFlag()) {
            raiseOurHighestSuitBid(ctx.lastBid.strain);
            ctx.chooseFirm(ctx.lastBid.strain);
            return;
        }
        // A9. We cue-bid their suit; partner's three-level call, shortness in their suit and
        // 12 combined: raise partner.
        if (combined >= 12 && lastCallByPartner(ctx) && majorAgreed && g.callLevel == '3' &&
            noJumpByUs() && ctx.callA.strain == ctx.theirStrain &&
            ctx.callA.strain != kNotrumpLetter && ctx.theirBid.level < ctx.callA.level &&
            theirSeatMark() != kUnset && lengthOf(ctx.theirBid.strain) <= 2) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            ctx.choose(ctx.lastCall.strain);
            return;
        }
        // A10. Partner's new suit, short in it, with five cards of our last bid: our suit.
        if (combined >= 10 && ctx.lastCallLength <= 2 &&
            ctx.lastBid.strain != ctx.lastCall.strain && ctx.lastCall.strain != kNotrumpLetter &&
            !ctx.quietAuction() && ctx.lastBidLength >= 5 && g.callLevel <= '2' &&
            ctx.callA.strain != ctx.theirStrain) {
            raiseOurHighestSuitBid(ctx.lastBid.strain);
            ctx.chooseFirm(ctx.lastBid.strain);
            return;
        }
    }
    // A11. A weak hand in competition after partner's call in our agreed major: pass.
    if (!(!quietSides && ourHighSet) &&
        ((ctx.lastCallLength >= 5 && combined <= 10) ||
         (ctx.lastCallLength <= 4 && combined <= 12 && hcp <= 12)) &&
        lastCallByPartner(ctx) && majorAgreed && !ctx.quietAuction() && g.callLevel <= '3' &&
        noJumpByUs()) {
        ctx.askForPass();
        return;
    }
    // A12. Their three-level bid over our suit, 8 or fewer, no top honours in call A's suit
    // and no stopper in their suit: pass.
    if (ctx.lastCallLength < 7 && hcp <= 8 && ctx.theyHaveBid() && g.callLevel == '3' &&
        ctx.ourHigh == ctx.callA.strain && ctx.ourHigh != ctx.lastBid.strain &&
        !theirSideBidFlag() && ourSeatMark() == kUnset && callACard(ctx, 2) <= kQueen &&
        !ourSideMadeJumpBid() && ctx.theirBid.strain != kNotrumpLetter &&
        lengthOf(ctx.theirBid.strain) >= 2 && !checkTheirTransferOrBrozel(true)) {
        ctx.askForPass();
        return;
    }
    // A13. Three or more cards of their suit without a stopper and a minimum: pass.
    if (ctx.lastCallLength < 6 && combined <= 12 && majorAgreed && ctx.theyHaveBid() &&
        g.callLevel <= '3' && ourSeatMark() == kUnset &&
        ctx.theirBid.strain != kNotrumpLetter && !theirSideBidFlag() &&
        lengthOf(ctx.theirBid.strain) >= 3 && !checkTheirTransferOrBrozel(true)) {
        ctx.askForPass();
        return;
    }
    // A14. Five or more cards of our agreed major in competition: the major, at the cheapest
    // level with a minimum or over their forcing bid, else game.
    if (ctx.lastCallLength >= 5 && majorAgreed && combined >= 10 && !ctx.quietAuction() &&
        g.callLevel <= '3' && ourSeatMark() == kUnset) {
        const bool negativeDoubleHearts =
            ctx.lastCallLength == 5 && g.callLevel == '2' && ctx.ourHigh == kHeartLetter &&
            ctx.callA.strain == kHeartLetter && ctx.callA.level == '1' &&
            ctx.theirBid.strain < kHeartLetter && combined <= 14 && ourConvention("myNegDblF");
        if (combined < 13 || (theirSideBidFlag() && currentBidTheirsUndoubled()) ||
            negativeDoubleHearts) {
            ctx.chooseFirm('1', ctx.ourHigh);
        } else {
            if (g.callStrain <= ctx.lastCall.strain && ctx.lastCall.strain == ctx.ourHigh &&
                g.callLevel == '2') {
                setOurJumpBid();
            }
            ctx.chooseFirm('4', ctx.ourHigh);
        }
        return;
    }
}

}  // namespace

void situationCompetitiveRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();

    // S1. After our side's jump with no suit named and no seven-card suit: notrump with two
    // unbid suits stopped, or our six-card suit when call A ranks above partner's call.
    bool jumpChosen = false;
    if (ourSideMadeJumpBid() && ctx.ourHigh == kNoStrain && g.callLevel <= '3' &&
        ctx.sevenSuit == '0') {
        g.newBidLevel = '1';
        if (countStoppedUnbidSuits() == 2) {
            ctx.choose(kNotrumpLetter);
            jumpChosen = true;
        } else if (ctx.longLength >= 6 && ctx.callA.strain > ctx.lastCall.strain) {
            ctx.choose(ctx.longLetter);
            jumpChosen = true;
        }
    }
    if (!jumpChosen) {
        // From here the current suit is call A's.
        g.curSuit = strainIndex(ctx.callA.strain);
        // S2. A quiet auction, partner's raise of our minor after our other minor, 13 to 16
        // points and three suits stopped: 3NT; the constructive rules are then skipped.
        if (!ctx.decided && !g.levelBasic && g.callLevel < '4' && ctx.sevenSuit == '0' &&
            !theyHaveLastBid(ctx) && g.bidderPoints >= 13 && g.bidderPoints <= 16 &&
            isMinorLetter(ctx.callA.strain) && ctx.callA.strain != ctx.lastBid.strain &&
            ctx.lastCall.strain == ctx.lastBid.strain && isMinorLetter(ctx.lastCall.strain) &&
            stoppedSuitCount(false) >= 3) {
            ctx.choose('3', kNotrumpLetter);
            return;
        }
    }
    if (!ctx.passWanted) competitiveRules(ctx);
}
