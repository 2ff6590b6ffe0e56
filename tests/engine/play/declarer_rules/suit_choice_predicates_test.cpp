// The declaring side's suit-choice predicates: majors with a long fourth card, dummy strong in
// one suit and weak in another, dummy's tricks against the contract, the plans for short
// honour holdings, and the continuation in the suit of the last trick's winner.
#include "engine/play/declarer_rules/suit_choice_predicates.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SuitChoicePredicatesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares, North is dummy
    }
};

}  // namespace

TEST_F(SuitChoicePredicatesTest, MajorWithFourthCardNeverAnswersAMinor) {
    setHolding(kSouth, kClubs, "KQJT9");  // a minor with a high fourth card
    setHolding(kSouth, kHearts, "AKQJ");  // the ace on top
    g.chosenSuit = 0;
    EXPECT_FALSE(findMajorWithFourthCardNoAce());
    EXPECT_EQ(g.chosenSuit, 0);
    setHolding(kSouth, kSpades, "KJT92");
    ASSERT_TRUE(findMajorWithFourthCardNoAce());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(SuitChoicePredicatesTest, DummyWeakSuitUnderTheSeatsHonours) {
    struct Case {
        const char* name;
        Suit lastLed;
        Suit led;
        const char* dummyHearts;
        const char* dummyDiamonds;
        const char* seatDiamonds;
        Suit answer;
    };
    // Spades led to the last trick, clubs now: hearts and diamonds remain.
    const Case cases[] = {
        {"dummy's ace of hearts, jack-high diamonds under the seat's K-x", kSpades, kClubs, "A54",
         "J32", "K4", kDiamonds},
        {"the same suit led twice", kClubs, kClubs, "A54", "J32", "K4", 0},
        {"dummy strong in both", kSpades, kClubs, "A54", "K32", "A4", 0},
        {"dummy weak in both", kSpades, kClubs, "J54", "J32", "K4", 0},
        {"the seat's king bare", kSpades, kClubs, "A54", "J32", "K", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.lastTrick[1].suit = c.lastLed;
        g.ledCardSuit = c.led;
        setHolding(kNorth, kHearts, c.dummyHearts);
        setHolding(kNorth, kDiamonds, c.dummyDiamonds);
        setHolding(kSouth, kDiamonds, c.seatDiamonds);
        g.chosenSuit = 0;
        EXPECT_EQ(findSuitDummyWeakSeatHigh(), c.answer != 0);
        EXPECT_EQ(g.chosenSuit, c.answer);
    }
}

TEST_F(SuitChoicePredicatesTest, DummysTricksAgainstTheContract) {
    // Dummy: the ace of spades (1), then A-K-Q-x-x of hearts whose five cards replace the
    // count (5), small clubs, and A-K-x of diamonds (the ace, 6). Six tricks plus one make
    // the seven a one-level contract needs, not the eight of a two-level one.
    setHolding(kNorth, kSpades, "A32");
    setHolding(kNorth, kHearts, "AKQ54");
    setHolding(kNorth, kDiamonds, "AK3");
    setHolding(kNorth, kClubs, "32");
    dealHoldings();
    g.curSuit = kClubs;
    g.callLevel = '2';
    EXPECT_FALSE(dummyTricksReachContract());
    g.callLevel = '1';
    EXPECT_TRUE(dummyTricksReachContract());
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(SuitChoicePredicatesTest, QueenSecondOppositeTenIsPlannedForTheQueen) {
    // Partner's K-Q doubleton opposite the seat's J-T-x-x-x, the ace out: the suit is planned
    // for partner, the shorter hand with the queen.
    setHolding(kNorth, kHearts, "KQ");
    setHolding(kSouth, kHearts, "JT532");
    combinedLengths(0, 7, 0, 0);
    dealHoldings();
    ASSERT_TRUE(planQueenDoubletonOppositeTen());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
    // With the ace ours there is nothing to plan.
    setHolding(kSouth, kHearts, "AT532");
    EXPECT_FALSE(planQueenDoubletonOppositeTen());
}

TEST_F(SuitChoicePredicatesTest, WinnerSuitContinuationLeavesTheLeadSuitAlone) {
    setHolding(kSouth, kHearts, "AK5");
    setHolding(kNorth, kHearts, "432");
    g.lastTrickWinner.suit = kHearts;
    g.notrumpLeadSuit = kHearts;
    g.curSuit = kClubs;
    Flag decided = 0;
    playWinnerSuitContinuation(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
    // Another lead suit: the master of the winner's suit is cashed.
    g.notrumpLeadSuit = kDiamonds;
    playWinnerSuitContinuation(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(SuitChoicePredicatesTest, ChosenSuitUnbidWhileOtherSuitsAreWellPlayed) {
    g.auctionSuits = {0, kSpades, kHearts, 0, 0};
    g.chosenSuit = kDiamonds;
    setPlayed(kSpades, "AKQJ");
    EXPECT_FALSE(chosenSuitUnbidOthersPlayed());  // only one other suit well played
    setPlayed(kClubs, "5432");
    EXPECT_TRUE(chosenSuitUnbidOthersPlayed());
    g.chosenSuit = kHearts;  // named in the auction
    EXPECT_FALSE(chosenSuitUnbidOthersPlayed());
}
