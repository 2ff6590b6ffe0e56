// The records of the trick being won: the two plan memos and the seat tests behind them.
#include "engine/play/east_west/trick_records.h"
#include "engine/core/global.h"
#include "tests/support/record_fixture.h"

namespace {

using TrickRecordsTest = RecordTest;

bool memoEquals(const PlanMemo& memo, Seat seat, Suit suit, Flag flag) {
    return memo.seat == seat && memo.suit == suit && memo.flag == flag;
}

TEST_F(TrickRecordsTest, RecordForANewSuitAlsoFillsTheFirstMemo) {
    g.trickWinningCard = {kKing, kHearts, 0, kEast};
    recordTrickWinnerSuit(false);
    EXPECT_TRUE(memoEquals(g.planMemoB, kEast, kHearts, 0));
    EXPECT_TRUE(memoEquals(g.planMemoA, 0, 0, 0));

    // A record for clubs replaces the heart record: the first memo takes it too.
    g.trickWinningCard = {kQueen, kClubs, 0, kNorth};
    recordTrickWinnerSuit(true);
    EXPECT_TRUE(memoEquals(g.planMemoA, kNorth, kClubs, 1));
    EXPECT_TRUE(memoEquals(g.planMemoB, kNorth, kClubs, 1));

    // While both memos hold the same suit, new records leave the first memo alone.
    g.planMemoA = {kSouth, kClubs, 0};
    g.trickWinningCard = {kAce, kDiamonds, 0, kWest};
    recordTrickWinnerSuit(false);
    EXPECT_TRUE(memoEquals(g.planMemoA, kSouth, kClubs, 0));
    EXPECT_TRUE(memoEquals(g.planMemoB, kWest, kDiamonds, 0));
}

TEST_F(TrickRecordsTest, PartnerOfTheWinnerAndTheMemosSide) {
    const Seat partners[] = {kEast, kSouth, kWest, kNorth, kEast};  // no seat reads East
    for (Seat seat = kNoSeat; seat <= kWest; ++seat) {
        g.trickWinningCard.seat = seat;
        EXPECT_EQ(partnerOfTrickWinner(), partners[seat]);
    }
    g.trickWinningCard.seat = kWest + 1;  // a stray seat number reads East too
    EXPECT_EQ(partnerOfTrickWinner(), kEast);

    g.planMemoB.seat = kNorth;
    g.trickWinningCard.seat = kEast;
    EXPECT_TRUE(trickWonAgainstMemoSide());
    g.trickWinningCard.seat = kSouth;
    EXPECT_FALSE(trickWonAgainstMemoSide());
    g.planMemoB.seat = kNoSeat;
    EXPECT_FALSE(trickWonAgainstMemoSide());
}

}  // namespace
