#include "engine/bidding/responder_rebid/side_suit_tests.h"

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using SideSuitTestsTest = BiddingTest;

// Five cards of any quality, or four headed by the jack; our last bid's suit is skipped.
TEST_F(SideSuitTestsTest, FirstSuitWorthNaming) {
    ASSERT_TRUE(actWithHand("T432.A2.K32.5432"));
    EXPECT_EQ(firstUnbidSuitLetter(), 'b');  // four spades headed by the ten
    ASSERT_TRUE(actWithHand("T5432.A2.K32.432"));
    EXPECT_EQ(firstUnbidSuitLetter(), 's');
    setCall(g.nsLastBid, "1sS");
    EXPECT_EQ(firstUnbidSuitLetter(), 'b');
    ASSERT_TRUE(actWithHand("T5432.AJ32.K2.32"));
    setCall(g.nsLastBid, "1sS");
    EXPECT_EQ(firstUnbidSuitLetter(), 'h');
}

}  // namespace
