// The rebids over the opponents' bid: a table of hands and auctions with what the group
// settles.

#include <gtest/gtest.h>

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"

namespace {

const GroupRow kRows[] = {
    // 1. Short in their clubs with five hearts and four spades: the re-opening double.
    {"re-opening double", "AQxx.KQxxx.Kxx.x", kSouth, {"1h", "2c", "P", "P"},
     [](AGlobal& g) { g.nsNegDbl = 1; }, "made Db"},
    // 1. Without negative doubles the hand stays out of the group.
    {"no re-opening double without negative doubles", "AQxx.KQxxx.Kxx.x", kSouth, {"1h", "2c", "P", "P"},
     nullptr, "open"},
    // 2. Twenty points without a spade stopper: the cue bid.
    {"strong cue bid without a stopper", "xxx.AKQxx.AKx.Ax", kSouth, {"1h", "1s", "P", "P"}, nullptr, "1s"},
    // 3.5 Eighteen balanced over their spade, playing the 15-17 notrump: the jump to 2NT.
    {"jump to 2NT above a strong notrump", "AQx.KJx.Kxx.AJxx", kSouth, {"1c", "1s", "P", "P"},
     [](AGlobal& g) { g.nsT15To17 = 1; }, "2t"},
    // 3.7 The same hand playing the 12-14 notrump: the balanced double.
    {"balanced double with a weak notrump", "AQx.KJx.Kxx.AJxx", kSouth, {"1c", "1s", "P", "P"},
     [](AGlobal& g) { g.nsT12To14 = 1; }, "X"},
};

class RebidsOverTheirBidTest : public CompetitiveGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(RebidsOverTheirBidTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    auctionTo(row);
    SecondCallContext c = enter();
    const SecondCallResume resume = rebidsOverTheirBid(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(resume == SecondCallResume::CallMade, c.callMade != 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, RebidsOverTheirBidTest, ::testing::ValuesIn(kRows), groupRowName);

// The re-opening double notes the doubler for the later calls.
TEST_F(CompetitiveGroupTest, ReopeningDoubleNotesTheDoubler) {
    auctionTo({"", "AQxx.KQxxx.Kxx.x", kSouth, {"1h", "2c", "P", "P"}, [](AGlobal& g) { g.nsNegDbl = 1; }, ""});
    SecondCallContext c = enter();
    EXPECT_EQ(rebidsOverTheirBid(c), SecondCallResume::CallMade);
    EXPECT_EQ(g.auctionCharC, 'S');
}

// A flat hand whose points stand above its high cards (an earlier rule valued it up) keeps
// them through the test of its values over their major: sixteen points still bid the new suit.
TEST_F(CompetitiveGroupTest, ValuesTestOverTheirMajorKeepsThePoints) {
    auctionTo({"", "xxx.KJTx.AKx.KJx", kSouth, {"1c", "1s", "P", "P"}, nullptr, ""});
    SecondCallContext c = enter();
    g.bidderPoints = 16;
    rebidsOverTheirBid(c);
    EXPECT_EQ(outcome(c), "-h");
    EXPECT_EQ(g.bidderPoints, 16);
}


// 5. Six good hearts below sixteen points, the opponents' side without its bid-rule mark, and
// sixteen combined: the long suit at the cheapest level when it ranks at or above their call;
// six diamonds under their hearts stay out of the rule.
TEST_F(CompetitiveGroupTest, LongSuitRebidChoiceWithoutTheirBidMark) {
    struct Row {
        const char* why;
        const char* hand;
        std::initializer_list<std::string_view> before;
        const char* expected;
    };
    const Row rows[] = {
        {"six hearts over their clubs: one above", "xx.AKQJxx.Kxx.xx", {"1h", "2c", "P", "P"}, "1h"},
        {"six diamonds under their hearts: open", "xx.Kxx.AKQJxx.xx", {"1d", "2h", "P", "P"}, "open"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auctionTo({"", r.hand, kSouth, r.before, nullptr, ""});
        SecondCallContext c = enter();
        g.bidderPoints = 14;
        g.combinedPoints = 17;
        g.ewBidRuleMark = 0;
        rebidsOverTheirBid(c);
        EXPECT_EQ(outcome(c), r.expected) << history();
    }
}

}  // namespace
