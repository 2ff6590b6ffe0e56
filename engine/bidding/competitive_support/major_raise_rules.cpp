// Major raises, weak suit choices and three-level raises: our major when the others pass, the
// jump to game in our rebid major, our long suit over their minor, raises of partner's suit
// and of partner's one- or two-level major, and our top suit over their three-level bid.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Rule 7 and its two fallbacks: our top suit, our bid suit, or our long suit.
bool topSuitAfterPartnersCallInTheirStrain(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ourCallStrain == c.theirBidStrain && c.ourSuitNamed() && !isPartner(g.callBidder) &&
        g.combinedPoints >= 15 && g.callLevel < '5') {
        c.bid(c.ourTopSuit);
        return true;
    }
    const bool weakOverPartnersOne = !c.ourSuitNamed() && c.callSuitLength < 4 &&
                                     isPartner(g.callBidder) && g.callLevel == '1' &&
                                     g.bidderHcp < 15;
    if (weakOverPartnersOne && c.longSuit == 0 && ourConvention("myACOLF")) {
        c.bid(c.ourBidStrain);
        return true;
    }
    if (weakOverPartnersOne && c.longSuitLetter != c.theirStrain && c.longSuit > 0 &&
        c.ourCallStrain != kNotrumpLetter && c.ourCaller != kDoubledMark) {
        c.bid(c.longSuitLetter);
        return true;
    }
    return false;
}

// Rules 8 to 10, while our side has named no suit: partner's major or suit again.
void raisesOfPartnersSuit(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    // 8. Partner's major again after their two-level overcall.
    if (c.theirStrain != kUnset && c.bidSuitLength >= 3 && c.ourBidStrain > 'g' &&
        g.callStrain < c.ourBidStrain && ourSavedCallA(kCallLevel) == '2' &&
        isPartner(c.ourBidder) && !isPartner(g.callBidder) && !isBidder(g.callBidder) &&
        !isDoubledMark(g.callBidder) && g.callLevel == '2' && c.callIsPass &&
        g.combinedPoints >= 13) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 9. Partner's major raised at the three level after our overcall.
    if (c.theirStrain != kUnset && c.bidSuitLength >= 2 && g.michaelsBidderLetter() != kUnset &&
        c.ourBidStrain >= kHeartLetter && c.ourBidStrain >= g.callStrain &&
        ourSavedCallA(kCallLevel) == '3' && isPartner(c.ourBidder) &&
        c.ourCaller == c.ourBidder &&
        (isPartner(g.callBidder) || c.ourCallStrain > g.callStrain) && g.callLevel == '3' &&
        c.ourCallStrain == c.ourBidStrain && g.combinedPoints >= 13 && ourSeatMark() == kUnset) {
        c.raise(c.ourCallStrain);
        return;
    }
    // 10. Partner's two-level suit raised after our minor, without limit raises.
    if (!c.theirStrainBlank() && c.ourBidStrain < kHeartLetter &&
        ourSavedCallA(kCallLevel) == '2' && isBidder(c.ourBidder) &&
        c.ourCaller != c.ourBidder && isPartner(g.callBidder) && g.callLevel == '2' &&
        c.ourCallStrain != c.ourBidStrain && ourSeatMark() == kUnset && c.callSuitLength >= 3 &&
        !ourConvention("myLmtRF") &&
        ((c.ourCallStrain == kHeartLetter && ourConvention("myNegDblF")) ||
         (c.longLength < 5 && c.longSuit >= kClubs))) {
        c.raise(c.ourCallStrain);
    }
}

}  // namespace

void majorRaiseRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // 1. Our major at the three level when everyone else has passed.
    if (c.theirBidLevel == '3' && g.combinedPoints >= 16 && ourSeatMark() == kUnset &&
        c.ourTopSuit >= kHeartLetter && c.ourCallLevel == '3' && isBidder(c.ourBidder) &&
        g.callLevel <= '3' && theirHighestSuitBid() == kNoStrain && partnerIsPassedHand() &&
        rhoIsPassedHand()) {
        c.bid('1', c.ourTopSuit);
        return;
    }
    // 2. The jump to game in our rebid major with their suit held twice.
    if (g.auctionCharB == kUnset && isBidder(ourSeatMark()) && isMajorLetter(c.ourTopSuit) &&
        c.ourCallLevel == '2' && isBidder(c.ourBidder) &&
        (isPartner(g.callBidder) || g.callStrain < c.ourTopSuit) && g.callLevel == '2' &&
        g.combinedPoints >= 17 && c.ourBidStrain == c.ourTopSuit &&
        theirSavedCallA(kCallLetter) == kUnset && doubleStopperInTheirSuit()) {
        setOurJumpBid();
        c.bid('4', c.ourTopSuit);
        return;
    }
    // 3. Our own long suit over partner's minor, short in their contract suit.
    if (c.ourBidStrain < kHeartLetter && g.combinedPoints >= 13 && ourSeatMark() == kUnset &&
        c.callIsPass && isPartner(c.ourBidder) && g.callLevel == '1' && c.longLength >= 6 &&
        cardOf(c.longSuitLetter, 2) >= kTen && !c.theirStrainBlank() && !isBidder(g.callBidder) &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark && theirSideBidFlag() &&
        g.callStrain != kNotrumpLetter && atMost(1, g.callStrain)) {
        c.bid('1', c.longSuitLetter);
        return;
    }
    // 4. Partner's suit raised with a good holding under their contract.
    if (theirHighestSuitBid() != kNoStrain && c.ourBidStrain != c.ourCallStrain &&
        g.combinedPoints >= 16 && ourSeatMark() == kUnset && !isPartner(c.ourBidder) &&
        c.longLength == 5 && g.callLevel <= '2' && !c.theirStrainBlank() &&
        !isBidder(g.callBidder) && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        g.callStrain != kNotrumpLetter && c.callSuitLength >= 3 && currentSuitCard(1) >= kQueen &&
        g.callStrain > c.ourCallStrain) {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // 5. Partner's one-level major raised from a minor hand.
    if (!c.ourSuitNamed() && g.callLevel == '1' && isPartner(g.callBidder) &&
        g.callStrain != c.theirBidStrain && g.callStrain != c.theirStrain &&
        isMajorLetter(c.ourCallStrain) && c.callSuitLength >= 3 && c.longSuit >= kClubs &&
        c.longLength < 6) {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // 6. Partner's six-card two-level major raised outside Acol.
    if (isMajorLetter(c.ourTopSuit) && g.callLevel == '2' && isPartner(g.callBidder) &&
        c.theirBidder == kUnset && c.ourCallStrain == c.ourTopSuit && c.callSuitLength >= 6 &&
        currentSuitCard(4) == kJack && g.bidderHcp >= 11 && g.combinedPoints >= 13 &&
        !ourConvention("myACOLF")) {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // 7. Our top suit after partner's call in their bid strain, or a weak suit choice.
    if (topSuitAfterPartnersCallInTheirStrain(c)) return;
    // 8 to 10. Raises of partner's suit while our side has named no suit.
    if (!c.ourSuitNamed()) {
        raisesOfPartnersSuit(c);
        if (!c.open()) return;
    }
    // 11. Our top suit over their three-level bid.
    if (c.ourSuitNamed() && !c.theirStrainBlank() && isBidder(c.ourBidder) &&
        !isPartner(g.callBidder) &&
        (g.callLevel < '4' ||
         (g.callLevel == '4' && c.theirStrain < c.ourTopSuit && g.combinedPoints >= 20)) &&
        c.longLength >= 5 && cardOf(c.longSuitLetter, 2) >= kTen && g.combinedPoints >= 18 &&
        (c.theirBidLevel == '3' || c.theirBidLevel == '4') && rhoIsPassedHand() &&
        ourSeatMark() == kUnset) {
        c.bid(c.ourTopSuit);
    }
}
