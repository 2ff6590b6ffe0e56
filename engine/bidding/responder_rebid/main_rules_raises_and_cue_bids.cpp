// The fourth call's main rules once the earlier groups have decided nothing: a raise or
// preference to one of our side's suits, a cue bid or an ace ask with a suit agreed, a splinter
// in a void, a jump to game, the hand-over to the strong-hand rules, and the lift of a decided
// four-level minor to five.

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_strong_hand_rules.h"
#include "engine/bidding/responder_rebid/main_rules_last_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace last_groups {

void cueBidControl(MainRulesContext& ctx, char level) {
    const char cue = chooseCueBid();
    if (cue == '0') return;
    if (level == '-') {
        ctx.choose(cue);
    } else {
        ctx.choose(level, cue);
    }
    setSideCueBidMade();
}

namespace {

// A short suit worth a slam try: a singleton that is not a bare king, queen or jack.
bool lowSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// Our side's major named in our last bid, partner's last call a minor (or none).
bool ourMajorOverPartnersMinor(const MainRulesContext& ctx) {
    return ctx.lastBidStrain >= kHeartLetter && ctx.lastCallStrain <= 'g';
}

// Neither a jump shift by the acting seat nor a jump bid by our side.
bool noJumpYet() {
    return !madeJumpShift() && !ourSideMadeJumpBid();
}

// R13 and R14 share their conditions: four of partner's minor, at most two of our major,
// the opponents silent, 16 combined points.
bool fourOfPartnersMinor(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.highSuit == kNoStrain && ctx.lastCallSuitLength >= 4 && ctx.twoOverOne &&
           ourMajorOverPartnersMinor(ctx) && ctx.lastBidSuitLength <= 2 && !madeJumpShift() &&
           ctx.theirBidSeat == kUnset && !ourSideMadeJumpBid() && g.callLevel <= '3' &&
           g.combinedPoints >= 16;
}

// R16's exclusions: a long suit short of tricks opposite partner's four-card suit with none
// of our last bid; over their four-level call in competition, their one-level or strong start;
// partner's three-level new suit over our first suit while the opponents are silent.
bool strongHandRulesFit(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 16 || !noJumpYet() || g.callLevel > '4') return false;
    if (ctx.longSuit > 0 && ctx.lastCallSuitLength >= 4 && ctx.lastBidSuitLength == 0 &&
        longSuitTricks(ctx) <= 9) {
        return false;
    }
    if (g.callLevel == '4' && ourSeatMark() != kUnset &&
        (ctx.theirBidLevel == '1' || isTheirStrongTwoBid() || theirStrongOpeningMark())) {
        return false;
    }
    return !(ctx.lastBidLevel >= '3' && ctx.lastBidStrain != kNotrumpLetter &&
             ctx.savedASeat != kUnset && ctx.lastBidSeat == partnerLetter() &&
             ctx.theirStrain == kUnset && ctx.savedAStrain != ctx.lastBidStrain);
}

// R6: the splinter in the first void suit, a jump above the current call, recorded as ours.
void splinterInVoid(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.strainToBid = suitWithLength(0);
    bidAtLevelOrRaise(ctx.strainToBid);
    g.newBidLevel = static_cast<char>(g.callLevel + 1 + (g.callStrain >= ctx.strainToBid ? 1 : 0));
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = ctx.strainToBid;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    setOurSideFlagB();
    ctx.decided = 1;
}

// R19: game in our major from a low level, or the fourth suit; nothing decided without one.
void gameRaiseOrFourthSuit(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '2' && ctx.lastBidStrain >= kHeartLetter) {
        ctx.raiseAndChoose('4', ctx.lastBidStrain);
        return;
    }
    if (unbidFourthSuit(ctx.jumpShifted) == kNoStrain) return;
    setOurSideFlagB();
    ctx.choose('1', unbidFourthSuit(false));
    g.auctionCharD = g.actingLetter;
    g.callAlertFlags[kAlertFourthSuitForcing] = 1;
}

// R1 to R16, the first that applies.
void firstRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool opponentsSilent = ctx.theirStrain == kUnset;
    const std::int32_t aces = aceCount();
    // R1 Ace ask with a solid seven-card suit (the queen third) and two aces, or one with the
    // king of a suit other than clubs.
    if (ctx.lastCallStrain != kNotrumpLetter && ctx.highSuit == kNoStrain &&
        ctx.lastBidLevel == '1' && ctx.lastBidStrain != kNotrumpLetter && g.callLevel <= '4' &&
        ctx.longLength >= 7 && !hasVoid() && longSuitCard(ctx, 3) == kQueen && !sideCueBidMade() &&
        (g.bidderHcp >= 20 || (g.bidderHcp >= 17 && lowSingleton())) &&
        (aces >= 2 || (aces == 1 && ctx.longSuit != kClubs &&
                       (longSuitCard(ctx, 1) == kKing || longSuitCard(ctx, 2) == kKing)))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R2 A passed hand after our splinter passes partner's game.
    if (isPassedHand() && g.bidderPoints <= 21 && g.auctionLetters[3] == g.actingLetter &&
        !madeJumpShift() && g.auctionCharC == partnerLetter() && isGameContract()) {
        decidePass(ctx.decided);
        return;
    }
    // R3 A suit agreed after our two-over-one, a good five-card suit and two aces: cue-bid.
    if (ctx.highSuit != kNoStrain && twoOverOne && g.combinedPoints >= 17 && !madeJumpShift() &&
        g.callLevel <= '3' && ctx.longLength >= 5 && longSuitCard(ctx, 3) >= kTen && aces >= 2) {
        cueBidControl(ctx, '1');
        if (ctx.decided) return;
    }
    // R4 A minor agreed: preference to our major with three cards.
    if (g.callLevel <= '3' && (ctx.highSuit == kClubLetter || ctx.highSuit == kDiamondLetter) &&
        twoOverOne && g.combinedPoints >= 19 && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastBidSuitLength >= 3 && ctx.lastBidSuitLength + 2 >= ctx.lastCallSuitLength) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // R5 Partner raised our first suit; a seven-card suit with the king second and a singleton.
    if (opponentsSilent && twoOverOne && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.highSuit != kNoStrain && ctx.longLength >= 7 && longSuitCard(ctx, 2) == kKing &&
        hasSingleton() && g.combinedPoints >= (singletonHonourNotAce() ? 17 : 15) &&
        ourConvention("myForcing1NTF") && !slamAskUnsafe()) {
        askForAces(ctx);
        return;
    }
    // R6 Four of partner's suit (the ten fourth), our last-bid suit weak and short, a void:
    // the splinter.
    if (opponentsSilent && ctx.lastCallSuitLength >= 4 && twoOverOne &&
        currentSuitCard(4) >= kTen && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != ctx.savedAStrain && ourLastBidCard(1) < kTen && ctx.gameForcing &&
        ctx.lastBidSuitLength >= 1 && ctx.lastBidSuitLength <= 3 && noJumpYet() && hasVoid() &&
        ourConvention("mySplinterF")) {
        splinterInVoid(ctx);
        return;
    }
    // R7 Partner's new minor, game forcing: preference to our major with three cards.
    if (g.combinedPoints >= 16 && opponentsSilent && ctx.gameForcing &&
        ctx.lastBidSuitLength + 2 >= ctx.lastCallSuitLength &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.lastCallStrain <= 'g' &&
        ctx.savedAStrain <= 'g' && ctx.highSuit == kNoStrain && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastBidSuitLength >= 3 && noJumpYet() && g.callLevel <= '4' &&
        ourSeatMark() == kUnset) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // R8 Partner raised our first suit, game forcing, three aces (two with a red suit or
    // spades agreed): cue-bid.
    if (ctx.lastCallStrain == ctx.savedAStrain && opponentsSilent && g.combinedPoints >= 19 &&
        ctx.highSuit != kNoStrain && ctx.gameForcing && noJumpYet() && g.callLevel <= '3' &&
        ourSeatMark() == kUnset && (aces >= 3 || (aces == 2 && ctx.highSuit >= kDiamondLetter))) {
        cueBidControl(ctx, '-');
        if (ctx.decided) {
            setOurSideFlagB();
            return;
        }
    }
    // R9 Four of partner's suit, a low singleton and three aces: the ace ask.
    if (g.combinedPoints >= 19 && opponentsSilent && ctx.lastCallSuitLength >= 4 &&
        ctx.highSuit == kNoStrain && ctx.lastBidSuitLength <= 2 && ctx.gameForcing && noJumpYet() &&
        g.callLevel <= '3' && lowSingleton() && aces >= 3) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R10 A two-level auction with controls: the ace of partner's suit, a doubleton king, two
    // aces, two kings and a top honour in the agreed suit: the ace ask.
    if (g.combinedPoints >= 20 && opponentsSilent && ctx.lastCallSuitLength >= 5 &&
        ctx.lastBidStrain != ctx.highSuit && ctx.highSuit != kNoStrain && noJumpYet() &&
        g.callLevel == '2' && !hasSingleton() && !hasVoid() && doubletonSuitChar() != '0' &&
        cardOfLetter(doubletonSuitChar(), 1) == kKing && aces >= 2 && currentSuitCard(1) == kAce &&
        (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()) && kingCount() >= 2) {
        askForAces(ctx);
        return;
    }
    // R11 Partner's minor after our two-over-one, three of our major: preference to it.
    if (ctx.highSuit == kNoStrain && twoOverOne && ourMajorOverPartnersMinor(ctx) &&
        ctx.lastBidSuitLength >= 3 && ctx.theirBidSeat == kUnset && noJumpYet() &&
        g.callLevel <= '3') {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // R12 Partner's two-level minor, a flat hand short in our major, the unbid suit stopped,
    // forcing 1NT played: 3NT.
    if (g.callLevel == '2' && ctx.highSuit == kNoStrain && ctx.lastCallSuitLength <= 4 &&
        twoOverOne && ourMajorOverPartnersMinor(ctx) && ctx.lastBidSuitLength <= 2 &&
        !madeJumpShift() && ctx.theirBidSeat == kUnset && !ourSideMadeJumpBid() && isBalanced() &&
        ctx.longLength <= 4 && g.combinedPoints <= 17 && ourConvention("myForcing1NTF") &&
        firstUnbidSuitStopped()) {
        ctx.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // R13 Four of partner's minor, forcing 1NT played: raise it.
    if (fourOfPartnersMinor(ctx) && ourConvention("myForcing1NTF")) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return;
    }
    // R14 The same without forcing 1NT: the fourth suit.
    if (fourOfPartnersMinor(ctx) && !ourConvention("myForcing1NTF")) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R15 Over partner's 2NT, our six-card major with the tricks for game: four of it.
    if (ctx.highSuit == kNoStrain && ctx.longLength >= 6 && twoOverOne && longSuitIsMajor(ctx) &&
        g.combinedPoints >= 16 && longSuitTricks(ctx) >= 9 && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastBidSuitLength == 0 &&
        ctx.theirBidSeat == kUnset && noJumpYet() && g.callLevel == '2') {
        ctx.choose('4', ctx.longSuitLetter);
        setOurJumpBid();
        return;
    }
    // R16 Sixteen points and no jump yet: the strong-hand rules.
    if (strongHandRulesFit(ctx)) fourthCallStrongHandRules(ctx.decided, ctx.strainToBid);
}

}  // namespace

void raisesCueBidsAndSplinters(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.decided) firstRules(ctx);
    // R17 A minor agreed with values for game but not slam: five of it, not four. Only a call
    // in the agreed minor is lifted: a preference to our major or a call in the other suit
    // stays where it was chosen (five of it would pass game), and our own Gerber 4C ask is an
    // ask, not the minor, and stays at four.
    if (ctx.decided) {
        const bool ourGerberAsk = ctx.strainToBid == kClubLetter && g.newBidLevel == '4' &&
                                  g.auctionLetterPair[1] == g.actingLetter;
        if (ctx.strainToBid == ctx.highSuit &&
            (ctx.highSuit == kClubLetter || ctx.highSuit == kDiamondLetter) &&
            g.newBidLevel <= '4' && g.combinedPoints >= 19 && g.bidderPoints <= 17 &&
            g.auctionLetterPair[2] == kNoStrain && !sideCueBidMade() && !ourGerberAsk) {
            g.newBidLevel = '5';
            clearOurJumpBid();
        }
        return;
    }
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool supportForOurSuit = ctx.theirStrain == kUnset && ctx.highSuit == kNoStrain &&
                                   twoOverOne && !madeJumpShift() && g.callLevel <= '4' &&
                                   ctx.lastBidSuitLength >= 4 && ctx.lastCallSuitLength <= 3;
    // R18 Four of our suit and shortness, splinters not played: the ace ask.
    if (!ourConvention("mySplinterF") && g.bidderHcp >= 15 && supportForOurSuit &&
        (hasSingleton() || hasVoid()) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        askForAces(ctx);
        return;
    }
    // R19 Four of our suit, game values: game in our major, or the fourth suit.
    if ((g.bidderPoints >= 16 || g.combinedPoints >= 17) && g.bidderHcp <= 15 &&
        supportForOurSuit && (ctx.lastCallStrain > ctx.lastBidStrain || ctx.lastCallLevel == '3')) {
        gameRaiseOrFourthSuit(ctx);
    }
}

}  // namespace last_groups
