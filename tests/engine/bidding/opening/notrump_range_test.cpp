#include "engine/bidding/opening/notrump_range.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using NotrumpRangeTest = BiddingTest;

// Under ACOL the side's range follows the vulnerability: 12-14 not vulnerable, the strong range
// of the side's preference vulnerable; the other side's switches are untouched.
TEST_F(NotrumpRangeTest, AcolRangeByVulnerability) {
    struct Case {
        Seat seat;
        bool vulnerable;
        std::string strongRange;
        Flag weak, middle, strong;
    };
    const std::vector<Case> cases = {
        {kSouth, false, "T15_17", 1, 0, 0}, {kSouth, false, "T16_18", 1, 0, 0},
        {kNorth, true, "T15_17", 0, 1, 0},  {kSouth, true, "T16_18", 0, 0, 1},
        {kEast, false, "T16_18", 1, 0, 0},  {kWest, true, "T16_18", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, seatLetter(c.seat)) + (c.vulnerable ? " vul " : " ") +
                     c.strongRange);
        resetSharedGlobalForTests();
        g.nsStrongNtRange = c.strongRange;
        g.ewStrongNtRange = c.strongRange;
        g.nsT12To14 = 0;
        g.nsT15To17 = 1;
        g.nsT16To18 = 1;
        g.ewNtRange12to14 = 0;
        g.ewNtRange15to17 = 1;
        g.ewNtRange16to18 = 1;
        actAsTestSeat(c.seat);
        acolNotrumpRangeByVulnerability(c.vulnerable);
        const bool ns = c.seat == kNorth || c.seat == kSouth;
        EXPECT_EQ(ns ? g.nsT12To14 : g.ewNtRange12to14, c.weak);
        EXPECT_EQ(ns ? g.nsT15To17 : g.ewNtRange15to17, c.middle);
        EXPECT_EQ(ns ? g.nsT16To18 : g.ewNtRange16to18, c.strong);
        // The other side keeps its preference.
        EXPECT_EQ(ns ? g.ewNtRange15to17 : g.nsT15To17, 1);
    }
}

TEST_F(NotrumpRangeTest, WeakNotrumpShapes) {
    struct Case {
        std::string hand;
        bool shape;  // weakNotrumpShapeCheck
    };
    const std::vector<Case> cases = {
        {"KJ32.A432.T32.32", false},  // both majors, minors headed by the ten or lower
        {"KJ32.A432.K32.32", true},   // the king of clubs
        {"KJ32.A43.K432.32", true},   // one four-card major
        {"KJ432.A43.K32.32", false},  // 5-3-3-2 is not 4-4-3-2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(weakNotrumpShapeCheck(), c.shape);
    }
}

// 5-4-2-2 with a long minor: the honours of the short suits may be half the points at most.
TEST_F(NotrumpRangeTest, WeakNotrumpWithAFiveCardMinor) {
    struct Case {
        std::string hand;
        std::int32_t hcp;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"KQ.J2.A5432.Q432", 12, true},   // doubletons K-Q and J-x hold 6 of 12
        {"KQ.J2.A5432.Q432", 11, false},  // half of 11 is 5
        {"KQ.J2.Q5432.A432", 12, true},
        {"KQ432.J2.A5432.Q", 12, false},  // no 5-4-2-2 with a long minor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " " + std::to_string(c.hcp));
        ASSERT_TRUE(actWithHand(c.hand));
        g.bidderHcp = c.hcp;
        EXPECT_EQ(weakNotrumpSuitCheck(), c.expected);
    }
}

TEST_F(NotrumpRangeTest, ControlsAndUnusualShapes) {
    ASSERT_TRUE(actWithHand("AK32.A32.432.432"));
    EXPECT_TRUE(kingsAndAcesCheck());
    ASSERT_TRUE(actWithHand("AQ32.A32.K32.432"));
    EXPECT_FALSE(kingsAndAcesCheck());
    ASSERT_TRUE(actWithHand("A432.A32.A32.432"));
    EXPECT_TRUE(kingsAndAcesCheck());

    // Over their spades: hearts and clubs six-six with the heart queen third.
    ASSERT_TRUE(actWithHand("2.AKQ432..765432"));
    EXPECT_TRUE(spadeUnusualShape());
    ASSERT_TRUE(actWithHand("2.AKQ432.2.76543"));
    EXPECT_FALSE(spadeUnusualShape());  // the long suit is hearts

    // Over their hearts: both minors.
    ASSERT_TRUE(actWithHand("2..765432.AKQ432"));
    EXPECT_TRUE(heartUnusualShape());
    ASSERT_TRUE(actWithHand("2..76543.AJ65432"));
    EXPECT_FALSE(heartUnusualShape());
}

}  // namespace
