// The notes the play rules leave and read back: the marked honour suits, the start-of-play
// flags, the finesse memos and the remembered suit of each side.
#include "engine/play/support/play_summary.h"

#include "engine/core/seat_order.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/auction_state.h"

namespace {

class PlaySummaryTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        for (auto& row : g.seatSuitMarksD) row.fill('0');
    }
    void mark(Seat seat, Suit suit, char letter) {
        g.seatSuitMarksD[seatIndexNSEW(seat)][suit] = letter;
    }
};

TEST_F(PlaySummaryTest, DescribesTheMarkedHonourSuitOfTheActingSide) {
    g.actingLetter = 'E';
    mark(kEast, kSpades, 'E');
    setHolding(kEast, kSpades, "9876");  // marked, but nine-high
    mark(kWest, kHearts, 'W');
    setHolding(kWest, kHearts, "J43");
    CallChars record{'x', 'x', 'x', 'x'};
    describePlayHand(record);
    EXPECT_EQ(record[0], 'x');
    EXPECT_EQ(record[1], '0');
    EXPECT_EQ(record[2], 'h');
    EXPECT_EQ(record[3], 'W');
    EXPECT_EQ(firstBidSuitWithHonour(), 'h');
}

TEST_F(PlaySummaryTest, BothSeatsMarkedGiveTheSecondSeatOfTheSide) {
    mark(kNorth, kClubs, 'N');
    setHolding(kNorth, kClubs, "KQ4");
    mark(kSouth, kClubs, 'S');
    setHolding(kSouth, kClubs, "A3");
    CallChars record{};
    describePlayHand(record);
    EXPECT_EQ(record[2], 'c');
    EXPECT_EQ(record[3], 'S');
}

TEST_F(PlaySummaryTest, NoMarkedHonourSuitLeavesZeros) {
    mark(kNorth, kClubs, 'N');
    setHolding(kNorth, kClubs, "T94");
    CallChars record{};
    describePlayHand(record);
    EXPECT_EQ(record[1], '0');
    EXPECT_EQ(record[2], '0');
    EXPECT_EQ(record[3], '0');
    EXPECT_EQ(firstBidSuitWithHonour(), '0');
}

TEST_F(PlaySummaryTest, FirstFlaggedSuitRunsSpadesHeartsClubsDiamonds) {
    // seatFlagK stores spades, hearts, diamonds, clubs: clubs come before diamonds all the same.
    g.seatFlagK[3] = 1;  // diamonds
    g.seatFlagK[4] = 1;  // clubs
    EXPECT_EQ(firstSuitFlagK(), kClubs);
    EXPECT_TRUE(anySuitFlagKSet());
    g.curSuit = kDiamonds;
    EXPECT_TRUE(suitFlagKSet());
    g.curSuit = kHearts;
    EXPECT_FALSE(suitFlagKSet());
}

TEST_F(PlaySummaryTest, PickSuitByMemoSkipsTheSuitGiven) {
    setHolding(kSouth, kHearts, "AQ4");
    setHolding(kSouth, kClubs, "AQ5");
    setHolding(kSouth, kSpades, "Q62");  // the queen of the caller's suit is with the side
    g.seatSuitPlayMemo[seatIndexNSEW(kSouth)][kHearts] = kHearts;
    g.seatSuitPlayMemo[seatIndexNSEW(kSouth)][kClubs] = kClubs;
    g.curSuit = kSpades;
    EXPECT_EQ(pickSuitByMemo(kHearts), kClubs);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(pickSuitByMemo(0), kHearts);
    // Without the queen of the caller's suit nothing is picked.
    setHolding(kSouth, kSpades, "862");
    g.chosenSuit = 0;
    EXPECT_EQ(pickSuitByMemo(0), 0);
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(PlaySummaryTest, RememberedSuitBelongsToTheSide) {
    g.curSeat = kNorth;
    g.curSuit = kHearts;
    rememberSuitForSide();
    g.curSeat = kEast;
    g.curSuit = kClubs;
    rememberSuitForSide();
    EXPECT_EQ(rememberedSuitForSide(), kClubs);
    g.curSeat = kSouth;
    EXPECT_EQ(rememberedSuitForSide(), kHearts);
}

TEST_F(PlaySummaryTest, ChosenSuitMarkedForTheActingSeatOrItsPartner) {
    g.chosenSuit = kDiamonds;
    EXPECT_EQ(chosenSuitMarkedForSide(), 0);
    mark(kNorth, kDiamonds, 'N');
    EXPECT_EQ(chosenSuitMarkedForSide(), kDiamonds);
    mark(kNorth, kDiamonds, 'E');
    EXPECT_EQ(chosenSuitMarkedForSide(), 0);
}

TEST_F(PlaySummaryTest, MarkedAndShownSuitsOfTheSeat) {
    setHolding(kSouth, kHearts, "54");
    setHolding(kSouth, kClubs, "K3");
    g.chosenSuit = kClubs;
    markChosenSuitForSeat();
    EXPECT_EQ(firstMarkedSuitOfSeat(), kClubs);
    g.seatShownSuit[seatIndexNSEW(kSouth)][kSpades] = 1;  // shown, but no longer held
    g.seatShownSuit[seatIndexNSEW(kSouth)][kHearts] = 1;
    EXPECT_EQ(firstShownSuitOfSide(), kHearts);
}

TEST_F(PlaySummaryTest, RightHandOpponentSignalsInTheSuitTheLeftHandOpponentLed) {
    // West bid hearts last and leads them; East's first heart of the seven or higher is the
    // signal unless a higher heart follows it. A heart not yet played reads as the lowest.
    setCall(g.ewLastBid, "2hW");
    g.sideSeatLetterMark[2] = 'W';
    g.ledCardSuit = kHearts;
    g.chosenSuit = kHearts;
    g.leaderLetter = 'W';
    auto eastPlayed = [&](Rank first, Rank second) {
        g.playNoteTable[kEast][kHearts][1].rank = first;
        g.playNoteTable[kEast][kHearts][2].rank = second;
    };
    struct Case {
        const char* name;
        Rank first;
        Rank second;
        bool signalled;
    };
    const Case cases[] = {{"EightAlone", kEight, kNoCard, true},
                          {"EightThenThree", kEight, 2, true},
                          {"ThreeThenEight", 2, kEight, false},
                          {"SixAlone", kSeven - 1, kNoCard, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eastPlayed(c.first, c.second);
        EXPECT_EQ(rhoEchoedInLedSuit(), c.signalled);
    }
    // Led by the partner, or by the opponent who did not bid last: no signal is read.
    eastPlayed(kEight, kNoCard);
    g.leaderLetter = 'N';
    EXPECT_FALSE(rhoEchoedInLedSuit());
    g.leaderLetter = 'W';
    setCall(g.ewLastBid, "2hE");
    EXPECT_FALSE(rhoEchoedInLedSuit());
}

}  // namespace
