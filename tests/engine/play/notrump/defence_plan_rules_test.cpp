// The defender's own plan suit in notrump: continued from the top while dummy rules nothing,
// left alone when the plan is partner's, and set aside early for partner's recorded suit when
// the plan is flagged.
#include "engine/play/notrump/defence_plan_rules.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class DefencePlanRulesTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');  // South defends, West is dummy
        g.savedLeadSeat = kSouth;
        g.defencePlanSuit = kHearts;
        g.defencePlanSeat = kSouth;
        setHolding(kSouth, kHearts, "KQJ5");
        setHolding(kWest, kHearts, "A32");
        setHolding(kSouth, kSpades, "5");
        setHolding(kWest, kSpades, "K4");
        setHolding(kSouth, kClubs, "Q72");
        g.curSuit = kSpades;
        t.tricks = 3;
    }

    Flag run() {
        countHands();
        Flag decided = 0;
        notrumpDefenceOwnPlanRules(decided, t);
        return decided;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefencePlanRulesTest, PlanSuitIsContinuedFromTheTop) {
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.defencePlanSuit, kHearts);  // more cards to come: the plan stays
}

TEST_F(DefencePlanRulesTest, LastCardOfThePlanSuitEndsThePlan) {
    setHolding(kSouth, kHearts, "K");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.defencePlanSuit, 0);
    EXPECT_EQ(g.defencePlanSeat, 0);
}

TEST_F(DefencePlanRulesTest, PartnersPlanIsNotTheLeadersToPlay) {
    g.defencePlanSeat = kNorth;
    g.chosenSuit = kDiamonds;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    g.defencePlanSeat = kSouth;
    g.defencePlanSuit = 0;
    EXPECT_EQ(run(), 0);
}

TEST_F(DefencePlanRulesTest, FlaggedPlanGivesWayEarlyToPartnersRecordedSuit) {
    g.defencePlanFlag = 1;
    t.partnerRecorded = kClubs;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);  // the lowest club
    // From the fifth trick on the plan suit is led low instead.
    t.tricks = 5;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 4);
}

}  // namespace
