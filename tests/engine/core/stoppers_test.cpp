#include "engine/core/stoppers.h"

#include <string>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South acts throughout: "our" records are North-South's, "theirs" East-West's.
using StoppersTest = BiddingTest;

// A hand with the given spades, filled up with hearts from the top.
std::string handWithSpades(const std::string& spades) {
    return spades + "." + std::string("AKQJT98765432").substr(0, 13 - spades.size()) + "..";
}

// ---- Stoppers -----------------------------------------------------------------------------------

TEST_F(StoppersTest, StoppersOfOneSuitByItsHoldings) {
    const struct {
        const char* spades;
        bool stopper;
        bool withJack;
    } cases[] = {
        {"A", true, true},       {"K2", true, true},     {"K", false, false},
        {"Q32", true, true},     {"Q2", false, false},   {"J432", false, true},
        {"J32", false, false},   {"T987", false, false}, {"", false, false},
        {"AKQJT", true, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(handWithSpades(c.spades)));
        EXPECT_EQ(suitStopper(1), c.stopper) << c.spades;
        EXPECT_EQ(suitStopperWithJack(1), c.withJack) << c.spades;
        g.curSuit = 1;
        EXPECT_EQ(currentSuitStopped(), c.withJack) << c.spades;
    }
    for (int outside : {0, -1, 5}) {
        EXPECT_FALSE(suitStopper(outside));
        EXPECT_FALSE(suitStopperWithJack(outside));
        g.curSuit = outside;
        EXPECT_FALSE(currentSuitStopped());
    }
}

TEST_F(StoppersTest, StoppedSuitCountLeavesOutOurLastCallsSuit) {
    ASSERT_TRUE(actWithHand("A32.K2.Q432.J432"));  // every suit stopped, clubs by J-x-x-x
    g.curSuit = 2;
    EXPECT_EQ(stoppedSuitCount(true), 4);
    EXPECT_EQ(stoppedSuitCount(false), 4);  // no last call
    setCall(g.nsLastCall, "1hS");
    EXPECT_EQ(stoppedSuitCount(false), 3);
    EXPECT_EQ(stoppedSuitCount(true), 4);
    setCall(g.nsLastCall, "1tS");  // notrump leaves out nothing
    EXPECT_EQ(stoppedSuitCount(false), 4);
    EXPECT_EQ(g.curSuit, 2);

    ASSERT_TRUE(actWithHand("A432.K.Q2.J65432"));  // a bare king, Q-x: spades and clubs only
    EXPECT_EQ(stoppedSuitCount(true), 2);
}

// Partner's last call names hearts: K-x and Q-x-x stop it, J-x-x-x too; x-x and J-x-x do not.
// A notrump call names no suit to stop. curSuit is left where it was.
TEST_F(StoppersTest, PartnersLastCallSuitStopped) {
    struct Case {
        const char* hand;
        const char* partnersCall;
        bool stopped;
    } const cases[] = {
        {"AK32.K3.Q432.432", "2hN", true},   {"AK3.Q43.Q432.432", "2hN", true},
        {"AK3.J432.Q43.432", "2hN", true},   {"AK32.32.KQ432.32", "2hN", false},
        {"AK32.J43.Q432.43", "2hN", false},  {"AK32.K3.Q432.432", "2tN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " / " + c.partnersCall);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.partnersCall);
        g.curSuit = kClubs;
        EXPECT_EQ(partnerLastCallSuitStopped(), c.stopped);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(StoppersTest, StoppedUnbidSuitsAndTheOnlyUnbidSuitReadTheMarksAsTheyStand) {
    ASSERT_TRUE(actWithHand("A432.K.Q2.J65432"));
    g.curSuit = 4;
    EXPECT_EQ(countStoppedUnbidSuits(), 2);
    g.suitBidInAuction[1] = 1;  // spades bid (marks are spades, hearts, diamonds, clubs)
    EXPECT_EQ(countStoppedUnbidSuits(), 1);
    g.suitBidInAuction[4] = 1;  // clubs bid
    EXPECT_EQ(countStoppedUnbidSuits(), 0);
    EXPECT_EQ(g.curSuit, 4);
    // The marks are not refreshed from the records.
    setCall(g.ewLastBid, "1hE");
    EXPECT_EQ(g.suitBidInAuction[2], 0);

    const struct {
        int spades, hearts, diamonds, clubs;
        int expected;
    } cases[] = {
        {1, 1, 1, 0, 3},  // only clubs unbid: suit 3, though stored last
        {1, 1, 0, 1, 4},  // only diamonds
        {0, 1, 1, 1, 1},
        {1, 0, 1, 1, 2},
        {1, 0, 0, 1, 0},  // two unbid suits
        {1, 1, 1, 1, 0},  // none
    };
    for (const auto& c : cases) {
        g.suitBidInAuction[1] = c.spades;
        g.suitBidInAuction[2] = c.hearts;
        g.suitBidInAuction[3] = c.diamonds;
        g.suitBidInAuction[4] = c.clubs;
        EXPECT_EQ(onlyUnbidSuitIndex(), c.expected);
    }
}

// ---- The suits bid in the auction ---------------------------------------------------------------

struct MarkCase {
    const char* name;
    const char* ourLastBid;
    const char* ourA;
    const char* ourD;
    const char* ourE;
    const char* ourF;
    const char* theirLastBid;
    const char* theirA;
    const char* theirD;
    const char* theirE;
    bool newMinorForcing;
    bool weakTwos;
    bool stayman;
    const char* marked;  // suits marked, from "shdc"
};

TEST_F(StoppersTest, MarkSuitsBidBySideTellsArtificialCallsApart) {
    const MarkCase cases[] = {
        {"nothing bid", "   ", "   ", "   ", "   ", "   ", "   ", "   ", "   ", "   ", false,
         false, false, ""},
        {"natural suits", "1sN", "   ", "   ", "   ", "   ", "2hE", "   ", "   ", "   ", false,
         false, false, "sh"},
        {"their saved calls", "   ", "   ", "   ", "   ", "   ", "   ", "   ", "2cW", "3dE", false,
         false, false, "dc"},
        {"our saved calls", "   ", "   ", "3dS", "   ", "2cN", "   ", "   ", "   ", "   ", false,
         false, false, "dc"},
        {"new minor forcing in clubs", "2hN", "1dN", "1tN", "2cS", "   ", "3cE", "   ", "   ",
         "   ", true, false, false, "hd"},
        {"clubs natural without the convention", "2hN", "1dN", "1tN", "2cS", "   ", "   ",
         "   ", "   ", "   ", false, false, false, "hdc"},
        {"new minor forcing in diamonds", "2sN", "1cN", "1tN", "2dS", "   ", "   ", "   ",
         "   ", "   ", true, false, false, "sc"},
        {"strong 2C and the waiting 2D", "2cN", "2dS", "   ", "   ", "   ", "   ", "   ",
         "   ", "   ", false, true, false, ""},
        {"2C and 2D natural without weak twos", "2cN", "2dS", "   ", "   ", "   ", "   ",
         "   ", "   ", "   ", false, false, false, "dc"},
        {"strong 2C, clubs named by the opponents", "2cN", "2dS", "   ", "   ", "   ", "3cE",
         "   ", "   ", "   ", false, true, false, "c"},
        {"Stayman 2C", "1tN", "2cS", "   ", "   ", "   ", "   ", "   ", "   ", "   ", false,
         false, true, ""},
        {"Stayman 2C, then clubs", "2tN", "2cS", "3cS", "   ", "   ", "   ", "   ", "   ",
         "   ", false, false, true, "c"},
        {"2C without Stayman", "1tN", "2cS", "   ", "   ", "   ", "   ", "   ", "   ", "   ",
         false, false, false, "c"},
    };
    for (const MarkCase& c : cases) {
        for (int slot = 1; slot <= 4; ++slot) g.suitBidInAuction[slot] = 0;
        setCall(g.nsLastBid, c.ourLastBid);
        setCall(g.nsSavedCallA, c.ourA);
        setCall(g.nsSavedCallD, c.ourD);
        setCall(g.nsSavedCallE, c.ourE);
        setCall(g.nsSavedCallF, c.ourF);
        setCall(g.ewLastBid, c.theirLastBid);
        setCall(g.ewSavedCallA, c.theirA);
        setCall(g.ewSavedCallD, c.theirD);
        setCall(g.ewSavedCallE, c.theirE);
        g.nsNwMinor = c.newMinorForcing;
        g.nsTwoWeakBid = c.weakTwos;
        g.nsAskedStayman = c.stayman;
        markSuitsBidBySide();
        const std::string marked = c.marked;
        const char order[] = {'s', 'h', 'd', 'c'};  // the marks' own order
        for (int slot = 1; slot <= 4; ++slot) {
            const bool expected = marked.find(order[slot - 1]) != std::string::npos;
            EXPECT_EQ(g.suitBidInAuction[slot], expected ? 1 : 0)
                << c.name << ": " << order[slot - 1];
        }
    }
}

TEST_F(StoppersTest, MarksOnlyGrowDuringADeal) {
    setCall(g.nsLastBid, "1sN");
    markSuitsBidBySide();
    setCall(g.nsLastBid, "2hN");
    markSuitsBidBySide();
    EXPECT_EQ(g.suitBidInAuction[1], 1);
    EXPECT_EQ(g.suitBidInAuction[2], 1);
    // The next deal clears them.
    ASSERT_TRUE(dealFromPbn("N:- - - -"));
    EXPECT_EQ(g.suitBidInAuction[1], 0);
}

TEST_F(StoppersTest, VoidInUnbidSuitRefreshesTheMarks) {
    ASSERT_TRUE(actWithHand("AK432.KQ43.5432."));
    EXPECT_TRUE(voidInUnbidSuit());
    setCall(g.ewLastBid, "1cE");  // the opponents bid our void
    EXPECT_FALSE(voidInUnbidSuit());
    EXPECT_EQ(g.suitBidInAuction[4], 1);
}

TEST_F(StoppersTest, UnsafeDoubletonsInAnUnbidSuit) {
    const struct {
        const char* hearts;
        bool unsafe;
    } cases[] = {
        {"32", true},  {"J2", true},  {"T2", true},  {"AQ", true},  {"KQ", true},
        {"KJ", true},  {"QJ", true},  {"AK", false}, {"AJ", false}, {"A2", false},
        {"K2", false}, {"Q2", false},
    };
    for (const auto& c : cases) {
        const std::string hand = std::string("A432.") + c.hearts + ".K432.Q32";
        ASSERT_TRUE(actWithHand(hand));
        EXPECT_EQ(hasUnsafeDoubletonInUnbidSuit(), c.unsafe) << c.hearts;
        setCall(g.nsLastBid, "1hN");  // once hearts are bid the doubleton does not matter
        EXPECT_FALSE(hasUnsafeDoubletonInUnbidSuit()) << c.hearts;
    }
}

}  // namespace
