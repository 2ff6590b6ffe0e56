#include "engine/bidding/framework/late_call_suit_choices.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using LateCallSuitChoicesTest = AuctionTest;

// The first of spades, hearts, diamonds that none of our last bid, saved call D and recorded
// bid names; clubs when all three are named.
TEST_F(LateCallSuitChoicesTest, UnbidSuitLetter) {
    struct Row {
        const char* lastBid;
        const char* savedD;
        const char* recorded;
        char expected;
    };
    const std::vector<Row> rows = {
        {"1cS", "", "1cS", 's'},
        {"1sS", "2hN", "1sS", 'd'},
        {"2dN", "2hN", "1sS", 'c'},
        {"1tS", "2sN", "1tS", 'h'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.lastBid) + " " + r.savedD + " " + r.recorded);
        actAs(kSouth);
        setCall(g.nsLastBid, r.lastBid);
        setCall(g.nsSavedCallD, r.savedD);
        setCall(g.nsSavedCallA, r.recorded);
        EXPECT_EQ(unbidSuitLetter(), r.expected);
    }
}

// The double is made and counted at once; where the auction allows no double nothing is
// recorded.
TEST_F(LateCallSuitChoicesTest, DoubleAndCountCall) {
    calls(kNorth, {"1s", "2h"});
    actAs(kSouth);
    const std::int32_t stage = g.nsCallStage;
    doubleAndCountCall();
    EXPECT_EQ(g.auctionHistory.back(), "Db");
    EXPECT_EQ(g.nsCallStage, stage + 1);

    newBoard(kNorth);
    calls(kNorth, {"1s", "P"});
    actAs(kSouth);
    doubleAndCountCall();
    EXPECT_EQ(history(), "1s P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

using PartnersSuitStoppedTest = BiddingTest;

// A stopper in partner's last-call suit (the ace, K-x, Q-x-x), except a top ace while the hand
// holds two aces or more, which is kept for the slam; no suit when partner's last call is
// notrump or the record is not partner's. The current suit is put back.
TEST_F(PartnersSuitStoppedTest, StopperInPartnersSuit) {
    struct Row {
        const char* hand;
        const char* lastCall;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"A.KQ32.J5432.A32", "2sN", false},  // a singleton ace with two aces
        {"A.KQ32.J5432.K32", "2sN", true},   // the only ace
        {"K2.Q32.J543.A432", "2sN", true},
        {"Q2.K32.J543.A432", "2sN", false},
        {"Q32.K2.J543.A432", "2sN", true},
        {"A.KQ32.J5432.K32", "2tN", false},  // notrump names no suit
        {"A.KQ32.J5432.K32", "2sS", false},  // not partner's call
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hand) + " " + r.lastCall);
        ASSERT_TRUE(actWithHand(r.hand));
        setCall(g.nsLastCall, r.lastCall);
        g.curSuit = kClubs;
        EXPECT_EQ(partnersSuitStopped(), r.expected);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

using LastTwoSuitsTest = BiddingTest;

// The preference between our last call's suit and saved call D's: the longer in the hand; on
// equal length saved call D's when its suit holds at least the points of the suit current on
// entry, else the last call's. A pass as our last call holds less than notrump. The decided
// flag is set and the current suit put back.
TEST_F(LastTwoSuitsTest, ChooseLongerOfLastTwoSuits) {
    struct Row {
        const char* why;
        const char* hand;
        const char* lastCall;
        const char* savedD;
        Suit entry;  // the current suit on entry
        char expected;
    };
    const std::vector<Row> rows = {
        {"longer in the last call's suit", "K32.Q2.J432.5432", "3dN", "2hN", kDiamonds, 'd'},
        {"longer in saved D's suit", "K32.Q432.J2.5432", "3dN", "2hN", kDiamonds, 'h'},
        {"equal length and points", "K32.Q32.Q32.5432", "3dN", "2hN", kDiamonds, 'h'},
        {"equal length, more points in saved D's", "K32.A32.Q32.5432", "3dN", "2hN", kDiamonds,
         'h'},
        {"equal length, fewer points in saved D's", "K32.Q32.A32.5432", "3dN", "2hN", kDiamonds,
         'd'},
        {"equal length, the points of the entry suit", "AK32.Q32.432.543", "3dN", "2hN", kSpades,
         'd'},
        {"notrump holds no cards", "K32.Q2.J432.5432", "3tN", "2hN", kNoSuit, 'h'},
        {"a pass holds less than notrump", "AK32.Q32.432.543", "0b", "2tN", kSpades, 't'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ASSERT_TRUE(actWithHand(r.hand));
        setCall(g.nsLastCall, r.lastCall);
        setCall(g.nsSavedCallD, r.savedD);
        g.curSuit = r.entry;
        g.bidDecidedFlag = 0;
        char strain = ' ';
        chooseLongerOfLastTwoSuits(strain);
        EXPECT_EQ(strain, r.expected);
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(g.curSuit, r.entry);
    }
}

using HelpSuitAnswerTest = BiddingTest;

// A new suit to show is none of our last bid, saved calls A and E, the first void and the
// first singleton; clubs before diamonds; 'b' when all four are excluded.
TEST_F(HelpSuitAnswerTest, NewSuitOutsideBidsAndShortness) {
    struct Row {
        const char* hand;
        const char* lastBid;
        const char* savedA;
        const char* savedE;
        char expected;
    };
    const std::vector<Row> rows = {
        {"AK32.Q32.K32.432", "1sS", "1sS", "2hN", 'c'}, {"AK32.Q32.K32.432", "1sS", "1sS", "", 'h'},
        {"AK32.Q32.J65432.", "1sS", "2hN", "", 'd'},     // clubs void
        {"AKQ432.QJ5432.5.", "1sS", "2hN", "", 'b'},     // clubs void, diamond singleton
        {"AKQ43.QJ543.5.32", "2cN", "1hS", "1sS", 'b'},  // the singleton diamond last
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hand) + " " + r.lastBid + " " + r.savedA + " " + r.savedE);
        ASSERT_TRUE(actWithHand(r.hand));
        setCall(g.nsLastBid, r.lastBid);
        setCall(g.nsSavedCallA, r.savedA);
        setCall(g.nsSavedCallE, r.savedE);
        EXPECT_EQ(newSuitOutsideBidsAndShortness(), r.expected);
    }
}

// Exactly three cards of partner's suit headed by two of the ace, king and queen.
TEST_F(HelpSuitAnswerTest, ThreeCardTopHonoursInPartnersSuit) {
    struct Row {
        const char* hand;
        const char* lastCall;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"K32.AQJ43.AK2.32", "3dN", true},  {"K32.AQJ43.AQ2.32", "3dN", true},
        {"K32.AQJ43.KQ2.32", "3dN", true},  {"K32.AQJ43.KJ2.32", "3dN", false},
        {"K32.AQJ43.QJ2.32", "3dN", false}, {"K3.AQJ43.AK32.32", "3dN", false},  // four cards
        {"K32.AQJ43.AK2.32", "3tN", false},  // partner named no suit
        {"K32.AQJ43.AK2.32", "3dS", false},  // not partner's call
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hand) + " " + r.lastCall);
        ASSERT_TRUE(actWithHand(r.hand));
        setCall(g.nsLastCall, r.lastCall);
        EXPECT_EQ(threeCardTopHonoursInPartnersSuit(), r.expected);
    }
}

// The answer to partner's help-suit try is always our hearts: game with shortness or top
// honours in his suit, three (or the cheapest bid) with a suit headed by the jack or less, and
// with a middling holding game only with the points for it.
TEST_F(HelpSuitAnswerTest, HelpSuitTryStrain) {
    struct Row {
        const char* why;
        const char* hand;
        const char* lastCall;  // partner's try
        const char* lastBid;
        std::int32_t combined;
        char expectedLevel;
    };
    const std::vector<Row> rows = {
        {"void", "K32.AQJ432..K432", "3dN", "2hN", 0, '4'},
        {"singleton", "K32.AQJ43.2.K432", "3dN", "2hN", 0, '4'},
        {"A-K doubleton", "K32.AQJ43.AK.432", "3dN", "2hN", 0, '4'},
        {"king doubleton", "K32.AQJ43.K2.432", "3dN", "2hN", 0, '4'},
        {"K-Q-x", "K3.AQJ43.KQ2.432", "3dN", "2hN", 0, '4'},
        {"A-K-Q-x", "K3.AQJ4.AKQ2.432", "3dN", "2hN", 0, '4'},
        {"J-x-x below three hearts", "K32.AQJ43.J32.32", "3dN", "2hN", 30, '3'},
        {"J-x-x over his three spades", "J32.AQJ43.K32.32", "3sN", "2hN", 30, '1'},
        {"queen doubleton, partner's raise", "K32.AQJ43.Q2.432", "3dN", "2hN", 9, '3'},
        {"A-x-x, partner's raise, nine", "K32.AQJ43.A32.32", "3dN", "2hN", 9, '4'},
        {"A-x-x, partner's raise, eight", "K32.AQJ43.A32.32", "3dN", "2hN", 8, '3'},
        {"K-J-x, partner's raise, seven", "K32.AQJ43.KJ2.32", "3dN", "2hN", 7, '4'},
        {"K-J-x, partner's raise, six", "K32.AQJ43.KJ2.32", "3dN", "2hN", 6, '3'},
        {"Q-10-x-x after our clubs, fifteen", "K3.AQJ43.QT32.32", "3dN", "3cS", 15, '4'},
        {"Q-10-x-x after our clubs, fourteen", "K3.AQJ43.QT32.32", "3dN", "3cS", 14, '3'},
        {"Q-9-x-x after our clubs: never game", "K3.AQJ43.Q932.32", "3dN", "3cS", 30, '3'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ASSERT_TRUE(actWithHand(r.hand));
        setCall(g.nsLastCall, r.lastCall);
        setCall(g.nsLastBid, r.lastBid);
        setCurrentCall(r.lastCall);
        g.sideHighestSuitNamed[1] = 'h';
        g.combinedPoints = r.combined;
        g.newBidLevel = '0';
        g.bidDecidedFlag = 0;
        clearOurJumpBid();
        EXPECT_EQ(helpSuitTryStrain(), 'h');
        EXPECT_EQ(g.newBidLevel, r.expectedLevel);
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, r.expectedLevel == '4');
    }
}

// Partner's notrump names no help suit, and with no suit of ours named there is nothing to
// answer in: ' ', with the level and the decided flag left alone.
TEST_F(HelpSuitAnswerTest, HelpSuitTryStrainWithoutASuit) {
    struct Row {
        const char* lastCall;
        char highSuit;
    };
    const std::vector<Row> rows = {{"3tN", 'h'}, {"3dN", 'b'}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.lastCall) + " " + r.highSuit);
        ASSERT_TRUE(actWithHand("K32.AQJ43.2.K432"));
        setCall(g.nsLastCall, r.lastCall);
        setCall(g.nsLastBid, "2hN");
        setCurrentCall(r.lastCall);
        g.sideHighestSuitNamed[1] = r.highSuit;
        g.newBidLevel = '0';
        g.bidDecidedFlag = 0;
        EXPECT_EQ(helpSuitTryStrain(), ' ');
        EXPECT_EQ(g.newBidLevel, '0');
        EXPECT_EQ(g.bidDecidedFlag, 0);
    }
}

}  // namespace
