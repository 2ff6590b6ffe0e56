// The set lines after the suit choice: low leads towards a tenace, the jack through A-10-9, the
// slam trump lead, and the slam plan of a side ace opposite partner's long suit.
#include "engine/play/north_play/trump_or_side_suit.h"

#include <string>

#include "engine/core/scoring.h"
#include "engine/core/valuation.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/whole_deal.h"

namespace {

class TrumpOrSideSuitTest : public DeclarerPositionTest {};

TEST_F(TrumpOrSideSuitTest, KingJackFifthOppositeAceNineFourthIsALowLead) {
    contract(kSouth, kHearts, '4');
    setHolding(kNorth, kSpades, "KJ432");
    setHolding(kSouth, kSpades, "A965");
    dealHoldings();
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 4);  // the five, towards partner's K-J
    EXPECT_EQ(g.northPlanRecord.suit, kSpades);
    EXPECT_EQ(g.northPlanRecord.seat, kSouth);
    EXPECT_EQ(g.northPlanRecord.firstMark, 'L');
    EXPECT_EQ(g.northPlanRecord.count, 2);
}

TEST_F(TrumpOrSideSuitTest, JackFromTheShortHandThroughAceTenNine) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kClubs, "AT93");
    setHolding(kSouth, kClubs, "J4");
    dealHoldings();
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.playMemoI, kClubs);
}

TEST_F(TrumpOrSideSuitTest, NoSetLineLeavesTheRecordAlone) {
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kClubs, "Q753");
    setHolding(kSouth, kClubs, "J4");
    dealHoldings();
    g.northPlanRecord = {kDiamonds, kNorth, 'H', 3, 'H'};
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.northPlanRecord.suit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.count, 3);
}

TEST_F(TrumpOrSideSuitTest, DecidedOnEntryKeepsTheCursorSuit) {
    contract(kSouth, kHearts, '4');
    setHolding(kNorth, kSpades, "KJ432");  // a low-lead holding that must not be taken
    setHolding(kSouth, kSpades, "A965");
    dealHoldings();
    g.curSuit = kDiamonds;
    Flag decided = 1;
    chooseTrumpOrSideSuitAfterPlan(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.suit, 0);
}

TEST_F(TrumpOrSideSuitTest, SlamTrumpLeadWhilePartnerCanRuff) {
    // Six hearts: South is void in spades, North holds A-K-Q-J-10 of them; both hands hold
    // trump honours and both suits have been started. Lead trumps.
    contract(kSouth, kHearts, '6');
    setHolding(kSouth, kHearts, "QJ54");
    setHolding(kNorth, kHearts, "AK32");
    setHolding(kNorth, kSpades, "AKQJT");
    setHolding(kSouth, kClubs, "AK32");
    dealHoldings();
    markStarted(kHearts);
    markStarted(kSpades);
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

TEST_F(TrumpOrSideSuitTest, SideWinnerGoesBeforeTheTrumpQueen) {
    // Four hearts: South's Q-J-x-x-x opposite A-x-x, the king out. Before leading trumps,
    // South cashes its singleton club king after West's bid (partner holds the queen), or the
    // club jack once the ace has gone and partner, void, can ruff.
    struct Row {
        const char* name;
        const char* southClubs;
        const char* northClubs;
        const char* clubsPlayed;
        bool westBid;
    };
    const Row rows[] = {
        {"singleton king", "K", "Q32", "", true},
        {"jack after the ace", "J4", "", "A", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, "QJ543");
        setHolding(kNorth, kHearts, "A76");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, row.northClubs);
        setPlayed(kClubs, row.clubsPlayed);
        dealHoldings();
        combinedLengths(0, 8, 4, 0);
        g.planTrickTarget = 8;
        if (row.westBid) setCall(g.ewLastBid, "2cW");
        Flag decided = 0;
        chooseTrumpOrSideSuitAfterPlan(decided);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(TrumpOrSideSuitTest, SlamPlansTheAceOppositePartnersSixBesideTheQueenThirdSuit) {
    // Six spades, every trump in the two hands. South, void in hearts, holds the diamond ace
    // third opposite North's J-9-8-7-6-5 (the king and queen out) and A-K-Q-2 of clubs, where
    // North is void: the diamonds are planned from South and the clubs chosen, ace first.
    contract(kSouth, kSpades, '6');
    setHolding(kSouth, kSpades, "AKQJT9");
    setHolding(kNorth, kSpades, "8765432");
    setHolding(kSouth, kDiamonds, "A43");
    setHolding(kNorth, kDiamonds, "J98765");
    setHolding(kSouth, kClubs, "AKQ2");
    dealHoldings();
    g.workHandSeat = kSouth;
    loadHandForEvaluation();
    combinedLengths(13, 0, 4, 9);
    g.planTrickTarget = 12;
    g.trumpSafetyFlag = 1;
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.northPlanRecord.suit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.seat, kSouth);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kClubs);
}

// 2b's loop plans a low lead in one suit and goes on through the others; a later suit that
// passes the honour tests but not the lengths leaves the cursor (the decision's suit) on the
// suit planned (North, dummy in South's three hearts, at the fourth trick).
using TrumpOrSideSuitDealsTest = WholeDealTest;

TEST_F(TrumpOrSideSuitDealsTest, TheLowLeadPlannedKeepsItsSuit) {
    expectEveryAnswerPlayable("N:43.KT52.A832.K74 AKT75.83.KT94.Q3 98.AJ964.J.AJ985 QJ62.Q7.Q765.T62",
                              kHearts, '3', kSouth);
}

}  // namespace

namespace {

// Two hearts by South, partner North having named the hearts, East passed: the jack of clubs
// runs through A-10-9-x below game. With a part score of 70 the two hearts complete the game,
// and the jack waits until trumps are drawn.
struct GameRow {
    const char* what;
    std::int32_t partScore;
    bool jackRuns;
};

class PartScoreGameTest : public TrumpOrSideSuitTest,
                          public ::testing::WithParamInterface<GameRow> {};

TEST_P(PartScoreGameTest, APartScoreThatCompletesGameCountsAsGame) {
    const GameRow& row = GetParam();
    resetRubber();
    g.scoreRows[1][1] = row.partScore;
    g.scoreRows[1][6] = row.partScore;
    contract(kSouth, kHearts, '2');
    setCall(g.nsLastBid, "2hN");
    setCall(g.nsLastCall, "2hN");
    g.nsCallStage = 2;
    g.nsSlamAskState = ' ';
    g.southPassCount = 1;
    g.doubleFactor = 1;
    setHolding(kSouth, kHearts, "K54");
    setHolding(kNorth, kHearts, "Q762");
    setHolding(kNorth, kClubs, "AT93");
    setHolding(kSouth, kClubs, "J4");
    dealHoldings();
    Flag decided = 0;
    chooseTrumpOrSideSuitAfterPlan(decided);
    EXPECT_EQ(
        decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1 && g.playMemoI == kClubs,
        row.jackRuns);
}

const GameRow kGameRows[] = {
    {"NoPartScore", 0, true},
    {"SeventyBelowTheLine", 70, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, PartScoreGameTest, ::testing::ValuesIn(kGameRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
