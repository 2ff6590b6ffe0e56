// The fifth call's last group, second half. After partner's jump shift that the hand supports,
// the jump-shift chain: ace asks, six- and seven-level decisions, notrump and suit rebids, each
// rule deciding a call that the slam-group end makes. Every other hand comes here from the
// strong jump-shift rebids for our own jump-shift rebids and, last, the hand-over.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fifth_call_main_rules.h"
#include "engine/bidding/fifth_call/fit_auction_terms.h"
#include "engine/bidding/fifth_call/jump_shift_chain.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_entry.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// A decision of the chain: the strain and its level, made by the slam-group end.
void decide(FifthCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    ctx.strain = strain;
    ctx.decided = 1;
}
void decide(FifthCallContext& ctx, char strain) {
    ctx.strain = strain;
    ctx.decided = 1;
}
void raiseAndDecide(FifthCallContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    decide(ctx, level, strain);
}
// The ace ask decided; the slam-group end makes it.
void decideAsk(FifthCallContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
}

bool theirBidHasStrain(const FifthCallContext& ctx) {
    return isStrainChar(ctx.theirBid.strain);
}

// The slam conversation's step. When it has made the turn's call the closing steps follow and
// no other rule is tried; when it has made none, nothing is decided and the chain goes on.
bool conversationMadeTheCall(FifthCallContext& ctx) {
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    slamConversationStep(0, ctx.decided);
    if (sharedGlobal().auctionHistory.size() != callsBefore) {
        ctx.close();
        return true;
    }
    ctx.decided = 0;
    return false;
}

// Rules 5 to 7 and 2 end by going on at rule 9.
enum class ChainStep { GoOn, SkipToNine, Ended };

// Rule 6: partner in our suit after our notrump with a cue bid passes; else the ask with
// slam values and our long major.
ChainStep slamValueAsk(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    if (partnersSuit(ctx) == top && ctx.ourBid.strain == kNotrumpLetter && ctx.cueBidMade) {
        ctx.pass();
        return ChainStep::Ended;
    }
    if (g.levelBasic) return ChainStep::GoOn;
    const bool notrumpRecorded = ctx.savedA.strain == kNotrumpLetter && ctx.savedA.level > '1';
    const bool longMajorVoid = g.callStrain == top && top == ctx.longLetter && isMajorLetter(top) &&
                               ctx.longLength > 5 && ctx.savedA.strain != kNotrumpLetter &&
                               combined > 13 && lengthOf(ctx.savedA.strain) == 0 &&
                               (aceCount() > 0 || holdsKingInOurHighestSuit());
    if (((combined > 18 && ctx.longLength > 5 && topSuitNamed(ctx) && notrumpRecorded) ||
         longMajorVoid) &&
        !slamAskUnsafe()) {
        decideAsk(ctx);
        return ChainStep::SkipToNine;
    }
    return ChainStep::GoOn;
}

// Rule 7: limit raises of our major.
ChainStep limitRaises(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    const bool notrumpRecorded = ctx.savedA.strain == kNotrumpLetter && ctx.savedA.level > '1';
    const bool shortOrNotrump = ctx.savedD.strain == kNotrumpLetter || shortSomewhere();
    if (g.bidderHcp >= 16 && !ourConvention("myJacoby2NT") && cardOf(top, 2) > kJack &&
        notrumpRecorded && !slamAskUnsafe() && !savedDRebid(ctx) && shortOrNotrump) {
        decideAsk(ctx);
        return ChainStep::SkipToNine;
    }
    if (combined >= 15 && aceCount() >= 1 && g.callLevel <= '3' && notrumpRecorded &&
        shortOrNotrump && slamAskUnsafe()) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setOurSideFlagB();
            setSideCueBidMade();
            decide(ctx, '1', cue);
            return ChainStep::SkipToNine;
        }
    }
    // Partner's suit at the cheapest level: his last call must name one (after his pass there
    // is no suit of his to bid).
    const bool partnerNamedStrain = namesStrain(partnersSuit(ctx));
    if (partnerNamedStrain && ((combined >= 14 && g.callLevel < '4') ||
                               (g.callLevel == '4' && g.callStrain < partnersSuit(ctx)))) {
        decide(ctx, '1', partnersSuit(ctx));
        return ChainStep::SkipToNine;
    }
    if (combined >= 14 && aceControl() && !slamAskUnsafe()) {
        decideAsk(ctx);
        return ChainStep::SkipToNine;
    }
    if (combined >= 15 && g.callLevel <= '4' && aceCount() >= 3 && !hasVoid()) {
        decideAsk(ctx);
        return ChainStep::SkipToNine;
    }
    ctx.pass();
    return ChainStep::Ended;
}

// Rule 8 (without the limit-raise case): five of our minor, six or seven, the ask or a cue
// bid, and partner's return to saved call D's suit.
ChainStep minorSlamDecisions(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    const char partner = partnersSuit(ctx);
    const bool named = topSuitNamed(ctx);
    const bool minorTop = isMinorLetter(top);
    if ((g.levelAdvanced || partnerIsPassedHand()) && g.bidderPoints > 15 && combined <= 21 &&
        ctx.ourBid.strain <= kDiamondLetter && isNotrumpAt(ctx.savedA, '2') && named &&
        g.callLevel <= '4' && top <= kDiamondLetter) {
        decide(ctx, '5', top);
        return ChainStep::GoOn;
    }
    if (g.userCallMeaningA && top == ctx.ourBid.strain && combined > 21 && aceCount() > 2 &&
        suitWithLength(0) == ctx.savedA.strain) {
        decide(ctx, '6', top);
        return ChainStep::GoOn;
    }
    if (combined >= 18 && combined <= 22 && top == ctx.ourBid.strain &&
        ctx.ourCall.level == '4' && partner == top && minorTop && top != ctx.savedD.strain &&
        g.callLevel == '4' && partnerIsPassedHand() && theirHighestSuitBid() != kNoStrain) {
        decide(ctx, '1', top);
        return ChainStep::GoOn;
    }
    const bool oneAceWithKing = aceCount() == 1 && holdsKingInOurHighestSuit() && top != kClubLetter;
    if (g.userCallMeaningA && g.callLevel <= '4' && top == ctx.ourBid.strain && combined > 19 &&
        (aceCount() >= 2 || oneAceWithKing)) {
        decideAsk(ctx);
        return ChainStep::GoOn;
    }
    if (g.bidderHcp > 16 && g.callLevel <= '4' && minorTop && top == partner &&
        (aceCount() >= 2 || oneAceWithKing) && ourConvention("myACOLF") &&
        ourConvention("myT12_14") && !slamAskUnsafe()) {
        decideAsk(ctx);
        return ChainStep::GoOn;
    }
    if (combined >= 25 && named && g.callLevel <= '4' && minorTop && aceCount() >= 3 &&
        g.auctionLetters[3] == partnerLetter() && !slamAskUnsafe()) {
        decideAsk(ctx);
        return ChainStep::GoOn;
    }
    if (g.bidderPoints >= 16 && named && g.callLevel <= '4' && minorTop && aceCount() >= 1) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setOurSideFlagB();
            setSideCueBidMade();
            const bool belowCurrent = (cue == g.callStrain && g.callLevel == '3') ||
                                      (cue < g.callStrain && g.callLevel == '4');
            decide(ctx, cue < kHeartLetter ? '1' : (belowCurrent ? '5' : '1'), cue);
            return ChainStep::GoOn;
        }
    }
    // Partner's return to saved call D's strain: a bid of it (his pass after a saved call D
    // with no strain leaves both blank, and is no strain to bid).
    const bool backInD = partner == ctx.savedD.strain;
    const bool bidBackInD = backInD && namesStrain(partner);
    if (ctx.ourBid.strain != kNotrumpLetter && combined >= 18 && savedAFit(ctx) && bidBackInD) {
        decide(ctx, partnerIsPassedHand() ? '6' : '7', partner);
        return ChainStep::GoOn;
    }
    if (combined > 14 && savedAFit(ctx) && bidBackInD && ctx.ourBid.strain != kNotrumpLetter &&
        ctx.ourCall.bidder != ctx.ourBid.bidder) {
        decide(ctx, '1', partner);
        return ChainStep::GoOn;
    }
    if (combined <= 14 && backInD) {
        ctx.pass();
        return ChainStep::Ended;
    }
    if (g.callLevel <= '3' && g.bidderHcp >= 13 && g.bidderHcp <= 15 && ctx.longLength == 6 &&
        savedDRebid(ctx) && !hasVoid() && !savedAFit(ctx) &&
        ctx.savedA.strain != kNotrumpLetter && partner != kNotrumpLetter &&
        firstUnbidSuitStopped() && ctx.ourBid.strain <= 'g' && partner >= kHeartLetter &&
        !named && lengthOf(partner) <= 3) {
        decide(ctx, '1', kNotrumpLetter);
    }
    return ChainStep::GoOn;
}

// Rules 1 to 8 of the chain.
ChainStep chainOpeningRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    // Rule 1. Our strong two, partner's notrump with its meaning: the strong-two rules.
    if (theirSideFlagFBit() && isOurStrongTwoBid() && partnerBidMeaning() &&
        partner == kNotrumpLetter) {
        strongTwoContinuationRules();
        ctx.close();
        return ChainStep::Ended;
    }
    // Rule 2. Stayman answered in diamonds: spades with three, notrump with two.
    if (ctx.savedD.strain == kDiamondLetter && ctx.stayman) {
        if (partner == kSpadeLetter && lengthOf(kSpadeLetter) == 3) {
            raiseAndDecide(ctx, '1', kSpadeLetter);
        } else if (partner == kSpadeLetter && lengthOf(kSpadeLetter) <= 2 && g.callLevel <= '3') {
            decide(ctx, '1', kNotrumpLetter);
        }
        return ChainStep::SkipToNine;
    }
    // Rule 3. Our 1NT and the auction above the five level: pass.
    if (isNotrumpAt(ctx.ourBid, '1') && ctx.ourBid.bidder == g.actingLetter && g.callLevel > '5') {
        ctx.pass();
        return ChainStep::Ended;
    }
    // Rule 4. Our take-out mark with the conversation ready, or no suit named with our last bid
    // above the two level and partner's ask pending: the slam conversation's step.
    const char askState = ourSlamAskState();
    if ((ourStrongOpeningMark() && askState == '0') ||
        (!topSuitNamed(ctx) && ctx.ourBid.level > '2' && askState == '1')) {
        if (conversationMadeTheCall(ctx)) return ChainStep::Ended;
        return ChainStep::SkipToNine;
    }
    // Rule 5. Our major, more than 20: ask.
    if (isMajorLetter(ctx.ourTopSuit) && g.callLevel <= '4' && g.combinedPoints > 20 &&
        !slamAskUnsafe()) {
        decideAsk(ctx);
        return ChainStep::SkipToNine;
    }
    // Rule 6. Slam values with a long suit.
    const ChainStep step = slamValueAsk(ctx);
    if (step != ChainStep::GoOn) return step;
    // Rule 7. Limit raises.
    if (ourConvention("myLmtRF") && topSuitNamed(ctx) && isMajorLetter(ctx.ourTopSuit) &&
        g.combinedPoints < 22) {
        return limitRaises(ctx);
    }
    // Rule 8. Without the limit-raise case.
    return minorSlamDecisions(ctx);
}

// Rules 9 to 17 while nothing is decided (rule 10 also after rule 9).
void chainMiddleRules(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char top = ctx.ourTopSuit;
    const char partner = partnersSuit(ctx);
    const bool named = topSuitNamed(ctx);
    // Rule 9. A long minor of ours opposite partner's notrump game, with shortness: six. With
    // no bid of our side on record (a blank strain, which ranks below clubs) there is no minor
    // to bid six in, and the rule does not apply.
    if (!ctx.decided && isStrainChar(ctx.ourBid.strain) &&
        ctx.ourBid.strain <= kDiamondLetter && ctx.longLength > 6 &&
        partner == kNotrumpLetter && isGameContract() && g.bidderPoints > 15 &&
        shortSomewhere()) {
        decide(ctx, '6', ctx.ourBid.strain);
    }
    // Rule 10. Advanced: our long major with the king second and shortness: six in our last
    // bid's strain. Without a bid of our side on record there is no strain to bid six in, and
    // the rule leaves an earlier decision (the ace ask) standing.
    if (g.levelAdvanced && isMajorLetter(top) && combined > 13 && ctx.longLength > 5 &&
        shortSomewhere() && cardOf(ctx.longLetter, 2) == kKing &&
        (hasVoid() || ctx.longLength > 6) && top == ctx.longLetter &&
        isStrainChar(ctx.ourBid.strain)) {
        decide(ctx, '6', ctx.ourBid.strain);
    }
    if (ctx.decided) return;
    // Rule 11. Partner's weak jump overcall in a game contract: pass.
    if (isGameContract() && g.bidderPoints <= 25 &&
        g.weakJumpOvercallLetter() == partnerLetter()) {
        ctx.pass();
        return;
    }
    // Rule 12. Every suit bid, no suit agreed, 18 at most: notrump, the long suit or partner's.
    if (!named && g.suitBidInAuction[1] && g.suitBidInAuction[2] && g.suitBidInAuction[3] &&
        g.suitBidInAuction[4] && g.bidderPoints <= 18) {
        const std::int32_t held = lengthOf(partner);
        // After partner's jump shift, or with the side forced to game, a contract below game
        // is not passed: three or more of partner's four-level minor raise it to game, and the
        // minimum with three of partner's suit bids the notrump.
        const bool forcedBelowGame =
            (partnerMadeJumpShift() || ctx.gameForcing != 0) && !isGameContract();
        const bool raiseMinorToGame =
            forcedBelowGame && g.callLevel == '4' && isMinorLetter(partner) && held >= 3;
        if ((isMinorLetter(partner) && held >= 6) || (isMajorLetter(partner) && held >= 4)) {
            if (raiseMinorToGame) {
                raiseAndDecide(ctx, '5', partner);
            } else if (g.callLevel > '3') {
                ctx.pass();
            } else {
                raiseAndDecide(ctx, '1', partner);
            }
            return;
        }
        // Partner's forcing bid above the three level, below game, in a suit we hold at most
        // once: the notrump case would pass it, so the long suit is bid again whatever we hold
        // in saved call A's strain (1c 2s 3h 4d with seven clubs and a diamond void: 5c).
        const bool passesForcedBidInShortSuit = forcedBelowGame && g.callLevel > '3';
        if (held <= 1 && ctx.longLength > 6 && partnerMadeJumpShift() &&
            (lengthOf(ctx.savedA.strain) <= 1 || passesForcedBidInShortSuit)) {
            decide(ctx, '1', ctx.longLetter);
            return;
        }
        if (held <= 3 || isMinorLetter(partner)) {
            const bool weakThree = ctx.longLength <= 5 && g.callLevel == '3' &&
                                   g.bidderHcp <= 11 && held == 3 &&
                                   cardOf(partner, 1) >= kQueen && !forcedBelowGame;
            if (raiseMinorToGame) {
                raiseAndDecide(ctx, '5', partner);
            } else if (g.callLevel > '3' || weakThree) {
                ctx.pass();
            } else {
                decide(ctx, '1', kNotrumpLetter);
            }
            return;
        }
    }
    // Rule 13. Not our notrump, sixteen and ace control without Acol: ask.
    if (ctx.ourBid.strain != kNotrumpLetter && g.callLevel <= '4' && g.bidderPoints > 15 &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && top >= kDiamondLetter && holdsKingInOurHighestSuit())) &&
        !ourConvention("myACOLF") && !slamAskUnsafe()) {
        if (!named) raiseOurHighestSuitBid(partner);
        decideAsk(ctx);
        return;
    }
    // Rule 14. The current strain our highest suit: ask, or a cue bid when the ask is unsafe.
    if (ctx.ourBid.strain != kNotrumpLetter && g.callStrain == top && g.callLevel <= '4' &&
        top >= kDiamondLetter &&
        (combined > 12 || (combined >= 10 && (hasVoid() || (hasSingleton() &&
                                                            !singletonHonourNotAce())))) &&
        aceControl() &&
        (!partnerIsPassedHand() || combined > 21 || hasVoid() ||
         (hasSingleton() && combined > 18)) &&
        (ourConvention("myJacoby2NT") || ourConvention("myLmtRF") || combined > 17)) {
        if (!slamAskUnsafe()) {
            decideAsk(ctx);
            return;
        }
        const char cue = chooseBidSuit(1, true);
        if (cue == '0' || cue == ctx.savedD.strain) {
            decide(ctx, top);
        } else {
            setSideCueBidMade();
            decide(ctx, cue);
        }
        return;
    }
    // Rule 15. Partner's Blackwood: the answer, only to a 4NT on record as his ace ask (a
    // natural 4NT answered by steps would show aces nobody asked for and carry the side past
    // the contract he chose); a long strong suit: our suit; a balanced minimum after
    // Stayman-like hearts: notrump.
    if (ourConvention("myBlackWoodF") && isNotrumpAt(ctx.ourCall, '4') &&
        blackwoodAsker() == partnerLetter()) {
        blackwoodReply(ctx.strain);
        ctx.decided = 1;
        // An answer by double or pass is made at once and is the seat's call: the closing
        // steps follow, not the slam-group end, which would make it a second time.
        if (!isStrainChar(ctx.strain)) {
            makeAceReplyCall(ctx.strain);
            ctx.close();
        }
        return;
    }
    // A long strong suit: our last bid's strain again. With no bid of ours on record (our
    // side's calls so far a double and partner's answers) there is no strain to repeat, and the
    // rules go on.
    if (ctx.longLength > 6 && isStrainChar(ctx.ourBid.strain)) {
        g.curSuit = ctx.longSuit;
        if (suitHcp() > 8) {
            decide(ctx, ctx.ourBid.strain);
            return;
        }
    }
    if (!theirBidHasStrain(ctx) && g.callLevel == '3' && partner == kHeartLetter &&
        ctx.ourBid.strain <= kDiamondLetter && ctx.savedA.strain == kSpadeLetter &&
        isNotrumpAt(ctx.savedD, '1') && isBalanced() && lengthOf(kSpadeLetter) <= 2 &&
        lengthOf(kHeartLetter) <= 3) {
        decide(ctx, '1', kNotrumpLetter);
        return;
    }
    if (named) return;
    const bool notrumpWithStrongMark = ctx.savedD.strain == kNotrumpLetter && ctx.flagB;
    // Rule 16. Support for our first major after our notrump and the strong mark: show it.
    if (lengthOf(ctx.savedA.strain) > 2 && ctx.savedA.strain >= kHeartLetter &&
        ctx.longLength <= 5 && notrumpWithStrongMark &&
        ((g.callLevel == '4' && partner < ctx.savedA.strain) || g.callLevel <= '3')) {
        raiseAndDecide(ctx, '1', ctx.savedA.strain);
        return;
    }
    // Rule 17. Balanced without a fit, the unbid suit stopped: notrump.
    if (ctx.longLength <= 5 && notrumpWithStrongMark && g.callLevel == '3' &&
        partner != kNotrumpLetter && !savedAFit(ctx) && lengthOf(partner) <= 3 &&
        ctx.savedA.level <= '1' && ctx.savedA.strain != kNotrumpLetter &&
        firstUnbidSuitStopped() && isBalanced()) {
        decide(ctx, '1', kNotrumpLetter);
    }
}

// Rules 18 and 19 while nothing is decided: the long major or notrump after our strong
// notrump, the return to our first major, the balanced notrump, the minimum passes and the slam
// conversation; then, with our major after our 2NT, the ask, the conversation for the Gerber
// asker, the cue bid, or game.
void chainSlamConversationRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const bool named = topSuitNamed(ctx);
    const bool partnerInMinor = partner < kHeartLetter;
    // Rule 18. Our long major after our strong notrump: bid it.
    if (g.callLevel <= '4' && partnerInMinor && ctx.longLength > 4 &&
        isMajorLetter(ctx.longLetter) && ctx.savedD.strain == kNotrumpLetter && ctx.flagB &&
        ctx.savedA.level <= '1') {
        decide(ctx, '1', ctx.longLetter);
        return;
    }
    // Rule 18. Back to our first major with three cards and a minimum.
    const std::int32_t inSavedA = lengthOf(ctx.savedA.strain);
    if (!named && g.callLevel <= '3' && partnerInMinor && inSavedA >= 3 &&
        inSavedA >= lengthOf(partner) && ctx.savedA.strain >= kHeartLetter && combined <= 12) {
        raiseAndDecide(ctx, '1', ctx.savedA.strain);
        return;
    }
    // Rule 18. Balanced, their suit or the unbid suits stopped: notrump.
    if (g.callLevel <= '3' && partnerInMinor && ctx.longLength <= 4 && isBalanced() &&
        ((!theirBidHasStrain(ctx) && firstUnbidSuitWithStopper() != '0') ||
         (isSuitLetter(ctx.theirBid.strain) && checkTheirTransferOrBrozel(false)))) {
        decide(ctx, '1', kNotrumpLetter);
        return;
    }
    // Rule 18. The slam sequence over after our notrump, or partner's notrump game with a
    // minimum: pass.
    if ((g.slamSequenceDone && ctx.ourBid.strain == kNotrumpLetter && g.auctionFlagB) ||
        (isGameContract() && ctx.ourCall.strain == kNotrumpLetter && ctx.ourCall.level <= '3' &&
         ctx.longLength <= 7 && g.bidderPoints < 16)) {
        ctx.pass();
        return;
    }
    // Rule 18. The conversation ready: its step.
    if (ourSlamAskState() == '0' && conversationMadeTheCall(ctx)) return;
    // Rule 19. Our major after our 2NT, their side silent.
    if (!isMajorLetter(ctx.ourTopSuit) || !isNotrumpAt(ctx.savedA, '2') ||
        theirBidHasStrain(ctx)) {
        return;
    }
    if (combined >= 19 && g.callLevel == '4' && !slamAskUnsafe()) {
        decideAsk(ctx);
        return;
    }
    if (g.auctionLetterPair[1] == g.actingLetter) {
        conversationMadeTheCall(ctx);
        return;
    }
    // The cue bid needs a suit to show: with none (our only ace in our own suit, no void) the
    // call would have no strain, and the game or the pass below is the call instead.
    if (combined > 14 && aceCount() >= 1 && g.callLevel <= '3' &&
        (ctx.savedD.strain == kNotrumpLetter || shortSomewhere()) && slamAskUnsafe()) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setOurSideFlagB();
            setSideCueBidMade();
            decide(ctx, '1', cue);
            return;
        }
    }
    if (combined < 12 || isGameContract()) {
        ctx.pass();
        return;
    }
    decide(ctx, '4', ctx.ourTopSuit);
}

// Rules 20 to 23 while nothing is decided.
void chainLateRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const bool named = topSuitNamed(ctx);
    const std::int32_t inSavedA = lengthOf(ctx.savedA.strain);
    const std::int32_t held = lengthOf(partner);
    // Rule 20. Six cards to the jack fourth, our first major, partner's minor: our last bid's
    // strain again. With no bid of our side on record there is no strain to bid, and the rule
    // does not apply.
    if (ctx.longLength == 6 && partner <= kDiamondLetter && cardOf(ctx.longLetter, 4) == kJack &&
        !named && !savedAFit(ctx) && ctx.savedA.strain >= kHeartLetter && held <= 3 &&
        !theirBidHasStrain(ctx) && isStrainChar(ctx.ourBid.strain)) {
        decide(ctx, '1', ctx.ourBid.strain);
        return;
    }
    // Rule 21. Partner's major at the four level over our 1NT without a fit: pass.
    if (g.callLevel == '4' && held > 2 && !named && partner >= kHeartLetter &&
        isNotrumpAt(ctx.ourBid, '1') && !theirBidHasStrain(ctx)) {
        const char next = nextHigherSuitLetter();
        const bool jumpTransfer = ourConvention("myJTBF");
        if ((inSavedA < 3 && !savedAFit(ctx) && !jumpTransfer) ||
            (jumpTransfer && g.auctionFlagB && next != partner && lengthOf(next) < 3)) {
            ctx.pass();
            return;
        }
    }
    // Rule 22. Two majors, no fit: the longer, or notrump after our 2NT.
    if (ctx.savedA.strain >= kHeartLetter && partner >= kHeartLetter && ctx.longLength <= 6 &&
        !named && !savedAFit(ctx) && !theirBidHasStrain(ctx)) {
        char strain = held > inSavedA ? partner : ctx.savedA.strain;
        if (strain != partner && held <= 3 && isNotrumpAt(ctx.savedD, '2') && g.callLevel <= '3') {
            strain = kNotrumpLetter;
        }
        if (strain != kNotrumpLetter) raiseOurHighestSuitBid(strain);
        decide(ctx, strain != partner && combined > 15 ? '4' : '1', strain);
        return;
    }
    // Rule 23. Minimum passes, and notrump with balanced hands.
    const bool theySilent = ctx.theirBid.bidder == kUnset;
    if (combined <= 15 && ctx.longLength <= 6 && theySilent && named &&
        isMinorLetter(ctx.ourTopSuit) && ctx.ourTopSuit == partner &&
        isNotrumpAt(ctx.savedA, '2')) {
        ctx.pass();
        return;
    }
    if (g.callLevel <= '3' && g.bidderHcp <= 14 && isBalanced() && held <= 3 &&
        ctx.ourBid.strain <= kDiamondLetter && ctx.savedA.level == '1' &&
        ctx.savedA.strain != partner && inSavedA <= 3 &&
        (theySilent || checkTheirTransferOrBrozel(false))) {
        decide(ctx, '1', kNotrumpLetter);
        return;
    }
    if (ctx.jumpShift && isBalanced() && g.callLevel <= '3' && g.bidderHcp < 23 && !named &&
        isNotrumpAt(ctx.savedD, '2') && !partnerIsPassedHand() &&
        ctx.ourBid.strain <= kDiamondLetter && isMajorLetter(ctx.savedA.strain) && held < 3 &&
        savedAFit(ctx)) {
        decide(ctx, '1', kNotrumpLetter);
        return;
    }
    if (ctx.longLength <= 6 && savedDRebid(ctx) && combined < 17 && savedAFit(ctx) &&
        partner <= kDiamondLetter && ctx.ourCall.level == '4' &&
        ctx.ourCall.bidder == partnerLetter() && !named && held <= 3 && partnerIsPassedHand()) {
        ctx.pass();
    }
}

// Rule 24, with no asker recorded.
void chainLastRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const char top = ctx.ourTopSuit;
    const bool named = topSuitNamed(ctx);
    const std::int32_t held = lengthOf(partner);
    const std::int32_t inSavedA = lengthOf(ctx.savedA.strain);
    const bool theySilent = ctx.theirBid.bidder == kUnset;
    const bool partnerInTheirSuit = strainIndex(partner) == theirLastBidStrainIndex();
    const bool lowOrMarked = ctx.ourBid.level < '3' || ourSeatMark() != kUnset;
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    const bool longMinor = ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
    if (g.callLevel <= '3' && held < 4 && partner <= 'g' && theySilent && !named &&
        ctx.savedA.level == '1' && longMinor && ctx.longLength < 7 && g.bidderHcp > 11 &&
        isNotrumpAt(ctx.savedD, '1') && !hasVoid() && countStoppedUnbidSuits() > 0) {
        decide(ctx, kNotrumpLetter);
        return;
    }
    if (savedAFit(ctx) && partner != kNotrumpLetter && !partnerInTheirSuit &&
        g.callLevel <= '4' && !named && held == 0 && !savedDRebid(ctx) && combined > 15 &&
        ctx.savedD.strain != kNotrumpLetter && ctx.longLength > 6 && tricks > 10) {
        decide(ctx, ctx.longLetter);
        return;
    }
    if (partner <= 'g' && ctx.ourCall.level == '5' && !named && held >= 1 &&
        ctx.ourBid.level == '1' && ourSeatMark() == kUnset && isNotrumpAt(ctx.savedA, '1') &&
        aceCount() < 2) {
        ctx.pass();
        return;
    }
    if (g.callLevel <= '3' && partner != kNotrumpLetter && !partnerInTheirSuit && !named &&
        held <= 2 && !isGameContract() && isMajorLetter(ctx.savedA.strain) && inSavedA < 3 &&
        combined > 15 && !savedAFit(ctx) && tricks > 9 && lowOrMarked &&
        firstUnbidSuitStopped() && partnerMadeJumpShift()) {
        decide(ctx, ctx.longLetter);
        return;
    }
    if (partner == top && partner <= 'g' && theySilent && !isGameContract() &&
        partnerMadeJumpShift() && lowOrMarked && ctx.savedA.strain != partner) {
        const char cue = chooseCueBid();
        if (cue != '0' && cue > partner && cue != ctx.savedA.strain) {
            setOurSideFlagB();
            setSideCueBidMade();
            decide(ctx, cue);
            return;
        }
    }
    if (partner != kNotrumpLetter && ctx.longLength < 6 && ctx.twoOverOne &&
        !isGameContract() && inSavedA >= held && isStrainChar(ctx.savedA.strain)) {
        raiseOurHighestSuitBid(ctx.savedA.strain);
        decide(ctx, ctx.savedA.strain);
        return;
    }
    if (ctx.twoOverOne && named && ctx.gameForcing && g.auctionLetters[3] == partnerLetter() &&
        top != ctx.savedA.strain && partnerMadeJumpShift() && cursorCard(1) <= kKing &&
        (aceCount() > 2 || (aceCount() == 2 && top >= kDiamondLetter)) && combined > 16 &&
        inSavedA == 1 && cardOf(ctx.savedA.strain, 1) <= kJack && !slamAskUnsafe()) {
        decideAsk(ctx);
        return;
    }
    const bool raiseRange =
        (g.callLevel <= '5' && !partnerInTheirSuit && (!named || !isGameContract())) ||
        (g.callLevel == '6' && (named || (g.callBidder == partnerLetter() && held >= 1)));
    if (partner != kNotrumpLetter && isStrainChar(partner) && raiseRange &&
        (!isGameContract() || g.bidderHcp > 12 || partnerMadeJumpShift()) && lowOrMarked) {
        const bool passedPartnersReturn = savedDRebid(ctx) && partnerIsPassedHand() &&
                                          theySilent && named && top <= 'g' &&
                                          ctx.ourBid.strain <= 'g';
        if (passedPartnersReturn && g.callLevel < '4') {
            decide(ctx, '1', partner);
            return;
        }
        if (passedPartnersReturn && g.callStrain == top && combined <= 17 &&
            g.dealerSeat == seatNumber(partnerLetter())) {
            return;
        }
        if (!(g.callLevel == '4' && g.callStrain == ctx.ourBid.strain && combined <= 8)) {
            raiseAndDecide(ctx, '1', partner);
            return;
        }
    }
    if (g.auctionLetters[3] == partnerLetter() && g.callStrain == g.auctionLetters[4] &&
        g.callBidder == partnerLetter() && theirSideFlagFBit() && isOurStrongTwoBid() &&
        partnerBidMeaning()) {
        strongTwoContinuationRules();
        ctx.close();
        return;
    }
    if (cursorCard(4) >= kTen && named && currentCallIs('5', partner) && partner == top &&
        g.callBidder == partnerLetter() && theirSideFlagFBit() && isOurStrongTwoBid() &&
        !partnerBidMeaning() && inSavedA == 0 && aceCount() >= 2 && kingCount() >= 2 &&
        holdsKingInOurHighestSuit() && combined > 24) {
        if (combined > 27 && holdsAgreedSuitQueen()) {
            decide(ctx, '7', partner);
        } else {
            decide(ctx, partner);
        }
    }
}

// The jump-shift chain, rules 1 to 25; it always ends the turn.
void jumpShiftChain(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const ChainStep step = chainOpeningRules(ctx);
    if (step == ChainStep::Ended || ctx.ended()) return;
    chainMiddleRules(ctx);
    if (ctx.ended()) return;
    if (!ctx.decided) chainSlamConversationRules(ctx);
    if (ctx.ended()) return;
    if (!ctx.decided) chainLateRules(ctx);
    if (ctx.ended()) return;
    if (!ctx.decided && g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain) {
        chainLastRules(ctx);
        if (ctx.ended()) return;
    }
    // Rule 25. The slam-group end.
    fifthCallSlamGroupClosing(ctx);
}

void raiseAndBid(FifthCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(strain);
}

// Rules 26 and 27: our jump shift or jump with support or shortness.
void jumpRebidsWithShortness(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    // Rule 26. Our jump shift, four cards in partner's suit: ask with slam values, else raise.
    if (ctx.jumpShift && ctx.ourBid.level == '1' && !topSuitNamed(ctx) &&
        lengthOf(partner) > 3 && ctx.savedD.strain != kNotrumpLetter) {
        raiseOurHighestSuitBid(partner);
        const bool slamSafe = !partnerIsPassedHand() && !slamAskUnsafe();
        const bool singletonSlam =
            hasSingleton() && combined > (singletonHonourNotAce() ? 19 : 17) &&
            (aceCount() > 2 || (aceCount() == 2 && partner != kClubLetter));
        const bool pointsSlam =
            combined >= 26 &&
            (aceCount() > 2 || (aceCount() == 2 && ourHighestSuitBid() != kClubLetter));
        if (slamSafe && (singletonSlam || pointsSlam)) {
            askForAcesAndClose(ctx);
        } else {
            ctx.bidAndClose(partner);
        }
        return;
    }
    // Rule 27. Our jump with 18 HCP, the aces and shortness: ask, or cue-bid with a void.
    if (ourSideMadeJumpBid() && ctx.ourBid.level == '1' &&
        ctx.savedD.strain != kNotrumpLetter && ctx.savedD.level == '1' && topSuitNamed(ctx) &&
        g.bidderHcp >= 18 && !partnerIsPassedHand() &&
        (aceCount() > 2 || (aceCount() == 2 && ctx.ourTopSuit >= kDiamondLetter)) &&
        shortSomewhere()) {
        if (!hasVoid()) {
            askForAcesAndClose(ctx);
            return;
        }
        const char cue = chooseCueBid();
        if (cue == '0') {
            ctx.bidAndClose(ctx.ourTopSuit);
        } else {
            ctx.bidAndClose(cue);
            setSideCueBidMade();
        }
    }
}

// Rule 28: the jump-shift rebids.
void jumpShiftRebids(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    const char top = ctx.ourTopSuit;
    const bool named = topSuitNamed(ctx);
    const std::int32_t held = lengthOf(partner);
    const bool oneLevelStart = ctx.ourBid.level == '1' && ctx.savedD.strain != kNotrumpLetter;
    const bool passedPartner = partnerIsPassedHand();
    const bool noEqualTwoSuiter = equalTwoSuiterTopSuit() == '0';
    if (!ctx.jumpShift) return;
    // Balanced, short in partner's suit with our first suit his: notrump.
    if (oneLevelStart && partner != kNotrumpLetter && !savedDRebid(ctx) && held <= 1 &&
        savedAFit(ctx) && g.bidderHcp > 15 && g.callLevel < '4' && !named &&
        ctx.longLength <= 6 && !passedPartner && firstUnbidSuitStopped() && !hasVoid()) {
        if (g.bidderHcp > 27) {
            ctx.bidAndClose('6', kNotrumpLetter);
        } else {
            ctx.bidAndClose(kNotrumpLetter);
        }
        return;
    }
    // Their bid, partner back in our first major: raise, or ask with four aces.
    if (oneLevelStart && ctx.ourBid.strain < kHeartLetter && ctx.theirBid.bidder != kUnset &&
        ctx.savedA.strain >= kHeartLetter && combined > 18 && !named && !isGameContract() &&
        held > 2 && savedAFit(ctx) && !passedPartner) {
        raiseOurHighestSuitBid(partner);
        if ((combined > 26 || (combined > 21 && hasSingleton())) && aceCount() == 4 &&
            !slamAskUnsafe()) {
            askForAcesAndClose(ctx);
        } else {
            ctx.bidAndClose(partner);
        }
        return;
    }
    // Three cards in our first major, short in partner's suit, no Acol: our first major.
    if (oneLevelStart && g.bidderPoints <= 20 && !isGameContract() && !named &&
        !savedAFit(ctx) && partner != kNotrumpLetter && ctx.savedA.strain != kNotrumpLetter &&
        ctx.savedA.strain >= kHeartLetter && ctx.longLength <= 5 && held <= 3 &&
        lengthOf(ctx.savedA.strain) > 2 && !ourConvention("myACOLF") && !passedPartner) {
        raiseAndBid(ctx, ctx.savedA.strain);
        return;
    }
    // Partner raising our highest suit with four cards, 22 and the aces: ask.
    if (oneLevelStart && combined > 21 && partner == top && !isGameContract() &&
        ctx.savedD.strain < ctx.ourBid.strain && ctx.longLength <= 6 && held == 4 &&
        !passedPartner && noEqualTwoSuiter &&
        (aceCount() > 2 || (aceCount() == 2 && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        askForAcesAndClose(ctx);
        return;
    }
    // Game forcing after our 1NT, support for partner's new suit: raise it.
    if (oneLevelStart && ctx.gameForcing && isNotrumpAt(ctx.savedA, '1') && !savedDRebid(ctx) &&
        g.bidderPoints <= 20 && !isGameContract() && !named && !savedAFit(ctx) &&
        ctx.longLength <= 5 && !passedPartner && noEqualTwoSuiter &&
        (held > 2 || (held == 2 && cursorCard(1) > kJack))) {
        raiseAndBid(ctx, partner);
        return;
    }
    // Our own suit again, cheaply, or five of our long minor over partner's notrump.
    const bool further = top == partner && ctx.savedD.strain < ctx.ourBid.strain &&
                         ctx.longLength == 6 && held == 4;
    const bool needsFurther = named || (savedAFit(ctx) && partner > ctx.ourBid.strain) ||
                              (hasVoid() && hasSingleton());
    if (oneLevelStart && g.bidderPoints <= 20 && !isGameContract() &&
        (!needsFurther || further) && !passedPartner && noEqualTwoSuiter &&
        isStrainChar(ctx.ourBid.strain)) {
        const bool longMinor = ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
        const bool fiveOfMinor = partner == kNotrumpLetter && g.callLevel <= '4' &&
                                 ctx.gameForcing && longMinor && ctx.longLength > 6 &&
                                 cardOf(ctx.longLetter, 2) >= kNine;
        ctx.bidAndClose(fiveOfMinor ? '5' : '1', ctx.ourBid.strain);
        return;
    }
    // Balanced after our 2NT with partner back in our first major: raise, or notrump.
    if (isBalanced() && g.callLevel == '3' && g.bidderHcp < 23 && !named && !passedPartner &&
        isNotrumpAt(ctx.savedD, '2') && ctx.ourBid.strain <= kDiamondLetter &&
        isMajorLetter(ctx.savedA.strain) && savedAFit(ctx)) {
        if (held > 2 && (combined > 18 || (combined == 18 && ctx.longLength <= 4 &&
                                           cursorCard(1) >= kJack))) {
            raiseAndBid(ctx, partner);
            return;
        }
        if (held < 4 && stoppedSuitCount(false) > 2) {
            ctx.bidAndClose('1', kNotrumpLetter);
        }
    }
}

// Rule 29, the splinter bid before the hand-over: a void in their suit, our highest suit
// redoubled in saved call D: six of it.
void splinterBid(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.ourTopSuit;
    const char partner = partnersSuit(ctx);
    const char voidSuit = suitWithLength(0);
    if (!topSuitNamed(ctx) || ctx.ourBid.level != '1' || g.combinedPoints <= 15 || !hasVoid()) {
        return;
    }
    const bool tried =
        (g.auctionLetters[3] == partnerLetter() && g.callLevel == '4' && voidSuit != partner) ||
        (partner == theirLastBidStrain() && g.callLevel == '3' && !ourConvention("mySplinterF"));
    if (tried && ctx.savedA.strain == top && !ctx.cueBidMade && ctx.savedD.strain == top &&
        ctx.savedD.bidder == kRedoubledMark && !savedDRebid(ctx) &&
        voidSuit == theirLastBidStrain() && aceCount() > 1) {
        ctx.bidAndClose('6', top);
    }
}

}  // namespace

void jumpShiftChainAndHandOver(FifthCallContext& ctx) {
    if (jumpShiftChainApplies(ctx)) {
        jumpShiftChain(ctx);
        return;
    }
    // Rules 26 to 28: our jump-shift rebids.
    jumpRebidsWithShortness(ctx);
    if (ctx.ended()) return;
    jumpShiftRebids(ctx);
    if (ctx.ended()) return;
    // Rule 29. The splinter bid; every other hand goes on to the main rules.
    splinterBid(ctx);
    if (ctx.ended()) return;
    // The hand-over: the main rules make the call (or leave it), then the closing steps.
    fifthCallMainRules(ctx.decided);
    ctx.close();
}
