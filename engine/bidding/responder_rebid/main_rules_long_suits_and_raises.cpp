// The last rules of the fourth call's main rules: notrump slams over partner's 3NT, a
// seven-card suit bid at the level it is worth, raises of our side's suits with jumps,
// notrump rebids, the fourth suit, a pass of game, the heart-spade sequences at the three
// level, and a new suit after our strong start.

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/main_rules_last_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace last_groups {

namespace {

// Partner's call was by partner (not doubled or redoubled).
bool callByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}

// R4's level for the seven-card suit, from the first step of its table that applies.
char sevenCardSuitTableLevel(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char seven = ctx.sevenCardSuit;
    const std::int32_t tricks = longSuitTricks(ctx);
    const bool minorOfOurFirstBid = seven <= 'g' && seven == ctx.savedAStrain;
    // a Over partner's two-level suit after our 1NT: a jump shift to three.
    if (ctx.savedALevel == '1' && ctx.savedAStrain == kNotrumpLetter && g.callLevel == '2' &&
        seven > g.callStrain) {
        setJumpShift(seven);
        setOurSideFlagB();
        return '3';
    }
    // b Our first minor again in competition, short in partner's suit, 11 tricks: five.
    if (minorOfOurFirstBid && g.callLevel <= '4' && callByPartner() && ctx.theirStrain != kUnset &&
        ctx.highSuit == kNoStrain && ctx.lastCallSuitLength <= 1 && tricks >= 11) {
        setOurJumpBid();
        return '5';
    }
    // c The same minor of eight cards with a weak hand, the opponents silent: four.
    if (minorOfOurFirstBid && g.bidderHcp <= 8 && g.combinedPoints >= 12 && ctx.longLength >= 8 &&
        g.callLevel == '2' && callByPartner() && ctx.highSuit == kNoStrain &&
        ctx.lastCallSuitLength <= 1 && ctx.theirStrain == kUnset && tricks >= 11) {
        setOurJumpBid();
        return '4';
    }
    // d Our first suit, void in partner's repeated suit: four.
    if (seven == ctx.savedAStrain && g.callLevel <= '3' && g.combinedPoints >= 13 &&
        ctx.lastBidStrain == ctx.lastCallStrain && suitWithLength(0) == ctx.lastCallStrain &&
        !ourSideMadeJumpBid() && tricks >= 10) {
        if (g.callLevel == '2' || g.callStrain > seven) setOurJumpBid();
        return '4';
    }
    // e The cheapest level.
    return '1';
}

// R4's level: the table's, then five of an agreed minor while game forcing, or three of our
// first suit as a jump with a good seven-card suit.
char sevenCardSuitLevel(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char level = sevenCardSuitTableLevel(ctx);
    if ((ctx.highSuit == kClubLetter || ctx.highSuit == kDiamondLetter) && ctx.gameForcing &&
        g.callStrain == ctx.highSuit) {
        if (g.callLevel == '3') setOurJumpBid();
        return '5';
    }
    if (ctx.highSuit == kNoStrain && ctx.sevenCardSuit == ctx.savedAStrain &&
        ctx.savedASeat != ctx.lastBidSeat && ctx.savedASeat == g.actingLetter &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ctx.savedAStrain)) &&
        g.bidderHcp >= 10 && ctx.longLength >= 7 && longSuitTricks(ctx) >= 10 && callByPartner() &&
        ctx.lastCallSuitLength <= 2 && ctx.theirStrain == kUnset) {
        setOurJumpBid();
        return '3';
    }
    return level;
}

// R5: a jump with five of our major and 13 combined, or with 13 points and four (three
// without Acol); three from a low level, four from the three level.
char ourMajorRaiseLevel(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool jump =
        (ctx.lastBidSuitLength >= 5 && g.combinedPoints >= 13) ||
        (g.bidderHcp >= 13 && (ctx.lastBidSuitLength >= 4 || !ourConvention("myACOLF")));
    if (!jump) return '1';
    if (g.callLevel <= '2') {
        setOurJumpBid();
        return '3';
    }
    if (g.callLevel == '3') {
        if (g.callStrain < ctx.lastBidStrain) setJumpShift(ctx.lastBidStrain);
        return '4';
    }
    return '1';
}

// R13: our major raised, then a jump, our long suit over partner's 2NT, or three of it.
void raiseOurMajor(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.raiseAndChoose('1', ctx.lastBidStrain);
    // 1 A jump after our two-over-one without forcing 1NT.
    if (ctx.twoOverOne && !ourConvention("myForcing1NTF") && g.bidderPoints >= 13 &&
        g.callLevel <= '2' && ctx.lastBidStrain != ctx.lastCallStrain) {
        setJumpShift(ctx.lastBidStrain);
        setOurSideFlagB();
        g.newBidLevel =
            static_cast<char>(g.callLevel + 1 + (g.callStrain >= ctx.lastBidStrain ? 1 : 0));
        return;
    }
    // 2 Over partner's 2NT our own six-card suit with the tricks, no suit agreed.
    if (ctx.twoOverOne && g.bidderPoints >= 13 && g.callLevel == '2' &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.longLength >= 6 && longSuitTricks(ctx) >= 9) {
        ctx.strainToBid = ctx.longSuitLetter;
        raiseOurHighestSuitBid(kNoStrain);
        g.newBidLevel = '1';
        return;
    }
    // 3 After our one-level start, below 2NT: three of it, as a jump.
    if (ctx.savedALevel == '1' && g.combinedPoints >= 10 && g.callLevel <= '2' &&
        !(g.callLevel == '2' && g.callStrain == kNotrumpLetter)) {
        g.newBidLevel = '3';
        setOurJumpBid();
        setOurSideFlagB();
    }
}

// Four of our major (three without Acol) for R12 and R13.
bool supportForOurMajor(const MainRulesContext& ctx) {
    return ctx.lastBidSuitLength >= 4 || (ctx.lastBidSuitLength == 3 && !ourConvention("myACOLF"));
}

// R1 to R13, the first that applies.
void firstRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool noSuit = ctx.highSuit == kNoStrain;
    const bool opponentsSilent = ctx.theirStrain == kUnset;
    const bool newStrain = ctx.lastBidStrain != ctx.lastCallStrain;
    const std::int32_t aces = aceCount();
    // R1 Partner's 3NT, a solid six-card minor (the queen third), no shortness, Acol: 6NT.
    if (partnersNotrumpAt(ctx, '3') && opponentsSilent && ctx.lastBidStrain <= 'g' &&
        ctx.longLength >= 6 && longSuitIsMinor(ctx) && noSuit && longSuitCard(ctx, 3) == kQueen &&
        ourConvention("myACOLF") && !hasVoid() && !hasSingleton()) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R2 Partner's 3NT after our two-over-one: 7NT with 18, 6NT with 15.
    if (!g.levelBasic && g.bidderPoints >= 15 && twoOverOne && noSuit &&
        partnersNotrumpAt(ctx, '3')) {
        ctx.choose(g.bidderPoints >= 18 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // R3 In competition after our jump bid, a seven-card suit, a singleton in their suit and
    // the aces: the ace ask.
    if (!g.levelBasic && !opponentsSilent && newStrain && !noSuit &&
        g.callStrain != kNotrumpLetter && ctx.sevenCardSuit != '0' && g.combinedPoints >= 15 &&
        ourSideMadeJumpBid() &&
        (aces >= 2 ||
         (aces == 1 && ctx.highSuit >= kDiamondLetter && holdsKingInOurHighestSuit())) &&
        suitWithLength(1) == ctx.theirStrain && !slamAskUnsafe()) {
        askForAces(ctx);
        return;
    }
    // R4 A seven-card suit, at the level it is worth.
    if (g.callStrain != kNotrumpLetter && ctx.sevenCardSuit != '0' &&
        (g.callLevel <= '3' || (g.callLevel == '4' && ctx.sevenCardSuit > g.callStrain)) &&
        g.combinedPoints >= 10) {
        ctx.choose(sevenCardSuitLevel(ctx), ctx.sevenCardSuit);
        g.bidDecidedFlag = 1;
        return;
    }
    // R5 Three of our major over partner's minor: raise it, with a jump on values.
    if (opponentsSilent && twoOverOne && newStrain && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallSuitLength <= 5 && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastBidSuitLength >= 3) {
        ctx.raiseAndChoose(ourMajorRaiseLevel(ctx), ctx.lastBidStrain);
        return;
    }
    // R6 Four of partner's new suit: raise it, to game in a major from a low level.
    if (opponentsSilent && twoOverOne && ctx.lastCallStrain != ctx.savedAStrain && newStrain &&
        ctx.lastCallSuitLength >= 4) {
        const bool game =
            g.combinedPoints >= 13 && g.callLevel <= '2' && ctx.lastCallStrain >= kHeartLetter;
        if (game) setOurJumpBid();
        ctx.raiseAndChoose(game ? '4' : '1', ctx.lastCallStrain);
        return;
    }
    // R7 Exactly 11 and a 4-3-3-3 hand with three of our major, the unbid suit stopped:
    // notrump.
    if (noSuit && opponentsSilent && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastBidSuitLength == 3 && twoOverOne && ctx.lastBidStrain >= kHeartLetter &&
        g.callLevel <= '2' && g.bidderPoints == 11 && notFour333() == 0 &&
        firstUnbidSuitStopped()) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // R8 Partner's notrump after 1H and our spades, a flat 14 to 19: notrump.
    if (g.callLevel <= '3' && ctx.lastCallStrain == kNotrumpLetter && g.bidderPoints >= 14 &&
        g.bidderPoints <= 19 && noSuit && opponentsSilent && ctx.lastBidSuitLength <= 3 &&
        ctx.lastBidStrain == kSpadeLetter && twoOverOne && ctx.savedAStrain == kHeartLetter &&
        g.workSuitLengths[kHearts] <= 4 && isBalanced()) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // R9 Our own six-card suit with the tricks: bid it.
    if (noSuit && opponentsSilent && ctx.lastBidSuitLength >= 3 &&
        ctx.lastBidStrain >= kHeartLetter && ctx.longLength >= 6 && twoOverOne && newStrain &&
        ctx.lastCallStrain != kNotrumpLetter && longSuitTricks(ctx) >= 10) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // R10 Partner's two-level suit, 15 and two aces, Acol off: the fourth suit.
    if (noSuit && g.bidderHcp >= 15 && g.combinedPoints >= 17 && ctx.lastCallSuitLength <= 2 &&
        ctx.lastBidSuitLength >= 3 && ctx.longLength >= 5 && newStrain &&
        ctx.lastCallLevel == '2' && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastCallStrain != kNotrumpLetter && unbidFourthSuit(false) != kNoStrain &&
        !ourConvention("myACOLF") && aces >= 2) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R11 Game forcing after our two-over-one, 13 points, low: the fourth suit.
    if (noSuit && g.callLevel <= '2' && g.levelAdvanced && twoOverOne && ctx.gameForcing &&
        g.bidderHcp >= 13 && unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R12 A passed hand with support for our major passes game.
    if (noSuit && isGameContract() && opponentsSilent && ctx.lastBidStrain >= kHeartLetter &&
        g.bidderHcp <= 12 && supportForOurMajor(ctx) && !ourConvention("myDruryF") &&
        isPassedHand()) {
        decidePass(ctx.decided);
        return;
    }
    // R13 Support for our major and 10 points: raise it.
    if (noSuit && opponentsSilent && ctx.lastBidStrain >= kHeartLetter && g.bidderPoints >= 10 &&
        supportForOurMajor(ctx)) {
        raiseOurMajor(ctx);
    }
}

// R14 to R18, the first that applies.
void lastRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool opponentsSilent = ctx.theirStrain == kUnset;
    const bool heartsThenSpades = opponentsSilent && twoOverOne &&
                                  ctx.lastBidStrain == kSpadeLetter &&
                                  ctx.savedAStrain == kHeartLetter && ctx.lastCallLevel == '3';
    // R14 Hearts agreed over our spades at the three level, a short spade without the ace,
    // the king of hearts second and two aces: cue-bid.
    if (heartsThenSpades && ctx.highSuit == kHeartLetter && g.combinedPoints >= 17 &&
        g.workSuitLengths[kSpades] <= 1 && workRank(kSpades, 1) != kAce &&
        workRank(kHearts, 2) == kKing && aceCount() >= 2) {
        cueBidControl(ctx, '1');
        if (ctx.decided) return;
    }
    // R15 Hearts again.
    if (heartsThenSpades) {
        ctx.choose('1', kHeartLetter);
        setOurSideFlagB();
        return;
    }
    // R16 After our strong start, a two-suiter: a new suit of four headed by the jack, not
    // their suit.
    const char sideSuit = firstSideSuitWithHonour();
    if (ourStrongOpeningMark() && g.callLevel <= '3' && ctx.lastCallSuitLength <= 3 &&
        equalTwoSuiterTopSuit() != '0' && isSuitLetter(sideSuit) && sideSuit != ctx.theirStrain) {
        ctx.choose('1', sideSuit);
        g.bidDecidedFlag = 1;
        setOurSideFlagB();
        return;
    }
    // R17 Four of partner's major after our minor, 13 to 18 combined: game in it.
    if (g.levelAdvanced && opponentsSilent && ctx.lastCallSuitLength >= 4 &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastBidStrain <= kDiamondLetter &&
        g.combinedPoints >= 13 && g.combinedPoints <= 18 &&
        unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        ctx.raiseAndChoose('4', ctx.lastCallStrain);
        return;
    }
    // R18 Two minors bid, a flat 12 not passed, the unbid suit stopped: notrump (3NT as a
    // jump over partner's two-level minor).
    if (opponentsSilent && ctx.highSuit == kNoStrain && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastBidStrain != ctx.lastCallStrain && ctx.lastBidStrain <= kDiamondLetter &&
        g.callLevel <= '3' && isBalanced() && g.bidderPoints >= 12 && !isPassedHand() &&
        firstUnbidSuitStopped()) {
        if (g.callLevel == '2') {
            ctx.choose('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
    }
}

}  // namespace

void longSuitsRaisesAndLastRules(MainRulesContext& ctx) {
    if (ctx.decided) return;
    firstRules(ctx);
    // After R13, whatever was decided: the two-over-one counts for the heart-spade rules only
    // with a six-card longest suit.
    ctx.twoOverOne = ctx.twoOverOne && ctx.longLength >= 6;
    if (!ctx.decided) lastRules(ctx);
}

}  // namespace last_groups
