// North's declarer rules on the marked suit.
#include "engine/play/north_play/marked_suit_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class MarkedSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.lastTrickWinner = {kKing, kDiamonds, 0, kSouth};
        g.curSuit = kClubs;
    }
};

TEST_F(MarkedSuitRulesTest, NothingMarkedLeavesTheCursorOnTheLastTricksSuit) {
    setHolding(kSouth, kSpades, "A54");
    setHolding(kNorth, kSpades, "K");
    dealHoldings();
    Flag decided = 0;
    northMarkedSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(MarkedSuitRulesTest, PartnersMarkedSuitWithoutALineWaits) {
    // North's spades are marked; the trumps are still out, so nothing applies.
    setHolding(kSouth, kSpades, "54");
    setHolding(kNorth, kSpades, "KQJ3");
    g.seatSuitMarksD[seatIndexNSEW(kNorth)][kSpades] = 'N';
    g.playMemoSuitC = 1;
    dealHoldings();
    Flag decided = 0;
    northMarkedSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(MarkedSuitRulesTest, DecidedOnEntryChangesNothing) {
    Flag decided = 1;
    northMarkedSuitRules(decided);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(MarkedSuitRulesTest, TheSeatsOnlySideSuitIsCashedAndPlannedWhenItRuns) {
    // South's marked spades are its only side suit beside the trumps, headed by the ace with
    // North short; nine trumps, the side's trump plan on. With a third spade the suit is
    // planned for South; with a doubleton it is only cashed.
    struct Row {
        const char* what;
        std::string_view spades;
        Suit planSuit;
    };
    const Row rows[] = {
        {"five spades", "AJ532", kSpades},
        {"two spades", "AJ", kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 9;
        g.playMemoSuitC = 1;
        setHolding(kSouth, kHearts, "K5");
        setHolding(kNorth, kHearts, "A43");
        setHolding(kEast, kHearts, "QJ2");
        setPlayed(kHearts, "T9876");
        setHolding(kSouth, kSpades, row.spades);
        setHolding(kNorth, kSpades, "7");
        setHolding(kNorth, kClubs, "KQ2");
        setHolding(kNorth, kDiamonds, "J98");
        g.seatSuitMarksD[seatIndexNSEW(kSouth)][kSpades] = 'S';
        markStarted(kHearts);
        dealHoldings();
        Flag decided = 0;
        northMarkedSuitRules(decided);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.planSuit, row.planSuit);
        EXPECT_EQ(g.chosenSuitMemo, row.planSuit);
        if (row.planSuit != kNoSuit) {
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

TEST_F(MarkedSuitRulesTest, ALowLeadThatFindsNoCardLeavesItsSuitForTheLaterRules) {
    // Dummy (North) holds the marked ace of trumps over declarer's queen-jack, the king out.
    // The suit to cash is clubs, all declarer's, and dummy has none: the low lead finds no
    // card and leaves clubs current. The later rules read clubs, so dummy does not go back to
    // its trump ace: nothing is decided and the cursor returns to the last trick's suit.
    g.planTrickTarget = 8;
    g.playMemoSuitC = 1;
    setHolding(kEast, kHearts, "K54");
    setHolding(kWest, kHearts, "T2");
    setPlayed(kClubs, "AKQJT9");
    g.seatSuitMarksD[seatIndexNSEW(kNorth)][kHearts] = 'N';
    dealDummyToPlay("-.QJ9876.-.8765432", "8765.A3.5432.-");
    Flag decided = 0;
    northMarkedSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.chosenSuit, kClubs);
}

}  // namespace
