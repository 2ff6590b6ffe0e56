// Responder's suit again and raises of partner's rebid: partner's first suit over the
// opponents' one-level bid, our major after a jump, the ace cue bid, partner's suit over their
// 1NT, notrump over partner's two-level suit, and partner's long suit at the two or three level.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Rules 6 and 7: partner's major again at the two level over their one-level bid.
bool partnersMajorAtTwo(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '2' || !c.callIsPass || g.callStrain == kNotrumpLetter ||
        isPartner(g.callBidder) || g.callBidder == kDoubledMark || isBidder(g.callBidder) ||
        c.ourSuitNamed() || c.theirBidLevel != '1' || isBidder(c.ourBidder) ||
        c.bidSuitLength < 3 || c.ourBidStrain <= 'g' || theirSideBidFlag() ||
        ourConvention("myACOLF")) {
        return false;
    }
    // 6. Without our seat mark.
    if (g.combinedPoints >= 13 && ourSeatMark() == kUnset) {
        c.raise(c.ourBidStrain);
        return true;
    }
    // 7. With it, a jump to the three level below partner's suit.
    if (g.combinedPoints >= 14 && ourSeatMark() != kUnset) {
        if (g.callStrain < c.ourBidStrain) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.raise(c.ourBidStrain);
        return true;
    }
    return false;
}

}  // namespace

void responderSuitAgainRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    const bool quietOpponents = !theirSideBidFlag();
    // 1. Partner's first suit again after partner's rebid over their one-level bid.
    if (!c.ourSuitNamed() && !c.theirStrainBlank() && !isBidder(c.ourBidder) &&
        c.ourBidStrain > c.ourCallStrain && isPartner(g.callBidder) && g.callLevel <= '3' &&
        c.theirBidLevel == '1' && g.combinedPoints >= 6 && ourSeatMark() == kUnset &&
        c.bidSuitLength >= c.callSuitLength && quietOpponents) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 2. Our major after our jump, at the three level.
    if (g.combinedPoints >= 16 && isBidder(ourSeatMark()) && isMajorLetter(c.ourTopSuit) &&
        c.ourCallLevel == '3' && isBidder(c.ourBidder) && g.callLevel == '3' &&
        ourSideMadeJumpBid() && theirHighestSuitBid() != kNoStrain) {
        c.bid(c.ourTopSuit);
        return;
    }
    // 3. A cue bid of an ace with a void in their suit.
    if (g.combinedPoints >= 19 && c.theirBidStrain != kNotrumpLetter &&
        isBidder(ourSeatMark()) && c.ourSuitNamed() && c.ourCallLevel == '3' &&
        isBidder(c.ourBidder) && g.callLevel < '5' && c.theirBidLevel == '1' &&
        isSuitLetter(c.theirBidStrain) && lengthOf(c.theirBidStrain) == 0 && aceCount() >= 2 &&
        quietOpponents) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            c.bid('1', cue);
            return;
        }
    }
    // 4. Partner's five-card suit over their 1NT.
    if (g.callLevel == '1' && g.callStrain == kNotrumpLetter && !isBidder(g.callBidder) &&
        !isPartner(g.callBidder) && !isDoubledMark(g.callBidder) && g.combinedPoints >= 9 &&
        c.theirBidder != kUnset && ourSeatMark() == kUnset && !c.ourSuitNamed() &&
        c.callIsPass && !isBidder(c.ourBidder) && c.bidSuitLength >= 5 && theirSideBidFlag()) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 5. Notrump over partner's two-level suit with their suit stopped.
    if (g.callLevel == '2' && g.callStrain != kNotrumpLetter && isPartner(g.callBidder) &&
        !c.ourSuitNamed() && g.bidderHcp >= 15 && c.theirBidLevel == '1' &&
        ourSeatMark() == kUnset && c.ourCallStrain < c.theirBidStrain && stopsTheirSuit() &&
        quietOpponents && isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // 6 and 7. Partner's major again at the two level.
    if (partnersMajorAtTwo(c)) return;
    // 8. Partner's six-card suit again at the three level.
    if (g.callLevel == '3' && c.callIsPass && g.callStrain != kNotrumpLetter &&
        !isPartner(g.callBidder) && !isBidder(g.callBidder) && g.callBidder != kDoubledMark &&
        c.ourSuitNamed() && g.combinedPoints >= 10 && !isBidder(c.ourBidder) &&
        c.bidSuitLength >= 6 && g.callStrain < c.ourBidStrain && ourSeatMark() == kUnset &&
        quietOpponents &&
        (c.ourBidStrain >= kDiamondLetter ||
         (c.ourBidStrain == kClubLetter && ourConvention("myACOLF")))) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 9. Our long suit over partner's 1NT under Acol.
    if (g.callLevel == '1' && c.ourCallStrain == kNotrumpLetter && isPartner(g.callBidder) &&
        !c.ourSuitNamed() && g.combinedPoints >= 17 && isBidder(c.ourBidder) &&
        c.bidSuitLength >= 5 && ourConvention("myACOLF") && ourSeatMark() == kUnset &&
        quietOpponents) {
        c.bid(c.ourBidStrain);
        return;
    }
    // 10. Our suit again over partner's lower two-level bid.
    if (g.callLevel == '2' && c.ourCallStrain < c.ourBidStrain && isPartner(g.callBidder) &&
        !c.ourSuitNamed() && !isBidder(c.ourBidder) && c.callSuitLength <= c.bidSuitLength &&
        theirSideBidFlag() && ourSavedCallA(kCallLetter) == c.ourBidder &&
        c.ourBidStrain > kClubLetter) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 11. Partner's hearts raised under negative doubles.
    if (c.callSuitLength >= 3 && c.theirBidStrain < kHeartLetter && g.combinedPoints >= 13 &&
        c.theirBidder != kUnset && g.callLevel == '1' && c.ourCallStrain == kHeartLetter &&
        isPartner(g.callBidder) && !c.ourSuitNamed() && isBidder(c.ourBidder) &&
        quietOpponents && ourConvention("myNegDblF") && ourSeatMark() == kUnset) {
        c.raise(kHeartLetter);
        return;
    }
    // 12. Partner's two-level major raised with long support.
    const bool voidOrSingletonAce = hasVoid() || hasSingletonAce();
    if (isMajorLetter(c.ourTopSuit) &&
        ((c.callSuitLength >= 6 && g.combinedPoints >= 16) ||
         (c.callSuitLength == 5 && g.combinedPoints == 18 && voidOrSingletonAce)) &&
        c.theirBidder == kUnset && g.callLevel == '2' && isPartner(g.callBidder) &&
        isBidder(c.ourBidder)) {
        c.raise(c.ourCallStrain);
        return;
    }
    // 13. Partner's major again over partner's minor call.
    if (c.ourCaller == c.ourBidder && !c.ourSuitNamed() && g.combinedPoints >= 6 &&
        c.ourBidStrain > 'g' && c.ourCallStrain < kHeartLetter && g.callStrain < c.ourBidStrain &&
        c.callSuitLength <= c.bidSuitLength + 1 && ourSeatMark() == kUnset && quietOpponents) {
        c.raise(c.ourBidStrain);
    }
}
