// The opener's rebid after partner's Drury and partner's Jacoby 2NT (or the Advanced 3NT
// limit raise) over our one of a major: a table of hands and auctions with what the group
// settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// Our hearts are the agreed suit, and partner's 2NT was a jump shift.
void partnersJacoby(AGlobal& g) {
    g.nsJacoby2NT = 1;
    raiseOurHighestSuitBid(kHeartLetter);
    actAsNorth();
    setJumpShift(kNotrumpLetter);
}

const GroupRow kRows[] = {
    // 4c. A singleton club and a doubleton diamond over their 3D: the singleton is shown.
    {"Jacoby: singleton shown over their three-level bid", "AJxx.AQxxxx.Qx.x", kSouth,
     {"1h", "P", "2t", "3d"}, partnersJacoby, "1c"},
    // 4b. Five-five in the majors with the jack second in spades: the jump to four spades.
    {"Jacoby: a good second suit at the four level", "AJxxx.AQxxx.Qx.x", kSouth,
     {"1h", "P", "2t", "P"}, partnersJacoby, "4s"},
    // 4e. No shortness and 15 points: 1NT (the cheapest notrump).
    {"Jacoby: fifteen balanced bids the cheapest notrump", "AJx.KQxxx.Kxx.Qx", kSouth,
     {"1h", "P", "2t", "P"}, partnersJacoby, "1t"},
    // 4e. Seventeen points: three of our suit.
    {"Jacoby: seventeen bids three hearts", "AKx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "P"},
     partnersJacoby, "3h"},
    // 4e. Thirteen points: game in our suit.
    {"Jacoby: a minimum bids game", "AJx.KQxxx.Jxx.Qx", kSouth, {"1h", "P", "2t", "P"},
     partnersJacoby, "4h"},
    // 4d. Their four spades above our hearts, no shortness: double.
    {"Jacoby: their four spades doubled", "AJx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "4s"},
     partnersJacoby, "made Db"},
    // 3a. Their conventional double, a balanced 13: pass.
    {"Jacoby: their marked double passed with a balanced minimum", "AJx.KQxxx.Jxx.Qx", kSouth,
     {"1h", "P", "2t", "X"},
     [](AGlobal& g) {
         partnersJacoby(g);
         g.ewBidRuleMark = 1;
     },
     "pass"},
    // Without Jacoby 2NT, partner's 2NT is none of these rules.
    {"no Jacoby 2NT: nothing here", "AJx.KQxxx.Kxx.Qx", kSouth, {"1h", "P", "2t", "P"},
     [](AGlobal& g) {
         partnersJacoby(g);
         g.nsJacoby2NT = 0;
     },
     "open"},
    // 4e. The Advanced 3NT limit raise, a minimum: four hearts at the cheapest level.
    {"limit raise 3NT: a minimum bids the cheapest hearts", "AJx.KQxxx.Jxx.Qx", kSouth,
     {"1h", "P", "3t", "P"},
     [](AGlobal& g) {
         g.nsLmtR = 1;
         raiseOurHighestSuitBid(kHeartLetter);
     },
     "1h"},
    // 4a. The Advanced 3NT limit raise with slam values and two aces: ask for aces (over
    // partner's notrump the ask is Gerber, 4C).
    {"limit raise 3NT: slam values ask for aces", "Ax.AKxxx.KQx.Kxx", kSouth,
     {"1h", "P", "3t", "P"},
     [](AGlobal& g) {
         g.nsLmtR = 1;
         raiseOurHighestSuitBid(kHeartLetter);
     },
     "4c"},
    // 1. Partner's Drury: the rebid rules after it (a minimum rebids hearts at the cheapest
    // level).
    {"Drury: a minimum rebids its suit", "Kxx.AQxxx.Kxx.xx", kNorth, {"P", "P", "1h", "P", "2c", "P"},
     [](AGlobal& g) {
         g.nsDrury = 1;
         g.auctionCharE = 'N';
     },
     "1h"},
    {"Drury off: nothing here", "Kxx.AQxxx.Kxx.xx", kNorth, {"P", "P", "1h", "P", "2c", "P"},
     [](AGlobal& g) { g.auctionCharE = 'N'; }, "open"},
};

class DruryAndJacobyTest : public FirstRulesGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(DruryAndJacobyTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = druryAndJacobyContinuations(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(ended, c.callMade || c.passWanted);
}

INSTANTIATE_TEST_SUITE_P(Rows, DruryAndJacobyTest, ::testing::ValuesIn(kRows), groupRowName);

}  // namespace
