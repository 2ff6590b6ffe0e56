// The preference between partner's strain and ours, and the last group of the first rules:
// the preference that a weak hand passes, the raise of partner's clubs over their one-level
// bid with Acol, and the last rule's pass. A table of hands and auctions with what the group
// or the preference settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

// The seat mark of the seat's side goes to that seat.
template <Seat kSeat>
void seatMark(AGlobal&) {
    actAsSeat(kSeat);
    recordOurSeatMark();
}

// Partner's 1C over which South bid 1S, their 1D and 1NT; our 1S noted as our opening call.
void partnersClubsOverTheirBid(AGlobal& g) {
    setCall(g.nsSavedCallA, "1sS");
    setCall(g.ewSavedCallA, "1dE");
    seatMark<kEast>(g);
}

const GroupRow kPreferenceRows[] = {
    // 1. Their seat mark, partner's hearts over our clubs of equal length: partner's bid is
    // left to stand; after their new bid partner's hearts are raised.
    {"equal length, partner's major stands", "xx.Kxxx.xxx.AKxx", kEast,
     {"1d", "2c", "P", "2h", "P"}, seatMark<kEast>, "no bid"},
    {"equal length, partner's major raised over their bid", "xx.Kxxx.xxx.AKxx", kEast,
     {"1d", "2c", "P", "2h", "3d"}, seatMark<kEast>, "1h"},
    // 4. Partner's seat mark, partner's 3C over our 1NT, a bare minimum two cards longer in
    // clubs: leave partner there. 3. One card longer: back to partner's spades.
    {"a bare minimum leaves partner's clubs", "x.xxxx.Qxxx.xxxx", kNorth,
     {"1s", "P", "1t", "P", "3c", "P"}, seatMark<kNorth>, "no bid"},
    {"a bare minimum goes back to partner's spades", "xx.xxxx.Qxxx.xxx", kNorth,
     {"1s", "P", "1t", "P", "3c", "P"}, seatMark<kNorth>, "1s"},
};

class ChoosePreferenceCallTest : public FirstRulesGroupTest,
                                 public ::testing::WithParamInterface<GroupRow> {};

TEST_P(ChoosePreferenceCallTest, ChoosesOrKeepsTheContract) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    g.keepContractMark = 0;
    choosePreferenceCall(c.decided, c.strain);
    const std::string settled = g.keepContractMark ? "no bid"
                                : c.decided        ? std::string{g.newBidLevel, c.strain}
                                                   : "open";
    EXPECT_EQ(settled, row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, ChoosePreferenceCallTest, ::testing::ValuesIn(kPreferenceRows),
                         groupRowName);

const GroupRow kRows[] = {
    // 40. Partner's 3D over our 1C and their 2H: five diamonds raise them; back to clubs with
    // five combined points is passed; with twelve the preference declines and nothing is
    // settled here.
    {"partner's longer diamonds raised", "xxx.Kx.Kxxxx.Qxx", kSouth, {"1c", "2h", "3d", "P"},
     nullptr, "1d"},
    {"the preference for our clubs declined with values", "Kxx.Kxx.xxx.AQxx", kSouth,
     {"1c", "2h", "3d", "P"}, nullptr, "open"},
    {"the preference for our clubs passed when weak", "xxx.Kxx.xxx.Qxxx", kSouth,
     {"1c", "2h", "3d", "P"}, nullptr, "pass"},
    // 35. Partner's 1NT over our 1C, a balanced eight: the preference keeps the contract and
    // the seat passes; with twelve nothing is settled here.
    {"partner's 1NT kept with a balanced eight", "Kxx.Qxx.xxx.Kxxx", kSouth, {"1c", "P", "1t", "P"},
     nullptr, "pass"},
    {"partner's 1NT with twelve: nothing here", "Kxx.AQx.xxx.KJxx", kSouth, {"1c", "P", "1t", "P"},
     nullptr, "open"},
    // 41. Partner's limit raise of our 1D, three-plus diamonds and thirteen combined points:
    // five diamonds.
    {"partner's raise of our opening minor: five of it", "AKxx.xx.KQxx.xxx", kSouth,
     {"1d", "P", "3d", "P"}, [](AGlobal& g) { setCall(g.nsSavedCallA, "1dS"); }, "5d"},
    // 47. Partner's 1C, our 1S, their 1NT passed round: four clubs raise with Acol; otherwise
    // the last rule passes.
    {"the last rule: partner's clubs raised with Acol", "AKxx.xx.xxx.Kxxx", kNorth,
     {"1c", "1d", "1s", "1t", "P", "P"},
     [](AGlobal& g) {
         partnersClubsOverTheirBid(g);
         g.nsAcol = 1;
     },
     "-c"},
    {"the last rule: partner's clubs passed without Acol", "AKxx.xx.xxx.Kxxx", kNorth,
     {"1c", "1d", "1s", "1t", "P", "P"}, partnersClubsOverTheirBid, "pass"},
};

class PreferenceAndNotrumpRebidTest : public FirstRulesGroupTest,
                                      public ::testing::WithParamInterface<GroupRow> {};

TEST_P(PreferenceAndNotrumpRebidTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    // The last group always ends the routine.
    EXPECT_TRUE(preferenceAndNotrumpRebidRules(c));
    EXPECT_EQ(outcome(c), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, PreferenceAndNotrumpRebidTest, ::testing::ValuesIn(kRows),
                         groupRowName);

}  // namespace
