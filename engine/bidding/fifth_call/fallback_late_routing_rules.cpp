// The fallback rules that branch on our side's strong-bid mark and on our highest suit (rules
// 88 to 122): partner's jump shift after our suit, the long suits of a strong hand, the
// recorded-suit rules every hand tries, and the rules with no suit of ours agreed, most of them
// for five-four hands after partner's notrump.
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Neither side has jumped: no jump bid of ours, no jump shift by the bidder or partner.
bool noJumps(const FifthCallFallbackContext& ctx) {
    return !ourSideMadeJumpBid() && !ctx.jumpShift && !partnerMadeJumpShift();
}

// Rules 88 and 89: with the strong-bid mark set.
void strongBidMarkRoutingRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.strongBidMark) return;
    // 88. A balanced minimum after partner's new major over our minor, the unbid suit not
    // stopped (or their bid not a transfer): the minor-suit rebid rules choose, and the call
    // is made in their strain; when they choose nothing the hand goes on with rule 89.
    if (g.combinedPoints <= 15 && isBalanced() && (ctx.longSuit == 0 || ctx.longSuitIsMinor()) &&
        ctx.highSuit == kNoStrain && g.callLevel <= '2' && ctx.savedAStrain >= kHeartLetter &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.lastCallStrain != ctx.savedAStrain &&
        (!firstUnbidSuitStopped() ||
         (theirSeatMark() != kUnset && !checkTheirTransferOrBrozel(true)))) {
        ctx.callInMinorSuitRebidStrain();
        if (ctx.ended) return;
    }
    // 89. A five-card minor after partner's jump shift and notrump: notrump with the unbid
    // suit stopped, else partner's first major with three of it and 15, else pass.
    if (ctx.longLength <= 5 && ctx.longSuitIsMinor() && ctx.highSuit == kNoStrain &&
        (g.callLevel <= '2' || (g.callLevel == '3' && g.callStrain < kNotrumpLetter)) &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallStrain != ctx.savedAStrain && partnerMadeJumpShift()) {
        if (firstUnbidSuitStopped()) {
            ctx.bidCheapest(kNotrumpLetter);
        } else if (isMajorLetter(ctx.savedAStrain) && ctx.savedALength >= 3 &&
                   g.bidderHcp >= 15) {
            ctx.raiseAndBid('1', ctx.savedAStrain);
        } else {
            ctx.passAndMark();
        }
    }
}

// Rule 94 once its auction holds: the strain S the minor-suit rebid rules leave, at the held
// level, unless it is a major partner has not supported well enough, with the unbid suit
// stopped and no new-minor forcing: then notrump. A refusal of theirs passes with the
// contract mark; when they leave no strain there is no S to bid and the hand bids notrump as
// the last step does.
void minimumAfterJumpShiftAndOurNotrump(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    const MinorSuitRebid choice = chooseMinorSuitRebid(ctx.decided, ctx.strain);
    if (choice == MinorSuitRebid::Refused) {
        ctx.passAndMark();
        return;
    }
    const char s = ctx.strain;
    if (choice == MinorSuitRebid::Chosen) {
        const bool threeLevelSuit = g.callLevel == '3' && isSuitLetter(g.callStrain);
        // 94.1 A minor (or no major) with an unbalanced hand.
        const bool minorUnbalanced = s < 'e' && !isBalanced();
        // 94.2 A minor, a long suit, or S not partner's suit held three times.
        const bool notAHeldMajor =
            s >= 'e' && (s < kHeartLetter || longestSuitLength() > 6 ||
                         ((ctx.lastCallLength > 2 || ctx.lastCallStrain != s) &&
                          (ctx.savedALength > 2 || ctx.savedAStrain != s)));
        // 94.3 Too high for notrump, or the unbid suit not stopped.
        const bool noNotrump = (g.callLevel > '2' && !threeLevelSuit) || !firstUnbidSuitStopped();
        // 94.4 New-minor forcing after our minor and partner's major.
        const bool newMinorForcing = ourConvention("myNwMinorF") &&
                                     ctx.lastBidStrain < kHeartLetter &&
                                     ctx.savedAStrain >= kHeartLetter;
        if (minorUnbalanced || notAHeldMajor || noNotrump || newMinorForcing) {
            ctx.bidAtHeldLevel(s);
            return;
        }
    }
    // 94.5 Notrump: the cheapest level instead of game when the level left is four in
    // partner's major held twice at most over a three-level suit bid; our highest suit none.
    if (s >= kHeartLetter && g.newBidLevel == '4' && ctx.savedALength <= 2 &&
        ctx.savedAStrain == s && g.callLevel == '3' && isSuitLetter(g.callStrain)) {
        g.newBidLevel = '1';
    }
    raiseOurHighestSuitBid(kNoStrain);
    ctx.bidAtHeldLevel(kNotrumpLetter);
}

// Rules 91 to 95: our highest suit 'b'. When none fires the routine goes on with rule 96.
void noSuitAgreedRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 91. A seven-card suit over partner's 3NT with 21 combined: agree it and ask for aces.
    if (g.combinedPoints >= 21 && ctx.lastCallIs('3', kNotrumpLetter) && ctx.longLength >= 7 &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.longLetter);
        ctx.askForAces();
        return;
    }
    // 92. Partner's jump shift and our 1NT, our suit rebid as the longest: our suit again.
    if (partnerMadeJumpShift() && g.bidderPoints >= 13 && ctx.savedDIs('1', kNotrumpLetter) &&
        ctx.lastBidStrain > kClubLetter && ctx.longLength >= 5 &&
        ctx.longLetter == ctx.lastBidStrain && ctx.lastCallStrain < ctx.longLetter &&
        g.callLevel < '4' &&
        (ctx.savedALength <= 2 || (ctx.savedALength == 3 && cardOf(ctx.savedAStrain, 1) < kJack))) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 93. Game forcing after partner's jump shift and our 1NT, a minimum: an unbid suit.
    if (ctx.strongBidMark && !ctx.notGameForcing() && partnerMadeJumpShift() &&
        g.bidderPoints <= 15 && ctx.savedDIs('1', kNotrumpLetter) && !isGameContract() &&
        !ourConvention("myNwMinorF")) {
        if (const char suit = unbidSuitFiveOrGoodFourExcept(); suit != kNoStrain) {
            ctx.bidAtHeldLevel(suit);
            return;
        }
    }
    // 94. A minimum after partner's jump shift and our 1NT: the minor-suit rebid rules choose.
    if (partnerMadeJumpShift() && g.bidderPoints <= 15 && ctx.savedDIs('1', kNotrumpLetter) &&
        !isGameContract()) {
        minimumAfterJumpShiftAndOurNotrump(ctx);
        return;
    }
    // 95. Partner's jump after our 1NT, a doubleton in partner's suit: raise it.
    if (ctx.lastCallLength >= 2 && g.combinedPoints >= 16 && ourSideMadeJumpBid() &&
        ctx.savedDIs('1', kNotrumpLetter) && !isGameContract()) {
        ctx.raiseAndBid('1', ctx.lastCallStrain);
    }
}

// Rules 96 to 102: the recorded-suit rules, tried by every hand that reaches rule 96.
void recordedSuitRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 96. Their five-level sacrifice after our jumps: double.
    if (g.callBidder != g.actingLetter && g.callBidder != kDoubledMark && ourSeatMark() == kUnset &&
        !FifthCallFallbackContext::partnersCurrentBid() && g.callLevel == '5' &&
        ((g.bidderPoints < 16 && ourSideMadeJumpBid()) || partnerMadeJumpShift())) {
        ctx.doubleOrPass();
        return;
    }
    const bool partnersNegativeBid = g.auctionCharB == partnerLetter() && ourSideBidFlag() &&
                                     !isGameContract() && ctx.highSuit >= kHeartLetter &&
                                     ctx.lastBidStrain < 'e';
    // 97. Partner's bid after a negative start, the opponents silent, few working values: pass.
    if (partnersNegativeBid && FifthCallFallbackContext::partnersCurrentBid() &&
        theirSavedCallA(kCallLetter) == kUnset &&
        g.combinedPoints - shortHonourCount() < 13) {
        ctx.passAndMark();
        return;
    }
    // 98. The same with 13 points: partner's suit at the cheapest level.
    if (partnersNegativeBid && g.bidderPoints >= 13 &&
        namesStrain(ctx.lastCallStrain)) {
        ctx.bidCheapest(ctx.lastCallStrain);
        return;
    }
    // 99. Partner's bid stands doubled after partner passed: pass.
    if (theirSideBidFlag() && !isGameContract() && g.doubleFactor > 1 &&
        ctx.lastCallStrain == kNoStrain && FifthCallFallbackContext::partnersCurrentBid()) {
        ctx.passAndMark();
        return;
    }
    // 100. At the Advanced level, their game below our agreed major: our major again.
    if (g.levelAdvanced && isGameContract() && g.callLevel < '6' &&
        ctx.highSuit >= kHeartLetter && !FifthCallFallbackContext::partnersCurrentBid() &&
        g.callStrain < ctx.highSuit && ctx.savedAStrain == ctx.highSuit &&
        ctx.lastCallStrain == ctx.highSuit && g.combinedPoints >= 16) {
        ctx.bidCheapest(ctx.savedAStrain);
        return;
    }
    // 101. A six-four hand after partner's cue bid of their suit: our suit again.
    if (isSixFour() && ctx.lastCallStrain == ctx.theirStrain && !isGameContract()) {
        ctx.bidCheapest(ctx.lastBidStrain);
        return;
    }
    // 102. After partner's strong opening, a new suit by partner we do not fit: notrump, 3NT
    // below the three level.
    if (ourStrongOpeningMark() && g.callLevel < '4' && ctx.highSuit == kNoStrain &&
        ctx.lastCallLength <= 2 && ctx.savedAStrain != kNotrumpLetter && ctx.longLength < 6 &&
        ctx.lastBidStrain != ctx.savedDStrain && ctx.lastCallStrain != ctx.savedAStrain) {
        ctx.bid(g.callLevel == '3' ? '1' : '3', kNotrumpLetter);
    }
}

// Rules 103 to 106: our highest suit 'b'; rules 103 and 104 also need the strong two-notrump
// meaning clear.
void firstMajorRepeatedRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.highSuit != kNoStrain) return;
    const bool quietMajorRebid = !g.userCallMeaningA && !ourSideMadeJumpBid() && !ctx.jumpShift &&
                                 ctx.lastBidStrain != ctx.savedDStrain &&
                                 ctx.savedAStrain >= kHeartLetter &&
                                 ctx.lastCallStrain == ctx.savedAStrain &&
                                 !partnerMadeJumpShift() && ctx.theirStrain == kUnset;
    // 103. Partner's one-level major rebid, short in it, balanced below 18: notrump.
    if (quietMajorRebid && g.bidderHcp < 18 && ctx.savedALevel == '1' &&
        ctx.lastCallLength <= 2 && !isGameContract() && !hasVoid() && !hasSingleton() &&
        firstUnbidSuitStopped()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 104. Partner's major rebid with a doubleton and 19 combined: raise it, a jump below the
    // three level.
    if (quietMajorRebid && g.combinedPoints >= 19 && ctx.lastCallLength >= 2 && !isGameContract()) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        if (g.callLevel < '3') {
            ctx.bid(static_cast<char>(g.callLevel + 2), ctx.savedAStrain);
            setOurJumpBid();
        } else {
            ctx.bidCheapest(ctx.savedAStrain);
        }
        return;
    }
    // 105. Partner's 1NT, a five-four hand with 16 and the unbid suit stopped: notrump, 3NT
    // with 19.
    if (ctx.lastCallIs('1', kNotrumpLetter) && g.bidderPoints >= 16 && firstUnbidSuitStopped() &&
        !ourSideMadeJumpBid() && !ctx.jumpShift && ctx.lastCallLength <= 2 &&
        !partnerMadeJumpShift() && isFiveFour() && ctx.theirStrain == kUnset &&
        g.callLevel <= '3') {
        ctx.bid(g.callLevel <= '2' && g.bidderPoints >= 19 ? '3' : '1', kNotrumpLetter);
        return;
    }
    // 106. Partner's 1NT opening and three-level minor, a long higher suit with the tricks:
    // our suit.
    if (g.userCallMeaningA && ctx.lastCallStrain < kHeartLetter && ctx.savedAIs('1', kNotrumpLetter) &&
        ctx.lastCallLevel == '3' && g.bidderPoints >= 19 && ctx.lastCallLength <= 2 &&
        ctx.longLength >= 6 && playingTricksLongSuit() + ctx.longLength >= 10 &&
        ctx.lastCallStrain < ctx.longLetter) {
        ctx.bidAtHeldLevel(ctx.longLetter);
    }
}

// Rules 108 to 113: our highest suit 'b', partner's notrump.
void afterPartnersNotrumpRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool quiet = !ourSideMadeJumpBid() && !ctx.jumpShift && !partnerMadeJumpShift() &&
                       ctx.theirStrain == kUnset;
    // 108. Partner's notrump opening, a five-four hand with the unbid suit stopped: notrump,
    // 3NT with 19 below the three level.
    if (quiet && g.callLevel < '4' && ctx.savedAStrain == kNotrumpLetter &&
        firstUnbidSuitStopped() && ctx.lastCallLength <= 2 && isFiveFour()) {
        ctx.bid(g.bidderPoints < 19 || g.callLevel > '2' ? '1' : '3', kNotrumpLetter);
        return;
    }
    // 109. Two-over-one in spades rebid after partner's hearts, a doubleton heart: hearts.
    if (ctx.longLength < 6 && ctx.savedDStrain == kSpadeLetter &&
        ctx.lastBidStrain == kSpadeLetter && ctx.twoOverOne && ctx.savedAStrain == kHeartLetter &&
        quiet && ctx.savedALength == 2 && ctx.lastCallLength <= 2 && !isGameContract()) {
        ctx.raiseAndBid('1', kHeartLetter);
        return;
    }
    const bool afterOurOneNotrump = ctx.savedDIs('1', kNotrumpLetter) && quiet &&
                                    ctx.lastCallStrain == kNotrumpLetter &&
                                    ctx.lastCallStrain != ctx.savedAStrain;
    // 110. Our 1NT and partner's notrump, a five-card minor opposite a passed partner: notrump.
    if (ctx.longLength == 5 && ctx.longSuitIsMinor() && g.bidderPoints >= 15 &&
        afterOurOneNotrump && !isGameContract() && partnerIsPassedHand()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 111. The same below 15 points: pass.
    if (g.bidderPoints < 15 && afterOurOneNotrump && !isGameContract()) {
        ctx.passAndMark();
        return;
    }
    // 112. Partner's 2NT after our Stayman, all suits stopped with 14: notrump.
    if (ctx.stayman && !ourSideMadeJumpBid() && !ctx.jumpShift &&
        ctx.lastBidLetter == g.actingLetter && ctx.lastCallIs('2', kNotrumpLetter) &&
        !partnerMadeJumpShift() && ctx.theirStrain == kUnset && !isGameContract() &&
        g.bidderHcp >= 14 && ctx.stoppedSuits == 4) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 113. Partner's 1NT after our major, short in partner's first suit, a minimum: our major.
    if (ctx.longLength < 6 && !ourSideMadeJumpBid() && !ctx.jumpShift &&
        ctx.savedDStrain >= kHeartLetter && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.lastBidStrain < kHeartLetter && ctx.lastCallIs('1', kNotrumpLetter) &&
        !partnerMadeJumpShift() && ctx.theirStrain == kUnset && g.bidderPoints < 13) {
        const bool voidInFirstSuit = hasVoid() && suitWithLength(0) == ctx.savedAStrain;
        if (voidInFirstSuit || (hasSingleton() && suitWithLength(1) == ctx.savedAStrain)) {
            ctx.bidAtHeldLevel(ctx.savedDStrain);
        }
    }
}

// Rules 114 to 122: our highest suit 'b', the five-four hands.
void fiveFourHandRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 114. Partner's 1NT, three to an honour in partner's major, 4-4-3-2: notrump.
    if (ctx.lastBidStrain != ctx.savedDStrain && ctx.savedAStrain >= kHeartLetter &&
        ctx.savedALength == 3 && cardOf(ctx.savedAStrain, 1) >= kJack &&
        ctx.lastCallIs('1', kNotrumpLetter) && notFour432() == 0 && ctx.theirStrain == kUnset &&
        g.combinedPoints >= 15) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 115. Partner's 2NT as a passed hand, 14 HCP: notrump.
    if (!ourSideMadeJumpBid() && !ctx.jumpShift && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.theirStrain == kUnset && !partnerMadeJumpShift() &&
        ctx.lastBidStrain <= kDiamondLetter && g.bidderHcp >= 14 &&
        currentCallIs('2', kNotrumpLetter) && partnerIsPassedHand()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 116. Partner's notrump, no long suit and no void: pass below 15 with the unbid suit
    // stopped; opposite a passed partner, pass below 15 or without a two-over-one.
    if (noJumps(ctx) && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.longLength < 6 && !hasVoid() &&
        ctx.theirStrain == kUnset && !isGameContract()) {
        const bool pass = partnerIsPassedHand()
                              ? (!ctx.twoOverOne || g.bidderPoints < 15)
                              : (g.bidderPoints < 15 && firstUnbidSuitStopped());
        if (pass) {
            ctx.passAndMark();
            return;
        }
    }
    const bool fiveFourAfterNewSuit = noJumps(ctx) && ctx.lastCallStrain != ctx.savedAStrain &&
                                      ctx.lastCallLength <= 2 && isFiveFour() &&
                                      ctx.theirStrain == kUnset;
    // 117. Our diamonds and partner's new suit, a five-four hand with 13: notrump.
    if (fiveFourAfterNewSuit && ctx.lastBidStrain == kDiamondLetter && g.bidderHcp >= 13 &&
        g.callLevel <= '2' && ctx.lastCallStrain != kNotrumpLetter) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 118. Two-over-one in diamonds, partner's first suit rebid with a doubleton: raise it,
    // to five with 18.
    if (ctx.lastCallStrain == ctx.savedAStrain && noJumps(ctx) && ctx.lastCallLength >= 2 &&
        isFiveFour() && ctx.theirStrain == kUnset && !isGameContract() && ctx.twoOverOne &&
        !g.userCallMeaningA && ctx.lastBidStrain == kDiamondLetter) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        if (g.combinedPoints >= 18) {
            ctx.bid('5', ctx.savedAStrain);
            setOurJumpBid();
        } else {
            ctx.bidAtHeldLevel(ctx.savedAStrain);
        }
        return;
    }
    const bool partnersTwoNotrump = ctx.lastCallIs('2', kNotrumpLetter) && !isGameContract();
    // 119. Two-over-one in diamonds rebid, partner's 2NT, no shortness: notrump.
    if (ctx.twoOverOne && ctx.lastBidStrain == kDiamondLetter &&
        ctx.lastBidStrain == ctx.savedDStrain && ctx.longLength < 6 && fiveFourAfterNewSuit &&
        partnersTwoNotrump && !hasVoid() && !hasSingleton()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 120. Partner's 2NT after a one-level start, no shortness below 16: notrump with 14,
    // else pass.
    if (fiveFourAfterNewSuit && ctx.savedAStrain != kNotrumpLetter && partnersTwoNotrump &&
        ctx.savedALevel == '1' && g.bidderHcp < 16 && !hasVoid() && !hasSingleton()) {
        if (g.bidderHcp < 14) {
            ctx.passAndMark();
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter);
        }
        return;
    }
    // 121. Clubs and hearts after partner's diamonds and spades, three diamonds and 13: a
    // jump to 3D.
    if (ctx.theirBidLetter == kUnset && g.callLevel == '1' && ctx.savedALength >= 3 &&
        ctx.savedAStrain == kDiamondLetter && ctx.lastBidStrain == kClubLetter &&
        ctx.lastCallLength <= 1 && ctx.savedDStrain == kHeartLetter && isFiveFour() &&
        ctx.lastCallStrain == kSpadeLetter && g.bidderHcp >= 13) {
        ctx.bid('3', kDiamondLetter);
        raiseOurHighestSuitBid(kDiamondLetter);
        setOurJumpBid();
        return;
    }
    // 122. Three cards of partner's first suit with a five-four hand: back to it, game in a
    // major with the strong meaning and 19.
    if (!ourSideMadeJumpBid() && ctx.savedALength == 3 && !ctx.jumpShift &&
        ctx.lastCallStrain != ctx.savedAStrain && ctx.lastCallLength <= 2 &&
        !partnerMadeJumpShift() && isFiveFour() && ctx.theirStrain == kUnset &&
        !isGameContract() && (g.callLevel < '3' || g.bidderHcp >= 16) &&
        !(ctx.lastCallIs('2', kNotrumpLetter) && g.bidderHcp >= 16)) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        if (g.userCallMeaningA && ctx.savedAStrain >= kHeartLetter && g.combinedPoints >= 19) {
            ctx.bid('4', ctx.savedAStrain);
        } else {
            ctx.bidAtHeldLevel(ctx.savedAStrain);
        }
    }
}

}  // namespace

void fallbackLateRoutingRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    strongBidMarkRoutingRules(ctx);
    if (ctx.ended) return;
    // 90. After partner's strong opening, a seven-card suit and 24 points: six of it when the
    // aces ask is unsafe, else agree it and ask for aces.
    if (ourStrongOpeningMark() && ctx.highSuit == kNoStrain && g.bidderPoints >= 24 &&
        ctx.savedAStrain != kNotrumpLetter && ctx.longLength >= 7 && ctx.lastCallLength <= 2) {
        if (slamAskUnsafe()) {
            ctx.bid('6', ctx.longLetter);
        } else {
            raiseOurHighestSuitBid(ctx.longLetter);
            ctx.askForAces();
        }
        return;
    }
    if (ctx.highSuit == kNoStrain) noSuitAgreedRules(ctx);
    if (ctx.ended) return;
    recordedSuitRules(ctx);
    if (ctx.ended) return;
    firstMajorRepeatedRules(ctx);
    if (ctx.ended) return;
    // 107. Partner's 1NT opening and three-level minor below 19 HCP with the forcing 1NT:
    // pass.
    if (g.userCallMeaningA && ctx.lastCallStrain < kHeartLetter &&
        ctx.savedAIs('1', kNotrumpLetter) && ctx.lastCallLevel == '3' && g.bidderHcp < 19 &&
        ourConvention("myForcing1NTF")) {
        ctx.passAndMark();
        return;
    }
    if (ctx.highSuit != kNoStrain) return;
    afterPartnersNotrumpRules(ctx);
    if (ctx.ended) return;
    fiveFourHandRules(ctx);
}
