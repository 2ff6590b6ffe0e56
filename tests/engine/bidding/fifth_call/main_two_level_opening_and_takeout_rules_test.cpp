#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using MainTwoLevelOpeningAndTakeoutRulesTest = FifthCallMainTest;

struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;  // the call South made, "" none
    bool decided;      // the fifth call's decided flag
};

void runRows(FifthCallMainTest& test, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        test.place(row.position);
        const FifthCallMainTest::Outcome outcome = test.run(mainTwoLevelOpeningAndTakeoutRules);
        EXPECT_EQ(outcome.call, row.call);
        EXPECT_EQ(outcome.decided, row.decided);
    }
}

// Our side opened with a weak two (the opponents' side mark F) and plays weak twos.
const auto kOurWeakTwo = [](AGlobal& g) {
    g.ewSideMarkF = 1;
    g.nsTwoWeakBid = 1;
};
const auto kStrongTwos = [](AGlobal& g) { g.nsTwoStrongBid = 1; };

// Rules 53 and 60 after our weak two; rules 62 to 64 under strong twos.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, TwoLevelOpenings) {
    const std::vector<std::string> weakTwo = {"P", "P", "2h", "P", "2s", "P"};
    const std::vector<Row> rows = {
        {"rule 53: three of partner's new spades after our weak 2H: raised",
         {"Q32.KQJ932.32.32", 10, weakTwo, "2hS", "", "2sN", "", "", 'b', false, -1, -1,
          kOurWeakTwo},
         "3s",
         true},
        {"rule 60: a doubleton, no 4NT asked by our side: pass",
         {"Q2.KQJ932.432.32", 10, weakTwo, "2hS", "", "2sN", "", "", 'b', false, -1, -1,
          kOurWeakTwo},
         "P",
         false},
        {"without weak twos: none of these",
         {"Q2.KQJ932.432.32", 10, weakTwo, "2hS", "", "2sN", "", "", 'b', false, -1, -1, nullptr},
         "",
         false},
        {"rule 62: strong twos, partner's notrump over our two-level spades: six spades",
         {"AKQJ32.AK2.A2.32",
          26,
          {"2s", "P", "2t", "P"},
          "2sS",
          "1cN",
          "2tN",
          "",
          "",
          'b',
          false,
          -1,
          -1,
          kStrongTwos},
         "6s",
         true},
        {"rule 66: after our take-out, a slam conversation under way: its step, a pass",
         {"AKQJ32.AK2.32.32",
          20,
          {"2s", "P", "2t", "P", "3c", "P"},
          "2sS",
          "2tN",
          "3cN",
          "",
          "",
          'b',
          false,
          20,
          -1,
          [](AGlobal& g) {
              g.nsStrongOpeningMark = 1;
              g.nsSlamAskState = '1';
          }},
         "P",
         true},
        {"rule 64: strong twos, partner's 2NT after our take-out, 20 points: our spades again",
         {"AKQJ32.AK2.32.32",
          20,
          {"2s", "P", "2t", "P", "3c", "P"},
          "2sS",
          "2tN",
          "3cN",
          "",
          "",
          'b',
          false,
          20,
          -1,
          [](AGlobal& g) {
              g.nsTwoStrongBid = 1;
              g.nsStrongOpeningMark = 1;
          }},
         "3s",
         true},
    };
    runRows(*this, rows);
}

// Rule 61: our strong 2C among weak twos settles the call (its slam-conversation step apart):
// a pass over our own last call, the answer to partner's 4C after his notrump, our suit over
// their bid with slam values. While a slam conversation is under way its step makes the call.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, OurStrongTwoAmongWeakTwos) {
    const std::vector<std::string> overTheirHearts = {"P", "P", "2c", "P", "2d", "3h"};
    const std::vector<std::string> partnersGerber = {"P", "P", "2c", "P", "2t",
                                                     "P", "3c", "P",  "4c", "P"};
    const auto gerberAsked = [](AGlobal& g) {
        kOurWeakTwo(g);
        g.auctionLetterPair[1] = 'N';
    };
    const auto slamTalkUnderWay = [](AGlobal& g) {
        kOurWeakTwo(g);
        g.nsSlamAskState = '1';
    };
    const std::vector<Row> rows = {
        {"our last call is our own 2C: pass",
         {"AKQ2.AK2.A2.KQ32", 24, overTheirHearts, "2cS", "", "2cS", "", "", 'b', false, -1, -1,
          kOurWeakTwo},
         "P",
         false},
        {"partner's 4C after his 2NT, two aces: the answer",
         {"AKQ2.K32.A2.Q432", 24, partnersGerber, "2cS", "", "4cN", "2tN", "", 'c', false, -1,
          -1, gerberAsked},
         "5h",
         true},
        {"their 3H over partner's waiting 2D, 26 combined points: our clubs",
         {"AK2.A2.AK2.KQJ32", 26, overTheirHearts, "2cS", "", "2dN", "", "3hE", 'c', false, -1,
          -1, kOurWeakTwo},
         "4c",
         true},
        {"a slam conversation under way: its step answers, a pass (nothing was asked)",
         {"AKQ2.AK2.A2.KQ32", 24, overTheirHearts, "2cS", "", "2cS", "", "", 'b', false, -1, -1,
          slamTalkUnderWay},
         "P",
         true},
    };
    runRows(*this, rows);
}

// Rule 61 with none of its own calls: the strong-two continuation rules take the call over.
// When they find no call to make, the rule has not fired and the main rules go on, so the
// turn still ends with a call; a call they make settles the fifth call.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, OurStrongTwoHandsOverToItsContinuations) {
    place({"AKQ2.AK2.A2.KQ32", 24, {"P", "P", "2c", "P", "2d", "P"}, "2cS", "2dN", "2dN", "", "",
           'b', false, -1, -1, kOurWeakTwo});
    const Outcome outcome = run(mainTwoLevelOpeningAndTakeoutRules);
    EXPECT_EQ(outcome.ended, !outcome.call.empty());
    EXPECT_EQ(outcome.decided, !outcome.call.empty());
}

// Rule 54: partner's 3NT over our weak major headed by the jack third: back to our major with
// fewer than 16 combined points; with them (and a safe hand) our major agreed and the ace ask,
// Gerber over partner's notrump.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, PartnersThreeNotrumpOverOurWeakTwo) {
    const std::vector<std::string> calls = {"P", "P", "2h", "P", "3t", "P"};
    const auto weakTwoBlackwood = [](AGlobal& g) {
        kOurWeakTwo(g);
        g.nsBlackwood = 1;
    };
    const std::vector<Row> rows = {
        {"12 combined points: four hearts",
         {"Q32.KQJ932.A32.3", 12, calls, "2hS", "3tN", "3tN", "", "", 'b', false, -1, -1,
          weakTwoBlackwood},
         "4h",
         true},
        {"17 combined points: the ace ask",
         {"Q32.KQJ932.A32.3", 17, calls, "2hS", "3tN", "3tN", "", "", 'b', false, -1, -1,
          weakTwoBlackwood},
         "4c",
         true},
    };
    runRows(*this, rows);
}

// Rule 57 after partner's 2NT ask and his new suit: five diamonds with 12 points over our weak
// 2D, only the cheapest bid in a major.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, OurSuitAfterPartnersTwoNotrump) {
    const std::vector<std::string> calls = {"P", "P", "2d", "P", "2t", "P", "3d", "P", "3c", "P"};
    const std::vector<Row> rows = {
        {"our weak diamonds: five diamonds",
         {"32.32.KQJ932.Q32", 12, calls, "2dS", "2tN", "3cN", "", "", 'd', false, -1, -1,
          kOurWeakTwo},
         "5d",
         true},
        {"our weak hearts: the cheapest hearts",
         {"32.KQJ932.32.Q32", 12, calls, "2hS", "2tN", "3cN", "", "", 'h', false, -1, -1,
          kOurWeakTwo},
         "3h",
         true},
    };
    runRows(*this, rows);
}

// Rule 71 hands over to the better-unbid-suit rule. With no unbid suit worth a bid that rule
// makes no call, and rule 71 has not fired: the rules go on (the set once ended there, and the
// seat's turn with no call).
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, StrongHandInOurMinorWithoutAnUnbidSuitGoesOn) {
    place({"AK32.KQ2.32.AQ32",
           22,
           {"1s", "P", "2c", "P", "3c", "P"},
           "2cS",
           "1sN",
           "3cN",
           "",
           "",
           'c',
           false,
           19,
           -1,
           [](AGlobal& g) { g.userCallMeaningA = 1; }});
    const Outcome outcome = run(mainTwoLevelOpeningAndTakeoutRules);
    EXPECT_EQ(outcome.call, "");
    EXPECT_FALSE(outcome.ended);
    EXPECT_FALSE(outcome.decided);
}

// Rule 63 when the pattern picks no suit (a six-five of small cards): nothing to bid, so the
// rule does not settle the call (it used to set the decided flag with no call made).
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, PatternSuitNeedsASuit) {
    Position p{"987654.98765.32.",
               12,
               {"2s", "P", "2t", "P"},
               "2sS",
               "1hN",
               "2tN",
               "",
               "",
               'b',
               false,
               -1,
               -1,
               kStrongTwos};
    p.partnerJumpShifted = true;
    runRows(*this, {{"six-five without a suit to show", p, "", false}});
}

// Rules 70 and 74 after our two-over-one.
TEST_F(MainTwoLevelOpeningAndTakeoutRulesTest, TwoOverOneSequences) {
    const std::vector<Row> rows = {
        {"rule 70: five-four after a forcing new suit, a minimum, partner in our clubs: pass",
         {"AK32.2.432.AQ432",
          17,
          {"1s", "P", "2c", "P", "3c", "P"},
          "2cS",
          "1sN",
          "3cN",
          "",
          "",
          'c',
          false,
          17,
          -1,
          [](AGlobal& g) { g.userCallMeaningA = 1; }},
         "P",
         false},
        {"rule 74: game forcing after our two-over-one, partner's hearts, 18 HCP, two aces: 4NT",
         {"A32.K32.Q2.AKQ32",
          20,
          {"1h", "P", "2c", "P", "3h", "P"},
          "2cS",
          "1hN",
          "3hN",
          "",
          "",
          'h',
          false,
          18,
          -1,
          [](AGlobal& g) {
              g.nsGameForcing = 1;
              g.sideFlagH[1] = 1;
              g.nsBlackwood = 1;
          }},
         "4t",
         true},
    };
    runRows(*this, rows);
}

// A whole deal bid by the engine at every seat, as the self-play driver replays it: rule 72's
// pass of partner's raise of our minor below game, with a minimum, does not stand in the
// auction our strong 2C forces to game; the game the force names is bid.
TEST(FifthCallMainWholeDealTest, PartnersRaiseBelowGameInTheStrongTwoClubsForceIsNotPassed) {
    expectReplayedAuctions({
        {"West's 2C, East's double of North's 2H, West's 3C over 2S, East's 4C: 5C, not a pass",
         {"--deal", "N:AQ97.AKQ765.2.32 T86.JT832.J4.J85 J543.94.KT986.A4 K2..AQ753.KQT976",
          "--dealer", "S", "--vul", "both", "--below-the-line", "0,0,0:0,0,160",
          "--chicago-deal", "4", "--conventions",
          "american,16-18,dont,strong-twos,herbert:american,16-18,becker,strong-twos,gerber",
          "--engine-south", "--plain"},
         "P 2c 2h Db P P 2s P P 3c P 4c P 5c P P P"},
    });
}

}  // namespace
