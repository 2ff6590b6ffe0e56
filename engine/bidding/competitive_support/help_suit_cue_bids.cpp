// The last bidder's own suit, help-suit cue bids and game raises: our recorded major again, a
// minor game after our jump, 3NT with their suits held, the control cue bid, our suit after
// partner's cue bid, notrump or our suit over partner's two-level suit, and game raises.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The current call is an opponent's undoubled bid.
bool opponentsBidStands() {
    const AGlobal& g = sharedGlobal();
    return !isBidder(g.callBidder) && !isPartner(g.callBidder) && !isDoubledMark(g.callBidder);
}

// Rule 7: none of the reasons against our own suit again holds.
bool ownSuitAgainAllowed(const SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.ourCallStrain != c.theirStrain && c.ourCallStrain != kNotrumpLetter &&
           c.ourBidStrain != kNotrumpLetter && c.ourCallLevel >= '2' && isBidder(c.ourBidder) &&
           !c.ourSuitNamed() && isPartner(g.callBidder) && c.callSuitLength <= 3 &&
           ourLastBidStrainIndex() >= 1 && lengthOf(c.ourBidStrain) >= 5 &&
           !(g.bidderHcp < 14 && partnerIsPassedHand()) &&
           !(isPartner(g.overcallMark) && theirSideBidFlag());
}

// The bidder is void in their strain, or holds a singleton there that is the ace or low.
bool shortInTheirStrain(const SupportContext& c) {
    return suitWithLength(0) == c.theirStrain ||
           (suitWithLength(1) == c.theirStrain && !singletonHonourNotAce());
}

}  // namespace

void helpSuitCueBidRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    const char recorded = ourSavedCallA(kCallStrain);
    // 1. Our recorded major again with three cards.
    if (c.callIsPass && isBidder(c.ourBidder) &&
        (g.callLevel == '1' || (g.callLevel == '2' && recorded > g.callStrain)) &&
        opponentsBidStands() && g.callBidder != kRedoubledMark && isMajorLetter(recorded) &&
        lengthOf(recorded) >= 3) {
        c.raise('1', recorded);
        return;
    }
    // 2. A minor game after our jump.
    if (isMinorLetter(c.ourTopSuit) && g.callLevel < '5' && isBidder(ourSeatMark()) &&
        ourSideMadeJumpBid() &&
        ((g.combinedPoints >= 18 && stopsTheirSuit()) ||
         (g.combinedPoints >= 14 && c.longLength >= 6 && cardOf(c.longSuitLetter, 1) >= kQueen &&
          cardOf(c.theirBidStrain, 2) == kKing && hasSingleton()))) {
        c.bid('5', c.ourTopSuit);
        return;
    }
    // 3. 3NT with their suits held.
    if (c.ourCallLevel == '2' && g.callLevel < '4' && !c.ourSuitNamed() &&
        theirSeatMark() != kUnset && g.bidderHcp >= 16 && doubleStopperInTheirSuit() &&
        theirHighestSuitBid() != kNoStrain && stoppedSuitCount(false) >= 3 && !hasVoid() &&
        !hasSingleton()) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 4. A control cue bid below our major when help-suit tries are off. The cue bid is looked
    // for only once the hand qualifies: looking marks the aces it finds as shown.
    if (c.longLength >= 6 && g.bidderHcp >= 12 && c.ourCallLevel == '2' &&
        c.theirBidder == kUnset && g.combinedPoints >= 16 && isMajorLetter(c.ourTopSuit)) {
        const char cue = chooseCueBid();
        if (cue != '0' && cue < c.ourTopSuit && !ourConvention("myHelpSuitGF") &&
            (hasVoid() || hasSingleton())) {
            setSideCueBidMade();
            c.bid('1', cue);
            return;
        }
    }
    // 5. Our top suit after partner's call in their strain.
    if (c.ourCallStrain == c.theirStrain && isBidder(c.ourBidder) && g.combinedPoints >= 16 &&
        c.ourSuitNamed() &&
        (g.callLevel <= '4' || (g.callLevel == '5' && c.ourTopSuit > g.callStrain)) &&
        opponentsBidStands() && g.callBidder != kRedoubledMark) {
        c.bid('1', c.ourTopSuit);
        return;
    }
    // 6. Notrump over partner's two-level suit with their suit stopped.
    if (ourSeatMark() == kUnset && c.ourCallStrain != c.theirStrain &&
        c.ourCallStrain != kNotrumpLetter && c.ourBidStrain != kNotrumpLetter &&
        c.ourCallLevel == '2' && isBidder(c.ourBidder) && !c.ourSuitNamed() &&
        isPartner(g.callBidder) && c.callSuitLength < 4 && c.longLength < 6 &&
        !c.theirStrainBlank() && stopsTheirSuit()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // 7. Our own five-card suit again.
    if (ourSeatMark() == kUnset && ownSuitAgainAllowed(c)) {
        c.bid('1', c.ourBidStrain);
        return;
    }
    // 8. Game in our major with a long suit and shortness in theirs.
    if (g.combinedPoints >= 18 && ourSeatMark() == kUnset && c.ourCallStrain != c.theirStrain &&
        c.ourCallStrain != kNotrumpLetter && c.ourBidStrain != kNotrumpLetter &&
        c.ourCallLevel >= '2' && isBidder(c.ourBidder) && c.ourSuitNamed() &&
        !isDoubledMark(g.callBidder) && c.callSuitLength >= 7 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.ourTopSuit)) &&
        shortInTheirStrain(c)) {
        if (g.callLevel < '4') {
            setOurJumpBid();
            c.bid('4', c.ourTopSuit);
        } else {
            c.bid('1', c.ourTopSuit);
        }
        return;
    }
    // 9. A raise to game in our major.
    if (g.combinedPoints >= 19 && ourSeatMark() == kUnset && c.ourTopSuit >= kHeartLetter &&
        c.ourCallLevel == '3' && isBidder(c.ourBidder) && g.callLevel <= '3' &&
        c.theirBidLevel == '3' && cardOf(c.ourBidStrain, 2) >= kTen) {
        c.bid('1', c.ourTopSuit);
        return;
    }
    if (g.combinedPoints >= 16 && isBidder(ourSeatMark()) && c.ourTopSuit >= kHeartLetter &&
        c.ourCallLevel == '2' && isBidder(c.ourBidder) && g.callLevel <= '2' &&
        theirHighestSuitBid() != kNoStrain) {
        if (g.callLevel == '2' && atMost(2, c.theirBidStrain) && currentSuitCard(3) >= kTen) {
            setOurJumpBid();
            c.bid('4', c.ourTopSuit);
        } else {
            c.bid('1', c.ourTopSuit);
        }
    }
}
