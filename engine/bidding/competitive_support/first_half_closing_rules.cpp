// The closing rules of the first half: a four-card major over partner's minor, the strong jump
// shift, the pass after our 1NT, and the calls of a side that stopped at the three level.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// E2: a strong jump shift opposite partner's bid.
void strongJumpShift(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char suit = unbidSuitFiveOrGoodFourExcept();
    if (suit != kNoStrain) {
        c.chosenStrain = suit;
        if (suit != c.ourCallStrain) {
            setJumpShift(suit);
            g.newBidLevel = levelAbove(suit <= c.ourCallStrain ? 2 : 1);
        }
        c.decided = 1;
        return;
    }
    if (c.callSuitLength < 4) return;
    if (c.ourCallStrain <= kDiamondLetter && c.callSuitLength <= 4 && stopsTheirSuit()) {
        c.bid(kNotrumpLetter);
        return;
    }
    setOurJumpBid();
    c.bid(levelAbove(2), c.ourCallStrain);
}

// E4 to E6: our side stopped at the three level with partner holding the seat mark.
void afterPartnersThreeLevelStop(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theirCall = !isBidder(g.callBidder) && !isPartner(g.callBidder) &&
                           !isDoubledMark(g.callBidder);
    // E4. Our top suit with four cards headed by the queen or better.
    if (g.callStrain < c.ourTopSuit && g.callLevel == '3' && theirCall &&
        lengthOf(c.ourTopSuit) >= 4 && cardOf(c.ourTopSuit, 1) >= kQueen) {
        c.bid(c.ourTopSuit);
        return;
    }
    // E5. Our own long suit at the three or four level.
    if (isPartner(c.ourBidder) && c.longLength >= 6 && g.callStrain < c.longSuitLetter &&
        theirCall && c.longSuitLetter != c.theirBidStrain &&
        ((g.callLevel == '3' && playingTricksLongSuit() + c.longLength >= 9) ||
         (c.longLength >= 7 && g.callLevel == '4' &&
          playingTricksLongSuit() + c.longLength >= 10))) {
        c.bid(c.longSuitLetter);
        return;
    }
    // E6. Partner's major raised with support and values; else pass.
    if (isPartner(c.ourBidder) && !c.ourSuitNamed() && c.ourBidStrain >= kHeartLetter &&
        c.longLength <= 5 && !isBidder(g.callBidder) && g.callBidder != kDoubledMark &&
        g.callLevel == '3' && c.bidSuitLength >= 3 && g.combinedPoints >= 15) {
        c.raise(c.ourBidStrain);
        return;
    }
    c.pass();
}

}  // namespace

void firstHalfClosingRules(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // E1. A four-card major over partner's one-level minor.
    if (isMinorLetter(c.ourCallStrain) && g.callLevel == '1' && c.theirStrain != kSpadeLetter &&
        (lengthOf(kSpadeLetter) >= 4 ||
         (c.theirStrain < kHeartLetter && lengthOf(kHeartLetter) >= 4))) {
        c.bid(c.theirStrain != kHeartLetter && lengthOf(kHeartLetter) >= 4 ? kHeartLetter
                                                                          : kSpadeLetter);
        return;
    }
    if (g.callLevel > '2' && c.ourCallStrain == kNoStrain && isPartner(ourSeatMark())) {
        afterPartnersThreeLevelStop(c);
        return;
    }
    // E2. The strong jump shift.
    if (isBidder(g.auctionCharC) && g.callLevel <= '2' && c.ourCallStrain != kNoStrain &&
        g.bidderPoints >= 19 && isPartner(g.callBidder)) {
        strongJumpShift(c);
        if (!c.open()) return;
    }
    // E3. Pass after our 1NT when partner's suit is not wanted.
    if (!isBidder(g.callBidder) && c.ourCallStrain == kNoStrain && isBidder(c.ourBidder) &&
        g.callLevel >= '2' && g.bidderPoints <= 18 &&
        ourSavedCallA(kCallStrain) == kNotrumpLetter && ourSavedCallA(kCallLevel) == '1') {
        c.pass();
    }
}
