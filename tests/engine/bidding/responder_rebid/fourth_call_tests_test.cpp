#include "engine/bidding/responder_rebid/fourth_call_tests.h"

#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using FourthCallTestsTest = BiddingTest;

// The two suits neither side has named: the longer, the higher on equal length, 'b' unless our
// first suit and their last bid are two different suits; decided is set in every case.
TEST_F(FourthCallTestsTest, LongerRemainingSuit) {
    struct Case {
        std::string_view hand;
        std::string_view ourA;
        std::string_view theirBid;
        char expected;
    };
    const Case cases[] = {
        {"AK432.Q5432.2.32", "1cS", "1dE", 's'},  // spades and hearts five each: spades
        {"32.AK5432.32.432", "1cS", "1dE", 'h'},  // six hearts, two spades
        {"A32.32.KQ32.5432", "1sS", "1hE", 'd'},  // four of each minor: diamonds
        {"A2.3.KQ32.876542", "1sS", "1hE", 'c'},  // six clubs
        {"AK2.32.KQ32.5432", "1dS", "2cE", 's'},  // spades 3, hearts 2
        {"2.AK32.KQ32.5432", "1dS", "2cE", 'h'},
        {"AK432.Q5432.2.32", "1hS", "2hE", 'b'},  // the same suit
        {"AK432.Q5432.2.32", "1tS", "2dE", 'b'},  // our notrump
        {"AK432.Q5432.2.32", "1cS", "", 'b'},     // they have not bid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallA, c.ourA);
        setCall(g.ewLastBid, c.theirBid);
        Flag decided = 0;
        EXPECT_EQ(longerRemainingSuit(decided), c.expected);
        EXPECT_EQ(decided, 1);
    }
}

// A-K-Q-J in a suit other than partner's last strain.
TEST_F(FourthCallTestsTest, SolidSideSuit) {
    struct Case {
        std::string_view hand;
        std::string_view partnersCall;
        bool expected;
    };
    const Case cases[] = {
        {"AKQJ.32.5432.432", "2hN", true},
        {"AKQJ.32.5432.432", "2sN", false},  // the solid suit is partner's
        {"AKQT2.32.5432.43", "2hN", false},  // the ten fourth
        {"32.5432.432.AKQJ", "2sN", true},   // clubs
        {"32.5432.AKQJ.432", "2dN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.partnersCall);
        EXPECT_EQ(sideSuitHeadedByAceToJack(), c.expected);
    }
}

// Over our minor: the cheapest suit above it that the hand stops; curSuit is kept.
TEST_F(FourthCallTestsTest, CheapestStoppedSuitAboveMinor) {
    struct Case {
        std::string_view hand;
        char ourSuit;
        char expected;
    };
    const Case cases[] = {
        {"A32.432.432.5432", 'c', 's'},  // only a spade stopper
        {"A32.K32.432.5432", 'c', 'h'},  // hearts before spades
        {"A32.K32.A32.5432", 'c', 'd'},  // diamonds first over clubs
        {"A32.K32.A32.5432", 'd', 'h'},  // over diamonds, diamonds are not tried
        {"432.432.AK2.5432", 'd', '0'},  // no major stopped
        {"A32.K32.A32.5432", 'h', '0'},  // a major agreed
        {"A32.K32.A32.5432", 'b', '0'},  // no suit agreed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        g.sideHighestSuitNamed = {kNoStrain, kNoStrain, kNoStrain};
        if (c.ourSuit != kNoStrain) raiseOurHighestSuitBid(c.ourSuit);
        g.curSuit = kClubs;
        EXPECT_EQ(cheapestStoppedSuitAboveMinor(), c.expected);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

// The suits below partner's strain held without the ace, their controls not yet shown.
TEST_F(FourthCallTestsTest, LowerSuitsLackFirstRoundControl) {
    struct Case {
        std::string_view hand;
        std::string_view partnersCall;
        Suit shown;  // a suit whose first-round control has been shown; 0 none
        bool expected;
    };
    const Case cases[] = {
        {"A432.KQ32.K32.32", "3hN", kNoSuit, true},
        {"A432.KQ32.A32.32", "3hN", kNoSuit, false},  // the diamond ace
        {"A432.KQ432.K432.", "3hN", kNoSuit, false},  // a club void fails
        {"A432.KQ32.K32.32", "3hN", kClubs, false},   // clubs' control shown
        {"A432.KQ32.K32.32", "3hN", kSpades, true},   // spades are above hearts
        {"A432.KQ32.K32.32", "3sN", kNoSuit, true},
        {"Q432.AQ32.K32.32", "3sN", kNoSuit, false},  // the heart ace
        {"A432.KQ32.K32.32", "3dN", kNoSuit, true},
        {"A432.KQ32.K32.A2", "3dN", kNoSuit, false},
        {"A432.KQ32.K32.32", "3dN", kClubs, false},
        {"A432.KQ32.K32.32", "3dN", kDiamonds, true},  // diamonds are partner's
        {"A432.KQ32.K32.32", "3cN", kNoSuit, false},   // nothing below clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.partnersCall);
        ASSERT_TRUE(actWithHand(c.hand));
        g.firstRoundControls = {0, 1, 1, 1, 1};
        if (c.shown != kNoSuit) g.firstRoundControls[suitIndexSHDC(c.shown)] = 0;
        setCall(g.nsLastCall, c.partnersCall);
        EXPECT_EQ(lowerSuitsLackFirstRoundControl(), c.expected);
    }
}

// Partner's 4C (Gerber) or 4NT (Blackwood) is answered by steps, the call made, marked decided
// and kept as our saved call E; after his 4S nothing happens.
TEST_F(FourthCallTestsTest, ReplyToPartnersAceAsk) {
    struct Case {
        std::string_view ask;
        std::string_view call;  // "" no call
    };
    const Case cases[] = {{"4cN", "4h"}, {"4tN", "5d"}, {"4sN", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 1;
        ASSERT_TRUE(actWithHand("AQ32.KQ2.KQ2.KJ2"));
        setCall(g.nsLastCall, c.ask);
        setCall(g.nsLastBid, c.ask);
        setCurrentCall(c.ask);
        g.auctionHistory = {std::string(c.ask.substr(0, 2))};
        g.bidDecidedFlag = 0;
        Flag decided = 0;
        replyToPartnersAceAsk(decided);
        EXPECT_EQ(decided, c.call.empty() ? 0 : 1);
        EXPECT_EQ(g.bidDecidedFlag, c.call.empty() ? 0 : 1);
        EXPECT_EQ(g.auctionHistory.size(), c.call.empty() ? 1u : 2u);
        if (!c.call.empty()) {
            EXPECT_EQ(g.auctionHistory.back(), c.call);
            EXPECT_EQ(callText(g.nsSavedCallE).substr(0, 2), c.call);
        }
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
