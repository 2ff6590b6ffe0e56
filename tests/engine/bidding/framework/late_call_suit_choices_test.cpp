#include "engine/bidding/framework/late_call_suit_choices.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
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

}  // namespace
