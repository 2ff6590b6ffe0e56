#include <gtest/gtest.h>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyAcolAndSettlingTest : public FifthCallEarlyTest {};

// After our strong Acol opening reached game: a solid six-card suit is bid, at the five level
// over partner's 3NT; a hand with nothing more passes; with Acol off the rules leave the call.
TEST_F(EarlyAcolAndSettlingTest, AcolGameAuctions) {
    struct Row {
        const char* label;
        const char* hand;
        Flag acol;
        const char* lastCall;
        const char* expected;
    };
    const Row rows[] = {
        {"solid spades over 4H", "AKQJ32.32.K32.32", 1, "4hN", "4s"},
        {"solid spades over 3NT", "AKQJ32.32.K32.32", 1, "3tN", "5s"},
        {"nothing more", "AQ9432.32.K32.32", 1, "4hN", "pass"},
        {"Acol off", "AKQJ32.32.K32.32", 0, "4hN", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 20);
        g.nsAcol = row.acol;
        g.nsStrongOpeningMark = 1;
        ourCalls("2cS", "2sS", row.lastCall, "2sS", 'b');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), row.expected);
    }
}

// Partner's five of our major at the advanced level: with 18 points our suit when the unbid
// suit (diamonds) is stopped, else a pass; 16 points with 15-17 notrumps are not enough.
TEST_F(EarlyAcolAndSettlingTest, PartnersFiveOfOurMajor) {
    struct Row {
        const char* hand;
        Flag range15to17;
        const char* expected;
    };
    const Row rows[] = {
        {"AKJ2.KQ32.K32.A2", 0, "6h"},
        {"AKJ2.KQJ32.432.A", 0, "pass"},
        {"AQ32.K432.K32.A2", 1, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 24);
        g.levelAdvanced = 1;
        g.nsT15To17 = row.range15to17;
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
        ourCalls("1hN", "1sS", "5hN", "2cS", 'h');
        theirCalls("");
        currentBid("5hN");
        g.suitBidInAuction[1] = 1;  // spades, hearts and clubs named; diamonds unbid
        g.suitBidInAuction[2] = 1;
        g.suitBidInAuction[4] = 1;
        EXPECT_EQ(runGroup(earlyAcolAndSettlingRules), row.expected);
    }
}

}  // namespace
