// The rebids over the opponents' bid: a table of hands and auctions with what the group
// settles.

#include <gtest/gtest.h>

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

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
    EXPECT_EQ(outcome(c), "1h");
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

// The rules that write only the strain bid at the cheapest level (their jumps name their own
// level), whatever level the seat before left standing in the turn it passed.
TEST_F(CompetitiveGroupTest, StrainAloneRulesIgnoreALevelLeftStanding) {
    struct Row {
        const char* why;
        const char* hand;
        Seat dealer;
        std::initializer_list<std::string_view> before;
        std::function<void(AGlobal&)> marks;
        const char* expected;
    };
    const Row rows[] = {
        {"3.1 six good clubs under their weak jump to 2S: 3C", "x.Kxx.Axx.AKQTxx", kSouth,
         {"1c", "2s", "P", "P"}, [](AGlobal& g) { g.weakJumpOvercallLetter() = 'W'; }, "1c"},
        {"3.6 a solid five-card diamond suit over their 1S: 2D", "Qxx.xxx.AKQJx.Ax", kSouth,
         {"1d", "1s", "P", "P"}, nullptr, "1d"},
        {"3.13 sixteen points with four good hearts over their 1S: 2H", "xxx.KJTx.AKx.KJx",
         kSouth, {"1c", "1s", "P", "P"}, [](AGlobal& g) { g.bidderPoints = 16; }, "1h"},
        {"3.22 six good diamonds behind a passed partner over their 2H: 3D",
         "xx.xx.AKQxxx.AQx", kNorth, {"P", "P", "1d", "2h", "P", "P"},
         [](AGlobal& g) { g.ewBidRuleMark = 1; }, "1d"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auctionTo({"", r.hand, r.dealer, r.before, nullptr, ""});
        SecondCallContext c = enter();
        if (r.marks) r.marks(g);
        g.newBidLevel = '4';  // left standing by the seat before
        rebidsOverTheirBid(c);
        EXPECT_EQ(outcome(c), r.expected) << history();
    }
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them: the rules
// that name no level bid at the cheapest level. The seat before had tried a four-level bid in
// the turn it passed; that level is not the bidder's.
using RebidsOverTheirBidWholeDealTest = RecordTest;

TEST_F(RebidsOverTheirBidWholeDealTest, StrainAloneIsTheCheapestBid) {
    const std::vector<ReplayedAuctionRow> rows = {
        {"3.15: North's new suit with eighteen points over East's 2H is 3C, not a 4C past 3NT",
         {"--deal", "N:K2.KQ.AJ874.KQJ9 AQJ7.JT9864.Q.83 986543.7.K6.AT62 T.A532.T9532.754",
          "--dealer", "S", "--vul", "both", "--below-the-line", "120,0,40:0,150,60",
          "--engine-south", "--plain"},
         "P P 1d 2h P P 3c P 3s P P P"},
        {"6: West's notrump rebid (15 HCP, no long major, no shortness) over North's 2H is "
         "2NT, not a 4NT that asks nothing and that East passes",
         {"--deal", "N:.A87532.JT6.KQ42 K86432.9.732.T98 QJ975.KJ6.54.AJ7 AT.QT4.AKQ98.653",
          "--dealer", "N", "--vul", "EW", "--below-the-line", "70,70,0:150,0,0",
          "--engine-south", "--plain"},
         "1h P 1s 2d 2h P P 2t 3h P P P"},
        {"6: East's notrump rebid (15 HCP, five clubs) over South's 2S is 2NT, which West "
         "passes, not a 4NT that asks nothing",
         {"--deal", "N:A98.987.A6.KT632 K62.A2.JT7.AQJ54 QJT75.KQJ654.Q8. 43.T3.K95432.987",
          "--dealer", "S", "--vul", "none", "--below-the-line", "40,0,0:0,0,0",
          "--engine-south"},
         "1h P 1t 2c 2s P P 2t P P P"},
    };
    expectReplayedAuctions(rows);
}

}  // namespace
