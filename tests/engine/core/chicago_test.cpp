// Chicago scoring: vulnerability by deal number, the dealing chart, the deal columns, part
// scores carried to game within the set, the game and fourth-deal bonuses, and taking back a
// deal's score.
#include <string_view>
#include <vector>

#include "engine/core/chicago.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "tests/support/record_fixture.h"
#include "tests/support/scoring_fixture.h"

namespace {

using Items = std::vector<std::int32_t>;

// ---- Vulnerability of each deal of the set -------------------------------------------------

struct VulnerabilityCase {
    // Decides, together with the dealer, which side is vulnerable. The test copies it into the
    // chicagoState cell that setChicagoVulnerability reads.
    std::int32_t deal;
    Seat dealer;
    bool newYork;
    bool ns;
    bool ew;
};

// Deal 1 expects nobody vulnerable and deal 4 expects both sides, with the option on or off. On
// deals 2 and 3 the option swaps the sides: {2, kEast} gives East-West, the dealer's side, with
// newYork false and North-South with it true.
const VulnerabilityCase kVulnerability[] = {
    {1, kNorth, false, false, false}, {1, kEast, true, false, false},
    {2, kNorth, false, true, false},  {2, kEast, false, false, true},
    {3, kSouth, false, true, false},  {3, kWest, false, false, true},
    {2, kEast, true, true, false},    {2, kSouth, true, false, true},
    {3, kNorth, true, false, true},   {3, kWest, true, true, false},
    {4, kWest, false, true, true},    {4, kNorth, true, true, true},
};

class ChicagoVulnerabilityTest : public RecordTest,
                                 public ::testing::WithParamInterface<VulnerabilityCase> {};

// The deal number, the dealer and the option must all be in place before setChicagoVulnerability
// runs, since the expected flags depend on all three.
TEST_P(ChicagoVulnerabilityTest, FollowsTheDealNumberAndTheDealer) {
    const VulnerabilityCase& c = GetParam();
    g.chicagoState[kChicagoDealNumber] = c.deal;
    g.dealerSeat = c.dealer;
    g.optNY = c.newYork ? 1 : 0;
    g.nsVulnerable = c.ns ? 0 : 1;  // the opposite, so that every flag must be written
    g.ewVulnerable = c.ew ? 0 : 1;
    setChicagoVulnerability();
    EXPECT_EQ(g.nsVulnerable != 0, c.ns);
    EXPECT_EQ(g.ewVulnerable != 0, c.ew);
}

INSTANTIATE_TEST_SUITE_P(Deals, ChicagoVulnerabilityTest, ::testing::ValuesIn(kVulnerability));

// Deal numbers 0 and 5 lie just outside the set of four. The two flags start with different
// values, so neither clearing both nor setting both could pass.
TEST(ChicagoVulnerability, ReplayOrOtherDealNumberLeavesItAlone) {
    // A plain TEST has no RecordTest fixture behind it, so the shared state left by earlier tests
    // must be reset here.
    resetSharedGlobalForTests();
    AGlobal& g = sharedGlobal();
    g.dealerSeat = kNorth;
    g.nsVulnerable = 0;
    g.ewVulnerable = 1;
    for (const std::int32_t deal : {0, 5}) {
        g.chicagoState[kChicagoDealNumber] = deal;
        setChicagoVulnerability();
        EXPECT_EQ(g.nsVulnerable, 0);
        EXPECT_EQ(g.ewVulnerable, 1);
    }
    // Deal 4 would normally make both sides vulnerable, so nsVulnerable staying 0 shows that
    // noScoreMode stops the update.
    g.chicagoState[kChicagoDealNumber] = 4;
    g.noScoreMode = 1;
    setChicagoVulnerability();
    EXPECT_EQ(g.nsVulnerable, 0);
    EXPECT_EQ(g.ewVulnerable, 1);
}

// ---- The dealing chart -----------------------------------------------------------------------

struct ChartCase {
    std::int32_t firstDealer;
    std::int32_t deals;
    // The number of the deal that each seat dealt, or 0 where that seat has not dealt yet.
    std::int32_t north, south, west, east;
};

// The deal passes clockwise from the first dealer. With West first and three deals, West gets 1,
// North 2 and East 3, while South stays 0.
const ChartCase kCharts[] = {
    {kNorth, 4, 1, 3, 4, 2}, {kEast, 4, 4, 2, 3, 1}, {kSouth, 4, 3, 1, 2, 4},
    {kWest, 4, 2, 4, 1, 3},  {kWest, 3, 2, 0, 1, 3}, {kEast, 1, 0, 0, 0, 1},
    {0, 0, 0, 1, 0, 0},  // before the first set South deals the first deal
};

class ChicagoChartTest : public RecordTest, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(ChicagoChartTest, MarksEachDealInItsDealersCell) {
    const ChartCase& c = GetParam();
    // No case expects a 9, so a cell that neither the clearing nor the update wrote would show up.
    g.scoreLineUi = {9, 9, 9, 9, 9};
    clearChicagoChart();
    g.chicagoState[kChicagoFirstDealer] = c.firstDealer;
    g.chicagoState[kChicagoDealNumber] = c.deals;
    updateChicagoChart();
    // The chart's cells run North, South, West, East, which is not the clockwise seat order North,
    // East, South, West.
    EXPECT_EQ(g.scoreLineUi[1], c.north);
    EXPECT_EQ(g.scoreLineUi[2], c.south);
    EXPECT_EQ(g.scoreLineUi[3], c.west);
    EXPECT_EQ(g.scoreLineUi[4], c.east);
}

INSTANTIATE_TEST_SUITE_P(Sets, ChicagoChartTest, ::testing::ValuesIn(kCharts));

// ---- Scoring a set ---------------------------------------------------------------------------

// A set whose first deal South dealt: deal 1 South (none vulnerable), deal 2 West (East-West
// vulnerable), deal 3 North (North-South vulnerable), deal 4 East (both).
class ChicagoScoringTest : public RecordTest {
protected:
    // The scoring mode is set before resetRubber, and the first dealer after it, so that the reset
    // cannot replace the dealer the deals are counted from.
    void SetUp() override {
        RecordTest::SetUp();
        g.scoringMode = 1;
        resetRubber();
        g.chicagoState[kChicagoFirstDealer] = kSouth;
    }

    // Works out the dealer from the deal number, so tests may start at any deal of the set. With
    // South (seat 3) first, deal 3 gives (3 - 1 + 3 - 1) % 4 + 1 = 1, North. Vulnerability comes
    // last because it depends on both values set before it.
    void startDeal(std::int32_t number) {
        g.chicagoState[kChicagoDealNumber] = number;
        g.dealerSeat = (kSouth - 1 + number - 1) % 4 + 1;
        setChicagoVulnerability();
    }

    // The call holds level, suit letter and declarer, with t for notrump, so "3tW" is three
    // notrump by West. The tricks are those declarer's side took, and factor 2 means doubled.
    void deal(std::int32_t number, std::string_view call, std::int32_t tricks,
              std::int32_t factor = 1) {
        startDeal(number);
        playHand(call, factor, tricks);
    }

    // Cells 1 to 4 of a score row belong to deals 1 to 4. Cell 6, left out here, holds the row's
    // total.
    Items columns(std::size_t row) const {
        return {g.scoreRows[row][1], g.scoreRows[row][2], g.scoreRows[row][3], g.scoreRows[row][4]};
    }
    std::int32_t carriedNs() const { return g.chicagoState[kChicagoCarryNs]; }
    std::int32_t carriedEw() const { return g.chicagoState[kChicagoCarryEw]; }
};

// Row 3 collects North-South's trick scores and row 6 East-West's. West's game on deal 2 ends the
// carried 60 but leaves it in its column, so row 3 still totals 60 + 20 = 80.
TEST_F(ChicagoScoringTest, EachDealHasItsOwnColumn) {
    deal(1, "2hS", 8);
    deal(2, "3tW", 9);
    deal(3, "1cN", 7);
    EXPECT_EQ(columns(3), (Items{60, 0, 20, 0}));
    EXPECT_EQ(columns(6), (Items{0, 100, 0, 0}));
    EXPECT_EQ(g.scoreRows[3][6], 80);
    EXPECT_EQ(g.scoreRows[6][6], 100);
    for (const std::size_t row : {1, 2, 4, 5}) EXPECT_EQ(g.scoreRows[row][6], 0);
}

TEST_F(ChicagoScoringTest, GameByEastWestNotVulnerable) {
    deal(1, "2hS", 8);  // North-South carry 60
    startDeal(2);
    // West deals the second deal, which makes East-West vulnerable. Clearing the flag after
    // startDeal brings the 300 bonus instead of 500.
    g.ewVulnerable = 0;
    playHand("4sE", 1, 10);
    EXPECT_EQ(g.scoreEntriesEw, (Items{300}));
    EXPECT_EQ(carriedNs(), 0);
    EXPECT_EQ(carriedEw(), 0);
}

// Three notrump is worth 40 + 30 + 30 = 100, a game in one deal, and North-South are vulnerable on
// deal 3.
TEST_F(ChicagoScoringTest, GameBonusVulnerable) {
    deal(3, "3tN", 9);
    EXPECT_EQ(g.scoreEntriesNs, (Items{500}));
}

TEST_F(ChicagoScoringTest, DoubledPartScoreThatMakesGameEarnsTheGameBonus) {
    deal(1, "2hS", 8, 2);  // 120 below the line
    // Two hearts doubled count 60 x 2 = 120, enough for game. The 50 is the bonus for making a
    // doubled contract and the 300 is the game bonus.
    EXPECT_EQ(g.scoreEntriesNs, (Items{50, 300}));
    EXPECT_EQ(columns(3), (Items{120, 0, 0, 0}));
}

TEST_F(ChicagoScoringTest, PartScoresAddUpToGame) {
    deal(1, "2hS", 8);
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_EQ(carriedNs(), 60);
    deal(2, "2sN", 8);  // 120: game, North-South not vulnerable on deal 2
    EXPECT_EQ(g.scoreEntriesNs, (Items{300}));
    EXPECT_EQ(carriedNs(), 0);
}

// Adding deal 1 in again on the second deal would give 40 + 40 + 40 = 120 and a game too early.
// Counted once, the sum is 80 until the 20 for clubs completes 100.
TEST_F(ChicagoScoringTest, EachPartScoreCountsOnceTowardsGame) {
    deal(1, "1tS", 7);
    deal(2, "1tN", 7);
    EXPECT_EQ(carriedNs(), 80);
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    deal(3, "1cS", 7);  // 100: game, vulnerable on deal 3
    EXPECT_EQ(g.scoreEntriesNs, (Items{500}));
}

// The two overtricks earn 2 x 30 = 60 above the line. If they counted towards game, the carry
// after deal 2 would pass 100 instead of stopping at 90.
TEST_F(ChicagoScoringTest, OvertricksDoNotCountTowardsGame) {
    deal(1, "2hS", 10);
    EXPECT_EQ(g.scoreEntriesNs, (Items{60}));
    deal(2, "1sN", 7);  // 60 + 30 below the line
    EXPECT_EQ(carriedNs(), 90);
    EXPECT_EQ(g.scoreEntriesNs, (Items{60}));
}

// A leftover carry would turn the two hearts of deal 3 into 60 + 60 = 120 and a game bonus.
TEST_F(ChicagoScoringTest, GameWipesOutTheOpponentsPartScore) {
    deal(1, "2hS", 8);
    deal(2, "4sW", 10);  // East-West game, vulnerable
    EXPECT_EQ(g.scoreEntriesEw, (Items{500}));
    deal(3, "2hN", 8);  // the 60 of deal 1 no longer counts
    EXPECT_EQ(carriedNs(), 60);
    EXPECT_TRUE(g.scoreEntriesNs.empty());
}

// A part score made on the last deal earns a bonus of 100, which joins the 60 for tricks in
// North-South's total.
TEST_F(ChicagoScoringTest, PartScoreOnTheFourthDeal) {
    deal(4, "2hN", 8);
    EXPECT_EQ(g.scoreEntriesNs, (Items{100}));
    EXPECT_TRUE(isRubberOver());
    EXPECT_EQ(g.rubberScoreUi[1], 100 + 60);
}

// The carried 40 and the new 70 make a game, so the 500 replaces the fourth-deal bonus of 100
// rather than adding to it.
TEST_F(ChicagoScoringTest, PartScoreCompletingGameOnTheFourthDeal) {
    deal(3, "2cE", 8);  // East-West carry 40
    deal(4, "2tE", 8);  // 110: game, both vulnerable
    EXPECT_EQ(g.scoreEntriesEw, (Items{500}));
}

// The 60 carried from deal 1 earns nothing at the end of the set, because the fourth-deal bonus
// needs a part score made on that deal.
TEST_F(ChicagoScoringTest, DefeatedContractOnTheFourthDeal) {
    deal(1, "2hS", 8);
    deal(4, "4sS", 9);  // one down vulnerable
    EXPECT_EQ(g.scoreEntriesEw, (Items{100}));
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_EQ(g.callTrickValue, 0);
    EXPECT_EQ(columns(3), (Items{60, 0, 0, 0}));
    EXPECT_EQ(columns(6), (Items{0, 0, 0, 0}));
}

TEST_F(ChicagoScoringTest, SetEndsAfterTheFourthDeal) {
    deal(1, "4sS", 10);
    EXPECT_FALSE(isRubberOver());
    deal(2, "3tE", 9);
    EXPECT_FALSE(isRubberOver());
    deal(3, "2dN", 8);
    EXPECT_FALSE(isRubberOver());
    // The side totals stay at zero until the fourth deal has been scored.
    EXPECT_EQ(g.rubberScoreUi[1], 0);
    deal(4, "1sW", 6);  // one down vulnerable: 100 to North-South
    EXPECT_TRUE(isRubberOver());
    // North-South get the game bonus of deal 1, the penalty of deal 4 and the trick scores 120 and
    // 40, which makes 560.
    EXPECT_EQ(g.rubberScoreUi[1], 300 + 100 + 120 + 40);
    EXPECT_EQ(g.rubberScoreUi[2], 500 + 100);
}

TEST_F(ChicagoScoringTest, VulnerabilityIsClearedForTheShellToSetAgain) {
    deal(3, "1cS", 7);  // North-South were vulnerable on deal 3
    EXPECT_FALSE(g.nsVulnerable);
    EXPECT_FALSE(g.ewVulnerable);
}

TEST_F(ChicagoScoringTest, TakenBackDealIsReplayedAtItsOwnVulnerability) {
    deal(3, "2sN", 7);  // North-South vulnerable on deal 3: one down, 100
    ASSERT_EQ(g.scoreEntriesEw, (Items{100}));
    undoLastDealScore();
    // Scoring the deal cleared both flags, so undoLastDealScore has to bring them back. The replay
    // below skips startDeal and relies on that: not vulnerable, one down would cost 50 instead of
    // 100.
    EXPECT_TRUE(g.nsVulnerable);
    EXPECT_FALSE(g.ewVulnerable);
    playHand("2sN", 1, 7);  // "Replay Cards": the same deal of the set
    EXPECT_EQ(g.scoreEntriesEw, (Items{100}));
}

// The game on deal 2 had used up the carried 60. Taking it back must restore that 60 as well as
// remove the bonus, or the 40 of deal 3 could not reach game.
TEST_F(ChicagoScoringTest, TakenBackDealIsScoredAfreshByTheRebid) {
    deal(1, "2hS", 8);
    deal(2, "2sN", 8);  // game by adding up: 300
    ASSERT_EQ(g.scoreEntriesNs, (Items{300}));
    undoLastDealScore();
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_EQ(columns(3), (Items{60, 0, 0, 0}));

    deal(2, "2dE", 8);  // the rebid: East-West make a part score instead
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_TRUE(g.scoreEntriesEw.empty());
    EXPECT_EQ(carriedNs(), 60);
    EXPECT_EQ(carriedEw(), 40);
    deal(3, "1tN", 7);  // 60 + 40: North-South game, vulnerable
    EXPECT_EQ(g.scoreEntriesNs, (Items{500}));
}

}  // namespace
