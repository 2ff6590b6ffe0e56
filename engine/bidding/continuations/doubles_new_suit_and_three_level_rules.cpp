// The contested continuation below game with 6 of value or more: new suits after partner's
// take-out double, the responsive double, and the rules by value at the three level.
#include <cstdint>

#include "engine/bidding/continuations/doubles_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Their redouble: a seat other than partner redoubled.
bool theyRedoubledOurDouble() {
    const char r = sharedGlobal().redoublerLetter;
    return r != kUnset && r != partnerLetter();
}

// A suit headed by the jack or better.
bool headedByJack(char strain) {
    return cardOf(strain, 1) >= kJack;
}

// Four cards, or three headed by the jack or better.
bool fourOrGoodThree(char strain) {
    return lengthOf(strain) >= 4 || (lengthOf(strain) == 3 && headedByJack(strain));
}

// Step 56. After partner's take-out double, our long suit (or the top of an equal two-suiter)
// is their suit: an unbid suit of five cards or a good four instead.
bool unbidSuitInsteadOfTheirs(DoublesContext& ctx) {
    if (sharedGlobal().auctionFlagA == 0) return false;
    const char last = ctx.theirBid.strain;
    if (ctx.longLetter != last && equalTwoSuiterTopSuit() != last) return false;
    const char suit = unbidSuitFiveOrGoodFour();
    if (suit == kNoStrain) return false;
    doublesBidAt(ctx, '1', suit);
    return true;
}

// Step 57. Over their major the other major of five cards or headed by the jack is shown first
// (by step 64); over a minor either major; over notrump no long suit at all.
bool majorToShowFirst(char theirStrain) {
    const auto worthShowing = [](char major) {
        return headedByJack(major) || lengthOf(major) >= 5;
    };
    if (theirStrain == kHeartLetter) return worthShowing(kSpadeLetter);
    if (theirStrain == kSpadeLetter) return worthShowing(kHeartLetter);
    if (isMinorLetter(theirStrain)) {
        return worthShowing(kSpadeLetter) || worthShowing(kHeartLetter);
    }
    return theirStrain == kNotrumpLetter;
}

// Step 57. After partner's take-out double, a five-card suit not theirs with the jack or better
// second, unless a major is to be shown first.
bool longSuitAfterTakeout(DoublesContext& ctx) {
    if (sharedGlobal().auctionFlagA == 0 || ctx.longLength < 5 ||
        strainChar(longestSuit()) == ctx.theirStrain || cardOf(ctx.longLetter, 2) < kJack ||
        majorToShowFirst(ctx.theirStrain)) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.longLetter);
    return true;
}

// Step 64. After partner's take-out double, a four-card major they have not bid (over their
// hearts four spades, over their spades four hearts, over a minor either): hearts with four of
// them, else spades; at the two level with a jump shift from 10 of value.
bool majorAfterTakeout(DoublesContext& ctx) {
    const char x = ctx.theirStrain;
    const bool spades = lengthOf(kSpadeLetter) >= 4;
    const bool hearts = lengthOf(kHeartLetter) >= 4;
    if (!((x == kHeartLetter && spades) || (x == kSpadeLetter && hearts) ||
          (isMinorLetter(x) && (spades || hearts)))) {
        return false;
    }
    const char major = hearts ? kHeartLetter : kSpadeLetter;
    if (ctx.value < 10) {
        doublesBidAt(ctx, '1', major);
        return true;
    }
    setJumpShift(major);
    doublesBidAt(ctx, '2', major);
    return true;
}

// The current call low enough for a responsive double: below the three level, or at it with 10
// of value.
bool lowEnoughToDouble(const DoublesContext& ctx) {
    const char level = sharedGlobal().callLevel;
    return ctx.value >= 6 && (level < '3' || (level == '3' && ctx.value >= 10));
}

// Step 59. Length in their last bid's suit: five cards, or four headed by the jack, when they
// have bid it twice.
bool lengthInTheirRepeatedSuit(const DoublesContext& ctx) {
    const char last = ctx.theirBid.strain;
    const char x = ctx.theirStrain;
    return last == ctx.theirCallA.strain && (isMajorLetter(last) || last == kNotrumpLetter) &&
           (lengthOf(x) >= 5 || (lengthOf(x) == 4 && headedByJack(x)));
}

// Step 59. The shape for a take-out double: the two suits they have not shown (both minors over
// a major or notrump, both majors over a minor), five-five, 4-4-4-1 short in their suit, or
// 4-4-3-2 with at most two in their suit.
bool shapeForTakeoutDouble(const DoublesContext& ctx) {
    if (lengthInTheirRepeatedSuit(ctx)) return false;
    const char last = ctx.theirBid.strain;
    const auto otherTwo = [last](std::int32_t n) {
        return (last > kDiamondLetter && lengthOf(kClubLetter) >= n &&
                lengthOf(kDiamondLetter) >= n) ||
               (isMinorLetter(last) && lengthOf(kSpadeLetter) >= n && lengthOf(kHeartLetter) >= n);
    };
    if (equalTwoSuiterTopSuit() != '0' && otherTwo(5)) return true;
    const char x = ctx.theirStrain;
    std::int32_t fours = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) fours += lengthOfSuit(suit) == 4 ? 1 : 0;
    const bool fourFourFourOne = fours == 3 && hasSingleton();
    if (fourFourFourOne && lengthOf(x) <= 1) return true;
    return notFour432() == 0 && lengthOf(x) <= 2 && otherTwo(4);
}

// Step 59. The responsive double at the Advanced level: with weak twos played, the take-out
// shape; over their two-level opening in a major, both minors and at most two of their suit.
bool responsiveDoubleWanted(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced == 0 || !lowEnoughToDouble(ctx)) return false;
    const char top = theirHighestSuitBid();
    const bool takeoutShape =
        ourConvention("myTwoWeakBidF") && top != kNoStrain && shapeForTakeoutDouble(ctx);
    const bool bothMinors = ourSideFlagF() && isMajorLetter(top) && lengthOf(kClubLetter) >= 4 &&
                            lengthOf(kDiamondLetter) >= 4 && lengthOf(ctx.theirStrain) <= 2;
    return takeoutShape || bothMinors;
}

// Step 60.1. Middle values below the three level; at the three level after partner's double
// with their right-hand opponent still bidding, or after their jump to three of a minor over
// our one-level call: the hand belongs to the answers by value.
bool middleValuesAnsweredByValue(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool middle = ctx.value >= 6 && ctx.value <= 9 && g.callLevel < '3';
    const bool afterPartnersDouble = g.callLevel == '3' && ctx.ourBid.level != kUnset &&
                                     ctx.ourCall.letter == kDoubledMark && !rhoPassedSinceMyBid();
    const bool afterTheirJump = ctx.ourBid.level == kUnset && g.callLevel == '3' &&
                                isMinorLetter(g.callStrain) && theirSideMadeJumpBid() &&
                                ctx.ourCall.level == '1';
    return middle || afterPartnersDouble || afterTheirJump;
}

// Steps 60.2 and 60.3. The major they have not bid: four hearts (or three headed by the jack)
// over their spades, four spades (or three so headed) over their hearts; blank otherwise.
char unbidMajorAtTheThreeLevel(const DoublesContext& ctx) {
    if (ctx.theirStrain == kSpadeLetter && fourOrGoodThree(kHeartLetter)) return kHeartLetter;
    if (ctx.theirStrain == kHeartLetter && fourOrGoodThree(kSpadeLetter)) return kSpadeLetter;
    return kUnset;
}

// Step 60.2. Over their two-level opening raised to three, 13 of value and a balanced hand with
// the other major: a minor, diamonds with fewer than four clubs.
bool strongBalancedMinor(DoublesContext& ctx) {
    if (ctx.value < 13 || sharedGlobal().callLevel != '3' || !ourSideFlagF() ||
        unbidMajorAtTheThreeLevel(ctx) == kUnset || !isBalanced() || ctx.longSuit != 0) {
        return false;
    }
    doublesBidAt(ctx, '1', lengthOf(kClubLetter) < 4 ? kDiamondLetter : kClubLetter);
    return true;
}

// Step 60.3. Over their two-level opening raised to three, 6 of value and the other major: with
// 9 to 12 high-card points and the major below the current strain the responsive double;
// otherwise the major, at game with a jump bid from 10 of value above the current strain.
bool otherMajorAtTheThreeLevel(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.value < 6 || g.callLevel != '3' || !ourSideFlagF()) return false;
    const char major = unbidMajorAtTheThreeLevel(ctx);
    if (major == kUnset) return false;
    if (g.bidderHcp >= 9 && g.bidderHcp <= 12 && major < g.callStrain &&
        theirHighestSuitBid() != kNoStrain) {
        doublesResponsiveDouble();
        return true;
    }
    if (ctx.value >= 10 && major > g.callStrain) {
        setOurJumpBid();
        doublesBidAt(ctx, '4', major);
        return true;
    }
    doublesBidAt(ctx, '1', major);
    return true;
}

// Step 60.4. 8 or 9 of value at the three level, not doubled: a five-card suit above the
// current strain that is not theirs, short in their suit.
bool longSuitAboveTheirs(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.value < 8 || ctx.value > 9 || g.callLevel != '3' || g.callBidder == kDoubledMark ||
        ctx.longLength < 5 || ctx.longLetter <= g.callStrain ||
        ctx.longLetter == ctx.theirBid.strain || ctx.longLetter == ctx.theirStrain ||
        lengthOf(ctx.theirStrain) > 1) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.longLetter);
    return true;
}

// Step 60.5. 7 to 9 of value over their minor at the three level after their two-level
// opening (not our strong two): a four-card major, hearts first.
bool majorOverTheirMinor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool hearts = lengthOf(kHeartLetter) >= 4;
    if (ctx.value < 7 || ctx.value > 9 || g.callLevel != '3' || !ourSideFlagF() ||
        !isMinorLetter(ctx.theirBid.strain) || isOurStrongTwoBid() ||
        !isMinorLetter(ctx.theirStrain) || !(hearts || lengthOf(kSpadeLetter) >= 4)) {
        return false;
    }
    doublesBidAt(ctx, '1', hearts ? kHeartLetter : kSpadeLetter);
    return true;
}

// Step 60.6. At the Advanced level, over their jump to the three level: a five-card suit with
// seven tricks (playing tricks plus length), partner not passed.
bool longSuitOverTheirJump(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced == 0 || ctx.value < 6 || g.callLevel != '3' ||
        theirHighestSuitBid() == kNoStrain || !theirSideMadeJumpBid() || ctx.longLength < 5 ||
        playingTricksLongSuit() + ctx.longLength < 7 || partnerIsPassedHand()) {
        return false;
    }
    doublesBidAt(ctx, '1', ctx.longLetter);
    return true;
}

// Step 60. Middle values and the three-level rules: true when the routine is done.
bool middleValuesAndThreeLevel(DoublesContext& ctx) {
    // 60.1 Answered by value.
    if (middleValuesAnsweredByValue(ctx)) {
        ctx.answerStep = 100;
        return true;
    }
    // 60.2 The strong balanced minor.
    if (strongBalancedMinor(ctx)) return true;
    // 60.3 The other major, or the responsive double.
    if (otherMajorAtTheThreeLevel(ctx)) return true;
    // 60.4 A long suit above theirs.
    if (longSuitAboveTheirs(ctx)) return true;
    // 60.5 A major over their minor.
    if (majorOverTheirMinor(ctx)) return true;
    // 60.6 A long suit over their jump.
    if (longSuitOverTheirJump(ctx)) return true;
    // 60.7 Middle values at the three level or above: pass.
    if (ctx.value <= 9 && sharedGlobal().callLevel >= '3') {
        passAndMarkContinuation();
        return true;
    }
    // 60.8 13 or more: the strong answers take the hand.
    if (ctx.value >= 13) {
        ctx.answerStep = 150;
        return true;
    }
    return false;
}

// A minor of ours headed by the king with the jack or better second, at the three level, that
// is not both their last bid's and their call A's strain.
bool goodMinorAtTheThreeLevel(const DoublesContext& ctx) {
    const char s = ctx.longLetter;
    return isMinorLetter(s) && cardOf(s, 1) >= kKing && cardOf(s, 2) >= kJack &&
           sharedGlobal().callLevel == '3' &&
           !(s == ctx.theirBid.strain && s == ctx.theirCallA.strain);
}

// Step 61. 10 to 12 of value.
void tenToTwelve(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    // 61.1 Their redouble: answered by value.
    if (theyRedoubledOurDouble()) {
        ctx.answerStep = 100;
        return;
    }
    // 61.2 At the one level, their earlier strain held four long with the ten or better second:
    // double.
    if (g.callLevel == '1' && x != ctx.theirBid.strain && x != kUnset && lengthOf(x) >= 4 &&
        cardOf(x, 2) >= kTen) {
        doublesDouble();
        return;
    }
    // 61.3 A good minor above the current strain with fewer than ten tricks: the cheapest bid.
    if (goodMinorAtTheThreeLevel(ctx) && ctx.longLetter > g.callStrain &&
        playingTricksLongSuit() + ctx.longLength < 10) {
        doublesBidAt(ctx, '1', ctx.longLetter);
        return;
    }
    // 61.4 A good minor otherwise: four of it.
    if (goodMinorAtTheThreeLevel(ctx)) {
        doublesBidAt(ctx, '4', ctx.longLetter);
        return;
    }
    // 61.5 After partner's double of their repeated minor, a six-card suit above the current
    // strain: four of it.
    if (ctx.longSuit != 0 && ctx.longLetter > g.callStrain && g.callLevel <= '4' &&
        isMinorLetter(ctx.theirBid.strain) && ctx.ourCall.letter == kDoubledMark &&
        ctx.theirBid.strain == ctx.theirCallA.strain && ctx.longLength >= 6) {
        doublesBidAt(ctx, '4', ctx.longLetter);
        return;
    }
    // 61.6 At the three level with trumps for their contract: double; otherwise answered by
    // value.
    if (g.callLevel >= '3' && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        doublesDouble();
        return;
    }
    ctx.answerStep = 100;
}

}  // namespace

void newSuitAndThreeLevelRules(DoublesContext& ctx) {
    // Step 56. An unbid suit when our long suit is theirs.
    if (unbidSuitInsteadOfTheirs(ctx)) return;
    // Step 57. A five-card suit after partner's take-out double.
    if (longSuitAfterTakeout(ctx)) return;
    // Step 58. After partner's take-out double, step 64 first.
    // Step 64. A four-card major after partner's take-out double.
    if (sharedGlobal().auctionFlagA != 0 && majorAfterTakeout(ctx)) return;
    // Step 59. The responsive double.
    if (responsiveDoubleWanted(ctx)) {
        doublesResponsiveDouble();
        return;
    }
    // Step 60. Middle values and the three-level rules.
    if (middleValuesAndThreeLevel(ctx)) return;
    // Step 61. 10 to 12 of value.
    tenToTwelve(ctx);
}
