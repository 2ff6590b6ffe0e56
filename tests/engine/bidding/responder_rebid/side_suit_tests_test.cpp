#include "engine/bidding/responder_rebid/side_suit_tests.h"

#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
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

// With an equal two-suiter its top suit is skipped in place of our last bid's suit; our highest
// suit is skipped as well.
TEST_F(SideSuitTestsTest, FirstSuitBesideTheEqualTwoSuiter) {
    ASSERT_TRUE(actWithHand("AK432.QJ432.2.32"));
    setCall(g.nsLastBid, "1hN");
    EXPECT_EQ(firstUnbidSuitLetter(), 'h');
    raiseOurHighestSuitBid('h');
    EXPECT_EQ(firstUnbidSuitLetter(), 'b');
}

// A major and a minor stopped for notrump: hearts instead of spades after our spades, diamonds
// instead of clubs after partner's clubs; curSuit is kept.
TEST_F(SideSuitTestsTest, MajorAndMinorStopped) {
    struct Case {
        std::string_view hand;
        std::string_view ourBid;
        std::string_view partnersCall;
        bool expected;
    };
    const Case cases[] = {
        {"A32.432.5432.K32", "1dN", "1hN", true},
        {"A32.432.K432.432", "1dN", "1hN", false},  // diamonds are not looked at
        {"A32.432.K432.432", "1dN", "2cN", true},   // partner's clubs: diamonds instead
        {"A32.432.5432.K32", "1sN", "2dN", false},  // our spades: hearts, not spades
        {"432.A32.5432.K32", "1sN", "2dN", true},
        {"432.A32.5432.K32", "1dN", "2hN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.ourBid) + " " +
                     std::string(c.partnersCall));
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourBid);
        setCall(g.nsLastCall, c.partnersCall);
        g.curSuit = kHearts;
        EXPECT_EQ(majorAndMinorStopped(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

// The minor test leaves its byte alone when the minor is not stopped, and curSuit on it.
TEST_F(SideSuitTestsTest, OtherMinorStopped) {
    ASSERT_TRUE(actWithHand("A32.432.K432.432"));
    setCall(g.nsLastCall, "2cN");
    Flag found = 0;
    otherMinorStopped(found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
    setCall(g.nsLastCall, "2hN");
    found = 7;
    otherMinorStopped(found);
    EXPECT_EQ(found, 7);
    EXPECT_EQ(g.curSuit, kClubs);
}

}  // namespace
