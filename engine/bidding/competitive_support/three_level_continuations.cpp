// Three-level continuations and notrump with all suits held: partner's major with a good
// balanced hand, a jump in our long suit, our suit after partner's three-level call or their
// two-level competition, our long suit when their three-level bid stands doubled, partner's
// major again, and notrump with the suits stopped.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Rules 9 and 10, while our side has named no suit: notrump, or partner's suit.
void notrumpWithSuitsHeld(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    // 9. Notrump over our one-level call with their suit stopped.
    if (!isPartner(g.callBidder) && g.callBidder != kDoubledMark && isBidder(c.ourBidder) &&
        c.ourCallLevel == '1' && g.callLevel == '2' && lhoIsPassedHand() && stopsTheirSuit()) {
        c.bid(kNotrumpLetter);
        return;
    }
    if (c.stopperScope == 3 && c.stoppedCount >= 3 &&
        ourSavedCallA(kCallLetter) == c.ourBidder && isPartner(g.callBidder) &&
        !isBidder(c.ourBidder) && c.ourCallLevel == '3' && c.ourCallStrain == c.ourBidStrain &&
        g.callLevel == '3' && lhoIsPassedHand() && theirSeatMark() != kUnset &&
        g.bidderHcp >= 10 && stopsTheirSuit() && !hasVoid() && ourSideMadeJumpBid()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // 10. Notrump after partner's redouble, with a weak notrump played.
    if (g.callLevel <= '2' && c.stopperScope == 3 && c.stoppedCount == 4 &&
        isPartner(g.redoublerLetter) && !isPartner(g.callBidder) &&
        g.callBidder != kRedoubledMark && isBidder(c.ourBidder) &&
        c.ourCaller == kRedoubledMark && theirSideBidFlag() && g.bidderHcp >= 15 &&
        stopsTheirSuit() && !hasVoid() && ourConvention("myT12_14")) {
        c.bid(kNotrumpLetter);
        return;
    }
    const bool lowAfterPartnersBid = g.callLevel < '3' && g.callBidder != kDoubledMark &&
                                     !isBidder(c.ourBidder);
    // 10.1. Partner's suit with four cards and no long suit of our own.
    if (lowAfterPartnersBid && c.longSuit == 0 && isPartner(ourSeatMark()) &&
        g.combinedPoints >= 13 && c.bidSuitLength >= 4) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 10.2. Notrump with their suit stopped and no shortness.
    if (lowAfterPartnersBid && ourSeatMark() == kUnset && g.combinedPoints >= 10 &&
        theirHighestSuitBid() != kNoStrain && stopsTheirSuit() && !hasVoid() &&
        !hasSingleton()) {
        c.bid(kNotrumpLetter);
    }
}

}  // namespace

void threeLevelContinuationRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // 1. Partner's two-level major with a good unbalanced hand, outside forcing 1NT and Acol.
    if (isMajorLetter(c.ourTopSuit) && c.ourCallLevel == '2' && c.theirBidder == kUnset &&
        g.bidderPoints >= 16 && c.stoppedCount == 3 && c.stopperScope == 3 &&
        notFive332() != 0 && !ourConvention("myForcing1NTF") && !ourConvention("myACOLF")) {
        c.bid(c.ourCallStrain);
        return;
    }
    // 2. A jump in our good long suit over partner's one-level bid.
    if (!c.ourSuitNamed() && c.ourCallLevel == '1' && g.callLevel == '1' &&
        isPartner(g.callBidder) && c.longLength >= 6 && cardOf(c.longSuitLetter, 2) >= kJack &&
        g.bidderPoints >= 16 && c.callSuitLength < 4 && ourSeatMark() == kUnset) {
        setOurJumpBid();
        c.bid('3', c.longSuitLetter);
        return;
    }
    // 3. Our suit after partner's three-level call, game in a long minor.
    if (c.ourSuitNamed() && c.ourCallLevel == '3' && isPartner(g.callBidder) &&
        c.longLength >= 5 && g.combinedPoints >= 19 && isBidder(ourSeatMark())) {
        if (isMinorLetter(c.ourTopSuit) && c.longLength >= 6 && g.combinedPoints >= 22) {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        c.bid(c.ourTopSuit);
        return;
    }
    // 4. Our suit after their two-level competition with their suit held.
    if (c.ourSuitNamed() && c.callIsPass && theirSideBidFlag() && g.callLevel == '2' &&
        !isPartner(g.callBidder) && !isDoubledMark(g.callBidder) && !isBidder(g.callBidder) &&
        ourSeatMark() == kUnset && theirSavedCallA(kCallLetter) != kUnset &&
        stopsTheirSuitMode0()) {
        c.bid(c.ourTopSuit);
        g.bidDecidedFlag = 1;
        return;
    }
    // 5. Our long suit when their three-level bid stands doubled, not vulnerable.
    if (c.ourBidLevel == '1' && c.theirBidLevel == '3' && c.ourCaller == kDoubledMark &&
        g.callBidder == kDoubledMark && c.theirBidStrain != kNotrumpLetter && c.longLength > 0 &&
        !isBidder(c.ourBidder) && c.longSuitLetter != c.theirBidStrain &&
        theirSavedCallA(kCallLetter) == kUnset && !theirSideVulnerable() &&
        ourSeatMark() == kUnset && !partnerHasDoubled()) {
        c.bid(c.longSuitLetter);
        g.bidDecidedFlag = 1;
        return;
    }
    // 6. Partner's three-level major again after our jump.
    if (!c.ourSuitNamed() && c.ourCallLevel == '3' && c.ourCallStrain > 'g' &&
        ourSavedCallA(kCallLetter) == c.ourBidder && g.callLevel == '3' &&
        isPartner(g.callBidder) && c.longLength >= 5 && g.combinedPoints >= 13 &&
        theirSeatMark() != kUnset && theirSavedCallA(kCallLetter) != kDoubledMark &&
        ourSideMadeJumpBid()) {
        c.raise(c.ourCallStrain);
        return;
    }
    // 7. Our top suit after our jump, below game.
    if (c.ourSuitNamed() && c.ourBidLevel == '1' && !isPartner(c.ourBidder) &&
        isBidder(ourSeatMark()) && g.combinedPoints >= 19 &&
        theirSavedCallA(kCallLetter) != kUnset && ourSideMadeJumpBid() && !isGameContract()) {
        c.bid(c.ourTopSuit);
        return;
    }
    // 8. Partner's major under a three-level contract in partner's minor.
    if (!c.ourSuitNamed() && ourSavedCallA(kCallLetter) == c.ourBidder &&
        isPartner(g.callBidder) && c.ourBidStrain > 'g' && c.ourCallLevel == '3' &&
        c.ourCallStrain < kHeartLetter && g.callLevel == '3' &&
        c.callSuitLength <= c.bidSuitLength && ourSeatMark() == kUnset) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 9 and 10. Notrump with the suits held, or partner's suit.
    if (!c.ourSuitNamed()) notrumpWithSuitsHeld(c);
}
