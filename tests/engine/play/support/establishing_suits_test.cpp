// The declaring side's choice of a suit to establish or a suit plan to follow.
#include "engine/play/support/establishing_suits.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using EstablishingSuitsTest = SupportPositionTest;

TEST_F(EstablishingSuitsTest, LongSuitToEstablishPrefersTheHigherNumberedSuit) {
    // Spades and diamonds both hold four honours in seven cards: diamonds win.
    setHolding(kSouth, kSpades, "AKJ4");
    setHolding(kNorth, kSpades, "Q32");
    setHolding(kSouth, kDiamonds, "KQJ5");
    setHolding(kNorth, kDiamonds, "A62");
    g.curSuit = kHearts;
    EXPECT_EQ(chooseLongSuitToEstablish(), kDiamonds);
    EXPECT_EQ(g.playMemoF, kDiamonds);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(EstablishingSuitsTest, LongSuitByTensWhenNoHonourSuitQualifies) {
    // Eight cards with A, Q, 10 and J-10 only among the top slots: the second pass.
    setHolding(kSouth, kClubs, "AT943");
    setHolding(kNorth, kClubs, "Q82");
    EXPECT_EQ(chooseLongSuitToEstablish(), 0);
    setHolding(kNorth, kClubs, "QT2");
    setHolding(kSouth, kClubs, "A9843");
    EXPECT_EQ(chooseLongSuitToEstablish(), 0);
    setHolding(kSouth, kClubs, "AJ943");
    EXPECT_EQ(chooseLongSuitToEstablish(), kClubs);
}

TEST_F(EstablishingSuitsTest, KingJackFinesseOnlyInTheNotrumpLeadSuit) {
    setHolding(kNorth, kHearts, "AK54");
    setHolding(kSouth, kHearts, "J32");
    countHands();
    g.notrumpLeadSuit = kSpades;
    EXPECT_FALSE(planKingJackFinesse());
    g.notrumpLeadSuit = kHearts;
    ASSERT_TRUE(planKingJackFinesse());
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.planFlag, 0);  // below the six level no plan is recorded
}

TEST_F(EstablishingSuitsTest, KingJackFinesseInASlamRecordsThePlan) {
    contract(kSouth, kNoSuit, '6');
    setHolding(kNorth, kHearts, "AK54");
    setHolding(kSouth, kHearts, "J32");
    countHands();
    g.notrumpLeadSuit = kHearts;
    ASSERT_TRUE(planKingJackFinesse());
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.planFlag, 1);
}

TEST_F(EstablishingSuitsTest, TwoAceKingSixCardSuitsNeedsTwo) {
    auto dealt = [&](Seat seat, std::initializer_list<TheDeckRec> cards) {
        int slot = 1;
        for (const TheDeckRec& card : cards) g.dealtHands[seat][slot++] = card;
    };
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "K32");
    dealt(kSouth, {{kAce, kHearts, 0, kSouth}, {kAce, kClubs, 0, kSouth}});
    dealt(kNorth, {{kKing, kHearts, 0, kNorth}, {kKing, kClubs, 0, kNorth}});
    // Clubs were dealt with the ace and king as well, but make seven cards.
    combinedLengths(0, 6, 7, 0);
    EXPECT_FALSE(twoAceKingSixCardSuits());
    combinedLengths(0, 6, 6, 0);
    ASSERT_TRUE(twoAceKingSixCardSuits());
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

TEST_F(EstablishingSuitsTest, ChosenSuitNotRunDown) {
    g.chosenSuit = kSpades;
    combinedLengths(8, 0, 0, 0);
    setPlayed(kSpades, "AK3");
    EXPECT_TRUE(chosenSuitNotRunDown());
    setPlayed(kSpades, "AK32");
    EXPECT_FALSE(chosenSuitNotRunDown());
    combinedLengths(7, 0, 0, 0);
    EXPECT_TRUE(chosenSuitNotRunDown());
}

}  // namespace
