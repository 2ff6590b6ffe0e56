// The last support rules: our long suit or the take-out answer after partner's call in their
// strain, our long top suit at the four level, the penalty double of their two-level bid,
// partner's suit after a jump or their cue bid, our long suit after partner's notrump, and
// notrump after the opponents' double.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"

namespace {

// Rule 4: our long top suit at the four level over partner's minor.
bool longTopSuitAtFour(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirBidLevel >= '3' && g.combinedPoints >= 16 && c.ourCallStrain != c.theirStrain &&
        c.ourTopSuit == c.longSuitLetter && c.longLength >= 5 && theirSeatMark() != kUnset &&
        g.callBidder == c.ourCaller && isPartner(g.callBidder) && g.callStrain < kHeartLetter &&
        g.callLevel == '4' && stopsTheirSuit() && !isGameContract()) {
        c.bid(c.ourTopSuit);
        return true;
    }
    return false;
}

// Rule 5: our long top suit over partner's two-level major rebid.
bool longTopSuitOverPartnersMajor(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ourCallStrain == c.ourBidStrain && g.combinedPoints >= 17 &&
        c.ourCaller != c.ourBidder && c.theirBidder == kUnset &&
        c.longSuitLetter == c.ourTopSuit && c.longLength >= 5 && g.callStrain >= kHeartLetter &&
        g.callLevel == '2') {
        c.bid(c.ourTopSuit);
        return true;
    }
    return false;
}

// Rules 1 to 5: partner's call in their strain, and our long top suit.
void afterPartnersCallInTheirStrain(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersCue = c.ourCallStrain == c.theirStrain && theirSeatMark() != kUnset &&
                             !stopsTheirSuit() && !c.callIsPass;
    // 1. Our long suit after partner's call in their strain.
    if (partnersCue && c.longSuitLetter != c.theirStrain && g.callBidder == c.ourCaller &&
        c.longLength > 0 &&
        (isPartner(g.callBidder) || ourSavedCallA(kCallLetter) == c.ourBidder)) {
        c.bid(c.longSuitLetter);
        return;
    }
    const bool takeoutAnswer = partnersCue && c.longSuit == 0 && g.callBidder == c.ourCaller &&
                               isPartner(c.ourCaller) && !isGameContract() &&
                               !c.ourSuitNamed();
    // 2. Our bid suit instead of a lower take-out answer.
    if (takeoutAnswer && c.ourCaller == c.ourBidder && g.callLevel < '4') {
        char answer = kNoStrain;
        if (takeoutDoubleResponse(c.ourBidStrain, answer) != 0 && answer < c.ourBidStrain &&
            c.ourCallStrain < c.ourBidStrain && c.bidSuitLength >= 4) {
            c.raise(c.ourBidStrain);
            return;
        }
    }
    // 3. The take-out answer itself.
    if (takeoutAnswer && g.callLevel < '5') {
        char answer = kNoStrain;
        if (takeoutDoubleResponse(c.ourBidStrain, answer) != 0 && answer != kNoStrain) {
            c.bid(answer);
            return;
        }
    }
    // 4 and 5, in either order: the levels they need differ.
    if (longTopSuitAtFour(c)) return;
    longTopSuitOverPartnersMajor(c);
}

// Rules 6 and 7: short in our side's suits over their two-level bid.
bool shortInOurSuits(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool shape = c.callSuitLength < 2 && c.theirStrain < c.ourBidStrain &&
                       c.bidSuitLength < 2 && c.ourCallStrain != c.ourBidStrain &&
                       c.ourCallStrain != c.theirStrain && c.longSuitLetter != c.theirStrain &&
                       theirSeatMark() != kUnset && g.callBidder == c.ourCaller &&
                       g.callLevel < '4' && stopsTheirSuit() &&
                       ourSavedCallA(kCallLetter) == c.ourBidder;
    // 6. Our own long suit.
    if (shape && c.theirBidLevel >= '2' && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 9) {
        c.bid(c.longSuitLetter);
        sharedGlobal().bidDecidedFlag = 1;
        return true;
    }
    // 7. The penalty double of their two-level bid.
    if (shape && c.theirBidLevel == '2' && enoughTricksInContractSuit() &&
        lengthCoversCallLevel() && theirSavedCallA(kCallLetter) == c.theirBidder &&
        !ourConvention("myint_OvercallF")) {
        c.doubleHere();
        return true;
    }
    return false;
}

}  // namespace

void lastSupportRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    afterPartnersCallInTheirStrain(c);
    if (!c.open() || shortInOurSuits(c) || !c.open()) return;
    // 8. Our long suit with a void in their suit after our jump.
    if (c.ourSuitNamed() && g.combinedPoints >= 15 && isBidder(ourSeatMark()) &&
        c.callSuitLength >= 5 && c.theirBidLevel == '1' && c.ourCallStrain == c.ourBidStrain &&
        c.longSuitLetter != c.theirStrain && isPartner(g.callBidder) && g.callLevel == '3' &&
        ourSideMadeJumpBid() && theirSavedCallA(kCallLevel) < '2' && hasVoid() &&
        suitWithLength(0) == c.theirBidStrain) {
        c.bid(c.longSuitLetter);
        return;
    }
    // 9. Partner's suit after our jump, without negative doubles or their Michaels.
    if (!c.ourSuitNamed() && g.combinedPoints >= 10 && theirSeatMark() != kUnset &&
        c.theirBidLevel == '1' && c.ourCallStrain == c.ourBidStrain &&
        theirSavedCallA(kCallLetter) == c.theirBidder && c.longSuitLetter != c.theirStrain &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark && ourSideMadeJumpBid() &&
        g.callLevel == '3' && c.callSuitLength >= 3 && theirSavedCallA(kCallLevel) < '4' &&
        c.ourBidder == c.ourCaller && !ourConvention("myNegDblF") &&
        !theirConvention("myMichaelsCueBF")) {
        c.raise(c.ourCallStrain);
        return;
    }
    // 10. Partner's call in their strain, our side with no suit named and the bidder a passed
    // hand: the continuations with doubles make the call and the routine ends.
    if (!c.ourSuitNamed() && ourSideBidFlag() && isPartner(c.ourBidder) &&
        c.ourBidStrain == kUnset && c.ourCallStrain == c.theirStrain && isPartner(g.callBidder) &&
        isPassedHand()) {
        continuationRulesWithDoubles();
        c.ended = true;
        return;
    }
    const bool quietSideNoDouble = !anOpponentHasDoubled() && theirSeatMark() != kUnset;
    const char theirTop = theirHighestSuitBid();
    // 11. Our long suit after partner's notrump.
    if (c.longLength >= 5 && !c.ourSuitNamed() && playingTricksLongSuit() + c.longLength >= 9 &&
        g.combinedPoints >= 16 && theirSeatMark() != kUnset &&
        (c.theirBidLevel == '1' || (c.theirBidLevel == '2' && c.theirBidStrain < c.longSuitLetter)) &&
        c.ourCallStrain == kNotrumpLetter && theirSavedCallA(kCallLetter) == kUnset &&
        c.longSuitLetter != c.theirStrain && !isPartner(g.callBidder) &&
        g.callBidder != kDoubledMark && g.callLevel < '3' && c.ourBidder != c.ourCaller) {
        c.bid(c.longSuitLetter);
        return;
    }
    // 12. A passed hand repeats partner's long suit.
    if (c.longLength >= 5 && !c.ourSuitNamed() && c.ourCaller == c.ourBidder &&
        c.ourCallStrain == c.longSuitLetter && g.combinedPoints >= 9 &&
        theirSeatMark() != kUnset && isPassedHand() &&
        theirSavedCallA(kCallLetter) == c.theirBidder && c.longSuitLetter != c.theirStrain &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark && g.callLevel < '4' &&
        lhoIsPassedHand()) {
        c.bid(c.ourCallStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 13. Partner's suit after their cue bid below partner's call.
    if (!c.ourSuitNamed() && c.ourCallStrain == c.theirBidStrain &&
        c.theirBidLevel < c.ourCallLevel && isPartner(ourSeatMark()) && isPassedHand() &&
        c.ourCaller == c.ourBidder && c.longSuitLetter != c.theirStrain &&
        isPartner(g.callBidder) && g.callLevel < '4' && c.bidSuitLength >= 3) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 14. Our top suit after their cue bid below partner's call.
    if (c.ourCallStrain == c.theirBidStrain && c.ourSuitNamed() &&
        c.theirBidLevel < c.ourCallLevel && theirSeatMark() != kUnset &&
        c.ourCaller != c.ourBidder && isPartner(g.callBidder) && g.callLevel < '4' &&
        c.bidSuitLength >= 4 && firstSideSuitWithHonour() == c.ourCallStrain) {
        c.bid(c.ourTopSuit);
        return;
    }
    // 15. Our long suit with shortness in their major.
    if (!c.ourSuitNamed() && isMajorLetter(theirTop) && theirSeatMark() != kUnset &&
        c.ourCaller != c.ourBidder && !isPartner(g.callBidder) &&
        g.callBidder != kDoubledMark && g.callLevel < '4' && c.longSuit > 0 &&
        c.bidSuitLength >= 6 && g.combinedPoints >= 18 &&
        firstSideSuitWithHonour() == kNoStrain &&
        (lengthOf(c.theirStrain) == 0 ||
         (lengthOf(c.theirStrain) == 1 && cardOf(c.theirStrain, 1) != kKing &&
          cardOf(c.theirStrain, 1) != kQueen && cardOf(c.theirStrain, 1) != kJack))) {
        c.bid(c.longSuitLetter);
        return;
    }
    // 16. Our suit again after their double.
    if (!c.ourSuitNamed() && theirSeatMark() != kUnset && c.ourCallStrain != kNotrumpLetter &&
        c.ourCaller == c.ourBidder && c.ourCallStrain < c.ourBidStrain &&
        g.callBidder == kDoubledMark && anOpponentHasDoubled() && g.callLevel < '4' &&
        c.callSuitLength + 2 <= c.bidSuitLength) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 17. Our suit after partner's notrump.
    if (!c.ourSuitNamed() && quietSideNoDouble && c.ourCallStrain == kNotrumpLetter &&
        isPartner(g.auctionCharC) && g.callLevel < '3' && c.bidSuitLength >= 4 &&
        g.combinedPoints >= 7) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 18. Partner's major again.
    if (!c.ourSuitNamed() && !isBidder(c.ourBidder) && c.ourBidStrain > 'g' &&
        c.ourCallStrain < c.ourBidStrain && quietSideNoDouble &&
        c.ourCallStrain != kNotrumpLetter && g.auctionCharC == '0' && g.callLevel < '4' &&
        c.callSuitLength <= c.bidSuitLength && g.combinedPoints >= 7) {
        c.raise(c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    // 19. Our minor at the four level.
    if (c.ourSuitNamed() && isBidder(c.ourBidder) && c.ourBidStrain < kHeartLetter &&
        c.ourBidStrain == c.ourCallStrain && quietSideNoDouble && isBidder(g.auctionCharC) &&
        g.callLevel == '4' && c.theirBidLevel == '1' && c.bidSuitLength >= 5 &&
        g.combinedPoints >= 15 && theirSavedCallA(kCallLetter) == kUnset) {
        c.bid(c.ourCallStrain);
        return;
    }
    // 20. Notrump after the opponents' double, their suit held twice.
    if (!c.ourSuitNamed() && isBidder(c.ourBidder) && c.ourBidStrain != c.ourCallStrain &&
        theirSeatMark() != kUnset && g.auctionCharC == '0' && anOpponentHasDoubled() &&
        g.callLevel < '3' && c.theirBidLevel == '1' && c.bidSuitLength >= 5 &&
        theirSavedCallA(kCallLetter) == kDoubledMark && g.callBidder == kDoubledMark &&
        doubleStopperInTheirSuit()) {
        c.bid(kNotrumpLetter);
    }
}
