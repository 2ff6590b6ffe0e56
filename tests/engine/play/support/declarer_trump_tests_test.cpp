// The declaring side's trump-lead rule: dummy (North) on play in South's four spades, with
// short trumps opposite South's three and a singleton master heart.
#include "engine/play/support/declarer_trump_tests.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

using TrumpLeadRuleTest = DeclarerPositionTest;

// Rule 2 leads the seat's own lowest trump, at the slot of its own trump count. While dummy is
// on play the acting hand's count is declarer's: dummy's A-3 still leads the three, whether
// the count on record is dummy's two or declarer's three (rule 2 marks its lead).
TEST_F(TrumpLeadRuleTest, LowestTrumpIsOneTheSeatHolds) {
    struct Row {
        int actingTrumps;  // the acting hand's count of trumps
        int lowestTrump;   // the slot rule 2 leads, 0 when it does not apply
    };
    const Row rows[] = {{2, 2}, {3, 2}};
    for (const Row& row : rows) {
        resetSharedGlobalForTests();
        contract(kSouth, kSpades, '4');
        setHolding(kNorth, kSpades, "A3");
        setHolding(kNorth, kHearts, "A");
        setHolding(kNorth, kClubs, "8765");
        setHolding(kNorth, kDiamonds, "8765");
        setHolding(kSouth, kSpades, "K54");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kEast, kSpades, "QJ");
        setHolding(kWest, kSpades, "T9");
        dealHoldings();
        g.curSeat = kNorth;
        g.curSuit = kClubs;
        g.actingHeldCounts[kSpades] = row.actingTrumps;
        g.trumpSafetyFlag = 1;
        g.planTrickTarget = 8;
        Flag decided = 0;
        trumpLeadRule(decided);
        ASSERT_TRUE(decided) << row.actingTrumps;
        EXPECT_NE(heldRank(kNorth, g.chosenSuit, g.chosenCardIndex), kNoCard) << row.actingTrumps;
        if (row.lowestTrump != 0) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, row.lowestTrump);
            EXPECT_EQ(g.playRuleFlagG(), 1) << row.actingTrumps;  // rule 2 led it
        }
    }
}

}  // namespace
