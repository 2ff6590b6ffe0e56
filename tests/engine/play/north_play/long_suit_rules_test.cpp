// North's declarer rules on the long suit.
#include "engine/play/north_play/long_suit_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class LongSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

TEST_F(LongSuitRulesTest, TheLongSuitToEstablishIsAlwaysPlayedAndPlanned) {
    // A-K-Q-J-x facing 10-x-x-x: nine spades with four honours.
    setHolding(kSouth, kSpades, "AKQJ2");
    setHolding(kNorth, kSpades, "T543");
    setHolding(kSouth, kHearts, "K32");
    setHolding(kNorth, kHearts, "A54");
    dealHoldings();
    g.curSuit = kClubs;
    Flag decided = 0;
    northLongSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.planSuit, kSpades);
}

TEST_F(LongSuitRulesTest, DecidedOnEntryChangesNothing) {
    setHolding(kSouth, kSpades, "AKQJ2");
    setHolding(kNorth, kSpades, "T543");
    dealHoldings();
    g.chosenSuit = kDiamonds;
    Flag decided = 1;
    northLongSuitRules(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, 0);
}

}  // namespace
