// The fifth call's fallback rules 241 to 274, the end of the recorded-suit run: partner's 3NT
// over their bid, our strong opening's slam moves, partner's jump shift, the doubled and
// redoubled auctions, the inverted minor, and the short branch (rules 272 to 274) that
// settles a hand between partner's two suits. Every hand that reaches this end makes a call.
#include <cstddef>

#include "engine/bidding/fifth_call/fallback_late_rule_terms.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

using Ctx = FifthCallFallbackContext;

// A void, or a singleton that is no bare king, queen or jack.
bool goodShortness() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// Rule 245: our strong opening, support for partner's new suit: the ace ask, six, or the
// raise.
void supportAfterStrongOpening(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    // 245.1. Aces and 24 combined: the ace ask.
    if ((aceCount() >= 3 || (aceCount() == 2 && ctx.lastCallStrain > kClubLetter)) &&
        g.combinedPoints >= 24 && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // 245.2. Three aces, two kings, a six-card suit of our own: six of his suit.
    if (ctx.theirBidLetter == kUnset && aceCount() >= 3 && g.combinedPoints >= 24 &&
        ctx.longLength == 6 && kingCount() >= 2 && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedDStrain != ctx.lastCallStrain &&
        ctx.lastBidStrain != ctx.lastCallStrain) {
        // The jump is from partner's four-level bid: read its level before our six replaces it
        // as the current call.
        const bool fromFourLevel = g.callLevel == '4';
        ctx.bid('6', ctx.lastCallStrain);
        if (fromFourLevel) setOurJumpBid();
        return;
    }
    // 245.3. Otherwise his suit at the held level.
    ctx.bidAtHeldLevel(ctx.lastCallStrain);
}

// Rules 241 to 249.
void partnersThreeNotrumpAndSlamMoves(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnersNotrumpOverTheirSuit =
        ctx.theirStrain != kUnset && ctx.lastCallIs('3', kNotrumpLetter) &&
        ctx.highSuit == kNoStrain && partnersContract() && ctx.savedDLetter == ctx.savedALetter &&
        ctx.savedDStrain == ctx.theirStrain && ctx.savedAStrain != kNotrumpLetter;
    // 241. Partner's 3NT over their suit, a strong hand with a minor: the ace ask with the
    // convention switches suspended, on a flag of the rule's own.
    if (g.bidderPoints >= 19 && partnersNotrumpOverTheirSuit && ctx.longLength <= 6 &&
        ctx.longSuitIsMinor() && isPartnersLetter(ctx.lastBidLetter)) {
        suspendConventionSwitches();
        ctx.askForAcesOwnFlag();
        return;
    }
    // 242. Partner's 3NT over their suit, a six-card suit: our suit.
    if (partnersNotrumpOverTheirSuit && ctx.longLength >= 6 && g.combinedPoints >= 15) {
        ctx.raiseAndBidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 243. A void in partner's three-level suit, a six-card suit and 19: our suit.
    if (ctx.theirStrain == kUnset && ctx.longLength >= 6 && g.combinedPoints >= 19 &&
        ctx.lastCallLevel == '3' && ctx.lastCallStrain != kNotrumpLetter && partnersContract() &&
        ctx.highSuit == kNoStrain && ctx.savedDLetter != ctx.savedALetter &&
        ctx.savedDStrain != ctx.lastBidStrain && ctx.savedAStrain != kNotrumpLetter &&
        ctx.savedAStrain == ctx.lastCallStrain && ctx.lastCallLength == 0) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 244. Partner's meaning given, 1S 2D 2H: spades with three, jumping with 19.
    if (g.userCallMeaningA && ctx.savedAStrain == kSpadeLetter &&
        ctx.savedDStrain == kDiamondLetter && ctx.lastCallStrain == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 3) {
        if (g.combinedPoints >= 19) {
            ctx.raiseAndBid('3', kSpadeLetter);
            setJumpShift(kSpadeLetter);
        } else {
            ctx.raiseAndBidAtHeldLevel(kSpadeLetter);
        }
        return;
    }
    // 245. Acol, our strong opening, good support for partner's suit.
    if (!isGameContract() && ctx.highSuit == kNoStrain && ourStrongOpeningMark() != 0 &&
        ourConvention("myACOLF") && !isStepAboveOurTwoBid() && ctx.lastCallLength >= 3 &&
        cardOfCurrentSuit(2) >= kQueen) {
        supportAfterStrongOpening(ctx);
        return;
    }
    // 246. Advanced, after our jump shift and partner's 1NT opening then 3NT, a long major
    // with three aces: 5NT.
    if (g.levelAdvanced && currentCallIs('3', kNotrumpLetter) && !ctx.notGameForcing() &&
        ctx.longLength >= 6 && ctx.savedAIs('1', kNotrumpLetter) && partnersContract() &&
        ctx.longSuitIsMajor() && ctx.savedDStrain != ctx.lastBidStrain && !g.userCallMeaningA &&
        ctx.jumpShift && g.bidderHcp >= 18 && aceCount() >= 3 && !hasVoid() &&
        ctx.theirStrain == kUnset) {
        ctx.bid('5', kNotrumpLetter);
        setOurJumpBid();
        setOurSideFlagB();
        return;
    }
    // 247. After a two-over-one, partner's preference to our first major: our major again.
    if (g.callStrain != kNotrumpLetter && ctx.highSuit == kNoStrain && !ctx.notGameForcing() &&
        g.callLevel < '5' && partnersContract() && ctx.twoOverOne &&
        ctx.lastBidStrain != ctx.savedDStrain && ctx.savedDStrain == ctx.lastCallStrain &&
        ctx.lastCallLetter == ctx.lastBidLetter && ctx.lastCallStrain >= kHeartLetter &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastCallLength <= lengthInOurLastBidSuit()) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastBidStrain);
        return;
    }
    // 248. Acol, their bid of partner's suit, an equal two-suiter after 1C and 1S: spades.
    if (ctx.theirBidLetter != kDoubledMark && ctx.strongBidMark && !isGameContract() &&
        ctx.highSuit == kNoStrain && ctx.lastCallLength <= 2 &&
        ctx.theirBidStrain == ctx.savedAStrain && ctx.theirBidLevel < ctx.savedALevel &&
        ctx.lastBidStrain == kClubLetter && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.savedDStrain == kSpadeLetter && equalTwoSuiterTopSuit() != '0' &&
        ourConvention("myACOLF")) {
        ctx.bidAtHeldLevel(kSpadeLetter);
        return;
    }
    // 249. Game forcing, partner's game in his strong opening suit after his jump shift,
    // support and shortness: six, seven with 16 combined.
    if (!ctx.notGameForcing() && ctx.theirBidLetter == kUnset && isGameContract() &&
        g.callLevel <= '5' && ctx.highSuit == kNoStrain && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.savedALevel > '1' &&
        ctx.lastCallLength >= 2 && ctx.longLength <= 6 && g.combinedPoints >= 13 &&
        partnerMadeJumpShift() && goodShortness()) {
        raiseAndBidOrPassAndMark(ctx, g.combinedPoints >= 16 ? '7' : '6', ctx.lastCallStrain);
    }
}

// Rules 250 and 251: the opponents have bid.
void contestedPreferences(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t ourBidLength = lengthInOurLastBidSuit();
    // 250. Partner's two-level suit again, a long suit of our own and no values: our suit.
    if (partnersContract() && ctx.notGameForcing() && !isGameContract() && g.callLevel <= '5' &&
        ctx.highSuit == kNoStrain && ctx.lastBidLetter == ctx.savedALetter &&
        ctx.lastBidStrain != ctx.savedAStrain && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.savedALevel > '1' && ctx.lastCallLength >= 1 &&
        ourBidLength >= ctx.lastCallLength + 3 && g.combinedPoints <= 9) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastBidStrain);
        return;
    }
    // 251. Support doubles: partner's minor over our double of their bid, a long minor of
    // our own: five of it.
    if (ctx.highSuit == kNoStrain && g.callLevel < '5' && ctx.savedDStrain == ctx.theirBidStrain &&
        ctx.theirBidLevel < ctx.savedDLevel && ctx.savedDLetter == g.actingLetter &&
        ctx.lastBidStrain < kHeartLetter && ctx.lastBidStrain != ctx.savedDStrain &&
        isPartnersLetter(ctx.lastBidLetter) && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.savedALevel == '1' && ctx.lastCallLength <= 3 && ctx.longLength <= 6 &&
        g.combinedPoints >= 16 &&
        (ourBidLength >= 6 || (ourBidLength == 5 && ctx.lastBidStrain == kDiamondLetter)) &&
        ourConvention("mySupportDbF")) {
        raiseAndBidOrPassAndMark(ctx, '5', ctx.lastBidStrain);
    }
}

// Rules 252 to 258.
void ourSecondSuitAndJumpShifts(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 252. Partner's meaning given, our new suit then his 3NT, a long minor with a void and
    // three aces: six of it.
    if (g.userCallMeaningA && ctx.theirBidLetter == kUnset && g.callLevel == '3' &&
        ctx.highSuit == kNoStrain && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.savedDLetter == g.actingLetter && ctx.lastBidLetter == ctx.savedDLetter &&
        ctx.lastCallIs('3', kNotrumpLetter) && ctx.savedALevel == '1' && ctx.longLength >= 6 &&
        g.combinedPoints >= 22 && ctx.longSuitIsMinor() &&
        playingTricksLongSuit() + ctx.longLength >= 8 && hasVoid() && aceCount() == 3) {
        ctx.bid('6', ctx.longLetter);
        return;
    }
    // 253. Their major over our double, partner's four of a minor: it with five and 19, else
    // pass.
    if (!g.userCallMeaningA && ctx.theirBidStrain >= kHeartLetter && ctx.highSuit == kNoStrain &&
        g.callLevel == '4' && ctx.savedDStrain == ctx.theirBidStrain &&
        ctx.lastBidStrain >= kHeartLetter && ctx.savedDLetter == g.actingLetter &&
        ctx.lastBidLetter == ctx.savedDLetter && ctx.lastCallLevel == '4' &&
        ctx.lastCallStrain < kHeartLetter && ctx.savedALetter == kDoubledMark &&
        isPartnersLetter(g.auctionCharB)) {
        if (g.combinedPoints >= 19 && ctx.lastCallLength >= 5) {
            raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastCallStrain);
        } else {
            ctx.passAndMark();
        }
        return;
    }
    // 254. Jacoby 2NT, partner's 3NT over their bid after our jump shift: our major.
    if (currentCallIs('3', kNotrumpLetter) && ctx.highSuit >= kHeartLetter &&
        ctx.savedDLetter == g.actingLetter && ctx.savedAIs('2', kNotrumpLetter) &&
        ctx.lastBidStrain == ctx.highSuit && ctx.lastBidLetter != ctx.savedDLetter &&
        ctx.jumpShift && ourConvention("myJacoby2NT") && theirSideBidFlag()) {
        ctx.bidAtHeldLevel(ctx.highSuit);
        return;
    }
    // 255 and 256: no meaning given by partner's call.
    if (!g.userCallMeaningA) {
        // 255. Partner's 2NT after his jump shift, balanced or a minor without shortness:
        // notrump.
        if (currentCallIs('2', kNotrumpLetter) && ctx.highSuit == kNoStrain && g.bidderHcp >= 12 &&
            partnerMadeJumpShift() &&
            ((ctx.longLength <= 4 && isBalanced()) ||
             (ctx.longSuitIsMinor() && !hasVoid() && !hasSingleton()))) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
        // 256. After partner's jump shift, his major with support and no shortness.
        if (g.callLevel < '4' && ctx.highSuit == kNoStrain && g.combinedPoints >= 12 &&
            partnerMadeJumpShift() && !hasVoid() && !hasSingleton() &&
            ctx.lastCallLength <= ctx.savedALength + 1 && ctx.savedAStrain >= kHeartLetter &&
            !ctx.lastCallIs('3', kNotrumpLetter)) {
            raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
            return;
        }
    }
    // 257. Our minor agreed over their bid after our jump: our minor at the four level.
    if (!g.userCallMeaningA && ctx.strongBidMark && ctx.lastBidStrain < kHeartLetter &&
        ctx.lastCallLevel == '4' && theirSideBidFlag() && g.callLevel == '4' &&
        isMinorLetter(ctx.highSuit) && g.combinedPoints >= 16 && ctx.savedALevel == '1' &&
        ourSideMadeJumpBid() && theirSavedCallA(kCallLetter) == kUnset) {
        ctx.bidAtHeldLevel(ctx.highSuit);
        return;
    }
    // 258. Partner's three-level call after our jump, short in it with 13: notrump.
    if (ctx.strongBidMark && ctx.longLength < 6 && !g.userCallMeaningA &&
        ctx.lastCallLevel == '3' && ctx.theirBidLetter == kUnset && ctx.highSuit == kNoStrain &&
        g.callLevel == '3' && ctx.savedALevel == '1' && g.bidderHcp >= 13 &&
        ctx.lastBidStrain != ctx.savedDStrain && ourSideMadeJumpBid() && ctx.lastCallLength <= 1 &&
        ctx.lastBidLetter == g.actingLetter && !hasVoid()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
    }
}

// Rule 259, by their last-bid strain.
void slamOrCueBid(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 259.1. After a two-over-one and our three-level suit, partner's 3NT with 19 and aces:
    // 6NT.
    if (ctx.theirStrain == kUnset) {
        if (ctx.twoOverOne && ctx.savedDLevel == '3' && ctx.lastBidStrain != ctx.savedDStrain &&
            g.bidderHcp >= 19 && ctx.highSuit == kNoStrain && ctx.lastCallIs('3', kNotrumpLetter) &&
            aceCount() >= 2) {
            ctx.bid('6', kNotrumpLetter);
        }
        return;
    }
    // 259.2. Our suit agreed, partner's 2NT over their suit, a void in it: the cue bid.
    if (g.bidderHcp >= 19 && ctx.highSuit != kNoStrain && ctx.lastCallIs('2', kNotrumpLetter) &&
        ctx.theirBidLevel < ctx.savedDLevel && ctx.savedDStrain == ctx.theirBidStrain &&
        !theirSideBidFlag() && g.callLevel == '2' && aceCount() >= 2 && hasVoid() &&
        suitWithLength(0) == ctx.theirBidStrain) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            bidAtHeldLevelOrPassAndMark(ctx, cue);
            setSideCueBidMade();
        }
    }
}

// Rules 260 to 263.
void longSuitsAndGameForcingNotrump(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    // 260. Partner's 2NT after his jump shift, a long suit with shortness: our suit.
    if (ctx.lastCallIs('2', kNotrumpLetter) && partnerMadeJumpShift() &&
        ctx.theirBidLetter == kUnset && ctx.longLength >= 6 && tricks >= 9 &&
        ctx.lastBidStrain != ctx.savedDStrain && g.combinedPoints >= 15 &&
        (hasVoid() || hasSingleton())) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 261. A void in partner's repeated suit, a strong hand with a minor and a stopper:
    // notrump.
    if (ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain == ctx.lastCallStrain &&
        g.callLevel < '4' && !ourSideMadeJumpBid() && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.theirBidLetter == kUnset && ctx.lastCallLength == 0 && ctx.longLength < 6 &&
        ctx.longSuitIsMinor() && g.bidderHcp >= 19 && firstUnbidSuitStopped()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 262. Our strong two, a long suit with the tricks for game: our suit.
    if (ourConvention("myTwoStrongBidF") && ourStrongOpeningMark() != 0 &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.longLength >= 7 && ctx.lastBidLevel == '2' &&
        !ctx.notGameForcing() && ctx.theirBidLetter == kUnset && ctx.highSuit == kNoStrain &&
        ctx.savedAStrain != kNotrumpLetter && tricks >= 10 && g.combinedPoints >= 25) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 263. Game forcing after a two-over-one, partner's minor again, a minimum with
    // stoppers: notrump.
    if (!ctx.notGameForcing() && ctx.twoOverOne && g.callLevel < '4' &&
        ctx.lastBidStrain == ctx.savedDStrain && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastCallLength <= 2 && ctx.lastCallStrain < kHeartLetter && ctx.longLength < 6 &&
        g.bidderHcp <= 14 && ctx.stoppedSuits >= 2 && !hasVoid() &&
        (ctx.theirBidLetter == kUnset || suitStopper(theirLastBidStrainIndex()))) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
    }
}

// Rules 264 and 265: the strong-bid mark set.
void strongBidMarkSlamMoves(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 264. Partner's jump shift in a contested auction, preference to his first suit.
    if (ctx.savedALength >= 2 && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.lastCallLength <= ctx.savedALength && ctx.savedAStrain != kNotrumpLetter &&
        g.callLevel < '5' && partnerMadeJumpShift() && theirSeatMark() != kUnset &&
        ctx.longLength <= 6 && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.theirBidStrain != ctx.savedAStrain && ctx.savedAStrain > g.callStrain) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        return;
    }
    // 265. Forcing 1NT, after our jump shift a long suit with tricks and shortness: our
    // suit one level above partner's call, two when it ranks at or below his.
    if (ctx.lastCallLength <= 2 && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.highSuit == kNoStrain && ctx.longLength >= 6 && !ctx.notGameForcing() &&
        g.callLevel < '4' && ctx.theirBidLetter == kUnset && ctx.jumpShift &&
        playingTricksLongSuit() + ctx.longLength >= 10 &&
        ((g.combinedPoints >= 22 && hasSingleton()) || (g.combinedPoints >= 19 && hasVoid())) &&
        ourConvention("myForcing1NTF")) {
        const std::int32_t steps = ctx.longLetter <= ctx.lastCallStrain ? 2 : 1;
        ctx.bid(static_cast<char>(ctx.lastCallLevel + steps), ctx.longLetter);
    }
}

// Rules 266 to 270.
void supportDoublesAndSlamAsks(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // Partner made our side's last call: its record bears his letter. A double leaves the mark
    // 'D' there, which names no seat; these rules raise or follow partner's suit, so they read
    // his bid and not a double.
    const bool partnersLastCall = isPartnersLetter(ctx.lastCallLetter);
    // 266. Support double: partner's three-card raise of our major, 19 to 21: our major.
    if (ctx.savedDLetter == kDoubledMark && !ctx.strongBidMark && g.callLevel < '3' &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit >= kHeartLetter &&
        g.combinedPoints >= 19 && g.combinedPoints <= 21 && ctx.lastCallStrain >= kHeartLetter &&
        ctx.lastCallLength == 3 && theirSeatMark() != kUnset && !theirSideFlagFBit() &&
        ourConvention("mySupportDbF") && partnersLastCall && lhoIsPassedHand()) {
        ctx.bidAtHeldLevel(ctx.highSuit);
        return;
    }
    // 267. Modern take-out responses, partner's raise over our 2NT, the other major
    // covered: our major.
    const bool otherMajorCovered = (ctx.lastBidStrain == kHeartLetter &&
                                    (suitWithLength(0) == kSpadeLetter || suitStopper(kSpades))) ||
                                   (ctx.lastBidStrain == kSpadeLetter &&
                                    (suitWithLength(0) == kHeartLetter || suitStopper(kHearts)));
    if (ctx.lastBidStrain != ctx.savedDStrain && !ctx.strongBidMark && g.callLevel == '3' &&
        ctx.savedAIs('2', kNotrumpLetter) && ctx.highSuit >= kHeartLetter &&
        g.combinedPoints >= 15 && ctx.lastCallStrain >= kHeartLetter && ctx.lastCallLength >= 3 &&
        theirSideBidFlag() && ourConvention("myModernTkOutResponseF") && partnersLastCall &&
        rhoIsPassedHand() && otherMajorCovered) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.highSuit);
        return;
    }
    // 268. Partner's cue bid in their suit, shortness there and a long suit: our suit.
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    if (ctx.strongBidMark && ctx.lastCallStrain == ctx.theirStrain &&
        theirHighestSuitBid() != kNoStrain && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.savedALevel == '1' && g.callLevel < '5' && ctx.savedAStrain != kNotrumpLetter &&
        ctx.highSuit == kNoStrain && g.combinedPoints >= 18 && theirSeatMark() != kUnset &&
        partnersLastCall && ctx.longLength >= 6 && tricks >= 8 &&
        ((hasVoid() && suitWithLength(0) == ctx.lastCallStrain) ||
         (hasSingleton() && suitWithLength(1) == ctx.lastCallStrain && !singletonHonourNotAce()))) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 269. Partner's 3NT after our jump, a six-card suit with shortness: the ace ask with the
    // convention switches suspended.
    if (ctx.lastCallIs('3', kNotrumpLetter) && ctx.theirBidLetter == kUnset && ctx.strongBidMark &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.savedAStrain != kNotrumpLetter &&
        ctx.savedALevel == '1' && ctx.highSuit == kNoStrain && g.combinedPoints >= 17 &&
        partnersLastCall && ctx.longLength == 6 && goodShortness() && ourSideMadeJumpBid() &&
        !slamAskUnsafe()) {
        suspendConventionSwitches();
        ctx.askForAces();
        return;
    }
    // 270. Our inverted minor, partner's 2NT: pass a minimum or a shapely hand, else notrump.
    if (ctx.savedDStrain != ctx.highSuit && ctx.lastCallIs('2', kNotrumpLetter) &&
        ctx.longLength > 2 && isMinorLetter(ctx.highSuit) && ourConvention("myZelInvMinorR") &&
        ctx.savedALevel == '2' && ctx.lastBidStrain == ctx.highSuit &&
        ctx.lastBidStrain == ctx.savedAStrain && g.combinedPoints < 18) {
        if (g.bidderPoints < 15 || hasVoid() || ctx.longLength > 7 || hasSingleton()) {
            ctx.passAndMark();
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter);
        }
    }
}

// Rule 271's two-level auction: Advanced, partner's higher suit after our minor raise of his
// first, four-four with a good suit: raise it.
bool partnersHigherSuitAfterOurMinor(const Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.lastCallLevel == '2' && ctx.highSuit != kNoStrain && ctx.theirBidLetter == kUnset &&
           g.levelAdvanced && ctx.lastCallStrain != kNotrumpLetter &&
           ctx.lastCallStrain > ctx.highSuit && ctx.savedDStrain == ctx.highSuit &&
           ctx.savedALevel == '1' && ctx.lastBidStrain != ctx.savedDStrain &&
           ctx.savedAStrain != ctx.lastBidStrain && g.combinedPoints >= 13 &&
           ctx.lastCallLength >= 4 && ctx.lastCallLength == ctx.savedALength &&
           cardOfCurrentSuit(2) >= kQueen && cardOf(ctx.savedDStrain, 2) < kQueen;
}

}  // namespace

void fallbackRecordedRunEnd(FifthCallFallbackContext& ctx) {
    if (!ctx.open()) return;
    partnersThreeNotrumpAndSlamMoves(ctx);
    if (!ctx.open()) return;
    if (ctx.theirBidLetter != kUnset) {
        contestedPreferences(ctx);
        if (!ctx.open()) return;
    }
    ourSecondSuitAndJumpShifts(ctx);
    if (!ctx.open()) return;
    slamOrCueBid(ctx);
    if (!ctx.open()) return;
    longSuitsAndGameForcingNotrump(ctx);
    if (!ctx.open()) return;
    if (ctx.strongBidMark) {
        strongBidMarkSlamMoves(ctx);
        if (!ctx.open()) return;
    }
    supportDoublesAndSlamAsks(ctx);
    if (!ctx.open()) return;
    // 271. Advanced, the two-level auction of its list: raise partner's higher suit.
    if (partnersHigherSuitAfterOurMinor(ctx)) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 271. Every other hand: the slam conversation's step (with the fifth call's continuation)
    // makes the call. When it leaves the contract to stand without a call, the seat passes:
    // the turn holds exactly one call.
    slamConversationTakesTheTurn(1, ctx.decided);
    ctx.ended = true;
}

void fallbackGroupRecordedRunShortBranch(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open()) return;
    // 272. Partner's second suit no longer than his first: preference to his first.
    if (ctx.savedALength >= 1 && ctx.lastCallLength <= ctx.savedALength) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        return;
    }
    // 273. Longer in partner's major at the four level, his contract: pass.
    if (ctx.lastCallLength >= 1 && ctx.lastCallLength >= ctx.savedALength && g.callLevel == '4' &&
        ctx.lastCallStrain >= kHeartLetter && partnersContract()) {
        ctx.passAndMark();
        return;
    }
    // 274. Otherwise our long suit when short in his last suit or above the four level; else
    // his last suit.
    if (ctx.lastCallLength == 0 || ctx.lastCallLength < ctx.savedALength || g.callLevel > '4') {
        ctx.bidAtHeldLevel(ctx.longLetter);
    } else {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastCallStrain);
    }
}
