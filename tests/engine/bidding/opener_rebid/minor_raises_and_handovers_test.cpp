#include <functional>
#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/late_block_fixture.h"

namespace {

class MinorRaisesAndHandoversTest : public LateBlockTest {
protected:
    // A passed-hand mark for a seat other than North, which acts afterwards.
    static void markPassedHandOf(Seat seat) {
        actAs(seat);
        markPassedHand();
        actAs(kNorth);
    }
};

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

// Their double of partner's raise of our suit, LHO a passed hand: with the rules' mark set,
// five of our major and 14 points bid it again (a bid at the cheapest level: 3H), less passes;
// without the mark six cards of partner's two-level raise bid it again, five pass; partner's
// three-level minor raise doubled: four of the minor and 13 points bid it again, but only over
// a passed LHO. With their double a conventional one that no rule kept as theirs, partner's
// raise doubled by West.
TEST_F(MinorRaisesAndHandoversTest, OurSuitAfterTheirDoubleOfPartnersRaise) {
    struct Case {
        std::string why;
        std::string north;
        std::vector<std::string> auction;
        char ourSuit;
        char markB;
        bool lhoPassed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"rule 1: the mark, five hearts, 14 points: hearts", "A2.KQ543.Q32.J32 - - -",
         {"1h", "P", "2h", "X"}, 'h', 'S', true, "=1h"},
        {"rule 2: the mark, too weak for rule 1: pass", "32.QJ543.A32.Q32 - - -",
         {"1h", "P", "2h", "X"}, 'h', 'S', true, "P"},
        {"rule 2: six hearts over a passed LHO: hearts", "A2.KQ5432.K32.32 - - -",
         {"1h", "P", "2h", "X"}, 'h', kUnset, true, "=1h"},
        {"rule 5: five hearts only: pass", "A2.KQ543.K32.432 - - -", {"1h", "P", "2h", "X"}, 'h',
         kUnset, true, "P"},
        {"rule 3: four diamonds and 13 points: diamonds", "A2.K32.KQ32.Q432 - - -",
         {"1d", "P", "3d", "X"}, 'd', kUnset, true, "=1d"},
        {"rule 3 needs a passed LHO; rule 5: pass", "A2.K32.KQ32.Q432 - - -", {"1d", "P", "3d", "X"},
         'd', kUnset, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, c.north, kNorth, c.auction, c.ourSuit,
                             [&] {
                                 g.ewBidRuleMark = 1;
                                 g.auctionCharB = c.markB;
                                 if (c.lhoPassed) markPassedHandOf(kEast);
                                 g.newBidLevel = '1';
                             }),
                  c.expected)
            << history() << " combined " << g.combinedPoints;
    }
}

// Rule 6: partner, a passed hand, has competed over their overcall (the competitive rules'
// mark names South): pass; without the mark the block leaves the call to the later rules.
TEST_F(MinorRaisesAndHandoversTest, PassAfterPassedPartnersCompetition) {
    for (const char mark : {'S', kUnset}) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, "A2.KQ543.K32.432 - - -", kSouth,
                             {"P", "P", "1h", "1s", "2h", "P"}, 'h',
                             [&] {
                                 g.ewBidRuleMark = 1;
                                 g.auctionCharC = mark;
                                 markPassedHandOf(kSouth);
                             }),
                  mark == 'S' ? "P" : "next")
            << history();
    }
}

// Their negative double of partner's 1H over our 1C (rules 8 to 10): with 18-19 HCP, a good
// six-card club suit and no shortness, the jump to 2NT within the 15-17 notrump's rebid range;
// with 20 HCP the jump to 3C; 16 HCP and a good four-card diamond suit bid it (2D); 16 HCP and
// no new suit redouble; six clubs and five diamonds bid diamonds, jumping with 16 points.
TEST_F(MinorRaisesAndHandoversTest, TheirDoubleOfPartnersResponse) {
    struct Case {
        std::string why;
        std::string north;
        std::string expected;
        Flag jumpShift;
    };
    const std::vector<Case> cases = {
        {"rule 9: 19 HCP, six good clubs, balanced: 2NT", "A32.K2.AQ.KQJ432 - - -", "=2t", 1},
        {"rule 9: 20 HCP, above the range: the jump in clubs", "A32.K2.AK.KQJ432 - - -", "=3c", 0},
        {"rule 9: 18 HCP and good diamonds: the new suit", "A2.32.AKJ2.AQ432 - - -", "=1d", 0},
        {"rule 9: 18 HCP and no new suit: redouble", "AQ2.32.AK2.KQ432 - - -", "RD", 0},
        {"rule 10: six-five with 19 HCP: the jump in diamonds", "A.2.AKJ32.AQJ432 - - -", "=3d", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, c.north, kNorth, {"1c", "P", "1h", "x"},
                             'h',
                             [&] {
                                 g.ewBidRuleMark = 1;
                                 g.nsT12To14 = 0;
                                 g.nsT15To17 = 1;
                                 g.nsT16To18 = 0;
                             }),
                  c.expected)
            << history() << " points " << g.bidderPoints;
        EXPECT_EQ(madeJumpShift() ? 1 : 0, c.jumpShift);
    }
}

// Rules 8 and 9 in passed-hand auctions. Rule 8: East, a passed hand, overcalled and West
// doubled partner's answer: pass. Rule 9's redouble: our 1C and partner's 1D doubled with
// every other seat a passed hand, a four-card major and 19 points.
TEST_F(MinorRaisesAndHandoversTest, TheirDoubleInPassedHandAuctions) {
    EXPECT_EQ(northBlock(minorRaisesAndHandovers, "A32.K2.AQ.KQJ432 - - -", kEast,
                         {"P", "P", "P", "1c", "1d", "1h", "x"}, 'h',
                         [&] {
                             g.ewBidRuleMark = 1;
                             markPassedHandOf(kEast);
                         }),
              "P")
        << history();
    EXPECT_EQ(northBlock(minorRaisesAndHandovers, "AKJ2.KQ2.32.AQ32 - - -", kSouth,
                         {"P", "P", "1c", "P", "1d", "x"}, 'd',
                         [&] {
                             g.ewBidRuleMark = 1;
                             markPassedHandOf(kSouth);
                             markPassedHandOf(kWest);
                             markPassedHandOf(kEast);
                         }),
              "RD")
        << history() << " combined " << g.combinedPoints;
}

// Rule 11: partner's 1H answered by our two-over-one 2C, their 2S passed back to us by
// partner: four hearts, or three, raise hearts; with two hearts the later rules choose.
TEST_F(MinorRaisesAndHandoversTest, RaiseAfterPartnerPassesOurTwoOverOne) {
    const std::vector<Row> rows = {
        {"four hearts: raise", "A2.K432.32.AQJ32 - - -", {"1h", "P", "2c", "2s", "P", "P"}, 'h', {},
         "=1h"},
        {"three hearts: raise", "A32.K32.32.AQJ32 - - -", {"1h", "P", "2c", "2s", "P", "P"}, 'h', {},
         "=1h"},
        {"two hearts: no raise; balanced with spades stopped, rule 17's 3NT",
         "A32.K2.432.AQJ32 - - -", {"1h", "P", "2c", "2s", "P", "P"}, 'h', {}, "=3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(northBlock(minorRaisesAndHandovers, row.north, kSouth, row.auction, row.ourSuit,
                             [this] {
                                 g.ewBidRuleMark = 1;
                                 g.sideFlagH[1] = 1;
                             }),
                  row.expected)
            << history();
    }
}

}  // namespace
