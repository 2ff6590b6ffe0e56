// The side suit partner can cash while the seat can ruff its way back.
#include "engine/play/north_play/suit_to_cash.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SuitToCashTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');  // North, the partner, is dummy
        g.trumpSafetyFlag = 1;
        setHolding(kSouth, kHearts, "54");  // South can ruff under dummy's top trump
        setHolding(kNorth, kHearts, "AK3");
        setHolding(kNorth, kSpades, "AKQ");  // dummy's masters
        setHolding(kSouth, kSpades, "2");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kClubs, "J9");
    }
};

TEST_F(SuitToCashTest, PartnersMastersRunWhenNothingBlocksThem) {
    setHolding(kNorth, kDiamonds, "432");
    dealHoldings();
    g.curSuit = kClubs;
    ASSERT_TRUE(findSuitToCash());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(SuitToCashTest, DummysAceInAnotherSuitBlocksTheCash) {
    // Dummy's diamond ace must be cashed first: spades are not run yet.
    setHolding(kNorth, kDiamonds, "A32");
    dealHoldings();
    g.chosenSuit = 0;
    EXPECT_FALSE(findSuitToCash());
    g.curSeat = kNorth;  // the blocking test reads the hand of the seat to play
    EXPECT_TRUE(dummyHonourBlocksCash(kSpades, kSouth));
}

TEST_F(SuitToCashTest, DummysTenThirdBehindTheSeatsAceBlocksInAStartedSuit) {
    // The seat's A-x-x of clubs with the king out, the suit started: dummy's Q-J-10-x still
    // has to be unblocked before another suit runs; with the nine third it does not.
    struct Row {
        const char* dummyClubs;
        bool blocks;
    };
    for (const Row& row : {Row{"QJT4", true}, Row{"QJ94", false}}) {
        setHolding(kSouth, kClubs, "A53");
        setHolding(kNorth, kClubs, row.dummyClubs);
        dealHoldings();
        markStarted(kClubs);
        g.curSeat = kSouth;
        EXPECT_EQ(dummyHonourBlocksCash(kSpades, kSouth), row.blocks) << row.dummyClubs;
    }
}

TEST_F(SuitToCashTest, NoWayBackWithoutARuff) {
    setHolding(kNorth, kDiamonds, "432");
    dealHoldings();
    g.trumpSafetyFlag = 0;  // trumps still out and dummy's master trump ...
    setHolding(kNorth, kHearts, "K3");  // ... is gone: the seat cannot ruff safely
    EXPECT_FALSE(findSuitToCash());
}

TEST_F(SuitToCashTest, SecondCardBelowTheTopMarksAStartedSuit) {
    setHolding(kNorth, kDiamonds, "432");
    dealHoldings();
    g.curSeat = kNorth;
    g.curSuit = kSpades;
    markStarted(kSpades);
    setHolding(kSouth, kSpades, "Q9");
    g.playRuleFlagB = 0;
    EXPECT_TRUE(secondCardBelowSeatTop(kSouth, kSpades));  // the nine under North's ace
    EXPECT_EQ(g.playRuleFlagB, 1);
    setHolding(kSouth, kSpades, "QJ");  // the jack is no low card
    EXPECT_FALSE(secondCardBelowSeatTop(kSouth, kSpades));
}

}  // namespace
