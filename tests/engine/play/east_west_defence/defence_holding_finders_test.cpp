// A defender's holding tests against the trick and dummy.
#include "engine/core/global.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenceHoldingFindersTest : public RecordTest {
protected:
    // South declares hearts, North is dummy; East defends.
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kHearts);
        g.curSeat = kEast;
    }
};

TEST_F(DefenceHoldingFindersTest, KingUnderDummysAceJack) {
    setHolding(kEast, kSpades, "K84");
    setHolding(kEast, kClubs, "K73");
    setHolding(kNorth, kSpades, "AQ5");  // ace with the queen second
    setHolding(kNorth, kClubs, "A62");   // ace with a small card second
    g.curSuit = kDiamonds;
    EXPECT_EQ(findSuitKingUnderDummyAce(), kSpades);
    g.curSuit = kSpades;  // the current suit is passed over
    EXPECT_EQ(findSuitKingUnderDummyAce(), 0);
}

// The king-under-ace finder answers its suit in chosenSuit, the suit East then shows partner.
TEST_F(DefenceHoldingFindersTest, KingUnderDummysAceJackIsTheChosenSuit) {
    struct Case {
        const char* east;   // PBN: spades.hearts.diamonds.clubs
        const char* north;  // dummy
        Suit current;
        Suit expected;
    };
    const Case cases[] = {
        // K-8-4 of spades under dummy's A-Q-5.
        {"K84.T2.J9.K73", "AQ5.54.Q8.A62", kDiamonds, kSpades},
        // Spades is the suit led; clubs K-7-3 under dummy's A-J-2.
        {"K84.T2.J9.K73", "AQ5.54.Q8.AJ2", kSpades, kClubs},
        // Hearts are trumps and passed over; diamonds K-9 under dummy's A-J-8.
        {"Q84.K2.K9.J73", "AQ5.AJ4.AJ8.A62", kClubs, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.east);
        setHandPbn(kEast, c.east);
        setHandPbn(kNorth, c.north);
        g.curSuit = c.current;
        g.chosenSuit = c.current;
        EXPECT_EQ(findSuitKingUnderDummyAce(), c.expected);
        EXPECT_EQ(g.chosenSuit, c.expected);
        EXPECT_EQ(g.curSuit, c.current);
    }
}

TEST_F(DefenceHoldingFindersTest, SuitRunOutOrQueenLedOverJackTen) {
    g.curSuit = kClubs;
    // Four with East, four with dummy, five played: the thirteen are accounted for.
    setHolding(kEast, kClubs, "9743");
    setHolding(kNorth, kClubs, "8652");
    setPlayed(kClubs, "AKQJT");
    g.actingHeldCounts[kClubs] = 4;
    g.dummyHeldCounts[kClubs] = 4;
    EXPECT_TRUE(suitExhaustedOrQueenLedOverJackTen());
    setPlayed(kClubs, "AKQJ");
    EXPECT_FALSE(suitExhaustedOrQueenLedOverJackTen());
    // The queen led into J-T.
    setHolding(kEast, kClubs, "JT4");
    g.currentTrick[1].rank = kQueen;
    g.currentTrick[1].suit = kClubs;
    EXPECT_TRUE(suitExhaustedOrQueenLedOverJackTen());
}

TEST_F(DefenceHoldingFindersTest, PartnersHonourLeadHeld) {
    // West (partner) led the king of clubs, which won; East holds no higher club.
    g.leaderLetter = 'W';
    g.ledCardSuit = kClubs;
    g.ledCardRank = kKing;
    g.lastTrickWinner.rank = kKing;
    g.currentTrick[1].suit = kClubs;
    g.curSuit = kClubs;
    setHolding(kEast, kClubs, "Q95");
    EXPECT_TRUE(partnerLedTopHonourIHoldNone());
    setHolding(kEast, kClubs, "A95");
    EXPECT_FALSE(partnerLedTopHonourIHoldNone());
    g.leaderLetter = 'E';  // East's own lead
    setHolding(kEast, kClubs, "Q95");
    EXPECT_FALSE(partnerLedTopHonourIHoldNone());
}

}  // namespace
