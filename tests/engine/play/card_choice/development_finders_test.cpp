// The lead through a weak dummy: West declares with East as dummy, South defends and holds
// the hand under evaluation.
#include "engine/play/card_choice/development_finders.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class DevelopmentFindersTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kWest, kNoSuit, '3');
    }
    // South's hearts, in play and under evaluation; East's (the dummy's) hearts.
    void hearts(const char* south, const char* dummy) {
        setHolding(kSouth, kHearts, south);
        setWorkHolding(kHearts, south);
        setHolding(kEast, kHearts, dummy);
    }
};

TEST_F(DevelopmentFindersTest, SuitThroughWeakDummy) {
    struct Case {
        const char* why;
        const char* south;
        const char* dummy;
        bool found;
    } const cases[] = {
        {"Q-x-x through 8-x-x-x", "Q72", "8643", true},
        {"J-x-x through 9-x-x", "J72", "943", true},
        {"dummy's ten on top", "Q72", "T643", false},
        {"dummy's doubleton", "Q72", "86", false},
        {"K-x-x is not led through", "K72", "8643", false},
        {"Q-x-x-x is too long", "Q752", "8643", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        hearts(c.south, c.dummy);
        g.defencePlanSuit = kNoSuit;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findSuitThroughWeakDummy(), c.found);
        if (c.found) {
            // Two tricks would not set 3NT yet: the suit becomes the defence's plan, top card.
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.defencePlanSuit, kHearts);
            EXPECT_EQ(g.defencePlanSeat, kSouth);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DevelopmentFindersTest, SuitThroughWeakDummyLowWhenTwoTricksSetTheContract) {
    hearts("Q72", "8643");
    g.nsTricksWon = 3;  // 3NT goes down with two more tricks
    EXPECT_TRUE(findSuitThroughWeakDummy());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);  // the lowest heart
    EXPECT_EQ(g.defencePlanSuit, kNoSuit);
}

TEST_F(DevelopmentFindersTest, SuitThroughWeakDummySkipsTrumpsAndTheSuitLed) {
    hearts("Q72", "8643");
    g.ledCardSuit = kHearts;
    EXPECT_FALSE(findSuitThroughWeakDummy());
    g.ledCardSuit = kNoSuit;
    contract(kWest, kHearts, '4');
    EXPECT_FALSE(findSuitThroughWeakDummy());
}

}  // namespace
