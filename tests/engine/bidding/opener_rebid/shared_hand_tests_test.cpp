#include "engine/bidding/opener_rebid/shared_hand_tests.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using SharedHandTestsTest = BiddingTest;

// The first doubleton that decides: a weak one at once, an honour pair only below the cap of
// the side's range.
TEST_F(SharedHandTestsTest, DoubletonAgainstNotrump) {
    struct Case {
        std::string hand;
        std::int32_t points;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"AQ.54.KQ5432.K32", 18, true},   // A-Q fails the test at 18, the small hearts decide
        {"AQ.K54.KQ543.K32", 16, true},   // A-Q below 17
        {"AQ.K54.KQ543.K32", 17, false},  // A-Q at 17 does not decide; nothing else
        {"AK.K54.KQ543.K32", 15, false},  // A-K never decides
        {"A32.K54.KQ54.K32", 15, false},  // no doubleton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        g.nsT15To17 = 1;
        ASSERT_TRUE(actWithHand(c.hand));
        g.bidderPoints = c.points;
        EXPECT_EQ(doubletonAgainstNotrump(), c.expected);
    }
}

TEST_F(SharedHandTestsTest, SuitHeadedByAceKingQueenWithAnIntermediate) {
    ASSERT_TRUE(actWithHand("32.AKQT2.A32.432"));
    EXPECT_EQ(queenHeadedSuitTest(), 'h');
    ASSERT_TRUE(actWithHand("32.AKQ82.A32.432"));
    EXPECT_EQ(queenHeadedSuitTest(), 'b');
}

}  // namespace
