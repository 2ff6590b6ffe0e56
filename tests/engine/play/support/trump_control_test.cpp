// Trump control in a suit contract: South is the seat, North its partner.
#include "engine/play/support/trump_control.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class TrumpControlTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
    }
};

TEST_F(TrumpControlTest, LastTrumpOutAboveOurs) {
    // Hearts: South 5-4-3, North J-10, East the queen, seven played: one trump out.
    setHolding(kSouth, kHearts, "543");
    setHolding(kNorth, kHearts, "JT");
    setHolding(kEast, kHearts, "Q");
    setPlayed(kHearts, "AK98762");
    EXPECT_TRUE(declarerCanRuffSafely());
    // With the queen in North's hand instead, the last trump out is East's lower one.
    setHolding(kNorth, kHearts, "QT");
    setHolding(kEast, kHearts, "J");
    EXPECT_FALSE(declarerCanRuffSafely());
}

TEST_F(TrumpControlTest, TwoTrumpsOutAreNotSafe) {
    setHolding(kSouth, kHearts, "543");
    setHolding(kNorth, kHearts, "T");
    setHolding(kEast, kHearts, "QJ");
    setPlayed(kHearts, "AK98762");
    EXPECT_FALSE(declarerCanRuffSafely());
}

TEST_F(TrumpControlTest, OpponentsHighTrumpIsTheirTopTrump) {
    setHolding(kEast, kHearts, "J4");
    setHolding(kWest, kHearts, "32");
    EXPECT_TRUE(opponentsHoldHighTrump());
    setHolding(kEast, kHearts, "T98");
    EXPECT_FALSE(opponentsHoldHighTrump());
}

TEST_F(TrumpControlTest, TrumpAndChosenSuitWithNothingElse) {
    setHolding(kSouth, kHearts, "Q3");
    setHolding(kSouth, kSpades, "K54");
    setHolding(kSouth, kClubs, "7");
    countHands();
    g.chosenSuit = kSpades;
    EXPECT_FALSE(trumpAndChosenBothHeld());
    setHolding(kSouth, kClubs, "");
    countHands();
    EXPECT_TRUE(trumpAndChosenBothHeld());
    g.chosenSuit = kHearts;  // the trump suit itself
    EXPECT_FALSE(trumpAndChosenBothHeld());
}

TEST_F(TrumpControlTest, DrawingTrumpsNeedsAnEightOrNineTrickPlan) {
    g.trumpPlanFlags[1] = 1;
    combinedLengths(0, 8, 0, 0);
    g.dummyOriginalLengths[kHearts] = 2;  // South holds six of the eight
    g.dummyLetter = 'N';
    g.actingLetter = 'N';  // the dummy acts
    for (int target : {7, 10}) {
        g.planTrickTarget = target;
        EXPECT_FALSE(shouldDrawTrumps()) << target;
    }
    g.planTrickTarget = 9;
    EXPECT_TRUE(shouldDrawTrumps());
}

TEST_F(TrumpControlTest, LastTrumpsDrawnWithTheMasterSequence) {
    // The opponents hold one trump; the side holds the ace.
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "32");
    setHolding(kEast, kHearts, "K");
    setPlayed(kHearts, "QJT9876");
    EXPECT_TRUE(canDrawOutstandingTrumps());
    // The king out and no master sequence: not drawable.
    setHolding(kSouth, kHearts, "Q54");
    setPlayed(kHearts, "AJT9876");
    EXPECT_FALSE(canDrawOutstandingTrumps());
}

TEST_F(TrumpControlTest, TwoOrThreeTrumpsOutAreDrawnFromTheTop) {
    // Hearts are trumps; the opponents' trumps are all with East.
    struct Row {
        const char* what;
        const char* south;
        const char* north;
        const char* east;
        const char* played;
        bool draws;
    };
    const Row rows[] = {
        {"two out: the ace and king between the hands", "A654", "K2", "QJ", "T9873", true},
        {"two out: king and queen touch but the ace is out", "K54", "Q2", "AJ", "T98763", false},
        {"three out: the ace, king and queen in one hand", "AKQ", "32", "JT9", "87654", true},
        {"three out: touching tops and touching seconds", "AQ5", "KJ2", "T98", "7643", true},
        {"three out: the queen may stand against A-K-x and J-x-x", "AK5", "J32", "QT9", "8764",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setHolding(kSouth, kHearts, row.south);
        setHolding(kNorth, kHearts, row.north);
        setHolding(kEast, kHearts, row.east);
        setPlayed(kHearts, row.played);
        g.curSuit = kClubs;
        EXPECT_EQ(canDrawOutstandingTrumps(), row.draws);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(TrumpControlTest, OtherHandVoidOnlyWhenDummyIsOutOfTrumps) {
    contract(kSouth, kHearts, '4');  // North is dummy
    setHolding(kSouth, kClubs, "K5");
    setHolding(kNorth, kSpades, "A4");
    setHolding(kNorth, kHearts, "2");
    countHands();
    EXPECT_EQ(findSuitOtherHandVoid(), 0);
    setHolding(kNorth, kHearts, "");
    countHands();
    EXPECT_EQ(findSuitOtherHandVoid(), kClubs);
}

TEST_F(TrumpControlTest, VoidMarksOfTheOpponents) {
    g.trickShownOut[3][kHearts] = 1;  // blocks N, S, E, W: East is South's right-hand opponent
    EXPECT_TRUE(sideFlagPairTestB());
    EXPECT_FALSE(sideFlagPairTestA());
    EXPECT_TRUE(sideHasSuitFlag());
    g.trickShownOut[4][kHearts] = 1;  // West as well
    EXPECT_FALSE(sideFlagPairTestB());
}

TEST_F(TrumpControlTest, TimeToDrawTrumpsAtTrickOneNeedsAHighTrumpOut) {
    // South declares hearts with six trumps opposite two; the plan is nine tricks.
    setHolding(kSouth, kHearts, "AKQ532");
    setHolding(kNorth, kHearts, "76");
    setHolding(kEast, kHearts, "J4");
    setHolding(kWest, kHearts, "T98");
    countHands();
    combinedLengths(0, 8, 0, 0);
    g.dummyOriginalLengths[kHearts] = 2;
    g.trumpPlanFlags[1] = 1;
    g.planTrickTarget = 9;
    // No trick complete: the opponents' void marks are not asked.
    ASSERT_TRUE(isTimeToDrawTrumps());
    EXPECT_EQ(g.drawTrumpsFlag, 1);
    // The jack gone, the opponents' best trump is the ten: no hurry.
    g.drawTrumpsFlag = 0;
    setPlayed(kHearts, "J");
    setHolding(kEast, kHearts, "94");
    setHolding(kWest, kHearts, "T8");
    EXPECT_FALSE(isTimeToDrawTrumps());
    EXPECT_EQ(g.drawTrumpsFlag, 0);
}

}  // namespace
