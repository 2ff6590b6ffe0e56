#include <functional>
#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

using CompetitiveContinuationRulesTest = LateBlockTest;

struct Row {
    std::string why;
    std::string north;
    Seat dealer;
    std::vector<std::string> auction;
    char ourSuit;
    std::string expected;  // the call made, "=" and the call decided, or the route onward
};

// Partner's cue bid of their 3S over our 1C, no long suit: the other major with four hearts
// when our side's flag F is on (their weak style), else the longer minor.
TEST_F(CompetitiveContinuationRulesTest, PartnersBidOfTheirSuit) {
    for (const Flag flagF : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(flagF);
        EXPECT_EQ(northBlock(competitiveContinuationRules, "K2.AQ43.K32.Q432 - - -", kNorth,
                             {"1c", "3s", "4s", "P"}, 'c',
                             [&] {
                                 g.nsBidRuleMark = 1;
                                 g.nsSideMarkF = flagF;
                             }),
                  flagF ? "=1h" : "=1c")
            << history();
    }
}

// Partner's 2C over their 1S after our 1H with 19-20 HCP: the unbid major is our hearts again
// without four clubs, the raise of partner's clubs with them; made at once.
TEST_F(CompetitiveContinuationRulesTest, StrongOpenerOverPartnersMinor) {
    const std::vector<Row> rows = {
        {"two clubs: hearts", "AQ2.AKJ32.K32.Q2 - - -", kNorth, {"1h", "1s", "2c", "P"}, 'h', "2h"},
        {"four clubs: raise", "A2.AKJ32.K2.KQ32 - - -", kNorth, {"1h", "1s", "2c", "P"}, 'h', "3c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(competitiveContinuationRules, row.north, row.dealer, row.auction,
                             row.ourSuit,
                             [this] {
                                 g.nsBidRuleMark = 1;
                                 g.nsSideMarkF = 1;
                             }),
                  row.expected)
            << history();
    }
}

// 22 HCP after partner's 2C over their 1S: with Michaels cue bids the cue bid of their spades,
// game forcing and alerted "Consult Manual"; without them rule 13 hands the call to the
// continuation rules with splinters, which jump to 3NT with their spades held.
TEST_F(CompetitiveContinuationRulesTest, StrongCueBidOfTheirSuit) {
    for (const Flag michaels : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(michaels);
        EXPECT_EQ(northBlock(competitiveContinuationRules, "AK2.AKJ32.K32.A2 - - -", kNorth,
                             {"1h", "1s", "2c", "P"}, 'h',
                             [&] {
                                 g.nsBidRuleMark = 1;
                                 g.nsMichaelsCueB = michaels;
                                 g.alertConsultM = 1;
                             }),
                  michaels ? "2s" : "3t")
            << history();
        if (michaels) {
            EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
            EXPECT_EQ(ourSideFlagB(), 1);
        }
    }
}

// Partner's double of their weak-two raise after our overcall, at the Advanced level with weak
// twos: over their minor the longer major with three cards, a pass with two of each; over
// their major the longer minor, with equal minors the one with fewer high-card points.
TEST_F(CompetitiveContinuationRulesTest, AnswerToPartnersDoubleOfTheirWeakTwo) {
    const std::vector<Row> rows = {
        {"their diamonds, two of each major: pass",
         "K2.Q2.AKJ32.Q432 - - -",
         kWest,
         {"2d", "3c", "3d", "X", "P"},
         'c',
         "P"},
        {"their diamonds, three spades: spades",
         "K32.Q2.AKJ2.Q432 - - -",
         kWest,
         {"2d", "3c", "3d", "X", "P"},
         'c',
         "3s"},
        {"their spades, five clubs: clubs",
         "K2.Q32.AKJ.Q5432 - - -",
         kWest,
         {"2s", "3d", "3s", "X", "P"},
         'd',
         "4c"},
        {"equal minors, clubs the weaker: clubs",
         "K2.QJ432.K32.Q32 - - -",
         kWest,
         {"2s", "3d", "3s", "X", "P"},
         'd',
         "4c"},
        {"equal minors, diamonds the weaker: diamonds",
         "K2.QJ432.Q32.K32 - - -",
         kWest,
         {"2s", "3d", "3s", "X", "P"},
         'd',
         "4d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(competitiveContinuationRules, row.north, row.dealer, row.auction,
                             row.ourSuit,
                             [&] {
                                 g.sideHighestSuitNamed[2] = row.auction[0][1];
                                 g.nsBidRuleMark = 1;
                                 g.levelAdvanced = 1;
                                 g.nsTwoWeakBid = 1;
                                 g.doubleCallMark = 1;
                                 g.doublerLetter = 'S';
                             }),
                  row.expected)
            << history();
    }
    EXPECT_EQ(g.curSuit, kClubs);
}

// Partner's 4C over their 3S, a singleton club and extra values, but no strictly longest suit
// and no two equal long suits: there is no suit of ours to name, so the rule decides nothing
// (a decision without a strain would record no call at all) and the call goes on. Partner's
// call is over their three-level bid, so rule 8 hands it to the rebid rules over that bid
// (before rule 13's continuation rules with splinters), and they pass.
TEST_F(CompetitiveContinuationRulesTest, NoSuitToNameDecidesNothing) {
    EXPECT_EQ(northBlock(competitiveContinuationRules,
                         "AK32.AK32.KQ32.2 QJT9876.QJ.J.543 54.T98.AT9.AKQJT .7654.87654.9876",
                         kNorth, {"1h", "3s", "4c", "P"}, 'h',
                         [this] {
                             g.nsBidRuleMark = 1;
                             g.sideHighestSuitNamed[2] = 's';
                         }),
              "P")
        << history();
    EXPECT_EQ(ctx.decided, 0);
}

// Rule 8: partner's call over their three-level bid goes to the rebid rules over it, which make
// the call and keep it as our saved call D: six of partner's hearts at once opposite his 4H
// over their 3C, with a club void, the ace of hearts and the controls; only while the
// continuation rules with doubles have not acted for North.
TEST_F(CompetitiveContinuationRulesTest, PartnersCallOverTheirThreeLevelBid) {
    for (const char mark : {' ', 'N'}) {
        SCOPED_TRACE(mark);
        const std::string route = northBlock(competitiveContinuationRules,
                                             "AK32.AKJ32.AK32. - - -", kNorth,
                                             {"1h", "3c", "4h", "P"}, 'h', [&] {
                                                 g.nsBidRuleMark = 1;
                                                 g.sideHighestSuitNamed[2] = 'c';
                                                 g.continuationChar = mark;
                                             });
        if (mark == ' ') {
            EXPECT_EQ(route, "6h") << history();
            EXPECT_EQ(callText(g.nsSavedCallD), "6hN");
        } else {
            EXPECT_NE(route, "6h") << history();
        }
    }
}

// Our 1S overcall passed round to us over their 2C: a six-card suit is bid again, a good
// four-card heart suit beside five spades is shown; both at once.
TEST_F(CompetitiveContinuationRulesTest, OurOvercallPassedRound) {
    const std::vector<Row> rows = {
        {"six spades: again",
         "AQJ432.K32.32.32 - - -",
         kEast,
         {"1c", "P", "P", "1s", "2c", "P", "P"},
         's',
         "2s"},
        {"five spades and good hearts: the hearts",
         "AQ432.KQJ2.32.32 - - -",
         kEast,
         {"1c", "P", "P", "1s", "2c", "P", "P"},
         's',
         "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(competitiveContinuationRules, row.north, row.dealer, row.auction,
                             row.ourSuit,
                             [this] {
                                 g.nsBidRuleMark = 1;
                                 g.auctionCharB = 'N';
                             }),
                  row.expected)
            << history();
    }
}

}  // namespace

namespace {

// Partner, a passed hand, doubled their 2D over our 1S overcall and West raised to 3D: rule 16
// hands the call to the continuation rules with splinters; without partner's double the
// position is rule 33's, and the Lebensohl continuations make the call.
TEST_F(CompetitiveContinuationRulesTest, PartnersDoubleAfterHisPass) {
    for (const Flag doubled : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(doubled);
        EXPECT_EQ(northBlock(competitiveContinuationRules, "AKQJ32.K32.2.K32 - - -", kSouth,
                             {"P", "1d", "1s", "2d", "X", "3d"}, 's',
                             [&] {
                                 g.nsBidRuleMark = 1;
                                 setCall(g.ewSavedCallA, "1dW");
                                 g.seatFlagA[static_cast<std::size_t>(seatIndexNSWE(kSouth))] = 1;
                                 g.seatFlagJ[static_cast<std::size_t>(kSouth)] = doubled;
                             }),
                  doubled ? "3s" : "4d")
            << history();
    }
}

// Our 1NT overcall of East's 1H, East's 2H passed round to us: with 20 HCP rule 29 hands the
// call to the continuation rules with splinters, which bid the five spades; with 18 HCP rule
// 17's Lebensohl continuations pass.
TEST_F(CompetitiveContinuationRulesTest, OurNotrumpPassedRound) {
    struct Case {
        const char* hand;
        const char* made;
    };
    for (const Case& c :
         {Case{"AKQ32.A2.KQ32.Q2 - - -", "3s"}, Case{"AKQ32.A2.KQ32.32 - - -", "P"}}) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(northBlock(competitiveContinuationRules, c.hand, kEast,
                             {"1h", "P", "P", "1t", "2h", "P", "P"}, kNoStrain,
                             [&] {
                                 g.nsBidRuleMark = 1;
                                 setCall(g.ewSavedCallA, "1hE");
                                 setCall(g.nsSavedCallA, "1tN");
                                 g.nsLastCall = {' ', '0', kNoStrain, 'S'};  // partner's pass
                                 g.continuationChar = 'S';
                             }),
                  c.made)
            << history();
    }
}

}  // namespace
