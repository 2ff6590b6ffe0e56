// Raises in competition and the calls of a passed partnership: a table of hands and auctions
// with what the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"

namespace {

void theyCompete(AGlobal& g) {
    g.ewBidRuleMark = 1;
}

// After partner's 1NT in a passed partnership, the opponents vulnerable and their heart
// overcall on record.
void passedPartnershipAfterNotrump(AGlobal& g) {
    g.auctionCharC = 'N';
    g.ewVulnerable = 1;
    setCall(g.ewSavedCallA, "1hW");
}

// Partner noted as a passed hand by a later pass (so all four seats are passed hands), and East
// holding their side's seat mark for the save.
void partnerPassedBeforeTheirSave(AGlobal& g) {
    g.seatFlagA[seatIndexNSWE(kNorth)] = 1;
    g.sideSeatLetterMark[2] = 'E';
}

const GroupRow kRows[] = {
    // 1. A six-card suit rebid cheaply over their one-level overcall.
    {"long suit rebid", "x.KQJxxx.Kxx.xxx", kSouth, {"1h", "1s", "P", "P"}, theyCompete, "1h"},
    // 2. Partner's three-level pre-empt over their suit: the suit rules make the call.
    {"partner's pre-empt to the suit rules", "Kxx.Axx.xxxx.xxx", kNorth, {"3h", "P", "P", "3s", "P", "P"},
     theyCompete, "made P"},
    // 4. After our negative double of their 1S over partner's 1D, their raise, partner's pass:
    // short in diamonds the second call in competition makes the call, here the double jump
    // shift in a good six-card club suit.
    {"short in partner's suit to the second call in competition", "Kx.AKxx.x.KQJxxx", kNorth,
     {"1d", "1s", "X", "2s", "P", "P"},
     [](AGlobal& g) {
         theyCompete(g);
         g.auctionCharB = 'S';
     },
     "made 4c"},
    // The same with our side's redoubled bid noted under this seat's letter: rule 4 is not
    // reached (the noted letter, not the noted strain, is tested against the seat).
    {"short in partner's suit, our bid noted under our letter", "Kx.AKxx.x.KQJxxx", kNorth,
     {"1d", "1s", "X", "2s", "P", "P"},
     [](AGlobal& g) {
         theyCompete(g);
         g.auctionCharB = 'S';
         g.auctionCharsA[1] = '1';
         g.auctionCharsA[2] = 'd';
         g.auctionCharsA[3] = 'S';
     },
     "open"},
    // 8. Four good trumps for a passed partner's suit over their double: the jump raise.
    {"jump raise over their double", "KTxx.Ax.AKxxx.xx", kWest, {"P", "P", "P", "1d", "P", "1s", "X"},
     [](AGlobal& g) {
         theyCompete(g);
         setCall(g.nsLastBid, "1sN");
     },
     "3s"},
    // 9. Fewer than sixteen points and no long suit: pass.
    {"minimum passes", "Kxx.KQxx.Axx.xxx", kSouth, {"1h", "1s", "P", "2s"}, theyCompete, "no bid"},
    // 11c. A passed partnership after partner's 1NT: a 4-3-3-3 hand values its seven points as
    // eight and bids notrump.
    {"flat seven bids notrump", "Kxxx.Qxx.Jxx.Qxx", kNorth, {"P", "P", "P", "1h", "1t", "2h"},
     passedPartnershipAfterNotrump, "1t"},
    // 11c. A 4-4-3-2 eight has no bonus and passes the tests by.
    {"four-four-three-two eight stays out", "Kxxx.Qxxx.Jx.Qxx", kNorth, {"P", "P", "P", "1h", "1t", "2h"},
     passedPartnershipAfterNotrump, "open"},
    // 12. Four passed hands, partner's four clubs and their five-diamond save: double it.
    {"their save over partner's game is doubled", "KQx.Kxx.Axxx.Kxx", kEast, {"P", "P", "P", "4c", "5d"},
     partnerPassedBeforeTheirSave, "X"},
    // 12 and 14. Partner's four clubs, their five-diamond save already doubled by partner: the
    // double of rule 12 is not open to us, so the passed hand passes it out.
    {"their doubled save is left to rule 14", "KQx.Kxx.Axxx.Kxx", kEast,
     {"P", "P", "P", "4c", "5d", "P", "P", "X", "P"}, partnerPassedBeforeTheirSave, "no bid"},
};

class CompetitionRaisesTest : public CompetitiveGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(CompetitionRaisesTest, SettlesTheCall) {
    const GroupRow& row = GetParam();
    auctionTo(row);
    SecondCallContext c = enter();
    const std::int32_t points = g.bidderPoints;
    const SecondCallResume resume = competitionRaiseAndPassedNotrump(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(resume == SecondCallResume::CallMade, c.callMade != 0);
    // The passed partnership's one-point bonus is for its own tests only.
    if (!c.callMade) {
        EXPECT_EQ(g.bidderPoints, points);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CompetitionRaisesTest, ::testing::ValuesIn(kRows), groupRowName);

// Handed on from the opener's one-level rules, the group starts at the jump raise: the long
// suit rebid of rule 1 is passed over.
TEST_F(CompetitiveGroupTest, HandedOnFromTheOneLevelRulesSkipsTheRebid) {
    auctionTo({"", "x.KQJxxx.Kxx.xxx", kSouth, {"1h", "1s", "P", "P"}, theyCompete, ""});
    SecondCallContext c = enter();
    c.raisesFromJumpRaise = true;
    EXPECT_EQ(competitionRaiseAndPassedNotrump(c), SecondCallResume::NextGroup);
    EXPECT_EQ(outcome(c), "open");
}

}  // namespace
