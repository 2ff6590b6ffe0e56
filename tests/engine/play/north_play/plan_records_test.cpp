// The declaring side's plan record: starting a low-lead plan, following partner's, and the card
// to play when the planned suit comes round again.
#include "engine/play/north_play/plan_records.h"

#include <string>

#include "engine/core/card_ranks.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlanRecordsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

TEST_F(PlanRecordsTest, LowLeadPlanRecordsTheLineAndPlaysTheLowestCard) {
    setHolding(kSouth, kSpades, "AQ43");
    dealHoldings();
    Flag decided = 0;
    planLowLeadInSuit(kSpades, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 4);  // the three
    EXPECT_EQ(g.northPlanRecord.suit, kSpades);
    EXPECT_EQ(g.northPlanRecord.seat, kSouth);
    EXPECT_EQ(g.northPlanRecord.firstMark, 'L');
    EXPECT_EQ(g.northPlanRecord.count, 2);
    EXPECT_EQ(g.northPlanRecord.secondMark, 'L');
}

TEST_F(PlanRecordsTest, TheSeatFollowsPartnersLowPlan) {
    setHolding(kSouth, kClubs, "K74");
    dealHoldings();
    g.northPlanRecord = {kClubs, kNorth, 'L', 2, 'L'};
    Flag decided = 0;
    ASSERT_TRUE(followLowPlanFromPartner(decided));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    // The seat's own plan, or a high plan, is not followed this way.
    decided = 0;
    g.northPlanRecord = {kClubs, kSouth, 'L', 2, 'L'};
    EXPECT_FALSE(followLowPlanFromPartner(decided));
    g.northPlanRecord = {kClubs, kNorth, 'H', 2, 'H'};
    EXPECT_FALSE(followLowPlanFromPartner(decided));
    EXPECT_EQ(decided, 0);
}

TEST_F(PlanRecordsTest, PlannedSuitLedAgainCardFromTheRecordCount) {
    // Spades planned with count 2; West's jack is winning the trick South plays to.
    setHolding(kSouth, kSpades, "KQ4");
    g.northPlanRecord = {kSpades, kSouth, 'L', 2, 'L'};
    g.currentTrick[1] = {4, kSpades, 0, kEast};
    g.currentTrick[2] = {kJack, kSpades, 0, kWest};
    g.trickPosition = 3;
    g.trickWinningCard = {kJack, kSpades, 0, kWest};
    g.curCardIndex = 0;
    ASSERT_TRUE(cardFromPlanRecordCount());
    EXPECT_EQ(g.curCardIndex, 2);  // the queen beats the jack
    // Partner winning with the card just played in the suit led: no card from the plan.
    g.trickWinningCard = {kJack, kSpades, 0, kNorth};
    g.currentTrick[2] = {kJack, kSpades, 0, kNorth};
    EXPECT_FALSE(cardFromPlanRecordCount());
    // No count in the plan: nothing to play.
    g.trickWinningCard = {kJack, kSpades, 0, kWest};
    g.northPlanRecord.count = 0;
    EXPECT_FALSE(cardFromPlanRecordCount());
}

TEST_F(PlanRecordsTest, DoubletonHonourWithTheNineStartsALowLeadPlan) {
    setHolding(kSouth, kDiamonds, "K9");
    setHolding(kNorth, kDiamonds, "A7532");
    dealHoldings();
    markStarted(kDiamonds);
    g.curSuit = kSpades;
    ASSERT_TRUE(planTopAndNineDoubleton());
    EXPECT_EQ(g.northPlanRecord.suit, kDiamonds);
    EXPECT_EQ(g.northPlanRecord.firstMark, 'L');
    EXPECT_EQ(g.northPlanRecord.count, 2);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.curSuit, kSpades);
}

// Low cards towards partner's honours: the seat's second card when partner's top two have a
// gap (A-Q). A seat with one card there has no second card to play, and that suit gives no
// answer: the answer of an earlier suit (the low spade towards partner's K-6-5) stands, and
// with no other suit there is none.
TEST_F(PlanRecordsTest, LowCardTowardsPartnersAceQueenIsOneTheSeatHolds) {
    struct Row {
        const char* southSpades;
        const char* northSpades;
        const char* southClubs;  // towards North's A-Q-3-2, noted
        Suit suit;               // the answer's suit, kNoSuit when there is no answer
        int card;                // the slot of South's cards of that suit played
    };
    const Row rows[] = {
        {"84", "AQ32", "", kSpades, 2},
        {"4", "AQ32", "", kNoSuit, 0},
        {"84", "K65", "4", kSpades, 2},
        {"84", "K65", "T4", kClubs, 2},
    };
    for (const Row& row : rows) {
        const std::string name = std::string(row.southSpades) + " / " + row.southClubs;
        resetSharedGlobalForTests();
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, "AKQ2");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, "J54");
        setHolding(kNorth, kClubs, "AQ32");
        dealHoldings();
        markStarted(kSpades);
        markStarted(kClubs);
        if (row.suit == kNoSuit) {
            EXPECT_FALSE(playShortHonourInNotedSuits()) << name;
            continue;
        }
        ASSERT_TRUE(playShortHonourInNotedSuits()) << name;
        EXPECT_EQ(g.chosenSuit, row.suit) << name;
        EXPECT_EQ(g.chosenCardIndex, row.card) << name;
        EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard) << name;
    }
}

}  // namespace
