// The opener's rebid after partner's pass in competition: a table of hands and auctions with
// what the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"

namespace {

// The opponents compete with their bid-rule mark, East noted as the competing seat.
void theyCompete(AGlobal& g) {
    g.ewBidRuleMark = 1;
    g.auctionCharC = 'E';
}

const GroupRow kRows[] = {
    // Our one-level opening at the three level already: nothing more to say.
    {"our three-level bid passes", "x.KQJT9xx.Kxx.xx", kSouth, {"3h", "3s", "P", "P"}, theyCompete, "no bid"},
    // 5(ii). Seven hearts over their 2S with ten tricks in length and strength.
    {"seven-card rebid over their raise", "x.AKQJ987.Kx.xxx", kSouth, {"1h", "1s", "P", "2s"}, theyCompete, "-h"},
    // 5. Nineteen points over their take-out double: the jump rebid.
    {"jump rebid over their double", "AKQJ987.AK.x.Kxx", kSouth, {"1s", "X", "P", "P"}, theyCompete, "3s"},
    // 5. Nineteen points with a suit below theirs: the penalty double, recorded at once.
    {"penalty double with nineteen", "x.AKQJ987.AK.Kxx", kSouth, {"1h", "1s", "P", "P"}, theyCompete, "made Db"},
    // 3. A weak two opener behind a passed partner passes when we opened at the two level.
    {"weak two passes", "xx.KQJ9xx.xxx.xx", kNorth, {"P", "P", "2h", "2s", "P", "3s"},
     [](AGlobal& g) {
         theyCompete(g);
         g.nsTwoWeakBid = 1;
         g.ewSideMarkF = 1;
     },
     "no bid"},
    // 6b. Over their double behind a passed partner, a lower good suit with thirteen.
    {"lower suit over their double", "x.AKxxx.KQJx.Axx", kNorth, {"P", "P", "1h", "X", "P", "P"},
     [](AGlobal& g) {
         g.ewBidRuleMark = 1;
         g.auctionCharC = 'W';
         g.sideSeatLetterMark[2] = 'W';
     },
     "1d"},
    // 9b. Partner's weak two doubled and left in, short in it: redouble for rescue.
    {"redouble of partner's doubled minor", "KQxx.KQxx.x.xxxx", kNorth, {"2d", "P", "P", "X", "P", "P"},
     [](AGlobal& g) {
         g.ewBidRuleMark = 1;
         g.auctionCharC = 'W';
         g.sideSeatLetterMark[1] = 'N';
         g.ewNegDbl = 1;
     },
     "made RD"},
    // 9b. The same without their negative doubles: pass.
    {"no redouble without their negative doubles", "KQxx.KQxx.x.xxxx", kNorth, {"2d", "P", "P", "X", "P", "P"},
     [](AGlobal& g) {
         g.ewBidRuleMark = 1;
         g.auctionCharC = 'W';
         g.sideSeatLetterMark[1] = 'N';
     },
     "no bid"},
    // 9c. Four trumps for partner in a long competition: the raise is made at once.
    {"raise made at once", "Ax.KJxx.Qxxx.xxx", kNorth, {"1h", "X", "P", "1s", "P", "2s"},
     [](AGlobal& g) {
         theyCompete(g);
         g.sideSeatLetterMark[1] = 'N';
     },
     "made 3h"},
};

class OpenerRebidTest : public CompetitiveGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(OpenerRebidTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    auctionTo(row);
    SecondCallContext c = enter();
    const SecondCallResume resume = openerRebidAfterPartnersPass(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(resume == SecondCallResume::CallMade, c.callMade != 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenerRebidTest, ::testing::ValuesIn(kRows), groupRowName);

// Reaching the one-level rules ends the group and starts the raises at the jump raise.
TEST_F(CompetitiveGroupTest, OneLevelRulesHandTheRaisesOnAtTheJumpRaise) {
    auctionTo({"", "x.AKxxx.KQJx.Axx", kNorth, {"P", "P", "1h", "X", "P", "P"},
               [](AGlobal& g) {
                   g.ewBidRuleMark = 1;
                   g.auctionCharC = 'W';
               },
               ""});
    SecondCallContext c = enter();
    EXPECT_EQ(openerRebidAfterPartnersPass(c), SecondCallResume::NextGroup);
    EXPECT_TRUE(c.raisesFromJumpRaise);
    EXPECT_EQ(outcome(c), "open");
}

}  // namespace
