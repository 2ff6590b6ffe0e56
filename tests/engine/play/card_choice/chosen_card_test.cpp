// Handing over a chosen card: the answer fields and the trick winner, the unblocking switch
// with two tricks to go, and the not-to-lead flags that are only ever set.
#include "engine/play/card_choice/chosen_card.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class ChosenCardTest : public RecordTest {
protected:
    // 3NT by South, North dummy; eleven tricks done, South and North hold a spade and a heart.
    void twoTricksToGo() {
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 11;
        setHolding(kSouth, kSpades, "K");
        setHolding(kSouth, kHearts, "3");
        setHolding(kNorth, kSpades, "4");
        setHolding(kNorth, kHearts, "A");
        setHolding(kWest, kSpades, "Q");
        setHolding(kWest, kHearts, "9");
        setHolding(kEast, kClubs, "32");
        playAsSeat(kSouth);
    }
};

TEST_F(ChosenCardTest, AnswerFieldsAndTrickWinner) {
    setPlayContract(kSouth, kHearts);
    setHolding(kSouth, kSpades, "KT5");
    playAsSeat(kSouth);
    g.trickPosition = 2;
    g.currentTrick[1] = {9, kSpades, 0, kWest};
    g.trickWinningCard = g.currentTrick[1];
    g.curSuit = kSpades;
    g.curCardIndex = 1;
    Flag decided = 0;
    playChosenCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.trickWinningCard.rank, 12);
    EXPECT_EQ(g.trickWinningCard.seat, kSouth);
}

// Leading at trick twelve with the higher spade but partner's higher heart: the heart is led,
// so that the side takes both tricks. Following to a spade, the spade stays.
TEST_F(ChosenCardTest, UnblockingSwitchWithTwoTricksToGo) {
    twoTricksToGo();
    g.trickPosition = 1;
    g.curSuit = kSpades;
    g.curCardIndex = 1;
    Flag decided = 0;
    playChosenCard(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);

    twoTricksToGo();
    g.trickPosition = 2;
    g.currentTrick[1] = {11, kSpades, 0, kWest};
    g.trickWinningCard = g.currentTrick[1];
    g.curSuit = kSpades;
    g.curCardIndex = 1;
    decided = 0;
    playChosenCard(decided);
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(ChosenCardTest, FirstOtherSuitOnlyIsExamined) {
    setPlayContract(kSouth, kNoSuit);
    setHolding(kSouth, kSpades, "A");
    setHolding(kSouth, kHearts, "Q2");  // the first other suit: partner's king is higher
    setHolding(kSouth, kClubs, "A4");
    setHolding(kNorth, kHearts, "K");
    setHolding(kNorth, kClubs, "3");
    g.curSeat = kSouth;
    g.curSuit = kSpades;
    EXPECT_TRUE(firstOtherSuitPartnerHigher());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kNorth, kHearts, "");
    EXPECT_FALSE(firstOtherSuitPartnerHigher());  // partner void: clubs is not looked at
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(ChosenCardTest, SuitFlagsAreSetNeverCleared) {
    setPlayContract(kSouth, kNoSuit);
    g.curSeat = kSouth;
    g.actingHeldCounts = {0, 3, 3, 3, 3};
    g.seatSuitCounts[seatIndexNSEW(kSouth)][kHearts] = 2;
    Flag spades = 1;
    Flag hearts = 0;
    Flag diamonds = 0;
    Flag clubs = 1;
    setSuitFlagsForChoice(spades, hearts, diamonds, clubs);
    EXPECT_EQ(spades, 1);
    EXPECT_EQ(hearts, 1);  // its counter was running
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(clubs, 1);
    EXPECT_EQ(g.seatSuitCounts[seatIndexNSEW(kSouth)][kHearts], 1);
    g.actingHeldCounts[kDiamonds] = 0;  // hearts no longer kept once a suit is gone
    hearts = 0;
    setSuitFlagsForChoice(spades, hearts, diamonds, clubs);
    EXPECT_EQ(hearts, 0);
}

}  // namespace
