#include "engine/bidding/opener_rebid/third_call_hand_tests.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using ThirdCallHandTestsTest = BiddingTest;

// Hands are spades.hearts.diamonds.clubs; South acts.

TEST_F(ThirdCallHandTestsTest, BothMinorsStoppedRestoresTheCurrentSuit) {
    struct Case {
        std::string hand;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"AK32.K32.Q32.K32", true},   // Q-x-x and K-x-x
        {"AK32.K32.432.K32", false},  // diamonds open
        {"AK32.K32.Q32.432", false},  // clubs open
        {"AK32.K32.AJ2.QJ2", true},   // Q-J-x holds clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.curSuit = kHearts;
        EXPECT_EQ(bothMinorsStopped(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

// Aces and second-round kings count half each; a bare king or a king first does not count.
TEST_F(ThirdCallHandTestsTest, AceKingControlCount) {
    struct Case {
        std::string hand;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"AK32.AK32.AK2.32", 3},   // three aces and three kings behind them
        {"AK32.A432.K32.32", 1},   // two aces and one king: three halves
        {"KQ32.KQ32.KQ2.32", 0},   // kings first are no second-round control here
        {"AK32.AK32.AK2.A2", 3},   // four aces and three kings: seven halves, rounded down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(aceKingControlCount(), c.expected);
    }
}

// Controls by shape, then the points asked by the quality of our trumps.
TEST_F(ThirdCallHandTestsTest, GrandSlamForceReady) {
    struct Case {
        std::string hand;
        char ourSuit;
        std::int32_t combined;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"AKQ32.AK32.AK2.2", 'h', 25, true},   // three controls, hearts headed by the ace
        {"AKQ32.AK32.AK2.2", 'h', 24, false},  // short of 25
        {"AK32.Q432.AK2.AK", 'h', 25, true},   // hearts headed by the queen: still 25
        {"AK32.J432.AK2.AK", 'h', 25, false},  // hearts headed by the jack ask 26
        {"AK32.J432.AK2.AK", 'h', 26, true},
        {"AKQ32.AK432.A32.", 's', 26, true},  // a void and two controls
        {"AKQ3.AK432.A32.2", 's', 26, true},   // a singleton, three aces, two controls
        {"AKQ3.AK432.Q32.2", 's', 30, false},  // a singleton, two aces: not enough
        {"AQ32.A432.A32.32", 's', 30, false},  // no shortness, three aces only: one control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = c.ourSuit;
        g.combinedPoints = c.combined;
        EXPECT_EQ(grandSlamForceReady(), c.expected);
    }
}

// Three or four cards outside our suit with nothing above the jack behind the top card.
TEST_F(ThirdCallHandTestsTest, WeakSideSuit) {
    struct Case {
        std::string hand;
        char ourSuit;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"AKQ32.AQ32.KQ2.2", 'h', false},  // every side suit of three or four is strong
        {"AKQ32.AQ32.KJ2.2", 'h', true},   // K-J-x diamonds
        {"AKQ32.AJ32.KQ2.2", 's', true},   // A-J-x-x hearts
        {"AKQ32.AJ32.KQ2.2", 'h', false},  // the weak hearts are our own suit
        {"AK432.A2.KQ2.QJ2", 's', true},   // Q-J-x clubs
        {"AKQ432.AJ.KQ.K32", 's', true},   // K-3-2: the second card is low
        {"AKQ432.AJ.KQ.KQ2", 's', false},  // doubletons never count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed[1] = c.ourSuit;
        EXPECT_EQ(hasWeakSideSuit(), c.expected);
    }
}

// The suit after partner's double: by our side's last bid and their strain; the other major
// with game in it on a good four cards and 17 points.
TEST_F(ThirdCallHandTestsTest, SuitAfterPartnersDouble) {
    struct Case {
        std::string name;
        std::string hand;
        std::string ourBid;
        std::string theirBid;
        std::string current;
        Flag theirTwoLevelOpening;
        std::int32_t combined;
        char expected;
        char level;
    };
    const std::vector<Case> cases = {
        // Rule 1: a major against a major: the longer minor with four cards.
        {"MajorsLongMinor", "AQ432.32.KQ32.32", "1sS", "2hW", "2hW", 0, 12, 'd', '1'},
        {"MajorsEqualMinors", "AQ4.32.KQ32.Q432", "1sS", "2hW", "2hW", 0, 12, 'c', '1'},
        {"MajorsNoMinor", "AQ432.K32.Q32.32", "1sS", "2hW", "2hW", 0, 12, 'b', '1'},
        {"MajorsDoubledMinor", "AQ432.K32.Q32.32", "1sS", "2hW", "2hD", 0, 12, 'd', '1'},
        // Rule 2: our major against their minor: the other major with three cards.
        {"OtherMajor", "AQ2.KQ432.32.432", "1hS", "2cW", "2cW", 0, 12, 's', '1'},
        {"OtherMajorGame", "AQ32.KQ432.32.32", "1hS", "2cW", "2cW", 0, 17, 's', '4'},
        {"OtherMajorWeakNoGame", "J432.KQ432.32.32", "1hS", "2cW", "2cW", 0, 17, 's', '1'},
        {"HeartsAfterSpades", "AKQ32.Q32.432.32", "1sS", "2dW", "2dW", 0, 12, 'h', '1'},
        {"ShortHeartsMinor", "AKQ32.32.Q432.32", "1sS", "2cW", "2cW", 0, 12, 'd', '1'},
        // Rule 3: our minor: only after their two-level opening in a major.
        {"MinorNoMark", "AQ2.K32.32.KQ432", "1cS", "2hW", "2hW", 0, 12, 'b', '1'},
        {"MinorMarkLongMinor", "AQ2.K32.32.KQ432", "1cS", "2hW", "2hW", 1, 12, 'c', '1'},
        {"MinorMarkNoFourMinor", "AQ32.KJ32.Q32.32", "2dS", "2hW", "2hW", 1, 12, 's', '1'},
        {"NoBidOverHearts", "AQ32.KJ32.Q32.32", "", "2hW", "2hW", 1, 12, 's', '1'},
        {"NoBidOverSpades", "AQ32.KJ32.Q32.32", "", "2sW", "2sW", 1, 12, 'h', '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourBid);
        setCall(g.ewLastBid, c.theirBid);
        setCurrentCall(c.current);
        g.nsSideMarkF = c.theirTwoLevelOpening;
        g.combinedPoints = c.combined;
        g.newBidLevel = '1';
        EXPECT_EQ(chooseSuitAfterPartnersDouble(), c.expected);
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

}  // namespace
