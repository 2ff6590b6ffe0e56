// The raise and new-suit rules of the second call's closing cascade, run on South's turn:
// the call they choose for a hand, an auction and the switches, and the alert it carries.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/response_raise_rules.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/stoppers.h"
#include "tests/engine/bidding/responses/second_call_rule_fixture.h"

namespace {

class ResponseRaiseRulesTest : public SecondCallRuleTest {
public:
    void runBlock() override {
        responseRaiseAndNewSuitRules(stoppedSuitCount(false), supportLength, decided, forcingMark,
                                     constructiveMark, raiseMark, strain);
    }
};

struct Row {
    const char* name;
    const char* hand;
    std::vector<std::string_view> before;  // from North, the dealer
    Switches on;
    const char* call;
    std::size_t alert;     // the alert the call raises; 0 none
    bool forcing = false;  // the call is marked forcing
};

TEST_F(ResponseRaiseRulesTest, RaisesOfPartnersMinor) {
    const std::vector<Row> rows = {
        // A five-card fit and thirteen: the inverted raise to two, forcing; without inverted
        // minors the plain jump to three.
        {"strong inverted raise",
         "32.K32.AQ432.K32",
         {"1d", "P"},
         with({&Switches::inverted}),
         "2d",
         kAlertInvertedMinorRaise},
        {"jump raise without inverted minors", "32.K32.AQ432.K32", {"1d", "P"}, {}, "3d", 0},
        // Four weak diamonds and a flat hand: 1NT; with the queen on top, the single raise; with
        // inverted minors the weak hand makes the pre-emptive jump raise instead.
        {"1NT with four weak trumps", "K32.Q32.9432.Q32", {"1d", "P"}, {}, "1t", 0},
        {"single raise", "K32.Q32.Q432.932", {"1d", "P"}, {}, "2d", 0},
        {"weak jump raise with inverted minors",
         "K32.Q32.Q432.932",
         {"1d", "P"},
         with({&Switches::inverted}),
         "3d",
         kAlertInvertedMinorRaise},
        // Five clubs and seven points, no four-card major: the single raise of partner's clubs
        // (not 1NT); with inverted minors the pre-emptive jump raise.
        {"single raise in clubs", "32.K32.432.KJ432", {"1c", "P"}, {}, "2c", 0},
        {"weak jump raise in clubs with inverted minors",
         "32.K32.432.KJ432",
         {"1c", "P"},
         with({&Switches::inverted}),
         "3c",
         kAlertInvertedMinorRaise},
        // Seven diamonds and six points: the pre-empt to four.
        {"pre-emptive raise", "3.32.KJ96432.Q32", {"1d", "P"}, {}, "4d", kAlertPreemptiveBid},
        // Over their 1H, five clubs and eleven (Advanced): the cue bid, a limit raise with limit
        // raises on; six clubs and fifteen make it a game-forcing jump cue bid.
        {"cue-bid raise as a limit raise",
         "K32.32.K32.AJ432",
         {"1c", "1h"},
         with({&Switches::limitRaises}),
         "2h",
         kAlertLimitRaise},
        {"cue-bid raise without limit raises",
         "K32.32.K32.AJ432",
         {"1c", "1h"},
         {},
         "2h",
         kAlertConsultManual},
        {"game-forcing jump cue bid", "K2.32.K32.AKJ432", {"1c", "1h"}, {}, "3h", kAlertJumpShift},
        // Six diamonds and ten over their 3S (Advanced): four diamonds.
        {"raise over their three-level bid", "2.32.KQJ432.A432", {"1d", "3s"}, {}, "4d", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.hand, kNorth, row.before, row.on), row.call);
        if (row.alert != 0) {
            EXPECT_EQ(g.callAlertFlags[row.alert], 1);
        }
    }
}

TEST_F(ResponseRaiseRulesTest, OneLevelResponsesAndTheForcingNotrump) {
    const std::vector<Row> rows = {
        // Both majors over partner's minor: hearts first.
        {"hearts with both majors", "KJ32.Q432.32.432", {"1c", "P"}, {}, "1h", 0, true},
        // Two spades and six points over 1S: 1NT, the forcing 1NT when the switch is on.
        {"forcing 1NT",
         "32.K32.Q432.J432",
         {"1s", "P"},
         with({&Switches::forcingNotrump}),
         "1t",
         kAlertForcing1NT,
         true},
        {"plain 1NT", "32.K32.Q432.J432", {"1s", "P"}, {}, "1t", 0, true},
        // Their 1D overcall of partner's 1C: a five-card spade suit at the one level; a good
        // four-card heart suit with six; four hearts without the values is a pass.
        {"new major over their bid", "KJ432.32.432.Q32", {"1c", "1d"}, {}, "1s", 0, true},
        // Over their double of partner's 1C, six diamonds beside five hearts: the longer suit
        // first, not 1NT.
        {"long suit beside a five-card major", "2.KJ432.AQ5432.2", {"1c", "Db"}, {}, "1d", 0, true},
        {"good four-card suit over their bid", "32.KJ32.5432.Q32", {"1c", "1d"}, {}, "1h", 0},
        {"four hearts too weak to show", "32.Q432.5432.K32", {"1c", "1d"}, {}, "P", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.hand, kNorth, row.before, row.on), row.call);
        if (row.alert != 0) {
            EXPECT_EQ(g.callAlertFlags[row.alert], 1);
        } else {
            EXPECT_EQ(g.callAlertFlags[kAlertForcing1NT], 0);
        }
        EXPECT_EQ(forcingMark, row.forcing ? 1 : 0);
    }
}

TEST_F(ResponseRaiseRulesTest, NotrumpAndLongSuitsOverTheirBid) {
    const std::vector<Row> rows = {
        // Over their 1H with K-Q-x in hearts: 1NT; without a heart stopper the raise of
        // partner's diamonds; five good hearts and three diamonds bid 1NT. With inverted minors
        // (no 1NT beside a five-card major) the seat passes for penalties.
        {"1NT with their suit held", "K32.KQ2.J432.432", {"1d", "1h"}, {}, "1t", 0},
        {"the raise without a stopper", "K32.432.QJ32.K32", {"1d", "1h"}, {}, "2d", 0},
        {"1NT with five of their suit", "32.KQJ32.432.K32", {"1d", "1h"}, {}, "1t", 0},
        {"penalty pass with their suit",
         "32.KQJ32.432.K32",
         {"1d", "1h"},
         with({&Switches::inverted}),
         "P",
         0},
        // A strong six-card spade suit over their 2D: the jump to three.
        {"jump in a strong long suit", "AKQ432.A2.32.432", {"1c", "2d"}, {}, "3s", kAlertJumpShift},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.hand, kNorth, row.before, row.on), row.call);
        if (row.alert != 0) {
            EXPECT_EQ(g.callAlertFlags[row.alert], 1);
        }
    }
}

TEST_F(ResponseRaiseRulesTest, OpenersNotrumpGameOverTheirThreeLevelBid) {
    // South opened 1H, West jumped to 3C and North passed: with 22 balanced and every suit
    // stopped the opener bids 3NT (Advanced); at the Intermediate level there is no call.
    Switches intermediate;
    intermediate.level = 1;
    EXPECT_EQ(run("AK2.AKJ32.KQ2.A2", kSouth, {"1h", "3c", "P", "P"}, {}), "3t");
    EXPECT_EQ(run("AK2.AKJ32.KQ2.A2", kSouth, {"1h", "3c", "P", "P"}, intermediate), "-");
}

}  // namespace
