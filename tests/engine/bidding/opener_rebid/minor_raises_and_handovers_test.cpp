#include <functional>
#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

using MinorRaisesAndHandoversTest = LateBlockTest;

struct Row {
    std::string why;
    std::string north;
    std::vector<std::string> auction;
    char ourSuit;
    std::function<void()> setup;
    std::string expected;  // the call made, "=" and the call decided, or the route onward
};

// Partner's 1H, their overcall passed round to us with a balanced hand and their suit
// stopped: 2NT over their natural 2C with 14 HCP, the cue bid forcing to game with 18, and the
// jump-shift 2NT over their 1S; a 9-count does nothing here.
TEST_F(MinorRaisesAndHandoversTest, BalancedAnswersToTheirOvercall) {
    const auto theirClubs = [this] { g.sideHighestSuitNamed[2] = 'c'; };
    const std::vector<Row> rows = {
        {"14 HCP over their clubs: 2NT",
         "KJ2.Q32.KJ32.A32 - - -",
         {"1h", "2c", "P", "P"},
         'h',
         theirClubs,
         "=2t"},
        {"18 HCP over their clubs: the cue bid",
         "KJ2.AQ2.KJ32.A32 - - -",
         {"1h", "2c", "P", "P"},
         'h',
         theirClubs,
         "=2c"},
        {"13 HCP over their 1S: 2NT",
         "KJ2.Q32.QJ32.A32 - - -",
         {"1h", "1s", "P", "P"},
         'h',
         {},
         "=2t"},
        {"9 HCP: nothing here", "KJ2.Q32.Q432.J32 - - -", {"1h", "1s", "P", "P"}, 'h', {}, "next"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        g.seatFlagG = {};
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, row.north, kSouth, row.auction, row.ourSuit,
                             row.setup),
                  row.expected)
            << history();
    }
}

// Our redouble of their takeout double of partner's 1H in the modern style, their 1S passed
// round: the raise of partner's hearts, the forcing jump with 13 points; without the modern
// style the balanced 13-count bids 2NT with their spades stopped.
TEST_F(MinorRaisesAndHandoversTest, RaiseAfterOurModernRedouble) {
    struct Case {
        std::string why;
        std::string north;
        Flag modern;
        std::string expected;
        Flag forcing;
    };
    const std::vector<Case> cases = {
        {"10 points: the raise", "K2.Q432.K432.J32 - - -", 1, "=1h", 0},
        {"13 points: the forcing jump", "K2.Q432.K432.A32 - - -", 1, "=3h", 1},
        {"without the modern style: 2NT", "K2.Q432.K432.A32 - - -", 0, "=2t", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.nsGameForcing = 0;
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, c.north, kSouth,
                             {"1h", "X", "XX", "1s", "P", "P"}, 'h',
                             [&] {
                                 g.nsModernTkOutResponse = c.modern;
                                 g.ewBidRuleMark = 1;
                                 g.redoublerLetter = 'N';
                             }),
                  c.expected)
            << history();
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing), c.forcing);
    }
}

// Their 4S over partner's 1D passed round to us at the Advanced level: a double.
TEST_F(MinorRaisesAndHandoversTest, DoubleOfTheirFourLevelMajor) {
    EXPECT_EQ(northBlock(minorRaisesAndHandovers, "AK2.Q3.KJ32.Q432 - - -", kSouth,
                         {"1d", "4s", "P", "P"}, 'b', [this] { g.levelAdvanced = 1; }),
              "Db")
        << history();
}

// Their 4C over partner's 1H passed round to us at the Advanced level, short in hearts and with
// a singleton club: the continuations with doubles make the call, and with five good spades
// and 14 points they compete with 4S.
TEST_F(MinorRaisesAndHandoversTest, ShortInTheirFourLevelMinorGoesToTheContinuations) {
    EXPECT_EQ(northBlock(minorRaisesAndHandovers, "AKJ32.Q3.KJ432.2 - - -", kSouth,
                         {"1h", "4c", "P", "P"}, 'b', [this] { g.levelAdvanced = 1; }),
              "4s")
        << history();
}

// A suit shown by our side: the rules over partner's shown suit prepare the call (partner's
// hearts raised to game with three of them), ask for the pass (a minimum over partner's five
// clubs with our hearts), or, with nothing chosen and our own ace ask standing, 4NT is bid
// at once; a suit shown by an opponent is left alone. The block runs even after a decision,
// and then changes nothing.
TEST_F(MinorRaisesAndHandoversTest, PartnersShownSuit) {
    const auto shownBy = [this](char strain, char seat) {
        return [this, strain, seat] {
            g.auctionCharsA[2] = strain;
            g.auctionCharsA[3] = seat;
        };
    };
    const std::vector<Row> rows = {
        {"partner's hearts, three of them: game", "K52.A43.K76.A982 - - -", {"1c", "P", "1h", "P"},
         'b', shownBy('h', 'S'), "=4h"},
        {"an opponent's hearts: nothing here", "K52.A43.K76.A982 - - -", {"1c", "P", "1h", "P"},
         'b', shownBy('h', 'W'), "next"},
        {"our hearts, partner's five clubs, a minimum: pass", "32.KJ432.2.Q5432 - - -",
         {"1h", "P", "2c", "P"}, 'h', shownBy('c', 'S'), "P"},
        {"nothing chosen, our ace ask standing: 4NT", "K52.A43.K76.A982 - - -",
         {"1c", "P", "1h", "P"}, 'b',
         [this, shownBy] {
             shownBy('h', 'W')();
             g.nsBlackwood = 1;
             g.auctionLetterPair[2] = 'N';
             g.nsSlamAskState = '0';
         },
         "4t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, row.north, kSouth, row.auction, row.ourSuit,
                             row.setup),
                  row.expected)
            << history();
    }
}

}  // namespace
