// North's declarer rules on the suit of the play plan.
#include "engine/play/north_play/declarer_suit_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        g.planFlag = 0;
    }
};

TEST_F(DeclarerSuitRulesTest, NoRuleEndsThePlanUnlessTheSideHoldsTheMaster) {
    setHolding(kSouth, kClubs, "54");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
    // With the ace and king the plan is kept.
    SetUp();
    setHolding(kSouth, kClubs, "AK");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, kClubs);
}

TEST_F(DeclarerSuitRulesTest, PlanSuitJustWonWithEightCardsGoneEndsThePlan) {
    setHolding(kSouth, kClubs, "65");
    setHolding(kNorth, kClubs, "43");
    setPlayed(kClubs, "AKQJT987");
    setHolding(kSouth, kHearts, "K2");
    setHolding(kNorth, kHearts, "A3");
    dealHoldings();
    markStarted(kHearts);
    g.lastTrickWinner = {kAce, kClubs, 0, kSouth};
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(DeclarerSuitRulesTest, MasterOppositePartnersVoidIsCashed) {
    setHolding(kSouth, kClubs, "A54");
    setHolding(kNorth, kHearts, "Q32");
    dealHoldings();
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerSuitRulesTest, DoubletonHonourFacingPartnersHonourAndTen) {
    setHolding(kSouth, kSpades, "K4");
    setHolding(kNorth, kSpades, "AJT2");  // the ten third
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "AKQ");  // partner's queen third in trumps
    markStarted(kHearts);
    g.curSuit = kDiamonds;
    ASSERT_TRUE(planDoubletonHonourSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

}  // namespace
