// Rubber scoring: one hand at a time through the closing of the hand, checked against the
// laws of rubber bridge (trick scores, overtricks, penalties, insult, slams, honours, games,
// the rubber bonus and vulnerability), and taking back the last hand's score.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/scoring_fixture.h"

namespace {

using Items = std::vector<std::int32_t>;

class ScoringTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        resetRubber();
    }

    std::int32_t rowTotal(std::size_t row) const { return g.scoreRows[row][6]; }
    Items rowEntries(std::size_t row) const {
        Items entries;
        for (std::size_t column = 1; column <= 5; ++column) {
            if (g.scoreRows[row][column] != 0) entries.push_back(g.scoreRows[row][column]);
        }
        return entries;
    }
    // Which game of the rubber is in play, read as the next hand's test reads it.
    bool flags(int f1, int f2, int f3) const {
        return g.gameRowFlags[1] == f1 && g.gameRowFlags[2] == f2 && g.gameRowFlags[3] == f3;
    }
};

// One hand on a fresh rubber: the declaring side's trick score goes below the line in its
// first row, the items above it in the order insult, slam, overtricks.
struct HandCase {
    const char* name;
    const char* call;
    std::int32_t factor;
    bool vulnerable;      // the declaring side
    std::int32_t tricks;  // taken by declarer's side
    Items nsItems;
    Items ewItems;
    std::int32_t belowTheLine;  // in the declaring side's first row; 0 when none
};

const HandCase kHands[] = {
    {"PartScoreExactly", "2hS", 1, false, 8, {}, {}, 60},
    {"MinorPartScoreWithOvertricks", "2cN", 1, false, 10, {40}, {}, 40},
    {"NotrumpOneLevel", "1tN", 1, false, 7, {}, {}, 40},
    {"MajorGameWithOvertrick", "4sS", 1, false, 11, {30}, {}, 120},
    {"NotrumpOvertrickIsThirty", "3tE", 1, true, 10, {}, {30}, 100},
    {"DoubledGameMadeExactly", "3tS", 2, false, 9, {50}, {}, 200},
    {"DoubledOvertricksVulnerable", "2hN", 2, true, 10, {50, 400}, {}, 120},
    {"DoubledOvertrickNotVulnerable", "3dW", 2, false, 10, {}, {50, 100}, 120},
    {"RedoubledOvertrickNotVulnerable", "1sN", 4, false, 8, {100, 200}, {}, 120},
    {"RedoubledOvertrickVulnerable", "2cE", 4, true, 9, {}, {100, 400}, 160},
    {"SmallSlamVulnerable", "6tS", 1, true, 12, {750}, {}, 190},
    {"SmallSlamNotVulnerableWithOvertrick", "6hN", 1, false, 13, {500, 30}, {}, 180},
    {"GrandSlamNotVulnerable", "7cN", 1, false, 13, {1000}, {}, 140},
    {"GrandSlamVulnerable", "7sW", 1, true, 13, {}, {1500}, 210},
    {"DoubledSlamOvertrick", "6dE", 2, true, 13, {}, {50, 750, 200}, 240},
    {"RedoubledGrandSlam", "7tS", 4, true, 13, {100, 1500}, {}, 880},
    // Undertricks: the defenders score the penalty, nobody writes below the line.
    {"OneDownNotVulnerable", "4sS", 1, false, 9, {}, {50}, 0},
    {"ThreeDownNotVulnerable", "2hE", 1, false, 5, {150}, {}, 0},
    {"FourDownVulnerable", "4hW", 1, true, 6, {400}, {}, 0},
    {"DoubledOneDownNotVulnerable", "4sN", 2, false, 9, {}, {100}, 0},
    {"DoubledTwoDownNotVulnerable", "3hS", 2, false, 7, {}, {300}, 0},
    {"DoubledThreeDownNotVulnerable", "3cE", 2, false, 6, {500}, {}, 0},
    {"DoubledFourDownNotVulnerable", "4sW", 2, false, 6, {800}, {}, 0},
    {"DoubledSevenDownNotVulnerable", "7tN", 2, false, 6, {}, {1700}, 0},
    {"DoubledOneDownVulnerable", "1dS", 2, true, 6, {}, {200}, 0},
    {"DoubledThreeDownVulnerable", "2sE", 2, true, 5, {800}, {}, 0},
    {"DoubledFiveDownVulnerable", "3tN", 2, true, 4, {}, {1400}, 0},
    {"RedoubledOneDownNotVulnerable", "2hS", 4, false, 7, {}, {200}, 0},
    {"RedoubledTwoDownVulnerable", "4sE", 4, true, 8, {1000}, {}, 0},
    {"RedoubledFourDownNotVulnerable", "4hN", 4, false, 6, {}, {1600}, 0},
};

class HandScoreTest : public ScoringTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandScoreTest, ScoresTheHandAsTheLawsDo) {
    const HandCase& c = GetParam();
    const bool northSouth = c.call[2] == 'N' || c.call[2] == 'S';
    (northSouth ? g.nsVulnerable : g.ewVulnerable) = c.vulnerable ? 1 : 0;
    playHand(c.call, c.factor, c.tricks);

    EXPECT_EQ(g.scoreEntriesNs, c.nsItems);
    EXPECT_EQ(g.scoreEntriesEw, c.ewItems);
    std::int32_t nsSum = 0;
    for (auto item : c.nsItems) nsSum += item;
    std::int32_t ewSum = 0;
    for (auto item : c.ewItems) ewSum += item;
    EXPECT_EQ(g.nsScoreTotal, nsSum);
    EXPECT_EQ(g.ewScoreTotal, ewSum);

    const std::size_t declarersRow = northSouth ? 1 : 4;
    const std::size_t defendersRow = northSouth ? 4 : 1;
    EXPECT_EQ(rowEntries(declarersRow), c.belowTheLine ? Items{c.belowTheLine} : Items{});
    EXPECT_EQ(rowTotal(declarersRow), c.belowTheLine);
    EXPECT_EQ(rowTotal(defendersRow), 0);

    const bool made = c.belowTheLine != 0;
    EXPECT_EQ(g.handWinnerSide, made == northSouth ? 1 : 2);
    EXPECT_EQ(g.winTextMark, made == northSouth ? 1 : 0);
    EXPECT_EQ(g.bonusTextMark, made ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandScoreTest, ::testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Games and the rubber ------------------------------------------------------------------

TEST_F(ScoringTest, PartScoresAddUpToGameAndTheNextGameStarts) {
    playHand("3cS", 1, 9);  // 60
    playHand("1tN", 1, 7);  // 40 more: 100, game 1
    EXPECT_EQ(rowEntries(1), (Items{60, 40}));
    EXPECT_EQ(rowTotal(1), 100);
    EXPECT_TRUE(g.nsVulnerable);
    EXPECT_FALSE(g.ewVulnerable);

    playHand("2hN", 1, 8);  // a part score in game 2
    EXPECT_EQ(rowEntries(2), (Items{60}));
    EXPECT_EQ(rowTotal(1), 100);
    EXPECT_TRUE(flags(1, 1, 0));
    EXPECT_FALSE(isRubberOver());
}

TEST_F(ScoringTest, SeventyAndOneNotrumpCompletesTheFirstGame) {
    playHand("2sN", 1, 8);
    playHand("1sS", 1, 7);  // 60 + 30 = 90: still game 1
    EXPECT_TRUE(flags(1, 0, 0));
    playHand("1tS", 1, 7);  // 130
    EXPECT_EQ(rowTotal(1), 130);
    EXPECT_TRUE(flags(0, 1, 0));
}

TEST_F(ScoringTest, OpponentsGameWipesOutAPartScore) {
    playHand("2hS", 1, 8);   // North-South 60 towards game 1
    playHand("4sE", 1, 10);  // East-West game 1
    EXPECT_EQ(rowTotal(4), 120);
    EXPECT_TRUE(g.ewVulnerable);
    EXPECT_FALSE(g.nsVulnerable);

    playHand("2dN", 1, 8);  // 40: the 60 no longer counts, this starts game 2
    EXPECT_EQ(rowEntries(1), (Items{60}));
    EXPECT_EQ(rowEntries(2), (Items{40}));
    playHand("1tS", 1, 7);  // 80 in game 2: no game yet
    EXPECT_EQ(rowTotal(2), 80);
    EXPECT_FALSE(g.nsVulnerable);
    EXPECT_FALSE(isRubberOver());
}

TEST_F(ScoringTest, TwoGamesToNilEarnsSevenHundred) {
    playHand("4sS", 1, 10);
    EXPECT_TRUE(g.nsVulnerable);
    playHand("3tN", 1, 9);
    EXPECT_TRUE(isRubberOver());
    EXPECT_EQ(rowEntries(1), (Items{120}));
    EXPECT_EQ(rowEntries(2), (Items{100}));
    EXPECT_EQ(g.scoreEntriesNs, (Items{700}));
    EXPECT_EQ(g.rubberScoreUi[1], 700 + 120 + 100);
    EXPECT_EQ(g.rubberScoreUi[2], 0);
}

TEST_F(ScoringTest, TwoGamesToOneEarnsFiveHundred) {
    playHand("4hN", 1, 10);  // North-South game 1
    playHand("3tW", 1, 10);  // East-West game 2, with an overtrick
    EXPECT_TRUE(g.nsVulnerable);
    EXPECT_TRUE(g.ewVulnerable);
    EXPECT_EQ(g.scoreStepMark, 'E');
    playHand("2sS", 1, 8);  // part score in game 3
    EXPECT_FALSE(isRubberOver());
    playHand("2cE", 1, 8);  // East-West part score in game 3
    playHand("2tS", 1, 8);  // North-South: 60 + 70 = 130 wins game 3
    EXPECT_TRUE(isRubberOver());
    EXPECT_EQ(rowEntries(3), (Items{60, 70}));
    EXPECT_EQ(rowEntries(6), (Items{40}));
    EXPECT_EQ(g.scoreEntriesNs, (Items{500}));
    EXPECT_EQ(g.scoreEntriesEw, (Items{30}));
    EXPECT_EQ(g.rubberScoreUi[1], 500 + 120 + 130);
    EXPECT_EQ(g.rubberScoreUi[2], 30 + 100 + 40);
}

TEST_F(ScoringTest, HandThatEndsTheRubberLeavesVulnerabilityAlone) {
    playHand("4sS", 1, 10);
    ASSERT_TRUE(g.nsVulnerable);
    g.printBoardVulnerable[2] = 0;
    playHand("5cN", 1, 11);
    ASSERT_TRUE(isRubberOver());
    EXPECT_TRUE(g.nsVulnerable);
    EXPECT_EQ(g.printBoardVulnerable[2], 0);
}

TEST_F(ScoringTest, VulnerabilityOfTheBoardIsKeptForPrinting) {
    playHand("4sS", 1, 10);
    EXPECT_EQ(g.printBoardVulnerable[2], 0);  // North-South were not vulnerable on it
    playHand("1cE", 1, 7);
    EXPECT_EQ(g.printBoardVulnerable[2], 1);
    EXPECT_EQ(g.printBoardVulnerable[1], 0);
}

TEST_F(ScoringTest, ReplayedHandScoresNothingButNamesTheWinner) {
    g.noScoreMode = 1;
    g.nsVulnerable = 1;
    playHand("4sE", 2, 8);
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_TRUE(g.scoreEntriesEw.empty());
    EXPECT_EQ(rowTotal(4), 0);
    EXPECT_EQ(g.handWinnerSide, 1);
    EXPECT_EQ(g.winTextMark, 1);
    EXPECT_EQ(g.printBoardVulnerable[2], 1);
    EXPECT_TRUE(g.nsVulnerable);  // a replay never clears vulnerability
}

TEST_F(ScoringTest, ReplayedHandSaysNothingOfTheDefeatBeforeIt) {
    // Four hearts doubled by East, two down: North-South defended well.
    playHand("4hE", 2, 8);
    ASSERT_EQ(g.bonusTextMark, 1);
    // The next hand is played again without scoring; South makes seven spades. Nothing was
    // defeated in it, so the sheet tells only who won it.
    g.noScoreMode = 1;
    playHand("7sS", 1, 13);
    EXPECT_EQ(g.bonusTextMark, 0);
    EXPECT_EQ(g.winTextMark, 1);
    // And a replayed hand that fails is no defeat on the sheet either.
    playHand("4hE", 2, 8);
    EXPECT_EQ(g.bonusTextMark, 0);
}

// ---- The game test ---------------------------------------------------------------------------

TEST_F(ScoringTest, GameTestOnlyAnswersWithoutTheCommitMark) {
    g.scoreRows[1][1] = 70;
    g.scoreRows[1][6] = 70;
    g.bidderSeat = kSouth;
    g.callTrickValue = 30;
    g.gameContractMark = 0;
    EXPECT_TRUE(trickScoreMakesGame());
    EXPECT_TRUE(flags(1, 0, 0));
    g.callTrickValue = 20;
    EXPECT_FALSE(trickScoreMakesGame());
    g.bidderSeat = kEast;
    g.callTrickValue = 90;
    EXPECT_FALSE(trickScoreMakesGame());
    g.noScoreMode = 1;
    g.bidderSeat = kSouth;
    g.callTrickValue = 120;
    EXPECT_FALSE(trickScoreMakesGame());
}

// One game all: North-South won the first game, East-West the second. Until the next deal is
// closed the flags still read F1 and F3 without F2, yet the bidding of that deal plays the
// third game: only a score that reaches 100 in the third rows is game, for either side.
TEST_F(ScoringTest, GameTestAtOneGameAllPlaysTheThirdGame) {
    playHand("4hN", 1, 10);  // North-South game 1
    playHand("3tW", 1, 9);   // East-West game 2
    ASSERT_TRUE(flags(1, 0, 1));
    struct Ask {
        Seat bidder;
        std::int32_t value;
        bool game;
    };
    const Ask asks[] = {
        {kNorth, 60, false},  // 2S: North-South's first game is no part-score to complete
        {kSouth, 40, false},  // 2C
        {kNorth, 120, true},  // 4S
        {kEast, 60, false},   // 2H
        {kWest, 100, true},   // 3NT
    };
    g.gameContractMark = 0;
    for (const Ask& ask : asks) {
        SCOPED_TRACE(std::string(1, "?NESW"[ask.bidder]) + " " + std::to_string(ask.value));
        g.bidderSeat = ask.bidder;
        g.callTrickValue = ask.value;
        EXPECT_EQ(trickScoreMakesGame(), ask.game);
        // The question leaves the sheet's state as it was.
        EXPECT_TRUE(flags(1, 0, 1));
        EXPECT_EQ(g.gameWonMark, 0);
    }
}

// ---- Honours ---------------------------------------------------------------------------------

struct HonoursCase {
    const char* name;
    const char* deal;  // from North
    const char* call;
    std::int32_t tricks;  // taken by North-South, who declare
    Items nsItems;
    Items ewItems;
    bool honoursScored;
};

const HonoursCase kHonours[] = {
    // North, dummy, holds all five trump honours: 150, before the overtrick.
    {"FiveHonoursInDummy",
     "N:AKQJT.K2.A32.432 8765.A43.KQ.8765 432.QJT9.J4.AKQJ 9.8765.T98765.T9",
     "4sS",
     11,
     {150, 30},
     {},
     true},
    // South, declarer, holds four of the five: 100.
    {"FourHonoursInDeclarersHand",
     "N:T32.K2.A32.JT987 8765.A43.KQ.6543 AKQJ.QJT9.J4.AKQ 94.8765.T98765.2",
     "4sS",
     10,
     {100},
     {},
     true},
    // Honours count even when the contract fails.
    {"HonoursScoreWhenDefeated",
     "N:AKQJT.K2.A32.432 8765.A43.KQ.8765 432.QJT9.J4.AKQJ 9.8765.T98765.T9",
     "4sS",
     9,
     {150},
     {50},
     true},
    // A defender's four trump honours score for his side: East's 100, while the declaring
    // side scores its game.
    {"DefendersHonoursScoreForTheirSide",
     "N:T32.82.A32.JT987 8765.AKQJ.KQ.543 AKQJ.T93.J4.AKQ2 94.7654.T98765.6",
     "4hS",
     10,
     {},
     {100},
     true},
    // A defender's five trump honours against a defeated contract: West's 150 comes before
    // the undertricks his side scores.
    {"DefendersFiveHonoursBeforeTheUndertricks",
     "N:T32.82.A32.JT987 8765.7654.KQ.543 AKQJ.93.J54.AKQ2 94.AKQJT.T9876.6",
     "4hS",
     9,
     {},
     {150, 50},
     true},
    // Four aces in a defender's hand at notrump: 150 for the defending side.
    {"DefendersFourAcesAtNotrump",
     "N:K765.K54.KQ.K765 A32.A32.A32.A432 QJ4.QJT9.J4.QJT9 T98.876.T98765.8",
     "1tN",
     7,
     {},
     {150},
     true},
    // Four aces in one hand at notrump: 150.
    {"FourAcesAtNotrump",
     "N:A32.A32.A32.A432 K765.K54.KQ.K765 QJ4.QJT9.J4.QJT9 T98.876.T98765.8",
     "3tN",
     9,
     {150},
     {},
     true},
    // Four aces in a suit contract are no honours.
    {"FourAcesInASuitContract",
     "N:A32.A32.A32.A432 K765.K54.KQ.K765 QJ4.QJT9.J4.QJT9 T98.876.T98765.8",
     "2cN",
     8,
     {},
     {},
     false},
};

class HonoursTest : public ScoringTest, public ::testing::WithParamInterface<HonoursCase> {};

TEST_P(HonoursTest, ScoresHonoursForTheSideHoldingThem) {
    const HonoursCase& c = GetParam();
    ASSERT_TRUE(dealFromPbn(c.deal));
    setContract(c.call);
    g.nsTricksWon = c.tricks;
    closeHandScoring();
    EXPECT_EQ(g.scoreEntriesNs, c.nsItems);
    EXPECT_EQ(g.scoreEntriesEw, c.ewItems);
    EXPECT_EQ(g.honoursScoredMark != 0, c.honoursScored);
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
}

INSTANTIATE_TEST_SUITE_P(Deals, HonoursTest, ::testing::ValuesIn(kHonours),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Taking back the last hand's score -------------------------------------------------------

// A rubber position in which the next hand is taken back and bid again: the take-back must
// leave the sheet exactly as it was before the hand.
struct TakeBackCase {
    const char* name;
    std::vector<const char*> before;  // hands played first: "4sS" made exactly
    const char* call;
    std::int32_t factor;
    std::int32_t tricks;
};

const TakeBackCase kTakeBacks[] = {
    {"PartScore", {}, "2hS", 1, 8},
    {"GameOneForNorthSouth", {"2cN"}, "4sS", 1, 10},
    {"GameOneForEastWest", {"2cN"}, "3tW", 1, 9},
    {"DefeatedContract", {"2cN"}, "4hE", 2, 8},
    {"InsultSlamAndOvertricks", {"4sS"}, "6hN", 2, 13},
    {"GameTwo", {"4sS"}, "5dE", 1, 11},
    {"PartScoreInGameThree", {"4sS", "4hE"}, "2sS", 1, 8},
    {"RubberWonTwoNil", {"4sS"}, "3tN", 1, 10},
    {"RubberWonTwoOne", {"4sS", "4hE"}, "6tW", 1, 12},
};

class TakeBackTest : public ScoringTest, public ::testing::WithParamInterface<TakeBackCase> {
protected:
    struct Sheet {
        Items ns, ew;
        std::int32_t nsTotal, ewTotal;
        Table1<Table1<std::int32_t, 6>, 6> rows;
        Table1<Flag, 3> flags;
        Flag gameWon;
        Table1<std::int32_t, 2> grandTotals;
        bool operator==(const Sheet&) const = default;
    };
    Sheet sheet() const {
        return {g.scoreEntriesNs, g.scoreEntriesEw, g.nsScoreTotal, g.ewScoreTotal,
                g.scoreRows,      g.gameRowFlags,   g.gameWonMark,  g.rubberScoreUi};
    }
    // The game-row flags of a sheet as the next hand reads them (the closing of a hand sets
    // again a flag that a won game cleared).
    static Table1<Flag, 3> inPlay(Table1<Flag, 3> f, const Sheet& s) {
        auto game = [&](std::size_t k) { return s.rows[k][6] >= 100 || s.rows[k + 3][6] >= 100; };
        if (game(1)) f[1] = 1;
        if (game(1) && game(2)) f[2] = 1;
        return f;
    }
};

TEST_P(TakeBackTest, TakingBackAndScoringAgainIsLikeScoringOnce) {
    const TakeBackCase& c = GetParam();
    for (const char* call : c.before) playHand(call, 1, call[0] - '0' + 6);
    const Sheet start = sheet();

    playHand(c.call, c.factor, c.tricks);
    const Sheet once = sheet();
    undoLastDealScore();
    Sheet undone = sheet();
    EXPECT_EQ(undone.ns, start.ns);
    EXPECT_EQ(undone.ew, start.ew);
    EXPECT_EQ(undone.nsTotal, start.nsTotal);
    EXPECT_EQ(undone.ewTotal, start.ewTotal);
    EXPECT_EQ(undone.rows, start.rows);
    EXPECT_EQ(undone.gameWon, start.gameWon);
    EXPECT_EQ(inPlay(undone.flags, undone), inPlay(start.flags, start));

    playHand(c.call, c.factor, c.tricks);
    EXPECT_EQ(sheet().ns, once.ns);
    EXPECT_EQ(sheet().ew, once.ew);
    EXPECT_EQ(sheet().rows, once.rows);
    EXPECT_EQ(inPlay(sheet().flags, sheet()), inPlay(once.flags, once));
    EXPECT_EQ(sheet().gameWon, once.gameWon);
    EXPECT_EQ(sheet().grandTotals, once.grandTotals);
}

INSTANTIATE_TEST_SUITE_P(Positions, TakeBackTest, ::testing::ValuesIn(kTakeBacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoringTest, TakingBackGameOneBringsGameOneBack) {
    playHand("4sS", 1, 10);
    ASSERT_TRUE(flags(0, 1, 0));
    undoLastDealScore();
    EXPECT_EQ(rowTotal(1), 0);
    EXPECT_TRUE(flags(1, 0, 0));
}

TEST_F(ScoringTest, TakingBackRemovesTheItemsLastFirst) {
    playHand("2sS", 1, 9);   // 60 and an overtrick of 30
    playHand("6hN", 2, 13);  // insult 50, slam 500, overtrick 100
    ASSERT_EQ(g.scoreEntriesNs, (Items{30, 50, 500, 100}));
    undoLastDealScore();
    EXPECT_EQ(g.scoreEntriesNs, (Items{30}));
    EXPECT_EQ(g.nsScoreTotal, 30);
    EXPECT_EQ(rowEntries(1), (Items{60}));  // the earlier part score stays
    EXPECT_EQ(rowTotal(2), 0);
}

TEST_F(ScoringTest, TakingBackADefeatedContractLeavesTheRowsAlone) {
    playHand("2cN", 1, 8);  // North-South 40 below the line
    playHand("3hS", 1, 8);  // one down: 50 to East-West
    undoLastDealScore();
    EXPECT_TRUE(g.scoreEntriesEw.empty());
    EXPECT_EQ(g.ewScoreTotal, 0);
    EXPECT_EQ(rowEntries(1), (Items{40}));
}

TEST_F(ScoringTest, TakingBackTwiceRemovesNothingMore) {
    playHand("2cN", 1, 8);
    playHand("4sS", 1, 11);
    undoLastDealScore();
    undoLastDealScore();
    EXPECT_EQ(rowEntries(1), (Items{40}));
    EXPECT_TRUE(g.scoreEntriesNs.empty());
}

TEST_F(ScoringTest, RubberTakenBackGoesOnAfterTheRebid) {
    playHand("4sS", 1, 10);
    playHand("3tN", 1, 9);
    ASSERT_TRUE(isRubberOver());
    undoLastDealScore();
    EXPECT_FALSE(isRubberOver());
    EXPECT_FALSE(g.gameWonMark);
    EXPECT_EQ(g.rubberScoreUi[1], 0);

    // The rebid makes only a part score: it belongs to game 2, and the rubber goes on.
    playHand("2tN", 1, 8);
    EXPECT_EQ(rowEntries(1), (Items{120}));
    EXPECT_EQ(rowEntries(2), (Items{70}));
    EXPECT_FALSE(isRubberOver());
    playHand("1cS", 1, 8);  // 20 and an overtrick: 90 in game 2
    EXPECT_FALSE(isRubberOver());
    playHand("1sS", 1, 7);  // 120: game 2 and the rubber
    EXPECT_TRUE(isRubberOver());
    EXPECT_EQ(g.scoreEntriesNs, (Items{20, 700}));
}

// A hand taken back for a rebid or a replay of the cards is played again at the vulnerability
// it was dealt with, not at the one its own game gave for the next deal.
TEST_F(ScoringTest, TakenBackHandKeepsTheVulnerabilityItWasDealtWith) {
    struct Case {
        const char* name;
        std::vector<const char*> before;
        const char* call;
        std::int32_t tricks;
    };
    const std::vector<Case> cases = {
        {"GameOneForNorthSouth", {}, "4sS", 10},
        {"GameOneForEastWest", {"2cN"}, "3tW", 9},
        {"GameTwoForNorthSouth", {"4hE"}, "4sS", 10},
        {"RubberWonTwoOne", {"4sS", "4hE"}, "6tW", 12},
        {"DefeatedContract", {"4hE"}, "3cS", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRubber();
        g.nsVulnerable = 0;
        g.ewVulnerable = 0;
        for (const char* call : c.before) playHand(call, 1, call[0] - '0' + 6);
        const Flag ns = g.nsVulnerable;
        const Flag ew = g.ewVulnerable;
        playHand(c.call, 1, c.tricks);
        undoLastDealScore();
        EXPECT_EQ(g.nsVulnerable, ns);
        EXPECT_EQ(g.ewVulnerable, ew);
    }
}

TEST_F(ScoringTest, ReplayedCardsAfterATakenBackGameScoreNotVulnerable) {
    playHand("4sS", 1, 10);  // North-South's first game
    ASSERT_TRUE(g.nsVulnerable);
    undoLastDealScore();
    playHand("4sS", 1, 9);  // played again: one down, not vulnerable
    EXPECT_EQ(g.scoreEntriesEw, (Items{50}));
}

// ---- New rubber --------------------------------------------------------------------------------

TEST_F(ScoringTest, NewRubberStartsGameOneOnAnEmptySheet) {
    playHand("4sS", 1, 10);
    playHand("6tE", 1, 12);
    g.auctionOverByDealer[3] = 1;
    g.rubberStartedMark = 1;
    resetRubber();
    EXPECT_TRUE(flags(1, 0, 0));
    EXPECT_EQ(g.nsScoreTotal, 0);
    EXPECT_EQ(g.ewScoreTotal, 0);
    EXPECT_EQ(rowTotal(1), 0);
    EXPECT_EQ(rowTotal(4), 0);
    EXPECT_FALSE(g.gameWonMark);
    EXPECT_FALSE(g.rubberStartedMark);
    EXPECT_FALSE(g.auctionOverByDealer[3]);
    EXPECT_FALSE(g.scoreEntriesEw.empty());  // the callers empty the lists
}

}  // namespace
