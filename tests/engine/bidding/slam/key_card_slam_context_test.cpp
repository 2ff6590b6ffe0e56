// The key-card slam decision's shared pieces: the grand-slam test and the outcomes' marks.
#include "engine/bidding/slam/key_card_slam_context.h"

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class KeyCardSlamContextTest : public BiddingTest {};

TEST_F(KeyCardSlamContextTest, GrandTestNeedsKingsPointsAndTheTrumpQueen) {
    struct Case {
        const char* name;
        const char* hand;  // South, spades agreed
        std::int32_t combined;
        bool grand;
    };
    const Case cases[] = {
        {"four kings, the spade queen, 30 together", "KQ732.K42.K53.K2", 30, true},
        {"three kings and a void", "KQ7532.K42.K532.", 30, true},
        {"three kings without a void", "KQ732.K42.K53.Q2", 30, false},
        {"four kings but no spade queen", "KJ732.K42.K53.K2", 30, false},
        {"four kings and the queen, only 18 together", "KQ732.K42.K53.K2", 18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = 's';
        g.combinedPoints = c.combined;
        EXPECT_EQ(keyCardGrandTest(), c.grand);
    }
}

TEST_F(KeyCardSlamContextTest, OutcomesWriteTheCallAndTheConversationMarks) {
    ASSERT_TRUE(actWithHand("AKQ732.K42.K53.2"));
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
    KeyCardSlamContext c(decided, pass, strain);

    // An ask keeps the conversation open at step 1.
    g.nsSlamAskState = '0';
    c.ask('5', 'c');
    EXPECT_EQ(g.newBidLevel, '5');
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.nsSlamAskState, '1');
    EXPECT_EQ(g.slamSequenceDone, 0);

    // A final call ends it.
    decided = 0;
    c.finalCall('6', 's');
    EXPECT_EQ(g.newBidLevel, '6');
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.nsSlamAskState, ' ');
    EXPECT_EQ(g.slamSequenceDone, 1);

    // A settled call ends the asking but leaves the state at step 1.
    g.slamSequenceDone = 0;
    decided = 0;
    c.settle('1', 't');
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(g.nsSlamAskState, '1');
    EXPECT_EQ(g.slamSequenceDone, 1);

    // A plain bid leaves the state alone; a pass sets only the pass flag.
    g.nsSlamAskState = '0';
    decided = 0;
    c.bid('4', 's');
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.nsSlamAskState, '0');
    decided = 0;
    c.passHere();
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(decided, 0);
}

TEST_F(KeyCardSlamContextTest, ReadsTheKeyCardsOfTheAgreedSuit) {
    ASSERT_TRUE(actWithHand("AK7532.A42.K53.2"));
    g.sideHighestSuitNamed[1] = 's';
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
    KeyCardSlamContext c(decided, pass, strain);
    readKeyCardSlamValues(c);
    EXPECT_EQ(c.agreed, 's');
    EXPECT_EQ(c.aces, 2);
    EXPECT_EQ(c.keyCards, 3);
    EXPECT_EQ(c.longLength, 6);
    EXPECT_EQ(c.longStrain, 's');
}

}  // namespace
