// The last group of the fifth call's secondary rules: the slam and game decisions once our
// side's calls have reached game or a level the detailed rules do not take. Slam bids over
// partner's 3NT, the ace asks and cue bids with the controls, penalty doubles of their
// sacrifice, passes of limited hands in game, game in the top suit, five of our minor, and at
// the very end a pass of a weak hand or the call left to the fallback rules.

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/fifth_call/fit_auction_terms.h"
#include "engine/bidding/fifth_call/secondary_late_group_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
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
#include "engine/core/valuation.h"

namespace {

// A cue bid of `cue` at the level held; when the control search found no suit ('0'), our top
// suit at the level held instead, so the seat never calls without a strain.
void cueOrTopSuit(FifthCallSecondaryContext& ctx, char cue) {
    if (isSuitLetter(cue)) {
        ctx.cueBidAtHeldLevel(cue);
    } else {
        ctx.bidAtHeldLevel(ctx.topSuit);
    }
}

// The hand holds the king of the suit `strain` names.
bool holdsKingOf(char strain) {
    return cardOf(strain, 1) == kKing || cardOf(strain, 2) == kKing;
}

// The current bid is partner's; the current bid is partner's or doubled by the opponents.
bool partnersOrDoubledByThem() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder == partnerLetter() ||
           (g.callBidder == kDoubledMark && anOpponentHasDoubled());
}

// Rules 91 to 99: slam over partner's 3NT, the slam moves over game, the doubles of their
// sacrifice, the asks and passes after our jump.
void slamMovesOverGame(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool game = isGameContract();
    // Rule 90. A slam conversation of our side under way: its step takes the turn.
    if (ourSlamAskState() != kUnset) {
        slamConversationTakesTheTurn(0, ctx.decided);
        ctx.decided = 1;
        ctx.ended = true;
        return;
    }
    // Rule 91. Partner's 3NT recorded, 16 points (not over their takeout with ACOL): six of
    // the top suit, seven with 19.
    if (ctx.recordedLevel == '3' && ctx.recordedStrain == kNotrumpLetter &&
        g.bidderPoints >= 16 && !(ourConvention("myACOLF") && ourStrongOpeningMark())) {
        ctx.bid(g.bidderPoints > 18 ? '7' : '6', top);
        return;
    }
    // Rule 92. Game after our jump shift and partner's two-over-one, the ace of his suit and
    // shortness: the cheapest bid in the top suit.
    if (game && isSuitLetter(ctx.lastCallStrain) && cardOf(ctx.lastCallStrain, 1) == kAce &&
        ctx.recordedStrain != top && g.callLevel <= '4' && cp >= 22 && ctx.twoOverOne &&
        ctx.jumpShift && shortSomewhere()) {
        ctx.bidCheapest(top);
        return;
    }
    // Rule 93. Their sacrifice over our game, our long suit headed by the ace, king and queen,
    // void in their suit: the cheapest bid in the top suit.
    const char theirTop = theirHighestSuitBid();
    if (currentBidNeitherOursNorDoubled() && g.callLevel <= '5' && cp >= 19 &&
        ourLastCallIsGameBid() && ctx.longLetter == top && cardOf(top, 3) == kQueen &&
        isSuitLetter(theirTop) && lengthOf(theirTop) == 0) {
        ctx.bidCheapest(top);
        return;
    }
    // Rule 94. Their sacrifice over our game otherwise: double.
    if (currentBidNeitherOursNorDoubled() && ourLastCallIsGameBid()) {
        ctx.doubleContract();
        return;
    }
    // Rule 95. Four of our major in a quiet auction, two aces, 17 HCP and useful shortness:
    // the ace ask, unless Gerber is played or one of its exceptions holds.
    if (isMajorLetter(top) && ctx.lastCallLevel == '4' && !partnerIsPassedHand() &&
        ctx.recordedLevel == '1' && isSuitLetter(ctx.recordedStrain) && aces >= 2 && hcp >= 17 &&
        ctx.theirBidLevel == kUnset &&
        (ctx.longLetter == top || ctx.longSuit == 0 || hcp > 17) &&
        (hasVoid() || (hasSingleton() && (cp > 21 || !singletonHonourNotAce()))) &&
        !ourConvention("myGerberF")) {
        const bool limitedAfterJump = ctx.lastBidStrain != top && cp <= 21 &&
                                      ctx.callDLevel == '3' &&
                                      ctx.recordedStrain == ctx.lastCallStrain && jumped;
        const bool markedSeatHold = thirdLetterIsActingSeat() && hcp <= 20 &&
                                    singletonHonourNotAce() && top > ctx.callDStrain;
        if (!limitedAfterJump && !markedSeatHold) {
            ctx.askForAces();
            return;
        }
    }
    // Rule 96. Game after our jump, partner a passed hand, our seat noted, not enough for
    // slam: pass.
    if (jumped && partnerIsPassedHand() && g.auctionCharC == g.actingLetter && cp <= 25 &&
        ((aces > 0 && !shortSomewhere()) || (cp <= 21 && shortSomewhere())) && game &&
        ctx.callDLevel == '2' && g.callLevel == '4' && ctx.recordedStrain != top) {
        ctx.wantPass();
        return;
    }
    // Rule 97. Partner's four of our suit after his two-over-one and our jump, 16 HCP and no
    // void: pass.
    if (ctx.twoOverOne && ctx.lastBidStrain != ctx.callDStrain && jumped &&
        partnerMadeCurrentBid() && g.callStrain == ctx.callDStrain && ctx.callDStrain == top &&
        hcp <= 16 && !hasVoid() && g.callLevel == '4') {
        ctx.wantPass();
        return;
    }
    // Rule 98. Four-level game after our jump and a two-level call D, an ace or shortness:
    // the ace ask; when unsafe, our suit without an ace, a pass in our game without a control
    // to show, else a cue bid.
    const bool partnerDoubledOurBid = ctx.recordedLetter == kDoubledMark && partnerHasDoubled() &&
                                      ctx.lastBidStrain == ctx.callDStrain;
    if (jumped && !partnerDoubledOurBid &&
        ((cp >= 16 && aces >= 1) || (cp >= 12 && shortSomewhere())) && cp >= 16 && game &&
        ctx.callDLevel == '2' && g.callLevel == '4' && ctx.recordedStrain != top &&
        !(isMinorLetter(ctx.lastCallStrain) && cp <= 18 && singletonHonourNotAce())) {
        if (!slamAskUnsafe()) {
            ctx.askForAces();
        } else if (aces == 0) {
            ctx.bidAtHeldLevel(top);
        } else if (ctx.lastCallStrain == top && isGameContract() && chooseCueBid() == '0') {
            ctx.wantPass();
        } else if (chooseCueBid() == '0') {
            ctx.bidAtHeldLevel(top);
        } else {
            cueOrTopSuit(ctx, chooseCueBid());
        }
        return;
    }
    // Rule 99. Our seat noted, 22 combined, three aces and a singleton, the ace of partner's
    // suit below four: the ace ask, or six of the top suit when asking is unsafe.
    if (thirdLetterIsActingSeat() && cp >= 22 && aces >= 3 && hasSingleton() &&
        g.callLevel <= '4' && g.callStrain != kNotrumpLetter && g.callStrain != top &&
        isSuitLetter(ctx.lastCallStrain) && cardOf(ctx.lastCallStrain, 1) == kAce) {
        if (!slamAskUnsafe()) {
            ctx.askForAces();
        } else {
            ctx.bid('6', top);
        }
        return;
    }
}

// Rules 100 to 115: partner's suit after his recorded bid, slam with a void in their suit,
// the asks in partner's four of our major, our suit over their four-level bid, a double
// raise of saved call D, and the pass of a game our side stops in.
void partnersSuitAndFourLevelRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const char partner = partnerLetter();
    const bool partnersBid = partnerMadeCurrentBid();
    const bool opponentsBid = !opponentsSilent(ctx);
    // Rule 100. Partner's new suit in his last call after his recorded bid and our last bid,
    // below five of our suit, no slam conversation: at the Advanced level (or over their
    // double) the cheapest bid in his suit (with one card more than in his first) or in ours;
    // otherwise a double with two aces, else pass.
    if (ctx.recordedLetter == partner && !lastCallInNotrump(ctx) &&
        ctx.lastBidLetter == g.actingLetter && partnersOrDoubledByThem() && cp >= 16 &&
        ctx.lastCallStrain != top && ctx.lastCallLetter == partner &&
        (g.callLevel < '5' || (g.callLevel == '5' && g.callStrain < top)) &&
        ourSlamAskState() == kUnset) {
        if (g.levelAdvanced || (g.callBidder == kDoubledMark && anOpponentHasDoubled())) {
            if (ctx.lastCallLength == ctx.recordedLength + 1) {
                raiseOurHighestSuitBid(kNoStrain);
                raiseOurHighestSuitBid(ctx.lastCallStrain);
                ctx.bidCheapest(ctx.lastCallStrain);
            } else {
                ctx.bidCheapest(top);
            }
        } else if (aces >= 2) {
            ctx.doubleContract();
        } else {
            ctx.wantPass();
        }
        return;
    }
    // Rule 101. Advanced, partner's three-level suit, our suit raised with the king second,
    // void in their suit and the aces: six of the top suit.
    if (g.levelAdvanced && ctx.recordedStrain != top && cp >= 20 && ctx.lastCallLength >= 5 &&
        cardOf(top, 2) == kKing && ctx.lastCallStrain == top && ctx.recordedLevel == '3' &&
        voidInTheirSuit(ctx) &&
        (aces == 3 || (aces == 2 && cardOf(ctx.recordedStrain, 1) != kAce))) {
        ctx.bid('6', top);
        return;
    }
    // Rule 102. Game forcing, their suit our recorded strain, our major after 3NT, a good
    // five-card suit and 20 combined: the ace ask.
    if (g.callLevel == '4' && isSuitLetter(ctx.lastCallStrain) && ctx.gameForcing &&
        opponentsBid && ctx.lastBidLetter == g.actingLetter && isMajorLetter(ctx.lastBidStrain) &&
        ctx.recordedStrain == ctx.theirBidStrain && cardOf(ctx.lastCallStrain, 2) >= kTen &&
        ctx.lastCallLength >= 5 && callDIs(ctx, '3', kNotrumpLetter) &&
        ctx.lastCallStrain == top && cp >= 20) {
        ctx.askForAces();
        return;
    }
    // Rule 103. Our recorded top suit above the one level, the aces, a singleton in their
    // suit: the ace ask.
    if (ctx.recordedStrain == top && ctx.recordedStrain != ctx.lastBidStrain &&
        ctx.recordedLevel > '1' && ctx.recordedLevel <= '7' &&
        acesOrOneWithTopKingAboveClubs(ctx) && g.callLevel <= '4' && cp >= 19 &&
        isSuitLetter(ctx.theirBidStrain) && suitWithLength(1) == ctx.theirBidStrain &&
        (cp > 21 || !singletonHonourNotAce())) {
        ctx.askForAces();
        return;
    }
    // Rule 104. Partner's high-level recorded bid, our major, void in their suit: a cue bid.
    if (ctx.lastBidStrain != ctx.recordedStrain && opponentsBid && cp >= 16 &&
        ctx.recordedLevel > '2' && ctx.recordedLevel <= '7' && ctx.recordedStrain != top &&
        aces > 0 && isMajorLetter(top) && voidInTheirSuit(ctx)) {
        cueOrTopSuit(ctx, chooseCueBid());
        return;
    }
    // Rules 105 to 108: partner's four of our major (or notrump).
    const bool partnersFourOfTopMajor =
        isMajorLetter(top) && g.callLevel == '4' && lastCallInTopSuitAt(ctx, '4') && partnersBid;
    // Rule 105. After our jump in our major over their bid, the short ace of their suit: the
    // ace ask.
    if (partnersFourOfTopMajor && cp >= 19 && aces >= 2 && jumped && ctx.lastBidStrain == top &&
        ctx.recordedLevel == '1' && opponentsBid && shortAceOfTheirSuit(ctx) && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 106. In a quiet two-over-one auction, two aces and a void: a cue bid.
    const bool partnersFourInTopSuit = g.callLevel == '4' && majorOrNotrump(g.callStrain) &&
                                       ctx.lastCallStrain == top && partnersBid;
    if (partnersFourInTopSuit && opponentsSilent(ctx) && cp >= 19 && aces >= 2 &&
        ctx.twoOverOne && hasVoid() && chooseCueBid() != '0') {
        cueOrTopSuit(ctx, chooseCueBid());
        return;
    }
    // Rule 107. After our jump in another suit, three aces and the short ace of their suit:
    // the ace ask.
    if (partnersFourOfTopMajor && cp >= 18 && aces >= 3 && jumped && ctx.lastBidStrain != top &&
        ctx.recordedLevel == '1' && opponentsBid && shortAceOfTheirSuit(ctx) &&
        !partnerIsPassedHand() && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 108. Three aces, the singleton ace of their suit: the ace ask.
    if (partnersFourInTopSuit && ctx.recordedLevel == '1' && ctx.lastCallLevel == '4' &&
        cp >= 19 && opponentsBid && aces >= 3 && theirSuitHeldAtMost(ctx, 1) &&
        cardOf(ctx.theirBidStrain, 1) == kAce && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 109. ACOL, partner's four of our major after his jump shift, the aces: the ace ask.
    if (isMajorLetter(top) && cp >= 13 && lastCallInTopSuitAt(ctx, '4') && partnersBid &&
        aceControl() && partnerMadeJumpShift() && ourConvention("myACOLF") &&
        !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 110. Their four-level bid below our suit over partner's 1NT, short in their suit:
    // our top suit.
    if (g.callLevel == '4' && g.callStrain < top && currentBidNeitherOursNorDoubled() &&
        cp >= 19 && recordedOneNotrump(ctx) && theirSuitHeldAtMost(ctx, 1)) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 111. Our seat noted, partner's four of our major, 21 combined, neither the ace of
    // the noted suit nor of his: the ace ask.
    if (isMajorLetter(top) && cp >= 21 && lastCallInTopSuitAt(ctx, '4') && partnersBid &&
        aceControl() && thirdLetterIsActingSeat() &&
        cardOf(g.auctionLetters[4], 1) != kAce && cardOf(ctx.lastCallStrain, 1) != kAce &&
        !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 112. Their double of partner's two-over-one suit, four cards of it: raise it.
    if (ctx.twoOverOne && ctx.lastBidLetter == g.actingLetter && cp >= 19 &&
        ctx.recordedStrain == ctx.callDStrain && ctx.recordedStrain != top &&
        ctx.recordedLength >= 4 && g.callBidder == kDoubledMark && anOpponentHasDoubled()) {
        raiseOurHighestSuitBid(kNoStrain);
        ctx.raiseAndBidAtHeldLevel(ctx.callDStrain);
        return;
    }
    // Rule 113. Partner's four-level bid in a quiet auction, our long suit to the jack third,
    // 22 combined and the aces: the ace ask.
    if (g.callLevel == '4' && partnersBid && ctx.longLength >= 6 && ctx.longLetter == top &&
        cardOf(ctx.longLetter, 3) >= kJack && cp >= 22 && opponentsSilent(ctx) &&
        (aces >= 3 || (aces >= 2 && top > kClubLetter)) &&
        (!slamAskUnsafe() || (!hasVoid() && doubletonSuitChar() == ctx.recordedStrain))) {
        ctx.askForAces();
        return;
    }
    // Rule 114. Partner's four of our major over their marked overcall, the short ace of
    // their suit and our long suit: the ace ask.
    if (isMajorLetter(top) && cp >= 19 && lastCallInTopSuitAt(ctx, '4') &&
        ctx.recordedStrain == ctx.theirBidStrain && isSuitLetter(ctx.theirBidStrain) &&
        theirSeatMark() != kUnset && ctx.theirBidLevel < ctx.recordedLevel &&
        shortAceOfTheirSuit(ctx) && ctx.longLength >= 5 && ctx.longLetter == top && partnersBid &&
        aceControl() && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 115. A game our side stops in: pass.
    if (contractIsFourMajorNotrumpOrFiveMinor()) {
        ctx.wantPass();
        return;
    }
}

// Rules 116 to 123: partner's major after our notrump, his suit after jumps, our jump shift,
// the pass of a passed partner's four, shortness below game, the Advanced asks, partner's
// major, and the reply to his Gerber ask.
void belowGameRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t points = g.bidderPoints;
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool game = isGameContract();
    // Rule 116. Our three-level notrump, four cards of partner's major: the cheapest bid in
    // it (a flat 4-3-3-3 only with 15 combined).
    if (ctx.lastBidStrain != top && isMajorLetter(top) && ctx.recordedLength >= 4 &&
        lastCallAtThree(ctx) && lastCallInNotrump(ctx) &&
        (ctx.recordedLength != 4 || notFour333() != 0 || cp >= 15)) {
        ctx.bidCheapest(top);
        return;
    }
    // Rule 117. After a jump, four cards of partner's recorded suit, three of the top suit at
    // most: the cheapest bid in the recorded suit.
    if (ctx.recordedLength >= 4 && !game && (partnerMadeJumpShift() || jumped) &&
        lengthOf(top) <= 3 && ctx.lastCallStrain == top) {
        ctx.bidCheapest(ctx.recordedStrain);
        return;
    }
    // Rule 118. Our jump shift, partner in the top suit with three cards of it at most below
    // game: notrump with the unbid suit stopped at the three level, else our long suit or our
    // last bid's suit (with no last bid on record there is no suit to bid, and the later rules
    // decide).
    if (ctx.jumpShift && ctx.lastCallLength < 4 && ctx.lastCallStrain == top && !game) {
        if (g.callLevel <= '3' && firstUnbidSuitStopped()) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
        const char strain = ctx.longLength >= 6 ? ctx.longLetter : ctx.lastBidStrain;
        if (namesStrain(strain)) {
            ctx.bidAtHeldLevel(strain);
            return;
        }
    }
    // Rule 119. A passed partner's four of our minor after our jump, 18 combined at most:
    // pass.
    if (g.callLevel == '4' && ctx.lastBidStrain == ctx.callDStrain && isMinorLetter(top) &&
        partnerMadeCurrentBid() && cp <= 18 && jumped && partnerIsPassedHand()) {
        ctx.wantPass();
        return;
    }
    // Rule 120. Below game with 16 points and shortness.
    if (!game && points >= 16 && shortSomewhere()) {
        // Our minor bid again after our jump, the aces (or the king second in diamonds with
        // their suit short), the trump king: the ace ask.
        const bool minorAgain = ctx.lastBidStrain == ctx.callDStrain;
        const bool kingSecondShortTheirs =
            ctx.lastCallStrain != kClubLetter && cardOf(ctx.lastCallStrain, 2) == kKing &&
            cp >= 21 && theirSeatMark() != kUnset && theirSuitHeldAtMost(ctx, 1);
        if (minorAgain && ctx.recordedStrain != kNotrumpLetter && cp >= 19 &&
            ctx.lastCallStrain == ctx.callDStrain && isMinorLetter(ctx.lastCallStrain) &&
            ctx.recordedStrain != top && jumped && (aceCount() == 2 || kingSecondShortTheirs) &&
            holdsKingInOurHighestSuit() && !slamAskUnsafe()) {
            ctx.askForAces();
            return;
        }
        // The rule's branches are alternatives tried in order: our minor bid again without
        // the values for the ace ask goes on to the branches below, so every hand of this rule
        // ends with a bid of the top suit or the pass it wants, never with the prepared strain
        // left at whatever level an earlier call wrote.
        if (ctx.twoOverOne) {
            // After a two-over-one: five of the top suit, six with 19 points.
            ctx.bid(points < 19 ? '5' : '6', top);
            return;
        }
        // Without a two-over-one: six after our jump with 22 points; in a quiet auction with
        // our minor and partner's major (three cards of it) the major is recorded and our
        // minor bid; a quiet minimum without useful shortness passes; else the cheapest bid in
        // the top suit.
        const bool quiet = theirLastBidStrain() == kUnset;
        const bool ourSuitAgain = ctx.lastBidStrain == ctx.lastCallStrain &&
                                  ctx.lastBidStrain != ctx.recordedStrain;
        if (jumped && points > 21) {
            ctx.bid('6', top);
        } else if (quiet && isMinorLetter(top) && majorOrNotrump(ctx.recordedStrain) &&
                   ctx.recordedLength >= 3 && ourSuitAgain) {
            // The top suit as it stood before the raise: partner's major goes on record as our
            // side's top suit, and the call is still our minor at the level held.
            raiseOurHighestSuitBid(ctx.recordedStrain);
            ctx.bidAtHeldLevel(top);
        } else if (quiet && cp <= 18 && ourSuitAgain &&
                   (cp != 18 ||
                    (!hasVoid() && (!hasSingleton() || singletonHonourNotAce())))) {
            ctx.wantPass();
        } else {
            ctx.bidCheapest(top);
        }
        return;
    }
    // Rule 121. Advanced, after our jump with partner's forcing meaning: the ace ask with 19
    // combined, five of our minor with 18 at most.
    if (g.levelAdvanced && jumped && g.userCallMeaningA) {
        if (cp >= 19 && ctx.recordedStrain != ctx.lastCallStrain &&
            ctx.lastBidStrain == ctx.lastCallStrain && ctx.longLength < 7 && !slamAskUnsafe()) {
            ctx.askForAces();
            return;
        }
        if (cp <= 18 && top <= kDiamondLetter) {
            ctx.bid('5', top);
            return;
        }
    }
    // Rule 122. Not Basic, partner's major with three cards of it, 19 combined and our minor
    // bid again: the cheapest bid in his major.
    if (!g.levelBasic && isMajorLetter(ctx.recordedStrain) && cp >= 19 && top <= kDiamondLetter &&
        ctx.lastBidStrain == ctx.lastCallStrain && ctx.recordedLength >= 3) {
        ctx.bidCheapest(ctx.recordedStrain);
        return;
    }
    // Rule 123. Partner's Gerber 4C: the ace reply; his 4C only when on record as his ace ask
    // (his Gerber ask, or the user's 4C noted as the Blackwood asker's while Blackwood is
    // played): a natural 4C (a raise or rebid of clubs, a cue bid) answered by steps would show
    // aces nobody asked for.
    if (ourConvention("myGerberF") && ctx.lastCallLevel == '4' &&
        ctx.lastCallStrain == kClubLetter && partnerIsAceAsker()) {
        ctx.decided = 1;
        answerAceAsk();
        ctx.ended = true;
        return;
    }
}

// Rules 124 to 138: the last slam moves, game in our suit after partner's call, five of our
// minor, the cue bids over their interference, and the end of the rule set.
void lastRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool game = isGameContract();
    const bool partnersBid = partnerMadeCurrentBid();
    const char theirs = ctx.theirBidStrain;
    // Rule 124. All four aces, no seat marks, partner's five-level call after his four-level
    // recorded suit: the cheapest bid in the top suit.
    if (aces == 4 && theirSeatMark() == kUnset && ourSeatMark() == kUnset && cp >= 19 &&
        ctx.callDLevel == '4' && ctx.callDStrain == ctx.recordedStrain &&
        ctx.lastBidStrain != top && ctx.lastCallLevel == '5') {
        ctx.bidCheapest(top);
        return;
    }
    // Rule 125. Our major over their three-level bid, partner's five-level call in his lower
    // suit, their suit controlled: the cheapest bid in the top suit.
    if (isMajorLetter(top) && ctx.theirBidLevel >= '3' && ctx.theirBidLevel <= '7' &&
        ctx.lastCallLevel == '5' && ctx.recordedStrain < top &&
        ctx.recordedStrain == ctx.callDStrain && partnersBid && cp >= 16 &&
        (theirSuitHeldAtMost(ctx, 1) || cardOf(theirs, 1) == kAce)) {
        ctx.bidCheapest(top);
        return;
    }
    // Rule 126. Our minor after our jump, four cards in partner's last call: in a quiet
    // auction with the aces a cue bid (or our minor), with 18 combined five of our minor.
    if (g.callLevel <= '4' && isMinorLetter(top) && ctx.lastCallLength >= 4 &&
        ctx.recordedLevel == '1' && ctx.lastBidStrain != top && jumped &&
        ctx.recordedStrain != top) {
        if (opponentsSilent(ctx) && cp >= 18 && aces >= 3 && ctx.longLength >= 5 &&
            ourHighestSuitBidIndex() != ctx.longSuit) {
            const char cue = chooseCueBid();
            if (isSuitLetter(cue) && cue != top) {
                setSideCueBidMade();
                setOurSideFlagB();
                setOurSideGameForcing(1);
                ctx.bidAtHeldLevel(cue);
            } else {
                ctx.bidAtHeldLevel(top);
            }
            return;
        }
        if (ctx.theirBidLevel == kUnset && cp >= 18) {
            ctx.bid('5', top);
            return;
        }
    }
    // Rule 127. Our seat noted, partner's two-over-one in our recorded top suit, a good
    // singleton and the aces: the ace ask.
    const bool gerberClubException = ctx.lastCallLevel == '4' &&
                                     ctx.lastCallStrain == kClubLetter && top == kClubLetter &&
                                     !holdsKingOf(kClubLetter) && ourConvention("myRKCF");
    if (thirdLetterIsActingSeat() && ctx.recordedStrain == top &&
        ctx.recordedStrain != ctx.lastBidStrain && ctx.twoOverOne && cp >= 18 && goodSingleton() &&
        !slamAskUnsafe() &&
        ((aces >= 3 && !gerberClubException) || (aces == 2 && top > kClubLetter))) {
        ctx.askForAces();
        return;
    }
    // Rule 128. Partner's call below game after a two-over-one, 18 combined and the aces: the
    // ace ask.
    if (ctx.twoOverOne && cp >= 18 && !game && partnersBid &&
        (aces > 2 || (aces > 1 && top != kClubLetter) ||
         (aces > 1 && top == kClubLetter && holdsKingInOurHighestSuit() && goodSingleton()))) {
        ctx.askForAces();
        return;
    }
    // Rule 129. Game forcing (or a two-over-one with the values): game in the top suit.
    const bool twoOverOneValues =
        !ctx.gameForcing && ctx.twoOverOne &&
        (cp >= 18 || (cp >= 15 && isMajorLetter(top)) ||
         (cp >= 17 && !opponentsSilent(ctx) && theirSuitHeldAtMost(ctx, 1)));
    if ((ctx.gameForcing || twoOverOneValues) && !game && partnersBid) {
        ctx.bid(gameLevelIn(top), top);
        return;
    }
    // Rule 130. Partner's notrump recorded, our minor, the values (or every suit stopped):
    // five of our minor.
    if (isMinorLetter(top) && !game && partnersBid && ctx.recordedStrain == kNotrumpLetter &&
        (cp > 21 || (cp > 18 && ctx.stoppedSuits == 4))) {
        ctx.bid('5', top);
        return;
    }
    // Rule 131. Partner's call at four or below in our minor after our jump: five of it.
    if (g.callLevel <= '4' && ctx.lastBidStrain == ctx.callDStrain && isMinorLetter(top) &&
        partnersBid && cp > 17 && jumped) {
        ctx.bid('5', top);
        return;
    }
    // Rule 132. Partner in our minor: the ace ask with a long suit and the controls, else five
    // of it after our jump.
    if (ctx.lastCallStrain == top && isMinorLetter(top)) {
        if (ctx.recordedStrain != top && jumped && ctx.lastBidStrain == top &&
            g.callLevel == '4' && cp > 15 && goodSingleton() && aces > 1 &&
            holdsKingInOurHighestSuit() && ctx.longLetter == top && ctx.lastCallLength >= 7 &&
            !partnerIsPassedHand()) {
            ctx.askForAces();
            return;
        }
        if (jumped && (ctx.lastBidStrain != top || ctx.lastBidStrain == ctx.callDStrain) &&
            ctx.recordedStrain != top && g.callLevel <= '4') {
            ctx.bid('5', top);
            return;
        }
    }
    // Rule 133. Partner's five of our major over their four-level bid after his doubled
    // call D, their suit stopped, shortness: our top suit.
    const bool theirSuitStoppedShort = isSuitLetter(theirs) &&
                                       suitStopper(strainIndex(theirs)) && lengthOf(theirs) <= 2;
    if (isMajorLetter(top) && cp > 18 && ctx.longLength > 5 && cardOf(ctx.longLetter, 2) >= kJack &&
        aceControl() && lastCallInTopSuitAt(ctx, '5') && ctx.theirBidLevel > '3' &&
        ctx.theirBidLevel <= '7' && ctx.callDLetter == kDoubledMark && theirSuitStoppedShort &&
        shortSomewhere()) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 134. Partner's four of our minor after his three, their two-level bid stopped, a
    // long suit: our top suit.
    if (isMinorLetter(top) && cp >= 18 && ctx.longLength >= 6 &&
        cardOf(ctx.longLetter, 2) >= kJack && lastCallInTopSuitAt(ctx, '4') &&
        ctx.theirBidLevel == '2' && callDIs(ctx, '3', top) && theirSuitStoppedShort &&
        theirSavedCallA(kCallLetter) == kUnset) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 135. The same in a quiet auction with the aces and a singleton: the ace ask.
    if (isMinorLetter(top) && cp >= 18 && ctx.longLength >= 5 && lastCallInTopSuitAt(ctx, '4') &&
        opponentsSilent(ctx) && callDIs(ctx, '3', top) &&
        (aces > 2 ||
         (top == kDiamondLetter &&
          (aces > 1 || (aces == 1 && holdsKingInOurHighestSuit())))) &&
        hasSingleton() && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 136. Partner passed over their two-level bid, LHO a passed hand, four cards of our
    // suit to the jack third, not vulnerable: our top suit.
    if (!ctx.strongMark && cp >= 13 && ctx.lastCallStrain == kNoStrain && g.callLevel == '2' &&
        ctx.callDLevel == '1' && ctx.lastBidStrain == top && ctx.recordedStrain != top &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && lhoIsPassedHand() && theirStage() > 1 &&
        lengthInOurLastBidSuit() >= 4 && cardOf(ctx.lastBidStrain, 3) >= kJack &&
        g.callBidder != ctx.theirBidLetter && !ourSideVulnerable()) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 137. Four of our long minor, the king second, partner's suit above the one level:
    // our top suit when void in their highest suit, or short in it with it stopped.
    const char theirTop = theirHighestSuitBid();
    if (ctx.longLength > 5 && !ctx.strongMark && g.callLevel == '4' && g.callStrain == top &&
        isMinorLetter(top) && ctx.recordedStrain != top && ctx.recordedLevel > '1' &&
        ctx.recordedLevel <= '7' && cp > 15 && cardOf(ctx.longLetter, 2) == kKing &&
        isSuitLetter(theirTop) &&
        (lengthOf(theirTop) == 0 ||
         (lengthOf(theirTop) <= 2 && checkTheirTransferOrBrozel(false)))) {
        ctx.decided = 1;
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 138. The end: with the strong mark, or at the two level with 16 combined, the call
    // is left to the fallback rules; otherwise pass.
    if (ctx.strongMark || (g.callLevel == '2' && cp > 15)) {
        ctx.ended = true;
        return;
    }
    // Partner's splinter below game, noted with its suit, raising our major: not passed (it
    // leaves us in a suit partner does not hold); game in our major instead.
    const char major = majorPartnersSplinterRaises();
    if (major != kNoStrain) {
        ctx.raiseAndBid('4', major);
        return;
    }
    ctx.wantPass();
}

}  // namespace

void secondarySlamAndGameDecisionRules(FifthCallSecondaryContext& ctx) {
    if (!ctx.open()) return;
    slamMovesOverGame(ctx);
    if (!ctx.open()) return;
    partnersSuitAndFourLevelRules(ctx);
    if (!ctx.open()) return;
    belowGameRules(ctx);
    if (!ctx.open()) return;
    lastRules(ctx);
}
