#include "engine/bidding/fifth_call/fifth_call_secondary_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_fixture.h"

namespace {

using FifthCallSecondaryRulesTest = FifthCallSecondaryTest;

// Partner's 1NT over our 1d, a strong hand without a good major: the cheapest notrump.
const FifthCallMainTest::Position kOverPartnersNotrump = {.hand = "T932.K2.AKJ32.AK",
                                                          .combined = 33,
                                                          .calls = {"P", "P", "1d", "P", "1t", "P"},
                                                          .lastBid = "1dS",
                                                          .savedA = "1tN",
                                                          .lastCall = "1tN",
                                                          .highSuit = 'd',
                                                          .points = 20};

// The entry reads our last call's suit into curSuit, a tie for the longest suit as length 0
// and the letter 't', and the records as they stand.
TEST_F(FifthCallSecondaryRulesTest, WorkingValuesReadAtEntry) {
    place({.hand = "AK32.Q2.KJ43.Q32",
           .combined = 22,
           .calls = {"1c", "P", "1d", "P", "2d", "P"},
           .lastBid = "1dS",
           .savedA = "1cN",
           .lastCall = "2dN",
           .savedD = "1dS",
           .theirBid = "",
           .highSuit = 'd'});
    Flag decided = 0;
    Flag passWanted = 0;
    FifthCallSecondaryContext ctx(decided, passWanted);
    readSecondaryWorkingValues(ctx);
    EXPECT_EQ(g.curSuit, strainIndex('d'));
    EXPECT_EQ(ctx.lastCallLength, 4);
    EXPECT_EQ(ctx.recordedLength, 3);
    EXPECT_EQ(ctx.longLength, 0);
    EXPECT_EQ(ctx.longLetter, 't');
    EXPECT_EQ(std::string({ctx.callDLevel, ctx.callDStrain, ctx.callDLetter}), "1dS");
    EXPECT_EQ(std::string({ctx.recordedLevel, ctx.recordedStrain, ctx.recordedLetter}), "1cN");
    EXPECT_EQ(ctx.theirBidLetter, ' ');
    EXPECT_EQ(ctx.topSuit, 'd');
    EXPECT_EQ(ctx.strain, ' ');
}

// The entry leaves alone our recorded bid in our last bid's strain, our 4NT ask, a side that
// has named no suit and the auction's bid-rule flag: no call, neither flag, no record changed.
// Otherwise the groups decide (here the cheapest notrump).
TEST_F(FifthCallSecondaryRulesTest, EntryTestsLeaveTheCallToTheFallbackRules) {
    struct Row {
        std::string why;
        FifthCallMainTest::Position position;
        std::string call;
    };
    Position sameStrain = kOverPartnersNotrump;
    sameStrain.savedA = "1dN";
    Position afterOurAsk = kOverPartnersNotrump;
    afterOurAsk.lastCall = "4tN";
    Position noSuit = kOverPartnersNotrump;
    noSuit.highSuit = 'b';
    Position bidRuleFlag = kOverPartnersNotrump;
    bidRuleFlag.extra = [](AGlobal& g) { g.auctionFlagD = 1; };
    const std::vector<Row> rows = {
        {"the groups decide", kOverPartnersNotrump, "2t"},
        {"recorded strain is our last bid's", sameStrain, ""},
        {"our last call was 4NT", afterOurAsk, ""},
        {"our side has named no suit", noSuit, ""},
        {"the bid-rule flag", bidRuleFlag, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        place(row.position);
        const char topSuitBefore = ourHighestSuitBid();
        const Result result = runEntry();
        EXPECT_EQ(result.call, row.call);
        EXPECT_EQ(result.decided, !row.call.empty());
        EXPECT_FALSE(result.passWanted);
        if (row.call.empty()) {
            EXPECT_EQ(ourHighestSuitBid(), topSuitBefore);
        }
    }
}

}  // namespace
