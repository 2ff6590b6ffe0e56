#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/honours.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using FifthCallSharedTest = BiddingTest;

// A side suit of three or more headed by the jack (or, strictly, the queen) is weak; our
// highest suit is never looked at.
TEST_F(FifthCallSharedTest, WeakThreeCardSideSuit) {
    struct Case {
        std::string_view hand;
        std::string_view ourSuit;  // our side's highest suit, as the last bid naming it
        bool strict;
        bool expected;
    };
    const Case cases[] = {
        {"AKQ32.J32.AK.K32", "", false, true},     // J-x-x of hearts
        {"AKQ32.Q32.AK.K32", "", false, false},    // Q-x-x is not weak
        {"AKQ32.Q32.AK.K32", "", true, true},      // ... unless strictly
        {"AKQ32.K32.AK.K32", "", true, false},     // K-x-x never
        {"AKQ32.KQ.A32.Q32", "", false, false},    // only the clubs' Q-x-x: not weak
        {"J32.AKQ32.AK.K32", "1sN", false, false}, // J-x-x of our own spades
        {"J32.AKQ32.AK.K32", "1hN", false, true},  // ... counts when hearts are ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.ourSuit));
        ASSERT_TRUE(actWithHand(c.hand));
        if (!c.ourSuit.empty()) {
            setCall(g.nsLastBid, c.ourSuit);
            g.sideHighestSuitNamed[1] = c.ourSuit[1];
        }
        EXPECT_EQ(weakThreeCardSideSuit(c.strict), c.expected);
    }
}

// Their last bid against our saved call A: by level first, then by strain c < d < h < s < t;
// the same call does not outrank.
TEST_F(FifthCallSharedTest, TheirLastBidOutranksSavedCallA) {
    struct Case {
        std::string_view theirs;
        std::string_view savedA;
        bool expected;
    };
    const Case cases[] = {
        {"3cE", "2sN", true}, {"2sE", "2hN", true}, {"2tE", "2sN", true},
        {"2hE", "2sN", false}, {"2sE", "2sN", false}, {"2tE", "3cN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theirs) + " over " + std::string(c.savedA));
        ASSERT_TRUE(actWithHand("AKQ32.J32.AK.K32"));
        setCall(g.ewLastBid, c.theirs);
        setCall(g.nsSavedCallA, c.savedA);
        EXPECT_EQ(theirLastBidOutranksSavedCallA(), c.expected);
    }
}

// The ace of the one control still open; two open controls answer 'b' even with both aces.
TEST_F(FifthCallSharedTest, AceOfOnlyUncontrolledSuit) {
    struct Case {
        std::string_view hand;
        std::vector<char> shown;  // the suits whose control is already shown
        char expected;
    };
    const Case cases[] = {
        {"KQ32.AJ32.A2.K32", {'s', 'd', 'c'}, 'h'},
        {"KQ32.KJ32.A2.A32", {'s', 'd', 'c'}, 'b'},  // hearts open, but no ace there
        {"KQ32.AJ32.A2.K32", {'s', 'c'}, 'b'},       // hearts and diamonds both open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand));
        ASSERT_TRUE(actWithHand(c.hand));
        for (const char suit : {'s', 'h', 'd', 'c'}) {
            ASSERT_EQ(suitControlFlagByLetter(suit), 1) << suit;
        }
        for (const char suit : c.shown) clearSuitControlFlag(suit);
        EXPECT_EQ(aceOfOnlyUncontrolledSuit(), c.expected);
    }
}

// After our spades and hearts the better of the minors by top card, the higher-ranking on
// equal tops; without two suits of ours, a singleton; else nothing or a pass.
TEST_F(FifthCallSharedTest, UnbidSuitByTopCardRule) {
    struct Case {
        std::string why;
        std::string_view hand;
        std::string_view ourHigh;  // our highest suit named ("" none)
        std::string_view lastBid;
        std::string expected;      // the call made, "" none
        char level;                // the current bid's level
        std::string_view theirs;   // the opponents' last bid
    };
    const std::vector<Case> cases = {
        {"K-x of clubs, K-x-x of diamonds: diamonds", "AQ32.KQ32.K32.K2", "s", "2hS", "3d", '2', ""},
        {"the ace of clubs beats the king of diamonds", "KQ32.KQ32.K32.A2", "s", "2hS", "3c", '2', ""},
        {"no two suits of ours: the singleton", "AQ432.KQ32.K32.2", "", "2hS", "3c", '2', ""},
        {"no singleton, partner made our last bid: nothing", "AQ32.KQ32.K32.32", "", "2hN", "", '2', ""},
        {"our own bid at the three level, their diamonds unstopped: a pass", "AQ32.KQ32.32.K32",
         "", "3hS", "P", '3', "2dE"},
        {"... their diamonds stopped: nothing", "AQ32.KQ32.K32.32", "", "3hS", "", '3', "2dE"},
        {"... a strong side: nothing", "AQ32.KQ32.32.K32", "", "3hS", "", '3', "2dE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        g.callLevel = c.level;
        g.callStrain = 'h';
        g.combinedPoints = c.why.find("strong") != std::string::npos ? 22 : 20;
        setCall(g.ewLastBid, c.theirs);
        g.callBidder = c.lastBid[2];
        g.auctionHistory = {"1s", "P", "2h", "P"};
        setCall(g.nsLastBid, c.lastBid);
        if (!c.ourHigh.empty()) g.sideHighestSuitNamed[1] = c.ourHigh[0];
        g.newBidLevel = '1';
        const std::size_t before = g.auctionHistory.size();
        unbidSuitByTopCardRule();
        EXPECT_EQ(g.auctionHistory.size() > before ? g.auctionHistory.back() : "", c.expected);
    }
}

// Each suit's control is in order: an open control held by the ace or a void, a shown control
// without the ace, or an open control in our saved call A's own suit.
TEST_F(FifthCallSharedTest, EverySuitControlCheck) {
    struct Case {
        std::string_view hand;
        std::string_view savedA;
        std::vector<char> shown;  // the suits whose control is already shown
        bool expected;
    };
    const Case cases[] = {
        {"A432.A432.A32.32", "1cN", {}, true},     // clubs open but ours
        {"A432.A432.A32.32", "1dN", {}, false},    // clubs open, no ace, not ours
        {"A432.A432..65432", "1cN", {}, true},    // a void holds diamonds
        {"A432.K432.A32.32", "1hN", {'c'}, true},  // clubs shown without the ace
        {"A432.A432.A32.32", "1cN", {'s'}, false}, // the ace of spades, shown already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.savedA));
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsSavedCallA, c.savedA);
        for (const char suit : c.shown) clearSuitControlFlag(suit);
        EXPECT_EQ(everySuitControlCheck(), c.expected);
    }
}

// Our last call repeats our recorded major with two or more cards in it; a hand whose longest
// suit is not a minor needs diamonds as the top suit of an equal two-suiter.
TEST_F(FifthCallSharedTest, LastCallRepeatsRecordedSuit) {
    struct Case {
        std::string_view hand;
        std::string_view lastCall;
        std::string_view savedA;
        bool expected;
    };
    const Case cases[] = {
        {"K2.Q32.32.AKJ432", "3hN", "1hN", true},
        {"K2.Q32.32.AKJ432", "3sN", "1hN", false},  // not the recorded major
        {"K2.2.432.AKJ5432", "3hN", "1hN", false},  // a singleton heart
        {"K2.Q32.32.AKJ432", "3tN", "1tN", false},  // notrump is no major
        {"KQJ432.Q32.32.A2", "3hN", "1hN", false},  // longest spades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.lastCall));
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.lastCall);
        setCall(g.nsSavedCallA, c.savedA);
        EXPECT_EQ(lastCallRepeatsRecordedSuit(), c.expected);
    }
}

// Our minor as our last bid and a major as our last call leave two suits: both must be stopped
// (an ace, K-x or Q-x-x).
TEST_F(FifthCallSharedTest, OtherTwoSuitsStopped) {
    struct Case {
        const char* why;
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        bool expected;
    } const cases[] = {
        {"clubs then hearts: diamonds and spades held", "K3.5432.A32.5432", "1cN", "1hS", true},
        {"clubs then spades: hearts open", "K3.5432.A32.5432", "1cN", "1sS", false},
        {"diamonds then spades: clubs and hearts held", "432.KJ3.432.A432", "1dN", "1sS", true},
        {"diamonds then hearts: spades open", "432.KJ3.432.A432", "1dN", "1hS", false},
        {"clubs then notrump: no two suits", "K3.KJ3.A32.Q5432", "1cN", "1tS", false},
        {"a major bid: no two suits", "K3.KJ3.A32.Q5432", "1hN", "1sS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsLastCall, c.lastCall);
        EXPECT_EQ(otherTwoSuitsStopped(), c.expected);
    }
}

}  // namespace
