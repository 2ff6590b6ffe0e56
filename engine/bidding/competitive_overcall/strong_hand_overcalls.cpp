#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// At most two cards in the suit of their last bid.
bool atMostTwoOfTheirs(const OvercallLocals& s) { return workRank(s.theirStrainIndex, 3) == kNoCard; }

// Balanced, or a 5-4-2-2 with a long minor.
bool notrumpShape(const OvercallLocals& s) {
    return isBalanced() ||
           ((s.longSuit == kClubs || s.longSuit == kDiamonds) && notFive422() == 0);
}

// The balanced 16-18 over their one-level suit doubles with the other major, or, over a minor,
// unless it holds five spades and good hearts for the notrump. Answers whether it doubled.
bool balancedDoubleOverTheirSuit(const OvercallLocals& s) {
    if (s.theirBidStrain == kSpadeLetter) {
        if (lengthOf(kHeartLetter) < 4) return false;
    } else if (s.theirBidStrain == kHeartLetter) {
        if (lengthOf(kSpadeLetter) < 4) return false;
    } else if ((s.theirBidStrain == kUnset || isMinorLetter(s.theirBidStrain)) &&
               s.theirSavedBidder == kUnset && lengthOf(kSpadeLetter) >= 5 &&
               lengthOf(kHeartLetter) >= 3 && cardOf(kHeartLetter, 2) >= kTen &&
               checkTheirTransferOrBrozel(true)) {
        return false;
    }
    doubleTheirBid();
    return true;
}

// Both minors headed by the queen in a 5-4-2-2 with both majors stopped.
bool minorsWithMajorsStopped(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    return (s.longSuit == kClubs || s.longSuit == kDiamonds) && notFive422() == 0 &&
           lengthOf(kClubLetter) >= 4 && cardOf(kClubLetter, 1) >= kQueen &&
           lengthOf(kDiamondLetter) >= 4 && cardOf(kDiamondLetter, 1) >= kQueen &&
           g.callLevel == '1' && g.callStrain != kNotrumpLetter &&
           checkTheirTransferOrBrozel(true) && s.bidStrain != s.theirBidStrain &&
           s.theirSavedBidder == kUnset && !partnerIsPassedHand() && suitStopper(kSpades) &&
           suitStopper(kHearts) && !michaelsOrNtDefence(1);
}

// Nineteen points and both minors with the jack second over their one-level major.
bool minorsWithNineteen(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && s.ourBid[kCallLetter] != g.actingLetter && g.bidderPoints >= 19 &&
           s.theirBidLevel == '1' && isMajorLetter(s.theirBidStrain) &&
           s.theirSavedStrain == kUnset &&
           (s.equalTwoSuitTop == kDiamondLetter ||
            (s.longSuit == kDiamonds && s.longLength >= 5)) &&
           lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4 &&
           cardOf(kDiamondLetter, 2) >= kJack && cardOf(kClubLetter, 2) >= kJack &&
           lengthOf(kDiamondLetter) >= 4 && lengthOf(kClubLetter) >= 4;
}

// A hand of 19 HCP: the game jump in a long major with the king second over their two suits,
// else the double. Answers whether the call was made.
bool nineteenPointHand(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 23 && s.theirBidStrain != kNotrumpLetter &&
        s.theirSavedStrain != s.theirBidStrain && s.theirSavedStrain != kUnset &&
        s.theirSavedLevel <= '2' && s.longLength >= 6 &&
        (s.longSuit == kSpades || s.longSuit == kHearts) &&
        workRank(s.longSuit, 2) == kKing) {
        g.newBidLevel = '4';
        bidWithMark(s.bidStrain);
        return true;
    }
    if (s.theirBidStrain == kNotrumpLetter || s.theirBidLevel >= '3' ||
        (s.bidStrain == s.theirBidStrain && !checkTheirTransferOrBrozel(false)) ||
        g.callLevel >= '3' ||
        !(s.theirSavedBidder == kUnset || s.equalTwoSuitTop == '0' || g.bidderPoints < 19)) {
        return false;
    }
    // A double unless a light single-suiter over their one-level major could show its suit.
    if (g.callLevel != '1' || s.theirSavedBidder != kUnset || s.adjustedLtc < 12 ||
        s.equalTwoSuitTop != '0' || s.longLength > 5 ||
        s.theirBidStrain == kUnset || isMinorLetter(s.theirBidStrain) ||
        checkTheirTransferOrBrozel(true) || hasThreeCardOtherMajor()) {
        doubleTheirBid();
        return true;
    }
    return false;
}

// A balanced 15 or more against their two-suited or competitive auction: the double with
// support for the suits they have not named. Answers whether it doubled.
bool balancedFifteenDouble(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 15 || s.theirSavedDBidder != kUnset || !isBalanced() ||
        theirStrongOpeningMark() || s.theyBidNotrump || s.bidStrain == s.theirBidStrain ||
        s.bidStrain == s.theirSavedStrain || !isStrainChar(s.theirSavedStrain) ||
        s.theirSavedLevel >= '3' || !checkTheirTransferOrBrozel(false)) {
        return false;
    }
    // The support their call A leaves: the other major, or both majors over a minor.
    bool support = false;
    if (s.theirSavedStrain == kHeartLetter) support = lengthOf(kSpadeLetter) >= 4;
    if (s.theirSavedStrain == kSpadeLetter) support = lengthOf(kHeartLetter) >= 4;
    if (isMinorLetter(s.theirSavedStrain)) {
        support = lengthOf(kHeartLetter) >= 3 && lengthOf(kSpadeLetter) >= 3;
    }
    if (!support) return false;
    if (s.theirSavedStrain == s.theirBidStrain || workRank(s.theirStrainIndex, 4) == kNoCard ||
        isMinorLetter(s.theirSavedStrain) || !checkTheirTransferOrBrozel(true)) {
        doubleTheirBid();
        return true;
    }
    return false;
}

}  // namespace

bool strongHandOvercalls(OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    s.theyBidNotrump = s.theirBidStrain == kNotrumpLetter;
    s.theirLevelBelowThree = s.theirBidLevel < '3';
    const bool sixteenToEighteen = g.bidderHcp >= 16 && g.bidderHcp <= 18;
    // 1. A balanced 16-18 over their one-level suit: the take-out double with the other major.
    if (sixteenToEighteen && notrumpShape(s) && g.callLevel == '1' &&
        s.bidStrain != s.theirBidStrain && s.theirBidStrain != kNotrumpLetter &&
        g.callStrain != kNotrumpLetter && s.theirBidLevel < '2' && notrumpOvercallAllowed() &&
        atMostTwoOfTheirs(s) && !checkTheirJacobyTransfer(true) &&
        balancedDoubleOverTheirSuit(s)) {
        return true;
    }
    // 2. Both minors, 16-18, with both majors stopped: the cheapest bid in the strain.
    if (sixteenToEighteen && minorsWithMajorsStopped(s)) {
        sharedGlobal().newBidLevel = '1';
        bidWithMark(s.bidStrain);
        return true;
    }
    // 3. The 1NT overcall of a balanced 16-18.
    if (sixteenToEighteen && notrumpShape(s) && g.callLevel == '1' &&
        g.callStrain != kNotrumpLetter && s.bidStrain != s.theirBidStrain &&
        checkTheirTransferOrBrozel(true) && s.theirBidStrain != kNotrumpLetter &&
        s.theirBidLevel < '2' && notrumpOvercallAllowed()) {
        bidCheapestNotrump();
        return true;
    }
    // 4. A balanced 16-18 short in their suit doubles.
    if (sixteenToEighteen && isBalanced() && s.theirBidStrain != kNotrumpLetter &&
        s.theirBidLevel < '2' &&
        (theirHighestSuitBid() != kNoStrain || !checkTheirTransferOrBrozel(true)) &&
        atMostTwoOfTheirs(s)) {
        doubleTheirBid();
        return true;
    }
    // 5. Nineteen points and both minors over their major: the unusual notrump.
    if (minorsWithNineteen(s)) {
        unusualNotrumpBid();
        return true;
    }
    // 6. Strong hands of 19 HCP: the game jump or the double.
    if (g.bidderHcp >= 19 && nineteenPointHand(s)) return true;
    // 7. A balanced 15 or more with support for the suits their call A left: double.
    return balancedFifteenDouble(s);
}
