// The strong-hand rules of the second call, run on South's turn: the call they choose for a
// hand, an auction and the switches, whether they made it themselves or asked for a pass, and
// the alert it carries. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/strong_hand_second_call.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "tests/engine/bidding/responses/second_call_rule_fixture.h"

namespace {

class StrongHandSecondCallTest : public SecondCallRuleTest {
public:
    Flag passMark = 0;  // the strong hand in competition found no call

    void runBlock() override {
        strongHandSecondCallRules(supportLength, passMark, decided, constructiveMark, raiseMark,
                                  callMade, passWanted, strain);
    }
};

Switches atLevel(int level) {
    Switches on;
    on.level = level;
    return on;
}

TEST_F(StrongHandSecondCallTest, DoubleOrPassOverPartnersPreempt) {
    // North's 3H pre-empt, their spades raised to four, North passed: five spades with a stopper
    // double; without them the seat passes.
    const std::vector<std::string_view> auction = {"3h", "3s", "P", "4s", "P", "P"};
    EXPECT_EQ(run("AQJ32.2.K432.432", kNorth, auction, {}, true), "Db");
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(run("32.2.AK432.Q5432", kNorth, auction, {}, true), "P");
    EXPECT_EQ(passWanted, 1);
}

TEST_F(StrongHandSecondCallTest, OpenersStrongRebidAfterPartnersPass) {
    const std::vector<RuleRow> rows = {
        // South opened and North passed. Over their two-level bid a strong six-card suit is
        // raised one level.
        {"own suit one level up",
         "AKQJ32.AK2.K2.32",
         kSouth,
         {"1s", "2c", "P", "P"},
         {},
         false,
         "3s",
         0},
        // With five good spades over their one-level bid the opener doubles, the call made here.
        {"double with a five-card suit",
         "AKQJ2.AK2.K32.32",
         kSouth,
         {"1s", "P", "P", "1t"},
         {},
         false,
         "Db",
         0},
        // Over their higher one-level suit: the jump in the own suit; with inverted minors the
        // jump is not chosen here.
        {"jump in the own suit",
         "AK2.AKQJ32.K2.32",
         kSouth,
         {"1h", "1s", "P", "P"},
         {},
         false,
         "3h",
         kAlertJumpBid},
        {"no jump with inverted minors",
         "AK2.AKQJ32.K2.32",
         kSouth,
         {"1h", "1s", "P", "P"},
         with({&Switches::inverted}),
         false,
         "-",
         0},
    };
    runRows(rows);
    EXPECT_EQ(run("AKQJ2.AK2.K32.32", kSouth, {"1s", "P", "P", "1t"}, {}), "Db");
    EXPECT_EQ(callMade, 1);
}

TEST_F(StrongHandSecondCallTest, RespondersStrongHands) {
    const std::vector<RuleRow> rows = {
        // Four hearts with 1H opened, a singleton and slam values: ask for aces.
        {"ace ask with a fit and shortness",
         "K32.AQ32.2.AKJ32",
         kNorth,
         {"1h", "P"},
         {},
         false,
         "4t",
         kAlertBlackwood},
        // Five trumps, no shortness, one ace: the game-forcing jump raise; with limit raises on
        // the rules leave the hand alone.
        {"game-forcing jump raise",
         "K2.KQ432.AK2.K32",
         kNorth,
         {"1h", "P"},
         {},
         false,
         "3h",
         kAlertJumpBid},
        {"no jump raise with limit raises",
         "K2.KQ432.AK2.K32",
         kNorth,
         {"1h", "P"},
         with({&Switches::limitRaises}),
         false,
         "-",
         0},
        // Four hearts and four diamonds over their 1S after partner's 1D: the negative double
        // when the switch is on; without it, the cue-bid raise over their marked overcall.
        {"negative double",
         "2.AK32.KQ32.AJ32",
         kNorth,
         {"1d", "1s"},
         with({&Switches::negativeDoubles}),
         false,
         "Db",
         kAlertNegativeDouble},
        {"cue-bid raise",
         "2.AK32.KQ32.AJ32",
         kNorth,
         {"1d", "1s"},
         {},
         true,
         "2s",
         kAlertConsultManual},
        {"no call without their mark", "2.AK32.KQ32.AJ32", kNorth, {"1d", "1s"}, {}, false, "-", 0},
        // Below the Advanced level a five-card spade suit beside four hearts: a jump shift in
        // the three-card-or-longer suit above partner's.
        {"jump shift in a side suit",
         "AKJ32.KQ32.K2.32",
         kNorth,
         {"1h", "P"},
         atLevel(1),
         false,
         "2s",
         kAlertJumpShift},
    };
    runRows(rows);
    // The negative double is the seat's whole call: nothing later adds a bid to it.
    Switches negative = with({&Switches::negativeDoubles});
    run("2.AK32.KQ32.AJ32", kNorth, {"1d", "1s"}, negative);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.auctionCharB, 'S');
    // With the pass mark set the responder's rules are skipped.
    passMark = 1;
    EXPECT_EQ(run("K32.AQ32.2.AKJ32", kNorth, {"1h", "P"}, {}), "-");
}

TEST_F(StrongHandSecondCallTest, FlatFitJumpShiftsInALowerFourCardSuit) {
    // Three spades for partner's 1S, two four-card minors and nineteen combined: a jump shift in
    // a minor; the forcing 1NT leaves it to other rules.
    EXPECT_EQ(run("K32.A2.KQJ2.AJ32", kNorth, {"1s", "P"}, {}), "3c");
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(run("K32.A2.KQJ2.AJ32", kNorth, {"1s", "P"}, with({&Switches::forcingNotrump})), "-");
    // A four-card suit above partner's hearts is no jump shift: the rule decides nothing and
    // leaves no strainless call behind.
    EXPECT_EQ(run("AKJ2.AQ32.KJ2.32", kNorth, {"1h", "P"}, {}), "-");
    EXPECT_EQ(decided, 0);
}

}  // namespace
