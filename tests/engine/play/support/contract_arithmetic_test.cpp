// Contract arithmetic: tricks to make a contract (level + 6) and to set it (more than 7 - level),
// whichever side the seat under the cursor is on.
#include "engine/play/support/contract_arithmetic.h"

#include "engine/core/global.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class ContractArithmeticTest : public RecordTest {
protected:
    // The contract level, tricks completed and North-South's share.
    void setTricks(char level, int completed, int northSouth) {
        g.callLevel = level;
        g.tricksPlayed = completed;
        g.nsTricksWon = northSouth;
    }
};

struct TrickCase {
    char level;
    int completed;
    int northSouth;
    Seat seat;
    int more;
    bool makes;
    bool sets;
};

TEST_F(ContractArithmeticTest, MakeAndSetCounts) {
    const TrickCase cases[] = {
        // 1NT: seven to make, seven to set. North-South with five: two more make it.
        {'1', 5, 5, kNorth, 2, true, true},
        {'1', 5, 5, kNorth, 1, false, false},
        // East-West have the tricks North-South have not won: 0 of 5 here.
        {'1', 5, 5, kEast, 7, true, true},
        {'1', 5, 5, kEast, 6, false, false},
        // 4S: ten to make; the defence needs four. East-West with three: one more sets it.
        {'4', 6, 3, kWest, 1, false, true},
        {'4', 6, 3, kSouth, 7, true, true},
        {'4', 6, 3, kSouth, 0, false, false},
        // 7S: a single trick sets the grand slam; a side with one trick has set it already.
        {'7', 1, 0, kEast, 0, false, true},
        {'7', 1, 0, kNorth, 13, true, true},
    };
    for (const TrickCase& c : cases) {
        setTricks(c.level, c.completed, c.northSouth);
        g.curSeat = c.seat;
        EXPECT_EQ(wouldMakeContractWith(c.more), c.makes)
            << c.level << " seat " << c.seat << " +" << c.more;
        EXPECT_EQ(wouldSetContractWith(c.more), c.sets)
            << c.level << " seat " << c.seat << " +" << c.more;
    }
}

TEST_F(ContractArithmeticTest, CardsOnTheTableCountForNobody) {
    // Three tricks complete, North-South won two; the trick in progress is not counted.
    setTricks('3', 3, 2);
    g.currentTrick[1] = {kAce, kSpades, 0, kEast};
    g.curSeat = kEast;
    EXPECT_FALSE(wouldSetContractWith(3));  // 1 + 3 = 4, the limit
    EXPECT_TRUE(wouldSetContractWith(4));
}

TEST_F(ContractArithmeticTest, SeatOutsideTheTableAnswersFalse) {
    setTricks('1', 0, 0);
    for (Seat seat : {0, 5, -1}) {
        g.curSeat = seat;
        EXPECT_FALSE(wouldMakeContractWith(13));
        EXPECT_FALSE(wouldSetContractWith(13));
        EXPECT_FALSE(opponentsWouldSetWith(13, false));
        EXPECT_FALSE(topWinnersMakeContractExactly());
    }
}

TEST_F(ContractArithmeticTest, OpponentsSetNeedsATopCardWithAGuard) {
    // 4H; East-West have three tricks, one more sets it.
    setTricks('4', 5, 2);
    setTrumps(kHearts);
    g.curSeat = kNorth;
    g.curSuit = kSpades;
    EXPECT_TRUE(opponentsWouldSetWith(1, false));
    EXPECT_FALSE(opponentsWouldSetWith(0, false));
    // A singleton ace has no second card.
    setHolding(kNorth, kSpades, "A");
    EXPECT_FALSE(opponentsWouldSetWith(1, true));
    // A-x over the cards played: true; the eight is too low to count.
    setHolding(kNorth, kSpades, "A4");
    EXPECT_TRUE(opponentsWouldSetWith(1, true));
    setHolding(kNorth, kSpades, "84");
    EXPECT_FALSE(opponentsWouldSetWith(1, true));
}

TEST_F(ContractArithmeticTest, TopWinnersMustMakeTheContractExactly) {
    // 1NT by South, nothing played yet: South's A-K-Q of spades and ace of hearts are four
    // winners; with three tricks in, exactly seven.
    setPlayContract(kSouth, kNoSuit);
    setTricks('1', 3, 3);
    g.curSeat = kSouth;
    setHolding(kSouth, kSpades, "AKQ");
    setHolding(kSouth, kHearts, "A2");
    EXPECT_TRUE(topWinnersMakeContractExactly());
    // One winner more overshoots: not exactly.
    setHolding(kSouth, kClubs, "A");
    EXPECT_FALSE(topWinnersMakeContractExactly());
    // The king of clubs is a winner once the ace has gone.
    setHolding(kSouth, kClubs, "K");
    setHolding(kSouth, kHearts, "32");
    setPlayed(kClubs, "A");
    EXPECT_TRUE(topWinnersMakeContractExactly());
}

TEST_F(ContractArithmeticTest, TrumpTricksNeedSafeTrumps) {
    // 4S by South, dummy North; South holds the master trump with one trump still out.
    setPlayContract(kSouth, kSpades);
    setTricks('4', 6, 5);
    g.curSeat = kSouth;
    g.bidderSeat = kSouth;
    g.actingLetter = 'S';
    setHolding(kSouth, kSpades, "AQJ4");
    setHolding(kNorth, kSpades, "76");
    setPlayed(kSpades, "KT98532");
    g.actingHeldCounts[kSpades] = 4;
    g.dummyHeldCounts[kSpades] = 2;
    g.nsTrumpsPlayed = 4;
    g.ewTrumpsPlayed = 3;
    // Seven trumps played and six with us: all accounted for. Four trumps bring five to nine.
    EXPECT_FALSE(trumpTricksMakeContract());
    EXPECT_EQ(g.playRuleFlagB, 0);
    g.nsTricksWon = 6;
    g.curSuit = kHearts;
    EXPECT_TRUE(trumpTricksMakeContract());
    EXPECT_EQ(g.playRuleFlagB, 1);
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace
