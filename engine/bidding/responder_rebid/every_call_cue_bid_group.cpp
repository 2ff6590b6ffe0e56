// The first rules every fourth call meets in the main rules: the pass opposite a passed
// partner, whatever was decided, then the slam and cue-bid group (V1 to V22) while nothing is
// decided: ace asks with a fit, the slam after our jump bid, our suit or 3NT after a cue bid,
// and once our side has cue-bid, further cue bids, six of our suit, notrump with a minor fit
// and one penalty double at the five level.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/every_call_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The third letter the bidding rules noted in the auction is the acting seat's.
bool thirdLetterIsOurs() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetters[3] == g.actingLetter;
}

// A void, or a singleton that is not a bare king, queen or jack.
bool voidOrGoodSingleton() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// The current call is at the four level in a major or notrump.
bool fourLevelMajorOrNotrump() {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '4' && g.callStrain >= kHeartLetter;
}

// The points our notrump range sets for a slam with a minor: 12 under 15-17, 11 under 16-18,
// 15 under 12-14; 0 (no bar) with no range switch on.
std::int32_t notrumpRangeThreshold() {
    if (ourConvention("myT15_17")) return 12;
    if (ourConvention("myT16_18")) return 11;
    if (ourConvention("myT12_14")) return 15;
    return 0;
}

// V0 Opposite a passed partner, with our first call outside the opponents' strain: pass,
// unless partner has just bid the opponents' new suit with no seat of ours marked.
void passOppositePassedPartner(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnerBidTheirNewSuit =
        g.callBidder == partnerLetter() && g.callStrain == ctx.theirBidStrain &&
        ctx.theirBidStrain != ctx.lastBidStrain && ourSeatMark() == kUnset;
    if (partnerIsPassedHand() && ctx.savedAStrain != ctx.theirStrain && !partnerBidTheirNewSuit) {
        decidePass(ctx.decided);
    }
}

// V4 Our highest suit after a cue bid: six with two aces, shortness and the points, else a
// minor at the cheapest level or five, a major at the level already held.
void bidOurSuitAfterCueBid(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t threshold = notrumpRangeThreshold();
    g.bidDecidedFlag = 1;
    if (aceCount() >= 2 && voidOrGoodSingleton() && g.combinedPoints >= threshold) {
        ctx.choose('6', ctx.highSuit);
    } else if (isMinorLetter(ctx.highSuit)) {
        ctx.choose(g.combinedPoints < threshold ? '1' : '5', ctx.highSuit);
    } else {
        ctx.choose(ctx.highSuit);
    }
}

// V1 to V5: the slam moves that need no cue bid of ours yet; true when one decided.
bool slamMovesWithAFit(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool twoStrong = ourConvention("myTwoStrongBidF");
    const bool lastCallIsFirstStrain = ctx.lastCallStrain == ctx.savedAStrain;
    // V1 A major fit (or a cue bid) at the four level with 20 points: ask for aces.
    if (g.combinedPoints >= 20 && lastCallIsFirstStrain && !twoStrong &&
        (isMajorLetter(ctx.highSuit) || sideCueBidMade()) && fourLevelMajorOrNotrump() &&
        !slamAskUnsafe()) {
        askForAcesAfterCueBid(ctx);
        return true;
    }
    // V2 After our jump bid in a major fit with 20 points: ask for aces; when that is unsafe,
    // six with three aces after a two-over-one, or our suit at the Advanced level.
    if (ourSideMadeJumpBid() && lastCallIsFirstStrain && !twoStrong &&
        isMajorLetter(ctx.highSuit) && fourLevelMajorOrNotrump() && g.combinedPoints >= 20) {
        if (!slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        } else if (aceCount() >= 3 && ctx.twoOverOne) {
            ctx.choose('6', ctx.highSuit);
        } else if (g.levelAdvanced) {
            ctx.choose('1', ctx.highSuit);
        }
        if (ctx.decided) return true;
    }
    // V3 A major fit at the four level after our cue bid: pass.
    if (!twoStrong && lastCallIsFirstStrain && isMajorLetter(ctx.highSuit) && sideCueBidMade() &&
        fourLevelMajorOrNotrump()) {
        decidePass(ctx.decided);
        return true;
    }
    // V4 A cue bid over our three-level call in a new strain: our highest suit.
    if (ctx.highSuit != kNoStrain && g.auctionFlagB && lastCallIsFirstStrain &&
        ctx.lastCallStrain != ctx.savedDStrain && sideCueBidMade() && ctx.lastCallLevel == '3' &&
        ctx.savedDStrain != ctx.highSuit && ctx.lastCallStrain != ctx.highSuit) {
        bidOurSuitAfterCueBid(ctx);
        return true;
    }
    // V5 Still below game after a cue bid: 3NT.
    if (g.callLevel <= '3' && lastCallIsFirstStrain && sideCueBidMade()) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    return false;
}

// V6 to V11: our side has cue-bid; true when one decided.
bool cueBidFirstRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // V6 After our redouble, with the noted third letter ours: the next cue bid.
    if (thirdLetterIsOurs() && ctx.lastCallSeat == kRedoubledMark) {
        chooseOrPass(ctx, '1', chooseBidSuit(0, true));
        return true;
    }
    // V7 19 points after our jump bid, the minor-suit aces not all held: ask for aces.
    if (g.bidderPoints >= 19 && g.callLevel <= '4' && ourSideMadeJumpBid() && !controlCheckB() &&
        !slamAskUnsafe()) {
        askForAcesAfterCueBid(ctx);
        return true;
    }
    // V8 After our jump bid, partner's seat marked: the next cue bid, settled.
    if (ourSideMadeJumpBid() && ourSeatMark() == partnerLetter() && ctx.highSuit != kNoStrain) {
        g.bidDecidedFlag = 1;
        chooseOrPass(ctx, '1', chooseBidSuit(0, true));
        return true;
    }
    // V9 A major fit with 17 points and the aces (or one ace outside trumps and the trump
    // king): ask for aces.
    const std::int32_t aces = aceCount();
    if (g.combinedPoints >= 17 && thirdLetterIsOurs() && isMajorLetter(ctx.highSuit) &&
        (aces >= 2 || (aces == 1 && cardOf(ctx.highSuit, 1) != kAce &&
                       holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        askForAcesAfterCueBid(ctx);
        return true;
    }
    const bool minorFitAfterJump =
        isMinorLetter(ctx.highSuit) && ourSideMadeJumpBid();
    // V10 A minor fit after our jump, balanced with two unbid suits stopped and at most 15:
    // notrump.
    if (g.callLevel <= '3' && minorFitAfterJump && !ourConvention("myZelInvMinorR") &&
        g.bidderHcp <= 15 && isBalanced() && countStoppedUnbidSuits() >= 2) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // V11 A minor fit after our jump with a cue bid to make: make it, settled.
    if (g.callLevel <= '4' && minorFitAfterJump && !controlCheckB() &&
        (ourConvention("myACOLF") || !ourConvention("myZelInvMinorR")) &&
        chooseBidSuit(0, false) != kNoCue) {
        g.bidDecidedFlag = 1;
        chooseOrPass(ctx, '1', chooseBidSuit(1, true));
        return true;
    }
    return false;
}

// V12 to V15: six of our suit, a second-round cue bid, our suit at the four level; true when
// one decided.
bool cueBidSlamRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool holdsTrumpKing = holdsKingInOurHighestSuit();
    const bool noAceInCurrentSuit = workRank(g.curSuit, 1) != kAce;
    // V12 Their Michaels cue bid over our major, two aces and a void or a small singleton:
    // six of our major.
    if (thirdLetterIsOurs() && isMajorLetter(ctx.highSuit) && aces >= 2 &&
        (hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) != kAce)) &&
        ctx.theirBidStrain == ctx.lastBidStrain && theirConvention("myMichaelsCueBF") &&
        ctx.lastCallStrain == otherMajorThanTheirStrain() && noAceInCurrentSuit) {
        ctx.choose('6', ctx.highSuit);
        return true;
    }
    // V13 One ace, on top of our suit, and the kings: a second-round cue bid below our major.
    const char secondRoundSuit = firstKingOrShortSuit();
    if (isMajorLetter(ctx.highSuit) && aces == 1 &&
        workRank(ourHighestSuitBidIndex(), 1) == kAce &&
        ((kingCount() >= 2 && holdsTrumpKing) || (kingCount() >= 1 && !holdsTrumpKing)) &&
        !controlCheckB() && secondRoundSuit != kNoCue && secondRoundSuit < ctx.highSuit) {
        ctx.choose(chooseSecondRoundCueBid());
        return true;
    }
    // V14 20 points and two aces outside the current suit and our first suit: six of our
    // suit.
    if (g.combinedPoints >= 20 && g.callLevel <= '5' && thirdLetterIsOurs() &&
        !controlCheckB() && aces >= 2 && noAceInCurrentSuit &&
        workRank(ctx.savedAStrainIndex, 1) != kAce && ctx.savedAStrainIndex != g.curSuit) {
        chooseOrPass(ctx, '6', ctx.highSuit);
        return true;
    }
    // V15 After our jump bid, or with the noted letter or flag, short of the minor-suit aces:
    // our suit at the four level (the cheapest level from the five level on), settled.
    if ((ourSideMadeJumpBid() || thirdLetterIsOurs() || g.auctionFlagB) && !controlCheckB()) {
        g.bidDecidedFlag = 1;
        chooseOrPass(ctx, g.callLevel < '5' ? '4' : '1', ctx.highSuit);
        return true;
    }
    // V16 Hearts agreed over partner's spades with both minor-suit aces after our jump: ask
    // for aces.
    if (!g.levelAdvanced && ctx.highSuit == kHeartLetter && ctx.lastCallStrain == kSpadeLetter &&
        cardOf(kDiamondLetter, 1) == kAce && cardOf(kClubLetter, 1) == kAce && !hasVoid() &&
        ourSideMadeJumpBid() && controlCheckB()) {
        askForAcesAfterCueBid(ctx);
        return true;
    }
    return false;
}

// V17 Shortness opposite partner's bid after the noted flag: the ace ask, notrump, a pass or
// our suit.
void shortnessOppositePartnersBid(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool range1517 = ourConvention("myT15_17");
    const bool range1618 = ourConvention("myT16_18");
    // a. Blackwood with the minor-suit aces below the five level: ask for aces.
    if (ourConvention("myBlackWoodF") && g.callLevel <= '4' && controlCheckB()) {
        askForAcesAfterCueBid(ctx);
        return;
    }
    // b. The values by our notrump range, a minor or no suit, two suits stopped and no void:
    // notrump.
    const bool values = g.bidderHcp >= 13 || (g.bidderHcp >= 10 && range1517) ||
                        (g.bidderHcp >= 9 && range1618);
    if (values && ctx.lastCallStrain != ctx.highSuit && ctx.highSuit <= 'g' &&
        g.callLevel <= '3' && ctx.longLength <= 5 && stoppedSuitCount(false) >= 2 && !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        clearSideCueBidMade();
        return;
    }
    // c. Partner's last call in our suit: pass.
    if (ctx.lastCallStrain == ctx.highSuit) {
        decidePass(ctx.decided);
        return;
    }
    // d. Our suit: five of a minor with the points below the five level, else the level held.
    const bool gamePoints = g.combinedPoints >= 16 || (g.combinedPoints >= 13 && range1517) ||
                            (g.combinedPoints >= 12 && range1618);
    if (ctx.highSuit <= 'g' && g.callLevel < '5' && gamePoints) {
        chooseOrPass(ctx, '5', ctx.highSuit);
    } else {
        chooseOrPass(ctx, ctx.highSuit);
    }
}

// V17 to V20: true when one decided.
bool cueBidControlRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // V17 Shortness opposite partner's bid: always decides.
    if (g.auctionFlagB && ctx.savedDStrain != ctx.highSuit && ctx.lastBidSeat == partnerLetter() &&
        ctx.highSuit != kClubLetter && voidOrGoodSingleton()) {
        shortnessOppositePartnersBid(ctx);
        return true;
    }
    // V18 The minor-suit aces held, and the aces or the trump king: ask for aces.
    const std::int32_t aces = aceCount();
    if (thirdLetterIsOurs() && workRank(g.curSuit, 1) != kAce &&
        ctx.lastCallStrain != ctx.lastBidStrain && controlCheckB() &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && !slamAskUnsafe()) {
        askForAcesAfterCueBid(ctx);
        return true;
    }
    // V19 After our jump bid, or with the noted letter or flag, with the minor-suit aces: the
    // next cue bid, settled; our suit instead of a cue in our saved call D's strain.
    if ((ourSideMadeJumpBid() || thirdLetterIsOurs() || g.auctionFlagB) && controlCheckB()) {
        char cue = chooseBidSuit(0, true);
        if (cue == ctx.savedDStrain && g.auctionFlagB && ctx.highSuit != kNoStrain &&
            g.callLevel <= '3') {
            cue = ctx.highSuit;
        }
        g.bidDecidedFlag = 1;
        chooseOrPass(ctx, '1', cue);
        return true;
    }
    // V20 A minor fit with 13 points and shortness opposite partner's new suit: cue-bid the
    // short suit (or a cheaper cue bid).
    if (!ourConvention("myZelInvMinorR") && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.savedAStrain == ctx.lastBidStrain && ctx.highSuit != kNoStrain &&
        g.combinedPoints >= 13 && g.callLevel <= '4' && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallSeat == partnerLetter() && ctx.lastCallStrain != ctx.highSuit &&
        voidOrGoodSingleton()) {
        char cue = hasVoid() ? suitWithLength(0) : suitWithLength(1);
        const char cheaper = chooseBidSuit(0, false);
        if (cheaper != kNoCue && cheaper < cue) cue = chooseBidSuit(0, true);
        clearSuitControlFlag(cue);
        setSideCueBidMade();
        ctx.choose('1', cue);
        return true;
    }
    return false;
}

// V21 and V22, with a suit of ours named.
void cueBidClosingRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // V21 An opponent's five-level bid above any cue bid we could make: double for penalties.
    if (g.callLevel == '5' && chooseBidSuit(0, false) < g.callStrain &&
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        g.callBidder != kDoubledMark && theirSeatMark() != kUnset) {
        clearSideCueBidMade();
        doubleAndEndBlock(ctx);
        return;
    }
    // V22 Partner's last call in a new suit: the next cue bid, or our suit, settled.
    if (g.callLevel <= '5' && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.lastCallSeat == partnerLetter() && ctx.lastCallStrain != ctx.highSuit) {
        const char cue = chooseBidSuit(0, true);
        g.bidDecidedFlag = 1;
        ctx.choose('1', cue == kNoCue ? ctx.highSuit : cue);
    }
}

}  // namespace

void chooseOrPass(MainRulesContext& ctx, char level, char strain) {
    if (namesStrain(strain)) {
        ctx.choose(level, strain);
    } else {
        decidePass(ctx.decided);
    }
}

void chooseOrPass(MainRulesContext& ctx, char strain) {
    if (namesStrain(strain)) {
        ctx.choose(strain);
    } else {
        decidePass(ctx.decided);
    }
}

void askForAcesAfterCueBid(MainRulesContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
    clearSideCueBidMade();
}

void passedPartnerAndCueBidGroup(MainRulesContext& ctx) {
    // V0 Opposite a passed partner: pass, whatever was decided.
    passOppositePassedPartner(ctx);
    if (ctx.decided) return;
    if (slamMovesWithAFit(ctx)) return;
    // The cue-bid rules run only once our side has cue-bid.
    if (!sideCueBidMade()) return;
    if (cueBidFirstRules(ctx) || cueBidSlamRules(ctx) || cueBidControlRules(ctx)) return;
    // With no suit of ours named the group ends here without a call.
    if (ctx.highSuit == kNoStrain) return;
    cueBidClosingRules(ctx);
}
