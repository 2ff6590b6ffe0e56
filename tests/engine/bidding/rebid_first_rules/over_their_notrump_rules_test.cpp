// The first rules over the opponents' notrump: the pass after our 3NT over their weak two, the
// Cappelletti 2C redoubled, the rebids after our double of their 1NT (Brozel, D.O.N.T.), the
// double with a solid suit, the pass of a defence that partner passed, and the minor after
// our 2NT. A table of hands and auctions with what the group settles.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

// Our double of their 1NT stands as our side's last bid.
void ourDoubleOfTheirNotrump(AGlobal& g) { setCall(g.nsLastBid, "1tD"); }

const GroupRow kRows[] = {
    // 1. Our 2NT over their weak two raised to 3NT by partner: pass.
    {"3NT over their weak two passed", "AQx.KJx.KQxx.Axx", kEast, {"2s", "2t", "P", "3t", "P"},
     [](AGlobal& g) {
         g.ewWeakTwoBids = 1;
         g.nsSideMarkF = 1;
     },
     "pass"},
    {"3NT without their weak twos: nothing here", "AQx.KJx.KQxx.Axx", kEast,
     {"2s", "2t", "P", "3t", "P"}, [](AGlobal& g) { g.nsSideMarkF = 1; }, "open"},
    // 4. Cappelletti 2C redoubled by partner: a good six-card suit is bid, a weak hand passes.
    {"Cappelletti 2C redoubled: the long hearts", "x.AKQJxx.Kxx.Qxx", kEast,
     {"1t", "2c", "X", "XX", "P"}, [](AGlobal& g) { g.nsCappelletti = 1; }, "-h"},
    {"Cappelletti 2C redoubled: a weak hand passes", "xx.Jxxxxx.xxx.xx", kEast,
     {"1t", "2c", "X", "XX", "P"}, [](AGlobal& g) { g.nsCappelletti = 1; }, "pass"},
    // 9. Brozel: partner took our double of 1NT out to hearts; with support and values raise,
    // without them pass.
    {"Brozel: partner's hearts raised", "AQx.KQx.KJxx.xxx", kEast, {"1t", "X", "P", "2h", "P"},
     [](AGlobal& g) {
         g.nsBrozel = 1;
         ourDoubleOfTheirNotrump(g);
     },
     "-h"},
    {"Brozel: a singleton heart passes", "AQxx.x.KJxxx.xxx", kEast, {"1t", "X", "P", "2h", "P"},
     [](AGlobal& g) {
         g.nsBrozel = 1;
         ourDoubleOfTheirNotrump(g);
     },
     "pass"},
    // 8. D.O.N.T.: partner's 2H over our double of 1NT is passed without the values for more.
    {"D.O.N.T.: partner's hearts passed", "AQx.KQx.KJxx.xxx", kEast, {"1t", "X", "P", "2h", "P"},
     [](AGlobal& g) {
         g.nsDont = 1;
         ourDoubleOfTheirNotrump(g);
     },
     "pass"},
    // 12. A solid seven-card suit behind RHO's notrump, raised after Stayman, partner having
    // passed: double, whatever the defence.
    {"solid seven-card suit doubles RHO's notrump", "x.AKQxxxx.xxx.xx", kEast,
     {"1t", "P", "2c", "P", "2t"}, nullptr, "made Db"},
    {"solid suit doubles with the natural defence too", "x.AKQxxxx.xxx.xx", kEast,
     {"1t", "P", "2c", "P", "2t"}, [](AGlobal& g) { g.nsNatural = 1; }, "made Db"},
    {"a suit without the queen does not double", "x.AKJxxxx.xxx.xx", kEast,
     {"1t", "P", "2c", "P", "2t"}, nullptr, "open"},
    // 14. Partner's pass over their 1NT after partner's Landy 2H: pass; with the natural
    // defence nothing here.
    {"defence passed by partner: pass", "xxx.xx.Kxxxx.xxx", kWest, {"1t", "P", "2t"},
     [](AGlobal& g) {
         g.nsLandy = 1;
         setCall(g.nsLastBid, "2hN");
     },
     "pass"},
    {"natural defence: no pass here", "xxx.xx.Kxxxx.xxx", kWest, {"1t", "P", "2t"},
     [](AGlobal& g) {
         g.nsNatural = 1;
         setCall(g.nsLastBid, "2hN");
     },
     "open"},
    // 14. D.O.N.T. does not count after our side's spades.
    {"D.O.N.T. after our hearts: pass", "xxx.xx.Kxxxx.xxx", kWest, {"1t", "P", "2t"},
     [](AGlobal& g) {
         g.nsDont = 1;
         setCall(g.nsLastBid, "2hN");
     },
     "pass"},
    {"D.O.N.T. after our spades: nothing here", "xxx.xx.Kxxxx.xxx", kWest, {"1t", "P", "2t"},
     [](AGlobal& g) {
         g.nsDont = 1;
         setCall(g.nsLastBid, "2sN");
     },
     "open"},
    // 6. Astro: partner's preference after our 2NT goes to the defence's rebid rules (which
    // pass), unless the hand has 15 points against a 12-14 notrump; then rule 15 picks a minor.
    {"Astro: our 2NT handed to the defence's rebid", "x.xx.KQxxx.KQxxx", kEast,
     {"1t", "2t", "P", "3c", "P"},
     [](AGlobal& g) {
         g.nsAstro = 1;
         g.ewNtRange12to14 = 1;
     },
     "pass"},
    {"Astro: sixteen points against a weak notrump keep the rebid", "x.xx.AKQxx.AKxxx", kEast,
     {"1t", "2t", "P", "3c", "P"},
     [](AGlobal& g) {
         g.nsAstro = 1;
         g.ewNtRange12to14 = 1;
     },
     "-c"},
    // 15. Partner's three-level answer to our 2NT over their 1NT: the longer minor, clubs with
    // equal length.
    {"our 2NT: equal minors bid clubs", "x.xx.AQxxx.KQxxx", kEast, {"1t", "2t", "P", "3h", "P"},
     nullptr, "-c"},
    {"our 2NT: longer diamonds bid diamonds", "x.x.AQxxxx.KQxxx", kEast,
     {"1t", "2t", "P", "3h", "P"}, nullptr, "-d"},
};

class OverTheirNotrumpTest : public FirstRulesGroupTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(OverTheirNotrumpTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = firstRulesOverTheirNotrump(c);
    EXPECT_EQ(outcome(c), row.expected) << history();
    EXPECT_EQ(ended, c.callMade || c.passWanted);
}

INSTANTIATE_TEST_SUITE_P(Rows, OverTheirNotrumpTest, ::testing::ValuesIn(kRows), groupRowName);

}  // namespace
