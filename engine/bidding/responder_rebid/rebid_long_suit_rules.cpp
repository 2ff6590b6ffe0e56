// The situation block with six or more cards in call A's suit, first rules (L1 to L35): the
// long suit at its level after partner's two-level call D, a second suit, a new suit after a
// two-over-one, preferences and passes, slam moves with a very long suit and notrump over
// their three-level bid.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void finishLongSuitRule(RebidRulesContext& ctx, bool jumpTest) {
    AGlobal& g = sharedGlobal();
    g.bidDecidedFlag = 1;
    ctx.decided = 1;
    if (jumpTest && g.newBidLevel == levelAboveCall(2) && ctx.strain == ctx.callA.strain &&
        !g.callAlertFlags[kAlertJumpShift]) {
        setOurJumpBid();
        if (g.levelBasic) setOurSideFlagB();
    }
}

namespace {

// L1 to L9: after partner's two-level call D above our last bid, the fourth suit with
// strength, and a very long suit with the ten fifth.
bool callDAndFourthSuitRules(RebidRulesContext& ctx, std::int32_t lenA) {
    AGlobal& g = sharedGlobal();
    const bool callDAbove = callDTwoLevelAboveLastBid(ctx);
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const std::int32_t combined = g.combinedPoints;

    // L1. A long minor of ours with 16 combined: five of it.
    if (isMinorLetter(ctx.callA.strain) && combined >= 16 && callDAbove) {
        bidAndFinish(ctx, '5', ctx.callA.strain);
        return true;
    }
    // L2. Partner's notrump, six cards of a minor and 11 with no void: notrump.
    if (g.bidderHcp >= 11 && ctx.lastCall.strain == kNotrumpLetter && ctx.longLength == 6 &&
        longestIsMinor(ctx) && callDAbove && !hasVoid()) {
        bidAndFinish(ctx, '1', kNotrumpLetter);
        return true;
    }
    // L3. A passed hand in competition with 14 or fewer combined: pass.
    if (theirHighestSuitBid() != kNoStrain && noSuitNamed && combined <= 14 &&
        ctx.lastCallLength <= 4 && callDAbove && ourMarkIsPartner() && isPassedHand()) {
        passAndFinish(ctx);
        return true;
    }
    // L4. Four of partner's suit over their bid with 13 combined: raise it, to game over a
    // two-level bid.
    if (theyHaveLastBid(ctx) && noSuitNamed && combined >= 13 && ctx.lastCallLength >= 4 &&
        callDAbove) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        if (g.callLevel == '2') {
            setOurJumpBid();
            bidAndFinish(ctx, '4', ctx.lastCall.strain);
        } else {
            bidAtHeldLevel(ctx, ctx.lastCall.strain);
        }
        return true;
    }
    // L5. Over their undoubled bid, a minor of six at most, little of our suits and their
    // suit stopped: notrump.
    if (noSuitNamed && theyHaveLastBid(ctx) && ctx.theirBid.bidder != kDoubledMark &&
        g.bidderHcp >= 11 && ctx.lastCallLength <= 3 && ctx.lastBidLength <= 2 && callDAbove &&
        ctx.longLength <= 6 && longestIsMinor(ctx) && ourSeatMark() == kUnset &&
        checkTheirTransferOrBrozel(true) && !hasVoid()) {
        bidAtHeldLevel(ctx, kNotrumpLetter);
        return true;
    }
    // L6. 13 combined: call A's suit, at game when partner made the current bid.
    if (combined >= 13 && callDAbove) {
        if (currentBidByPartner()) {
            const bool twoLevelStart = g.callLevel == '2' && ctx.callA.level == '2';
            if (twoLevelStart) setOurJumpBid();
            bidAndFinish(ctx, '4', ctx.callA.strain, twoLevelStart);
        } else {
            bidAndFinish(ctx, '1', ctx.callA.strain);
        }
        return true;
    }
    // L7. A quiet auction and 16 points (Advanced): fourth suit forcing.
    if (g.levelAdvanced && !ctx.theyHaveBid() && g.bidderPoints >= 16 &&
        unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain) {
        fourthSuitAndFinish(ctx);
        return true;
    }
    // L8. After our two-over-one, exactly six of call A's suit, 13 points and four cards of a
    // stopped unbid suit (Advanced): fourth suit forcing.
    if (g.levelAdvanced && ctx.twoOverOne && lenA == 6 && g.bidderPoints >= 13 &&
        unbidFourthSuit(ctx.jumpShift != 0) > ctx.lastCall.strain) {
        const char stopped = firstUnbidSuitWithStopper();
        if (stopped != '0' && lengthOf(stopped) >= 4) {
            fourthSuitAndFinish(ctx);
            return true;
        }
    }
    // L9. Seven or more of call A's suit with the ten fifth and little of partner's: the
    // suit again.
    if (((g.callLevel < '5' && ctx.lastCallLength <= 3) ||
         (g.callLevel == '5' && ctx.callA.strain > g.callStrain && ctx.lastCallLength < 4)) &&
        callACard(ctx, 5) == kTen && lenA >= 7) {
        bidAtHeldLevel(ctx, ctx.callA.strain);
        return true;
    }
    return false;
}

// L10. The second suit of a two-suiter, by the points and the room.
bool secondSuitOfTwoSuiter(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char bidSuit = twoSuiterBidSuit();
    const char otherFive = firstOtherFiveCardSuit();
    const char theirCallD = theirSavedCallD(static_cast<std::int32_t>(kCallStrain));
    if (bidSuit == '0' || ctx.ourHigh != kNoStrain || otherFive == ctx.theirBid.strain ||
        ctx.twoOverOne || bidSuit == theirCallD || (otherFive != '0' && otherFive == theirCallD)) {
        return false;
    }
    const std::int32_t points = g.bidderPoints;
    const char x = points < 10 ? bidSuit : otherFive;
    if (!isSuitLetter(x)) return false;

    // 1. and 2. Slam values or partner's one-level call: a jump shift into the suit.
    if (points >= 19 && x > ctx.lastCall.strain) {
        setJumpShift(x);
        setOurSideFlagB();
        bidAndFinish(ctx, levelAboveCall(1), x, false);
        return true;
    }
    if ((ctx.lastCall.level == '1' || points >= 19) && x < ctx.lastCall.strain) {
        setJumpShift(x);
        setOurSideFlagB();
        bidAndFinish(ctx, levelAboveCall(2), x, false);
        return true;
    }
    // 3. and 5. Our long minor, partner's repeated major, 16 combined and a fit: raise
    // partner, to game when the suit is theirs.
    const bool fitForPartner =
        isMinorLetter(ctx.callA.strain) && g.combinedPoints >= 16 &&
        ctx.lastBid.strain == ctx.callD.strain && isMajorLetter(ctx.lastBid.strain) &&
        (ctx.lastCallLength >= 2 ||
         (ctx.lastCallLength == 1 && cardOf(ctx.lastCall.strain, 1) >= kJack));
    if (fitForPartner && g.callLevel <= '3' && x == ctx.theirStrain) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        bidAndFinish(ctx, '4', ctx.lastCall.strain);
        return true;
    }
    // 4. The suit is the one unbid suit: the two-suiter's first suit, at game with a long
    // strong suit, else a jump over partner's two-level call below it.
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    if (unbidFourthSuit(ctx.jumpShift != 0) == x) {
        if (ctx.longLength >= 7 && longestIsMajor(ctx) && tricks >= 10) {
            bidAndFinish(ctx, '4', bidSuit);
        } else if (ctx.longLength >= 7 && longestIsMinor(ctx) && tricks >= 11) {
            bidAndFinish(ctx, '5', bidSuit);
        } else if (g.callLevel == '2' && ctx.lastCall.strain < bidSuit) {
            setOurJumpBid();
            bidAndFinish(ctx, '3', bidSuit);
        } else {
            bidAtHeldLevel(ctx, bidSuit);
        }
        return true;
    }
    if (fitForPartner && g.callLevel == '3' && theirSeatMark() != kUnset &&
        lengthOf(ctx.theirBid.strain) <= 1) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        bidAtHeldLevel(ctx, ctx.lastCall.strain);
        return true;
    }
    // 6. Otherwise the suit at the cheapest level.
    bidAndFinish(ctx, '1', x);
    return true;
}

// L11 to L20: new suits, the preferences and the passes over partner's repeated suit.
bool newSuitAndPreferenceRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const char newSuit = unbidSuitFiveOrGoodFourExcept();

    // L11. After our two-over-one with 13: a new suit above call A's, below the three level.
    if (ctx.twoOverOne && g.bidderPoints >= 13 && newSuit > ctx.callA.strain &&
        g.callLevel <= '2') {
        setOurSideFlagB();
        bidAndFinish(ctx, '1', newSuit);
        return true;
    }
    if (!ctx.twoOverOne) {
        // L12. A quiet auction, an opening hand and a new suit above both of ours: a jump
        // shift, forcing to game.
        if (ctx.quietAuction() && hcp >= 13 && newSuit > ctx.callA.strain &&
            newSuit > ctx.longLetter && g.callLevel == '2' && ctx.longLength >= 6 &&
            ctx.longLetter > ctx.lastBid.strain) {
            setJumpShift(newSuit);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            bidAndFinish(ctx, '3', newSuit);
            return true;
        }
        // L13. An opening hand: a new suit above call A's below the three level.
        if (hcp >= 13 && newSuit > ctx.callA.strain && g.callLevel < '3') {
            setOurSideFlagB();
            bidAndFinish(ctx, '1', newSuit);
            return true;
        }
        // L14 and L15. Partner's two-level rebid over our two-level start after their
        // bid, short in it with call A's suit headed by the ten or better: a new suit with
        // 16, else call A's suit again.
        if (g.callLevel == '2' && currentBidByPartner() && !theirSideBidFlag() &&
            ctx.lastCall.level == '2' && ctx.lastCall.strain == ctx.lastBid.strain &&
            ctx.callA.level == '2' && theyHaveLastBid(ctx) && noSuitNamed && hcp >= 10 &&
            ctx.lastCallLength <= 2 && ctx.callA.strain < ctx.lastCall.strain &&
            callACard(ctx, 2) >= kTen && ourSeatMark() == kUnset) {
            const char unbidSuit = unbidSuitFiveOrGoodFour();
            if (hcp >= 16 && unbidSuit != kNoStrain) {
                setOurSideFlagB();
                bidAndFinish(ctx, '1', unbidSuit);
            } else {
                bidAtHeldLevel(ctx, ctx.callA.strain);
            }
            return true;
        }
        // L16. Partner's minor raised past their two-level bid, under 13 combined: pass.
        if (g.callLevel == '3' && ctx.theirBid.level == '2' && theirSeatMark() != kUnset &&
            ctx.lastBid.strain == ctx.lastCall.strain && noSuitNamed && combined < 13 &&
            ctx.lastCallLength >= 2 && ctx.callA.strain < ctx.lastCall.strain &&
            isMinorLetter(ctx.lastCall.strain) && ctx.longLength < 7) {
            passAndFinish(ctx);
            return true;
        }
    }
    // L17. Partner's repeated minor in competition, short in it, under 13 combined: pass.
    if (g.callLevel < '4' && theyHaveLastBid(ctx) && theirSeatMark() != kUnset &&
        ctx.lastBid.strain == ctx.lastCall.strain && isMinorLetter(ctx.lastCall.strain) &&
        noSuitNamed && combined < 13 && ctx.lastCallLength < 3 &&
        ctx.callA.strain < ctx.lastCall.strain && ctx.longLength < 9) {
        passAndFinish(ctx);
        return true;
    }
    // L18. Partner's repeated suit in competition with two of it and 10 combined: raise it,
    // to five of a minor with 16 combined and three of it.
    if (g.callLevel < '4' && ctx.lastBid.strain == ctx.lastCall.strain &&
        (theyHaveLastBid(ctx) || theirSideBidFlag()) && noSuitNamed && combined >= 10 &&
        ctx.lastCallLength >= 2 && ctx.callA.strain < ctx.lastCall.strain &&
        ctx.longLength < 9) {
        const char suit = ctx.lastCall.strain;
        raiseOurHighestSuitBid(suit);
        const bool minorGame =
            isMinorLetter(suit) && combined >= 16 && ctx.lastCallLength >= 3;
        bidAndFinish(ctx, minorGame ? '5' : '1', suit);
        return true;
    }
    // L19. Their forcing bid, partner's repeated suit above call A's, under 16: pass.
    if (g.bidderPoints < 16 && theirSideBidFlag() && noSuitNamed &&
        ctx.lastBid.strain == ctx.lastCall.strain && ctx.lastBid.strain > ctx.callA.strain) {
        passAndFinish(ctx);
        return true;
    }
    // L20. Partner's repeated suit at the three level after a bid of theirs (their notrump
    // counts), 13 points and no jump of ours (Advanced): a new suit above the current bid and
    // call A's.
    if (g.levelAdvanced && g.callLevel == '3' && ctx.lastBid.strain == ctx.lastCall.strain &&
        g.bidderPoints >= 13 && !ctx.quietAuction() && !ourSideMadeJumpBid() && !madeJumpShift() &&
        newSuit > g.callStrain && newSuit > ctx.callA.strain) {
        setOurSideFlagB();
        bidAndFinish(ctx, '1', newSuit);
        return true;
    }
    return false;
}

// L21 to L25: partner's 1NT with a very long suit, a suit after our two-over-one, the pass
// after our jump in a minor, and the rule with our suit named.
bool longSuitOverNotrumpRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t points = g.bidderPoints;

    if (ctx.lastCall.level == '1' && ctx.lastCall.strain == kNotrumpLetter) {
        // L21. Eight or more cards headed by two top honours and slam values: agree call A's
        // suit and ask for aces.
        if (g.callLevel < '4' && ctx.longLength >= 8 && workRank(ctx.longSuit, 2) >= kQueen &&
            (combined >= 19 ||
             (combined >= 16 && (hasSingleton() || twoOrMoreSingletons())))) {
            raiseOurHighestSuitBid(ctx.callA.strain);
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            finishLongSuitRule(ctx);
            return true;
        }
        // L22. Game values in call A's suit: four of a major, five of a minor.
        if (points < 16 && ((longestIsMajor(ctx) && combined >= 13) ||
                            (longestIsMinor(ctx) && combined >= 16))) {
            bidAndFinish(ctx, longestIsMajor(ctx) ? '4' : '5', ctx.callA.strain);
            return true;
        }
    }
    // L23. After our two-over-one with 16 and little of partner's suit: a four-card suit, a
    // three-card one, or our longest suit (to game when it is very long and good).
    if (ctx.twoOverOne && points >= 16 && ctx.lastCallLength < 3) {
        g.newBidLevel = '1';
        char suit = chooseFourCardSuit(false, ctx.decided);
        if (!ctx.decided) suit = threeCardSuitChoice(ctx.decided);
        if (ctx.decided) {
            ctx.strain = suit;
            setOurSideFlagB();
            finishLongSuitRule(ctx);
            return true;
        }
        if (ctx.longSuit != 0) {
            if (g.callLevel == '2' && ctx.longLength >= 8 && workRank(ctx.longSuit, 2) >= kJack) {
                setOurJumpBid();
                g.newBidLevel = '4';
            }
            bidAtHeldLevel(ctx, ctx.longLetter);
            return true;
        }
    }
    // L24. After our jump in a minor, the bidding past the three level in a contested auction
    // (their notrump counts) and under 15 combined: pass.
    if (isMinorLetter(ctx.ourHigh) && g.callLevel > '3' && ourSideMadeJumpBid() && combined < 15 &&
        !ctx.quietAuction() && ctx.lastCallLength < 7) {
        passAndFinish(ctx);
        return true;
    }
    if (ctx.ourHigh == kNoStrain) return false;
    // L25. (a) Our minor agreed after our two-over-one in a contested auction, their suit
    // stopped (over their notrump there is none to stop) and no void: notrump. (b) Else after
    // our two-over-one with 13 combined (forcing 1NT on): a four-card or three-card suit.
    if (isMinorLetter(ctx.ourHigh) && g.callLevel < '4' && ctx.twoOverOne &&
        ctx.lastBid.strain != ctx.ourHigh && !ctx.quietAuction() && ctx.longLength < 7 &&
        !ourSideMadeJumpBid() && !hasVoid() && checkTheirTransferOrBrozel(true)) {
        bidAtHeldLevel(ctx, kNotrumpLetter);
        return true;
    }
    if (combined >= 13 && ctx.twoOverOne && ctx.lastBid.strain != ctx.ourHigh &&
        !ourSideMadeJumpBid() && ourConvention("myForcing1NTF")) {
        g.newBidLevel = '1';
        char suit = chooseFourCardSuit(false, ctx.decided);
        if (!ctx.decided) suit = threeCardSuitChoice(ctx.decided);
        setOurSideFlagB();
        if (ctx.decided) {
            ctx.strain = suit;
            finishLongSuitRule(ctx);
            return true;
        }
    }
    return false;
}

// L26 to L31, with no suit of ours named: limit jumps, a passed hand's new suit, a new suit
// that may be the fourth, and the answers to partner's 2NT over our minor.
bool noSuitNamedRules(RebidRulesContext& ctx, std::int32_t lenA) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool newSuitToShow =
        ctx.lastBid.strain != kNotrumpLetter && ctx.lastBid.strain != ctx.lastCall.strain;
    const bool majorOrNoGoodMajor =
        isMajorLetter(ctx.callA.strain) || unbidMajorOrGoodSuit() < kHeartLetter;

    // L26. A quiet auction, four of our last bid's suit and 9 to 11 with 15 combined: a limit
    // jump in it.
    if (ctx.quietAuction() && ctx.lastBidLength >= 4 && g.callLevel == '1' &&
        g.combinedPoints >= 15 && hcp >= 9 && hcp <= 11 && ctx.lastCallLength <= 2 &&
        newSuitToShow && (ctx.lastBid.strain != kClubLetter || ourConvention("myACOLF")) &&
        lenA <= 6 && callACard(ctx, 2) < kTen && majorOrNoGoodMajor) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        setOurJumpBid();
        bidAndFinish(ctx, '3', ctx.lastBid.strain);
        return true;
    }
    // L27. A passed hand with 9 and a new five-card suit: bid it, a jump shift over
    // partner's one-level bid above it.
    const char fiveCardSuit = unbidFiveCardSuit();
    if (hcp >= 9 && ctx.callA.level == '1' && ctx.lastCallLength <= 2 && newSuitToShow &&
        isPassedHand() && fiveCardSuit != kNoStrain) {
        if (g.callLevel == '1' && g.callStrain > fiveCardSuit) {
            setJumpShift(fiveCardSuit);
            bidAndFinish(ctx, '3', fiveCardSuit);
        } else {
            bidAtHeldLevel(ctx, fiveCardSuit);
        }
        return true;
    }
    // L28. 9 to 11 over partner's one-level bid: a limit jump in call A's suit.
    if (hcp >= 9 && hcp <= 11 && g.callLevel == '1' && ctx.lastCallLength < 3 &&
        newSuitToShow && lenA < 8 && majorOrNoGoodMajor) {
        setOurJumpBid();
        bidAndFinish(ctx, '3', ctx.callA.strain);
        return true;
    }
    // L29. 10 points and a five-card suit or a good four-card major: bid it; when it is the
    // fourth suit, a jump in a long major of nine tricks, a jump shift with slam values and
    // shortness, or else the fourth-suit marks.
    const char goodSuit = unbidMajorOrGoodSuit();
    const bool newMinorAsk = isMinorLetter(goodSuit) && ourConvention("myNwMinorF") &&
                             isMinorLetter(ctx.lastBid.strain) &&
                             isMajorLetter(ctx.callA.strain) &&
                             ctx.callD.strain == kNotrumpLetter;
    if (points >= 10 && ctx.lastCallLength < 3 && g.callLevel < '3' &&
        ctx.lastBid.strain != ctx.lastCall.strain && goodSuit != kNoStrain &&
        !g.userCallMeaningB && !newMinorAsk) {
        g.newBidLevel = '1';
        ctx.strain = goodSuit;
        if (unbidFourthSuit(false) == goodSuit) {
            const bool nineTrickMajor =
                g.callLevel < '3' && ctx.longLength >= 6 && longestIsMajor(ctx) &&
                ctx.longLetter > g.callStrain &&
                playingTricksLongSuit() + ctx.longLength == 9;
            const bool slamShape = g.combinedPoints >= 19 && hasVoid() && hasSingleton();
            if (ctx.callA.level == '1' && nineTrickMajor) {
                setOurJumpBid();
                g.newBidLevel = '3';
                ctx.strain = ctx.longLetter;
            } else if (ctx.callA.level == '1' && slamShape) {
                setJumpShift(goodSuit);
                if (g.callLevel == '1' && goodSuit < g.callStrain) g.newBidLevel = '3';
            } else if (!(goodSuit == kSpadeLetter && g.newBidLevel == '1' &&
                         lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kJack)) {
                g.auctionCharD = g.actingLetter;
                raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
            }
        }
        setOurSideFlagB();
        bidAtHeldLevel(ctx, ctx.strain);
        return true;
    }
    // L30 and L31. Partner's 2NT over our minor in an auction the opponents left alone (not
    // even a notrump bid), with a minimum for our notrump range: pass, or with five of
    // partner's suit, notrump.
    const bool notrumpMinimum = (g.nsT16To18 && points < 6) || (g.nsT15To17 && points < 7);
    const bool overTwoNotrump = isMinorLetter(ctx.lastBid.strain) &&
                                lastCallIs(ctx, '2', kNotrumpLetter) && ctx.quietAuction() &&
                                ctx.callA.level == '1' && notrumpMinimum;
    if (overTwoNotrump && ctx.longLength < 6 && ctx.lastCallLength < 5) {
        passAndFinish(ctx);
        return true;
    }
    if (overTwoNotrump && ctx.lastCallLength == 5) {
        raiseOurHighestSuitBid(kNotrumpLetter);
        bidAtHeldLevel(ctx, kNotrumpLetter);
        return true;
    }
    return false;
}

// L32 to L35: a weak six-card suit with one card of partner's, partner's cue-bid suit
// agreed, a small slam with a very long suit and a void, and 3NT over their three-level bid.
bool lateLongSuitRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;

    // L32. A weak six-card suit, one card or none of partner's repeated suit and under 12:
    // with one honour card over their low bid raise partner; else pass, or over their bid at
    // the three level a penalty double with the trumps and tricks for it.
    if (ctx.lastCallLength < 2 && ctx.longLength == 6 && workRank(ctx.longSuit, 1) < kQueen &&
        ctx.lastBid.strain == ctx.lastCall.strain && hcp < 12) {
        const bool roomBelowOurSuit =
            g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.lastBid.strain);
        if (!currentBidByPartner() && ctx.lastCallLength == 1 && roomBelowOurSuit &&
            combined >= 10 && cardOf(ctx.lastCall.strain, 1) >= kJack) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            bidAndFinish(ctx, '1', ctx.lastCall.strain);
            return true;
        }
        // A penalty double only of the opponents' bid while a double is legal; otherwise
        // the pass.
        if (g.callLevel >= '3' && currentBidByOpponent() && hcp >= 9 &&
            enoughTricksInContractSuit() && lengthCoversCallLevel() && doubleIsLegalNow()) {
            recordDouble();
            recordDoubleOrRedouble();
            saveCallE();
            ctx.callMade = 1;
            finishLongSuitRule(ctx);
            return true;
        }
        passAndFinish(ctx);
        return true;
    }
    // L33. Partner's call in our agreed suit after our cue bid of theirs (Advanced): the suit
    // with 16 combined and shape, notrump when balanced with their suit stopped, else pass.
    // A blank call A is no cue bid: they must have bid a suit.
    if (ctx.ourHigh != kNoStrain && g.levelAdvanced && isSuitLetter(ctx.theirBid.strain) &&
        ctx.callA.strain == ctx.theirBid.strain && ctx.lastCall.strain == ctx.ourHigh) {
        if (combined >= 16 && !isBalanced()) {
            if (g.callLevel == '3' && isMinorLetter(ctx.lastCall.strain)) {
                setOurJumpBid();
                bidAndFinish(ctx, '5', ctx.lastCall.strain);
            } else {
                bidAtHeldLevel(ctx, ctx.lastCall.strain);
            }
        } else if (g.callLevel < '4' && isBalanced() && checkTheirTransferOrBrozel(true) &&
                   hcp >= 13) {
            bidAtHeldLevel(ctx, kNotrumpLetter);
        } else {
            passAndFinish(ctx);
        }
        return true;
    }
    // L34. Partner's repeated suit headed by the king, eight of ours headed by the ace, a
    // void and the aces, over their three-level bid with their suit controlled (Advanced):
    // six of partner's suit.
    const std::int32_t aces = aceCount();
    const char partnerSuit = ctx.lastBid.strain;
    const bool kingHigh = cardOf(partnerSuit, 1) == kKing || cardOf(partnerSuit, 2) == kKing;
    if (g.levelAdvanced && combined >= 19 && ctx.lastBid.strain == ctx.lastCall.strain &&
        ctx.lastCall.level >= '3' && ctx.lastCallLength >= 3 && ctx.longLength >= 8 &&
        workRank(ctx.longSuit, 1) == kAce && hasVoid() && cardOf(partnerSuit, 1) >= kKing &&
        (aces >= 2 || (aces == 1 && kingHigh)) && lastOpponentBidByRho() &&
        ctx.theirBid.level >= '3' &&
        (suitWithLength(1) == ctx.theirBid.strain ||
         (cardOf(ctx.theirBid.strain, 1) >= kKing && lengthOf(ctx.theirBid.strain) <= 2))) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        bidAndFinish(ctx, '6', ctx.lastCall.strain);
        return true;
    }
    // L35. Partner's three-level minor over a bid of theirs (their notrump counts, with no
    // suit of theirs to stop), our long minor, 11 and the suits stopped: 3NT.
    if (g.callLevel == '3' && ctx.lastCall.level == '3' && !ctx.quietAuction() &&
        longestIsMinor(ctx) && isMinorLetter(ctx.lastBid.strain) && ctx.lastCallLength < 3 &&
        hcp >= 11 && stoppedSuitCount(false) >= 2 &&
        ((theirHighestSuitBid() == kNoStrain && checkTheirTransferOrBrozel(true)) ||
         checkTheirJacobyTransfer(true)) &&
        !shortSomewhere()) {
        bidAndFinish(ctx, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

void situationLongSuitRules(RebidRulesContext& ctx) {
    if (!ctx.open()) return;
    // Read with the current suit on call A's.
    const std::int32_t lenA = currentSuitLengthAtDeal();
    if (callDAndFourthSuitRules(ctx, lenA)) return;
    if (secondSuitOfTwoSuiter(ctx)) return;
    if (newSuitAndPreferenceRules(ctx)) return;
    if (longSuitOverNotrumpRules(ctx)) return;
    if (ctx.ourHigh == kNoStrain && noSuitNamedRules(ctx, lenA)) return;
    lateLongSuitRules(ctx);
}
