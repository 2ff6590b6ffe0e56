// Responder's rebid after the rebid block, last group: our side's notrump and four-card
// support (X1 to X4, the raise tree in its own file), the game tries and late raises (Y1 to
// Y6) and partner's 1NT over our major (Z). Every rule acts only while no call is chosen.
#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_later_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_raise_tree.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

using namespace fourth_call_terms;

namespace {

// Four cards in partner's suit, or three in partner's major outside Acol.
bool supportForPartner(const FourthCallContext& ctx, bool majorByIndex) {
    const AGlobal& g = sharedGlobal();
    const bool major = majorByIndex ? (g.curSuit == kSpades || g.curSuit == kHearts)
                                    : isMajorLetter(ctx.ourCall.strain);
    return ctx.ourCallLength >= 4 || (ctx.ourCallLength == 3 && major && !ourConvention("myACOLF"));
}

// X1. A seven-card suit once partner's call has given it a meaning.
bool sevenCardSuit(FourthCallContext& ctx) {
    if (!sharedGlobal().userCallMeaningA || ctx.sevenSuit == '0') return false;
    sharedGlobal().bidDecidedFlag = 1;
    ctx.choose('1', ctx.sevenSuit);
    return true;
}

// X2. Support for partner after our notrump in a contested auction.
bool supportAfterOurNotrump(FourthCallContext& ctx) {
    if (ctx.theirCallA.strain == kUnset || !sharedGlobal().auctionFlagD ||
        ctx.ourCallA.strain != kNotrumpLetter || !supportForPartner(ctx, false)) {
        return false;
    }
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose('1', ctx.ourCall.strain);
    return true;
}

// X3. Pass with support after our notrump when the auction is not forcing (or at game).
bool passWithSupport(FourthCallContext& ctx) {
    if (!(isGameContract() || !ctx.gameForcing) || ctx.ourCallA.strain != kNotrumpLetter ||
        sharedGlobal().combinedPoints < 9 || !supportForPartner(ctx, true)) {
        return false;
    }
    ctx.wantPass();
    return true;
}

// Y1. A help-suit try in our major over partner's three of a minor after our 2NT.
void helpSuitTry(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(ctx.ourTopSuit) || ctx.ourTopSuit == ctx.ourCall.strain ||
        !isMinorLetter(ctx.ourCall.strain) || ctx.ourBidLength < 4 || g.bidderHcp < 10 ||
        !theirSideBidFlag() || !isPartner(g.callBidder) || ctx.ourCall.level != '3' ||
        !(ctx.ourCallA.level == '2' && ctx.ourCallA.strain == kNotrumpLetter) ||
        !ourConvention("myHelpSuitGF") || theirStage() != 1 || suitStopper(g.curSuit) ||
        !ourConvention("myModernTkOutResponseF")) {
        return;
    }
    ctx.choose(ctx.ourTopSuit);
}

// Y2. Our minor again with a balanced ten points and a five-card suit.
void ourMinorWithFiveCards(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // "myZelInMinorR" is not one of our switches: it reads off and the rule stands.
    if (ctx.theirBid.bidder != kUnset || !isMinorLetter(ctx.ourTopSuit) ||
        ctx.ourTopSuit == ctx.ourCall.strain || ctx.ourCall.strain == kNotrumpLetter ||
        ctx.longLength != 5 || g.bidderPoints != 10 || !isBalanced() || ctx.ourCall.level > '3' ||
        ourSideMadeJumpBid() || !firstUnbidSuitStopped() || ourConvention("myZelInMinorR")) {
        return;
    }
    ctx.choose(ctx.ourTopSuit);
}

// Y3. Five of our long minor in competition (Advanced only).
void fiveOfOurMinor(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    // "ACOLF" is not one of our switches: five clubs never goes with five cards.
    const bool length = ctx.ourBidLength >= 6 || (ctx.ourBidLength == 5 && top == kDiamondLetter) ||
                        (ctx.ourBidLength == 5 && top == kClubLetter && ourConvention("ACOLF"));
    if (!isMinorLetter(top) || top == ctx.ourCall.strain || ctx.ourCall.strain == kNotrumpLetter ||
        !opponentsBid(ctx) || !g.levelAdvanced || !length || g.combinedPoints < 15 ||
        ourSeatMark() != kUnset || isPassedHand() || !checkTheirTransferOrBrozel(true)) {
        return;
    }
    g.bidDecidedFlag = 1;
    ctx.choose('5', top);
}

// Our top suit is named and differs from partner's suit, which is not notrump.
bool ownSuitBesidePartners(const FourthCallContext& ctx) {
    return ctx.ourTopSuit != kNoStrain && ctx.ourTopSuit != ctx.ourCall.strain &&
           ctx.ourCall.strain != kNotrumpLetter;
}

// Y4. A weak passed hand repeats our suit once the opponents are in (Advanced only).
void passedHandOurSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ownSuitBesidePartners(ctx) || !g.levelAdvanced || ctx.ourBidLength < 4 ||
        ctx.ourBidLength > 5 || g.bidderHcp > 8 || !isPassedHand() || theirStage() < 2) {
        return;
    }
    ctx.choose(ctx.ourBid.strain);
}

// Y5. Our major again after partner's call was doubled (support doubles played).
void majorAfterDoubledCall(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(ctx.ourTopSuit) || !ourConvention("mySupportDbF") || ctx.longLength < 5 ||
        ctx.ourCall.bidder != kDoubledMark || g.combinedPoints < 10 || theirSeatMark() == kUnset ||
        g.callLevel > '2' || theirStage() < 2) {
        return;
    }
    ctx.choose(ctx.ourTopSuit);
}

// Y6. Our last bid suit by the opponents' stage (Advanced only): game with values, a pass
// with a fit over their second suit, else our suit at four or the cheapest level.
void ourSuitByTheirStage(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ownSuitBesidePartners(ctx) || !g.levelAdvanced || ctx.ourBidLength < 4 ||
        g.bidderPoints < 7) {
        return;
    }
    if ((ourSeatMark() != kUnset || isPassedHand()) && theirStage() >= 3) return;
    if (theirStage() < 2) return;
    const char bid = ctx.ourBid.strain;
    char level = '1';
    if (g.combinedPoints >= 13) {
        level = '4';
    } else if (bid < g.callStrain && ctx.theirCallA.level == '2' &&
               ctx.theirCallA.strain < ctx.ourCall.strain &&
               ctx.theirCallA.strain != ctx.theirBid.strain && ctx.ourCallLength >= 3 &&
               partnerCard(ctx, 1) >= kJack) {
        ctx.wantPass();
        return;
    } else if (g.combinedPoints >= 9 || bid >= g.callStrain || ctx.theirCallA.level != kUnset ||
               ctx.ourCallLength >= 4 || ctx.ourBidLength >= 6) {
        level = '4';
    }
    g.bidDecidedFlag = 1;
    if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < bid)) setOurJumpBid();
    ctx.choose(level, bid);
}

// Z. Partner's 1NT over our major: our major again, a jump to three with 12 or more.
void majorOverPartnersOneNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.ourTopSuit != kNoStrain || ctx.ourCall.strain != kNotrumpLetter ||
        ctx.ourCall.level != '1' || ctx.ourBidLength < 4 || !isMajorLetter(ctx.ourBid.strain) ||
        g.combinedPoints < 10 || g.bidderHcp < 9 || opponentsBid(ctx)) {
        return;
    }
    if (g.combinedPoints >= 12) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    g.bidDecidedFlag = 1;
    ctx.choose(ctx.ourBid.strain);
}

using Rule = void (*)(FourthCallContext&);
constexpr Rule kGameTries[] = {helpSuitTry,
                               ourMinorWithFiveCards,
                               fiveOfOurMinor,
                               passedHandOurSuit,
                               majorAfterDoubledCall,
                               ourSuitByTheirStage,
                               majorOverPartnersOneNotrump};

}  // namespace

FourthCallRoute supportRaiseTreeAndGameTryGroup(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // X1 to X3 go straight on to the game tries when they decide.
    const bool decided =
        ctx.callChosen || sevenCardSuit(ctx) || supportAfterOurNotrump(ctx) || passWithSupport(ctx);
    // X4. The raise tree, with a fit and 10 or more combined points.
    if (!decided && !g.keepContractMark && g.combinedPoints >= 10 && supportForPartner(ctx, true)) {
        const FourthCallRoute route = fourthCallRaiseTree(ctx);
        if (route != FourthCallRoute::NextGroup) return route;
    }
    for (Rule rule : kGameTries) {
        if (ctx.callChosen) break;
        rule(ctx);
    }
    return FourthCallRoute::NextGroup;
}
