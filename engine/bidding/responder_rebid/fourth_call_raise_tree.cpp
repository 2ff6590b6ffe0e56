// The fourth call's raise tree (X5 to X12) with the level-to-game step (x) and the decided
// mark. The first rule that applies decides; "choose" sets the strain and the chosen flag.
#include "engine/bidding/responder_rebid/fourth_call_raise_tree.h"

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_later_terms.h"
#include "engine/bidding/responder_rebid/passed_hand_fourth_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace fourth_call_terms;

namespace {

// How a step of the tree ended.
enum class Tree {
    Open,          // nothing decided yet: the next step runs
    Done,          // decided, or nothing chosen on purpose: step x and the mark follow
    MarkOnly,      // decided: the decided mark at once, no step x
    PassedAtOnce,  // the pass is made: the driver's run ends
};

bool topSet(const FourthCallContext& ctx) {
    return ctx.ourTopSuit != kNoStrain;
}
bool elevenFlatOrTwelve() {
    const std::int32_t combined = sharedGlobal().combinedPoints;
    return combined >= 12 || (combined == 11 && fourThreeThreeThree());
}

// X5. After our jump bid, our major over partner's three-level minor.
Tree ourMajorAfterJump(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourSideMadeJumpBid() || g.callLevel != '3' || !isMinorLetter(ctx.ourBid.strain) ||
        ctx.ourBid.strain == ctx.ourCallA.strain || !isMajorLetter(ctx.ourTopSuit) ||
        g.bidderPoints > 18) {
        return Tree::Open;
    }
    ctx.choose('1', ctx.ourTopSuit);
    return Tree::Done;
}

// X6. Game in partner's major over the opponents' bidding.
bool gameInPartnersMajor(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    if (isGameContract() || top == kNoStrain || isMajorLetter(top) || ctx.ourCallLength <= 3 ||
        top == ctx.ourCall.strain || isMinorLetter(ctx.ourCall.strain) || g.combinedPoints <= 11 ||
        !opponentsBid(ctx)) {
        return false;
    }
    if ((g.callLevel == '2' && ctx.ourCall.level == '2') ||
        (g.callLevel == '3' && g.callStrain < ctx.ourCall.strain)) {
        setOurJumpBid();
    }
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    ctx.choose('4', ctx.ourCall.strain);
    return true;
}

// X7 to X11.
Tree notrumpAndMajorGames(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    // X7. Notrump with our minor agreed, their suit and the unbid suit stopped.
    if (g.callLevel <= '3' && isMinorLetter(top) && ctx.ourCallLength <= 3 &&
        top != ctx.ourCall.strain && majorOrNotrump(ctx.ourCall.strain) && g.combinedPoints >= 12 &&
        opponentsBid(ctx) && checkTheirTransferOrBrozel(false) && firstUnbidSuitStopped()) {
        ctx.choose('1', kNotrumpLetter);
        return Tree::Done;
    }
    // X8. Spades over partner's three hearts in a two-over-one auction.
    if (top == kHeartLetter && ctx.twoOverOne && lengthOf(ctx.ourBid.strain) >= 3 &&
        currentCallIs('3', kHeartLetter) && isPartner(g.callBidder) &&
        ctx.ourBid.strain == kSpadeLetter && g.combinedPoints >= 12 && ctx.longSuit == kHearts &&
        ctx.longLength <= 5 && ctx.ourCallA.strain == kHeartLetter && !bothOtherSuitsStopped() &&
        unbidSuitFiveOrGoodFour() != kNoStrain) {
        raiseOurHighestSuitBid(kSpadeLetter);
        ctx.choose('1', kSpadeLetter);
        return Tree::Done;
    }
    // X9. Spades with hearts agreed and three spades.
    if (!isGameContract() && g.callLevel <= '3' && top == kHeartLetter && ctx.ourCallLength >= 4 &&
        !opponentsBid(ctx) && ctx.ourBidLength >= 3 && ctx.ourBid.strain == kSpadeLetter &&
        elevenFlatOrTwelve()) {
        ctx.choose('1', kSpadeLetter);
        return Tree::Done;
    }
    // X10. Their notrump over our two-level start with Brozel: nothing chosen.
    if (ctx.theirBid.strain == kNotrumpLetter && ctx.ourCallA.level == '2' && isMajorLetter(top) &&
        ctx.ourCallLength <= 5 && g.combinedPoints <= 15 && theirHighestSuitBid() == kNoStrain &&
        ourConvention("myBrozelF")) {
        return Tree::Done;
    }
    // X11. Major game.
    if (ctx.ourCallA.level >= '2' && !isGameContract() && isMajorLetter(top) &&
        ctx.ourCallLength >= 4 && elevenFlatOrTwelve() && theirHighestSuitBid() == kNoStrain &&
        ourSeatMark() == kUnset) {
        if (ctx.ourCall.level == '2' && top == ctx.ourCall.strain) {
            if (isPartner(g.callBidder)) setOurJumpBid();
        } else if (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < top)) {
            setOurJumpBid();
        }
        ctx.choose('4', top);
        return Tree::Done;
    }
    return Tree::Open;
}

// X12 a and b.
Tree passOrFlatNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    // a. Partner's preference to our first suit at three with a minimum: pass.
    if (g.callLevel >= '3' && g.combinedPoints <= 14 && isMinorLetter(ctx.ourBid.strain) &&
        ctx.ourBid.bidder != kUnset && ctx.ourBid.strain != ctx.ourCallA.strain && topSet(ctx) &&
        top == ctx.ourCallA.strain && ctx.theirBid.strain != kUnset && firstUnbidSuitStopped()) {
        ctx.wantPass();
        return Tree::Done;
    }
    // b. A flat hand with all suits stopped after our own first response.
    if (g.actingLetter == ctx.ourCallA.bidder && topSet(ctx) && top != ctx.ourBid.strain &&
        g.callLevel == '2' && ctx.ourCallA.strain != kNotrumpLetter && g.bidderHcp >= 10 &&
        g.bidderHcp <= 13 && !opponentsBid(ctx) && fourThreeThreeThree() &&
        stoppedSuitCount(true) == 4 && !ourSideMadeJumpBid()) {
        if (g.bidderHcp == 11) {
            ctx.choose(kNotrumpLetter);
            return Tree::Done;
        }
        if (g.bidderHcp == 12) {
            setJumpShift(kNotrumpLetter);
            ctx.choose('3', kNotrumpLetter);
            return Tree::Done;
        }
        ctx.choose(top);
        return Tree::MarkOnly;
    }
    return Tree::Open;
}

// X12 d1 to d5: our major agreed.
Tree majorAgreed(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const bool quiet = !opponentsBid(ctx);
    // d1. A new suit of ours is short: our major at the cheapest level with game values.
    if (quiet && ctx.ourCallLength >= 4 && g.combinedPoints >= 13 && top != ctx.ourBid.strain &&
        ctx.ourBidLength <= 1) {
        ctx.choose('1', top);
        return Tree::Done;
    }
    // d2. The same with a weak hand: pass.
    if (ctx.ourCallLength <= 5 && quiet && g.bidderHcp <= 9 && top != ctx.ourBid.strain &&
        ctx.ourBidLength <= 1) {
        ctx.wantPass();
        return Tree::Done;
    }
    // d3. 3NT after our own two-level response, balanced with both other suits stopped.
    if (g.callLevel == '2' && ctx.ourCallLength <= 4 && quiet &&
        g.actingLetter == ctx.ourCallA.bidder && g.bidderHcp >= 12 && g.bidderHcp <= 18 &&
        top != ctx.ourBid.strain && isBalanced() && bothOtherSuitsStopped()) {
        setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return Tree::Done;
    }
    // d4. Our good minor below the major, showing a second suit.
    if (g.combinedPoints >= 13 && isMinorLetter(ctx.ourBid.strain) &&
        ctx.theirBid.bidder == kUnset && top != ctx.ourBid.strain && ctx.ourBidLength >= 4 &&
        cardOf(ctx.ourBid.strain, 1) >= kJack && ctx.ourBid.strain < top) {
        ctx.choose(ctx.ourBid.strain);
        return Tree::Done;
    }
    // d5. Game in the major, or an ace ask with slam values.
    const bool theirOneNotrumpOpening = ctx.theirBid.strain == kNotrumpLetter &&
                                        theirSeatMark() != kUnset && ctx.theirBid.level == '1';
    if (g.combinedPoints >= 13 && quiet && !theirOneNotrumpOpening) {
        if (g.combinedPoints >= 18 && aceCount() >= 2 && !slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.callChosen, ctx.strain);
        } else {
            ctx.choose('4', top);
        }
        return Tree::Done;
    }
    return Tree::Open;
}

// X12 d8. Raise of our last bid suit with three or more cards.
Tree raiseOurLastSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const char bid = ctx.ourBid.strain;
    const bool lengthOk = ctx.ourBidLength >= 4 ||
                          (ctx.ourBidLength == 3 &&
                           (!ourConvention("myACOLF") ||
                            (partnerCard(ctx, 1) >= kQueen && topSet(ctx) && lengthOf(top) <= 5)));
    if (!(top == kNoStrain || isMinorLetter(top)) || g.callLevel > '3' || g.combinedPoints < 10 ||
        !majorOrNotrump(bid) || !lengthOk) {
        return Tree::Open;
    }
    char level = '1';
    if ((ctx.ourCall.level == '3' && ctx.theirBid.level == '3' && g.combinedPoints >= 12) ||
        (g.combinedPoints == 11 && fourThreeThreeThree())) {
        level = '4';
        if (g.callLevel == '3' && g.callStrain < bid) setJumpShift(bid);
    }
    raiseOurHighestSuitBid(bid);
    ctx.choose(level, bid);
    return Tree::Done;
}

// X12 d9 to d12.
Tree twoOverOneAndCueBids(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    // d9. Spades over partner's hearts in a two-over-one auction, else a pass when weak.
    if (ctx.twoOverOne && ctx.ourCallA.strain == ctx.ourCall.strain && !ourSideMadeJumpBid()) {
        if (top == kHeartLetter && g.combinedPoints >= 10 && g.callLevel <= '3' &&
            g.callStrain == kHeartLetter && g.callBidder == ctx.ourBid.bidder &&
            ctx.ourBid.strain == kSpadeLetter && ctx.ourBidLength >= 4) {
            raiseOurHighestSuitBid(kSpadeLetter);
            ctx.choose(kSpadeLetter);
            return Tree::Done;
        }
        if (g.bidderPoints <= 11) {
            ctx.wantPass();
            return Tree::Done;
        }
    }
    // d10. Notrump with four-card support: 3NT balanced, else the cheapest.
    const bool balanced = isBalanced();
    const std::int32_t points = g.bidderPoints;
    const bool shapeAndValues =
        (!balanced && points >= 14 && points <= 15) ||
        (balanced && points >= 11 && points <= 12 && g.callLevel <= '2' && !isPassedHand());
    if (ctx.ourBid.strain != ctx.ourCallA.strain && topSet(ctx) && !opponentsBid(ctx) &&
        ctx.ourCallLength == 4 && shapeAndValues && !theirSideBidFlag()) {
        if (balanced) {
            setJumpShift(kNotrumpLetter);
            ctx.choose('3', kNotrumpLetter);
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
        return Tree::Done;
    }
    // d11. A cue bid of their suit with our minor agreed and their suit unstopped.
    if (opponentsBid(ctx) && isMinorLetter(top) && g.callLevel <= '3' &&
        isPartner(ctx.ourBid.bidder) && g.combinedPoints >= 15 && top == g.callStrain &&
        isPartner(g.callBidder) && !checkTheirTransferOrBrozel(false)) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        ctx.choose('1', ctx.theirStrain);
        return Tree::Done;
    }
    // d12. Showing the ace of the other major (Advanced only), else a pass.
    if (g.levelAdvanced && ctx.ourBid.strain != ctx.ourCallA.strain && opponentsBid(ctx) &&
        g.callLevel == '3' && isMinorLetter(top) && ctx.ourCallLength <= 4 &&
        isMinorLetter(g.callStrain) && g.combinedPoints >= 13 &&
        !checkTheirTransferOrBrozel(false) && balanced && aceCount() >= 2) {
        g.newBidLevel = '1';
        if (ctx.ourBid.strain == kHeartLetter && cardOf(kSpadeLetter, 1) == kAce) {
            ctx.choose(kSpadeLetter);
        } else if (ctx.ourBid.strain == kSpadeLetter && cardOf(kHeartLetter, 1) == kAce) {
            ctx.choose(kHeartLetter);
        } else {
            ctx.wantPass();
        }
        return Tree::Done;
    }
    return Tree::Open;
}

// X12 d13. In competition, partner's raise of our top suit: our major, our top suit after
// partner's double of their notrump, or a pass unless five of our minor may follow.
Tree inCompetition(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    if (!opponentsBid(ctx)) return Tree::Open;
    const bool partnersRaise =
        rhoPassedSinceMyBid() && top == g.callStrain && isPartner(g.callBidder);
    if (isMinorLetter(top) && ctx.ourBidLength >= 3 && ctx.ourCallD.level >= '3' &&
        g.combinedPoints >= 9 && majorOrNotrump(ctx.ourBid.strain) && partnersRaise &&
        (ctx.ourBidLength >= 4 || !ourConvention("myACOLF"))) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        ctx.choose(ctx.ourBid.strain);
        return Tree::Done;
    }
    const bool room =
        g.callLevel < '4' || (g.callLevel == '4' && ctx.theirStrain < top && topSet(ctx));
    if (room && topSet(ctx) && g.combinedPoints >= 11 && g.bidderHcp <= 12 && partnersRaise &&
        ctx.theirBid.strain == kNotrumpLetter && partnerHasDoubled()) {
        ctx.choose(top);
        return Tree::Done;
    }
    if (topSet(ctx) && g.bidderPoints <= 12 && g.bidderHcp <= 12 && partnersRaise) {
        const bool fiveOfMinorMayFollow =
            (g.callLevel <= '2' && ctx.ourCallLength >= 5 && g.combinedPoints >= 14 &&
             ourSeatMark() == partnerLetter()) ||
            (g.callLevel == '4' && ctx.theirBid.level == '1' && isMinorLetter(top) &&
             ctx.ourCallLength <= 4 && g.combinedPoints >= 10 && top == ctx.ourCallA.strain &&
             ctx.ourBid.level == '2' && ctx.ourBid.strain == kNotrumpLetter &&
             ourSeatMark() == partnerLetter());
        if (!fiveOfMinorMayFollow) {
            ctx.wantPass();
            return Tree::Done;
        }
    }
    return Tree::Open;
}

// X12 d14 and d15: five of our minor, or a new side suit, in a two-over-one auction.
Tree minorGameOrSideSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    if (!isMinorLetter(top) || !ctx.twoOverOne) return Tree::Open;
    if (g.combinedPoints >= 16 && g.callLevel <= '4' && top != ctx.ourBid.strain &&
        ctx.ourCallLength >= 5 && firstUnbidSuitWithStopper() != '0') {
        ctx.choose('5', top);
        return Tree::Done;
    }
    const char side = firstSideSuitWithHonour();
    if (!opponentsBid(ctx) && g.combinedPoints >= 12 && isSuitLetter(side) && side >= top) {
        ctx.choose('1', side);
        return Tree::Done;
    }
    return Tree::Open;
}

// X12 d16, the raise of partner's suit and what it becomes: (1) to (8) in order.
Tree raiseAdjustments(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const char partners = ctx.ourCall.strain;
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t length = ctx.ourCallLength;
    const std::int32_t aces = aceCount();
    // (1) Game in partner's major with 13 or 14.
    if (combined >= 13 && combined <= 14 && length >= 4 && isMajorLetter(partners) &&
        (!ourConvention("myNegDblF") ||
         (isPartner(ctx.ourBid.bidder) && lastOpponentBidByLho() && rhoIsPassedHand()))) {
        g.newBidLevel = '4';
        setOurJumpBid();
    } else if (ctx.theirBid.bidder != kUnset && combined >= 17 && combined <= 20 && length >= 4 &&
               isMinorLetter(top) && top == partners && g.callLevel == '3' && !shortSomewhere() &&
               !checkTheirJacobyTransfer(true)) {
        // (2) Five of our minor without their suit stopped.
        g.newBidLevel = '5';
        setOurJumpBid();
    } else if (topSet(ctx) && combined >= 21 && length >= 4 && top == partners &&
               (aces >= 3 || (aces == 2 && top > kClubLetter)) && !slamAskUnsafe()) {
        // (3) Slam values: ask for aces.
        askForAcesFourNotrump(ctx.callChosen, ctx.strain);
    } else if (combined >= 16 && length >= 4 && isMinorLetter(partners) && partners == top &&
               g.callLevel == '3' && partnerCard(ctx, 2) >= kJack && aces <= 1 && slamAskUnsafe()) {
        // (4) Five of the minor when an ace ask is unsafe.
        g.newBidLevel = '5';
        setOurJumpBid();
    } else if (g.bidderHcp >= 13 && g.bidderHcp <= 18 && top == partners && !isMajorLetter(top) &&
               g.callLevel <= '3' && !shortSomewhere() && theirHighestSuitBid() != kNoStrain &&
               checkTheirJacobyTransfer(true) && stoppedSuitCount(false) >= 3) {
        // (5) Notrump with their suit well stopped.
        ctx.strain = kNotrumpLetter;
    } else if (g.bidderHcp <= 12 && top == kNoStrain && g.callLevel == '2' && !shortSomewhere() &&
               ctx.theirBid.bidder == kUnset && ctx.ourBid.strain == partners &&
               isMinorLetter(partners) && length <= 3) {
        // (6) Partner's minor raised with a flat minimum: pass, or notrump.
        if (isMajorLetter(ctx.ourCallA.strain) && isBalanced()) return Tree::PassedAtOnce;
        ctx.strain = kNotrumpLetter;
        raiseOurHighestSuitBid(kNoStrain);
    } else if (isMajorLetter(top) && ctx.ourCall.level == '4' && top == partners &&
               isPartner(g.callBidder) && theirSeatMark() != kUnset && hasVoid() && aces <= 2) {
        // (7) Partner's game over their opening, with a void and few aces: pass.
        return Tree::PassedAtOnce;
    } else if (combined >= 16 && length >= 5 && isMinorLetter(partners) && partners == top &&
               g.callLevel == '3' && theirSeatMark() != kUnset && ctx.theirCallA.bidder == kUnset &&
               checkTheirTransferOrBrozel(true)) {
        // (8) Five of our minor with their suit stopped.
        g.newBidLevel = '5';
        setOurJumpBid();
    }
    ctx.callChosen = 1;
    return Tree::Done;
}

// X12 d16.
Tree raiseOrGame(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const std::int32_t length = ctx.ourCallLength;
    const bool rhoPassed = rhoPassedSinceMyBid();
    // A good five-card fit in our top suit after partner's raise: game with a jump.
    if (rhoPassed && g.combinedPoints >= 15 && partnerCard(ctx, 2) >= kQueen && length >= 5 &&
        ctx.theirCallA.bidder == kUnset && ourSeatMark() == partnerLetter() && topSet(ctx) &&
        top != ctx.ourBid.strain && g.callLevel == '2') {
        setOurJumpBid();
        ctx.choose('4', top);
        return Tree::Done;
    }
    // 3NT, balanced with their suit well stopped.
    if (topSet(ctx) && !ourConvention("mySupportDbF") && g.callLevel == '2' && length <= 4 &&
        isPartner(g.callBidder) && checkTheirJacobyTransfer(true) && isBalanced() &&
        g.bidderHcp >= 13) {
        setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return Tree::Done;
    }
    // Notrump over partner's minor raise with their suit stopped.
    if (top == kNoStrain && !ourConvention("mySupportDbF") && g.callLevel == '2' && length <= 3 &&
        rhoPassed && isPartner(g.callBidder) && isMinorLetter(ctx.ourBid.strain) &&
        ctx.ourBid.strain == ctx.ourCall.strain && g.bidderHcp >= 11 && g.bidderHcp <= 12 &&
        isBalanced() && checkTheirTransferOrBrozel(true) && theirSeatMark() != kUnset &&
        !ourConvention("myACOLF")) {
        ctx.choose(kNotrumpLetter);
        return Tree::Done;
    }
    // Game or nothing.
    if ((rhoPassed || g.callStrain >= ctx.ourCall.strain || g.callLevel > '2') &&
        (!rhoPassed || g.bidderPoints <= 9 || (length <= 3 && ourConvention("myACOLF")))) {
        if (!isGameContract() && !rhoPassed && isMajorLetter(top) && g.combinedPoints >= 13) {
            ctx.choose('4', top);
        }
        return Tree::Done;
    }
    // Otherwise the raise of partner's suit.
    g.newBidLevel = '1';
    ctx.strain = ctx.ourCall.strain;
    raiseOurHighestSuitBid(ctx.ourCall.strain);
    // A jump in our major over the raise of partner's minor, game forcing.
    if (!g.levelBasic && g.bidderPoints >= 11 && isMinorLetter(ctx.strain) &&
        ctx.ourCallA.strain != ctx.strain && majorOrNotrump(ctx.ourBid.strain) &&
        ctx.ourBidLength >= 3) {
        raiseOneLevel();
        ctx.strain = ctx.ourBid.strain;
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        setOurJumpBid();
        ctx.callChosen = 1;
        return Tree::Done;
    }
    return raiseAdjustments(ctx);
}

// X12 c and d8 to d16, in order.
Tree fromRaiseOfOurSuit(FourthCallContext& ctx) {
    using Step = Tree (*)(FourthCallContext&);
    static constexpr Step kSteps[] = {raiseOurLastSuit, twoOverOneAndCueBids, inCompetition,
                                      minorGameOrSideSuit, raiseOrGame};
    for (Step step : kSteps) {
        const Tree result = step(ctx);
        if (result != Tree::Open) return result;
    }
    return Tree::Done;
}

// X5 to X12.
Tree raiseTreeSteps(FourthCallContext& ctx) {
    Tree result = ourMajorAfterJump(ctx);
    if (result != Tree::Open) return result;
    if (gameInPartnersMajor(ctx)) return Tree::Done;
    result = notrumpAndMajorGames(ctx);
    if (result != Tree::Open) return result;
    result = passOrFlatNotrump(ctx);
    if (result != Tree::Open) return result;
    if (isMajorLetter(ctx.ourTopSuit)) {
        result = majorAgreed(ctx);
        if (result != Tree::Open) return result;
    }
    return fromRaiseOfOurSuit(ctx);
}

// Step x: with game values in a quiet auction outside two-over-one, the level moves to game.
void levelToGame(const FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.strain == kNotrumpLetter || g.combinedPoints < 13 || opponentsBid(ctx) ||
        ctx.twoOverOne) {
        return;
    }
    const char bid = ctx.ourBid.strain;
    const bool topLow = ctx.ourTopSuit < kHeartLetter;
    if (ctx.ourCallLength <= 3) {
        if (!ourConvention("myACOLF") && (bid != ctx.strain || topLow || ctx.ourTopSuit == bid)) {
            g.newBidLevel = '4';
        }
    } else if (ctx.ourTopSuit == bid || topLow || ctx.strain != bid) {
        g.newBidLevel = '4';
    }
}

// The marking step: a chosen call stands as decided unless a pass is kept.
void markDecided(const FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.callChosen && !g.keepContractMark) g.bidDecidedFlag = 1;
}

}  // namespace

FourthCallRoute fourthCallRaiseTree(FourthCallContext& ctx) {
    // X4 a. Everybody but partner a passed hand, partner the last to act for our side: the
    // passed-hand rules decide (their second run). A pass wanted there, or earlier in this run,
    // still goes through the step to game level and the decided mark.
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharC == partnerLetter() && !g.userCallMeaningA && lhoIsPassedHand() &&
        rhoIsPassedHand() && isPassedHand()) {
        passedHandFourthCallRules(ctx.callChosen, ctx.passWanted, ctx.passedHandMade, ctx.strain);
        if (ctx.passWanted) {
            ctx.wantPass();
            levelToGame(ctx);
            markDecided(ctx);
            return FourthCallRoute::NextGroup;
        }
        if (ctx.passedHandMade) return FourthCallRoute::Bookkeeping;
        return bidNow(ctx, ctx.strain);
    }
    const Tree result = raiseTreeSteps(ctx);
    if (result == Tree::PassedAtOnce) return passNow();
    if (result != Tree::MarkOnly) levelToGame(ctx);
    markDecided(ctx);
    return FourthCallRoute::NextGroup;
}
