// Whether the plan of the play can still be followed.
#include "engine/play/support/plan_suit_checks.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using PlanSuitChecksTest = SupportPositionTest;

TEST_F(PlanSuitChecksTest, PlanMemoBComesBeforePlanMemoA) {
    setHolding(kSouth, kHearts, "K4");
    setHolding(kSouth, kClubs, "Q5");
    g.planMemoA = PlanMemo{kSouth, kHearts, 1};
    g.planMemoB = PlanMemo{kSouth, kClubs, 1};
    chooseSuitFromPlanMemo();
    EXPECT_EQ(g.chosenSuit, kClubs);
    g.planMemoB.flag = 0;
    chooseSuitFromPlanMemo();
    EXPECT_EQ(g.chosenSuit, kHearts);
    g.planMemoA.seat = kNorth;
    g.chosenSuit = 0;
    EXPECT_FALSE(chooseSuitFromPlanMemo());
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(PlanSuitChecksTest, TenaceWithoutAChosenSuitChangesNothing) {
    g.chosenSuit = 0;
    g.curSuit = kHearts;
    EXPECT_FALSE(chosenSuitHoldsTenace());
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(PlanSuitChecksTest, TenaceOverPartnersLowCardsWhenTheContractIsAtStake) {
    // 3NT with four tricks to the defence already: one more sets it.
    g.tricksPlayed = 4;
    g.nsTricksWon = 0;
    g.chosenSuit = kSpades;
    setHolding(kSouth, kSpades, "AQ5");
    setHolding(kNorth, kSpades, "432");
    EXPECT_TRUE(chosenSuitHoldsTenace());
    setHolding(kSouth, kSpades, "AK5");  // no tenace: the next card is ours
    EXPECT_FALSE(chosenSuitHoldsTenace());
}

TEST_F(PlanSuitChecksTest, EstablishSuitNeedsTheMasterOfTheOtherSuit) {
    g.establishSuit = kHearts;
    setHolding(kSouth, kHearts, "KQJ9876");
    setHolding(kSouth, kSpades, "K2");
    // Both arguments the suit being established: the seat must hold its master.
    EXPECT_FALSE(establishSuitReadyWithMaster(kHearts, kHearts));
    // Neither argument is the suit being established.
    setHolding(kSouth, kSpades, "A2");
    EXPECT_FALSE(establishSuitReadyWithMaster(kSpades, kClubs));
}

}  // namespace
