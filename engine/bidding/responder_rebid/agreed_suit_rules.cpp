// The main rules' strong-two notrump (K1) and jump shift into a major (K2), then, with our last
// bid and partner's last call in one strain and a fit for it, the agreed-suit rules up to the
// join (K4 to K17): ace asks with the values, six or four of our suit, a cue bid, five of our
// minor, notrump in a minor fit, and the moves with shortness. Partner's suit is the strain of
// our side's last call.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/every_call_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// A cue bid chosen for a slam; when it found no suit, or only our suit, our suit instead. A
// real cue bid marks our side as cue-bidding, strong and game forcing.
void cueBidOrOurSuit(MainRulesContext& ctx, char cue) {
    if (cue != kNoCue && cue != ctx.highSuit) {
        setSideCueBidMade();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        ctx.choose(cue);
    } else {
        chooseOrPass(ctx, ctx.highSuit);
    }
}

void setConsultManual(Flag value) {
    AGlobal& g = sharedGlobal();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = value;
}

void clearCueBidAlert() {
    sharedGlobal().callAlertFlags[kAlertCueBidding] = 0;
}

// K5 Slam moves with 19 points: six with all the aces and no shortness, four with a modest
// hand, a new suit after a two-over-one with 20, otherwise the ace ask.
void slamMovesWithNineteen(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    raiseOurHighestSuitBid(ctx.lastBidStrain);
    // a. All four aces, 22 points, no shortness, the kings not needed: six.
    if (ctx.twoOverOne && g.combinedPoints >= 22 && !ctx.jumpShifted && !hasVoid() &&
        !hasSingleton() && aces == 4 && !kingCountSuitTest() && !ourSideMadeJumpBid() &&
        !partnerMadeJumpShift()) {
        ctx.choose('6', ctx.lastBidStrain);
        return;
    }
    // b. Below 20 with two cards of partner's suit and a modest hand: four, as a jump bid.
    if (g.combinedPoints < 20 && ctx.lastCallSuitLength <= 2 && aces <= 2 && g.bidderHcp <= 16) {
        ctx.choose('4', ctx.lastBidStrain);
        setOurJumpBid();
        return;
    }
    // c. 20 after a two-over-one at the two level with a new good suit: bid it.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (ctx.twoOverOne && g.combinedPoints >= 20 && ctx.lastCallSuitLength <= 3 &&
        g.callLevel == '2' && newSuit != kNoStrain) {
        ctx.choose(newSuit);
        raiseOurHighestSuitBid(kNoStrain);
        return;
    }
    // d. The ace ask.
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
}

// K8 Their suit unstopped in a balanced minor fit: cue-bid it as game forcing; with three
// cards of partner's suit and a minimum the cue bid is withdrawn into a pass.
void cueBidTheirSuit(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    ctx.choose('1', ctx.theirStrain);
    setOurSideFlagB();
    setOurSideGameForcing(1);
    setConsultManual(1);
    if (ctx.lastCallSuitLength >= 4) return;
    if (g.combinedPoints <= 11 && !theirConvention("myMichaelsCueBF")) {
        setConsultManual(0);
        setOurSideGameForcing(0);
        clearOurSideFlagB();
        decidePass(ctx.decided);
    }
}

// K4 to K10; true when one applied.
bool slamAndCueBidRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool quiet = ctx.theirStrain == kUnset;
    // K4 A solid seven-card suit with 19 points: ask for aces.
    if (g.combinedPoints >= 19 && ctx.sevenCardSuit != '0' &&
        workRank(ctx.longSuit, 4) == kJack && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        return true;
    }
    // K5 19 points with a major fit or the aces.
    const std::int32_t aces = aceCount();
    if (!g.levelBasic && g.combinedPoints >= 19 &&
        (isMajorLetter(ctx.lastCallStrain) || aces >= 3 ||
         (aces == 2 && ctx.lastCallStrain == kDiamondLetter)) &&
        !slamAskUnsafe()) {
        slamMovesWithNineteen(ctx);
        return true;
    }
    // K6 After our jump bid and a two-over-one, 16 points and the aces: raise and ask.
    if (ourSideMadeJumpBid() && ctx.twoOverOne && g.combinedPoints >= 16 && enoughAces() &&
        ctx.longLength <= 6 && g.callLevel <= '4' && ctx.lastCallSuitLength >= 2 && quiet &&
        !slamAskUnsafe()) {
        raiseAndAskForAces(ctx);
        return true;
    }
    // K7 A major fit at the three level after our jump bid, forcing 1NT played: a cue bid.
    if (ourSideMadeJumpBid() && ctx.twoOverOne && isMajorLetter(ctx.highSuit) &&
        isMajorLetter(ctx.lastBidStrain) && aces >= 2 && g.callLevel == '3' &&
        ctx.lastCallSuitLength >= 2 && quiet && ourConvention("myForcing1NTF")) {
        cueBidOrOurSuit(ctx, chooseBidSuit(1, true));
        return true;
    }
    // K8 Their suit unstopped, balanced, partner's three-level call in our minor: cue-bid it.
    if (ctx.lastBidStrain <= kDiamondLetter && !quiet && ctx.theirStrain != ctx.savedAStrain &&
        g.bidderPoints >= 9 && ctx.highSuit == kNoStrain && g.callLevel == '3' &&
        g.callBidder == partnerLetter() && !checkTheirTransferOrBrozel(false) && isBalanced()) {
        cueBidTheirSuit(ctx);
        return true;
    }
    // K9 A weak hand with two cards of partner's suit after a two-over-one: pass.
    if (ctx.twoOverOne && ctx.lastCallSuitLength <= 2 && !ourSideMadeJumpBid() &&
        g.bidderPoints <= 10 && ctx.lastCallStrain != kNotrumpLetter) {
        decidePass(ctx.decided);
        return true;
    }
    // K10 A minor fit after our jump bid with 16 points and the aces: raise and ask.
    if (ourSideMadeJumpBid() && g.combinedPoints >= 16 && ctx.lastCallStrain < kHeartLetter &&
        (aces >= 2 || (aces == 1 && g.curSuit == kDiamonds && kingFirstOrSecond(kDiamonds))) &&
        ctx.longLength <= 6 && ctx.lastCallSuitLength >= 3 && quiet && !slamAskUnsafe()) {
        raiseAndAskForAces(ctx);
        return true;
    }
    return false;
}

// K11 to K15; true when one applied.
bool minorFitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool quiet = ctx.theirStrain == kUnset;
    const bool longMajorAndValues = ctx.longLength >= 5 && longMajorSuit(ctx) &&
                                    ctx.savedALevel == '1' && g.combinedPoints >= 13;
    // K11 Three cards of our minor after our jump bid, balanced: the ace ask with three
    // aces, otherwise five of it as a jump bid.
    if (!isGameContract() && ourSideMadeJumpBid() && g.combinedPoints >= 12 &&
        g.callLevel == '3' && ctx.lastCallSuitLength == 3 && ctx.lastBidStrain <= kDiamondLetter &&
        quiet && !longMajorAndValues && isBalanced()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        if (g.combinedPoints >= 13 && aceCount() >= 3 && !slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        } else {
            ctx.choose('5', ctx.lastCallStrain);
            setOurJumpBid();
        }
        return true;
    }
    // K12 Our minor after our jump bid without shortness and with few stoppers: raise it.
    if (ctx.savedALevel == '1' && !isGameContract() && ourSideMadeJumpBid() &&
        g.combinedPoints >= 11 && g.callLevel == '3' && ctx.lastCallSuitLength >= 3 &&
        ctx.lastBidStrain <= kDiamondLetter && quiet && !hasVoid() && !hasSingleton() &&
        stoppedSuitCount(false) <= 2) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return true;
    }
    // K13 A balanced minor fit after our jump bid: notrump.
    if (!isGameContract() && ourSideMadeJumpBid() && g.bidderPoints >= 10 && g.callLevel <= '3' &&
        ctx.lastCallSuitLength <= 3 && ctx.lastBidStrain <= kDiamondLetter && quiet &&
        !longMajorAndValues && isBalanced()) {
        ctx.choose('1', kNotrumpLetter);
        return true;
    }
    // K14 A strong two-suiter with five cards of our minor: a jump shift.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (g.callLevel <= '2' && ctx.lastBidStrain <= kDiamondLetter && ctx.savedALevel == '1' &&
        ctx.lastCallSuitLength >= 5 && g.bidderHcp >= 19 && quiet && twoSuiterTop != '0' &&
        twoSuiterTop != ctx.lastBidStrain && chooseJumpShiftSuit() != kNoStrain) {
        chooseOrPass(ctx, chooseJumpShiftSuit());
        return true;
    }
    // K15 Four cards of our one-level minor and 12 points: five of it, settled.
    if (!isGameContract() && g.callLevel <= '3' && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.savedALevel == '1' && ctx.lastCallSuitLength >= 4 && g.combinedPoints >= 12) {
        if (g.callLevel == '3') setOurJumpBid();
        ctx.raiseAndChoose('5', ctx.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    return false;
}

// K16 Shortness with 15 points: the first step that applies (l: none, nothing decided).
void shortnessWithFifteen(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    // a. No void and the aces, unless a weak two-over-one hand short in partner's suit, every
    // suit of the auction controlled: raise and ask.
    if (!hasVoid() && enoughAces() &&
        !(ctx.twoOverOne && g.bidderHcp <= 11 && ctx.lastCallSuitLength <= 2) &&
        !uncontrolledAuctionSuit()) {
        raiseAndAskForAces(ctx);
        return;
    }
    // b. A weak two-over-one hand: game as a jump from the two level, else the cheapest level.
    if (ctx.twoOverOne && g.bidderHcp <= 10 && ctx.lastCallSuitLength >= 2) {
        const bool jump = g.callLevel == '2';
        ctx.raiseAndChoose(jump ? '4' : '1', ctx.lastCallStrain);
        if (jump) setOurJumpBid();
        return;
    }
    // c. After our jump bid over their bid of our first suit, partner's seat marked, an ace:
    // a cue bid.
    if (ctx.highSuit != kNoStrain && ourSideMadeJumpBid() &&
        ctx.savedAStrain == ctx.theirBidStrain && ourSeatMark() == partnerLetter() &&
        aces >= 1) {
        cueBidOrOurSuit(ctx, chooseCueBid());
        return;
    }
    // d. A long minor with our major agreed and 13 to 17: game in partner's suit as a jump
    // from the two level, otherwise at the level held.
    const bool stepD = ctx.longLength <= 6 && longMinorSuit(ctx) &&
                       isMajorLetter(ctx.lastBidStrain) && ctx.lastCallSuitLength >= 3 &&
                       g.combinedPoints >= 13 && g.bidderHcp <= 17;
    if (stepD) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        if (ctx.lastCallLevel == '2') {
            ctx.choose('4', ctx.lastCallStrain);
            setOurJumpBid();
        } else {
            ctx.choose(ctx.lastCallStrain);
        }
        return;
    }
    // e. After our jump bid and a two-over-one, 13 to 16 with partner's major: raise it.
    if (ourSideMadeJumpBid() && ctx.twoOverOne && g.combinedPoints >= 13 &&
        g.combinedPoints <= 16 && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallSuitLength >= 2) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return;
    }
    // f. A six-card suit, short in partner's, with a new good suit: bid it.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (ctx.longLength >= 6 && ctx.lastCallSuitLength <= 2 && g.bidderHcp >= 10 &&
        newSuit != kNoStrain) {
        ctx.choose('1', newSuit);
        return;
    }
    // g. A weak hand in partner's three-level minor after our jump bid: five, as a jump.
    if (ctx.savedALevel == '1' && ctx.lastCallLevel == '3' && ctx.lastCallSuitLength >= 3 &&
        ourSideMadeJumpBid() && ctx.lastCallStrain <= 'g' && ctx.theirBidSeat == kUnset &&
        g.combinedPoints >= 13 && g.bidderHcp <= 9) {
        ctx.raiseAndChoose('5', ctx.lastCallStrain);
        setOurJumpBid();
        return;
    }
    // h. A six-card suit headed by the ace: bid it.
    if (ctx.longLength >= 6 && workRank(ctx.longSuit, 1) == kAce) {
        ctx.choose('1', ctx.longSuitLetter);
        return;
    }
    // i. A void and four of partner's suit after our jump shift, no splinters: raise it, to
    // six with three aces and 20 points.
    if (hasVoid() && ctx.lastCallSuitLength >= 4 && ctx.longLength <= 5 && madeJumpShift() &&
        !ourConvention("mySplinterF")) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        if (aces == 3 && g.combinedPoints >= 20) {
            ctx.choose('6', ctx.lastCallStrain);
        } else {
            ctx.choose(ctx.lastCallStrain);
        }
        return;
    }
    // j. A void and a six-card suit above partner's: bid it.
    if (hasVoid() && ctx.lastCallSuitLength <= 3 && ctx.longLength >= 6 &&
        ctx.longSuitLetter > ctx.lastCallStrain && g.bidderHcp >= 10) {
        ctx.choose('1', ctx.longSuitLetter);
        return;
    }
    // k. A void: a cue bid, or partner's suit.
    if (hasVoid()) {
        const char cue = chooseCueBid();
        ctx.choose('1', cue == kNoCue ? ctx.lastCallStrain : cue);
        if (ctx.highSuit == kNoStrain) clearCueBidAlert();
    }
}

// K17 After a two-over-one and our jump bid with 13 points and a cue bid above our suit: the
// cue bid is dropped for our suit below game; at game a pass when both sides have jumped.
void clearTheCueBid(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.twoOverOne && ourSideMadeJumpBid() && g.combinedPoints >= 13) {
        const char cue = chooseCueBid();
        if (cue > ctx.lastBidStrain && cue != ctx.savedAStrain) {
            clearSideCueBidMade();
            if (!isGameContract()) {
                ctx.raiseAndChoose('1', ctx.lastBidStrain);
                g.bidDecidedFlag = 1;
            } else if (g.sideFlagE[1] && g.sideFlagE[2]) {
                decidePass(ctx.decided);
            }
            return;
        }
    }
    clearCueBidAlert();
}

}  // namespace

bool enoughAces() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && kingFirstOrSecond(sharedGlobal().curSuit));
}

bool longMajorSuit(const MainRulesContext& ctx) {
    return ctx.longSuit == kSpades || ctx.longSuit == kHearts;
}

bool longMinorSuit(const MainRulesContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}

void raiseAndAskForAces(MainRulesContext& ctx) {
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
}

void strongTwoAndMajorJumpShift(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.decided) return;
    // K1 Strong twos: a flat minimum short in partner's suit after our two-level bid: notrump.
    if (ourConvention("myTwoStrongBidF") &&
        (ctx.lastCallSuitLength <= 1 ||
         (ctx.lastCallSuitLength == 2 && workRank(g.curSuit, 1) < kJack)) &&
        g.callLevel <= '3' && g.combinedPoints <= 12 && ctx.lastBidLevel == '2' &&
        (notFive332() == 0 || notFive422() == 0)) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // K2 Our two-over-one in diamonds raised by partner, a good major and 13 points: jump
    // shift into the major.
    const char major = unbidSuitFiveOrGoodFourExcept();
    if (ctx.lastBidStrain == kDiamondLetter && ctx.lastCallStrain == kDiamondLetter &&
        g.callLevel == '2' && ctx.twoOverOne && isMajorLetter(major) && g.bidderHcp >= 13) {
        ctx.choose('3', major);
        setJumpShift(major);
    }
}

bool agreedSuitSituationHolds(const MainRulesContext& ctx) {
    return !ctx.decided && ctx.lastBidStrain == ctx.lastCallStrain && !theirSideFlagFBit() &&
           (ctx.lastCallSuitLength >= 3 ||
            (ctx.lastCallSuitLength == 2 && sharedGlobal().curSuit <= kHearts));
}

void agreedSuitFirstRules(MainRulesContext& ctx) {
    if (slamAndCueBidRules(ctx) || minorFitRules(ctx)) return;
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3') {
        clearCueBidAlert();
        return;
    }
    // K16 Shortness with 15 points.
    if (g.combinedPoints >= 15 && (hasVoid() || hasSingleton())) {
        shortnessWithFifteen(ctx);
        return;
    }
    // K17 Clearing the cue bid.
    clearTheCueBid(ctx);
}
