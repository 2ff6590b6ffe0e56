/*
 * Puts South in a prepared position at its fifth call and checks which call the jump-shift rules
 * make and whether they settle it. Table rows pair a position with the expected call and decided
 * flag, and one shared helper places each position, runs mainJumpShiftRules and compares both
 * results. The auctions open with partner and end with East's call, so South is next to act. The
 * diamond raise is tested without the helper, because it also reads the state that the rules leave
 * in g.
 */
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

namespace {

using MainJumpShiftRulesTest = FifthCallMainTest;

// Rows are brace-initialised by position, so the order of these fields matters. The call and the
// flag are expected separately: 6c goes with false in the first row, since a rule can bid without
// settling the fifth call. An empty call goes with false throughout the tables.
struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;  // the call South made, "" none
    bool decided;      // the fifth call's decided flag
};

// Declared ahead because the tests call it before its definition at the end. Both must stay in the
// unnamed namespace, or the calls would refer to a function that is never defined.
void runRows(FifthCallMainTest& test, const std::vector<Row>& rows);

// Rules 1 to 3: a jump shift into our minor after partner's 1NT, with slam values.
TEST_F(MainJumpShiftRulesTest, SlamAfterMinorJumpShift) {
    const std::vector<std::string> calls = {"1t", "P", "3c", "P", "4c", "P"};
    const auto acol = [](AGlobal& g) { g.nsAcol = 1; };
    const auto advanced = [](AGlobal& g) { g.levelAdvanced = 1; };
    // The last two rows are controls for the first. They keep its hand, auction and Acol setting
    // and change one value each: 21 combined points instead of 22, or no jump shift. Either change
    // turns 6c into no call, which pins the lower limit at 22. The rule 3 row keeps the hand but
    // trades Acol for the Advanced level, and the bid drops to 5c.
    const std::vector<Row> rows = {
        {"rule 1: a void and partner's 4C, in Acol: the slam, not settled",
         {"AKJ2.KQ32..AQ432", 22, calls, "4cN", "1tN", "4cN", "", "", 'c', true, 22, -1, acol},
         "6c",
         false},
        {"rule 3: outside Acol, at the Advanced level: game in clubs",
         {"AKJ2.KQ32..AQ432", 22, calls, "4cN", "1tN", "4cN", "", "", 'c', true, -1, -1, advanced},
         "5c",
         false},
        {"rule 2: three aces and a singleton: 4NT, the fifth call not settled",
         {"AK32.A32.2.AQ432", 22, calls, "4cN", "1tN", "4cN", "", "", 'c', true, -1, -1,
          [advanced](AGlobal& g) {
              // This setup needs the Advanced level and Blackwood together, so it reuses the other
              // lambda and adds its own flag. Because it captures, it cannot become a plain
              // function pointer; the position's setup member has to accept closures as well as
              // nullptr.
              advanced(g);
              g.nsBlackwood = 1;
          }},
         "4t",
         false},
        {"21 combined points: none of the slam moves",
         {"AKJ2.KQ32..AQ432", 21, calls, "4cN", "1tN", "4cN", "", "", 'c', true, 22, -1, acol},
         "",
         false},
        {"no jump shift: none of them",
         {"AKJ2.KQ32..AQ432", 22, calls, "4cN", "1tN", "4cN", "", "", 'c', false, 22, -1, acol},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rules 4 to 9: the jump shifter whose last call repeats our last bid.
TEST_F(MainJumpShiftRulesTest, AfterOurJumpShift) {
    const std::vector<std::string> calls = {"1h", "P", "3c", "P", "3t", "P"};
    const auto blackwood = [](AGlobal& g) { g.nsBlackwood = 1; };
    // Two pairs here isolate a condition. The rule 5 rows differ only in nsNwMinor, which turns 4h
    // into 3t. The rule 9 rows both have 22 combined points and seven clubs, but a singleton
    // diamond gives 4t while a diamond void gives no call: an answer that only counts aces cannot
    // tell whether partner's ace is wasted opposite the void.
    const std::vector<Row> rows = {
        {"rule 4: four spades to the ace beside partner's hearts: 3S, not settled",
         {"AQ32.K32.32.AK32",
          22,
          {"1h", "P", "3c", "P", "3d", "P"},
          "3cS",
          "1hN",
          "3cS",
          "",
          "",
          'c',
          true,
          19,
          -1,
          nullptr},
         "3s",
         false},
        {"rule 5: three hearts after partner's 2NT: game in hearts, settled",
         {"Q32.K32.32.AKQ32",
          22,
          {"1h", "P", "3c", "P", "3d", "P"},
          "3cS",
          "1hN",
          "3cS",
          "2tN",
          "",
          'c',
          true,
          17,
          -1,
          nullptr},
         "4h",
         true},
        {"rule 5 with new minor forcing: no game in hearts, 1NT instead (rule 7)",
         {"Q32.K32.32.AKQ32",
          22,
          {"1h", "P", "3c", "P", "3d", "P"},
          "3cS",
          "1hN",
          "3cS",
          "2tN",
          "",
          'c',
          true,
          17,
          -1,
          [](AGlobal& g) { g.nsNwMinor = 1; }},
         "3t",
         true},
        {"rule 7: balanced after partner's 2NT: 1NT, the cheapest notrump",
         {"AQ2.K32.Q32.K432",
          18,
          {"1d", "P", "2s", "P", "2t", "P"},
          "2sS",
          "1dN",
          "2sS",
          "2tN",
          "",
          'd',
          true,
          15,
          -1,
          nullptr},
         "3t",
         true},
        {"rule 8: a void and two aces: the cue bid, settled before it is made",
         {"A32.K32..AQJ5432",
          20,
          {"1h", "P", "3c", "P", "3d", "P"},
          "3cS",
          "1sN",
          "3cS",
          "3dN",
          "",
          'c',
          true,
          17,
          -1,
          nullptr},
         "3s",
         true},
        {"rule 9: 22 combined points, the queen third and a singleton: 4NT, settled",
         {"A32.K2.2.KQJ5432",
          22,
          {"1h", "P", "3c", "P", "4c", "P"},
          "3cS",
          "1hN",
          "4cN",
          "",
          "",
          'c',
          true,
          17,
          -1,
          blackwood},
         "4t",
         true},
        {"rule 9: a void under Blackwood with no singleton: no ask",
         {"A32.K32..KQJ5432",
          22,
          {"1h", "P", "3c", "P", "4c", "P"},
          "3cS",
          "1hN",
          "4cN",
          "",
          "",
          'c',
          true,
          21,
          -1,
          blackwood},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rules 10 to 12: after a jump shift, our own suit raised or left.
TEST_F(MainJumpShiftRulesTest, OwnSuitAfterJumpShift) {
    // The rule 10 rows climb with the combined points: 21 passes, 23 bids 4s over partner's 3s,
    // and 25 bids 7s. The last step also adds East's 2d, so it does not test the points alone. In
    // the rule 11 row South holds two diamonds and three hearts, so partner's 3d is put back to
    // hearts, and the cheapest heart bid is 3h.
    const std::vector<Row> rows = {
        {"rule 10: our agreed spades without slam values: pass",
         {"AKJ32.K32.32.K32",
          21,
          {"1s", "P", "3c", "P", "3s", "P"},
          "3sN",
          "3sN",
          "3sN",
          "",
          "",
          's',
          true,
          18,
          -1,
          nullptr},
         "P",
         false},
        {"rule 10: partner's spades raised, no opponents: the cheapest spades, settled",
         {"KJ32.K32.32.AK32",
          23,
          {"1h", "P", "3c", "P", "3s", "P"},
          "3sN",
          "1hN",
          "3sN",
          "",
          "",
          's',
          true,
          18,
          -1,
          nullptr},
         "4s",
         true},
        {"rule 10: 25 combined points after their bid: the grand slam",
         {"KJ32.K32.32.AK32",
          25,
          {"1h", "2d", "3c", "P", "3s", "P"},
          "3sN",
          "1hN",
          "3sN",
          "",
          "2dE",
          's',
          true,
          18,
          -1,
          nullptr},
         "7s",
         true},
        {"rule 11: our last call no longer than saved call A's suit: its cheapest bid, settled",
         {"KJ32.K32.32.AK32",
          18,
          {"1h", "P", "3c", "P", "3d", "P"},
          "3cS",
          "1hN",
          "3dN",
          "",
          "",
          'd',
          true,
          18,
          -1,
          nullptr},
         "3h",
         true},
        {"rule 12: partner's jump shift at game, doubled by an opponent: pass",
         {"KJ32.K32.32.AK32",
          18,
          {"1c", "P", "1h", "P", "3s", "P", "4s", "Db", "P", "P"},
          "4sS",
          "1hS",
          "4sS",
          "",
          "",
          'b',
          false,
          18,
          -1,
          [](AGlobal& g) { g.doublerLetter = 'W'; },
          true},
         "P",
         false},
    };
    runRows(*this, rows);
}

// Rule 11 after our pass with saved call A blank: nothing to bid in, so the rule does not
// settle the call (it used to set the decided flag with no call made).
TEST_F(MainJumpShiftRulesTest, PreferenceNeedsSavedCallAStrain) {
    // Both places a strain could come from are empty: saved call A is blank and the last call is a
    // pass. The flag must then stay false, as a settled call with nothing bid would leave South
    // without a call.
    const std::vector<Row> rows = {
        {"saved call A blank, our last call a pass",
         {"KJ32.K32.32.AK32",
          18,
          {"1h", "P", "3c", "P", "P", "P"},
          "3cS",
          "",
          "0bN",
          "3dS",
          "",
          'c',
          true,
          18,
          -1,
          nullptr},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rules 13 to 18: the jump shifter whose side has named no suit.
TEST_F(MainJumpShiftRulesTest, JumpShiftWithoutOurSuit) {
    // The two rule 18 rows share hand and auction and differ only in the recorded first call of
    // partner, 1sN or 1hN. That record alone moves the answer from 3s to 3h, so editing the
    // auction without the record would not change what they compare.
    const std::vector<Row> rows = {
        {"rule 13: partner's 6NT: pass whatever the hand",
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
         false},
        {"rule 15: a singleton in partner's clubs: 1NT, settled",
         {"AKJ32.K32.AQ32.2",
          20,
          {"1c", "P", "2s", "P", "3c", "P"},
          "3cN",
          "1cN",
          "3cN",
          "",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "3t",
         true},
        {"rule 18: four spades and four hearts: spades, partner's spades raised",
         {"AK32.KQ32.Q2.Q32",
          20,
          {"1c", "P", "2d", "P", "3c", "P"},
          "2dS",
          "1sN",
          "3cN",
          "2tN",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "3s",
         true},
        {"rule 18: hearts instead after partner's hearts and our three-level clubs",
         {"AK32.KQ32.Q2.Q32",
          20,
          {"1c", "P", "2d", "P", "3c", "P"},
          "2dS",
          "1hN",
          "3cN",
          "2tN",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "3h",
         true},
    };
    runRows(*this, rows);
}

// Rule 17: four of partner's diamonds and at most one card of saved call A's hearts: the
// diamonds raised at the held level; a bid that went in at the three level leaves game in
// them as the next held level, with our jump bid marked.
TEST_F(MainJumpShiftRulesTest, MinorRaiseLeavesGameAsHeldLevel) {
    place({"AKJ32.2.AQ32.Q32",
           20,
           {"1h", "P", "2s", "P", "2t", "P"},
           "3dN",
           "1hN",
           "3dN",
           "2tN",
           "",
           'b',
           true,
           18,
           -1,
           nullptr});
    // The outcome carries only the call and the decided flag. The level, the jump mark and the
    // suit are read from g, so these checks must come before another position is placed.
    const Outcome outcome = run(mainJumpShiftRules);
    EXPECT_EQ(outcome.call, "3d");
    EXPECT_TRUE(outcome.decided);
    // This does not contradict the 3d above: the call is recorded at the three level first, and
    // the held level then moves to five, the game level for a minor. Levels are digit characters,
    // so the comparison is with '5' and not the number 5.
    EXPECT_EQ(g.newBidLevel, '5');
    EXPECT_NE(ourSideMadeJumpBid(), 0);
    // The position starts with 'b', no suit named, so 'd' shows that the raise itself made
    // diamonds our suit.
    EXPECT_EQ(ourHighestSuitBid(), 'd');
}

void runRows(FifthCallMainTest& test, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Placing comes before each run because all rows share one fixture object. The rule 3 row,
        // for instance, expects play outside Acol right after a row that switched Acol on.
        test.place(row.position);
        const FifthCallMainTest::Outcome outcome = test.run(mainJumpShiftRules);
        // The expected text is level and strain only, such as "4c", without the seat letter that
        // records like "4cN" carry. These are non-fatal checks, so a failing row is reported with
        // its trace text and the later rows still run.
        EXPECT_EQ(outcome.call, row.call);
        EXPECT_EQ(outcome.decided, row.decided);
    }
}

}  // namespace
