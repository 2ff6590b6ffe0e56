#include <string>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fallback_fixture.h"

namespace {

using LateRoutingRulesTest = FifthCallFallbackTest;

// Rule 89: after partner's jump shift and notrump, a five-card club suit: notrump with the
// unbid suit stopped; else three of partner's hearts with 15 HCP; else pass.
TEST_F(LateRoutingRulesTest, FiveCardMinorAfterPartnersJumpShift) {
    struct Case {
        std::string_view hand;
        std::string_view expected;
    };
    const Case cases[] = {
        {"32.KQ4.K82.AKJ64", "3h"},  // spades, the first unbid suit, open: hearts
        {"Q2.KJ4.832.AKJ64", "P"},   // 14 HCP: pass
        {"A2.K74.832.AKJ64", "3t"},  // spades stopped: notrump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand, 0, 20);
        auctionSoFar({"1h", "P", "2c", "P", "2t", "P"});
        records("2cS", "1hN", "2tN", "");
        g.nsStrongBidMark = 1;
        partnerJumpShifted();
        EXPECT_EQ(run(fallbackLateRoutingRules), c.expected);
    }
}

// Rule 88: with the strong-bid mark, a balanced minimum after partner's new spades over his
// first hearts and our diamonds, spades unstopped: the minor-suit rebid rules go back to his
// hearts with three of his spades and two hearts (the cheapest hearts).
TEST_F(LateRoutingRulesTest, BalancedMinimumAfterPartnersNewMajor) {
    southHolds("432.J2.KQ32.Q432", 10, 12);
    auctionSoFar({"1h", "P", "2d", "P", "2s", "P"});
    records("2dS", "1hN", "2sN", "");
    g.nsStrongBidMark = 1;
    EXPECT_EQ(run(fallbackLateRoutingRules), "3h");
    EXPECT_EQ(decided_, 1);
}

// Rule 94: after partner's jump shift and our 1NT, a minimum: the minor-suit rebid rules go
// back to partner's clubs; unbalanced, clubs at the level held; balanced with the first
// unbid suit stopped, notrump instead.
TEST_F(LateRoutingRulesTest, MinimumAfterPartnersJumpShiftAndOurNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view expected;
    };
    const Case cases[] = {
        {"32.KJ32.Q2.KQ432", "3c"},  // five-four-two-two
        {"A3.Q32.Q32.KJ432", "2t"},  // five-three-three-two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand, 12, 12);
        auctionSoFar({"1c", "P", "1d", "P", "2s", "P"});
        records("1dS", "1cN", "2sN", "1tS");
        partnerJumpShifted();
        EXPECT_EQ(run(fallbackLateRoutingRules), c.expected);
        EXPECT_TRUE(ended_);
    }
}

// Rules 102 and 104: after partner's strong opening, a new suit we do not fit: 3NT, the
// cheapest notrump from the three level on; partner's major rebid with a doubleton and 19
// combined: a jump raise below the three level, else the cheapest raise.
TEST_F(LateRoutingRulesTest, NotrumpOrRaiseAfterPartnersRebid) {
    struct Case {
        std::string_view hand;
        bool strongOpening;
        std::string_view lastBid, savedA, lastCall, savedD;
        std::string current;
        std::string_view expected;
        bool jumpBid;
    };
    const Case cases[] = {
        {"K832.54.QJ32.K32", true, "2dS", "2cN", "2hN", "", "2d", "3t", false},
        {"K832.54.QJ32.K32", true, "2dS", "2cN", "2hN", "", "3t", "4t", false},
        {"KJ3.A.KQ843.Q742", false, "1dS", "1sN", "1sN", "1hS", "1s", "3s", true},
        {"KJ3.A.KQ843.Q742", false, "1dS", "1sN", "3sN", "1hS", "3s", "4s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastCall) + " over " + c.current);
        southHolds(c.hand, 0, 19);
        auctionSoFar({c.current, "P"});
        records(c.lastBid, c.savedA, c.lastCall, c.savedD);
        g.nsStrongOpeningMark = c.strongOpening;
        EXPECT_EQ(run(fallbackLateRoutingRules), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.jumpBid);
    }
}

// Rule 98 bids partner's suit only when partner's last call names one: after partner's pass
// the rule does not fire and the routine goes on, instead of ending with no call made.
TEST_F(LateRoutingRulesTest, PartnersSuitNeedsAStrain) {
    southHolds("K832.AQ54.QJ3.K3", 14, 20);
    auctionSoFar({"1d", "P", "1h", "P", "P", "2c"});
    records("1dN", "1dN", "0bN", "1hS");
    highSuit(kHeartLetter);
    g.auctionCharB = 'N';
    g.nsBidRuleMark = 1;
    EXPECT_EQ(run(fallbackLateRoutingRules), "");
    EXPECT_FALSE(ended_);
}

// Rule 96: their five-level bid after our jump is doubled; over their redoubled contract a
// double is not allowed, and the hand passes instead of making no call at all.
TEST_F(LateRoutingRulesTest, DoubleOfTheirFiveLevelBid) {
    struct Case {
        std::vector<std::string> auction;
        std::string_view expected;
    };
    const Case cases[] = {
        {{"1h", "P", "2c", "P", "3h", "5d"}, "Db"},
        {{"1h", "P", "2c", "P", "3h", "5d", "Db", "RD", "P", "P"}, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        southHolds("K832.A4.Q32.KJ32", 14, 20);
        auctionSoFar(c.auction);
        if (c.expected == "P") g.callBidder = kRedoubledMark;
        g.sideSeatLetterMark[1] = kUnset;
        records("2cS", "1hN", "3hN", "2cS");
        highSuit(kHeartLetter);
        setOurJumpBid();
        EXPECT_EQ(run(fallbackLateRoutingRules), c.expected);
        EXPECT_TRUE(ended_);
    }
}

}  // namespace
