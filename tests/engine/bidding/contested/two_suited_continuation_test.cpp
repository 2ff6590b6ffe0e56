#include "engine/bidding/contested/two_suited_continuation.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using TwoSuitedContinuationTest = AuctionTest;

// East opens 1H, South overcalls 2D and West passes: with four diamonds North raises, to game
// with 15 to 18 points of support and at the cheapest level with less or with slam values.
TEST_F(TwoSuitedContinuationTest, PartnersDiamondsRaisedByStrength) {
    struct Case {
        std::int32_t support;
        std::string expected;
    };
    const std::vector<Case> cases = {{16, "5d"}, {15, "5d"}, {13, "3d"}, {20, "3d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        newBoard(kEast, "N:K32.432.AQ32.432 - - -");
        calls(kEast, {"1h", "2d", "P"});
        actAs(kNorth);
        g.combinedPoints = c.support;
        michaelsTwoHigherContinuation();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// East opens 1C, South bids 2S and West passes: North has six spades, two aces and 13 points
// with 20 in support, but three clubs headed by the king alone leave their clubs uncontrolled,
// so North does not ask for aces and cue-bids diamonds instead; with ace-king-small the clubs
// are controlled and North asks (4C, Gerber, with Blackwood off).
TEST_F(TwoSuitedContinuationTest, AceAskNeedsTheMinorsControlled) {
    struct Case {
        std::string north;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Q65432.A2.A2.K32", "3d"},
        {"Q65432.A2.A2.AK3", "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {"1c", "2s", "P"});
        actAs(kNorth);
        g.combinedPoints = 20;
        michaelsTwoHigherContinuation();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
    }
}

// The doubles of the continuation are made only where the auction allows one. Over partner's
// own suit, standing undoubled, a hand with hearts and the other minor (12 points, the second
// honours) or with a minor held (14 points, partner in a major) has no double to make: it once
// doubled partner's bid, which the auction refused, and the seat was left without a call.
TEST_F(TwoSuitedContinuationTest, NoDoubleOfPartnersOwnBid) {
    struct Case {
        std::string opening;
        std::string partner;
        std::string north;
    };
    const std::vector<Case> cases = {
        {"1h", "2d", "A32.QJ2.432.KQJ2"},
        {"1c", "2s", "32.AK32.KQ32.K32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {c.opening, c.partner, "P"});
        actAs(kNorth);
        g.combinedPoints = 12;
        michaelsTwoHigherContinuation();
        EXPECT_NE(g.auctionHistory.back(), "Db") << history();
        EXPECT_EQ(g.auctionHistory.size(), 4U) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace

namespace {

using TwoSuitedContinuationCueTest = AuctionTest;

// East opens 1C, South bids 2S and West passes. North, with three spades headed by the king-jack
// and 14 HCP, raises to game in spades with four hearts; with five hearts the heart suit comes
// first: the forcing club cue bid.
TEST_F(TwoSuitedContinuationCueTest, FiveHeartsCueBidBeforeTheSpadeGame) {
    struct Case {
        std::string north;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"KJ2.AQJ3.K432.32", "4s"},
        {"KJ2.AQJ32.K32.32", "3c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {"1c", "2s", "P"});
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.combinedPoints = 14;
        michaelsTwoHigherContinuation();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
