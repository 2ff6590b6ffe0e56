// The fourth call's main rules, next: 6NT and six of partner's suit, notrump or game with a
// minor two-suiter, the answer to partner's notrump over our splinter, two passes, ace asks,
// and then the shared fourth-call rules with two corrections of the call they choose.

#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"
#include "engine/bidding/responder_rebid/main_rules_last_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace last_groups {

namespace {

// R6: the strength to go on over partner's notrump after our splinter, by the notrump range
// played (17 only with the 16-18 range, 18 to 20 with either higher range).
bool strongEnoughOverSplinterAnswer() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool range15 = ourConvention("myT15_17");
    const bool range16 = ourConvention("myT16_18");
    return hcp >= 21 || (hcp >= 18 && (range15 || range16)) || (hcp == 17 && range16);
}

// R6: six of a six-card suit; 6NT with a singleton and the ace of the splinter suit (no
// void); else pass.
void slamOrPassOverSplinterAnswer(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.longLength >= 6) {
        ctx.choose('6', ctx.longSuitLetter);
    } else if (hasSingleton() && cardOfLetter(g.auctionLetters[4], 1) == kAce && !hasVoid()) {
        ctx.choose('6', kNotrumpLetter);
    } else {
        decidePass(ctx.decided);
    }
}

// R14: the shared rules' call corrected: over partner's 1NT our six-card major as a jump to
// three of our first suit; after their weak jump overcall at the three level, partner's
// three-level suit instead.
void correctSharedRulesCall(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // a
    if (g.callBidder == partnerLetter() && g.bidderPoints >= 16 && partnersNotrumpAt(ctx, '1') &&
        ctx.strainToBid == kNotrumpLetter && ctx.longLength >= 6 && longSuitIsMajor(ctx)) {
        setOurJumpBid();
        ctx.strainToBid = ctx.savedAStrain;
        g.newBidLevel = '3';
        return;
    }
    // b
    const char jumpOvercaller = g.weakJumpOvercallLetter();
    if (g.callLevel <= '4' && ctx.strainToBid != ctx.lastCallStrain && ctx.longLength <= 6 &&
        ctx.longSuitLetter < ctx.lastCallStrain && ctx.lastBidStrain == ctx.lastCallStrain &&
        ctx.theirBidLevel == '3' && ctx.lastCallLevel == '3' && ctx.lastCallSuitLength >= 2 &&
        jumpOvercaller != kUnset && jumpOvercaller != partnerLetter() &&
        jumpOvercaller != g.actingLetter) {
        ctx.strainToBid = ctx.lastCallStrain;
        raiseOurHighestSuitBid(ctx.lastCallStrain);
    }
}

}  // namespace

void slamsPassesAndSharedRules(MainRulesContext& ctx) {
    if (ctx.decided) return;
    const AGlobal& g = sharedGlobal();
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool noSuit = ctx.highSuit == kNoStrain;
    const bool opponentsSilent = ctx.theirStrain == kUnset;
    const bool partnersLastBid = ctx.lastBidSeat == partnerLetter();
    const bool newStrain = ctx.lastBidStrain != ctx.lastCallStrain;
    const std::int32_t aces = aceCount();
    // R1 A flat 21 with four aces, or three unless both bid suits are headed by the ace: 6NT.
    if (twoOverOne && noSuit && g.bidderHcp >= 21 && isBalanced() && newStrain &&
        ctx.lastCallStrain != kNotrumpLetter &&
        (aces == 4 || (aces == 3 && !(cardOfLetter(ctx.lastBidStrain, 1) == kAce &&
                                      cardOfLetter(ctx.lastCallStrain, 1) == kAce)))) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R2 Partner's notrump over his own suit, a minor of ours, 20 points, two aces and no
    // shortness: 6NT.
    if (opponentsSilent && partnersLastBid && noSuit && g.bidderPoints >= 20 && g.bidderHcp >= 19 &&
        longSuitIsMinor(ctx) && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastBidSuitLength <= 2 && aces >= 2 && !hasVoid() && !hasSingleton()) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R3 Five of partner's suit (the jack second), two aces and a void in his new suit: six
    // of his first suit.
    if (g.callLevel == '1' && opponentsSilent && partnersLastBid && noSuit &&
        g.bidderPoints >= 16 && newStrain && ctx.lastBidSuitLength >= 5 && aces >= 2 &&
        ourLastBidCard(2) >= kJack && hasVoid() && suitWithLength(0) == ctx.lastCallStrain) {
        ctx.raiseAndChoose('6', ctx.lastBidStrain);
        return;
    }
    // R4 In competition partner's 3NT after his major and their suit our first: three of his
    // major to the jack and ten: his major.
    if (ctx.gameForcing && !opponentsSilent && partnersLastBid &&
        (ctx.lastBidStrain == kHeartLetter || ctx.lastBidStrain == kSpadeLetter) && noSuit &&
        ctx.savedAStrain == ctx.theirStrain && ctx.lastBidSuitLength == 3 &&
        ourLastBidCard(1) >= kJack && ourLastBidCard(2) >= kTen && partnersNotrumpAt(ctx, '3') &&
        g.combinedPoints >= 13) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return;
    }
    // R5 Both minors, a singleton in partner's repeated major, the suits stopped, the 12-14
    // notrump not played: notrump.
    if (g.bidderHcp >= 13 && g.bidderHcp <= 15 && !newStrain && noSuit &&
        ctx.lastCallStrain >= kHeartLetter && isFiveFour() && ctx.savedAStrain <= kDiamondLetter &&
        g.workSuitLengths[kClubs] >= 4 && g.workSuitLengths[kDiamonds] >= 4 &&
        g.workSuitLengths[kSpades] <= 3 && g.workSuitLengths[kHearts] <= 3 &&
        suitWithLength(1) == ctx.lastCallStrain && stoppedSuitCount(false) >= 3 &&
        !ourConvention("myT12_14")) {
        if (g.callLevel == '2') {
            ctx.choose('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose(kNotrumpLetter);
        }
        return;
    }
    // R6 Partner's notrump answers our splinter: slam with the strength, else pass.
    if (ctx.lastBidStrain == kNotrumpLetter && g.auctionFlagB &&
        g.auctionLetters[3] == g.actingLetter && strongEnoughOverSplinterAnswer()) {
        slamOrPassOverSplinterAnswer(ctx);
        return;
    }
    // R7 Partner repeated our own four-level suit: pass.
    if (ctx.savedASeat == g.actingLetter && noSuit && ctx.lastBidLevel >= '4' &&
        ctx.longLength <= 6 && ctx.lastBidSuitLength >= 1 && !newStrain) {
        decidePass(ctx.decided);
        return;
    }
    // R8 Partner's 3C after our jump shift, four clubs, 19 and the aces: the ace ask in clubs.
    if (ctx.savedASeat == g.actingLetter && noSuit && ctx.lastBidLevel == '1' &&
        ctx.longLength <= 6 && ctx.lastBidSuitLength <= 1 && newStrain &&
        ctx.lastCallStrain == kClubLetter && ctx.lastCallLevel == '3' &&
        ctx.lastCallSuitLength >= 4 && g.bidderHcp >= 19 && madeJumpShift() && !hasVoid() &&
        (aces >= 3 || (aces == 2 && workRank(kClubs, 2) == kKing)) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(kClubLetter);
        askForAces(ctx);
        return;
    }
    // R9 After our 1NT, a weak hand with a seven-card minor, void in partner's suit, forcing
    // 1NT not played: five of the minor.
    if (g.bidderHcp <= 9 && ctx.savedAStrain == kNotrumpLetter && ctx.savedALevel == '1' &&
        g.curSuit > 0 && ctx.longLength >= 7 && longSuitIsMinor(ctx) && !ctx.gameForcing &&
        workLength(g.curSuit) == 0 && noSuit && aces == 0 && longSuitTricks(ctx) >= 11 &&
        !ourConvention("myForcing1NTF")) {
        ctx.choose('5', ctx.longSuitLetter);
        if (g.callLevel == '3' && g.callStrain > ctx.longSuitLetter) {
            setJumpShift(ctx.longSuitLetter);
        }
        return;
    }
    // R10 A singleton in our own last-bid suit, one or two of partner's, 20 combined: the ace
    // ask.
    if (g.levelAdvanced && g.combinedPoints >= 20 && g.bidderHcp >= 18 && noSuit &&
        ctx.lastCallSuitLength >= 1 && ctx.lastCallSuitLength <= 2 && twoOverOne && newStrain &&
        aces >= 2 && suitWithLength(1) == ctx.lastBidStrain && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R11 After our jump bid partner repeated his suit, which we support: the ace ask.
    if (g.levelAdvanced && g.bidderHcp >= 15 && noSuit && ourSideMadeJumpBid() && aces >= 2 &&
        !newStrain &&
        (ctx.lastCallSuitLength >= 3 ||
         (ctx.lastCallSuitLength == 2 && currentSuitCard(1) >= kQueen)) &&
        !hasVoid() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R12 A 4-4-4-1 20 with three aces, the ace of partner's repeated minor, the other suits
    // stopped: 6NT.
    if (g.levelAdvanced && (g.curSuit == kClubs || g.curSuit == kDiamonds) && g.callLevel == '2' &&
        ctx.theirBidSeat == kUnset && g.bidderHcp >= 20 && noSuit && aces >= 3 && !newStrain &&
        notFour441() == 0 && currentSuitCard(1) == kAce && !hasVoid() && bothOtherSuitsStopped() &&
        !slamAskUnsafe()) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R13 Partner's hearts over our spades, four hearts and a singleton: the ace ask in hearts.
    if (opponentsSilent && twoOverOne && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.lastCallSuitLength >= 4 && ctx.lastCallStrain == kHeartLetter &&
        ctx.lastBidStrain == kSpadeLetter && noSuit && hasSingleton() &&
        g.combinedPoints >= (singletonHonourNotAce() ? 17 : 16) && aces >= 2 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(kHeartLetter);
        askForAces(ctx);
        return;
    }
    // R14 Opening values and no suit agreed: the shared fourth-call rules, and their call
    // corrected.
    if (g.bidderPoints >= 13 && noSuit) {
        fourthCallSharedRules(ctx.decided, ctx.strainToBid);
        if (ctx.decided) correctSharedRulesCall(ctx);
    }
}

}  // namespace last_groups
