// The finishing step of the response tail: the cue-raise mark, the corrections opposite
// partner's minor, and the review of the chosen response (a four-card major instead of a
// raise, notrump for a minor, the two-over-one and game-forcing marks, the opener's passes in
// competition, and the withdrawal of a response too weak for its level).

#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

constexpr bool kReturns = true;
constexpr bool kFinalRules = false;

bool noFourCardMajor() {
    return lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4;
}

// A cue bid of their suit with support is marked as a raise.
void markCueRaise(ResponseContext& c) {
    const char C = c.ourCallStrain;
    if (c.decided && sharedGlobal().levelAdvanced && c.bidStrain == c.theirStrain &&
        ((C > kDiamondLetter && c.supportLen >= 3) || (C <= kDiamondLetter && c.supportLen >= 4))) {
        c.cueRaiseMark = 1;
    }
}

// Notrump chosen in place of the response: the side's highest suit is cleared.
bool notrumpInstead(ResponseContext& c, char level) {
    c.bid(kNotrumpLetter, level);
    raiseOurHighestSuitBid(kNoStrain);
    return kReturns;
}

bool isFiveThreeThreeTwo() {
    return isBalanced() && longestSuitLength() == 5;
}

// A. The raise review.
bool raiseReview(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool passed = isPassedHand();
    const std::int32_t n = c.longestLen;
    if (c.supportLen <= 2 && ((spades >= 4 && C < kSpadeLetter) || (hearts >= 4 && C < kHeartLetter))) {
        // 1. A four-card major before a raise with short support.
        c.bidStrain = hearts >= 4 ? kHeartLetter : kSpadeLetter;
        raiseOurHighestSuitBid(kNoStrain);
        markCueRaise(c);
    } else if (passed && c.theirStrain == kUnset && c.ourBidStrain <= kDiamondLetter && c.bidStrain == C) {
        // 2. A passed hand's flat 2NT in place of partner's minor.
        if ((g.bidderPoints >= 11 && g.bidderPoints <= 12 && isFiveThreeThreeTwo()) ||
            (g.bidderPoints >= 10 && g.bidderPoints <= 11 && notFour333() == 0)) {
            g.newBidLevel = '2';
            c.bidStrain = kNotrumpLetter;
            setJumpShift(kNotrumpLetter);
            raiseOurHighestSuitBid(kNoStrain);
        }
    } else if (c.bidStrain == C) {
        if (C > kDiamondLetter || n >= 6 || noFourCardMajor()) {
            // 3a. The raise, a jump under ACOL with eleven.
            if (g.bidderHcp >= 11 && g.callLevel == '1' && g.callBidder == partnerLetter() &&
                ourConvention("myACOLF")) {
                setOurJumpBid();
                g.newBidLevel = '3';
            }
            raiseOurHighestSuitBid(c.bidStrain);
        } else {
            // 3b. A four-card major beside partner's minor comes first.
            raiseOurHighestSuitBid(kNoStrain);
            c.bidStrain = hearts >= 4 ? kHeartLetter : kSpadeLetter;
            if (c.bidStrain == c.theirStrain && g.bidderPoints >= 13) {
                if (c.ourBidStrain > 'g') setOurSideGameForcing(1);
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                c.cueRaiseMark = 1;
                c.decided = 1;
            }
            if (c.bidStrain == c.theirStrain && c.supportLen >= 5) {
                c.bidStrain = C;
                raiseOurHighestSuitBid(C);
                if (g.combinedPoints >= 10 && g.callLevel == '1') {
                    setOurJumpBid();
                    g.newBidLevel = '3';
                }
            }
        }
    }
    // 4. Notrump over partner's 1D instead of clubs.
    if (g.levelAdvanced && c.ourBidStrain == kDiamondLetter && g.callLevel == '1' &&
        c.bidStrain == kClubLetter && isBalanced()) {
        const std::int32_t tens = countNinesAndTens();
        if (g.bidderPoints <= 12 && (n <= 4 || (n == 5 && tens == 0))) {
            c.bidStrain = kNotrumpLetter;
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        } else if (g.bidderPoints >= 13 && g.bidderHcp <= 15 && (n <= 4 || (n == 5 && tens > 0))) {
            c.bidStrain = kNotrumpLetter;
            g.newBidLevel = '3';
        }
    }
    // 5. The two-suiter's top suit, and the two-over-one marks.
    const char top = equalTwoSuiterTopSuit();
    if (top != '0') {
        g.newBidLevel = '1';
        c.bidStrain = top;
        g.callAlertFlags[kAlertInvertedMinorRaise] = 0;
        if (C == top && c.theirStrain != kUnset && g.callLevel == '1' && g.combinedPoints >= 10) {
            raiseOurHighestSuitBid(C);
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.decided = 1;
        if (c.bidStrain == C) {
            raiseOurHighestSuitBid(C);
        } else if (c.theirStrain == kUnset && c.bidStrain < c.ourBidStrain) {
            if (g.bidderHcp >= 13 ||
                (g.bidderHcp <= 12 && !ourConvention("myForcing1NTF") && g.bidderPoints >= 10)) {
                setOurTwoOverOne();
            } else if (g.bidderHcp <= 11) {
                c.bidStrain = kNotrumpLetter;
            }
        }
        if (ourConvention("myZelInvMinorR") && isMinorLetter(C) && c.theirStrain == kUnset &&
            c.bidStrain == C && noFourCardMajor()) {
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
            setOurSideFlagB();
        } else if (c.bidStrain > c.ourBidStrain && g.bidderHcp >= 10 && g.callLevel == '1' &&
                   g.callAlertFlags[kAlertInvertedMinorRaise] == 0 && ourSideMadeJumpBid()) {
            raiseOurHighestSuitBid(kNoStrain);
            clearOurJumpBid();
        }
    } else if (c.bidStrain < C &&
               !(ourConvention("myTwoStrongBidF") && c.ourCallLevel == '2')) {
        const bool unopposedNewSuit = c.bidStrain != kNoStrain && !g.auctionFlagA && c.theirStrain == kUnset;
        if (unopposedNewSuit && !passed && ourConvention("myForcing1NTF") && g.bidderHcp <= 11) {
            // The two-level response is withdrawn below the forcing-notrump range.
            c.decided = 0;
        } else if (unopposedNewSuit &&
                   ((!passed && g.bidderPoints >= 10) ||
                    (passed && g.bidderPoints >= 10 && g.bidderPoints <= 12)) &&
                   g.auctionCharE != g.actingLetter) {
            const bool drury = ourConvention("myDruryF");
            const bool druryClubs =
                g.callLevel == '1' && c.bidStrain == kClubLetter &&
                ((g.auctionCharC == partnerLetter() && drury) ||
                 (g.newBidLevel == '3' && g.auctionCharC == '0' && passed && g.bidderHcp >= 10 && drury));
            if (!druryClubs) setOurTwoOverOne();
        }
    }
    // 6. The level check: too weak for the level chosen.
    if ((passed && (g.bidderPoints < 10 || g.bidderPoints > 12)) ||
        (g.callLevel == '2' && c.bidStrain < g.callStrain &&
         ((g.bidderPoints <= 14 && isMinorLetter(c.bidStrain)) ||
          (g.bidderPoints <= 11 && isMajorLetter(c.bidStrain))))) {
        c.decided = 0;
        return kFinalRules;
    }
    if (c.bidStrain != kNoStrain && c.decided) return kReturns;
    return c.decided ? kReturns : kFinalRules;
}

// B. The competitive review.
bool competitiveReview(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const bool iOpened = c.ourBidder == g.actingLetter;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t n = c.longestLen;
    // 1. Notrump over their two-level overcall with their suit held.
    if (c.bidStrain < 'e' && c.decided && c.theirStrain != kUnset && checkTheirTransferOrBrozel(false) &&
        g.callStrain != kNotrumpLetter && g.callLevel == '2' && isBalanced() &&
        (g.bidderPoints >= 11 || (notFour333() == 0 && g.bidderPoints >= 10))) {
        if (g.bidderPoints >= 13) {
            setJumpShift(kNotrumpLetter);
            return notrumpInstead(c, '3');
        }
        return notrumpInstead(c, '2');
    }
    // 2. A new suit with a void in their two-level suit.
    const char withTen = firstOtherSuitWithTen();
    if (c.decided && g.callLevel == '3' && theirSeatMark() != kUnset && c.theirBidLevel == '2' &&
        c.theirStrain != c.ourBidStrain && C == kNoStrain && iOpened && c.bidStrain == c.ourBidStrain &&
        hcp >= 13 && suitWithLength(0) == c.theirStrain && theirHighestSuitBid() == c.theirStrain &&
        equalTwoSuiterTopSuit() == c.ourBidStrain && withTen != '0' && withTen != c.theirStrain &&
        withTen > g.callStrain) {
        c.bidStrain = withTen;
        return kReturns;
    }
    // 3. The opener passes when they bid his suit, or after high competition.
    if (c.decided &&
        ((g.callLevel < '3' && c.theirStrain == c.ourBidStrain) ||
         (g.callLevel >= '3' &&
          (c.theirStrain == c.ourBidStrain || ourSeatMark() != kUnset || c.theirBidLevel != '3'))) &&
        C == kNoStrain && iOpened && hcp <= 15) {
        c.pass();
        g.responseMeaningA = 0;
        g.bidDecidedFlag = 0;
        return kReturns;
    }
    // 4. Notrump by range with every suit held, no interference.
    if (c.decided && c.theirStrain == kUnset && g.callStrain != kNotrumpLetter && g.callLevel == '1' &&
        isBalanced() && n <= 4 && hcp >= 13 && hcp <= 18 && stoppedSuitCount(false) == 3 &&
        !ourConvention("myLmtRF")) {
        if (hcp <= 15) {
            setJumpShift(kNotrumpLetter);
            setOurSideFlagB();
            return notrumpInstead(c, '2');
        }
        return notrumpInstead(c, '3');
    }
    // 5. The opener's pass over their three-level bid with a flat hand and no double stopper.
    if (c.decided && c.theirBidLevel == '3' && c.bidStrain == c.ourBidStrain && C == kNoStrain &&
        iOpened && g.callStrain != kNotrumpLetter && g.callLevel == '3' && isBalanced() && n <= 4 &&
        hcp >= 13 && hcp <= 18 && stoppedSuitCount(false) >= 3 && !ourConvention("myLmtRF") &&
        !checkTheirJacobyTransfer(true) && theirSeatMark() != kUnset) {
        c.pass();
        return kReturns;
    }
    // 6. The responder's pass at a high level from a passed hand.
    if (c.decided && ourSeatMark() == partnerLetter() && c.bidStrain != c.ourBidStrain &&
        C == kNoStrain && !iOpened &&
        (g.callLevel > '3' || (g.callLevel == '3' && c.bidStrain < g.callStrain)) && hcp <= 18 &&
        isPassedHand()) {
        c.pass();
        return kReturns;
    }
    // 7. A decided call without a strain is no call.
    if (c.decided && c.bidStrain == kNoStrain) {
        c.decided = 0;
        return kFinalRules;
    }
    return c.decided ? kReturns : kFinalRules;
}

}  // namespace

bool responseEpilogue(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    // A double made by the rules stands as made.
    if (g.doubleMark) return kReturns;
    const char C = c.ourCallStrain;
    // First half. 1. A cue bid with support is a raise.
    markCueRaise(c);
    // 2. Opposite partner's minor: notrump for a weak minor response, or a flat strong hand.
    if (c.ourBidStrain <= kDiamondLetter) {
        if (((c.bidStrain == kDiamondLetter && lengthOf(kDiamondLetter) < 5) ||
             (c.bidStrain == kClubLetter && lengthOf(kClubLetter) < 5)) &&
            c.bidStrain != c.ourBidStrain && g.bidderPoints <= 10 && g.callLevel == '1') {
            if (c.theirStrain == kUnset && c.stoppedSideSuits >= 3 && notFour333() == 0 &&
                g.bidderPoints >= 10) {
                setJumpShift(kNotrumpLetter);
                return notrumpInstead(c, '2');
            }
            return notrumpInstead(c, '1');
        }
        if (ourConvention("myTwoStrongBidF") && c.theirStrain == kUnset && g.callLevel < '4' &&
            c.bidStrain < 'e' && isBalanced() && g.bidderHcp >= 13 && c.stoppedSideSuits >= 3 &&
            noFourCardMajor()) {
            const char level = g.bidderHcp >= 16 ? '3' : '2';
            if (level == '2' || g.callLevel != '1') setJumpShift(kNotrumpLetter);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            return notrumpInstead(c, level);
        }
    }
    // Second half: the review of the chosen response.
    const char redoubleStrain = g.auctionCharsA[kCallStrain];
    if (!c.goodSuitMark) {
        if (redoubleStrain == '0' && c.bidStrain != kNoStrain && c.bidStrain <= C &&
            twoSuiterBidSuit() == c.bidStrain && unbidSuitFiveOrGoodFourExcept() > c.bidStrain &&
            g.callLevel < '3' && (g.callLevel != '2' || g.callStrain <= c.bidStrain)) {
            // A two-suiter's lower suit shown first is a two-over-one when it is a new suit
            // below partner's; partner's own suit is a raise.
            if (c.bidStrain < C) setOurTwoOverOne();
            return c.decided ? kReturns : kFinalRules;
        }
        if (redoubleStrain == '0' && c.bidStrain != kNoStrain && c.bidStrain <= C &&
            g.auctionCharE != g.actingLetter) {
            return raiseReview(c);
        }
    }
    return competitiveReview(c);
}
