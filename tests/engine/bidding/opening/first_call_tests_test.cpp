#include "engine/bidding/opening/first_call_tests.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using FirstCallTestsTest = BiddingTest;

TEST_F(FirstCallTestsTest, SuitsHeadedByAceKingQueen) {
    ASSERT_TRUE(actWithHand("AKQ2.AKQ3.432.32"));
    EXPECT_EQ(akqSuitCount(), 2);
    ASSERT_TRUE(actWithHand("AKJ2.AKJ3.432.32"));
    EXPECT_EQ(akqSuitCount(), 0);
}

// One of the four-card minor: clubs before diamonds, nothing without a four-card minor.
TEST_F(FirstCallTestsTest, FourCardMinorOpening) {
    struct Case {
        std::string hand;
        Flag decided;
        char strain;
    };
    const std::vector<Case> cases = {
        {"A3.K2.A432.K5432", 1, 'd'},  // five clubs, four diamonds
        {"A32.K2.A432.K432", 1, 'c'},  // four clubs and four diamonds
        {"A432.K432.A32.32", 0, 'b'},  // no four-card minor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.newBidLevel = '3';
        char strain = 'b';
        Flag decided = 0;
        fourCardMinorOpening(strain, decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
    }
}

TEST_F(FirstCallTestsTest, MichaelsCueBidByShapeAndConvention) {
    ASSERT_TRUE(actWithHand("2.32.AK432.KQ432"));
    g.nsMichaelsCueB = 1;
    EXPECT_FALSE(michaelsCueAllowed());  // both minors under Michaels
    g.nsMichaelsCueB = 0;
    EXPECT_TRUE(michaelsCueAllowed());
    ASSERT_TRUE(actWithHand("AK5432.32.K32.32"));
    g.nsMichaelsCueB = 1;
    EXPECT_TRUE(michaelsCueAllowed());  // a strictly longest major
}

}  // namespace
