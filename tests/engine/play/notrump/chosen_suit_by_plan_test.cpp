// The declaring side's chosen notrump suit played by the plan: low in the chosen suit when
// nothing else applies, partner's plan handing the lead to the other noted suit, partner's
// A-x-J found for a low lead, and the count of the cards the opponents still hold.
#include "engine/play/notrump/chosen_suit_by_plan.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

class ChosenSuitByPlanTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        g.lastTrickWinner.suit = kSpades;
        g.savedLeadSeat = kSouth;
        setHolding(kSouth, kHearts, "K52");
        setHolding(kNorth, kHearts, "763");
        g.chosenSuit = kHearts;
        g.curSuit = kSpades;
    }

    Flag run() {
        countHands();
        Flag decided = 0;
        playChosenSuitByPlan(decided);
        return decided;
    }
};

TEST_F(ChosenSuitByPlanTest, NothingApplyingLeadsTheLowestCardOfTheChosenSuit) {
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(ChosenSuitByPlanTest, PartnersPlanSendsTheLeadToTheOtherNotedSuit) {
    g.planFlag = 1;
    g.planSeat = kNorth;
    g.planSuit = kHearts;
    g.chosenSuitMemo = kClubs;
    setHolding(kSouth, kClubs, "A54");
    setHolding(kNorth, kClubs, "32");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    // Partner without a club: the plan rule does not apply and hearts are led low.
    setHolding(kNorth, kClubs, "");
    g.chosenSuit = kHearts;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(ChosenSuitByPlanTest, PartnersAceQueenJackExactlyThreeUntouched) {
    struct Case {
        std::string_view north;
        std::string_view played;
        bool allowLonger;
        bool found;
    };
    const Case cases[] = {
        {"AQJ", "", false, true},
        {"AKJ", "", false, false},   // the king second
        {"AQJ4", "", false, false},  // four cards
        {"AQJ4", "", true, true},
        {"AQJ", "2", false, false},  // a card played
    };
    setHolding(kSouth, kDiamonds, "T5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        setHolding(kNorth, kDiamonds, c.north);
        setPlayed(kDiamonds, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(findPartnerAceQueenJackSuit(c.allowLonger), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kDiamonds : 0);
    }
}

TEST_F(ChosenSuitByPlanTest, OpponentsHoldAsManyCardsAsPartner) {
    // Hearts: six with the pair, four played: three left with the opponents, partner three.
    setPlayed(kHearts, "AQJT");
    countHands();
    EXPECT_TRUE(opponentsHoldAsManyAsPartner(true));
    setPlayed(kHearts, "AQJT9");
    EXPECT_FALSE(opponentsHoldAsManyAsPartner(true));
    EXPECT_EQ(g.curSuit, kSpades);
}

}  // namespace
