// The declaring side's suit finders: the king doubleton to lead towards, dummy's honour to
// unblock, and the suit partner can lead without giving a trick away.
#include "engine/play/north_play/declarer_suit_finders.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerSuitFindersTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kNoSuit, '3');  // South declares, North is dummy
    }
};

struct KingDoubletonCase {
    const char* name;
    const char* south;
    const char* north;
    const char* played;
    int length;
    bool found;
};

TEST_F(DeclarerSuitFindersTest, KingDoubletonOppositeLowCards) {
    const KingDoubletonCase cases[] = {
        {"ten high opposite K-x, seven cards", "T9863", "K4", "", 7, true},
        {"the queen is ours", "T9863", "KQ", "", 7, false},
        {"the seat's jack is too high to lead low", "J9863", "K4", "", 7, false},
        {"only six cards", "T986", "K4", "", 6, false},
        {"the ace has gone", "T9863", "K4", "A", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setPlayed(kSpades, c.played);
        combinedLengths(c.length, 0, 0, 0);
        dealHoldings();
        g.curSuit = kClubs;
        g.chosenSuit = 0;
        EXPECT_EQ(findKingDoubletonOppositeLowSuit(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : 0);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(DeclarerSuitFindersTest, DummyQueenUnderTheSeatsAceIsUnblocked) {
    setHolding(kNorth, kSpades, "A2");  // dummy's ace needs no unblocking
    setHolding(kSouth, kSpades, "K43");
    setHolding(kNorth, kHearts, "Q3");  // the queen doubleton under South's ace
    setHolding(kSouth, kHearts, "A54");
    dealHoldings();
    g.curSuit = kDiamonds;
    ASSERT_TRUE(findSuitToUnblock());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kDiamonds);
    // With hearts already chosen the short-dummy finder looks elsewhere and finds nothing.
    EXPECT_FALSE(findShortDummySuitToUnblock());
}

struct UnblockByCountCase {
    const char* name;
    const char* southClubs;
    bool found;
};

TEST_F(DeclarerSuitFindersTest, SwitchBesideDummysLengthNeedsOnlyACardOfTheSuit) {
    // South, with five spades, switches low in a suit where dummy (North) holds no more cards
    // than in the chosen hearts: dummy's queen doubleton of clubs, not the master. Dummy's
    // spades hold the ten behind the queen and its diamonds the ace.
    const UnblockByCountCase cases[] = {
        {"nine-three under dummy's queen", "93", true},
        {"king-three over dummy's queen", "K3", true},
        {"void in clubs", "", false},
    };
    for (const UnblockByCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AKJ75");
        setHolding(kSouth, kHearts, "K2");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kSouth, kDiamonds, "Q86");
        setHolding(kNorth, kSpades, "QT2");
        setHolding(kNorth, kHearts, "8643");
        setHolding(kNorth, kClubs, "Q4");
        setHolding(kNorth, kDiamonds, "AJ52");
        dealHoldings();
        g.curSuit = kSpades;
        g.chosenSuit = kHearts;
        EXPECT_EQ(findDummySuitToUnblockByCount(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kClubs);
        }
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

TEST_F(DeclarerSuitFindersTest, PartnerLeadsTheSuitWithoutTheGapCard) {
    // North (partner of the seat asking) leads. In spades A-K-5 facing Q-2 has the queen, two
    // below North's ace, in South's hand: not led. Hearts A-4-3 facing 7-5 is safe.
    setHolding(kNorth, kSpades, "AK5");
    setHolding(kSouth, kSpades, "Q2");
    setHolding(kNorth, kHearts, "A43");
    setHolding(kSouth, kHearts, "75");
    dealHoldings();
    ASSERT_TRUE(findLeadSuitAvoiding());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(DeclarerSuitFindersTest, KingDoubletonFacingTheAce) {
    setHolding(kNorth, kClubs, "K5");
    setHolding(kSouth, kClubs, "A32");
    g.curSeat = kSouth;
    EXPECT_TRUE(kingDoubletonOppositeAce(kClubs, kNorth));
    setHolding(kNorth, kClubs, "K52");  // three cards: not a doubleton
    EXPECT_FALSE(kingDoubletonOppositeAce(kClubs, kNorth));
    EXPECT_FALSE(kingDoubletonOppositeAce(9, kNorth));
}

TEST_F(DeclarerSuitFindersTest, StartedSuitMissingARank) {
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kNorth, kSpades, "Q32");
    setHolding(kSouth, kHearts, "AK4");
    setHolding(kNorth, kHearts, "532");
    dealHoldings();
    markStarted(kSpades);
    markStarted(kHearts);
    // Spades hold the queen; hearts miss it.
    ASSERT_TRUE(findStatSuitMissingRank(kQueen));
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Nothing started misses the ace.
    EXPECT_FALSE(findStatSuitMissingRank(kAce));
}

}  // namespace
