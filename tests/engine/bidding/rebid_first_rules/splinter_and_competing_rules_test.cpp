// The splinter answer to partner's major, and the competitive third call once partner has
// passed and right-hand opponent has bid: our agreed suit again, the double of their five
// level and of their game, the jump in our saved strain, and the pass that ends it all. A
// table of hands and auctions with what the group settles; " on" marks an outcome after which
// the later groups still run.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

// East-West's first bid, kept as their saved call, with their seat mark when `marked`.
void theirSavedCall(AGlobal& g, std::string_view call, bool marked) {
    setCall(g.ewSavedCallA, call);
    if (!marked) return;
    actAsWest();
    recordOurSeatMark();
}

const GroupRow kRows[] = {
    // 1. Four spades for partner's 1S, fifteen points and a low singleton club: the splinter
    // choice takes over; without splinters nothing here.
    {"splinter answer to partner's spades", "KQxx.Axx.AQxxx.x", kSouth, {"1d", "P", "1s", "P"},
     [](AGlobal& g) { g.nsSplinter = 1; }, "4c on"},
    {"no splinters: nothing here", "KQxx.Axx.AQxxx.x", kSouth, {"1d", "P", "1s", "P"}, nullptr,
     "open on"},
    // 10. Partner passed their 3C, twelve points and our agreed spades: spades again; a weak
    // hand passes (30).
    {"partner passed: our agreed suit again", "KQxx.Axx.Kxxx.xx", kNorth,
     {"1s", "2c", "2s", "P", "P", "3c"},
     [](AGlobal& g) {
         theirSavedCall(g, "2cE", false);
         raiseOurHighestSuitBid(kSpadeLetter);
     },
     "1s"},
    {"partner passed: a weak hand passes", "xxxx.xxx.Kxxx.xx", kNorth,
     {"1s", "2c", "2s", "P", "P", "3c"},
     [](AGlobal& g) {
         theirSavedCall(g, "2cE", false);
         raiseOurHighestSuitBid(kSpadeLetter);
     },
     "pass"},
    // 4. Partner's pass not over a bid of right-hand opponent: on to the next group.
    {"right-hand opponent passed: on to the next group", "KQxx.Axx.Kxxx.xx", kNorth,
     {"1s", "2c", "2s", "P", "P", "P"},
     [](AGlobal& g) {
         theirSavedCall(g, "2cE", false);
         raiseOurHighestSuitBid(kSpadeLetter);
     },
     "open on"},
    // 7. Their five spades after partner's opening, thirteen points: double.
    {"their five level doubled", "Axxx.Axx.Kxxx.Kx", kNorth, {"1h", "2s", "3h", "P", "P", "5s"},
     [](AGlobal& g) { theirSavedCall(g, "2sE", false); }, "made Db"},
    // 8. Seven diamonds headed by the ace-king after partner's hearts: the jump is in
    // partner's saved hearts, not in the diamonds.
    {"long suit: the jump in our saved strain", "xx.x.AKQxxxx.xxx", kNorth,
     {"1h", "1s", "2d", "P", "P", "2s"},
     [](AGlobal& g) {
         setCall(g.nsSavedCallA, "1hN");
         theirSavedCall(g, "1sE", false);
     },
     "4h"},
    // The same without a saved strain on record: the jump names no strain and is not made;
    // seven diamonds and ten tricks bid diamonds (22).
    {"long suit: no saved strain, the diamonds", "xx.x.AKQxxxx.xxx", kNorth,
     {"1h", "1s", "2d", "P", "P", "2s"}, [](AGlobal& g) { theirSavedCall(g, "1sE", false); },
     "1d"},
    // 12. Partner's diamonds and their clubs raised after partner's pass, twelve combined
    // points: a five-card major, spades with four hearts, hearts with five.
    {"both sides in the minors: our five spades", "AKxxx.Kxxx.Qx.xx", kNorth,
     {"1d", "2c", "2s", "P", "P", "3c"}, [](AGlobal& g) { theirSavedCall(g, "2cE", false); }, "1s"},
    {"both sides in the minors: five hearts beside five spades", "AKxxx.KQxxx.x.xx", kNorth,
     {"1d", "2c", "2s", "P", "P", "3c"}, [](AGlobal& g) { theirSavedCall(g, "2cE", false); }, "1h"},
    // 14. Their four spades with their seat mark, fourteen points: double.
    {"their game doubled with twelve points", "Kx.AQxx.KQxx.xxx", kNorth,
     {"1h", "1s", "2h", "3s", "P", "4s"}, [](AGlobal& g) { theirSavedCall(g, "1sE", true); },
     "made Db"},
    {"their game without their seat mark: pass", "Kx.AQxx.KQxx.xxx", kNorth,
     {"1h", "1s", "2h", "3s", "P", "4s"}, [](AGlobal& g) { theirSavedCall(g, "1sE", false); },
     "pass"},
};

class SplinterAndCompetingTest : public FirstRulesGroupTest,
                                 public ::testing::WithParamInterface<GroupRow> {};

TEST_P(SplinterAndCompetingTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = splinterAndCompetingRules(c);
    EXPECT_EQ(outcome(c) + (ended ? "" : " on"), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, SplinterAndCompetingTest, ::testing::ValuesIn(kRows), groupRowName);

}  // namespace
