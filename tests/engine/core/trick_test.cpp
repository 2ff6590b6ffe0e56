// Committing cards to tricks: whole deals played card by card, the trick winners with and
// without trumps, the leaders, the tricks counted, the played cards and the hands emptied.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/game/card_to_trick.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

struct PlayedTrick {
    std::array<std::string_view, 4> cards;
    Seat winner;
};

class TrickTest : public RecordTest {
protected:
    // Plays the tricks in order, checking each trick's leader, winner and the invariants.
    void playTricks(const std::vector<PlayedTrick>& tricks) {
        for (std::size_t i = 0; i < tricks.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "trick " << i + 1);
            const Seat leader = g.lastTrickWinner.seat;
            ASSERT_TRUE(playTrick(tricks[i].cards));
            EXPECT_EQ(g.trickHistory[i + 1][1].seat, leader);
            EXPECT_EQ(g.trickWinners[i + 1], tricks[i].winner);
            EXPECT_EQ(g.lastTrickWinner.seat, tricks[i].winner);
            EXPECT_EQ(g.tricksPlayed, static_cast<std::int32_t>(i + 1));
            ASSERT_TRUE(playInvariantsHold());
        }
    }

    bool handsEmpty() const {
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            for (Suit suit = 1; suit <= 4; ++suit) {
                if (g.handCards[seat][suit][1].rank != 0) return false;
            }
        }
        return true;
    }
};

TEST_F(TrickTest, NotrumpDealPlayedOutCountsEveryTrickForItsWinner) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);  // 3NT by South: West leads
    playTricks({
        {{"HA", "H8", "H5", "H2"}, kWest},
        {{"HK", "H9", "H6", "H3"}, kWest},
        {{"HQ", "HT", "H7", "H4"}, kWest},
        {{"HJ", "C2", "S8", "C8"}, kWest},  // discards never win in notrump
        {{"S2", "SA", "S9", "S5"}, kNorth},
        {{"SK", "ST", "S6", "S3"}, kNorth},
        {{"SQ", "D2", "S7", "S4"}, kNorth},
        {{"SJ", "CJ", "C9", "D8"}, kNorth},
        {{"D5", "D3", "DA", "D9"}, kSouth},
        {{"DK", "DT", "D6", "D4"}, kSouth},
        {{"DQ", "C5", "D7", "CQ"}, kSouth},
        {{"DJ", "C6", "C3", "CK"}, kSouth},
        {{"CT", "C7", "C4", "CA"}, kEast},
    });
    EXPECT_EQ(g.nsTricksWon, 8);
    EXPECT_TRUE(handsEmpty());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.seatCardsPlayed[k], 13);
    for (Suit suit = 1; suit <= 4; ++suit) {
        for (int slot = 1; slot <= 13; ++slot) {
            EXPECT_EQ(g.suitCardsOut[suit][slot].rank, 14 - slot) << "suit " << suit;
        }
    }
    // Every seat held one suit's four honours: 4 + 3 + 2 + 1 points each.
    for (char seat : {'N', 'E', 'S', 'W'}) EXPECT_EQ(honourPointsPlayedBy(seat), 10) << seat;
    // In notrump nobody is marked void by a discard.
    for (int row = 1; row <= 4; ++row) {
        for (Suit suit = 1; suit <= 4; ++suit) EXPECT_EQ(g.seatShownOut[row][suit], 0);
    }
}

TEST_F(TrickTest, TrumpDealPlayedOutHasRuffsAndOverruffsWin) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kWest, kHearts, '4');  // 4H by West: North leads, East is dummy
    playTricks({
        {{"SA", "S8", "S5", "S2"}, kNorth},
        {{"SK", "S9", "S6", "S3"}, kNorth},
        {{"SQ", "ST", "S7", "S4"}, kNorth},
        {{"SJ", "H5", "H2", "HA"}, kWest},  // ruff, under-ruff, over-ruff
        {{"HK", "H8", "H6", "H3"}, kWest},  // trumps led: highest trump
        {{"HQ", "H9", "H7", "H4"}, kWest},
        {{"D8", "D5", "D2", "DA"}, kSouth},
        {{"DK", "D9", "D6", "D3"}, kSouth},
        {{"DQ", "DT", "D7", "D4"}, kSouth},
        {{"DJ", "C5", "HT", "CJ"}, kNorth},  // a discard, then the ruff
        {{"C2", "CA", "C8", "C6"}, kEast},
        {{"CK", "C9", "C7", "C3"}, kEast},
        {{"CQ", "CT", "HJ", "C4"}, kWest},  // the last trump ruffs the last trick
    });
    EXPECT_EQ(g.nsTricksWon, 7);
    EXPECT_TRUE(handsEmpty());
    // Thirteen trumps went: six by North-South, seven by East-West.
    EXPECT_EQ(g.nsTrumpsPlayed, 6);
    EXPECT_EQ(g.ewTrumpsPlayed, 7);
    // Void marks (rows East, South, West, North): who failed to follow which suit.
    const int east = seatIndexESWN(kEast), south = seatIndexESWN(kSouth);
    const int west = seatIndexESWN(kWest), north = seatIndexESWN(kNorth);
    EXPECT_EQ(g.seatShownOut[east][kSpades], 1);
    EXPECT_EQ(g.seatShownOut[south][kSpades], 1);
    EXPECT_EQ(g.seatShownOut[west][kSpades], 1);
    EXPECT_EQ(g.seatShownOut[north][kSpades], 0);
    EXPECT_EQ(g.seatShownOut[north][kDiamonds], 1);
    EXPECT_EQ(g.seatShownOut[east][kDiamonds], 1);
    EXPECT_EQ(g.seatShownOut[west][kDiamonds], 1);
    EXPECT_EQ(g.seatShownOut[south][kDiamonds], 0);
    EXPECT_EQ(g.seatShownOut[west][kClubs], 1);
    EXPECT_EQ(g.seatShownOut[east][kHearts], 0);
}

TEST_F(TrickTest, FourthCardFilesTheTrickOnceAndLeavesItOnTheTable) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);
    for (std::string_view card : {"HA", "H8", "H5"}) ASSERT_TRUE(playCard(card));
    EXPECT_EQ(g.tricksPlayed, 0);
    EXPECT_EQ(g.trickWinners[1], 0);
    EXPECT_EQ(g.trickPosition, 4);
    ASSERT_TRUE(playInvariantsHold());

    ASSERT_TRUE(playCard("H2"));
    EXPECT_EQ(g.tricksPlayed, 1);
    EXPECT_EQ(g.trickWinners[1], kWest);
    EXPECT_EQ(g.trickPosition, 4);  // the trick waits on the table
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.trickHistory[1][k], g.currentTrick[k]);
        EXPECT_EQ(g.lastTrick[k], g.currentTrick[k]);
    }
    EXPECT_EQ(completedTrickCount(), 1);
    ASSERT_TRUE(playInvariantsHold());
}

TEST_F(TrickTest, CommitOutsideTheHandOrTheTrickChangesNothing) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);
    struct Case {
        Seat seat;
        Suit suit;
        std::int32_t index;
        TrickPosition position;
    };
    // A cursor off any hand slot, or a place outside the trick, with or without a hand in
    // progress.
    for (Flag inProgress : {Flag{1}, Flag{0}}) {
        for (const Case& c :
             {Case{kWest, kHearts, 0, 1}, Case{kWest, 0, 1, 1}, Case{0, kHearts, 1, 1},
              Case{kWest, kHearts, 14, 1}, Case{kWest, 5, 1, 1}, Case{5, kHearts, 1, 1},
              Case{kWest, kHearts, 1, 0}, Case{kWest, kHearts, 1, 5}}) {
            SCOPED_TRACE(testing::Message()
                         << "seat " << c.seat << " suit " << c.suit << " index " << c.index
                         << " position " << c.position << " in progress " << int{inProgress});
            g.handInProgress = inProgress;
            g.curSeat = c.seat;
            g.curSuit = c.suit;
            g.curCardIndex = c.index;
            g.trickPosition = c.position;
            playCardToTrick();
            recordPlayedCard();
            correctRevokeIfNeeded();
            for (int k = 0; k <= 5; ++k) EXPECT_EQ(g.currentTrick[k].rank, 0);
            g.trickPosition = 1;
            EXPECT_TRUE(playInvariantsHold());
        }
    }
}

TEST_F(TrickTest, HintOpensWhenTheTrickGoesToTheUsersSide) {
    // "Hint" opens when South wins a trick, or North wins it while the seat playing the
    // fourth card is declarer or dummy.
    struct Case {
        const char* name;
        Seat declarer;
        Seat leader;
        std::array<std::string_view, 4> cards;
        bool hint;
    };
    const Case cases[] = {
        {"South wins while defending", kEast, kSouth, {"DA", "D8", "D5", "D2"}, true},
        {"North wins, declarer West plays fourth", kWest, kNorth, {"SA", "S8", "S5", "S2"}, true},
        {"North wins, defender South plays fourth", kEast, kWest, {"S2", "SA", "S8", "S5"}, false},
        {"West wins", kSouth, kWest, {"HA", "H8", "H5", "H2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
        startPlayForTest(c.declarer, kNoSuit);
        g.lastTrickWinner.seat = c.leader;
        g.trickWinners[0] = c.leader;
        g.menuEnabled["Hint"] = false;
        for (std::string_view card : c.cards) ASSERT_TRUE(playCard(card));
        EXPECT_EQ(g.menuEnabled["Hint"], c.hint);
    }
}

TEST_F(TrickTest, RemovingACardClosesUpTheSuit) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);
    g.curSeat = kNorth;
    g.curSuit = kHearts;  // North's T98
    g.curCardIndex = 1;
    removeCardFromHand();
    EXPECT_EQ(g.handCards[kNorth][kHearts][1].rank, 8);
    EXPECT_EQ(g.handCards[kNorth][kHearts][2].rank, 7);
    EXPECT_EQ(g.handCards[kNorth][kHearts][3].rank, 0);
}

TEST_F(TrickTest, HonourPointsCountJackOneToAceFour) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);
    struct Case {
        Seat seat;
        Suit suit;
        int slot;
        std::int32_t points;
    };
    // North's spades A K Q J, then the ten of hearts.
    for (const Case& c :
         {Case{kNorth, kSpades, 1, 4}, Case{kNorth, kSpades, 2, 3}, Case{kNorth, kSpades, 3, 2},
          Case{kNorth, kSpades, 4, 1}, Case{kNorth, kHearts, 1, 0}}) {
        g.curSeat = c.seat;
        g.curSuit = c.suit;
        g.curCardIndex = c.slot;
        const std::int32_t before = honourPointsPlayedBy('N');
        addHonourPointsPlayed();
        EXPECT_EQ(honourPointsPlayedBy('N') - before, c.points);
        EXPECT_EQ(g.lastCardPoints[seatIndexNSEW(kNorth)], c.points);
    }
    EXPECT_EQ(honourPointsPlayedBy('N'), 10);
}

TEST_F(TrickTest, HonourPointsAreReadFromTheRightSeat) {
    // Points played, N 1, E 2, S 3, W 4, stored in the order North, South, East, West.
    g.honourPointsPlayed[seatIndexNSEW(kNorth)] = 1;
    g.honourPointsPlayed[seatIndexNSEW(kEast)] = 2;
    g.honourPointsPlayed[seatIndexNSEW(kSouth)] = 3;
    g.honourPointsPlayed[seatIndexNSEW(kWest)] = 4;
    EXPECT_EQ(honourPointsPlayedBy('N'), 1);
    EXPECT_EQ(honourPointsPlayedBy('E'), 2);
    EXPECT_EQ(honourPointsPlayedBy('S'), 3);
    EXPECT_EQ(honourPointsPlayedBy('W'), 4);
    EXPECT_EQ(honourPointsPlayedBy('x'), 4);
    struct Case {
        Seat seat;
        std::int32_t partner, lho, opponents;
    };
    for (const Case& c : {Case{kNorth, 3, 2, 6}, Case{kEast, 4, 3, 4}, Case{kSouth, 1, 4, 6},
                          Case{kWest, 2, 1, 4}, Case{0, 0, 0, 0}, Case{7, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat);
        g.curSeat = c.seat;
        EXPECT_EQ(honourPointsPlayedByPartner(), c.partner);
        EXPECT_EQ(honourPointsPlayedByLho(), c.lho);
        EXPECT_EQ(honourPointsPlayedByOpponents(), c.opponents);
    }
}

TEST_F(TrickTest, TrumpsAndSideSuitsAreCountedForTheRightSide) {
    for (Seat seat : {kNorth, kSouth, kEast, kWest, kNoSeat}) {
        g.bidderSeat = seat;
        countTrumpPlayedBySide();
    }
    EXPECT_EQ(g.nsTrumpsPlayed, 2);
    EXPECT_EQ(g.ewTrumpsPlayed, 2);

    // sideValue keeps East-West's suit first and North-South's second; each side reads the
    // other's.
    g.sideValue[1] = kClubs;
    g.sideValue[2] = kHearts;
    g.curSeat = kNorth;
    EXPECT_EQ(currentSideLastSuit(), kClubs);
    g.curSeat = kWest;
    EXPECT_EQ(currentSideLastSuit(), kHearts);
    g.curSeat = 0;
    EXPECT_EQ(currentSideLastSuit(), 0);
}

TEST_F(TrickTest, DefendersLosingCardsAreNotedForTheirSeat) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);  // West and East defend
    ASSERT_TRUE(playTrick({"HA", "H8", "H5", "H2"}));
    // East's losing five is noted; West won with the ace in first seat: not noted; declarer's
    // side is never noted.
    EXPECT_EQ(g.seatSuitPlayTable[kEast][kHearts][1].rank, 4);
    EXPECT_EQ(g.seatSuitPlayTable[kWest][kHearts][1].rank, 0);
    EXPECT_EQ(g.seatSuitPlayTable[kNorth][kHearts][1].rank, 0);
    EXPECT_EQ(g.seatSuitPlayTable[kSouth][kHearts][1].rank, 0);
    ASSERT_TRUE(playTrick({"HK", "H9", "H6", "H3"}));
    EXPECT_EQ(g.seatSuitPlayTable[kEast][kHearts][2].rank, 5);
}

TEST_F(TrickTest, RemovingAPlayedCardClosesUpItsSuit) {
    g.suitCardsOut[kSpades][1] = {kAce, kSpades, 0, kNorth};
    g.suitCardsOut[kSpades][2] = {kQueen, kSpades, 0, kEast};
    g.suitCardsOut[kSpades][3] = {5, kSpades, 0, kWest};
    g.curSuit = kSpades;
    removeCardFromPlayed(kQueen, kSpades);
    EXPECT_EQ(g.suitCardsOut[kSpades][1].rank, kAce);
    EXPECT_EQ(g.suitCardsOut[kSpades][2].rank, 5);
    EXPECT_EQ(g.suitCardsOut[kSpades][3].rank, 0);
    removeCardFromPlayed(0, kSpades);
    removeCardFromPlayed(kAce, 0);
    EXPECT_EQ(g.suitCardsOut[kSpades][1].rank, kAce);
}

}  // namespace
