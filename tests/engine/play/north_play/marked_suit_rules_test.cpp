// North's declarer rules on the marked suit.
#include "engine/play/north_play/marked_suit_rules.h"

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

}  // namespace
