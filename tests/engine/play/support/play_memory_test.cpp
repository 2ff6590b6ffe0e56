// What the play remembers of each seat: the marks of the suits it showed out of or marked, the
// suits it led, its recorded suit signal and the ranks of its first cards in a suit.
#include "engine/play/support/play_memory.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

using PlayMemoryTest = RecordTest;

// trickShownOut keeps its blocks North, South, East, West.
void markIn(Seat seat, Suit suit) {
    sharedGlobal().trickShownOut[seatIndexNSEW(seat)][suit] = 1;
}

TEST_F(PlayMemoryTest, OpponentsMarksAroundTheSeat) {
    markIn(kEast, kHearts);
    g.curSuit = kHearts;
    g.curSeat = kNorth;
    EXPECT_TRUE(lhoSuitMark());   // East sits after North
    EXPECT_FALSE(rhoSuitMark());  // West
    g.curSeat = kSouth;
    EXPECT_TRUE(rhoSuitMark());
    EXPECT_FALSE(lhoSuitMark());
    g.curSeat = kWest;
    EXPECT_FALSE(lhoSuitMark());  // North
    EXPECT_TRUE(partnerMarkInCurrentSuit());
    g.curSeat = kNorth;
    EXPECT_EQ(firstSuitLhoMarked(), kHearts);
    // Both opponents marked in a suit the seat holds.
    markIn(kWest, kHearts);
    setHolding(kNorth, kHearts, "Q4");
    EXPECT_TRUE(partnerSignalInSuit());
    setHolding(kNorth, kHearts, "");
    EXPECT_FALSE(partnerSignalInSuit());
}

TEST_F(PlayMemoryTest, SuitsLedBySeat) {
    // seatLedSuit keeps its blocks North, South, West, East; West has led diamonds.
    g.seatLedSuit[seatIndexNSWE(kWest)][kDiamonds] = 1;
    g.curSeat = kWest;
    std::int32_t out1 = -1, out2 = -1, out3 = -1, out4 = -1;
    suitsLedBySeat(out1, out2, out3, out4);
    EXPECT_EQ(out1, -1);
    EXPECT_EQ(out2, -1);
    EXPECT_EQ(out3, 4);
    EXPECT_EQ(out4, -1);
}

TEST_F(PlayMemoryTest, RecordedSuits) {
    g.curSeat = kEast;
    g.signalSuit = kClubs;
    EXPECT_EQ(recordSuitForPartner(), kClubs);
    EXPECT_EQ(seatRecordedSuit(), 0);  // the partner's entry, not East's own
    EXPECT_EQ(partnerRecordedSuit(), kClubs);
    EXPECT_TRUE(sideRecordedSuitIs(kClubs));
    EXPECT_FALSE(sideRecordedSuitIs(0));

    // recordSeatSuit: never the trump suit; a set entry only while one trick is complete.
    setTrumps(kHearts);
    g.signalSuit = kHearts;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), 0);
    g.signalSuit = kSpades;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), kSpades);
    g.signalSuit = kDiamonds;
    g.tricksPlayed = 3;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), kSpades);
    g.tricksPlayed = 1;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), kDiamonds);
    // In notrump there is no trump suit: a signal suit of 0 clears the entry while one trick
    // is complete, as it does in a trump contract.
    g.signalSuit = 0;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), 0);
    setTrumps(kNoSuit);
    g.signalSuit = kClubs;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), kClubs);
    g.signalSuit = 0;
    recordSeatSuit();
    EXPECT_EQ(seatRecordedSuit(), 0);
    // With its own entry set, recordSuitForPartner changes nothing.
    g.signalSuit = kClubs;
    g.curSeat = kWest;
    g.seatSignalSuit = {};
    g.seatSignalSuit[seatIndexNEWS(kWest)] = kHearts;
    EXPECT_EQ(recordSuitForPartner(), kHearts);
    EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kEast)], 0);
}

TEST_F(PlayMemoryTest, RememberedRanks) {
    g.curSeat = kEast;
    g.curSuit = kSpades;
    setHolding(kEast, kSpades, "Q75");
    g.curCardIndex = 2;
    rememberPlayedRank(true);
    EXPECT_EQ(firstRememberedRank(), kSeven);
    g.curCardIndex = 3;
    rememberPlayedRank(false);
    EXPECT_EQ(secondRememberedRank(), 4);  // the five
    rememberPlayedRank(true);              // a second first card: the marker 1
    EXPECT_EQ(firstRememberedRank(), 1);
}

TEST_F(PlayMemoryTest, MarkedSuitForTheSeat) {
    // seatSuitMarksB keeps its blocks North, South, East, West.
    g.curSeat = kSouth;
    setHolding(kSouth, kHearts, "K7");
    setHolding(kSouth, kDiamonds, "4");
    g.seatSuitMarksB[seatIndexNSEW(kSouth)][kHearts] = 1;
    EXPECT_TRUE(pickMarkedSuitForSeat());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
    g.seatSuitMarksB[seatIndexNSEW(kSouth)][kDiamonds] = 1;
    EXPECT_TRUE(pickMarkedSuitForSeat());  // the last marked suit, a singleton
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(PlayMemoryTest, CardChoiceNote) {
    setPlayContract(kSouth, kNoSuit);
    g.curSeat = kEast;
    g.curSuit = kHearts;
    setHolding(kEast, kHearts, "AQ5");
    g.curCardIndex = 1;  // the ace: a winner, noted
    Flag decided = 0;
    EXPECT_EQ(noteCardChoiceSuit(decided), kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.cardChoiceMemo, kHearts);
    // The queen is no winner: the memo is answered and, being this suit, cleared.
    g.curCardIndex = 2;
    decided = 0;
    EXPECT_EQ(noteCardChoiceSuit(decided), kHearts);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.cardChoiceMemo, 0);
    // A defender does not note a suit dummy is void in while trumps are out.
    setTrumps(kSpades);
    g.bidderSeat = kEast;
    g.actingLetter = 'E';
    g.curCardIndex = 1;
    g.dummyHeldCounts = {0, 3, 0, 2, 2};
    EXPECT_FALSE(checkCardChoiceSuit(true));
    g.dummyHeldCounts[kHearts] = 1;
    EXPECT_TRUE(checkCardChoiceSuit(true));
}

}  // namespace
