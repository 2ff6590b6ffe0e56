#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/final_rules_endings.h"
#include "engine/bidding/responder_rebid/final_rules_groups.h"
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
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The call ending with `strain` (at the level newBidLevel holds).
bool callWith(FinalRulesContext& ctx, char strain) {
    ctx.strainToBid = strain;
    finalRulesCall(ctx);
    return true;
}

bool callWith(FinalRulesContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    return callWith(ctx, strain);
}

// The apply ending with `strain`.
bool applyWith(FinalRulesContext& ctx, char strain) {
    ctx.strainToBid = strain;
    finalRulesApply(ctx);
    return true;
}

bool applyWith(FinalRulesContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    return applyWith(ctx, strain);
}

bool passEnding() {
    finalRulesPass();
    return true;
}

// The ace ask, then the call ending with the strain it chose.
bool askForAces(FinalRulesContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    finalRulesCall(ctx);
    return true;
}

bool ourMajor(const FinalRulesContext& ctx) { return isMajorLetter(ctx.highSuit); }
bool ourMinor(const FinalRulesContext& ctx) { return isMinorLetter(ctx.highSuit); }

// Two aces, or one with the king first or second in our agreed suit above clubs.
bool aceTest(const FinalRulesContext& ctx) {
    if (aceCount() >= 2) return true;
    const Suit agreed = ourHighestSuitBidIndex();
    return aceCount() == 1 && ctx.highSuit > kClubLetter &&
           (workRank(agreed, 1) == kKing || workRank(agreed, 2) == kKing);
}

// The opponents are silent since our bid, or have bid.
bool auctionStillOurs(const FinalRulesContext& ctx) {
    return ctx.theirStrain != kUnset || rhoPassedSinceMyBid();
}

// The slam zone is entered: our major agreed after our jump, values, the auction low.
bool inSlamZone(const FinalRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ourMajor(ctx) && ctx.askState != '0' && ctx.lastBidStrain != ctx.highSuit &&
           (g.combinedPoints >= 10 || (g.combinedPoints == 9 && !isPassedHand())) &&
           ourSideMadeJumpBid() && g.callLevel <= '3' && !theirSideBidFlag() &&
           auctionStillOurs(ctx);
}

// S1 to S8: in the slam zone, ace asks, cue bids, the grand slam force, or our major.
bool slamZone(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool longMajor = ctx.longSuitLetter == ctx.highSuit && ctx.longLength >= 6 &&
                           ctx.theirStrain == kUnset && g.bidderPoints >= 13 &&
                           g.combinedPoints >= 15 && aceTest(ctx);
    // S1 The ace ask with a long major and a good singleton.
    if (longMajor && hasSingleton() && !singletonHonourNotAce() && !slamAskUnsafe()) {
        return askForAces(ctx);
    }
    // S2 Six of our major with a void in their suit.
    if (ctx.theirStrain != kUnset && g.combinedPoints >= 20 &&
        suitWithLength(0) == ctx.theirStrain && aceTest(ctx)) {
        return callWith(ctx, '6', ctx.highSuit);
    }
    // S3 A cue bid with a long major.
    if (longMajor) {
        const char cue = chooseCueBid();
        if (!isSuitLetter(cue)) return callWith(ctx, ctx.highSuit);
        setSideCueBidMade();
        return callWith(ctx, cue);
    }
    // S4, S5 The ace ask with 20: four aces, or two without Acol.
    const bool askShape = ctx.lastCallStrain == ctx.highSuit && ctx.theirStrain == kUnset &&
                          g.combinedPoints >= 20 && g.callLevel <= '4' && !hasVoid();
    if (askShape && !ourConvention("mySplinterF") && aceCount() == 4) return askForAces(ctx);
    if (askShape && !ourConvention("myACOLF") && aceCount() >= 2) return askForAces(ctx);
    // S6 Game in our major with 13, without splinters.
    if (ctx.theirStrain == kUnset && !isGameContract() &&
        ctx.lastCallStrain == ctx.highSuit && g.combinedPoints >= 13 &&
        !ourConvention("mySplinterF")) {
        return callWith(ctx, ctx.highSuit);
    }
    // S7 The grand slam force with a void, two aces, two kings and partner's suit lacking
    // its top honours.
    const Suit partners = g.curSuit;
    const Rank partnersTop = workRank(partners, 1);
    if (g.combinedPoints >= 23 &&
        (ctx.theirStrain == kUnset || workRank(theirLastBidStrainIndex(), 2) == kKing) &&
        hasVoid() && ctx.lastCallStrain == ctx.highSuit &&
        (partnersTop == kQueen || partnersTop == kKing) && workRank(partners, 2) <= kJack &&
        aceCount() == 2 && kingCount() >= 2) {
        g.grandSlamForceLetter() = g.actingLetter;
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        return callWith(ctx, '5', kNotrumpLetter);
    }
    // S8 The ace ask over interference with a good long major; else our major.
    if (ctx.theirStrain != kUnset && ctx.longSuitLetter == ctx.highSuit &&
        ctx.longLength >= 5 && cardOf(ctx.longSuitLetter, 3) >= kTen &&
        g.bidderPoints >= 16 && g.combinedPoints >= 17 && aceTest(ctx) && g.callLevel <= '4' &&
        lengthOfSuit(theirLastBidStrainIndex()) < 3 && theirSavedCallA(kCallLetter) == kUnset &&
        !hasVoid()) {
        return askForAces(ctx);
    }
    return callWith(ctx, '1', ctx.highSuit);
}

// E3 to E11: games, controls and asks before the default call.
bool gamesControlsAndAsks(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // E3 Game in our major over their three-level bid in a forcing auction.
    if ((isMinorLetter(ctx.highSuit) || ctx.highSuit == kNoStrain) && ctx.gameForcing &&
        g.callLevel == '3' && ctx.lastBidStrain >= kHeartLetter &&
        (g.combinedPoints >= 12 || g.bidderHcp >= 12) && ctx.lastBidSuitLength >= 3 &&
        ctx.lastCallSuitLength <= 4 && ctx.lastCallStrain < kHeartLetter &&
        ctx.askState != '0' && theirSeatMark() != kUnset && ctx.theirBidLevel == '3') {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        setJumpShift(ctx.lastBidStrain);
        return callWith(ctx, '4', ctx.lastBidStrain);
    }
    const bool minorBelowOurSuit = ctx.highSuit != kNoStrain && ctx.highSuit < ctx.lastBidStrain &&
                                   isMinorLetter(ctx.lastBidStrain) &&
                                   ctx.lastBidSuitLength >= 4 && ctx.twoOverOne &&
                                   ctx.askState != '0' && g.callLevel == '3' &&
                                   !theirSideBidFlag();
    // E4 Our diamonds again with the ace of their suit.
    if (minorBelowOurSuit && ctx.theirBidStrain != kNotrumpLetter &&
        ctx.theirStrain != kUnset && cardOf(ctx.theirStrain, 1) == kAce) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        return callWith(ctx, '1', ctx.lastBidStrain);
    }
    // E5 A control bid with a void and both minor aces.
    if (minorBelowOurSuit && ctx.theirStrain == kUnset && hasVoid() && aceCount() == 2 &&
        cardOf(kDiamondLetter, 1) == kAce && cardOf(kClubLetter, 1) == kAce &&
        chooseBidSuit(0, false) != '0') {
        const char control = chooseBidSuit(1, true);
        setSideCueBidMade();
        return callWith(ctx, control);
    }
    // E6 A minimum passes partner's 2NT after a two-over-one in a minor.
    if (ctx.twoOverOne && ctx.lastCallIsNotrump('2') && ctx.longLength <= 5 &&
        ctx.longSuitIsMinor() && g.bidderHcp <= 12 && !ctx.gameForcing && !isGameContract()) {
        return passEnding();
    }
    // E7 The ace ask in our minor after our jump, with a singleton and two aces.
    if (ctx.askState == kUnset && ourMinor(ctx) && g.callLevel <= '4' &&
        ctx.theirStrain == kUnset && ctx.lastCallSuitLength >= 5 &&
        ctx.lastCallStrain == ctx.highSuit && ctx.lastBidStrain != ctx.highSuit &&
        g.combinedPoints >= 12 && ourSideMadeJumpBid() && hasSingleton() &&
        (!singletonHonourNotAce() || g.combinedPoints >= 15) && aceCount() >= 2) {
        return askForAces(ctx);
    }
    // E8 The ace ask over partner's 1NT with 18 and a long suit.
    if (ctx.askState == kUnset && g.callStrain == kNotrumpLetter && g.callLevel <= '3' &&
        ctx.highSuit == kNoStrain && g.bidderHcp >= 18 && ctx.lastCallIsNotrump('1') &&
        ctx.longLength >= 6 && aceCount() >= 2) {
        suspendConventionSwitches();
        return askForAces(ctx);
    }
    // E9 A seven-card suit over partner's 1NT.
    if (ctx.longLength >= 7 && FinalRulesContext::partnerBidLast() &&
        ctx.lastCallIsNotrump('1')) {
        return callWith(ctx, '1', ctx.longSuitLetter);
    }
    // E10 Hearts preference after a two-over-one in an uncontested auction.
    if (g.callLevel == '3' && ctx.theirBidSeat == kUnset && ctx.lastBidStrain == kSpadeLetter &&
        ctx.highSuit == kHeartLetter && g.combinedPoints >= 13 && ctx.twoOverOne) {
        return callWith(ctx, '1', kHeartLetter);
    }
    // E11 The ace ask in our minor after three-level bids over interference.
    const Rank ourTop = cardOf(ctx.lastBidStrain, 1);
    const Rank ourSecond = cardOf(ctx.lastBidStrain, 2);
    if (ourMinor(ctx) && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallStrain != ctx.lastBidStrain && ctx.lastBidStrain == ctx.highSuit &&
        g.callLevel == '3' && ctx.lastCallLevel == '3' && !theirSideBidFlag() &&
        ctx.theirStrain != kUnset && g.combinedPoints >= 17 && ctx.lastBidSuitLength >= 5 &&
        (aceCount() >= 2 || (aceCount() == 1 && ctx.highSuit == kDiamondLetter &&
                             (ourTop == kKing || ourSecond == kKing))) &&
        !hasVoid()) {
        return askForAces(ctx);
    }
    return false;
}

// The game level in our agreed suit: four of a major, five of a minor.
char gameLevelIn(char suit) {
    return isMajorLetter(suit) ? '4' : '5';
}

// E12 cases 1 to 6: cue bids, minor games, Gerber and jumps with our suit agreed.
bool defaultCallWithOurSuit(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerRaisedOurMinor =
        ourMinor(ctx) && ctx.theirStrain == kUnset && ctx.lastCallSuitLength >= 5 &&
        ctx.lastCallStrain == ctx.highSuit && ctx.highSuit != ctx.lastBidStrain;
    // 1. A cue bid with two aces after a two-over-one and a forcing 1NT.
    if (ctx.twoOverOne && partnerRaisedOurMinor && g.combinedPoints >= 16 &&
        ourConvention("myForcing1NTF") && aceCount() >= 2) {
        const char cue = chooseCueBid();
        if (cue != '0' && cue != ctx.lastBidStrain) {
            setSideCueBidMade();
            setOurSideFlagB();
            return applyWith(ctx, cue);
        }
    }
    // 2. Five of partner's long minor with 15 (12 after our jump); with a void, our minor.
    if (partnerRaisedOurMinor) {
        if (g.combinedPoints >= 15 || (g.combinedPoints >= 12 && ourSideMadeJumpBid())) {
            if (g.callLevel == '3') setOurJumpBid();
            return applyWith(ctx, '5', ctx.highSuit);
        }
        if (g.combinedPoints >= 12 && g.combinedPoints <= 14 && hasVoid()) {
            return applyWith(ctx, ctx.highSuit);
        }
    }
    // 3. Gerber over partner's notrump with 20, a good long minor and three aces.
    if (ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset &&
        ctx.lastBidStrain <= kDiamondLetter && (ctx.longLength == 5 || ctx.longLength == 6) &&
        ctx.lastCallStrain == kNotrumpLetter && g.bidderHcp >= 20 &&
        cardOf(ctx.longSuitLetter, 3) == kQueen && aceCount() >= 3 && !hasVoid()) {
        suspendConventionSwitches();
        return applyWith(ctx, '4', kClubLetter);
    }
    // 4. 3NT with their suit stopped, our minor agreed but not partner's last suit.
    if (ctx.lastCallStrain != ctx.highSuit && ourMinor(ctx) && checkTheirJacobyTransfer(false) &&
        g.callLevel <= '2') {
        setJumpShift(kNotrumpLetter);
        return applyWith(ctx, '3', kNotrumpLetter);
    }
    // 5. Partner raised our major after our jump: game, or a pass with 8.
    if (ourMajor(ctx) && ctx.lastCallStrain == ctx.highSuit &&
        ctx.highSuit != ctx.lastBidStrain && ctx.lastCallSuitLength >= 4 && !isGameContract() &&
        ourSideMadeJumpBid()) {
        if (g.combinedPoints < 9 || (g.combinedPoints == 9 && isPassedHand())) {
            return passEnding();
        }
        return applyWith(ctx, '4', ctx.highSuit);
    }
    // 6. A jump in our major with 16 after they bid our first suit.
    if (ctx.highSuit != kNoStrain && ctx.highSuit != ctx.lastCallStrain &&
        ctx.savedAStrain == ctx.theirBidStrain && checkTheirJacobyTransfer(false) &&
        g.callLevel <= '2' && g.combinedPoints >= 16 && ourMajor(ctx) &&
        ctx.lastCallStrain < ctx.highSuit) {
        setOurJumpBid();
        return applyWith(ctx, '3', ctx.highSuit);
    }
    return false;
}

// E12 cases 7 to 11: their suit unstopped, strong notrump hands, long suits, their bid.
bool defaultCallByStrength(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 7. Their suit unstopped: our suit, at game in a forcing auction, else a pass over our
    // own suit.
    if (!checkTheirTransferOrBrozel(false) && ctx.highSuit != kNoStrain &&
        ctx.lastCallStrain != kNotrumpLetter) {
        const bool forcingBelowGame = ctx.gameForcing && !isGameContract();
        if (forcingBelowGame) return applyWith(ctx, gameLevelIn(ctx.highSuit), ctx.highSuit);
        if (g.callStrain == ctx.highSuit) return passEnding();
        return applyWith(ctx, ctx.highSuit);
    }
    // 8. Gerber over partner's notrump with a balanced 19 and two aces.
    if (ctx.theirStrain == kUnset && ctx.lastCallStrain == kNotrumpLetter &&
        g.bidderHcp >= 19 && ctx.lastCallSuitLength <= 3 && ctx.lastBidSuitLength <= 3 &&
        isBalanced() && aceCount() >= 2) {
        suspendConventionSwitches();
        return applyWith(ctx, '4', kClubLetter);
    }
    // 9. Our long major with 16, a jump over a one-level bid.
    if (ctx.theirStrain == kUnset && g.bidderHcp >= 16 && ctx.longLength >= 5 &&
        ctx.lastCallSuitLength <= 3 && ctx.lastBidSuitLength <= 3 &&
        ctx.lastBidStrain <= 'g' && ctx.longSuitIsMajor()) {
        if (g.callLevel == '1') {
            setOurJumpBid();
            return applyWith(ctx, '3', ctx.longSuitLetter);
        }
        return applyWith(ctx, ctx.longSuitLetter);
    }
    // 10. Our long minor with 19 over partner's 1NT: notrump with a weak suit, else the minor,
    // a jump over a one-level bid.
    if (ctx.theirStrain == kUnset && g.bidderHcp >= 19 && ctx.longLength >= 5 &&
        ctx.lastCallIsNotrump('1') && ctx.lastBidSuitLength <= 3 && ctx.lastBidStrain <= 'g' &&
        ctx.longSuitIsMinor()) {
        const char longSuit = ctx.longSuitLetter;
        if (cardOf(longSuit, 1) < kQueen || cardOf(longSuit, 2) < kTen) {
            if (g.callLevel == '1') g.newBidLevel = '3';
            return applyWith(ctx, kNotrumpLetter);
        }
        if (g.callLevel == '1') {
            g.newBidLevel = '3';
            if (ctx.savedAStrain == longSuit) {
                setOurJumpBid();
            } else {
                setJumpShift(longSuit);
                setOurSideFlagB();
                setOurSideGameForcing(1);
            }
        }
        return applyWith(ctx, longSuit);
    }
    // 11. Our minor over their bid: 3NT with stoppers, notrump after partner's, the cue bid
    // with their suit stopped only, else our minor.
    if (ctx.theirStrain != kUnset && ourMinor(ctx) && ctx.lastBidStrain == ctx.savedAStrain &&
        ctx.lastCallStrain != ctx.highSuit) {
        const bool theirStopped = checkTheirTransferOrBrozel(true);
        if (firstUnbidSuitStopped() && theirStopped && g.bidderHcp >= 9 && !hasVoid() &&
            !hasSingleton()) {
            return applyWith(ctx, '3', kNotrumpLetter);
        }
        if (ctx.lastCallStrain == kNotrumpLetter) return applyWith(ctx, kNotrumpLetter);
        if (!firstUnbidSuitStopped() && theirStopped && g.bidderHcp >= 9) {
            setOurSideFlagB();
            setOurSideGameForcing(1);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            return applyWith(ctx, ctx.theirStrain);
        }
        return applyWith(ctx, ctx.highSuit);
    }
    return false;
}

// E12 case 12, first part: cue bids, voids, passes and new suits.
bool defaultCallControlsAndPasses(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerInOurSuit = FinalRulesContext::partnerBidLast() &&
                                  ctx.highSuit == ctx.lastCallStrain &&
                                  ctx.highSuit != kNotrumpLetter &&
                                  ctx.theirStrain == kUnset && !g.userCallMeaningA;
    // A cue bid with a void, 13 and two aces.
    if (hasVoid() && g.bidderHcp >= 13 && partnerInOurSuit && ctx.lastCallSuitLength <= 2 &&
        !partnerMadeJumpShift() && g.callLevel == '3' && aceCount() >= 2) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            setOurSideFlagB();
            return applyWith(ctx, cue);
        }
    }
    // A five-four with a void after our jump: the next suit up.
    if (g.bidderHcp >= 16 && partnerInOurSuit && ctx.lastCallSuitLength <= 1 &&
        ourSideMadeJumpBid() && g.callLevel == '3' && isFiveFourWithVoid() != 0 &&
        nextSuitAboveContractStrain() > g.callStrain) {
        setOurSideFlagB();
        return applyWith(ctx, nextSuitAboveContractStrain());
    }
    // A void otherwise: pass.
    if (hasVoid()) return passEnding();
    // A weak hand with four of partner's major: pass.
    if (g.combinedPoints <= 8 && FinalRulesContext::partnerBidLast() &&
        isMajorLetter(ctx.lastCallStrain) && ctx.highSuit != kNoStrain &&
        ctx.lastCallStrain > ctx.highSuit && ctx.lastCallSuitLength >= 4 &&
        ctx.lastCallSuitLength >= ctx.lastBidSuitLength && ctx.theirStrain == kUnset &&
        !g.userCallMeaningA && !partnerMadeJumpShift() && g.callLevel <= '2') {
        return passEnding();
    }
    // After our jump with 13, the opponents silent: partner's major with a top honour, else
    // a new five-card or good four-card suit.
    const char unbidGood = unbidSuitFiveOrGoodFour();
    if (ctx.highSuit == kNoStrain && ctx.savedALevel == '1' && ourSideMadeJumpBid() &&
        g.combinedPoints >= 13 && ctx.theirBidSeat == kUnset) {
        if (ctx.longLength <= 5 && isMinorLetter(unbidGood) &&
            isMajorLetter(ctx.lastCallStrain) && ctx.lastCallSuitLength >= 1 &&
            cardOf(ctx.lastCallStrain, 1) >= kKing) {
            raiseOurHighestSuitBid(ctx.lastCallStrain);
            return applyWith(ctx, ctx.lastCallStrain);
        }
        if (ctx.longLength >= 5 && unbidGood != kNoStrain) return applyWith(ctx, unbidGood);
    }
    // Partner bid their suit over our major: our long suit.
    if (ctx.theirBidSeat != kUnset && isMajorLetter(ctx.savedAStrain) &&
        ctx.lastCallStrain == ctx.theirStrain && ctx.longLength >= 5 &&
        ctx.savedALevel == '1' && g.combinedPoints >= 12 && g.callLevel <= '3' &&
        !ourConvention("mySupportDbF")) {
        g.bidDecidedFlag = 1;
        return applyWith(ctx, ctx.longSuitLetter);
    }
    return false;
}

// E12 case 12, second part: notrump or our suits at the three level, and the last default.
bool defaultCallAtThreeLevel(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerBid = FinalRulesContext::partnerBidLast();
    const bool partnerRepeatsOurMinor = ctx.lastCallStrain == ctx.highSuit &&
                                        ctx.savedAStrain == ctx.highSuit &&
                                        g.callLevel == '3';
    // Notrump over their lower bid in our first minor.
    if (ourMinor(ctx) && ctx.savedAStrain == ctx.theirBidStrain && g.bidderHcp >= 10 &&
        ctx.lastCallStrain != ctx.highSuit && ctx.theirBidLevel < ctx.savedALevel &&
        g.callLevel == '3' && ourSeatMark() == kUnset &&
        ctx.lastCallSuitLength <= ctx.lastBidSuitLength) {
        return applyWith(ctx, kNotrumpLetter);
    }
    // A weak hand with partner's minor repeated and the fourth suit open: pass.
    if ((isMinorLetter(ctx.highSuit) || ctx.highSuit == kNoStrain) && g.bidderHcp <= 9 &&
        partnerRepeatsOurMinor && !firstUnbidSuitStopped()) {
        return passEnding();
    }
    // Our major with three cards over their bid, partner's minor repeated.
    if (ourMinor(ctx) && g.combinedPoints >= 10 && ctx.savedAStrain != ctx.theirBidStrain &&
        isMajorLetter(ctx.lastBidStrain) && partnerRepeatsOurMinor && partnerBid &&
        ctx.theirStrain != kUnset && checkTheirTransferOrBrozel(true) &&
        ourSeatMark() == kUnset && ctx.lastBidSuitLength >= 3 && !ourConvention("myACOLF")) {
        if (g.combinedPoints >= 13) {
            g.newBidLevel = '4';
            setJumpShift(ctx.lastBidStrain);
        }
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        ctx.decided = 1;
        return applyWith(ctx, ctx.lastBidStrain);
    }
    // A weak hand with a very long suit and tricks: four of it.
    if (g.bidderHcp <= 8 && g.combinedPoints >= 12 && ctx.longLength >= 8 &&
        g.callLevel == '2' && partnerBid && ctx.highSuit == kNoStrain &&
        ctx.lastCallSuitLength <= 1 && ctx.theirStrain == kUnset &&
        playingTricksLongSuit() + ctx.longLength >= 11) {
        setOurJumpBid();
        return applyWith(ctx, '4', ctx.longSuitLetter);
    }
    // A weak hand over partner's raised minor without their suit stopped: pass.
    if (g.bidderHcp <= 9 && ctx.longLength <= 5 && g.callLevel == '3' && partnerBid &&
        ctx.highSuit == kNoStrain && ctx.lastCallSuitLength <= 2 && ctx.theirStrain != kUnset &&
        ctx.lastBidStrain == ctx.lastCallStrain && isMinorLetter(ctx.lastCallStrain) &&
        !checkTheirTransferOrBrozel(true)) {
        return passEnding();
    }
    // Partner repeated our minor after a two-over-one, the opponents silent: notrump with the
    // majors stopped, else a suit.
    const bool quietTwoOverOneMinor = ourMinor(ctx) && partnerRepeatsOurMinor &&
                                      ctx.theirBidSeat == kUnset && partnerBid &&
                                      ctx.twoOverOne;
    if (quietTwoOverOneMinor && isMinorLetter(ctx.lastBidStrain) &&
        ctx.lastBidStrain != ctx.lastCallStrain) {
        const bool spadesStopped = suitStopper(kSpades);
        const bool heartsStopped = suitStopper(kHearts);
        if (spadesStopped && heartsStopped) return applyWith(ctx, kNotrumpLetter);
        if (!heartsStopped) {
            if (ctx.lastCallSuitLength < ctx.lastBidSuitLength) {
                raiseOurHighestSuitBid(ctx.lastBidStrain);
                return applyWith(ctx, ctx.lastBidStrain);
            }
            if (g.combinedPoints >= 16) {
                setOurJumpBid();
                return applyWith(ctx, '5', ctx.highSuit);
            }
            return applyWith(ctx, ctx.highSuit);
        }
        setOurSideFlagB();
        return applyWith(ctx, kHeartLetter);
    }
    const char unbidGood = unbidSuitFiveOrGoodFour();
    if (quietTwoOverOneMinor && !isMinorLetter(ctx.lastBidStrain) && !bothOtherSuitsStopped() &&
        unbidGood != kNoStrain && unbidGood > ctx.highSuit) {
        return applyWith(ctx, unbidGood);
    }
    // A weak hand in a contested auction at the three level: pass.
    if (ctx.highSuit == kNoStrain && g.callLevel >= '3' &&
        g.auctionLetterPair[2] == kNoStrain && g.bidderHcp <= 9 &&
        ctx.lastCallStrain < kHeartLetter) {
        return passEnding();
    }
    // Six clubs over partner's 2NT after our two-over-one in diamonds: an unbid major, or four
    // clubs.
    if (ctx.highSuit == kNoStrain && ctx.twoOverOne && partnerBid &&
        currentCallIs('2', kNotrumpLetter) && ctx.lastBidStrain == kDiamondLetter &&
        g.bidderHcp >= 10 && ctx.longSuit == kClubs && ctx.longLength == 6 &&
        ctx.savedAStrain == kClubLetter && !bothOtherSuitsStopped()) {
        if (ourConvention("myForcing1NTF") && isMajorLetter(unbidGood)) {
            setOurSideFlagB();
            return applyWith(ctx, unbidGood);
        }
        if (ourConvention("myACOLF") && unbidGood == kNoStrain) {
            setOurJumpBid();
            return applyWith(ctx, '4', ctx.longSuitLetter);
        }
    }
    // Three spades to partner's 3H after a two-over-one: spades.
    if (ctx.twoOverOne && ctx.highSuit == kHeartLetter && ctx.lastBidSuitLength >= 3 &&
        partnerBid && currentCallIs('3', kHeartLetter) && ctx.lastBidStrain == kSpadeLetter &&
        g.combinedPoints >= 12 && ctx.longSuit == kHearts && ctx.longLength <= 5 &&
        ctx.savedAStrain == kHeartLetter && !bothOtherSuitsStopped()) {
        raiseOurHighestSuitBid(kSpadeLetter);
        return applyWith(ctx, '1', kSpadeLetter);
    }
    // Otherwise notrump at the cheapest level.
    return applyWith(ctx, '1', kNotrumpLetter);
}

// E12 The default call in a low auction still ours: the first case that fits makes it.
bool defaultCall(FinalRulesContext& ctx) {
    return defaultCallWithOurSuit(ctx) || defaultCallByStrength(ctx) ||
           defaultCallControlsAndPasses(ctx) || defaultCallAtThreeLevel(ctx);
}

// E13 to E17: our suit over partner's four-level bid, notrump raises and our minor in a
// forcing auction.
bool laterClosingRules(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // E13 Our agreed suit over partner's four-level bid in another strain.
    if (ctx.askState == kUnset && g.callLevel >= '4' && ctx.highSuit != kNoStrain &&
        g.callStrain != ctx.highSuit && FinalRulesContext::partnerBidLast()) {
        return applyWith(ctx, '1', ctx.highSuit);
    }
    // E14 A balanced 9 raises partner's 1NT: 3NT with 10 under 12-14 notrumps, 12 otherwise.
    if (ctx.askState == kUnset && ctx.highSuit == kNoStrain && g.bidderHcp >= 9 &&
        g.callLevel <= '2' && ctx.lastCallIsNotrump('1') &&
        FinalRulesContext::partnerBidLast() && currentCallIs('1', kNotrumpLetter) &&
        ctx.lastBidLevel == '1' && ctx.lastBidStrain == kNotrumpLetter && isBalanced()) {
        const bool weakNotrump = ourConvention("myT12_14");
        if (g.callLevel == '1' &&
            ((weakNotrump && g.bidderHcp >= 10) || (!weakNotrump && g.bidderHcp >= 12))) {
            g.newBidLevel = '3';
            setOurJumpBid();
            g.callAlertFlags[kAlertJumpBid] = 0;
        }
        return callWith(ctx, kNotrumpLetter);
    }
    // E15 The ace ask in our minor in a game-forcing two-over-one after our jump.
    const bool diamondAces = ctx.highSuit == kDiamondLetter &&
                             (ourConvention("myACOLF") || aceCount() == 2 ||
                              (aceCount() == 1 && holdsKingInOurHighestSuit()));
    if (ourMinor(ctx) && ctx.gameForcing && g.callLevel <= '4' && ctx.twoOverOne &&
        ourSideMadeJumpBid() && (aceCount() >= 3 || diamondAces) && !slamAskUnsafe()) {
        return askForAces(ctx);
    }
    // E16 Our minor in a game-forcing auction.
    if (ourMinor(ctx) && ctx.gameForcing && g.callLevel <= '4') {
        return callWith(ctx, ctx.highSuit);
    }
    // E17 A void with our minor agreed and 16: a cue bid with a long self-sufficient suit,
    // else our minor.
    if (ourMinor(ctx) && !ctx.gameForcing && g.callLevel <= '4' && g.combinedPoints >= 16 &&
        ctx.lastBidSeat == partnerLetter() && ourSeatMark() == kUnset && hasVoid()) {
        if (ctx.longLength >= 7 && playingTricksLongSuit() + ctx.longLength >= 10 &&
            ctx.longSuitLetter == ctx.highSuit && aceCount() >= 1) {
            const char cue = chooseCueBid();
            if (cue == '0') return callWith(ctx, ctx.highSuit);
            setSideCueBidMade();
            return callWith(ctx, cue);
        }
        return callWith(ctx, ctx.highSuit);
    }
    return false;
}

}  // namespace

bool finalClosingRules(FinalRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided) return false;
    // E1 The ace ask after our jump with our major agreed.
    if (ctx.askState == kUnset && g.bidderHcp >= 13 && ourMajor(ctx) &&
        ctx.lastBidStrain != ctx.highSuit && g.combinedPoints >= 16 && ourSideMadeJumpBid() &&
        g.callLevel <= '3' && !theirSideBidFlag() && auctionStillOurs(ctx) &&
        !slamAskUnsafe()) {
        return askForAces(ctx);
    }
    // E2 A club cue bid with the ace, king and queen of clubs.
    if (g.levelAdvanced && ctx.askState == kUnset && ourMajor(ctx) &&
        ctx.lastBidStrain != ctx.highSuit && g.combinedPoints >= 16 && ourSideMadeJumpBid() &&
        g.callLevel <= '3' && ctx.lastCallSuitLength >= 5 && ctx.theirStrain == kUnset &&
        !theirSideBidFlag() && cardOf(kClubLetter, 1) == kAce &&
        cardOf(kClubLetter, 2) == kKing && cardOf(kClubLetter, 3) == kQueen &&
        workRank(g.curSuit, 3) >= kTen && cardOf(kDiamondLetter, 1) != kAce) {
        setSideCueBidMade();
        return callWith(ctx, kClubLetter);
    }
    // Slam zone: our major after our jump with values.
    if (inSlamZone(ctx)) return slamZone(ctx);
    if (gamesControlsAndAsks(ctx)) return true;
    // E12 The default call.
    if (ctx.askState != '0' && g.callLevel <= '3' && !theirSideBidFlag() &&
        auctionStillOurs(ctx) && defaultCall(ctx)) {
        return true;
    }
    return laterClosingRules(ctx);
}
