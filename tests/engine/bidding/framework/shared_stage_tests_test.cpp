// The small tests the rule sets share with the opening and rebid stages: stoppers in the suits
// nobody named, the length for the current call's level, the slam bid by steps, the new-suit
// choice and the splinter; South's hand in PBN (spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/opening/two_suiter_tricks.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using SharedStageTest = BiddingTest;

TEST_F(SharedStageTest, FirstUnbidSuitStoppedWithEverySuitNamedIsFalse) {
    ASSERT_TRUE(actWithHand("A32.K32.Q432.432"));
    g.curSuit = kHearts;
    for (std::size_t i = 1; i <= 4; ++i) g.suitBidInAuction[i] = 1;
    EXPECT_FALSE(firstUnbidSuitStopped());
    EXPECT_EQ(g.curSuit, kHearts);
    // Spades and hearts named: diamonds (Q-x-x-x) come before clubs.
    g.suitBidInAuction[3] = 0;
    g.suitBidInAuction[4] = 0;
    EXPECT_TRUE(firstUnbidSuitStopped());
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(SharedStageTest, LengthCoversTheCallLevel) {
    ASSERT_TRUE(actWithHand("A32.K5432.Q432.4"));
    struct Case {
        const char* call;
        bool covers;
    };
    const std::vector<Case> cases = {
        {"1hE", true},  {"1sE", false}, {"2hE", true}, {"3sE", true},
        {"4cE", false}, {"5cE", true},  {"3tE", true}, {"6hE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        setCurrentCall(c.call);
        EXPECT_EQ(lengthCoversCallLevel(), c.covers);
    }
}

TEST_F(SharedStageTest, SixLevelSlamBidAnswersTheGrandSlamForceInSteps) {
    // Advanced: A-K-Q of the agreed hearts is the top step, six spades.
    ASSERT_TRUE(actWithHand("32.AKQ32.432.432"));
    g.levelAdvanced = 1;
    g.sideHighestSuitNamed[1] = 'h';
    setCurrentCall("5tN");
    g.auctionHistory = {"1h", "P", "3h", "P", "5t", "P"};
    char strain = 'b';
    Flag decided = 0;
    sixLevelSlamBid(strain, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(g.auctionHistory.back(), "6s");
}

TEST_F(SharedStageTest, LongestUnnamedSuitChoice) {
    struct Case {
        const char* name;
        const char* hand;
        const char* ourBid;
        std::int32_t points;
        char strain;  // 'x': nothing chosen
    };
    // Partner's 1S and our last bid: spades and our suit named.
    const std::vector<Case> cases = {
        {"four hearts and four clubs: clubs", "32.AK32.432.AQ32", "1dS", 19, 'c'},
        {"five hearts and five clubs: hearts", "2.AK432.32.AQ543", "1dS", 19, 'h'},
        {"over our diamonds a weak hand still names clubs", "AK432.32.AK32.32", "1dS", 12, 'c'},
        {"over our clubs a weak hand names nothing", "AK432.32.AK32.32", "1cS", 12, 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourBid);
        setCall(g.nsLastCall, "1sN");
        g.bidderPoints = c.points;
        Flag decided = 1;
        char strain = 'x';
        chooseLongestUnnamedSuit(decided, strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(decided, c.strain == 'x' ? 0 : 1);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

TEST_F(SharedStageTest, BothOtherSuitsStoppedNeedsTwoDifferentSuitsAndRealStoppers) {
    ASSERT_TRUE(actWithHand("A32.K32.J32.K432"));
    setCall(g.nsSavedCallA, "1sN");
    setCall(g.nsLastBid, "2hN");
    g.curSuit = kSpades;
    // Clubs K-x-x-x stop; diamonds J-x-x do not (the jack needs three more cards).
    EXPECT_FALSE(bothOtherSuitsStopped());
    EXPECT_EQ(g.curSuit, kSpades);
    setCall(g.nsLastBid, "2sN");  // the same suit twice
    EXPECT_FALSE(bothOtherSuitsStopped());
}

TEST_F(SharedStageTest, GameLevelOfOurSuitRefusesAboveIt) {
    ASSERT_TRUE(actWithHand("A32.K32.J32.K432"));
    setCall(g.nsLastCall, "3hN");
    setCurrentCall("3sE");
    g.newBidLevel = '1';
    setGameLevelForOurSuit(false);
    EXPECT_EQ(g.newBidLevel, '4');
    EXPECT_EQ(g.keepContractMark, 0);
    setCurrentCall("5cE");
    g.newBidLevel = '1';
    setGameLevelForOurSuit(false);
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(g.keepContractMark, 1);
}

TEST_F(SharedStageTest, SplinterLevelByOurSuitAndTheShortSuit) {
    struct Case {
        const char* name;
        const char* hand;
        const char* ours;
        char strain;
        char level;
    };
    const std::vector<Case> cases = {
        {"our diamonds, a club singleton: 4C", "A432.K432.K432.2", "1dN", 'c', '4'},
        {"our hearts, a spade singleton: 3S", "2.K432.K432.A432", "1hN", 's', '3'},
        {"our spades, a heart singleton: 4H", "K432.2.K432.A432", "1sN", 'h', '4'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.ours);
        setCurrentCall(c.ours);
        g.weakJumpOvercallLetter() = ' ';
        Flag decided = 0;
        char strain = 'b';
        chooseSplinterBid(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

TEST_F(SharedStageTest, TopTenCountNeedsTheQueenOnTop) {
    // K-J-10-9-8: three tens or better (the nine does not count); J-10-9-8-7: headed too low.
    ASSERT_TRUE(actWithHand("KJT98.JT987.32.2"));
    EXPECT_EQ(topTenCount(kSpades), 3);
    EXPECT_EQ(topTenCount(kHearts), 0);
}

}  // namespace

namespace {

// The second-round control to show after our last call: a king on top or at most one card,
// in spades or hearts after spades, in diamonds or clubs after a minor with a major agreed.
TEST_F(SharedStageTest, SecondRoundCueAfterOurLastCall) {
    struct Case {
        const char* why;
        const char* hand;
        const char* lastCall;  // our side's last call, also the current call
        char top;              // our highest suit named
        char cue;
    };
    const std::vector<Case> cases = {
        {"after spades, our spades agreed: the king of spades", "K5432.Q32.A2.A32", "3sN", 's',
         's'},
        {"spades headed by the queen: the king of hearts", "Q5432.K32.A2.A32", "3sN", 's', 'h'},
        {"no king on top and no shortness: none", "Q5432.Q32.A2.A32", "3sN", 's', 'b'},
        {"a major agreed and the four level reached: none", "Q5432.K32.A2.A32", "4sN", 's', 'b'},
        {"a minor agreed reaches the four level: hearts", "Q5432.K32.A2.A32", "4sN", 'd', 'h'},
        {"after clubs with the club king: clubs", "AQ32.AQ432.32.K2", "3cN", 'h', 'c'},
        {"after clubs with a diamond singleton: diamonds", "AQ32.AQ432.2.K32", "3cN", 'h', 'd'},
        {"after clubs without the club king: none", "AQ32.AQ432.K2.Q2", "3cN", 'h', 'b'},
        {"five clubs, our diamonds agreed, the club king: clubs", "A2.A32.AQ5432.K2", "5cN",
         'd', 'c'},
        {"after hearts: none", "AQ32.K5432.K2.K2", "3hN", 'h', 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.lastCall);
        setCurrentCall(c.lastCall);
        g.sideHighestSuitNamed[1] = c.top;
        EXPECT_EQ(secondRoundCueAfterLastCall(), c.cue);
    }
}

}  // namespace
