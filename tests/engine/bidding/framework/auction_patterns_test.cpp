#include "engine/bidding/framework/auction_patterns.h"

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using AuctionPatternsTest = BiddingTest;

TEST_F(AuctionPatternsTest, StaymanIsNotedForTheActingSide) {
    g.alertStayman = 1;
    actAs(kSouth);
    markSideUsedStayman();
    EXPECT_EQ(g.nsAskedStayman, 1);
    EXPECT_EQ(g.ewAskedStayman, 0);
    EXPECT_EQ(g.callAlertFlags[kAlertStayman], 1);

    actAs(kWest);
    g.alertStayman = 0;
    g.callAlertFlags[kAlertStayman] = 0;
    markSideUsedStayman();
    EXPECT_EQ(g.ewAskedStayman, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertStayman], 0);
}

TEST_F(AuctionPatternsTest, VoidInASuitDummyBidIsNoted) {
    // South is void in diamonds; East, dummy-to-be, opened 1D; the contract is West's spades.
    ASSERT_TRUE(actWithHand("5432.5432..AKQJT"));
    g.dummyLetter = 'E';
    setCurrentCall("4sW");
    setCall(g.ewSavedCallA, "1dE");
    g.opponentsCueBidFlag = 1;
    EXPECT_TRUE(detectOpponentsSuitCueBid());
    EXPECT_EQ(g.opponentsCueBidSuit, kDiamonds);
    EXPECT_EQ(g.opponentsCueBidFlag, 0);

    // Bid by declarer rather than dummy: nothing noted, the flag still cleared.
    g.opponentsCueBidSuit = kHearts;
    g.opponentsCueBidFlag = 1;
    setCall(g.ewSavedCallA, "1dW");
    EXPECT_FALSE(detectOpponentsSuitCueBid());
    EXPECT_EQ(g.opponentsCueBidSuit, kHearts);
    EXPECT_EQ(g.opponentsCueBidFlag, 0);

    // Their own highest suit is no cue.
    setCall(g.ewSavedCallA, "1dE");
    g.sideHighestSuitNamed[2] = 'd';
    EXPECT_FALSE(detectOpponentsSuitCueBid());
}

}  // namespace
