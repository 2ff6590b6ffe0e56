// The hand tests of the competitive overcall rules on South's hand (PBN,
// spades.hearts.diamonds.clubs).
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using OvercallHandTestsTest = BiddingTest;

TEST_F(OvercallHandTestsTest, SuitQualityTests) {
    struct Case {
        std::string hand;
        bool weakLong;
        int jackTenNine;
        bool akq;
        char akqSuit;
    };
    const std::vector<Case> cases = {
        // Seven spades headed by the jack: weak; A-K-Q-x of hearts found.
        {"J987654.AKQ2.3.2", true, 0, true, 'h'},
        // Six spades headed by the king: not weak, however small the rest.
        {"K98765.AKQ3.432.", false, 0, true, 'h'},
        // Six spades J-10 on top: headed below the queen but the ten second, so not weak.
        {"JT8765.A32.32.32", false, 0, false, 'b'},
        // Five spades 9-8-7: second and third below the queen; J-10-9 runs in hearts.
        {"98765.KJT9.A2.32", true, 1, false, 'b'},
        // Four of each: no strictly longest suit.
        {"AKQ2.KJ32.Q32.32", false, 0, true, 's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        resetSharedGlobalForTests();
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(weakLongSuit(), c.weakLong);
        EXPECT_EQ(jackTenNineCount(), c.jackTenNine);
        char strain = 'b';
        EXPECT_EQ(akqFourCardSuit(strain), c.akq);
        EXPECT_EQ(strain, c.akqSuit);
    }
}

TEST_F(OvercallHandTestsTest, OvercallLevelOverTheirOneHeart) {
    // Eight HCP with weak overcalls: the weak jump to three diamonds; nine HCP and six
    // diamonds at the one level: the simple two-level overcall; spades above hearts: one level.
    ASSERT_TRUE(actWithHand("32.432.KQ8765.Q2"));
    setCurrentCall("1hE");
        g.nsWeakOvercall = 1;
    g.bidderHcp = 8;
    EXPECT_EQ(overcallLevelFor('d'), '3');
    g.bidderHcp = 9;
    EXPECT_EQ(overcallLevelFor('d'), '2');
    EXPECT_EQ(overcallLevelFor('s'), '1');
    g.bidderHcp = 8;
    g.nsWeakOvercall = 0;
    EXPECT_EQ(overcallLevelFor('d'), '2');
}

TEST_F(OvercallHandTestsTest, GoodFourCardSuitAboveTheCurrentCall) {
    // 4-4-3-2 with good spades and hearts over one club: spades first; over one spade none.
    ASSERT_TRUE(actWithHand("KQJ2.QJT2.A32.32"));
    setCurrentCall("1cE");
    EXPECT_EQ(goodFourCardSuitAbove(), 's');
    setCurrentCall("1sE");
    EXPECT_EQ(goodFourCardSuitAbove(), 'b');
    // Diamonds are never named, even four good ones above clubs.
    ASSERT_TRUE(actWithHand("432.32.KQJ2.A432"));
    setCurrentCall("1cE");
    EXPECT_EQ(goodFourCardSuitAbove(), 'b');
}

TEST_F(OvercallHandTestsTest, MajorInsteadOfTheirSuitWithAVoid) {
    ASSERT_TRUE(actWithHand("KJ32..AQ5432.432"));
    g.ewLastBidStrain = 'h';
    char strain = 'h';
    EXPECT_TRUE(majorInsteadOfTheirSuit(strain));
    EXPECT_EQ(strain, 's');
    // Without the void nothing changes.
    ASSERT_TRUE(actWithHand("KJ32.2.AQ543.432"));
    strain = 'h';
    EXPECT_FALSE(majorInsteadOfTheirSuit(strain));
    EXPECT_EQ(strain, 'h');
}

}  // namespace
