// Rules 1 to 10 of the competitive third call: the slam asks with a fit, the redouble of their
// double, the continuations after an inverted minor raise, the small slam after partner's jump,
// the cheapest bid in our suit after a limit raise, and the cheapest notrump.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// An opponent's double stands on the current call.
bool theirDoubleStands(const CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    return g.doubleCallMark && g.doublerLetter != kNoLevel && g.doublerLetter != c.partner;
}

// Rule 1: Blackwood when they double our major and we play support doubles: a short suit, a
// fit of three or more, and two aces or one with the king of our suit.
bool supportDoubleBlackwood(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool controls =
        aceCount() >= 2 || (aceCount() == 1 && kingFirstOrSecond(strainIndex(c.bidStrain)));
    if (!shortSomewhere() || g.combinedPoints < 16 || !ourConvention("mySupportDbF") ||
        c.bidSuitLength < 3 || !isMajorLetter(c.bidStrain) || c.lastStrain != kNoStrain ||
        !c.noSuitOfOurs() || !theirDoubleStands(c) || !theirSideBidFlag() || !controls ||
        slamAskUnsafe()) {
        return false;
    }
    raiseOurHighestSuitBid(c.bidStrain);
    c.askForAces();
    return true;
}

// Rule 2: redouble their double with 16 or more and no fit for partner.
bool redoubleTheirDouble(CompetitiveThirdCall& c) {
    const bool noFit = c.lastStrain != kNotrumpLetter &&
                       ((isMajorLetter(c.lastStrain) && c.lastSuitLength < 3) ||
                        (c.lastStrain < kHeartLetter && c.lastSuitLength <= 3));
    if (sharedGlobal().bidderPoints < 16 || !noFit || !c.noSuitOfOurs() ||
        !theirDoubleStands(c) || !theirSideBidFlag() || anOpponentHasDoubled()) {
        return false;
    }
    c.redoubleNow();
    return true;
}

// Rule 3: Blackwood with a fit and a short suit after their high overcall.
bool blackwoodOverHighOvercall(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool fit = c.lastSuitLength >= 4 || (c.lastSuitLength == 3 && c.lastCallCard(2) >= kJack);
    if (c.lastCaller == kDoubledMark || g.combinedPoints < 22 || theirSideBidFlag() ||
        g.callLevel > '4' || c.theirLevel < '3' || !shortSomewhere() || !fit ||
        slamAskUnsafe()) {
        return false;
    }
    c.askForAces();
    raiseOurHighestSuitBid(c.lastStrain);
    return true;
}

// Rule 4: after partner's inverted minor raise. When it applies it always decides: our minor
// with a long suit in competition or with a strong long suit, else by the combined points a
// pass, five of the minor, or a cue bid on the way to a slam.
bool invertedMinorContinuation(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const char minor = c.agreed;
    if (!ourConvention("myZelInvMinorR") || theirSeatMark() != kUnset ||
        ourSeatMark() != kUnset || !ourSideMadeJumpBid() ||
        (minor != kClubLetter && minor != kDiamondLetter) || ourSideFlagB()) {
        return false;
    }
    const std::int32_t combined = g.combinedPoints;
    // 4.1: a long minor in competition.
    const bool longMinor =
        c.bidSuitLength >= 6 || (c.bidSuitLength == 5 && minor == kDiamondLetter);
    if (combined >= 13 && g.callLevel <= '3' &&
        (g.callBidder == c.partner || g.callStrain <= minor) && g.callStrain != minor &&
        g.callBidder != kDoubledMark && longMinor && theirSideBidFlag()) {
        c.choose(minor);
        return true;
    }
    // 4.2: a strong long minor, short in their suits.
    const bool shortInTheirs =
        (c.theirBidder == kUnset || lengthOf(c.theirStrain) < 2) &&
        (c.savedCaller == kUnset || lengthOf(c.savedStrain) < 2);
    if (g.callBidder != c.partner && g.callBidder != kDoubledMark && g.callLevel <= '3' &&
        combined >= 19 && minor == c.longStrain &&
        playingTricksLongSuit() + c.longLength >= 10 && shortInTheirs) {
        c.choose(minor);
        return true;
    }
    // 4.3: by the combined points.
    if (combined <= 21) {
        c.passNow();
    } else if (combined <= 25) {
        c.bid('5', minor);
    } else {
        c.cueBidOrGame();
    }
    return true;
}

// Rule 5: six of our suit after partner's jump, with three aces, a void and a good long suit.
bool smallSlamAfterJump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myLmtRF") || ourConvention("mySplinterF") || c.theirSuit != kUnset ||
        c.noSuitOfOurs() || !ourSideMadeJumpBid() || aceCount() != 3 || c.longLength < 5 ||
        g.combinedPoints < 19 || !hasVoid() || c.longCard(2) < kJack) {
        return false;
    }
    c.bid('6', c.agreed);
    return true;
}

// Rule 6: the cheapest bid in our suit after partner's limit raise over a one-level overcall.
bool cheapestAfterLimitRaise(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.noSuitOfOurs() || c.noBidOfTheirs() || isGameContract() || ourSeatMark() != kUnset ||
        g.combinedPoints < 16 || g.combinedPoints > 21 || !ourSideMadeJumpBid() ||
        !ourConvention("myLmtRF") || c.theirLevel >= '2') {
        return false;
    }
    c.bid('1', c.agreed);
    return true;
}

// Rule 7: Blackwood with three aces after partner's jump, no void.
bool blackwoodWithThreeAces(CompetitiveThirdCall& c) {
    if (ourSeatMark() != kUnset || sharedGlobal().combinedPoints < 22 || aceCount() < 3 ||
        !ourSideMadeJumpBid() || hasVoid()) {
        return false;
    }
    c.askForAces();
    return true;
}

// Rule 8: a slam try after partner's jump in an uncontested auction: a cue bid, or Blackwood
// with three aces when we play it.
bool slamTryAfterJump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool twoSuiter = c.twinSuit != '0';
    const bool strength = combined >= 19 || (combined == 18 && twoSuiter && g.callLevel <= '5') ||
                          (combined <= 17 && twoSuiter && g.callLevel <= '5' &&
                           !ourConvention("myLmtRF"));
    const bool controls = aceCount() >= 2 || (aceCount() == 1 && hasVoid());
    const bool weakDoubleton = !twoSuiter && g.bidderPoints <= 18 && c.longLength <= 5 &&
                               hasUnsafeDoubletonInUnbidSuit();
    if (ourSeatMark() != kUnset || !strength || c.theirSuit != kUnset || !ourSideMadeJumpBid() ||
        !controls || theirSideBidFlag() || weakDoubleton) {
        return false;
    }
    if (aceCount() >= 3 && ourConvention("myBlackWoodF")) {
        c.askForAces();
    } else {
        c.cueBidOrGame();
    }
    return true;
}

// Rule 9's conditions: the cheapest notrump after partner's jump in our minor, with a minimum
// and every suit stopped.
bool cheapestNotrumpHolds(const CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel < '4' && c.noSuitOfOurs() && g.bidderPoints <= 15 &&
           ourSideMadeJumpBid() && (c.lastIndex == kClubs || c.lastIndex == kDiamonds) &&
           c.lastSuitLength <= 5 && c.stoppersHeld > 3 && !isGameContract();
}

// Rule 10: Blackwood with a big fit, after our strong opening or partner's jump.
bool blackwoodWithBigFit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool big = (combined >= 24 && ourStrongOpeningMark()) ||
                     (combined >= 19 && ourSeatMark() == kUnset && ourSideMadeJumpBid() &&
                      c.theirSuit == kUnset);
    if (g.callLevel >= '5' || c.noSuitOfOurs() || !big || slamAskUnsafe()) return false;
    c.askForAces();
    return true;
}

}  // namespace

void competitiveFirstRules(CompetitiveThirdCall& c) {
    // Rule 1: Blackwood over their double of our major, with support doubles.
    if (supportDoubleBlackwood(c)) return;
    // Rule 2: redouble their double.
    if (redoubleTheirDouble(c)) return;
    // Rule 3: Blackwood with a fit after their high overcall.
    if (blackwoodOverHighOvercall(c)) return;
    // Rule 4: the continuations after partner's inverted minor raise.
    if (invertedMinorContinuation(c)) return;
    // Rule 5: the small slam after partner's jump.
    if (smallSlamAfterJump(c)) return;
    // Rule 6: the cheapest bid in our suit after a limit raise.
    if (cheapestAfterLimitRaise(c)) return;
    // Rule 7: Blackwood with three aces.
    if (blackwoodWithThreeAces(c)) return;
    // Rule 8: the slam try after partner's jump.
    if (slamTryAfterJump(c)) return;
    // Rule 9: the cheapest notrump.
    if (cheapestNotrumpHolds(c)) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // Rule 10: Blackwood with a big fit.
    blackwoodWithBigFit(c);
}
