// Recording the card to play, the lowest card of the chosen suit, and dummy's counts.
#include "engine/play/support/play_cursor.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using PlayCursorTest = RecordTest;

TEST_F(PlayCursorTest, CardToPlayIsTheCardAtTheCursor) {
    g.handCards[kEast][kClubs][2] = {kQueen, kClubs, 0, 0};
    g.curSeat = kEast;
    g.curSuit = kClubs;
    g.curCardIndex = 2;
    recordCardToPlay();
    EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    EXPECT_EQ(g.trickWinningCard.suit, kClubs);
    EXPECT_EQ(g.trickWinningCard.seat, kEast);
    for (auto [suit, index] : {std::pair{0, 1}, std::pair{5, 1}, std::pair{3, 0}}) {
        g.curSuit = suit;
        g.curCardIndex = index;
        recordCardToPlay();
        EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    }
}

TEST_F(PlayCursorTest, LowestCardOfTheChosenSuit) {
    ASSERT_TRUE(dealFromPbn("N:K73.AQJ2.5432.K4 - - -"));
    startPlayForTest(kSouth, kNoSuit);
    g.curSeat = kNorth;
    g.chosenCardIndex = 9;

    g.chosenSuit = kSpades;  // K-7-3: the three
    EXPECT_TRUE(chooseLowestCardOfChosenSuit());
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curSuit, kSpades);

    g.chosenCardIndex = 9;
    g.chosenSuit = 0;
    EXPECT_FALSE(chooseLowestCardOfChosenSuit());
    EXPECT_EQ(g.curSuit, 0);
    EXPECT_EQ(g.chosenCardIndex, 9);

    g.handCards[kNorth][kClubs] = {};  // North void in clubs
    g.chosenSuit = kClubs;
    EXPECT_FALSE(chooseLowestCardOfChosenSuit());
    EXPECT_EQ(g.chosenCardIndex, 9);
}

TEST_F(PlayCursorTest, DummyCountsRefreshWithoutMovingTheActingSeat) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kWest, kHearts);  // dummy East: 3 spades, 3 hearts, 4 clubs, 3 diamonds
    ASSERT_TRUE(playTrick({"SA", "S8", "S5", "S2"}));
    actAsSouth();
    g.curSeat = kNorth;
    g.workHandSeat = kSouth;
    refreshDummySuitCounts();
    EXPECT_EQ(g.dummyHeldCounts[kSpades], 2);
    EXPECT_EQ(g.dummyHeldCounts[kHearts], 3);
    EXPECT_EQ(g.dummyHeldCounts[kClubs], 4);
    EXPECT_EQ(g.dummyHeldCounts[kDiamonds], 3);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.workHandSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.actingLetter, 'S');

    // Before there is a dummy nothing is counted.
    g.dummyLetter = ' ';
    g.dummyHeldCounts = {};
    refreshDummySuitCounts();
    EXPECT_EQ(g.dummyHeldCounts[kClubs], 0);
    EXPECT_EQ(g.bidderSeat, kSouth);
}

}  // namespace
