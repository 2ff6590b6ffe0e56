#include <gtest/gtest.h>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlySupportDoubleTest : public FifthCallEarlyTest {};

// We opened a minor and rebid 1NT over partner's major: his hearts after his spades are
// raised with four, else spades; his 2NT with a balanced 15 and the unbid suit stopped goes
// to 3NT; his two-level new suit with a weak hand is passed.
TEST_F(EarlySupportDoubleTest, AfterOurOneNotrumpRebid) {
    struct Row {
        const char* label;
        const char* hand;
        const char* savedA;
        const char* lastCall;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {
        {"four hearts", "K32.KJ32.Q32.Q32", "1sN", "2hN", 12, "3h"},
        {"three spades, two hearts", "K32.K2.Q432.Q432", "1sN", "2hN", 12, "2s"},
        {"2NT, 15 balanced", "K32.A2.KQ32.QJ32", "1hN", "2tN", 20, "3t"},
        {"weak new suit", "K32.K2.Q432.Q432", "1hN", "2cN", 12, "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.suitBidInAuction[1] = 1;  // spades, hearts and diamonds named; clubs unbid
        g.suitBidInAuction[2] = 1;
        g.suitBidInAuction[3] = 1;
        ourCalls(row.savedA, "1dS", row.lastCall, "1tS", 'b');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyNotrumpRebidAndSupportDoubleRules), row.expected);
    }
}

// Partner opened 1S and East doubled South's 1NT answer; partner now bids 2H. Played without
// transfers, the later notrump rules leave partner there: a pass, where the rebids after our
// 1NT would choose between his majors. With transfers played the rebids choose.
TEST_F(EarlySupportDoubleTest, OurDoubledNotrumpWithoutTransfers) {
    struct Row {
        Flag transfers;
        const char* expected;
    };
    const Row rows[] = {{0, "pass"}, {1, "3h"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.transfers);
        southHolds("K32.KJ32.Q32.Q32", 12);
        g.nsJtb = row.transfers;
        g.seatFlagJ[2] = 1;  // East has doubled
        ourCalls("1sN", "1tS", "2hN", "1tS", 'b');
        theirCalls("");
        currentBid("2hN");
        EXPECT_EQ(runGroup(earlyNotrumpRebidAndSupportDoubleRules), row.expected);
    }
}

// After our support double: partner's major again with support and values is raised, and
// passed at game with a minimum.
TEST_F(EarlySupportDoubleTest, PartnersMajorAfterOurSupportDouble) {
    struct Row {
        const char* current;
        std::int32_t combined;
        const char* expected;
    };
    const Row rows[] = {{"2hN", 16, "3h"}, {"4hN", 16, "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        southHolds("K32.K2.Q432.Q432", row.combined);
        g.nsSupportDb = 1;
        g.seatFlagA[3] = 1;  // West, our left-hand opponent, is a passed hand
        ourCalls("1hS", "1dS", row.current, "1dS", 'b');
        theirCalls("2cE");
        currentBid(row.current);
        EXPECT_EQ(runGroup(earlyNotrumpRebidAndSupportDoubleRules), row.expected);
    }
}

// The transfer auction with our major agreed: a doubleton bids the major, three cards ask for
// aces; with partner's bid already in our major and a doubleton there is no bid to make, and
// the seat passes rather than decide a call with no strain.
TEST_F(EarlySupportDoubleTest, TransferAuctionMajor) {
    struct Row {
        const char* hand;
        const char* current;
        const char* expected;
    };
    const Row rows[] = {
        {"AK32.32.KQ32.K32", "3cN", "3h"},
        {"AK2.Q32.KQ32.K32", "3cN", "4t"},
        {"AK32.32.KQ32.K32", "3hN", "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        southHolds(row.hand, 24);
        g.nsJtb = 1;
        g.nsBlackwood = 1;
        g.auctionFlagB = 1;
        g.auctionFlagG = 1;
        ourCalls("2dN", "1tS", row.current, "", 'h');
        theirCalls("");
        currentBid(row.current);
        EXPECT_EQ(runGroup(earlyNotrumpRebidAndSupportDoubleRules), row.expected);
    }
}

}  // namespace
