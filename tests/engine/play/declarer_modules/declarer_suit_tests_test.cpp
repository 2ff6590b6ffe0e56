// The declaring side's suit questions asked by the driver and the second module: cross-ruff
// and finesse plans, the suit to knock the ace out of, and the holding patterns opposite
// partner, each on a small position worked out at the table.
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_modules/second_module_tests.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class DeclarerSuitTestsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }
};

}  // namespace

TEST_F(DeclarerSuitTestsTest, CrossRuffAnswersTheLaterLongSuitOppositeASingleton) {
    // South's queen-fifth in hearts and clubs face North's singletons; North's diamonds face
    // South's singleton. Both of South's suits qualify and clubs, the later, is answered.
    hands("N:765.7.Q9876.8 - 32.Q5432.3.Q5432 -");
    EXPECT_TRUE(findCrossRuffSuits());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // Without North's long suit there is no ruff back to the South hand.
    SetUp();
    hands("N:765.7.Q98.8 - 32.Q5432.3.Q5432 -");
    EXPECT_FALSE(findCrossRuffSuits());
}

TEST_F(DeclarerSuitTestsTest, DoubleFinessePlanAnswersTheTrumpSuit) {
    // A-J-4 opposite 10-8-7-6, king and queen out: the finesses are taken from North's hand
    // after trumps are drawn.
    hands("N:765.T876.98.832 - AK32.AJ4.32.K54 -");
    ASSERT_TRUE(planDoubleFinesseSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 1);
}

TEST_F(DeclarerSuitTestsTest, KnockOutTheAceOnlyWhenTheAceIsOut) {
    struct Case {
        const char* name;
        const char* hands;
        bool found;
    };
    const Case cases[] = {
        {"K-Q-J-2 opposite 4-3, the ace out", "N:765.43.9876.832 - AK32.KQJ2.32.K5 -", true},
        {"partner holds the ace", "N:765.A3.9876.832 - AK32.KQJ2.32.K5 -", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        setWorkHolding(kHearts, "KQJ2");
        combinedLengths(7, 6, 5, 6);
        g.chosenSuit = 0;
        EXPECT_EQ(findSuitToKnockOutAce(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : 0);
    }
}

TEST_F(DeclarerSuitTestsTest, HoldingPatternsOppositePartner) {
    struct Case {
        const char* name;
        const char* hands;
        bool (*test)();
        bool found;
    };
    const Case cases[] = {
        {"ace doubleton opposite queen fourth", "N:765.Q432.98.832 - AK32.A5.32.K54 -",
         findAceDoubletonOppositeQueen, true},
        {"A-10 is not a small doubleton", "N:765.Q432.98.832 - AK32.AT.32.K54 -",
         findAceDoubletonOppositeQueen, false},
        {"seven cards, partner's queen and the seat's jack", "N:765.Q54.98.832 - AK3.AJ32.32.K54 -",
         findSevenCardSuitWithMiddleCards, true},
        {"partner's king on top", "N:765.K54.98.832 - AK3.AJ32.32.K54 -",
         findSevenCardSuitWithMiddleCards, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        g.chosenSuit = 0;
        EXPECT_EQ(c.test(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}
