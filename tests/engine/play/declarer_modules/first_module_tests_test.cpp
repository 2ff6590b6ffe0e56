// The first declarer module's suit questions, on small positions: which suit each finder
// answers and what it leaves in the record when it answers nothing.
#include "engine/play/declarer_modules/first_module_tests.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModuleTestsTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }
};

}  // namespace

TEST_F(FirstModuleTestsTest, HonourTenPlanNamesTheLastQualifyingSuitForPartner) {
    // North's Q-10 fourth in clubs and K-10 fourth in diamonds, South's honour doubletons
    // opposite; both aces out. Both suits qualify and the later one, diamonds, is planned.
    hands("N:Q32.5.KT54.QT32 - AK54.A76.Q3.K4 -");
    g.playRuleFlagB = 1;
    ASSERT_TRUE(pickSuitHonourTenPlan());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 1);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.playRuleFlagB, 0);
}

TEST_F(FirstModuleTestsTest, KingSecondOppositeAJackHighTrebleton) {
    struct Case {
        const char* name;
        const char* hands;
        bool found;
    };
    const Case cases[] = {
        {"A-K-5 opposite J-4-3", "N:Q32.J43.5432.32 - AK54.AK5.Q3.K4 -", true},
        {"partner's queen on top", "N:Q32.QJ4.5432.32 - AK54.AK5.Q3.K4 -", false},
        {"the king is the seat's top card", "N:Q32.J43.5432.32 - AJ54.K65.Q3.K4 -", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        g.chosenSuit = kClubs;
        EXPECT_EQ(pickSuitKingSecondOppositeThree(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kClubs);
    }
}

TEST_F(FirstModuleTestsTest, PartnersSingletonInTheSeatsOnlySideSuit) {
    struct Case {
        const char* name;
        const char* hands;
        bool found;
    };
    const Case cases[] = {
        // South: trumps and hearts only; North's singleton heart.
        {"singleton opposite the seat's suit", "N:Q3.5.5432.32 - AK4.8762... -", true},
        // South has a second side suit: not its only one.
        {"the seat holds two side suits", "N:Q3.5.5432.32 - AK4.876.2. -", false},
        // North has no trump to ruff with.
        {"partner without trumps", "N:.5.5432.32 - AK4.8762... -", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        tricks(5, 5);
        EXPECT_EQ(partnerSingletonInSeatSuit(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(FirstModuleTestsTest, TrumpsAndUnansweredFindersLeaveTheRecordAlone) {
    hands("N:Q3.5.5432.32 - 9876.8762.. -");
    // South's nine-high trumps are never a low suit to run.
    EXPECT_FALSE(lowSuitNeedsPartnerLength(kSpades));
    g.chosenSuit = kHearts;
    EXPECT_FALSE(findSuitForLookaheadCash());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_FALSE(findSuitForPartnerRuffAfterCash());
    EXPECT_EQ(g.chosenSuit, kHearts);
}
