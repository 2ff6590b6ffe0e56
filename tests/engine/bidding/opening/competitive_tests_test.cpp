/*
 * Checks two yes-or-no questions about the opponents' bidding, as asked by the seat to act. No
 * auction is played: each table row deals or takes a hand, writes the East-West call records
 * directly, then compares the answer. Those records must be set before the question is put, since
 * it takes no arguments.
 */
#include "engine/bidding/opening/competitive_tests.h"

#include <string>
#include <vector>

#include "engine/core/auction_position.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using CompetitiveTestsTest = BiddingTest;

TEST_F(CompetitiveTestsTest, TheirBidAtTheThreeLevelWithoutASeatMark) {
    struct Case {
        std::string theirBid;
        bool marked;  // the opponents carry a seat mark
        bool expected;
    };
    const std::vector<Case> cases = {
        {"3hE", false, true},  {"4sW", false, true}, {"2hE", false, false},
        {"1tE", false, false}, {"3hE", true, false}, {"   ", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirBid + (c.marked ? " marked" : ""));
        ASSERT_TRUE(dealFromPbn("N:- - - -"));
        setCall(g.ewLastBid, c.theirBid);
        if (c.marked) {
            // The mark is recorded for the side of the acting seat, so East acts first to make it
            // the opponents' mark; South must act again before the question is asked.
            actAs(kEast);
            recordOurSeatMark();
        }
        actAs(kSouth);
        EXPECT_EQ(theirHighBidUnmarked(), c.expected);
    }
}

TEST_F(CompetitiveTestsTest, FourCardsOfTheMajorTheyHaveNotNamed) {
    struct Case {
        std::string hand;
        std::string theirBid;
        std::string theirFirst;  // their saved call A
        bool expected;
    };
    // Hands list spades first: over 2h the suit asked about is spades, so KJ32 passes with four,
    // while KJ3 fails despite four hearts.
    const std::vector<Case> cases = {
        {"KJ32.432.A32.432", "2hE", "   ", true},
        {"KJ32.432.A32.432", "2hE", "1sW", false},  // they have shown spades too
        {"KJ3.5432.A32.432", "2hE", "   ", false},  // three spades only
        {"KJ3.5432.A32.432", "2sE", "   ", true},
        {"KJ3.5432.A32.432", "2sE", "1hW", false},
        {"KJ32.5432.A3.432", "2dE", "   ", false},  // not a major
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " over " + c.theirBid);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.ewLastBid, c.theirBid);
        setCall(g.ewSavedCallA, c.theirFirst);
        EXPECT_EQ(otherMajorFourCards(), c.expected);
    }
}

}  // namespace
