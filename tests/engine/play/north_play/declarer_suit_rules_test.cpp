// North's declarer rules on the suit of the play plan.
#include "engine/play/north_play/declarer_suit_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"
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

namespace {

// Early in the hand the trump plan won the last trick; West has shown out of trumps and the
// seat holds trumps and one side suit, spades.
class TrumpPlanWonTest : public DeclarerSuitRulesTest {
protected:
    void position(std::string_view spades) {
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planTrickTarget = 8;
        g.trumpSafetyFlag = 1;
        g.tricksPlayed = 3;
        g.lastTrickWinner = {kTen, kHearts, 0, kSouth};
        setHolding(kSouth, kHearts, "65");
        setHolding(kNorth, kHearts, "AQ3");
        setHolding(kEast, kHearts, "KJ");
        setPlayed(kHearts, "T98742");
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        setHolding(kSouth, kSpades, spades);
        setHolding(kNorth, kSpades, "Q5");
        setHolding(kNorth, kClubs, "AK2");
        markStarted(kHearts);
        dealHoldings();
    }
};

TEST_F(TrumpPlanWonTest, FiveCardSideSuitHeadedByTheAceKingIsCashedAndRemembered) {
    position("AK987");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(TrumpPlanWonTest, FourCardSideSuitKeepsTheTrumpCard) {
    // The side-suit test finds spades but fails on their length: the trump chosen stands.
    position("AK98");
    Flag decided = 0;
    northDeclarerSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_LE(g.chosenCardIndex, 2);
    EXPECT_EQ(g.chosenSuitMemo, 0);
    EXPECT_EQ(g.planSuit, 0);
}

}  // namespace
