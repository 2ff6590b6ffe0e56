// Voids and ruffs: side suits the seat or its partner is void in, and the suit and card to lead
// for partner's ruff. South is the seat under the cursor, North its partner; West and East
// defend.
#include "engine/play/support/void_suit_pickers.h"

#include "engine/core/global.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class VoidSuitPickersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kSpades);
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSuit = kSpades;
    }
};

TEST_F(VoidSuitPickersTest, TwoVoidSideSuits) {
    setHolding(kSouth, kSpades, "AK");
    setHolding(kSouth, kClubs, "5");
    g.chosenSuit = 0;
    // Void in hearts and diamonds: the first of them is hearts.
    EXPECT_TRUE(countOrPickVoidSideSuits(false, true));
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kSouth, kDiamonds, "7");
    EXPECT_FALSE(countOrPickVoidSideSuits(false, true));
}

TEST_F(VoidSuitPickersTest, SuitToGiveRuff) {
    // North void in clubs with a trump; South leads its lowest club.
    setHolding(kNorth, kSpades, "5");
    setHolding(kSouth, kClubs, "Q72");
    g.curSuit = kHearts;
    EXPECT_TRUE(findSuitToGiveRuff());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curSuit, kHearts);
    // Eight clubs gone and the contract safe from a set: South's master is a candidate too, but
    // its bare ace is never led for a ruff while trumps are out; chosenSuit goes back to the
    // suit current on entry.
    g.callLevel = '4';
    g.tricksPlayed = 8;
    g.nsTricksWon = 8;
    setPlayed(kClubs, "KQJT9865");
    setHolding(kSouth, kClubs, "A");
    EXPECT_FALSE(findSuitToGiveRuff());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(VoidSuitPickersTest, PartnerVoidWithTrumps) {
    setHolding(kNorth, kSpades, "5");
    setHolding(kNorth, kClubs, "5");
    setHolding(kSouth, kHearts, "AK");  // a guarded ace: kept
    setHolding(kSouth, kDiamonds, "87");
    EXPECT_EQ(findSuitPartnerVoidWithTrumps(), kDiamonds);
    setTrumps(kNoSuit);
    EXPECT_EQ(findSuitPartnerVoidWithTrumps(), 0);
}

TEST_F(VoidSuitPickersTest, DummysLowSuitsFromDiamondsUp) {
    setTrumps(kNoSuit);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        setHolding(kSouth, suit, "2");
        setHolding(kNorth, suit, "T9");
    }
    EXPECT_EQ(findDummyLongLowSuit(), kDiamonds);
    setHolding(kNorth, kDiamonds, "Q9");
    EXPECT_EQ(findDummyLongLowSuit(), kClubs);
    // In notrump any suit can be the void.
    setHolding(kSouth, kSpades, "");
    EXPECT_TRUE(pickSideSuitSeatIsVoidIn());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(VoidSuitPickersTest, PartnerCanRuffKeepsTheActingSeat) {
    setHolding(kNorth, kSpades, "5");
    setHolding(kSouth, kClubs, "Q4");
    g.curSuit = kClubs;
    EXPECT_TRUE(seatCanRuffCurrentSuit());
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.actingHeldCounts[kClubs], 2);
    setHolding(kNorth, kClubs, "3");
    EXPECT_FALSE(seatCanRuffCurrentSuit());
}

}  // namespace
