/*
 * Checks the call that mainUnbidSuitAndStrongMinorRules picks for South, from a simple return to
 * clubs up to small slams. Each test lists positions in a table, and runRows places each one, runs
 * the rule set and compares the call and the decided flag. Most tables set a row that fires beside
 * a near twin that changes a switch, a point count or the aces and expects an empty call, so they
 * pin down the condition as well as the bid.
 */
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

namespace {

using MainUnbidSuitAndStrongMinorRulesTest = FifthCallMainTest;

// Has the same name as the struct in the sister test but different fields; the unnamed namespace
// keeps the two types apart when both are linked into one program.
struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;  // the call South made, "" none
    bool decided;      // the fifth call's decided flag
};

// Doesn't compare the outcome's ended flag, so a row here says nothing on whether a rule stopped
// the rule set.
void runRows(FifthCallMainTest& test, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        test.place(row.position);
        const FifthCallMainTest::Outcome outcome = test.run(mainUnbidSuitAndStrongMinorRules);
        EXPECT_EQ(outcome.call, row.call);
        EXPECT_EQ(outcome.decided, row.decided);
    }
}

// Shared by several tests. Rows that need a further switch use their own lambda, which has to set
// this flag again because a position takes a single function.
const auto kForcingNewSuit = [](AGlobal& g) { g.userCallMeaningA = 1; };

// Rules 40 to 46 after a forcing new suit: preference, notrump with 19 to 21 points (closed at
// both ends), the slam with three aces and a void.
TEST_F(MainUnbidSuitAndStrongMinorRulesTest, ForcingNewSuitSequences) {
    const std::vector<std::string> overThreeClubs = {"1t", "P", "2c", "P", "3c", "P"};
    // The rule 40 pair differs only in the switch; 3c is the cheapest club bid over two diamonds.
    // The rule 44 rows keep one hand and auction and vary the number after the false flag: 19
    // gives 3t, while 18 and 22 fall just outside the 19 to 21 range and give no call. The rule 46
    // hand has the aces of spades, hearts and clubs, with the void in diamonds.
    const std::vector<Row> rows = {
        {"rule 40: partner names the suit we have not: back to our clubs",
         {"32.KQ32.32.AKJ32",
          14,
          {"1s", "P", "2c", "P", "2d", "P"},
          "2cS",
          "1sN",
          "2dN",
          "1hS",
          "",
          'b',
          false,
          -1,
          -1,
          kForcingNewSuit},
         "3c",
         true},
        {"rule 40: no forcing new suit: nothing",
         {"32.KQ32.32.AKJ32",
          14,
          {"1s", "P", "2c", "P", "2d", "P"},
          "2cS",
          "1sN",
          "2dN",
          "1hS",
          "",
          'b',
          false,
          -1,
          -1,
          nullptr},
         "",
         false},
        {"rule 44: five clubs after 1NT, three suits stopped, 19 points: 1NT",
         {"AQ2.KJ3.KQ.J5432", 19, overThreeClubs, "2cS", "1tN", "3cN", "", "", 'c', false, 19, -1,
          kForcingNewSuit},
         "3t",
         true},
        {"rule 44: 18 points are too few",
         {"AQ2.KJ3.KQ.J5432", 19, overThreeClubs, "2cS", "1tN", "3cN", "", "", 'c', false, 18, -1,
          kForcingNewSuit},
         "",
         false},
        {"rule 44: 22 points are too many",
         {"AQ2.KJ3.KQ.J5432", 19, overThreeClubs, "2cS", "1tN", "3cN", "", "", 'c', false, 22, -1,
          kForcingNewSuit},
         "",
         false},
        {"rule 46: three aces, seven clubs and a void: six clubs",
         {"A32.A32..AKJ5432",
          23,
          {"1h", "P", "2c", "P", "3c", "P"},
          "2cS",
          "1hN",
          "3cN",
          "",
          "",
          'c',
          false,
          -1,
          -1,
          kForcingNewSuit},
         "6c",
         true},
    };
    runRows(*this, rows);
}

// Rule 43: three aces and a singleton ace beside our six clubs after partner's 1NT: 4NT; with
// two aces none of the ace asks fits at 20 combined points.
TEST_F(MainUnbidSuitAndStrongMinorRulesTest, AceAskWithLongMinor) {
    const auto forcingBlackwood = [](AGlobal& g) {
        g.userCallMeaningA = 1;
        g.nsBlackwood = 1;
    };
    const std::vector<std::string> calls = {"1t", "P", "2c", "P", "3c", "P"};
    // Both rows have six clubs, a singleton diamond ace and the same point numbers, 20 and 22. The
    // first hand also holds the aces of spades and hearts; the second has the spade king instead
    // of the ace, leaving two aces, and no call is made.
    const std::vector<Row> rows = {
        {"three aces: 4NT, settled",
         {"AK2.A32.A.J65432", 20, calls, "2cS", "1tN", "3cN", "", "", 'c', false, 22, -1,
          forcingBlackwood},
         "4t",
         true},
        {"two aces: nothing",
         {"K32.A32.A.KJ5432", 20, calls, "2cS", "1tN", "3cN", "", "", 'c', false, 22, -1,
          forcingBlackwood},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rule 51: slam values after our side's jump: six of our suit.
TEST_F(MainUnbidSuitAndStrongMinorRulesTest, SlamAfterOurJump) {
    const auto jumped = [](AGlobal& g) {
        g.userCallMeaningA = 1;
        g.sideFlagE[1] = 1;
    };
    // Hand, points and auction are the same in both rows. The second uses kForcingNewSuit rather
    // than nullptr so that the jump mark in sideFlagE is the only difference.
    const std::vector<Row> rows = {
        {"after our jump: six hearts",
         {"AQ2.KQJ32.K2.Q32",
          22,
          {"1c", "P", "2h", "P", "3h", "P"},
          "2hS",
          "1cN",
          "3hN",
          "",
          "",
          'h',
          false,
          -1,
          -1,
          jumped},
         "6h",
         true},
        {"no jump: nothing",
         {"AQ2.KQJ32.K2.Q32",
          22,
          {"1c", "P", "2h", "P", "3h", "P"},
          "2hS",
          "1cN",
          "3hN",
          "",
          "",
          'h',
          false,
          -1,
          -1,
          kForcingNewSuit},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rule 52: Advanced, our uncontested game after a jump shift: the small slam.
TEST_F(MainUnbidSuitAndStrongMinorRulesTest, SlamOverOurUncontestedGame) {
    const auto advanced = [](AGlobal& g) { g.levelAdvanced = 1; };
    // Two spades skips the one level, which makes it the jump shift, and partner's four hearts is
    // the game that six hearts raises.
    const std::vector<std::string> overFourHearts = {"1h", "P", "2s", "P", "4h", "P"};
    // Neither row sets the forcing-new-suit flag, unlike the rows that bid in the tests above. The
    // second row passes nullptr, so it relies on the fixture's level not being Advanced.
    const std::vector<Row> rows = {
        {"26 combined points: six hearts",
         {"AKQ32.K32.A2.Q32", 26, overFourHearts, "2sS", "1hN", "4hN", "", "", 'h', true, -1, -1,
          advanced},
         "6h",
         true},
        {"at the Basic level: nothing",
         {"AKQ32.K32.A2.Q32", 26, overFourHearts, "2sS", "1hN", "4hN", "", "", 'h', true, -1, -1,
          nullptr},
         "",
         false},
    };
    runRows(*this, rows);
}

}  // namespace
