// After partner's real bid in competition: partner's raise over their three-level bid, the
// game in partner's suit or ours over their three level, the passed hand's raise, and the
// raise of partner's last strain with the jump after partner's jump shift and the pass that
// withdraws it. A table of hands and auctions with what the group settles; " on" marks an
// outcome after which the last group still runs.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

// South opened 1H, partner raised; their last bid was East's 3C.
void raisedOverTheirThreeClubs(AGlobal& g) {
    setCall(g.nsSavedCallA, "1hS");
    setCall(g.ewLastBid, "3cE");
}

// North's 2C was a jump shift.
void partnersJumpShift(AGlobal&) {
    actAsNorth();
    setJumpShift(kClubLetter);
}

const GroupRow kRows[] = {
    // 1. Their 3C over partner's raise of our 1H, fourteen combined points: hearts again; a
    // weak hand passes (7).
    {"their three level: partner's raise competed", "Kx.AQxxx.Kxx.xxx", kSouth,
     {"1h", "2c", "2h", "3c"}, raisedOverTheirThreeClubs, "1h"},
    {"their three level: a weak hand passes", "xx.Qxxxx.xxx.xxx", kSouth, {"1h", "2c", "2h", "3c"},
     raisedOverTheirThreeClubs, "pass"},
    // 2. Their 4S doubled by partner after partner's 1H: rule 1 stands aside (their spades
    // rank above the double's strain) and five good hearts bid again.
    {"their four level doubled: partner's hearts again", "xx.KTxxx.Axx.Kxx", kNorth,
     {"1h", "1s", "2c", "4s", "X", "P"}, [](AGlobal& g) { setCall(g.ewLastBid, "4sW"); }, "1h"},
    // 4. Partner's hearts over their 3C after partner's 1S: game in spades with three spades
    // and four hearts, in hearts with two spades and five hearts.
    {"their three level: game in partner's first suit", "Kxx.AQxx.Kxx.Kxx", kNorth,
     {"1s", "2c", "2d", "3c", "3h", "P"}, [](AGlobal& g) { setCall(g.ewLastBid, "3cW"); }, "4s"},
    {"their three level: game in partner's hearts", "Kx.AQxxx.Kxx.Kxx", kNorth,
     {"1s", "2c", "2d", "3c", "3h", "P"}, [](AGlobal& g) { setCall(g.ewLastBid, "3cW"); }, "4h"},
    // 11. A passed hand with four of partner's hearts over their 2C: raise.
    {"passed hand raises partner's hearts", "Qxxx.Kxxx.xxx.xx", kSouth, {"P", "1c", "1h", "2c"},
     nullptr, "1h"},
    // 21. Partner's 2C after our 1S, four clubs and thirteen combined points: raise; after
    // partner's jump shift a jump to four clubs.
    {"partner's clubs raised", "Kxxx.xx.Axx.KQxx", kSouth, {"1s", "P", "2c", "P"}, nullptr, "1c"},
    {"partner's jump-shifted clubs raised to four", "Kxxx.xx.Axx.KQxx", kSouth,
     {"1s", "P", "2c", "P"}, partnersJumpShift, "4c"},
    // 21. Two passed hands, partner's 3C raise of our clubs: the raise is withdrawn.
    {"two passed hands: partner's raise passed", "Kxx.x.Axx.KQxxxx", kSouth,
     {"P", "P", "P", "1h", "2c", "P", "3c", "P"}, nullptr, "pass"},
    // 12. A passed hand of seven combined points in partner's hearts, no length for the
    // three level: pass. With eleven points and three hearts headed by the jack nothing here.
    {"passed hand with seven points passes", "Kxxx.Jxx.xxxx.xx", kSouth, {"P", "1c", "1h", "2c"},
     nullptr, "pass"},
    {"three hearts headed by the jack: on to the last group", "Kxxx.Jxx.Axxx.Kx", kSouth,
     {"P", "1c", "1h", "2c"}, nullptr, "open on"},
};

class AfterPartnersBidInCompetitionTest : public FirstRulesGroupTest,
                                          public ::testing::WithParamInterface<GroupRow> {};

TEST_P(AfterPartnersBidInCompetitionTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = afterPartnersBidInCompetition(c);
    EXPECT_EQ(outcome(c) + (ended ? "" : " on"), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, AfterPartnersBidInCompetitionTest, ::testing::ValuesIn(kRows),
                         groupRowName);

}  // namespace
