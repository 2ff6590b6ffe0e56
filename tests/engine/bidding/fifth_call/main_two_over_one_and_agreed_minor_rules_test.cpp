/*
 * Checks the call that mainTwoOverOneAndAgreedMinorRules picks for South when a suit is agreed or
 * a long major can be bid again. Most tests build a table of rows and hand it to runRows, which
 * places each position, runs the rule set and compares the call and two flags. The last test
 * places and runs its position directly, because it also reads a mark that the rules leave in the
 * engine state. Placing has to come before running, since run is handed only the rule function.
 */
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

namespace {

using MainTwoOverOneAndAgreedMinorRulesTest = FifthCallMainTest;

// The two flags are kept apart because they can differ: a pass ends the rule set with decided
// still false, a bid comes with both true, and an empty call with both false.
struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;  // the call South made, "" none
    bool decided;      // the fifth call's decided flag
    bool ended;        // a rule ended the rule set
};

// Takes the fixture by reference because a free function can't reach the test's members by itself.
// The checks are EXPECT ones, so a failing row is reported and the remaining rows still run.
void runRows(FifthCallMainTest& test, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // Names the row in any failure below. The trace ends with the loop body, so it doesn't
        // carry over into the next row.
        SCOPED_TRACE(row.why);
        test.place(row.position);
        const FifthCallMainTest::Outcome outcome = test.run(mainTwoOverOneAndAgreedMinorRules);
        EXPECT_EQ(outcome.call, row.call);
        EXPECT_EQ(outcome.decided, row.decided);
        EXPECT_EQ(outcome.ended, row.ended);
    }
}

// Passed as the last field of a position; rows that need no switch pass nullptr there.
const auto kTwoOverOne = [](AGlobal& g) { g.sideFlagH[1] = 1; };
const auto kHelpSuit = [](AGlobal& g) { g.nsHelpSuitG = 1; };

// Rules 76 and 81: our suit agreed after the two-over-one (game: four of a major, five of a
// minor), and the help-suit game try passed.
TEST_F(MainTwoOverOneAndAgreedMinorRulesTest, AgreedSuitGamesAndTries) {
    // The two rule 76 rows differ in the agreed suit: game takes five in clubs but four in hearts,
    // hence 5c and 4h. The last two rows share hand and auction. With kHelpSuit and 17 the rules
    // stop in a pass; with no switch and 19 they leave the call empty and ended false, so later
    // rules can still act.
    const std::vector<Row> rows = {
        {"rule 76: partner's three clubs after our two-over-one: five clubs",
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
          kTwoOverOne},
         "5c",
         true,
         true},
        {"rule 76: partner's three hearts: four hearts",
         {"AQ2.K432.32.KJ32",
          20,
          {"1s", "P", "2h", "P", "3h", "P"},
          "2hS",
          "1sN",
          "3hN",
          "",
          "",
          'h',
          false,
          -1,
          -1,
          kTwoOverOne},
         "4h",
         true,
         true},
        {"rule 81: partner's three hearts answer our help-suit try: pass",
         {"AQ2.K432.32.KJ32",
          17,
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
          kHelpSuit},
         "P",
         false,
         true},
        {"the same without help-suit tries: on to the major-suit rules",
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
         "",
         false,
         false},
    };
    runRows(*this, rows);
}

// Rule 77: partner in our clubs, our own six hearts: hearts again.
TEST_F(MainTwoOverOneAndAgreedMinorRulesTest, BackToOurLongMajor) {
    // Over three clubs, 3h is the cheapest heart bid.
    runRows(*this, {{"six hearts, three clubs",
                     {"A2.AKJ932.32.Q32",
                      19,
                      {"1c", "P", "2h", "P", "3c", "P"},
                      "2hS",
                      "1cN",
                      "3cN",
                      "",
                      "",
                      'c',
                      false,
                      -1,
                      -1,
                      nullptr},
                     "3h",
                     true,
                     true}});
}

// Rule 80: two singletons and two aces after a forcing new suit: 4NT, settled.
TEST_F(MainTwoOverOneAndAgreedMinorRulesTest, TwoSingletonsAskForAces) {
    const auto forcingBlackwood = [](AGlobal& g) {
        g.userCallMeaningA = 1;
        g.nsBlackwood = 1;
    };
    // The letter t stands for notrump in calls, so 4t is the 4NT ace ask.
    runRows(*this, {{"two singletons",
                     {"AKJ432.AQ432.2.2",
                      20,
                      {"1s", "P", "2h", "P", "3h", "P"},
                      "2hS",
                      "1sN",
                      "3hN",
                      "",
                      "",
                      'h',
                      false,
                      -1,
                      -1,
                      forcingBlackwood},
                     "4t",
                     true,
                     true}});
}

// Rules 85 to 88: partner back in our clubs after his 1NT, the opponents in with spades.
TEST_F(MainTwoOverOneAndAgreedMinorRulesTest, AgreedMinorAfterContestedOneNotrump) {
    // The calls run from North: his 1NT, East's two spades, two passes, North's three clubs and
    // East's pass, which leaves South to call.
    const std::vector<std::string> calls = {"1t", "2s", "P", "P", "3c", "P"};
    // The second hand is the first with the heart ace for a small heart, which lifts 13 HCP to 17
    // and turns 5c into the cue bid. The third keeps 13 HCP but has a singleton spade and five
    // clubs, so shape alone takes it from 5c to a pass.
    const std::vector<Row> rows = {
        {"rule 85: a void in their spades and 13 HCP: five clubs",
         {".KQ32.A32.KJ5432", 20, calls, "3cN", "1tN", "3cN", "", "2sE", 'c', false, -1, -1,
          nullptr},
         "5c",
         true,
         true},
        {"rule 86: the void with 17 HCP: the cue bid in diamonds",
         {".AKQ2.A32.KJ5432", 21, calls, "3cN", "1tN", "3cN", "", "2sE", 'c', false, -1, -1,
          nullptr},
         "3d",
         true,
         true},
        {"rule 88: none of the slam or game moves fits: pass",
         {"2.KQ32.A32.KJ543", 20, calls, "3cN", "1tN", "3cN", "", "2sE", 'c', false, -1, -1,
          nullptr},
         "P",
         false,
         true},
    };
    runRows(*this, rows);
}

// Rule 85 over partner's three of our minor marks our jump to five.
TEST_F(MainTwoOverOneAndAgreedMinorRulesTest, FiveOfOurMinorIsAJump) {
    place({".KQ32.A32.KJ5432",
           20,
           {"1t", "2s", "P", "P", "3c", "P"},
           "3cN",
           "1tN",
           "3cN",
           "",
           "2sE",
           'c',
           false,
           -1,
           -1,
           nullptr});
    EXPECT_EQ(run(mainTwoOverOneAndAgreedMinorRules).call, "5c");
    // Read after the run, because the rules set this mark while choosing the call. Four clubs
    // would have been enough over three, so five skips a level.
    EXPECT_NE(ourSideMadeJumpBid(), 0);
}

}  // namespace
