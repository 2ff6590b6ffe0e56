// Yes-or-no tests about the hands of South (the seat) and North (its partner).
#include "engine/play/support/card_choice_holdings.h"

#include "tests/engine/play/support/support_position.h"
#include "tests/support/deal_fixture.h"

namespace {

using CardChoiceHoldingsTest = SupportPositionTest;

TEST_F(CardChoiceHoldingsTest, ControlsCountAcesAndGuardedKingsOfBothHands) {
    // South's three aces and North's K-J of clubs (South has no club ace): four controls.
    ASSERT_TRUE(dealFromPbn("N:765.K54.K54.KJ76 - A432.A32.A32.543 -"));
    loadHandsForPlay();
    contract(kSouth, kNoSuit, '3');
    g.workHandSeat = kWest;
    g.curCardIndex = 5;
    EXPECT_TRUE(partnershipControlsOverThree());
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.workHandSeat, kWest);
    EXPECT_EQ(g.curCardIndex, 5);
    EXPECT_EQ(g.workHand[kSpades][1].rank, kAce);  // South's hand again
}

TEST_F(CardChoiceHoldingsTest, KingsUnderPartnersAcesDoNotCount) {
    // North's kings sit in South's ace suits; its club holding is Q-J: three controls.
    ASSERT_TRUE(dealFromPbn("N:765.K54.K54.QJ76 - A432.A32.A32.543 -"));
    loadHandsForPlay();
    contract(kSouth, kNoSuit, '3');
    EXPECT_FALSE(partnershipControlsOverThree());
}

TEST_F(CardChoiceHoldingsTest, ShortSuitBesideMasterSequence) {
    setHolding(kSouth, kSpades, "AKQ");
    setHolding(kSouth, kHearts, "53");
    countHands();
    g.curSuit = kClubs;
    g.curCardIndex = 7;
    ASSERT_TRUE(pickShortSuitBesideMasterSequence());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.curCardIndex, 7);
}

TEST_F(CardChoiceHoldingsTest, ShortSuitBesideMasterSequenceNeedsDifferentLengths) {
    setHolding(kSouth, kSpades, "AK");
    setHolding(kSouth, kHearts, "53");
    countHands();
    g.chosenSuit = 0;
    EXPECT_FALSE(pickShortSuitBesideMasterSequence());
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(CardChoiceHoldingsTest, PartnerCanWinElsewhereSkipsOnlyTheChosenSuit) {
    setHolding(kSouth, kHearts, "A5");
    setHolding(kNorth, kHearts, "43");
    g.curSuit = kHearts;
    g.chosenSuit = kSpades;
    EXPECT_TRUE(partnerCanWinElsewhere(true));    // hearts are examined like the others
    EXPECT_FALSE(partnerCanWinElsewhere(false));  // hearts are the excluded suit
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(CardChoiceHoldingsTest, NeverTestIsFalse) {
    EXPECT_FALSE(cardChoiceNeverTest());
    setHolding(kSouth, kSpades, "AKQJ");
    EXPECT_FALSE(cardChoiceNeverTest());
}

TEST_F(CardChoiceHoldingsTest, PartnerSuitMarkReadsThePartnersVoidMark) {
    g.trickShownOut[2][kClubs] = 1;  // blocks N, S, E, W: North's partner South
    g.curSeat = kNorth;
    EXPECT_TRUE(partnerSuitMark(kClubs));
    g.curSeat = kSouth;
    EXPECT_FALSE(partnerSuitMark(kClubs));
}

TEST_F(CardChoiceHoldingsTest, ChooseSuitLackingAceKingTakesTheOther) {
    setHolding(kSouth, kHearts, "AK4");
    setHolding(kSouth, kClubs, "A43");
    setHolding(kNorth, kClubs, "K2");
    setHolding(kSouth, kDiamonds, "Q43");
    g.curSuit = kClubs;  // the side was dealt the ace and king of clubs
    // chooseSuitLackingAceKing reads the dealt hands.
    for (Suit suit = 1; suit <= 4; ++suit) {
        for (int slot = 1; slot <= 3; ++slot) {
            g.dealtHands[kSouth][(suit - 1) * 3 + slot] = g.handCards[kSouth][suit][slot];
            g.dealtHands[kNorth][(suit - 1) * 3 + slot] = g.handCards[kNorth][suit][slot];
        }
    }
    g.cardChoiceMemo = kHearts;
    ASSERT_TRUE(chooseSuitLackingAceKing(kDiamonds));
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.cashPlan[1], kSouth);
    EXPECT_EQ(g.cashPlan[2], kDiamonds);
}

}  // namespace
