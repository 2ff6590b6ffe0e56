// Suits the side sets up early: a planned suit missing its ace, asked while four tricks or
// fewer are complete.
#include "engine/play/north_defence/early_honour_suits.h"

#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/support/support_position.h"

namespace {

using EarlyHonourSuitsTest = SupportPositionTest;

TEST_F(EarlyHonourSuitsTest, PlannedSuitMissingTheAceUpToTheFourthTrick) {
    // South's Q-J-5 of hearts opposite North's K-3, hearts planned by the side and the ace out.
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kHearts, "QJ5");
    setHolding(kNorth, kHearts, "K3");
    combinedLengths(0, 5, 0, 0);
    countHands();
    g.curSuit = kHearts;
    planSuitForSide(kHearts);
    struct Case {
        int tricks;
        bool setUp;
    };
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.tricks);
        g.tricksPlayed = c.tricks;
        g.chosenSuit = 0;
        EXPECT_EQ(earlyHonourSuitPlan(), c.setUp);
        EXPECT_EQ(g.chosenSuit, c.setUp ? kHearts : 0);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace
