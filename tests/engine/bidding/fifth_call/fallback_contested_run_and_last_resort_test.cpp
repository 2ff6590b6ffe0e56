#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fallback_late_groups_fixture.h"

namespace {

using FallbackContestedRunTest = FallbackLateGroupsTest;

void contestedRun(FifthCallFallbackContext& ctx) {
    fallbackGroupContestedRun(ctx);
}
void closingRules(FifthCallFallbackContext& ctx) {
    fallbackGroupClosingRules(ctx);
}

// Their 12-14 notrump over our doubled bid, then their transfer to hearts: notrump with a
// heart stopper, the caller's flag set first with 15 (rule 278); with 17 and a strong guard in
// hearts, 3NT with our jump shift.
TEST_F(FallbackContestedRunTest, NotrumpOverTheirDoubledNotrump) {
    struct Row {
        const char* hand;
        const char* call;
        Flag decided;
    };
    const Row rows[] = {
        {"KQ32.AQ2.KJ2.Q32", "3t", 1},  // 17, A-Q-x of hearts
        {"KJ32.432.AKJ.KQ2", "2t", 1},  // 17, no guard in hearts
        {"KQ32.A32.K32.432", "2t", 0},  // 12 HCP, 13 points
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 17, 17);
        g.bidderPoints = 13;
        g.ewNtRange12to14 = 1;
        auctionSoFar({"1c", "Db", "P", "1t", "P", "2d"});
        setCurrentCall("2dW");
        records("1cD", "1cN", "", "0b");
        setCall(g.ewLastBid, "1tW");
        g.ewLastBidStrain = kHeartLetter;
        EXPECT_TRUE(run(contestedRun)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(decided(), row.decided) << row.hand;
        EXPECT_EQ(madeJumpShift(), std::string(row.call) == "3t" ? 1 : 0) << row.hand;
    }
}

// Over their intermediate overcall of partner's 1NT, our six hearts: the suit, and our highest
// suit is reset to none though it was hearts (rule 284).
TEST_F(FallbackContestedRunTest, LongSuitOverTheirIntermediateOvercallResetsOurSuit) {
    southHolds("432.KQJ432.K2.32", 9, 12);
    g.ewIntermediateOvercalls = 1;
    auctionSoFar({"1c", "P", "1h", "1s", "1t", "P"});
    records("1hS", "1cN", "", "1tN");
    theyBid("1sW");
    raiseOurHighestSuitBid(kHeartLetter);
    EXPECT_TRUE(run(contestedRun));
    EXPECT_EQ(madeCall(), "2h");
    EXPECT_EQ(ourHighestSuitBid(), kNoStrain);
}

// 1C (1H) 1S (2H) pass pass, 11 points: no rule of the run up to rule 283 fires, and rule 284
// makes the call in the strain the minor-suit rebid rules choose: three of partner's clubs,
// the cheapest clubs. When partner's clubs stood doubled they choose nothing, and the run ends
// with notrump at the held level (rule 286) rather than with no call.
TEST_F(FallbackContestedRunTest, MinorSuitRebidStrainOverTheirRaise) {
    struct Row {
        const char* savedA;
        const char* call;
        Flag decided;
    };
    for (const Row& row : {Row{"1cN", "3c", 1}, Row{"1cD", "2t", 0}}) {
        southHolds("AQ432.432.K2.Q32", 11, 11);
        auctionSoFar({"1c", "1h", "1s", "2h", "P", "P"});
        setCurrentCall("2hW");
        records("1sS", row.savedA, "1sS", "0b");
        theyBid("2hW");
        EXPECT_TRUE(run(contestedRun)) << row.savedA;
        EXPECT_EQ(madeCall(), row.call) << row.savedA;
        EXPECT_EQ(decided(), row.decided) << row.savedA;
        EXPECT_EQ(g.keepContractMark, 0) << row.savedA;
    }
}

// 1H (1S) 2NT (double) 3C, partner's contract after our notrump: with four clubs and 18
// combined partner's clubs raised (rule 291); with 17 after his two-level opening, pass.
TEST_F(FallbackContestedRunTest, DoubledThreeLevelAuctionInTheClosingRules) {
    struct Row {
        const char* savedA;
        std::int32_t combined;
        const char* call;
    };
    for (const Row& row : {Row{"1hN", 18, "4c"}, Row{"2hN", 17, "P"}}) {
        southHolds("KQ32.32.KQ2.K432", 13, row.combined);
        auctionSoFar({"1h", "1s", "2t", "Db", "3c", "P"});
        records("3cN", row.savedA, "2tS", "3cN");
        theyBid("1sE");
        g.seatFlagJ[kWest] = 1;
        EXPECT_TRUE(run(closingRules)) << row.savedA;
        EXPECT_EQ(madeCall(), row.call) << row.savedA;
    }
}

}  // namespace
