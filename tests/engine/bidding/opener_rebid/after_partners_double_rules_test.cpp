#include <functional>
#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

using AfterPartnersDoubleRulesTest = LateBlockTest;

struct Row {
    std::string why;
    std::string north;
    std::vector<std::string> auction;
    char ourSuit;
    std::function<void(AGlobal&)> setup;
    std::string expected;  // the call made, "=" and the call decided, or the route onward
};

// Partner's takeout double of their 2C over our 1H (no penalty mark): three spades bid the
// other major, a queen-headed four with 17 points bid game in it. Partner's penalty double
// leaves the call to the later rules.
TEST_F(AfterPartnersDoubleRulesTest, PartnersDoubleOfTheirBid) {
    const std::vector<Row> rows = {
        {"three spades: 2S", "J32.AK432.K32.32 - - -", {"1h", "2c", "x", "P"}, 'h', {}, "2s"},
        {"four spades to the queen and 17 points: 4S",
         "AQ32.AK432.K32.2 - - -",
         {"1h", "2c", "x", "P"},
         'h',
         {},
         "4s"},
        {"partner's penalty double stands aside",
         "AQ32.AK432.K32.2 - - -",
         {"1h", "2c", "X", "P"},
         'h',
         {},
         "weak-two"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(afterPartnersDoubleRules, row.north, kNorth, row.auction, row.ourSuit),
                  row.expected)
            << history();
    }
}

// The same takeout double through the whole third call: the other major at the cheapest level,
// kept as the contract.
TEST_F(AfterPartnersDoubleRulesTest, TakeoutDoubleThroughTheThirdCall) {
    EXPECT_EQ(northThirdCall("J32.AK432.K32.32 - - -", kNorth, {"1h", "2c", "x", "P"}, 'h'), "2s")
        << history();
    EXPECT_EQ(savedCallD(), "2sN");
}

// Partner redoubled their double of our club and they ran: with negative doubles a good unbid
// four-card suit is shown; without them the redouble is left to partner.
TEST_F(AfterPartnersDoubleRulesTest, PartnersRedoubleOfTheirDouble) {
    for (const Flag negative : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(negative);
        EXPECT_EQ(northBlock(afterPartnersDoubleRules, "K2.AQ43.KJ32.Q32 - - -", kNorth,
                             {"1c", "X", "XX", "1d"}, 'c',
                             [&] {
                                 g.nsNegDbl = negative;
                                 g.ewBidRuleMark = 1;
                                 g.redoubleCallMark = 1;
                                 g.doublerLetter = 'S';
                             }),
                  negative ? "=1h" : "P")
            << history();
    }
}

// Partner's negative double of their 1S over our 1C: the rebid after the negative double
// chooses 2NT with the spades held.
TEST_F(AfterPartnersDoubleRulesTest, NegativeDoubleHandsOverToItsRebid) {
    EXPECT_EQ(northBlock(afterPartnersDoubleRules, "AQ2.K32.K32.AK32 - - -", kNorth,
                         {"1c", "1s", "X", "P"}, 'c', [this] { g.auctionCharB = 'S'; }),
              "=2t")
        << history();
}

// Our side's competitive bid marked, partner's 2H over their 1S with four hearts held: game
// from 9 combined points, the cheapest raise below, and a pass of partner's minor with a bare
// minimum.
TEST_F(AfterPartnersDoubleRulesTest, RaiseOfPartnersCompetitiveBid) {
    const std::vector<Row> rows = {
        {"nine points: game", "32.Q432.K32.K432 - - -", {"1c", "1s", "2h", "P"}, 'c', {}, "=4h"},
        {"seven points: the cheapest raise",
         "32.Q432.J32.K432 - - -",
         {"1c", "1s", "2h", "P"},
         'c',
         {},
         "=1h"},
        {"a bare minimum in partner's minor: pass",
         "32.J432.J32.Q432 - - -",
         {"1c", "1s", "2c", "P"},
         'c',
         {},
         "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(afterPartnersDoubleRules, row.north, kNorth, row.auction, row.ourSuit,
                             [this] {
                                 g.auctionFlagE = 1;
                                 g.nsBidRuleMark = 1;
                             }),
                  row.expected)
            << history();
    }
}

// Our own suit bid came back to us at the two level: a long suit of ours, our five hearts
// again with the jump, or a double of their spades (and of their hearts with 10 HCP), with the
// double's mark.
TEST_F(AfterPartnersDoubleRulesTest, OurTwoLevelBidBackToUs) {
    const std::vector<Row> rows = {
        {"six clubs of our own", "2.AQ4.K32.QJ8432 - - -", {"1c", "1s", "P", "2s"}, 'c', {}, "=2c"},
        {"five hearts and a diamond stopper: the jump",
         "K2.AQ432.KQ2.432 - - -",
         {"1h", "1s", "P", "2d"},
         'h',
         {},
         "=3h"},
        {"their spades: double", "K2.AQ43.KJ32.Q32 - - -", {"1c", "1s", "P", "2s"}, 'c', {}, "Db"},
        {"their hearts with 15 HCP: double",
         "K2.AQ43.KJ32.Q32 - - -",
         {"1c", "1h", "P", "2h"},
         'c',
         {},
         "Db"},
        {"their hearts with 8 HCP: on",
         "32.Q432.KJ32.Q32 - - -",
         {"1c", "1h", "P", "2h"},
         'c',
         {},
         "weak-two"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(afterPartnersDoubleRules, row.north, kNorth, row.auction, row.ourSuit,
                             [this] {
                                 g.nsBidRuleMark = 1;
                                 g.auctionCharB = 'N';
                             }),
                  row.expected)
            << history();
        if (row.expected == "Db") {
            EXPECT_EQ(g.doubleCallMark, 1);
        }
    }
}

// After our side's cue bid the competitive rules are closed: the control to show.
TEST_F(AfterPartnersDoubleRulesTest, ControlAfterOurCueBid) {
    EXPECT_EQ(northBlock(afterPartnersDoubleRules, "AK32.AQ432.K32.2 - - -", kNorth,
                         {"1h", "2c", "3h", "P"}, 'h',
                         [this] {
                             g.nsBidRuleMark = 1;
                             g.nsCueBidMade = 1;
                         }),
              "=1s")
        << history();
    EXPECT_EQ(ourSideFlagB(), 1);
}

}  // namespace
