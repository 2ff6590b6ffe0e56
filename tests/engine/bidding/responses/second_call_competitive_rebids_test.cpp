// The competitive rebids and defences after partner's pass: a table of hands and auctions with
// what the group settles, and where the search goes after it.

#include <gtest/gtest.h>

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"

namespace {

// Behind a passed partner, West noted as the competing seat.
void westCompetes(AGlobal& g) {
    g.auctionCharC = 'W';
}

// Partner's Becker two clubs over their 1NT, doubled by East.
void partnersBecker(AGlobal& g) {
    g.sideSeatLetterMark[1] = 'N';
    g.nsBecker = 1;
}

struct RebidRow {
    GroupRow row;
    SecondCallResume resume;
};

inline void PrintTo(const RebidRow& r, std::ostream* out) {
    *out << r.row.name;
}

// West's 1NT over our heart, answered by East's transfer to hearts.
void theirTransferOverOurHeart(AGlobal& g) {
    g.sideSeatLetterMark[2] = 'W';
    g.ewJacobyTransfers = 1;
    g.auctionFlagC = 1;
}

const RebidRow kRows[] = {
    // 7. Their transfer over their 1NT overcall: a six-card heart suit with five clubs bids
    // the clubs.
    {{"second suit over their transfer", "x.KQJxxx.x.AQxxx", kSouth, {"1h", "1t", "P", "2d"},
      theirTransferOverOurHeart, "1c"},
     SecondCallResume::NextGroup},
    // 7. Nothing for the notrump overcall rules: no bid.
    {{"nothing over their transfer", "Kxx.KQxxx.Qxx.xx", kSouth, {"1h", "1t", "P", "2d"},
      theirTransferOverOurHeart, "no bid"},
     SecondCallResume::NextGroup},
    // 2. Nineteen balanced with their spades stopped: the jump to 2NT, made at once.
    {{"balanced nineteen jumps in notrump", "AQx.KJx.AQJxx.Qx", kNorth, {"P", "P", "1d", "1s", "P", "P"},
      westCompetes, "made 2t"},
     SecondCallResume::CallMade},
    // 2. A flat eighteen without the spade queen: notrump at the cheapest level.
    {{"balanced eighteen bids notrump", "Axx.KJx.AKJx.Qxx", kNorth, {"P", "P", "1d", "1s", "P", "P"},
      westCompetes, "made 1t"},
     SecondCallResume::CallMade},
    // 4. Their 2NT: the opener passes itself.
    {{"their 2NT is passed", "Kx.KQJxxx.Ax.xxx", kNorth, {"P", "P", "1h", "2t", "P", "P"}, westCompetes,
      "made P"},
     SecondCallResume::CallMade},
    // 5e. Their 1NT over our heart: a good six-card suit is rebid.
    {{"six hearts over their 1NT", "Kx.KQJxxx.Ax.xxx", kNorth, {"P", "P", "1h", "1t", "P", "P"},
      [](AGlobal& g) {
          westCompetes(g);
          g.sideSeatLetterMark[2] = 'W';
      },
      "made 2h"},
     SecondCallResume::CallMade},
    // 5e. Only five hearts: pass.
    {{"five hearts pass their 1NT", "Kxx.KQJxx.Axx.xx", kNorth, {"P", "P", "1h", "1t", "P", "P"},
      [](AGlobal& g) {
          westCompetes(g);
          g.sideSeatLetterMark[2] = 'W';
      },
      "made P"},
     SecondCallResume::CallMade},
    // 15. Partner's Becker clubs doubled: the longer of the minors, then the strong-hand rules'
    // join with the call decided.
    {{"becker follow-up", "xxx.xxx.xxxx.xxx", kWest, {"1t", "2c", "X"}, partnersBecker, "-d"},
     SecondCallResume::OverTheirFourLevelMajor},
    // 15. Without Becker nothing is decided: the search resumes at the strong hands in competition.
    {{"no becker follow-up", "xxx.xxx.xxxx.xxx", kWest, {"1t", "2c", "X"},
      [](AGlobal& g) { g.sideSeatLetterMark[1] = 'N'; },
      "open"},
     SecondCallResume::StrongHandInCompetition},
    // 26. Partner's 1H, their 2C doubled by South for take-out and redoubled by West: South
    // must run, and the continuations with doubles make the call.
    {{"their redouble of our take-out double", "Kxxx.xx.KJxxx.xx", kNorth,
      {"1h", "2c", "x", "XX", "P", "P"}, nullptr, "made 2d"},
     SecondCallResume::CallMade},
    // 5b. North, a passed hand, doubled West's 2C over our 1H for take-out (no penalty double
    // noted for either of us), with our side's bid standing: the continuations with doubles
    // make the call. Thirteen points with a good five-card major bid game in it.
    {{"partner's take-out double, the continuations with doubles", "Kxx.AQxxx.Kxx.xx", kNorth,
      {"P", "P", "1h", "2c", "X", "P"},
      [](AGlobal& g) {
          westCompetes(g);
          g.nsBidRuleMark = 1;
          g.seatFlagA[1] = 1;
          g.seatFlagJ[1] = 0;
          g.seatFlagJ[3] = 0;
      },
      "made 4h"},
     SecondCallResume::CallMade},
    // 22. A seven-card spade suit with a singleton club: the jump.
    {{"jump in a long major", "AKJxxxx.Kxx.Ax.x", kSouth, {"1s", "2c", "P", "P"}, nullptr, "3s"},
     SecondCallResume::NextGroup},
    // 28a. Our 1S, West's 2C passed round to us, our side's bid-rule mark standing: no
    // four-card suit to show over a redouble, so the continuation rules with splinters make the
    // call; six good spades with a minimum rebid them.
    {{"the continuations with splinters after their suit", "AKJxxx.Kxx.xx.xx", kSouth,
      {"1s", "2c", "P", "P"}, [](AGlobal& g) { g.nsBidRuleMark = 1; }, "made 2s"},
     SecondCallResume::CallMade},
    // 14. After our own three-level bid: silence.
    {{"silence after our pre-empt", "x.KQJT9xx.Kxx.xx", kSouth, {"3h", "3s", "P", "P"}, nullptr, "no bid"},
     SecondCallResume::NextGroup},
};

class CompetitiveRebidsTest : public CompetitiveGroupTest, public ::testing::WithParamInterface<RebidRow> {};

TEST_P(CompetitiveRebidsTest, SettlesTheRebid) {
    const RebidRow& r = GetParam();
    auctionTo(r.row);
    SecondCallContext c = enter();
    EXPECT_EQ(competitiveRebidsAfterPartnersPass(c), r.resume) << history();
    EXPECT_EQ(outcome(c), r.row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveRebidsTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                             return groupRowName(::testing::TestParamInfo<GroupRow>(info.param.row, info.index));
                         });

}  // namespace
