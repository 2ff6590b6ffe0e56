#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesFourthSuitTest = FinalRulesGroupsTest;

// 1h 2c 2s, diamonds the fourth suit and stopped, a flat hand without spade support: at the
// Advanced level notrump, 3NT as a jump shift with 13, 2NT with 12; at the Basic level a
// balanced 13 bids 3NT plainly; after a two-over-one with four spades and 19 combined, 2NT.
TEST_F(FinalRulesFourthSuitTest, NotrumpWithTheFourthSuitStopped) {
    struct Row {
        const char* hand;
        std::int32_t points;
        std::int32_t combined;
        Flag advanced;
        Flag twoOverOne;
        const char* call;
        Flag jumpShift;
    };
    const Row rows[] = {
        {"Q32.J2.KQ3.AQ432", 14, 15, 1, 0, "3t", 1},
        {"Q32.32.KQ3.AJ432", 12, 13, 1, 0, "2t", 0},
        {"Q32.J2.KQ3.AQ432", 14, 15, 0, 0, "3t", 0},
        {"K432.J2.KQ3.A432", 13, 19, 1, 1, "2t", 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.points, row.combined);
        g.levelAdvanced = row.advanced;
        g.levelBasic = !row.advanced;
        uncontested("1h", "2c", "2s");
        if (row.twoOverOne) setOurTwoOverOne();
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << int{row.advanced};
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand << ' ' << int{row.advanced};
    }
}

// 1d 2c 2h with three small spades: asking for the fourth suit prepares a two-level spade jump
// shift; when no rule bids spades the jump shift is taken back, at either level of play.
TEST_F(FinalRulesFourthSuitTest, SpadeJumpShiftPreparedAndTakenBack) {
    for (const Flag advanced : {Flag{1}, Flag{0}}) {
        southHolds("432.Q32.AJ3.K432", 11, 12);
        g.levelAdvanced = advanced;
        g.levelBasic = !advanced;
        uncontested("1d", "2c", "2h");
        g.newBidLevel = '1';
        ASSERT_EQ(unbidFourthSuit(false), kSpadeLetter);
        ASSERT_EQ(madeJumpShift(), 1);
        ASSERT_EQ(g.newBidLevel, '2');
        run();
        EXPECT_EQ(madeJumpShift(), 0) << int{advanced};
    }
}

}  // namespace
