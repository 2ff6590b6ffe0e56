#include "engine/bidding/competitive_support/stage_small_tests.h"

#include <string>
#include <vector>

#include "engine/core/stoppers.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using StageSmallTestsTest = BiddingTest;

TEST_F(StageSmallTestsTest, QueenJackDoubletonIsExactlyTwoCards) {
    struct Case {
        std::string hand;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"QJ.A5432.K432.32", true},
        {"QJ2.A543.K432.32", false},   // Q-J-x
        {"Q.A5432.K432.432", false},   // a lone queen
        {"A2.QJ.K5432.5432", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(hasQueenJackDoubleton(), c.expected);
    }
}

// Our last call and our agreed suit choose the suit to cue-bid with a king or shortness.
TEST_F(StageSmallTestsTest, KingOrShortSuitForCueByLevelAndAgreedSuit) {
    struct Case {
        std::string why;
        std::string hand;
        char level;    // the current call's level
        char agreed;   // our highest suit named
        char ourLast;  // our last call's strain
        char expected;
    };
    const std::vector<Case> cases = {
        {"the king of spades under a minor", "K432.A32.Q32.432", '4', 'd', 's', 's'},
        {"short hearts instead", "Q432.2.AQ432.432", '3', 'c', 's', 'h'},
        {"the four level with a major agreed", "K432.A32.Q32.432", '4', 'h', 's', 'b'},
        {"the king of clubs and short diamonds", "AQ432.KJ43.2.K32", '3', 's', 'c', 'd'},
        {"clubs short, diamonds long", "AQ43.KJ43.Q432.2", '3', 's', 'c', 'c'},
        {"clubs at the five level", "AQ43.KJ43.Q432.2", '5', 'd', 'c', 'c'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        g.callLevel = c.level;
        g.sideHighestSuitNamed[kNorthSouth] = c.agreed;
        g.nsLastCall = {'\0', c.level, c.ourLast, 'N'};
        EXPECT_EQ(kingOrShortSuitForCue(), c.expected);
    }
}

// A game bid is four of a major, five of a minor or 3NT, and never once at the six level.
TEST_F(StageSmallTestsTest, OurLastCallIsGameBid) {
    struct Case {
        char level;
        char strain;
        char current;
        bool expected;
    };
    const std::vector<Case> cases = {
        {'4', 's', '4', true},  {'5', 'c', '5', true},  {'3', 't', '4', true},
        {'4', 't', '4', false}, {'5', 't', '5', false}, {'4', 'd', '4', false},
        {'4', 'h', '6', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((std::string{c.level, c.strain, ' ', c.current}));
        g.nsLastCall = {'\0', c.level, c.strain, 'N'};
        g.callLevel = c.current;
        EXPECT_EQ(ourLastCallIsGameBid(), c.expected);
    }
}

TEST_F(StageSmallTestsTest, LengthInContractStrainReadsDiamondsForNotrump) {
    ASSERT_TRUE(actWithHand("AQ432.KJ4.Q32.32"));
    g.callStrain = 's';
    EXPECT_EQ(lengthInContractStrain(), 5);
    g.callStrain = 't';
    EXPECT_EQ(lengthInContractStrain(), 3);
}

// The first suit nobody noted and the hand stops; '0' when every such suit is open.
TEST_F(StageSmallTestsTest, FirstUnbidSuitWithStopper) {
    ASSERT_TRUE(actWithHand("A432.K2.5432.432"));
    g.auctionSuits = {};
    EXPECT_EQ(firstUnbidSuitWithStopper(), 's');
    g.auctionSuits[1] = kSpades;
    EXPECT_EQ(firstUnbidSuitWithStopper(), 'h');
    g.auctionSuits[2] = kHearts;
    EXPECT_EQ(firstUnbidSuitWithStopper(), '0');
    EXPECT_EQ(g.curSuit, kDiamonds);
}

}  // namespace
