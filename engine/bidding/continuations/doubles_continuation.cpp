#include "engine/bidding/continuations/doubles_continuation.h"

#include "engine/bidding/continuations/doubles_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Partner made our side's last bid.
bool partnerBidLast(const DoublesContext& ctx) {
    return ctx.ourBid.letter == partnerLetter();
}

// Partner doubled their bid over our side's suit bid, at the two level or lower, and they have
// made no conventional bid: the negative double auctions of steps 4 and 5.
bool partnerDoubledLowOverOurBid(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && ctx.ourCall.letter == kDoubledMark &&
           g.callLevel <= '2' && !theirSideBidFlag();
}

// Step 2. Partner's bid, their four-level contract in the suit they bid twice, no suit of our
// own yet, not vulnerable, and a six-card suit of ours with the ten or better second: the hand
// belongs to the answers by value, not to the rules after this one, so no call is made here.
bool fourLevelAnswerByValue(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '4' && g.callBidder != kDoubledMark && partnerBidLast(ctx) &&
           ctx.theirBid.strain == ctx.theirCallA.strain && ctx.longLength >= 6 &&
           ctx.ourBid.strain == kUnset && ctx.longLetter != ctx.theirBid.strain &&
           cardOf(ctx.longLetter, 2) >= kTen && !ourSideVulnerable();
}

// Step 3. Lebensohl: over their two-level opening in a major or notrump, a weak hand bids 2NT
// to sign off in its suit (not with four spades over their hearts).
bool lebensohlTwoNotrump(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myLebensohlF") || g.callLevel >= '3' ||
        (ctx.theirStrain != kHeartLetter && ctx.theirStrain != kSpadeLetter &&
         ctx.theirStrain != kNotrumpLetter) ||
        !ourSideFlagF() || g.bidderHcp > 6 ||
        (ctx.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4)) {
        return false;
    }
    sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
    doublesBidAt(ctx, '2', kNotrumpLetter);
    return true;
}

// Step 4. After partner's double of their bid over our suit: 3NT with 13 points, a double guard
// in their suit, no four-card major and fewer than three cards in partner's suit.
bool notrumpAfterPartnersDouble(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myNegDblF") || !isStrainChar(ctx.ourBid.strain) || ctx.longLength >= 6 ||
        g.bidderPoints < 13 || !checkTheirJacobyTransfer(false) ||
        lengthOf(kHeartLetter) >= 4 || lengthOf(kSpadeLetter) >= 4 || !partnerBidLast(ctx) ||
        g.auctionCharC != partnerLetter() || lengthOf(ctx.ourBid.strain) >= 3 ||
        !partnerDoubledLowOverOurBid(ctx)) {
        return false;
    }
    doublesBidAt(ctx, '3', kNotrumpLetter);
    return true;
}

// Step 5. Pass partner's double for penalties: short in partner's suit after partner's double
// (or a weak hand short in it over their two-level bid), with trumps good enough for the level.
bool passPartnersDoubleForPenalties(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myNegDblF") || !isStrainChar(ctx.ourBid.strain) || !partnerBidLast(ctx)) {
        return false;
    }
    const bool shortAfterDouble =
        g.auctionCharC == partnerLetter() && lengthOf(ctx.ourBid.strain) < 3;
    const bool weakOverTwoLevel =
        g.bidderHcp < 6 && ctx.theirBid.level == '2' && lengthOf(ctx.ourBid.strain) < 4;
    if ((!shortAfterDouble && !weakOverTwoLevel) || !enoughTricksInContractSuit() ||
        !lengthCoversCallLevel() || !partnerDoubledLowOverOurBid(ctx)) {
        return false;
    }
    passAndMarkContinuation();
    return true;
}

// Steps 2 to 90, the main path. A rule that hands the hand to the answers by value notes where
// they take it up and makes no call.
void mainPath(DoublesContext& ctx) {
    // Step 2. A four-level hand answered by its value: no later rule speaks for it.
    if (fourLevelAnswerByValue(ctx)) {
        sharedGlobal().bidDecidedFlag = 1;
        ctx.answerStep = 100;
        return;
    }
    // Step 3. Lebensohl 2NT.
    if (lebensohlTwoNotrump(ctx)) return;
    // Step 4. 3NT after partner's double.
    if (notrumpAfterPartnersDouble(ctx)) return;
    // Step 5. Penalty pass of partner's double.
    if (passPartnersDoubleForPenalties(ctx)) return;
    // Steps 10 to 29. Auctions with passed hands.
    if (passedHandsRules(ctx)) return;
    // Steps 30 to 49. The right-hand opponent passed since our bid, or game reached.
    if (rhoPassedAndGameRules(ctx)) return;
    // Step 90. No rule has called.
    doublesFallback(ctx);
}

}  // namespace

void continuationRulesWithDoubles() {
    decision_trace::note("continuationRulesWithDoubles");
    // Step 1. The values of the whole run.
    DoublesContext ctx = readDoublesContext();
    mainPath(ctx);
    // Steps 100, 101 and 150. The answers by value, from their entry or past it, and the strong
    // answers.
    if (ctx.answerStep == 100) {
        answerByValue(ctx);
    } else if (ctx.answerStep == 101) {
        answerByValuePastEntry(ctx);
    } else if (ctx.answerStep == 150) {
        strongAnswers(ctx);
    }
}
