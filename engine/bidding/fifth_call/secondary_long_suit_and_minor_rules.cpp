// The first two groups of the fifth call's secondary rules: a six-card suit with the contract at
// the four level or lower (group A), and the uncontested auctions in which the bidder made our
// last bid and our suits are minors (group B): a major shown, the recorded major raised, 3NT,
// a pass of a limited hand, a cue bid, and the cheapest notrump when nothing else fits.

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The bidder's clubs were our last bid and last call and are our top suit; diamonds are the
// recorded strain.
bool clubsOverRecordedDiamonds(const FifthCallSecondaryContext& ctx) {
    return ctx.lastBidStrain == kClubLetter && ctx.recordedStrain == kDiamondLetter &&
           ctx.lastCallStrain == kClubLetter && ctx.topSuit == kClubLetter;
}

bool recordedOneNotrump(const FifthCallSecondaryContext& ctx) {
    return ctx.recordedLevel == '1' && ctx.recordedStrain == kNotrumpLetter;
}

// The top card of our last call's suit (curSuit as the entry left it); 0 for notrump or none.
Rank lastCallTopCard(const FifthCallSecondaryContext& ctx) {
    return cardOf(ctx.lastCallStrain, 1);
}

// Rules 7 to 11: our side has shown no strong hand.
void withoutStrongMark(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 7 After our jump with a 4-4-4-1 and game values, the unbid suit above our minor.
    if (g.callLevel < '4' && g.combinedPoints > 15 && ctx.lastCallStrain == ctx.topSuit &&
        ctx.theirBidLetter == kUnset && ourSideMadeJumpBid() && notFour441() == 0) {
        const char unbid = unbidSuitFiveOrGoodFour();
        if (isSuitLetter(unbid) && unbid > ctx.topSuit) {
            ctx.bidCheapest(unbid);
            return;
        }
    }
    // 8 A limited hand with three cards of the recorded major: raise it.
    if (g.bidderPoints < 16 && isMajorLetter(ctx.recordedStrain) && g.bidderHcp < 16 &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallStrain != kNoStrain &&
        ctx.recordedLength >= 3 && g.combinedPoints > 15 && g.callLevel < '4') {
        ctx.raiseAndBid('1', ctx.recordedStrain);
        return;
    }
    // 9 Our one-level minor, then our jump in it raised to three: a balanced 15 bids 3NT.
    if (g.bidderHcp >= 15 && g.callLevel == '3' && isSuitLetter(g.callStrain) &&
        ctx.lastCallStrain == ctx.topSuit && ctx.lastBidStrain == ctx.topSuit &&
        ctx.lastBidLevel == '1' && ctx.lastBidLetter == g.actingLetter && ctx.callDLevel == '1' &&
        ourSideMadeJumpBid() && isBalanced()) {
        ctx.bid('3', kNotrumpLetter);
        return;
    }
    // 10 Our jump in the minor at three, not forcing: three cards to the queen of the recorded
    // major raise it.
    if (ctx.lastCallStrain != kNotrumpLetter && ctx.recordedStrain != kNotrumpLetter &&
        g.callLevel == '3' && ctx.gameForcing == 0 && isMinorLetter(ctx.lastCallStrain) &&
        ctx.lastCallStrain == ctx.topSuit && ctx.lastCallStrain == ctx.lastBidStrain &&
        isMajorLetter(ctx.recordedStrain) && ctx.recordedLength == 3 &&
        cardOf(ctx.recordedStrain, 1) >= kQueen && g.combinedPoints > 12 &&
        ctx.lastBidLetter == g.actingLetter && ourSideMadeJumpBid() &&
        lengthInOurLastBidSuit() < 6) {
        ctx.raiseAndBidAtHeldLevel(ctx.recordedStrain);
        return;
    }
    // 11 Not forcing: a limited hand, or our 3NT reached, passes.
    if (ctx.gameForcing == 0 && ((g.bidderPoints < 16 && ctx.lastCallStrain != kNotrumpLetter) ||
                                 currentCallIs('3', kNotrumpLetter))) {
        ctx.wantPass();
    }
}

// Rules 12 and 13: our side has shown a strong hand.
void withStrongMark(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 12 Game forced after our two over one and partner's new suit: with no first-round cue
    // and no cue in the agreed suit, the other suit's second-round control.
    if (ctx.gameForcing != 0 && ctx.twoOverOne != 0 && ctx.lastCallStrain != ctx.topSuit &&
        g.auctionLetters[3] == partnerLetter() && g.auctionLetters[4] == ctx.lastCallStrain &&
        !isGameContract() && chooseCueBid() == '0' && chooseBidSuit(0, true) == '0') {
        const char other = bestOtherSuit();
        if (isSuitLetter(other)) {
            ctx.cueBidAtHeldLevel(other);
            return;
        }
    }
    // 13 After our two over one without a jump: back to the top suit, cheapest.
    if (!ourSideMadeJumpBid() && !partnerMadeJumpShift() && ctx.lastCallLength < 4 &&
        ctx.twoOverOne != 0 && ctx.callDStrain == ctx.topSuit && !isGameContract() &&
        ctx.lastCallStrain != ctx.topSuit && ctx.lastBidStrain != ctx.topSuit) {
        ctx.bidCheapest(ctx.topSuit);
    }
}

// Rules 14 to 16: game reached, or clubs rebid over partner's diamonds.
void gameOrClubsOverDiamonds(FifthCallSecondaryContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 14 Game reached: pass.
    if (isGameContract()) {
        ctx.wantPass();
        return;
    }
    // 15 A strong hand with diamonds to the jack second supports partner's diamonds.
    if (g.levelBasic == 0 && g.bidderHcp >= 18 && clubsOverRecordedDiamonds(ctx) &&
        lengthInOurLastBidSuit() <= ctx.recordedLength && cardOf(kDiamondLetter, 2) >= kJack) {
        ctx.raiseAndBidAtHeldLevel(kDiamondLetter);
        return;
    }
    // 16 With 16 and a stopper in an unbid suit: 3NT, a jump when below the three level.
    if (g.levelAdvanced != 0 && g.bidderPoints >= 16 && clubsOverRecordedDiamonds(ctx) &&
        firstUnbidSuitWithStopper() != '0') {
        if (g.callLevel < '3') setJumpShift(kNotrumpLetter);
        ctx.bid('3', kNotrumpLetter);
    }
}

// Rules 17 to 24: the passes of hands short of game, the long suit rebid, the recorded major
// raised under Acol, the cue bids after our two over one, and the cheapest notrump.
void limitedHandsAndCueBids(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 17 Partner's 1NT with no more than two suits of ours stopped: pass.
    if (isMinorLetter(ctx.topSuit) && g.bidderPoints < 19 && recordedOneNotrump(ctx) &&
        ctx.stoppedSuits < 3) {
        ctx.wantPass();
        return;
    }
    // 18 A six-card suit, short in partner's suit: rebid it. Their Brozel or transfer test is
    // asked first, whatever the rest of the rule finds. The rule bids our last bid's strain,
    // so it needs one: a side whose last bid record holds a double alone (West's double of
    // 1d, then his bids over the redouble) has none, and a bid in no strain is no call.
    const bool theirSuitStopped = checkTheirTransferOrBrozel(true);
    if (ctx.longLength >= 6 && !theirSuitStopped && namesStrain(ctx.lastBidStrain) &&
        ctx.lastBidStrain != ctx.callDStrain &&
        ctx.recordedStrain == ctx.lastCallStrain && ctx.callDStrain != kNotrumpLetter &&
        ctx.lastCallLength < 2) {
        ctx.bidAtHeldLevel(ctx.lastBidStrain);
        return;
    }
    // 19 Acol: three to the queen of partner's one-level major with 16 to 18 together at the
    // three level: raise the major.
    if (ourConvention("myACOLF") && ctx.lastCallStrain == ctx.lastBidStrain &&
        ctx.recordedStrain != ctx.theirBidStrain && isMinorLetter(ctx.lastBidStrain) &&
        ctx.lastBidStrain < ctx.recordedStrain && ctx.recordedLevel == '1' &&
        isMajorLetter(ctx.recordedStrain) && ctx.callDStrain != kNotrumpLetter &&
        g.combinedPoints >= 16 && g.combinedPoints <= 18 && g.callLevel == '3' &&
        ctx.recordedLength == 3 && cardOf(ctx.recordedStrain, 1) >= kQueen) {
        ctx.raiseAndBidAtHeldLevel(ctx.recordedStrain);
        return;
    }
    // 20 After our jump, a minimum with few stoppers: pass.
    if (g.bidderHcp < 12 && ctx.recordedStrain != ctx.topSuit && g.combinedPoints < 15 &&
        ctx.lastBidStrain == ctx.topSuit && ctx.recordedLevel == '1' &&
        ctx.callDStrain != ctx.topSuit && ctx.stoppedSuits < 3 && ourSideMadeJumpBid()) {
        ctx.wantPass();
        return;
    }
    // 21 Without a jump, short of slam values and with the unbid suit unguarded: pass.
    if (ctx.recordedStrain != ctx.topSuit && ctx.lastBidStrain != ctx.topSuit &&
        g.combinedPoints < 19 && ctx.recordedLevel == '1' && ctx.callDStrain == ctx.topSuit &&
        ctx.stoppedSuits < 2 && !ourSideMadeJumpBid() && !firstUnbidSuitStopped()) {
        ctx.wantPass();
        return;
    }
    // 22 After our two over one and a forcing 1NT, one ace, the ace of our last suit: a cue bid.
    if (ctx.twoOverOne != 0 && ctx.callDStrain == ctx.topSuit && g.combinedPoints > 15 &&
        ctx.lastBidStrain != ctx.topSuit && ctx.recordedStrain != ctx.topSuit &&
        !ourSideMadeJumpBid() && ourConvention("myForcing1NTF") && aceCount() == 1 &&
        ctx.lastCallStrain == ctx.topSuit && lastCallTopCard(ctx) == kAce &&
        chooseBidSuit(0, false) != '0') {
        const char cue = chooseBidSuit(0, true);
        if (namesStrain(cue)) {
            ctx.cueBidAtHeldLevel(cue);
            return;
        }
    }
    // 23 After our two over one and jump, slam values and two aces: the first-round cue bid.
    if (ctx.twoOverOne != 0 && ctx.callDStrain == ctx.topSuit && ctx.lastBidStrain == ctx.topSuit &&
        g.combinedPoints > 18 && ctx.recordedStrain != ctx.topSuit && ourSideMadeJumpBid() &&
        aceCount() > 1 && ctx.lastCallStrain != ctx.topSuit && lastCallTopCard(ctx) < kAce) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            ctx.cueBidAtHeldLevel(cue);
            return;
        }
    }
    // 24 Otherwise the cheapest notrump.
    ctx.bidCheapest(kNotrumpLetter);
}

}  // namespace

void secondaryLongSuitRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!(ctx.longLength > 5 && g.callLevel <= '4')) return;
    // 1 A six-card minor beside our major, our minor rebid with the ten second or better: five
    // of the minor.
    if (isMajorLetter(ctx.topSuit) && (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
        isMinorLetter(ctx.lastBidStrain) && ctx.lastBidStrain == ctx.lastCallStrain &&
        cardOf(ctx.lastBidStrain, 2) >= kTen) {
        ctx.resetRaiseAndBid('5', ctx.lastBidStrain);
        return;
    }
    // 2 A six-card major beside our minor, our last suit headed by the ace, king and queen:
    // four of it.
    if (isMinorLetter(ctx.topSuit) && (ctx.longSuit == kSpades || ctx.longSuit == kHearts) &&
        cardOf(ctx.lastBidStrain, 3) == kQueen) {
        ctx.bid('4', ctx.lastBidStrain);
    }
}

void secondaryUncontestedMinorRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!(ctx.lastCallLength < 5 && ctx.lastBidLetter == g.actingLetter && g.callLevel <= '3' &&
          isMinorLetter(ctx.topSuit) && theirHighestSuitBid() == kNoStrain)) {
        return;
    }
    // 3 Partner's 1NT and 19 points: a good four-card major, the strong hand marked.
    if (recordedOneNotrump(ctx) && g.bidderPoints > 18) {
        const char major = unbidGoodFourCardMajor();
        if (isMajorLetter(major)) {
            setOurSideFlagB();
            ctx.bidCheapest(major);
            return;
        }
    }
    // 4 Four cards of partner's suit and our five-card suit changed: our last suit again.
    if (ctx.lastCallStrain != ctx.topSuit && g.levelAdvanced != 0 && !isGameContract() &&
        ctx.recordedLength == 4 && !checkTheirTransferOrBrozel(false) && ctx.longLength >= 5) {
        ctx.bidCheapest(ctx.lastBidStrain);
        return;
    }
    // 5 A six-card major and game values: our last suit again (when the record names one).
    if (!isGameContract() && ctx.longLength >= 6 && isSuitLetter(ctx.lastBidStrain) &&
        (ctx.longSuit == kSpades || ctx.longSuit == kHearts) && g.combinedPoints > 15) {
        ctx.bidCheapest(ctx.lastBidStrain);
        return;
    }
    // 6 A limited hand, partner's one-level major over our minor raised: three cards raise it.
    if (g.bidderPoints <= 15 && ctx.lastBidStrain == ctx.topSuit && ctx.callDLevel == '1' &&
        g.callLevel == '2' && ctx.strongMark == 0 && isMajorLetter(ctx.recordedStrain) &&
        ctx.recordedLength >= 3) {
        ctx.raiseAndBid('1', ctx.recordedStrain);
        return;
    }
    if (ctx.strongMark == 0) {
        withoutStrongMark(ctx);
    } else {
        withStrongMark(ctx);
    }
    if (ctx.ended) return;
    gameOrClubsOverDiamonds(ctx);
    if (ctx.ended) return;
    limitedHandsAndCueBids(ctx);
}
