// The long suits the declaring side goes on with: six or more cards between the hands, dealt
// the ace and king but not the queen as well.
#include "engine/play/north_play/continuation_suits.h"

#include "tests/engine/play/support/support_position.h"

namespace {

class ContinuationSuitsTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kSouth, kNoSuit, '3');
    }

    // The hands as dealt are the holdings written (nothing played yet).
    void dealHoldings() {
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            int slot = 1;
            for (Suit suit = 1; suit <= 4; ++suit) {
                for (int k = 1; k <= 13 && g.handCards[seat][suit][k].rank != kNoCard; ++k) {
                    if (slot <= 13) g.dealtHands[seat][slot++] = g.handCards[seat][suit][k];
                }
            }
        }
        countHands();
    }
};

TEST_F(ContinuationSuitsTest, FitSuitIsDealtAceKingWithoutTheQueen) {
    setHolding(kSouth, kSpades, "AKQ");  // ace, king and queen: runs by itself
    setHolding(kNorth, kSpades, "432");
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "K632");
    setHolding(kSouth, kClubs, "AK");  // only five between the hands
    setHolding(kNorth, kClubs, "543");
    combinedLengths(6, 7, 5, 0);
    dealHoldings();
    g.curSuit = kDiamonds;
    ASSERT_TRUE(findFitSuitToContinue());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(ContinuationSuitsTest, ChoiceWeighsEachSuitAgainstTheFirstOtherFit) {
    // Spades (eight cards left) and clubs (seven) qualify. Each suit in turn is set against the
    // first qualifying suit other than the one chosen so far: spades, then hearts (against
    // clubs, shorter than spades), then spades again, and last clubs (not shorter than seven).
    setHolding(kSouth, kSpades, "AK54");
    setHolding(kNorth, kSpades, "7632");
    setHolding(kSouth, kClubs, "AK5");
    setHolding(kNorth, kClubs, "6432");
    setHolding(kSouth, kHearts, "432");
    setHolding(kNorth, kHearts, "765");
    combinedLengths(8, 6, 7, 0);
    dealHoldings();
    g.chosenSuit = 0;
    g.curSuit = kHearts;
    ASSERT_TRUE(chooseSuitToContinue());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(ContinuationSuitsTest, OnlyTheChosenSuitQualifyingChoosesNothing) {
    setHolding(kSouth, kHearts, "AK54");
    setHolding(kNorth, kHearts, "7632");
    combinedLengths(0, 8, 0, 0);
    dealHoldings();
    g.chosenSuit = kHearts;
    EXPECT_FALSE(chooseSuitToContinue());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(ContinuationSuitsTest, TrumpSuitOnlyWhileTrumpsAreOut) {
    // Hearts trumps, A-K-x-x opposite x-x-x: a fit to go on with until the trumps are drawn.
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "AK54");
    setHolding(kNorth, kHearts, "763");
    combinedLengths(0, 7, 0, 0);
    dealHoldings();
    ASSERT_TRUE(findFitSuitToContinue());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setPlayed(kHearts, "QJT985432");
    g.nsTrumpsPlayed = 4;
    g.ewTrumpsPlayed = 5;
    setHolding(kSouth, kHearts, "AK");
    setHolding(kNorth, kHearts, "76");  // the opponents hold no trump
    dealHoldings();
    g.chosenSuit = 0;
    EXPECT_FALSE(findFitSuitToContinue());
    EXPECT_EQ(g.chosenSuit, 0);
}

}  // namespace
