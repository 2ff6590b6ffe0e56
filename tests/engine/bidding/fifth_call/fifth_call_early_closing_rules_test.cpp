#include <gtest/gtest.h>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyClosingRulesTest : public FifthCallEarlyTest {};

// New-minor forcing after our minor, partner's 1H and our rebid: partner's 5NT or 4NT after our
// 2NT and jump shift is 7NT with 19 HCP or 6NT with 18; partner's 2C after our diamonds and
// 1NT: five diamonds with a minimum bid them again, three hearts raise, a jump with 13 HCP.
TEST_F(EarlyClosingRulesTest, NewMinorForcingRebids) {
    struct Row {
        const char* label;
        const char* hand;
        const char* lastCall;
        const char* savedD;
        Flag jumpShift;
        const char* expected;
    };
    const Row rows[] = {
        {"grand slam", "AQ2.K32.AKQ2.J32", "5tN", "2tS", 1, "7t"},
        {"small slam", "AQ2.K32.AKQ2.432", "4tN", "2tS", 1, "6t"},
        {"no jump shift", "AQ2.K32.AKQ2.432", "4tN", "2tS", 0, "none"},
        {"five diamonds", "K32.K32.AQ432.32", "2cN", "1tS", 0, "2d"},
        {"three hearts, 13 HCP", "K32.K32.AQ32.J32", "2cN", "1tS", 0, "3h"},
        {"three hearts, 12 HCP", "K32.K32.AQ32.432", "2cN", "1tS", 0, "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 20);
        g.nsNwMinor = 1;
        g.seatFlagG[4] = row.jumpShift;  // South
        ourCalls("1hN", "1dS", row.lastCall, row.savedD, 'b');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyClosingRules), row.expected);
    }
}

// Their four-level bid in a suit we hold five times headed by the jack is doubled; with the
// suit headed by the ten it is not.
TEST_F(EarlyClosingRulesTest, PenaltyDoubleOfTheirLongSuit) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"QJ932.K32.32.432", "Db"}, {"T9832.K32.32.432", "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 10);
        ourCalls("1hS", "3hN", "3hN", "2hS", 'h');
        theirCalls("4sE");
        currentBid("4sE");
        EXPECT_EQ(runGroup(earlyClosingRules), row.expected);
    }
}

}  // namespace
