#include "engine/bidding/framework/late_call_suit_choices.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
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

}  // namespace
