// Small questions about one suit: the played run below the ace, dummy's top sequence, the
// suits of a two-suited hand, the opening-lead flag.
#include "engine/play/support/current_suit_tests.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using CurrentSuitTestsTest = SupportPositionTest;

TEST_F(CurrentSuitTestsTest, PlayedRunBelowTheAce) {
    g.curSuit = kHearts;
    struct Row {
        std::string_view played;
        int run;
    };
    // The run has to start at the ace, so a lone king gives 0. It ends at the first gap: A-K-Q-9
    // stops at the queen because the jack is missing, and A-Q stops at the ace.
    const Row rows[] = {{"", 0},       {"K", 0},         {"A", kAce},
                        {"AK", kKing}, {"AKQ9", kQueen}, {"AQ", kAce}};
    for (const Row& row : rows) {
        setPlayed(kHearts, row.played);
        EXPECT_EQ(playedRunBelowAce(), row.run) << row.played;
    }
}

TEST_F(CurrentSuitTestsTest, SuitNotedReadsDiamondsWithoutASuit) {
    // Only the diamonds are marked, so a true answer with suit 0 must come from their entry.
    g.suitFlagsF[kDiamonds] = 1;
    g.curSuit = 0;
    EXPECT_TRUE(isSuitNoted());
    g.curSuit = kClubs;
    EXPECT_FALSE(isSuitNoted());
}

TEST_F(CurrentSuitTestsTest, OtherSuitOfATwoSuitedHand) {
    contract(kNorth, kSpades, '4');
    setHolding(kSouth, kSpades, "Q3");
    setHolding(kSouth, kClubs, "K74");
    g.chosenSuit = kHearts;
    ASSERT_TRUE(otherSuitWhenTwoSuited(true));
    EXPECT_EQ(g.chosenSuit, kClubs);
    // With a third suit the answer is no, and the trump suit stays chosen.
    setHolding(kSouth, kHearts, "5");
    // Hearts again, so the spades expected below must have been written by the call, even though
    // it answers false.
    g.chosenSuit = kHearts;
    EXPECT_FALSE(otherSuitWhenTwoSuited(true));
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(CurrentSuitTestsTest, DummysTopSequence) {
    contract(kSouth, kNoSuit, '3');  // North is dummy
    g.curSuit = kClubs;
    setHolding(kNorth, kClubs, "AKQ9");
    setHolding(kSouth, kClubs, "J4");
    // Neither expected result is -1, so the call itself has to fill this in.
    std::int32_t below = -1;
    EXPECT_TRUE(dummyTopSequence(below));
    // South's jack does not extend North's A-K-Q; the value is North's own next card.
    EXPECT_EQ(below, kNine);
    setHolding(kNorth, kClubs, "K5");
    EXPECT_FALSE(dummyTopSequence(below));
    EXPECT_EQ(below, 0);
    setHolding(kNorth, kClubs, "A5");  // a bare ace is a run of one
    EXPECT_TRUE(dummyTopSequence(below));
    // The same 0 comes back with a false answer above, so only the return value tells the two
    // cases apart.
    EXPECT_EQ(below, 0);
}

TEST_F(CurrentSuitTestsTest, LedSuitOnlyWhenTheActingSeatLed) {
    setHolding(kSouth, kHearts, "7");
    countHands();
    g.ledCardSuit = kHearts;
    g.leaderLetter = 'W';
    EXPECT_EQ(ledSuitIfSingleLeft(), 0);
    g.leaderLetter = 'S';
    EXPECT_EQ(ledSuitIfSingleLeft(), kHearts);
}

TEST_F(CurrentSuitTestsTest, TakeEstablishSuitTopCardLeavesTheCursor) {
    g.establishSuit = kDiamonds;
    g.curSuit = kSpades;
    g.chosenCardIndex = 4;
    // South has no diamond yet. The failed call still moves the cursor to the suit to establish,
    // so a caller needing the old suit must save it; only the chosen card is untouched.
    EXPECT_FALSE(takeEstablishSuitTopCard());
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 1);
    EXPECT_EQ(g.chosenCardIndex, 4);
    setHolding(kSouth, kDiamonds, "K6");
    EXPECT_TRUE(takeEstablishSuitTopCard());
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(CurrentSuitTestsTest, PartnerAceTenaceNotesThePlan) {
    g.curSuit = kSpades;
    setHolding(kNorth, kSpades, "AT5");
    setHolding(kSouth, kSpades, "94");
    ASSERT_TRUE(partnerAceTenaceTest());
    EXPECT_EQ(g.playMemoI, kSpades);
    EXPECT_EQ(g.playRuleFlagF, 1);
    setPlayed(kSpades, "K");  // the king is accounted for
    // Cleared because the first call left spades here; the 0 below then shows that a false answer
    // notes no plan.
    g.playMemoI = 0;
    EXPECT_FALSE(partnerAceTenaceTest());
    EXPECT_EQ(g.playMemoI, 0);
}

}  // namespace
