// North's declarer rules on the suit to establish.
#include "engine/play/north_play/establish_suit_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class EstablishSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.establishSuit = kClubs;
    }
};

TEST_F(EstablishSuitRulesTest, JackFromJackDoubletonUnderTheKingLedIntoPartnersAce) {
    setHolding(kNorth, kClubs, "A54");
    setHolding(kSouth, kClubs, "J3");
    setPlayed(kClubs, "K");
    dealHoldings();
    g.ledCardSuit = kClubs;
    g.ledCardRank = kKing;
    Flag decided = 0;
    northEstablishSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);  // the jack
    EXPECT_EQ(g.playMemoI, kClubs);
    // With partner's jack instead the seat plays its lowest card.
    SetUp();
    setHolding(kNorth, kClubs, "AJ4");
    setHolding(kSouth, kClubs, "53");
    setPlayed(kClubs, "K");
    dealHoldings();
    g.ledCardSuit = kClubs;
    g.ledCardRank = kKing;
    decided = 0;
    northEstablishSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(EstablishSuitRulesTest, TheLastRuleCashesTheTopCard) {
    // A-K facing small cards early in the play: nothing else applies.
    setHolding(kSouth, kClubs, "AK");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    Flag decided = 0;
    northEstablishSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(EstablishSuitRulesTest, TheLastRuleCashesOnlyFromAHandHoldingTheSuit) {
    // Dummy early, void in the clubs declarer holds: no card of the suit to commit, so the
    // trick is left to the caller's next rules.
    contract(kNorth, kHearts, '3');
    setHolding(kSouth, kSpades, "J74");
    setHolding(kSouth, kHearts, "Q83");
    setHolding(kSouth, kDiamonds, "9652");
    setHolding(kSouth, kClubs, "");
    setHolding(kNorth, kClubs, "KQ754");
    dealHoldings();
    Flag decided = 0;
    northEstablishSuitRules(decided);
    EXPECT_EQ(decided, 0);
    // With one club the seat plays it.
    SetUp();
    contract(kNorth, kHearts, '3');
    setHolding(kSouth, kSpades, "J74");
    setHolding(kSouth, kHearts, "Q83");
    setHolding(kSouth, kDiamonds, "965");
    setHolding(kSouth, kClubs, "2");
    setHolding(kNorth, kClubs, "KQ754");
    dealHoldings();
    decided = 0;
    northEstablishSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(EstablishSuitRulesTest, WithoutTheMasterTheSeatDucks) {
    setHolding(kSouth, kClubs, "Q54");
    setHolding(kNorth, kClubs, "K32");
    dealHoldings();
    Flag decided = 0;
    northEstablishSuitRules(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

}  // namespace
