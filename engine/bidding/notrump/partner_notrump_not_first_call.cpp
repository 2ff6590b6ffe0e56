// Facing partner's 1NT when partner's notrump was not an overcall marked as our side's first
// call: the double, cue bid and pass over an opposing bid, and the uncontested responses
// (jumps in a major, 6NT, the quantitative 4NT, the majors-only minor jump and Stayman).
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The suit of their strain as a suit number; 0 for notrump, -1 for none.
Suit theirSuit(const OneNotrumpResponseContext& ctx) {
    return strainIndex(ctx.theirStrain);
}

// A major is good for the cue bid: headed by the ace or with the queen second.
bool aceOrQueenSecond(Suit suit) {
    return workRank(suit, 1) == kAce || workRank(suit, 2) == kQueen;
}

// The opponents' conventional two-level defence leaves room for the slam with a void: Astro,
// Becker and D.O.N.T.; Landy unless our major faces their clubs; Ripstra when both the suits
// are majors.
bool defenceAllowsSlam(const OneNotrumpResponseContext& ctx) {
    const bool ourMajor = longestIsMajor(ctx);
    return theirConvention("myAstroF") || theirConvention("myBeckerF") ||
           theirConvention("myD_O_N_TF") ||
           (theirConvention("myLandyF") && !(ourMajor && ctx.theirBidStrain == kClubLetter)) ||
           (theirConvention("myRpstraF") && isMajorLetter(ctx.theirBidStrain) && ourMajor);
}

// The gate of the group.
bool groupApplies(const OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool shape = g.levelAdvanced ? !fourCardSuitsWeak() : notFour333() != 0;
    return ctx.open() && ourSeatMark() != partnerLetter() && shape && ctx.theirBidLevel < '3' &&
           ourRangeAtLeast(g.bidderPoints, 11, 8, 7) && ctx.ourCallLevel <= '1' &&
           !g.auctionFlagB && (lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4);
}

// Rule 2.1: the opponents' Brozel double faces a balanced passed hand with values: the cue bid,
// 3NT, the penalty double or a pass.
void overTheirBrozelDouble(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const Suit theirs = theirSuit(ctx);
    // The cue bid: no stopper, three cards at most, and both majors good.
    if (lengthOf(ctx.theirStrain) <= 3 && !suitStopper(theirs) && aceOrQueenSecond(kSpades) &&
        aceOrQueenSecond(kHearts) && !isMajorLetter(ctx.theirStrain)) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return ctx.choose('1', ctx.theirStrain);
    }
    // 3NT with their suit stopped and a 4-3-3-3 hand.
    if (suitStopper(theirs) && notFour333() == 0) return ctx.choose('3', kNotrumpLetter);
    // The penalty double of their three-level bid with four cards in it.
    if (g.callStrain != kNotrumpLetter && g.callBidder != kRedoubledMark &&
        g.callBidder != partnerLetter() && theirStage() >= 3 && ctx.ourBidder == partnerLetter() &&
        g.callLevel >= '3' && lengthOf(ctx.theirStrain) >= 4) {
        ctx.decided = 1;
        recordDouble();
        return doubleTail(ctx);
    }
    ctx.pass();
}

// Rules 1 to 4: the opponents have bid a strain.
void overTheirStrain(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const Suit longest = ctx.longestSuit;
    // 1. The double of their suit without a long suit of our own.
    if (namesStrain(ctx.theirStrain) && !ctx.passChosen && g.callStrain != kNotrumpLetter &&
        inSuitRange(theirLastBidStrainIndex()) && ctx.longestSuitLength <= 5) {
        ctx.decided = 1;
        recordDouble();
        return doubleTail(ctx);
    }
    // 2. After their double, against Brozel.
    if (ctx.theirBidder == kDoubledMark && namesStrain(ctx.theirStrain) &&
        theirConvention("myBrozelF") && isPassedHand() && isBalanced() &&
        ctx.longestSuitLength < 5 && ourRangeAtLeast(g.bidderHcp, 13, 10, 9)) {
        return overTheirBrozelDouble(ctx);
    }
    // 3. The slam with a void over their conventional two-level bid.
    if (g.callLevel == '2' && ctx.longestSuitLength >= 6 && ctx.theirBidLevel == '2' &&
        longestLetter(ctx) != ctx.theirBidStrain && aceCount() >= 1 &&
        workRank(longest, 1) >= kKing && workRank(longest, 2) >= kJack &&
        ourRangeAtLeast(g.combinedPoints, 19, 16, 15) && defenceAllowsSlam(ctx) && hasVoid()) {
        return ctx.choose('6', longestLetter(ctx));
    }
    // 4. Otherwise pass over their strain.
    if (namesStrain(ctx.theirStrain)) ctx.pass();
}

// Rule 9's exception: a four-card major headed by the jack or better beside three or more of
// the other major headed by the jack or better.
bool goodFourCardMajorWithOtherMajor() {
    const auto good = [](Suit suit, std::int32_t cards) {
        return lengthOfSuit(suit) >= cards && workRank(suit, 1) >= kJack;
    };
    return (good(kSpades, 4) && good(kHearts, 3)) || (good(kHearts, 4) && good(kSpades, 3));
}

// Rule 11's exception for a hand of 11 HCP or more: a four-card major headed by the jack or
// lower needs five cards in the other major.
bool staymanMajorsQualify() {
    if (lengthOfSuit(kSpades) == 4 && workRank(kSpades, 1) <= kJack) {
        return lengthOfSuit(kHearts) >= 5;
    }
    if (lengthOfSuit(kHearts) == 4 && workRank(kHearts, 1) <= kJack) {
        return lengthOfSuit(kSpades) >= 5;
    }
    return true;
}

// Rules 6 to 11: the uncontested responses.
void uncontestedResponses(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const Suit longest = ctx.longestSuit;
    const bool flat = notFour333() == 0;
    // 6. The jump in a five-card major (or a major-headed two-suiter with no minor honour suit
    //    beside it) without transfers.
    const char sideSuit = firstSideSuitWithHonour();
    const bool fiveCardMajor = longestIsMajor(ctx) && ctx.longestSuitLength == 5;
    const bool majorTwoSuiter =
        isMajorLetter(ctx.twoSuiterTop) && (isMinorLetter(sideSuit) || sideSuit == kNoStrain);
    if ((fiveCardMajor || majorTwoSuiter) && !ourConvention("myJTBF") && points >= 10 &&
        !(spades >= 4 && hearts >= 4)) {
        const char major = isMajorLetter(ctx.twoSuiterTop) ? ctx.twoSuiterTop : longestLetter(ctx);
        if (g.callLevel < '3') setJumpShift(major);
        return ctx.choose('3', major);
    }
    // 7. A seven-card major: three of the longest suit.
    if (spades >= 7 || hearts >= 7) {
        if (g.callLevel <= '2') setJumpShift(longestLetter(ctx));
        return ctx.choose('3', longestLetter(ctx));
    }
    // 8. 6NT with a strong 4-3-3-3 hand.
    if (ourRangeAtLeast(hcp, 20, 17, 16) && flat) return ctx.choose('6', kNotrumpLetter);
    // 9. The quantitative 4NT: balanced, no five-card suit, not both majors good.
    if (inOurRangeBand(hcp, 19, 20, 16, 17, 15, 16) && isBalanced() && longestLength() < 5 &&
        !goodFourCardMajorWithOtherMajor()) {
        return ctx.choose('4', kNotrumpLetter);
    }
    // 10. Majors-only: the jump in a good six-card minor.
    const bool goodMinor = workRank(longest, 2) >= kTen ||
                           (workRank(longest, 1) >= kQueen && workRank(longest, 2) == kNine &&
                            workRank(longest, 4) == kSeven);
    if (ourConvention("myMajOnly") && ourRangeAtLeast(points, 15, 12, 11) && longestIsMinor(ctx) &&
        ctx.longestSuitLength >= 6 && goodMinor) {
        if (g.callLevel <= '2') setJumpShift(longestLetter(ctx));
        setOurSideFlagB();
        return ctx.choose('3', longestLetter(ctx));
    }
    // 11. Stayman, unless the hand is notrump-like (below the Basic level) or its major is weak.
    if (ourRangeAtLeast(hcp, 11, 8, 7) && !flat && (g.levelBasic || !hasNotrumpFeatures()) &&
        (hcp < 11 || staymanMajorsQualify())) {
        markSideUsedStayman();
        ctx.choose('2', kClubLetter);
    }
}

}  // namespace

bool fourCardSuitsWeak() {
    if (notFour333() != 0 && notFour432() != 0) return false;
    const Suit longest = longestSuit();
    if (longest > kNoSuit && workRank(longest, 1) < kJack) return true;
    std::int32_t weakFourCardSuits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) >= 4 && workRank(suit, 1) < kJack) ++weakFourCardSuits;
    }
    return weakFourCardSuits >= 2;
}

bool hasNotrumpFeatures() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    // The top of a notrump range of our own.
    const bool rangeTop = (ourConvention("myT12_14") && hcp >= 17 && hcp <= 19) ||
                          (ourConvention("myT15_17") && hcp >= 14 && hcp <= 16) ||
                          (ourConvention("myT16_18") && hcp >= 13 && hcp <= 15);
    std::int32_t count = rangeTop ? 1 : 0;
    // A soft four-card major: below the ace on top and the ten second.
    const auto soft = [](Suit suit) {
        return lengthOfSuit(suit) >= 4 && workRank(suit, 1) < kAce && workRank(suit, 2) < kTen;
    };
    const auto firm = [](Suit suit) {
        return lengthOfSuit(suit) >= 4 && (workRank(suit, 1) == kAce || workRank(suit, 2) >= kTen);
    };
    if (soft(kSpades) || soft(kHearts)) ++count;
    if ((soft(kSpades) && firm(kHearts)) || (soft(kHearts) && firm(kSpades))) --count;
    // An honour doubleton: the jack or queen with a lower card.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank top = workRank(suit, 1);
        if (lengthOfSuit(suit) == 2 && (top == kJack || top == kQueen) &&
            workRank(suit, 2) < kJack) {
            ++count;
            break;
        }
    }
    // A four-card minor headed by Q-J.
    for (const Suit suit : {kClubs, kDiamonds}) {
        if (lengthOfSuit(suit) == 4 && workRank(suit, 1) == kQueen && workRank(suit, 2) == kJack) {
            ++count;
            break;
        }
    }
    return count >= 3;
}

void notFirstCallGroup(OneNotrumpResponseContext& ctx) {
    if (!groupApplies(ctx)) return;
    // Rules 1 to 4: the opponents have bid a strain (or doubled).
    overTheirStrain(ctx);
    if (!ctx.open()) return;
    // 5. A strong balanced hand goes on to the strong-hand ladder.
    if (isBalanced() && ourRangeAtLeast(sharedGlobal().bidderPoints, 21, 18, 17)) return;
    // Rules 6 to 11: the uncontested responses; otherwise the strong-hand ladder decides.
    uncontestedResponses(ctx);
}
