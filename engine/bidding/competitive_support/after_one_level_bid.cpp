// After our side's one-level bid: our major after a jump or over their three-level bid, our
// long suit over their two-level bid, partner's long suit again, game opposite a passed
// partner, the cue bid of their suit and the raise of partner's one-level suit.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"

void afterOneLevelBidRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open() || c.ourBidLevel != '1') return;
    const bool acol = ourConvention("myACOLF");
    const bool noMark = ourSeatMark() == kUnset;
    const bool notPartnersNorDoubled = !isPartner(g.callBidder) && g.callBidder != kDoubledMark;
    // 1. Our major after our jump.
    if (isBidder(ourSeatMark()) && isMajorLetter(c.ourTopSuit) && ourSideMadeJumpBid() &&
        g.combinedPoints >= 15 && g.callLevel < '4' && c.bidSuitLength >= 5 &&
        isPartner(g.callBidder) && theirSavedCallA(kCallLetter) == kUnset) {
        c.bid(c.ourTopSuit);
        return;
    }
    // 2. Our major over their three-level pre-empt.
    if (c.bidSuitLength >= 4 && c.callIsPass && noMark && isMajorLetter(c.ourTopSuit) &&
        g.combinedPoints >= 10 && g.callLevel == '3' && g.callStrain < c.ourTopSuit &&
        notPartnersNorDoubled && theirSavedCallA(kCallLevel) == '3' && rhoPassedSinceMyBid() &&
        !acol) {
        c.bid(c.ourTopSuit);
        g.auctionCharC = g.actingLetter;
        return;
    }
    // 3. Our six-card top suit over their two-level bid.
    if (c.bidSuitLength >= 6 && c.callIsPass && noMark && c.ourSuitNamed() &&
        g.combinedPoints >= 10 && g.callLevel == '2' && notPartnersNorDoubled && !acol) {
        c.bid(c.ourTopSuit);
        g.auctionCharC = g.actingLetter;
        g.bidDecidedFlag = 1;
        return;
    }
    // 4. Partner's six-card suit again at the two level.
    if (c.ourCaller == c.ourBidder && noMark && g.combinedPoints >= 9 && g.callLevel == '2' &&
        notPartnersNorDoubled && c.callSuitLength >= 6 && !acol) {
        c.raise(c.ourCallStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    const bool theirBidStands = notPartnersNorDoubled && !isBidder(g.callBidder);
    // 5. Partner's major at the three level over their three-level bid.
    if (!isBidder(c.ourBidder) && c.bidSuitLength >= 3 && c.ourBidStrain > 'g' && c.callIsPass &&
        noMark && g.combinedPoints >= 10 && g.callLevel == '3' && theirBidStands &&
        c.theirBidLevel == '3' && !acol) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 6. Partner's suit raised at the two level.
    if (!isBidder(c.ourBidder) && c.bidSuitLength >= 4 && c.callIsPass && noMark &&
        g.combinedPoints >= 10 && g.callLevel == '2' && theirBidStands &&
        (c.ourBidStrain >= kDiamondLetter || acol)) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 7. Our long suit under Acol over partner's three-level call.
    if (isBidder(c.ourBidder) && c.bidSuitLength >= 5 && acol && noMark &&
        g.combinedPoints >= 10 && g.callLevel == '3' && isPartner(g.callBidder) &&
        c.callSuitLength < 3) {
        c.bid(c.ourBidStrain);
        return;
    }
    // 8. Partner's five-card suit at the three level.
    if (isPartner(c.ourBidder) && c.bidSuitLength < 3 && noMark && g.combinedPoints >= 10 &&
        g.callLevel == '3' && isPartner(g.callBidder) && c.callSuitLength >= 5) {
        c.raise(c.ourCallStrain);
        return;
    }
    const bool ourStrongSeat = !isPartner(c.ourBidder) && c.ourSuitNamed() &&
                               isBidder(ourSeatMark()) && g.callLevel < '3' &&
                               theirSavedCallA(kCallLetter) == kUnset;
    // 9. Game in our suit opposite a passed partner.
    if (ourStrongSeat && g.combinedPoints == 19 && partnerIsPassedHand()) {
        setOurJumpBid();
        c.bid('4', c.ourTopSuit);
        return;
    }
    // 10. The cue bid of their suit with 17 points.
    if (ourStrongSeat && g.combinedPoints >= 17) {
        c.bid(c.theirBidStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return;
    }
    // 11. Partner's one-level suit raised with four good cards.
    if (c.theirBidLevel == '2' && c.bidSuitLength < 3 && isPartner(c.ourBidder) &&
        !c.ourSuitNamed() && isPartner(g.callBidder) && g.combinedPoints >= 10 &&
        g.callLevel == '1' && c.callSuitLength >= 4 && currentSuitCard(1) >= kJack &&
        theirSavedCallA(kCallLetter) == kUnset) {
        c.raise(c.ourCallStrain);
    }
}
