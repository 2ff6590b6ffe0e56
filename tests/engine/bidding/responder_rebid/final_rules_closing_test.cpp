#include <cstdint>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesClosingTest = FinalRulesGroupsTest;

// Partner's 1NT rebid after 1c 1s, a balanced hand: 3NT as a jump bid with 10 under a 12-14
// notrump, with 12 otherwise; else notrump at the level already held.
TEST_F(FinalRulesClosingTest, NotrumpRaiseOfPartnersOneNotrump) {
    struct Row {
        const char* hand;
        Flag weakNotrump;
        const char* call;
        Flag jumpBid;
    };
    const Row rows[] = {
        {"KQ32.Q32.K32.J32", 1, "3t", 1},  // 11
        {"KQ32.Q32.K32.J32", 0, "2t", 0},  // 11
        {"KQ32.Q32.K32.Q32", 0, "3t", 1},  // 12
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 11, 11);
        g.nsT12To14 = row.weakNotrump;
        auctionSoFar({"1c", "P", "1s", "P", "1t", "P"});
        ourRecords("1tN", "1cN", "1tN");
        g.newBidLevel = '2';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << int{row.weakNotrump};
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << row.hand << ' ' << int{row.weakNotrump};
    }
}

// Partner's 1NT rebid with a seven-card suit: the suit at the cheapest level.
TEST_F(FinalRulesClosingTest, SevenCardSuitOverPartnersOneNotrump) {
    southHolds("KQ86432.32.32.32", 8, 8);
    auctionSoFar({"1c", "P", "1s", "P", "1t", "P"});
    ourRecords("1sS", "1cN", "1tN");
    g.newBidLevel = '1';
    run();
    EXPECT_EQ(madeCall(), "2s");
}

}  // namespace
