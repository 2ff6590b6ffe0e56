#include "engine/bidding/opener_rebid/shared_hand_tests.h"

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

namespace {

using SharedHandTestsTest = BiddingTest;

// The first doubleton that decides: a weak one at once, an honour pair only below the cap of
// the side's range.
TEST_F(SharedHandTestsTest, DoubletonAgainstNotrump) {
    struct Case {
        std::string hand;
        std::int32_t points;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"AQ.54.KQ5432.K32", 18, true},   // A-Q fails the test at 18, the small hearts decide
        {"AQ.K54.KQ543.K32", 16, true},   // A-Q below 17
        {"AQ.K54.KQ543.K32", 17, false},  // A-Q at 17 does not decide; nothing else
        {"AK.K54.KQ543.K32", 15, false},  // A-K never decides
        {"A32.K54.KQ54.K32", 15, false},  // no doubleton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        g.nsT15To17 = 1;
        ASSERT_TRUE(actWithHand(c.hand));
        g.bidderPoints = c.points;
        EXPECT_EQ(doubletonAgainstNotrump(), c.expected);
    }
}

TEST_F(SharedHandTestsTest, SuitHeadedByAceKingQueenWithAnIntermediate) {
    ASSERT_TRUE(actWithHand("32.AKQT2.A32.432"));
    EXPECT_EQ(queenHeadedSuitTest(), 'h');
    ASSERT_TRUE(actWithHand("32.AKQ82.A32.432"));
    EXPECT_EQ(queenHeadedSuitTest(), 'b');
}

// The longest suit is strong enough: six to the jack second; five to the jack third; five
// headed by A-K only without a major two-suiter beside it.
TEST_F(SharedHandTestsTest, LongestSuitIsStrong) {
    struct Case {
        std::string why;
        std::string hand;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"six spades to the ace-jack", "AJ5432.K2.Q32.32", true},
        {"six spades to the ace-nine", "A95432.K2.Q32.32", false},
        {"five hearts to K-Q-J", "32.KQJ32.Q32.432", true},
        {"five spades A-K-7: a major two-suiter of its own", "AK732.K32.Q32.32", false},
        {"five diamonds A-K-7 beside four hearts and four spades", "Q432.K432.AK732.", false},
        {"five diamonds A-K-7 beside four hearts and three spades", "Q43.K432.AK732.2", true},
        {"five diamonds A-Q-7: neither", "Q43.K432.AQ732.2", false},
        {"a shared longest length", "AK432.AK432.32.2", false},
        {"no five-card suit", "AKQJ.432.432.432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(longestSuitIsStrong(), c.expected);
    }
}

// Support for our side's last bid: four cards of a minor, three of a major headed by the jack.
TEST_F(SharedHandTestsTest, ShortInOurLastBidSuit) {
    struct Case {
        std::string why;
        std::string lastBid;
        std::string hand;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"three clubs after our clubs", "1cN", "A432.K432.Q32.32", true},
        {"four clubs after our clubs", "1cN", "A432.K43.Q2.5432", false},
        {"three diamonds after our diamonds", "1dN", "A432.K432.Q32.32", true},
        {"two hearts after our hearts", "1hN", "A432.K4.Q432.432", true},
        {"three hearts to the ten", "1hN", "A432.T43.Q32.432", true},
        {"three hearts to the jack", "1hN", "A432.J43.Q32.432", false},
        {"four small spades", "1sN", "5432.A43.Q32.432", false},
        {"our notrump", "1tN", "AKQJ.432.432.432", true},
        {"no bid of ours", "", "AKQJ.432.432.432", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.lastBid);
        EXPECT_EQ(shortInOurLastBidSuit(), c.expected);
    }
}

TEST_F(SharedHandTestsTest, SevenCardSuitLetterTakesTheFirstInItsOrder) {
    ASSERT_TRUE(actWithHand("AKQ432.KQJ5432.."));
    EXPECT_EQ(sevenCardSuitLetter(), 'h');
    ASSERT_TRUE(actWithHand("2.2.AKQ5432.5432"));
    EXPECT_EQ(sevenCardSuitLetter(), 'd');
    ASSERT_TRUE(actWithHand("AKQ432.KQJ543.2."));
    EXPECT_EQ(sevenCardSuitLetter(), '0');
}

// The length in saved call D's strain moves the current suit there and leaves it there.
TEST_F(SharedHandTestsTest, LengthInOurSavedCallDStrainMovesTheCurrentSuit) {
    ASSERT_TRUE(actWithHand("AK2.Q5432.32.432"));
    setCall(g.nsSavedCallD, "2hN");
    EXPECT_EQ(lengthInOurSavedCallDStrain(), 5);
    EXPECT_EQ(g.curSuit, kHearts);
    setCall(g.nsSavedCallD, "3tN");
    EXPECT_EQ(lengthInOurSavedCallDStrain(), 0);
    EXPECT_EQ(g.curSuit, 0);
    setCall(g.nsSavedCallD, "");
    EXPECT_EQ(lengthInOurSavedCallDStrain(), 0);
    EXPECT_EQ(g.curSuit, -1);
}

// The help suit's shortness value, and the try that fits when points and shortness come to
// sixteen to eighteen.
TEST_F(SharedHandTestsTest, HelpSuitShortnessAndTheTryThatFits) {
    struct Case {
        std::string why;
        std::string hand;  // hearts are the help suit
        std::int32_t value;
    };
    const std::vector<Case> cases = {
        {"a void", "AKQ432..A5432.32", 5},
        {"a singleton king", "AKQ43.K.A5432.32", 2},
        {"a singleton ace", "AKQ43.A.K5432.32", 3},
        {"a small singleton", "AKQ43.2.K5432.32", 3},
        {"a small doubleton", "AKQ4.T2.K5432.32", 1},
        {"ace-ten doubleton", "AKQ4.AT.K5432.32", 1},
        {"ace-queen doubleton", "AKQ4.AQ.K5432.32", 0},
        {"king-small doubleton", "AKQ4.K2.Q5432.32", 0},
        {"three small", "AKQ.432.K5432.32", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        g.playMemoSuitB = kHearts;
        EXPECT_EQ(helpSuitShortnessValue(), c.value);
    }
    ASSERT_TRUE(actWithHand("AKQ432..A5432.32"));
    g.playMemoSuitB = 0;
    EXPECT_EQ(helpSuitShortnessValue(), 0);
    g.playMemoSuitB = kHearts;
    for (const auto& [points, fits] : std::vector<std::pair<std::int32_t, bool>>{
             {10, false}, {11, true}, {13, true}, {14, false}}) {
        g.bidderPoints = points;
        EXPECT_EQ(helpSuitTryFits(), fits) << points;
    }
}

// A-J-10 passes the honour test by itself; otherwise the current suit must hold four cards to
// the jack. The probe asks only minors and hearts headed by the queen without a second honour.
TEST_F(SharedHandTestsTest, TopHonourSuitsForTheHelpSuitTry) {
    ASSERT_TRUE(actWithHand("432.AJT2.K32.432"));
    g.curSuit = 0;
    EXPECT_TRUE(topHonourSuitTest(kHearts));
    EXPECT_FALSE(topHonourSuitTest(kDiamonds));
    g.curSuit = kHearts;
    EXPECT_TRUE(topHonourSuitTest(kDiamonds));
    g.curSuit = 0;
    EXPECT_TRUE(probeTopHonourSuits());
    ASSERT_TRUE(actWithHand("AJT2.432.K32.432"));
    g.curSuit = 0;
    EXPECT_FALSE(probeTopHonourSuits());  // spades are not probed
}

}  // namespace
