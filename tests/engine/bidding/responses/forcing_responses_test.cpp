// The forcing responses and the raises of partner's suit: run on their own on South's turn
// (the call they choose, with their alert and marks), and through the stage dispatch where
// they now come early in the response to partner's suit opening.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/forcing_responses.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "tests/engine/bidding/responses/second_call_rule_fixture.h"

namespace {

class ForcingResponsesTest : public SecondCallRuleTest {
public:
    void runBlock() override {
        forcingResponseAndRaiseRules(stoppedSuitCount(false), decided, raiseMark, protectedCallMark,
                                     constructiveMark, strain);
    }
};

TEST_F(ForcingResponsesTest, RaisesOverTheirOvercallOfPartnersMajor) {
    const std::vector<RuleRow> rows = {
        // Partner's 1H, their marked 2C. Ten points and four trumps: the cue bid as a limit
        // raise; four or five points: the pre-emptive jump raise; twelve and a doubleton
        // without limit raises: the game-forcing cue-bid raise.
        {"limit raise by cue bid",
         "K32.Q432.KQ32.32",
         kNorth,
         {"1h", "2c"},
         with({&Switches::limitRaises}),
         true,
         "3c",
         kAlertLimitRaise},
        {"pre-emptive jump raise",
         "5432.Q432.K32.32",
         kNorth,
         {"1h", "2c"},
         with({&Switches::limitRaises}),
         true,
         "3h",
         kAlertJumpBid},
        {"game-forcing cue-bid raise",
         "A32.K432.KQ32.32",
         kNorth,
         {"1h", "2c"},
         {},
         true,
         "3c",
         kAlertConsultManual},
        // Thirteen with four trumps over their unmarked 2C, limit raises and splinters played:
        // the splinter in the singleton club, their suit.
        {"splinter over their two-level bid",
         "AQ32.KJ32.A432.2",
         kNorth,
         {"1h", "2c"},
         with({&Switches::limitRaises, &Switches::splinters}),
         false,
         "4c",
         kAlertSplinterBid},
    };
    runRows(rows);
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], 'c');
}

TEST_F(ForcingResponsesTest, NoCueBidRaiseWhenTheyHaveNotBid) {
    // Partner's 2H, the opponents silent, limit raises played: eleven points and five trumps
    // have no suit of theirs to cue-bid, and nineteen with four trumps and splinters played
    // have no suit of theirs to splinter in; each raises to 3H. Their 2C overcall is the
    // suit for the cue-bid raise.
    const std::vector<RuleRow> rows = {
        {"partner's 2h, they pass", "K32.QJ432.KQ3.32", kNorth, {"2h", "P"},
         with({&Switches::limitRaises}), false, "3h", 0},
        {"partner's 2h, they pass, splinters", "AK2.AK32.KQ3.432", kNorth, {"2h", "P"},
         with({&Switches::limitRaises, &Switches::splinters}), false, "3h", 0},
        {"partner's 1h, their 2c", "K32.QJ432.KQ3.32", kNorth, {"1h", "2c"},
         with({&Switches::limitRaises}), false, "3c", kAlertConsultManual},
    };
    runRows(rows);
}

TEST_F(ForcingResponsesTest, SplinterShapesAndPassedHands) {
    const std::vector<RuleRow> rows = {
        // Five spades and two low singletons opposite 1S (limit raises): the good side suit as
        // a two-over-one; without one, the jump raise, or the splinter when played.
        {"side suit with a splinter shape",
         "KQ432.2.AJ5432.2",
         kNorth,
         {"1s", "P"},
         with({&Switches::limitRaises}),
         false,
         "2d",
         kAlertTwoOverOne},
        {"jump raise with a splinter shape",
         "AKQ32.2.765432.2",
         kNorth,
         {"1s", "P"},
         with({&Switches::limitRaises}),
         false,
         "3s",
         kAlertJumpBid},
        {"splinter bid",
         "AKQ32.2.765432.2",
         kNorth,
         {"1s", "P"},
         with({&Switches::limitRaises, &Switches::splinters}),
         false,
         "4h",
         kAlertSplinterBid},
        // South passed, North opened 1S in third seat: three spades and thirteen jump to three
        // opposite the passed left-hand opponent.
        {"passed hand's jump raise",
         "K32.A432.KJ32.Q2",
         kSouth,
         {"P", "P", "1s", "P"},
         {},
         false,
         "3s",
         kAlertJumpBid},
    };
    runRows(rows);
    EXPECT_EQ(raiseMark, 1);
}

TEST_F(ForcingResponsesTest, NotrumpJumpWithAFlatOpeningHand) {
    // A 4-3-3-3 fourteen (valued at thirteen points) with three spades opposite 1S, every side
    // suit stopped, neither Jacoby 2NT nor limit raises: 2NT, game forcing, with the flat hand's
    // point given back for the rest of the call.
    EXPECT_EQ(run("K32.Q32.AQ32.K32", kNorth, {"1s", "P"}, {}), "2t");
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(g.bidderPoints, 14);
}

TEST_F(ForcingResponsesTest, TwoOverOneMarkedOnlyOverPartnersOneLevelBid) {
    // A strong hand's lower suit marks a two-over-one (its alert and game force) over
    // partner's one-level bid; over his strong two-bid the same suit goes in at the three
    // level, forcing but no two-over-one.
    const Switches acol = with({&Switches::acol});
    const std::vector<TwoOverOneRow> rows = {
        // Twenty points, four clubs the only four-card suit, three hearts.
        {"four clubs over 1h", "AK3.K32.AQ2.KQ32", "1h", {}, "2c", 1},
        {"four clubs over strong 2h", "AK3.K32.AQ2.KQ32", "2h", {}, "3c", 0},
        // Acol, fourteen, four spades and five hearts: the new suit below partner's spades.
        {"Acol hearts over 1s", "KJ32.AQJ32.K2.32", "1s", acol, "2h", 1},
        {"Acol hearts over strong 2s", "KJ32.AQJ32.K2.32", "2s", acol, "3h", 0},
    };
    g.nsTwoStrongBid = 1;
    for (const TwoOverOneRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.hand, kNorth, {row.opening, "P"}, row.on), row.call);
        EXPECT_EQ(ourSideMadeTwoOverOne(), row.twoOverOne);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], row.twoOverOne);
        g.callAlertFlags[kAlertTwoOverOne] = 0;
    }
}

TEST_F(ResponseTest, StrongResponsesComeEarlyInTheResponseToPartnersSuit) {
    struct Case {
        const char* name;
        const char* hand;
        Switches on;
        const char* auction;
        std::size_t alert;
    };
    const std::vector<Case> cases = {
        // Twenty with four hearts and one ace opposite 1H, no shortness: the strong-hand rules
        // that run first find no slam try (one ace), and their ace ask on a fit with twenty-one
        // combined stands aside for Jacoby 2NT or the forcing 1NT. Jacoby 2NT with its alert;
        // with the forcing 1NT instead, the jump raise; with limit raises too, the four-card
        // diamond suit as a two over one.
        {"Jacoby 2NT", "K2.KQ32.AK32.KQ2", with({&Switches::jacoby}), "1h P 2t", kAlertJacoby2NT},
        {"jump raise", "K2.KQ32.AK32.KQ2", with({&Switches::forcingNotrump}), "1h P 3h",
         kAlertJumpBid},
        {"two over one", "K2.KQ32.AK32.KQ2",
         with({&Switches::limitRaises, &Switches::forcingNotrump}), "1h P 2d", kAlertTwoOverOne},
        // Two aces with the fit and twenty combined: the strong-hand rules ask for aces first,
        // Jacoby 2NT or not (Gerber 4C, Blackwood being off).
        {"ace ask first", "A2.KQ32.AK32.K32", with({&Switches::jacoby}), "1h P 4c", kAlertGerber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.alert2NTJacobyR = 1;
        g.alertJumpB = 1;
        g.alertTwoOver1 = 1;
        g.alertGerb = 1;
        EXPECT_EQ(respond(c.hand, kNorth, {"1h", "P"}, c.on), c.auction);
        EXPECT_EQ(g.callAlertFlags[c.alert], 1);
    }
}

TEST_F(ResponseTest, StrongLowerSuitIsNoTwoOverOneOverPartnersStrongTwo) {
    // Twenty points, three hearts and four clubs, the forcing 1NT played: opposite partner's
    // 1H the clubs are a two-over-one with its alert; opposite his strong 2H they go in at the
    // three level, forcing but no two-over-one.
    struct Case {
        const char* name;
        const char* opening;
        const char* auction;
        Flag twoOverOne;
    };
    const std::vector<Case> cases = {
        {"over 1h", "1h", "1h P 2c", 1},
        {"over strong 2h", "2h", "2h P 3c", 0},
    };
    g.nsTwoStrongBid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.alertTwoOver1 = 1;
        EXPECT_EQ(respond("AK3.K32.AQ2.KQ32", kNorth, {c.opening, "P"},
                          with({&Switches::forcingNotrump})),
                  c.auction);
        EXPECT_EQ(ourSideMadeTwoOverOne(), c.twoOverOne);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], c.twoOverOne);
    }
}

}  // namespace
