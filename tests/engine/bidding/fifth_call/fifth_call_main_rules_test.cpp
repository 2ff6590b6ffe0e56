/*
 * Checks the fifth call's main rules through their entry, from the position South faces to the
 * call added to the auction. One test stops after the working values are read and compares them
 * with the hand and records just placed. The other runs the whole rule set on a table of
 * positions, some settled by a main rule and some handed on to the fallback or secondary rules. In
 * both, the position must be placed first, because the rules work from the global record that
 * placing it fills in.
 */
#include "engine/bidding/fifth_call/fifth_call_main_rules.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

namespace {

using FifthCallMainRulesTest = FifthCallMainTest;

// The entry reads our last call's strain into curSuit for the rules, and the records as they
// stand at the start of the turn.
TEST_F(FifthCallMainRulesTest, WorkingValuesReadAtEntry) {
    // The values follow Position's field order: after the calls come last bid, saved call A, last
    // call, saved call D and their bid. Swapping two of these texts still compiles but tests
    // another auction.
    place({"AKJ2.KQ32..AQ432",
           22,
           {"1t", "P", "3c", "P", "4c", "P"},
           "4cN",
           "1tN",
           "4cN",
           "2tN",
           "3dE",
           'c',
           true,
           -1,
           -1,
           nullptr});
    Flag decided = 0;
    FifthCallMainContext ctx(decided);
    readFifthCallMainValues(ctx);
    EXPECT_EQ(g.curSuit, strainIndex('c'));
    // The last call, 4c, names clubs, and South's AQ432 gives 5.
    EXPECT_EQ(ctx.lastCallLength, 5);
    EXPECT_EQ(ctx.savedALength, 0);  // notrump holds no cards
    // Clubs are the only five-card suit beside four spades, four hearts and no diamonds, so no tie
    // arises.
    EXPECT_EQ(ctx.longSuitLetter, 'c');
    EXPECT_EQ(ctx.longLength, 5);
    EXPECT_EQ(std::string({ctx.savedDLevel, ctx.savedDStrain, ctx.savedDSeat}), "2tN");
    EXPECT_EQ(std::string({ctx.theirBidLevel, ctx.theirBidStrain, ctx.theirBidSeat}), "3dE");
    EXPECT_NE(ctx.jumpShift, 0);
    EXPECT_EQ(ctx.highSuit, 'c');
}

// The entry runs the groups in order and stops at the first rule that fires: exactly one call
// for the seat, the fifth call's decided flag set only by the rules that settle the call, and
// a pass that keeps the contract.
TEST_F(FifthCallMainRulesTest, FirstRuleThatFiresEndsTheRules) {
    struct Row {
        std::string why;
        Position position;
        std::string call;
        bool decided;
        bool keepContract;
    };
    // A points or hcp of -1 keeps the dealt value; zero or more overrides it.
    const std::vector<Row> rows = {
        {"rule 1, Acol slam: six clubs, the call not settled",
         {"AKJ2.KQ32..AQ432",
          22,
          {"1t", "P", "3c", "P", "4c", "P"},
          "4cN",
          "1tN",
          "4cN",
          "",
          "",
          'c',
          true,
          22,
          -1,
          [](AGlobal& g) { g.nsAcol = 1; }},
         "6c",
         false,
         false},
        {"rule 13, partner's 6NT after our jump shift: pass, the contract kept",
         {"AKJ32.K3.Q2.QJ32",
          30,
          {"1c", "P", "2s", "P", "6t", "P"},
          "2sS",
          "1cN",
          "6tN",
          "",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "P",
         false,
         true},
        {"rule 76, our clubs agreed after our two-over-one: five clubs, settled",
         {"AQ2.K32.32.KJ432",
          20,
          {"1s", "P", "2c", "P", "3c", "P"},
          "2cS",
          "1sN",
          "3cN",
          "",
          "",
          'c',
          false,
          -1,
          -1,
          [](AGlobal& g) { g.sideFlagH[1] = 1; }},
         "5c",
         true,
         false},
        {"no main rule fires: the fallback rules raise partner's hearts to game",
         {"AQ2.K432.32.KJ32",
          19,
          {"1h", "P", "2h", "P", "3h", "P"},
          "2hN",
          "1hS",
          "3hN",
          "3cS",
          "",
          'h',
          false,
          -1,
          -1,
          nullptr},
         "4h",
         true,
         false},
        {"no main rule fires: the secondary rules show the spades over partner's 1NT, settled",
         {"AJ32.K2.AKJ32.K2",
          33,
          {"P", "P", "1d", "P", "1t", "P"},
          "1dS",
          "1tN",
          "1tN",
          "",
          "",
          'd',
          false,
          20,
          -1,
          nullptr},
         "2s",
         true,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Placing starts a fresh record, so a switch such as nsAcol from the first row cannot
        // reach later rows.
        place(row.position);
        // Counted after placing, which writes the auction: six calls before the turn must become
        // seven.
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        fifthCallMainRules(decided);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.auctionHistory.size() - before, row.call.empty() ? 0U : 1U);
        EXPECT_EQ(decided != 0, row.decided);
        // Placing cleared this mark, so a nonzero value here was set by the rules during this row.
        EXPECT_EQ(g.keepContractMark != 0, row.keepContract);
    }
}

}  // namespace
