// The fifth group of the response cascade: the cue bid of their major and notrump over their
// overcall of partner's minor, then, for a balanced hand without a four-card major, the
// responses to partner's minor: inverted raises, notrump jumps and new minors.

#include <cstdint>

#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/response_services.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// Rule 3: a balanced 11 or 12 opposite partner's unopposed minor; always makes a call.
void balancedElevenOrTwelve(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool inverted = ourConvention("myZelInvMinorR");
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    // 3a. One diamond over one club.
    if (c.ourBidStrain == kClubLetter && diamonds >= 4 && clubs < 4 && cardOf(kDiamondLetter, 1) >= kJack) {
        c.bid(kDiamondLetter);
        return;
    }
    // 3b. Two clubs over one diamond with five clubs and few stoppers.
    if (c.ourBidStrain == kDiamondLetter && c.longestIndex == kClubs && c.longestLen >= 5 &&
        stoppedSuitCount(true) <= 2) {
        c.bid(kClubLetter);
        setOurTwoOverOne();
        return;
    }
    // 3c. 3NT over one diamond with inverted raises and three suits stopped.
    if (c.ourBidStrain == kDiamondLetter && !isPassedHand() && c.ourBidLevel == '1' &&
        g.bidderPoints >= 12 && inverted && stoppedSuitCount(true) >= 3) {
        c.bid(kNotrumpLetter, '3');
        return;
    }
    // 3d. 3NT with a flat twelve whose four-card suit is the only one unstopped.
    if (g.bidderHcp >= 12 && stoppedSuitCount(true) >= 2 && c.longestIndex != 0 &&
        !suitStopper(c.longestIndex) && notFour333() == 0) {
        c.bid(kNotrumpLetter, '3');
        return;
    }
    // 3e. The inverted raise with length in partner's minor.
    if (inverted && ((c.ourBidStrain == kClubLetter && clubs >= 5) ||
                     (c.ourBidStrain == kDiamondLetter && diamonds >= 4))) {
        c.bid(c.ourCallStrain);
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        raiseOurHighestSuitBid(c.ourCallStrain);
        return;
    }
    // 3f. Without inverted raises: the jump raise of diamonds with 13.
    if (!inverted && g.bidderPoints >= 13 && c.ourBidStrain == kDiamondLetter && diamonds >= 5) {
        raiseOurHighestSuitBid(c.ourCallStrain);
        c.bid(c.ourCallStrain, '3');
        setOurJumpBid();
        return;
    }
    // 3g. 2NT with a minor and three suits stopped.
    if (c.ourBidLevel == '1' && !inverted && g.bidderPoints >= 12 &&
        (c.longestIndex == kClubs || c.longestIndex == kDiamonds) && c.longestLen <= 5 &&
        stoppedSuitCount(true) >= 3) {
        c.bid(kNotrumpLetter, '2');
        setJumpShift(kNotrumpLetter);
        return;
    }
    // 3h. Five clubs and 13 over one diamond: two clubs.
    if (g.bidderPoints >= 13 && c.longestIndex == kClubs && clubs >= 5 &&
        c.ourBidStrain == kDiamondLetter && !isPassedHand()) {
        c.bid(c.longestStrain, '1');
        setOurTwoOverOne();
        return;
    }
    // 3i. Otherwise the 2NT jump.
    setJumpShift(kNotrumpLetter);
    c.bid(kNotrumpLetter, '2');
}

}  // namespace

void minorSuitResponseRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool flat = notFour333() == 0 || notFour432() == 0;
    const std::int32_t theirLength = lengthOfSuit(theirLastBidStrainIndex());
    const bool doubleStopper = checkTheirJacobyTransfer(true);

    // 1. Cue bid of their major with a flat opening hand opposite partner's minor.
    if (ourSeatMark() == kUnset && c.theirStrain > 'g' && c.ourBidStrain < kHeartLetter &&
        c.theirBidStrain != kNotrumpLetter && !theirSideBidFlag() && theirLength < 4 &&
        g.bidderHcp >= 12 && flat && g.callLevel == '1') {
        c.bid(c.theirStrain, '1');
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        c.cueRaiseMark = 1;
        return;
    }
    // 2. Notrump over their overcall of partner's minor with their suit held.
    if (c.ourBidStrain < kHeartLetter && ourSeatMark() == kUnset && c.theirStrain != kUnset &&
        c.theirBidStrain != kUnset && c.theirBidStrain != kNotrumpLetter && theirLength < 5) {
        const bool points = (g.bidderPoints == 11 && doubleStopper) || g.bidderPoints == 12 ||
                            (g.bidderPoints >= 11 && notFour333() == 0);
        if (points && g.bidderPoints <= 12 && g.callLevel == '1' &&
            (doubleStopper || theirSuitAJxOrKJx())) {
            c.bidStrain = kNotrumpLetter;
            if (isPassedHand() && g.bidderHcp <= 10 && lhoIsPassedHand()) {
                g.newBidLevel = '1';
            } else {
                g.newBidLevel = '2';
                setJumpShift(kNotrumpLetter);
            }
            c.decided = 1;
            return;
        }
    }
    // The rest is for a balanced hand without a four-card major.
    if (!isBalanced() || lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4) return;
    // 3. A balanced 11 or 12 opposite partner's unopposed minor (Advanced, not Acol).
    if (c.ourBidStrain < kHeartLetter && g.levelAdvanced && ourSeatMark() == kUnset &&
        c.theirStrain == kUnset && (g.bidderHcp == 11 || g.bidderHcp == 12) && g.callLevel == '1' &&
        !ourConvention("myACOLF")) {
        balancedElevenOrTwelve(c);
        return;
    }
    // 4. Short in partner's major after a high overcall: pass.
    if (c.theirStrain != kUnset && g.callLevel >= '3' && isLevelChar(g.callLevel) &&
        ourSeatMark() == partnerLetter() && c.ourBidStrain >= kHeartLetter && g.bidderPoints <= 12 &&
        c.supportLen <= 3) {
        c.pass();
        return;
    }
    // 5. A new minor in competition with 10 to 12.
    const bool clubsShown = c.theirStrain != kClubLetter && c.theirBidStrain != kClubLetter &&
                            lengthOf(kClubLetter) >= 4 && cardOf(kClubLetter, 1) >= kJack;
    const bool diamondsShown = c.theirStrain != kDiamondLetter && c.theirBidStrain != kDiamondLetter &&
                               lengthOf(kDiamondLetter) >= 4 && cardOf(kDiamondLetter, 1) >= kJack;
    if (c.ourBidStrain >= kHeartLetter && c.theirStrain != kUnset && g.bidderPoints >= 10 &&
        g.bidderPoints <= 12 && (clubsShown || diamondsShown) &&
        !(g.auctionFlagG && g.auctionFlagB && c.ourCallMark == kDoubledMark)) {
        c.bid(clubsShown ? kClubLetter : kDiamondLetter, '1');
        return;
    }
    // 6. One diamond over one club with five diamonds and opening values.
    if (c.ourBidStrain == kClubLetter && g.callLevel == '1' && g.bidderHcp >= 13 &&
        c.theirStrain == kUnset && c.longestLen >= 5 && c.longestIndex == kDiamonds) {
        c.bid(kDiamondLetter);
        return;
    }
    // 7. The notrump jump opposite partner's minor with strong twos.
    if (ourConvention("myTwoStrongBidF") && c.ourBidStrain < 'e' && g.callLevel == '1' &&
        g.bidderHcp >= 13 && c.theirStrain == kUnset && c.stoppedSideSuits >= 3 && g.bidderHcp <= 18) {
        c.bidStrain = kNotrumpLetter;
        if (g.bidderHcp >= 16) {
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        setOurSideFlagB();
        setOurSideGameForcing(1);
        c.decided = 1;
    }
}
