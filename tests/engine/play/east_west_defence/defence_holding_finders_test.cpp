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
