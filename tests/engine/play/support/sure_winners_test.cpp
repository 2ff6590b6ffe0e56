// The sure winners of the side suits, for South (declarer in these positions) and for North.
#include "engine/play/support/sure_winners.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using SureWinnersTest = SupportPositionTest;

TEST_F(SureWinnersTest, TopHonoursWithTheirRun) {
    // A-K-Q-J opposite small cards: four winners; the opponents still hold spades.
    setHolding(kSouth, kSpades, "AKQJ5");
    setHolding(kNorth, kSpades, "32");
    setHolding(kSouth, kHearts, "T54");
    setHolding(kNorth, kHearts, "762");
    countHands();
    EXPECT_EQ(countSeatSureSideWinners(), 4);
}

TEST_F(SureWinnersTest, BareAceOppositeAVoidIsNoSureWinner) {
    setHolding(kSouth, kHearts, "A");
    setHolding(kNorth, kClubs, "65");
    countHands();
    EXPECT_EQ(countSeatSureSideWinners(), 0);
    setHolding(kNorth, kHearts, "4");
    EXPECT_EQ(countSeatSureSideWinners(), 1);
}

TEST_F(SureWinnersTest, PartnersWinners) {
    setHolding(kNorth, kClubs, "KQ4");
    setHolding(kSouth, kClubs, "A2");
    countHands();
    // Partner's king is a winner with the ace in the seat's hand: king and queen.
    EXPECT_EQ(countPartnerSureSideWinners(), 2);
}

TEST_F(SureWinnersTest, NothingWhileTrumpsAreOut) {
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kSpades, "AKQ");
    setHolding(kNorth, kSpades, "4");
    setHolding(kEast, kHearts, "J");
    countHands();
    EXPECT_EQ(countSeatSureSideWinners(), 0);
}

TEST_F(SureWinnersTest, PartnersSoleWinnerLeavesTheSuitLed) {
    setHolding(kNorth, kClubs, "A4");
    setHolding(kNorth, kHearts, "Q4");
    g.currentTrick[1] = TheDeckRec{kTwo, kDiamonds, 0, kWest};
    g.curSuit = kSpades;
    EXPECT_TRUE(partnerSoleWinnerSuit());
    EXPECT_EQ(g.curSuit, kDiamonds);
    setHolding(kNorth, kSpades, "A3");
    EXPECT_FALSE(partnerSoleWinnerSuit());
}

TEST_F(SureWinnersTest, TouchingCardsBelowTheTop) {
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, "AKQ64");
    std::int32_t count = 1;
    countTouchingBelowTop(count);
    EXPECT_EQ(count, 3);
    setHolding(kNorth, kHearts, "J9");
    count = 0;
    countPartnerTouchingBelowTop(count);
    EXPECT_EQ(count, 0);
}

}  // namespace
