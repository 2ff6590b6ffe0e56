// The small response tests on South's hand (PBN, spades.hearts.diamonds.clubs), partner North.
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/response_services.h"

#include <cstdint>
#include <vector>

#include "engine/bidding/responses/small_response_tests.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using ResponseHelpersTest = BiddingTest;

TEST_F(ResponseHelpersTest, SingleJumpsBetweenTheSidesBids) {
    struct Case {
        const char* ours;
        const char* theirs;
        bool theirJump;
        bool ourJump;
    };
    const std::vector<Case> cases = {
        {"1hN", "2sE", true, false},   // 2S over 1H skips 1S: one level too high
        {"1hN", "3cE", true, false},   // 3C over 1H skips 2C
        {"1hN", "2cE", false, false},  // the cheapest club bid
        {"1hN", "2hE", false, false},  // the same strain is never a jump
        {"2sN", "1hE", false, true},   // 2S over 1H is our single jump
        {"3cN", "1hE", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ours) + " / " + c.theirs);
        ASSERT_TRUE(actWithHand("AK32.K32.Q32.432"));
        setCall(g.nsLastBid, c.ours);
        setCall(g.ewLastBid, c.theirs);
        EXPECT_EQ(theirBidIsSingleJump(), c.theirJump);
        EXPECT_EQ(ourBidIsSingleJump(), c.ourJump);
    }
}

TEST_F(ResponseHelpersTest, HonoursAndShortSuits) {
    ASSERT_TRUE(actWithHand("AKJ32.K.QJT98.32"));
    EXPECT_EQ(suitTopHonourPoints(kSpades), 8);    // A K J
    EXPECT_EQ(suitTopHonourPoints(kDiamonds), 3);  // Q J
    EXPECT_EQ(suitTopHonourPoints(0), 0);
    std::int32_t bareKings = -1;
    EXPECT_FALSE(twoShortSuits(bareKings));  // one singleton, no void
    EXPECT_EQ(bareKings, 1);                 // the short suit is still counted: a bare king
    ASSERT_TRUE(actWithHand("AKJ5432.K.QJT98."));
    EXPECT_TRUE(twoShortSuits(bareKings));  // the bare king and the club void
    EXPECT_EQ(bareKings, 1);
    // The spades (our side's suit, and the longest) hold honours: true.
    setCall(g.nsLastBid, "1sN");
    EXPECT_TRUE(honoursInOurSuits());
}

TEST_F(ResponseHelpersTest, SolidSideSuitAndTheTripletonOfTheirSuit) {
    ASSERT_TRUE(actWithHand("AKQJT.K32.J32.32"));
    setCall(g.nsLastBid, "1hN");
    EXPECT_TRUE(holdsSolidSideSuit());
    setCall(g.nsLastBid, "1sN");
    EXPECT_FALSE(holdsSolidSideSuit());  // the solid suit is partner's
    ASSERT_TRUE(actWithHand("5432.K32.KJ2.432"));
    setCall(g.ewLastBid, "1dE");
    g.ewLastBidStrain = 'd';
    EXPECT_TRUE(theirSuitAJxOrKJx());
    g.ewLastBidStrain = 'h';
    EXPECT_FALSE(theirSuitAJxOrKJx());  // K32: no jack second
}

}  // namespace

namespace {

TEST_F(ResponseHelpersTest, DoubleOnlyWhereTheLawsAllowIt) {
    // Partner's 1H is the last bid: a double of it is no call, so nothing is recorded and the
    // rules go on; over East's 1S the double is made.
    ASSERT_TRUE(actWithHand("AK32.K32.Q32.432"));
    g.auctionHistory = {"1h", "P"};
    setCurrentCall("1hN");
    Flag decided = 0;
    decideDouble(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
    g.auctionHistory = {"1h", "1s"};
    setCurrentCall("1sE");
    decideDouble(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Our 2C, then 3NT as saved call D and 4C as saved call E, in a two-over-one auction.
TEST_F(ResponseHelpersTest, TwoClubsThenFourClubsAfterNotrumpInTwoOverOne) {
    struct Case {
        const char* why;
        const char* savedA;
        const char* savedD;
        const char* savedE;
        Flag twoOverOne;
        bool expected;
    } const cases[] = {
        {"the whole sequence", "2cS", "3tN", "4cS", 1, true},
        {"not a two-over-one auction", "2cS", "3tN", "4cS", 0, false},
        {"saved call D in a suit", "2cS", "3sN", "4cS", 1, false},
        {"two diamonds first", "2dS", "3tN", "4cS", 1, false},
        {"four diamonds later", "2cS", "3tN", "4dS", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand("AK32.K3.Q432.432"));
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsSavedCallE, c.savedE);
        g.sideFlagH.fill(c.twoOverOne);
        EXPECT_EQ(twoClubFourClubSequence(), c.expected);
    }
}

}  // namespace
