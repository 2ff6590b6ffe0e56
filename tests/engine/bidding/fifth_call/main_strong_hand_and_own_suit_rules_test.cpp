#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"

namespace {

using MainStrongHandAndOwnSuitRulesTest = FifthCallMainTest;

struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;    // the call South made, "" none
    bool decided;        // the fifth call's decided flag
    char highest = '-';  // our side's highest suit afterwards ('-' not looked at)
};

void runRows(FifthCallMainTest& test, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        test.place(row.position);
        const FifthCallMainTest::Outcome outcome = test.run(mainStrongHandAndOwnSuitRules);
        EXPECT_EQ(outcome.call, row.call);
        EXPECT_EQ(outcome.decided, row.decided);
        if (row.highest != '-') {
            EXPECT_EQ(ourHighestSuitBid(), row.highest);
        }
    }
}

const auto kStrongTwos = [](AGlobal& g) { g.nsTwoStrongBid = 1; };
const auto kBlackwood = [](AGlobal& g) { g.nsBlackwood = 1; };
const auto kAcol = [](AGlobal& g) { g.nsAcol = 1; };

// Rule 19 and rules 20 to 25: a strong hand over partner's minor, and the jump shifter whose
// partner bids the suit of saved call A again.
TEST_F(MainStrongHandAndOwnSuitRulesTest, StrongHandAndPartnersSuitAgain) {
    const std::vector<std::string> overThreeDiamonds = {"1s", "P", "2c", "P", "3d", "P"};
    const std::vector<Row> rows = {
        {"rule 19: strong twos, 23 HCP over partner's diamonds again: 1NT, settled",
         {"AKQ2.AQ3.KQ2.K32", 23, overThreeDiamonds, "2cS", "2dN", "3dN", "", "", 'b', false, -1,
          -1, kStrongTwos},
         "3t",
         true},
        {"rule 19: without strong twos: nothing",
         {"AKQ2.AQ3.KQ2.K32", 23, overThreeDiamonds, "2cS", "2dN", "3dN", "", "", 'b', false, -1,
          -1, nullptr},
         "",
         false},
        {"rule 20: partner's hearts again, a singleton and slam values: agreed, then 4NT",
         {"AKJ32.K32.2.AQ32",
          22,
          {"1h", "P", "2s", "P", "3h", "P"},
          "2sS",
          "1hN",
          "3hN",
          "",
          "",
          'b',
          true,
          19,
          -1,
          kBlackwood},
         "4t",
         true,
         'h'},
        {"rule 22: two clubs to partner's clubs again: 1NT, settled",
         {"AKJ32.KQ2.Q32.32",
          18,
          {"1c", "P", "2s", "P", "3c", "P"},
          "2sS",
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
        {"rule 23: balanced and short in partner's hearts after his 2NT, 16 points: pass",
         {"AKJ3.32.KQ32.Q32",
          17,
          {"1h", "P", "2s", "P", "3h", "P"},
          "2sS",
          "1hN",
          "3hN",
          "2tN",
          "",
          'b',
          true,
          16,
          -1,
          nullptr},
         "P",
         false},
        {"rule 23: the same with 20 points: 1NT, settled",
         {"AKJ3.32.KQ32.Q32",
          17,
          {"1h", "P", "2s", "P", "3h", "P"},
          "2sS",
          "1hN",
          "3hN",
          "2tN",
          "",
          'b',
          true,
          20,
          -1,
          nullptr},
         "3t",
         true},
        {"rule 25: three of partner's hearts outside Acol: raised, the call not settled",
         {"AKJ32.K32.Q32.32",
          18,
          {"1h", "P", "2s", "P", "2h", "P"},
          "2sS",
          "1hN",
          "2hN",
          "",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "3h",
         false,
         'h'},
        {"rule 25: three cards are no raise in Acol",
         {"AKJ32.K32.Q32.32",
          18,
          {"1h", "P", "2s", "P", "2h", "P"},
          "2sS",
          "1hN",
          "2hN",
          "",
          "",
          'b',
          true,
          18,
          -1,
          kAcol},
         "",
         false},
    };
    runRows(*this, rows);
}

// Rules 30 and 38: the jump shifter's two-suiter and three of partner's higher major.
TEST_F(MainStrongHandAndOwnSuitRulesTest, JumpShifterWithTwoSuitsOrPartnersMajor) {
    const std::vector<std::string> overThreeClubs = {"1h", "P", "2s", "P", "3c", "P"};
    const std::vector<Row> rows = {
        {"rule 30: five-five in the majors: the cheapest bid in saved call D's diamonds",
         {"AKJ32.KQJ32.32.2", 18, overThreeClubs, "2sS", "1hN", "3cN", "2dS", "", 'b', true, 18, -1,
          nullptr},
         "3d",
         true},
        {"rule 38: three of partner's spades above his hearts: the cheapest spades, settled",
         {"KJ3.AKJ32.Q32.32",
          18,
          {"1h", "P", "2d", "P", "3s", "P"},
          "2dS",
          "1hN",
          "3sN",
          "",
          "",
          'b',
          true,
          18,
          -1,
          nullptr},
         "4s",
         true,
         's'},
    };
    runRows(*this, rows);
}

// Rule 30 with saved call D blank: there is no strain to bid, so the rule does not settle the
// call (it used to set the decided flag with no call made).
TEST_F(MainStrongHandAndOwnSuitRulesTest, TwoSuiterNeedsSavedCallDStrain) {
    runRows(*this, {{"saved call D blank",
                     {"AKJ32.KQJ32.32.2",
                      18,
                      {"1h", "P", "2s", "P", "3c", "P"},
                      "2sS",
                      "1hN",
                      "3cN",
                      "",
                      "",
                      'b',
                      true,
                      18,
                      -1,
                      nullptr},
                     "",
                     false}});
}

// Rule 29 at the Advanced level: partner's five-level diamonds with our long spades and a void,
// but no single unbid suit to hold: pass.
TEST_F(MainStrongHandAndOwnSuitRulesTest, AdvancedFiveLevelWithVoidPasses) {
    runRows(*this, {{"more than one unbid suit",
                     {"AKJ432..Q32.Q432",
                      24,
                      {"1d", "P", "2s", "P", "5d", "P"},
                      "2sS",
                      "1dN",
                      "5dN",
                      "",
                      "",
                      'b',
                      false,
                      -1,
                      -1,
                      [](AGlobal& g) { g.levelAdvanced = 1; }},
                     "P",
                     false}});
}

// Rule 34: balanced with 17 points after partner's notrump, in Acol: 1NT; outside Acol rule 36
// hands the choice to the minor-suit rebid rules, whose notrump try over partner's clubs jumps
// to 3NT with 15 HCP and spades stopped.
TEST_F(MainStrongHandAndOwnSuitRulesTest, AcolNotrumpAfterJumpShift) {
    const std::vector<std::string> calls = {"1h", "P", "1s", "P", "2c", "P"};
    const std::vector<Row> rows = {
        {"in Acol: 1NT at the cheapest level",
         {"AKJ3.K32.Q32.Q32", 20, calls, "1sS", "1hN", "2cN", "2tS", "", 'b', true, 17, -1, kAcol},
         "2t",
         true},
        {"outside Acol: rule 36, the minor-suit rebid rules' 3NT",
         {"AKJ3.K32.Q32.Q32", 20, calls, "1sS", "1hN", "2cN", "2tS", "", 'b', true, 17, -1,
          nullptr},
         "3t",
         true},
    };
    runRows(*this, rows);
}

// Rules 37 and 39: weak hands with or without a jump shift.
TEST_F(MainStrongHandAndOwnSuitRulesTest, WeakHandsChoosingOurSuit) {
    const std::vector<Row> rows = {
        {"rule 37: a weak hand after partner repeats our side's last bid: pass",
         {"Q32.J32.Q432.432",
          8,
          {"1d", "P", "1h", "P", "2h", "P"},
          "2hN",
          "1dS",
          "2hN",
          "1hN",
          "",
          'b',
          false,
          -1,
          -1,
          nullptr},
         "P",
         false},
        {"rule 39: seven spades with the playing tricks, short in partner's hearts: spades",
         {"KQJ9876.32.32.43",
          8,
          {"1d", "P", "1s", "P", "2h", "P"},
          "1sS",
          "1dN",
          "2hN",
          "1sS",
          "",
          'b',
          false,
          -1,
          -1,
          nullptr},
         "2s",
         true},
        {"rule 39: short in partner's hearts, four of his diamonds: the minor-suit rebid rules "
         "go back to diamonds",
         {"KJ432.32.Q432.43",
          12,
          {"1d", "P", "1s", "P", "2h", "P"},
          "1sS",
          "1dN",
          "2hN",
          "1sS",
          "",
          'b',
          false,
          10,
          -1,
          nullptr},
         "3d",
         true,
         'd'},
    };
    runRows(*this, rows);
}

// Rule 36: the jump shifter after our notrump and partner's new suit hands the choice to the
// minor-suit rebid rules: three of partner's first diamonds against three of his clubs is a
// return to diamonds at the cheapest level, settled.
TEST_F(MainStrongHandAndOwnSuitRulesTest, JumpShifterBackToPartnersFirstMinor) {
    runRows(*this, {{"rule 36: back to partner's diamonds",
                     {"AKJ32.32.Q32.J32",
                      12,
                      {"1d", "P", "2s", "P", "3c", "P"},
                      "2sS",
                      "1dN",
                      "3cN",
                      "2tS",
                      "",
                      'b',
                      true,
                      -1,
                      -1,
                      nullptr},
                     "3d",
                     true,
                     'd'}});
}

// Rule 39 when the minor-suit rebid rules choose nothing (partner's first suit stood doubled
// and our lengths are equal): no call and no end of the rule set, so the later rules still
// decide rather than leave the seat without a call.
TEST_F(MainStrongHandAndOwnSuitRulesTest, NothingChosenLeavesTheRuleSetGoingOn) {
    place({"KJ432.32.Q32.432",
           7,
           {"1d", "P", "1s", "P", "2c", "P"},
           "1sS",
           "1dD",
           "2cN",
           "1sS",
           "",
           'b',
           false,
           -1,
           -1,
           nullptr});
    const Outcome outcome = run(mainStrongHandAndOwnSuitRules);
    EXPECT_EQ(outcome.call, "");
    EXPECT_FALSE(outcome.decided);
    EXPECT_FALSE(outcome.ended);
}

// Rule 36 when the minor-suit rebid rules choose nothing after the jump shifter's own 1NT
// (partner's first hearts stood doubled and he has passed since): the rule set ends with no
// call of its own, for the closing steps pass after our notrump bid.
TEST_F(MainStrongHandAndOwnSuitRulesTest, NothingChosenAfterOurNotrumpEndsTheRuleSet) {
    place({"K32.Q32.K432.J32",
           12,
           {"1h", "P", "1t", "2c", "P", "P"},
           "1tS",
           "1hD",
           "0bN",
           "1tS",
           "2cW",
           'b',
           true,
           -1,
           -1,
           nullptr});
    const Outcome outcome = run(mainStrongHandAndOwnSuitRules);
    EXPECT_EQ(outcome.call, "");
    EXPECT_FALSE(outcome.decided);
    EXPECT_TRUE(outcome.ended);
}

}  // namespace
