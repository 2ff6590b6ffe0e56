#include "engine/bidding/opener_rebid/continuation_after_reverse.h"

#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class ContinuationAfterReverseTest : public BiddingTest {
protected:
    // South holds `hand`; our side's recorded bid, last bid and last call, the current call
    // and the opponents' last bid are written as call texts ("1dS").
    void position(std::string_view hand, std::string_view recorded, std::string_view lastBid,
                  std::string_view lastCall, std::string_view current, std::string_view theirBid,
                  std::int32_t points, std::int32_t hcp) {
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsSavedCallA, recorded);
        setCall(g.nsLastBid, lastBid);
        setCall(g.nsLastCall, lastCall);
        setCall(g.ewLastBid, theirBid);
        g.ewLastBidStrain = callChar(theirBid, 1);
        setCurrentCall(current);
        g.sideHighestSuitNamed[1] = 'b';
        g.bidderPoints = points;
        g.bidderHcp = hcp;
        g.combinedPoints = points;
        g.newBidLevel = '9';
    }

    char gameForcing() const {
        char out = 0;
        return ourSideGameForcing(out);
    }
};

// A six-card minor with no suit agreed over the opponents' bid: no bid, even with twenty
// points.
TEST_F(ContinuationAfterReverseTest, LongMinorOverTheirBidMakesNoBid) {
    position("A2.AK3.KQJ432.32", "1dN", "2cN", "2cN", "2sE", "2sE", 20, 17);
    char strain = 'x';
    chooseSuitContinuation(strain);
    EXPECT_EQ(strain, 'b');
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

// Exactly sixteen points, short in both our strains: the fourth suit, forcing and alerted.
// Fifteen or seventeen points find another call.
TEST_F(ContinuationAfterReverseTest, FourthSuitWithExactlySixteen) {
    for (const std::int32_t points : {15, 16, 17}) {
        SCOPED_TRACE(points);
        position("32.AQ32.AKJ32.32", "1dS", "1sN", "1sN", "1sN", "", points, 14);
        g.alert4thSuitF = 1;
        char strain = 'x';
        chooseSuitContinuation(strain);
        EXPECT_EQ(g.callAlertFlags[kAlertFourthSuitForcing], points == 16 ? 1 : 0);
        if (points == 16) {
            EXPECT_EQ(strain, 'h');
            EXPECT_EQ(g.auctionCharD, 'S');
            EXPECT_EQ(gameForcing(), 1);
        } else {
            EXPECT_NE(strain, 'h');
        }
    }
}

// After a two-level response and ten points, a six-card suit: the jump in the longest suit
// is made at the cheapest level instead, game-forcing, and the jump-bid mark is cleared.
TEST_F(ContinuationAfterReverseTest, TwoLevelResponderRebidsTheLongSuitCheaply) {
    position("A2.32.K32.AKQ432", "2cS", "2hN", "2hN", "2hN", "", 14, 13);
    g.combinedPoints = 12;
    char strain = 'x';
    chooseSuitContinuation(strain);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(gameForcing(), 1);
    EXPECT_EQ(ourSideMadeJumpBid(), 0);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpBid], 0);
}

// The jump in the longest suit: a new suit is a jump shift two levels up over a higher strain;
// our recorded suit is a jump bid.
TEST_F(ContinuationAfterReverseTest, JumpInLongestSuit) {
    position("A2.32.K32.AKQ432", "1dS", "1hN", "1hN", "1hN", "", 16, 15);
    char strain = 'x';
    jumpInLongestSuit(strain);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(g.newBidLevel, '3');
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(gameForcing(), 1);

    position("A2.32.K32.AKQ432", "1cS", "1hN", "1hN", "1hN", "", 16, 15);
    jumpInLongestSuit(strain);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    EXPECT_EQ(madeJumpShift(), 0);
}

}  // namespace
