#include "engine/bidding/continuations/competitive_response_long_suit_jump.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The suit: the side suit of a two-suiter where the auction leaves room for it, else the
// strictly longest suit ('t' on a tie). A two-suiter whose side suit is not headed by the jack
// or better names no side suit, and bids its longest suit rather than no strain at all.
char chooseSuit(char lastBidder) {
    const AGlobal& g = sharedGlobal();
    const char side = firstSideSuitWithHonour();
    if (twoSuiterBidSuit() != '0' && side != kNoStrain) {
        // 1. At the one level, with the side suit above the current call at the two level, or
        // over their weak two clubs.
        const bool overTheirWeakTwoClubs = theirConvention("myTwoWeakBidF") &&
                                           ourSeatMark() != kUnset && g.callLevel == '2' &&
                                           theirLastBid(kCallLevel) == '2' &&
                                           theirLastBid(kCallStrain) == kClubLetter;
        if (g.callLevel == '1' || (g.callLevel == '2' && side > g.callStrain) ||
            overTheirWeakTwoClubs) {
            return side;
        }
        // 2. Below the current call at the two level, by the side's last bidder with 16
        // combined.
        if (g.callLevel == '2' && side < g.callStrain && g.actingLetter == lastBidder &&
            g.combinedPoints >= 16) {
            return side;
        }
    }
    // 3. The longest suit.
    return longestSuitLetter(longestSuit());
}

// The level with 16 points or more at the three level or below.
void chooseLevel(char lastBidLevel, char lastCallStrain, char strain) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 16 || g.callLevel > '3') return;
    // L1. After partner's pass: over their 2NT the bid is refused when vulnerable; over their
    // bid after our two-level bid it stays cheapest.
    if (lastCallStrain == kNoStrain) {
        if (g.callLevel == '2' && g.callStrain == kNotrumpLetter) {
            if (ourSideVulnerable()) g.keepContractMark = 1;
            return;
        }
        if (lastBidLevel >= '2' && theirSideBidFlag()) return;
    } else if (lastCallStrain < strain && g.callStrain != kNotrumpLetter) {
        // L2. Our last call below the chosen suit and the current call in a suit: one level up.
        setOurJumpBid();
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        return;
    }
    // L3. A jump of two levels, unless the seat holds the seat mark, or, after partner's pass,
    // a current call at the two level or higher ranks above the chosen suit.
    if (ourSeatMark() == g.actingLetter) return;
    if (lastCallStrain == kNoStrain && g.callLevel >= '2' && g.callStrain > strain) return;
    g.newBidLevel = static_cast<char>(g.callLevel + 2);
    setOurJumpBid();
}

}  // namespace

void longSuitBidWithJump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    decided = 1;
    g.newBidLevel = '1';
    const CallChars lastBid = ourLastBidCopy();
    // A side with no last call counts as having passed.
    const char recorded = ourLastCall(kCallStrain);
    const char lastCallStrain = recorded == kUnset ? kNoStrain : recorded;
    strain = chooseSuit(lastBid[kCallLetter]);
    chooseLevel(lastBid[kCallLevel], lastCallStrain, strain);
}
