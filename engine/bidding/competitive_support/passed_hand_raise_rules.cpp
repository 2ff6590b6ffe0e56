// Passed-hand raises, a shape double and new suits: game in a long suit, a new suit when the
// opponents name none, partner's suit from a passed hand, the rebid major over intermediate
// jump overcalls, the take-out double with the other major, and our suits at the three level.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The current bid is the opponents' own, undoubled.
bool theirBidStands() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != kDoubledMark && !isBidder(g.callBidder) && !isPartner(g.callBidder);
}

// Rules 4 to 7: partner's suits over their intermediate jump overcall, and our top suit.
bool overIntermediateJumpOvercall(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool intermediate = theirConvention("myint_OvercallF");
    const bool quietAfterTheirBid = ourSeatMark() == kUnset &&
                                    theirHighestSuitBid() == kNoStrain &&
                                    !c.theirStrainBlank() && c.ourCallStrain != c.theirStrain;
    // 4. Our rebid major at the three level.
    if (isBidder(c.ourBidder) && c.ourCallStrain == c.ourTopSuit && isPartner(c.ourCaller) &&
        isPartner(g.callBidder) && g.callLevel == '3' && quietAfterTheirBid &&
        rhoIsPassedHand() && c.theirStrain != c.ourBidStrain && c.bidSuitLength >= 5 &&
        !isPassedHand() && g.combinedPoints >= 15 && c.theirBidLevel == '2' &&
        c.ourBidStrain < c.theirBidStrain && intermediate) {
        c.bid(c.ourCallStrain);
        return true;
    }
    const bool passedSupport = isPartner(c.ourBidder) && c.ourCallLevel == '3' &&
                               isPartner(c.ourCaller) && !c.ourSuitNamed() &&
                               g.callLevel == '3' && quietAfterTheirBid &&
                               c.ourCallStrain != kNotrumpLetter && c.bidSuitLength >= 4 &&
                               isPassedHand() && intermediate;
    // 5. A passed hand supports partner's suit, game in a minor below their suit.
    if (passedSupport && c.theirBidLevel == '2' && g.combinedPoints >= 12 &&
        g.callBidder != kDoubledMark && !isPartner(g.callBidder) &&
        c.ourBidStrain == c.ourCallStrain) {
        if (c.ourCallStrain < c.theirBidStrain && c.ourBidStrain < kHeartLetter) {
            sharedGlobal().newBidLevel = '5';
        }
        c.raise(c.ourBidStrain);
        sharedGlobal().bidDecidedFlag = 1;
        return true;
    }
    // 6. A weak passed hand returns to partner's first suit over their three-level bid.
    if (passedSupport && c.theirBidStrain != kNotrumpLetter && c.theirBidLevel == '3' &&
        g.combinedPoints < 10 && isPartner(g.callBidder) && c.ourBidStrain != c.ourCallStrain &&
        !(c.ourBidStrain < kHeartLetter && c.ourCallStrain > 'g' &&
          c.bidSuitLength == c.callSuitLength)) {
        c.raise(c.ourBidStrain);
        sharedGlobal().bidDecidedFlag = 1;
        return true;
    }
    // 7. Our top suit over partner's three-level raise.
    if (isBidder(c.ourBidder) && c.ourBidLevel == '2' && c.theirBidLevel == '1' &&
        g.combinedPoints >= 13 && c.ourCallLevel == '3' && isPartner(c.ourCaller) &&
        c.ourSuitNamed() && g.callLevel == '3' && isPartner(g.callBidder) &&
        isBidder(ourSeatMark()) && theirHighestSuitBid() == kNoStrain &&
        c.ourCallStrain != c.theirStrain && !c.theirStrainBlank() &&
        c.ourBidStrain == c.ourCallStrain && c.ourCallStrain != kNotrumpLetter &&
        c.bidSuitLength >= 5 && !isPassedHand()) {
        c.bid(c.ourTopSuit);
        return true;
    }
    return false;
}

// 8. The take-out double with five cards in the other major; recorded here.
bool takeoutDoubleWithOtherMajor(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ourSuitNamed() || !isMajorLetter(theirHighestSuitBid()) || theirSeatMark() == kUnset ||
        hcpPlusShape() < 13 || !c.callIsPass || isPartner(g.callBidder) ||
        g.callBidder == kDoubledMark || g.callLevel >= '3' || c.longSuit <= 0 ||
        g.bidderHcp < 12 || !atMost(2, c.theirBidStrain) ||
        lengthOf(otherMajorThanTheirStrain()) < 5) {
        return false;
    }
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    saveCallD();
    c.decided = 1;
    c.ended = true;
    return true;
}

// Rule 12: our suits at the three level opposite partner's three-level bid.
void ourSuitsAtThree(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool quiet = g.callLevel == '3' && isPartner(g.callBidder) && !theirSideBidFlag() &&
                       ourSeatMark() == kUnset && theirSavedCallA(kCallLetter) == kUnset;
    // 12.1. Partner's first suit again from a passed hand.
    if (quiet && c.ourCaller == c.ourBidder && g.combinedPoints >= 8 && c.theirStrain > 'g' &&
        c.ourCallStrain < c.ourBidStrain && isPassedHand() && !partnerIsPassedHand() &&
        c.callSuitLength <= c.bidSuitLength + 2) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 12.2. Partner's long last suit, or our own major with a good fit.
    if (quiet && !c.theirStrainBlank() &&
        ((!isBidder(c.ourBidder) && g.combinedPoints >= 12 && c.ourCallStrain != kNotrumpLetter &&
          isPassedHand() && !partnerIsPassedHand() &&
          c.callSuitLength > c.bidSuitLength + 2 && c.callSuitLength >= 6) ||
         (isBidder(c.ourBidder) && c.ourTopSuit >= kHeartLetter && g.combinedPoints >= 16 &&
          c.ourCallStrain == c.ourTopSuit && c.callSuitLength >= 5 &&
          currentSuitCard(2) >= kQueen))) {
        c.raise(c.ourCallStrain);
    }
}

}  // namespace

void passedHandRaiseRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    const char theirTop = theirHighestSuitBid();
    // 1. Game in a long suit with shortness in their suit.
    if (!c.ourSuitNamed() && isPartner(c.ourBidder) && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 10 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.longSuitLetter)) &&
        theirBidStands() && ourSeatMark() == kUnset && g.combinedPoints >= 12 &&
        theirTop != kNoStrain && atMost(1, theirTop)) {
        c.bid('4', c.longSuitLetter);
        return;
    }
    // 2. A new suit when the opponents have named none.
    const char unbid = unbidSuitFiveOrGoodFour();
    if (c.callIsPass && !c.ourSuitNamed() && isPartner(c.ourBidder) && g.callLevel < '4' &&
        theirBidStands() && ourSeatMark() == kUnset && g.bidderHcp >= 13 &&
        theirTop == kNoStrain && rhoIsPassedHand() && isSuitLetter(unbid)) {
        setOurSideFlagB();
        c.bid(unbid);
        return;
    }
    // 3. A passed hand returns to partner's first suit.
    if (!c.callIsPass && !c.ourSuitNamed() && isPartner(c.ourBidder) && g.callLevel < '3' &&
        isPartner(g.callBidder) && ourSeatMark() == kUnset &&
        c.ourCallStrain != kNotrumpLetter && c.ourCallStrain != c.ourBidStrain &&
        !c.theirStrainBlank() && c.ourCallStrain != c.theirStrain &&
        c.theirStrain != c.ourBidStrain && theirTop == kNoStrain && rhoIsPassedHand() &&
        isPassedHand() && c.callSuitLength <= c.bidSuitLength && !stopsTheirSuit()) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 4 to 7. Over their intermediate jump overcall, and our top suit.
    if (overIntermediateJumpOvercall(c)) return;
    // 8. The take-out double with the other major.
    if (takeoutDoubleWithOtherMajor(c)) return;
    // 9. A new suit when support doubles are off.
    if (c.callIsPass && g.callBidder != kDoubledMark && !isBidder(c.ourBidder) &&
        g.callLevel < '3' && g.bidderHcp >= 10 && isSuitLetter(unbid) &&
        theirSeatMark() != kUnset && !ourConvention("mySupportDbF")) {
        c.bid(unbid);
        return;
    }
    // 10. Notrump from a passed hand over their major, or partner's suit raised.
    if (!c.ourSuitNamed() && c.callIsPass && c.theirStrain > 'g' && g.bidderHcp >= 10 &&
        c.ourBidStrain < kHeartLetter && !c.theirStrainBlank() && g.callLevel == '1' &&
        theirBidStands() && theirSideBidFlag() && isPassedHand() && stopsTheirSuitMode0() &&
        isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    if (c.ourCaller == c.ourBidder && g.combinedPoints >= 10 && c.theirStrain > 'g' &&
        g.callLevel == '2' && isPartner(g.callBidder) && c.ourBidStrain < kHeartLetter &&
        !theirSideBidFlag() && isPassedHand() && ourSeatMark() == kUnset &&
        !partnerIsPassedHand() && theirSavedCallA(kCallLetter) == kUnset) {
        c.raise(c.ourCallStrain);
        return;
    }
    // 11. Our long suit over their two-level bid.
    if (c.callIsPass && !c.ourSuitNamed() && !c.theirStrainBlank() &&
        c.theirBidStrain != kNotrumpLetter && c.longSuitLetter != c.theirStrain &&
        c.bidSuitLength <= 1 && g.bidderHcp >= 8 && g.callLevel == '2' && theirBidStands() &&
        !theirSideBidFlag() && atMost(3, c.theirBidStrain) && c.longLength >= 6 &&
        c.longSuitLetter > c.theirStrain && playingTricksLongSuit() + c.longLength >= 8 &&
        theirSavedCallA(kCallLetter) == kUnset) {
        c.bid(c.longSuitLetter);
        return;
    }
    // 12. Our suits at the three level.
    ourSuitsAtThree(c);
}
