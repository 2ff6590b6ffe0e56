#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fallback_late_groups_fixture.h"

namespace {

using FallbackLongSuitsTest = FallbackLateGroupsTest;

void longSuitGroup(FifthCallFallbackContext& ctx) {
    fallbackLongSuitAndRecordedRunRules(ctx);
}

// 1S (2D) 3C 3S: partner's spades raised with a long club suit. With 17, two aces and a
// singleton in their diamonds the ace ask; with the singleton elsewhere the cheapest raise
// (rule 211). Spades become our highest suit either way.
TEST_F(FallbackLongSuitsTest, PartnersMajorRaisedOrTheAceAsk) {
    struct Row {
        const char* hand;
        const char* call;
        Flag decided;
    };
    const Row rows[] = {
        {"AK2.K32.2.AQJ432", "4t", 1},
        {"AK2.2.K32.AQJ432", "4s", 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 18, 21);
        g.nsBlackwood = 1;
        auctionSoFar({"1s", "2d", "3c", "P", "3s", "P"});
        records("3sN", "1sN", "3cS", "3sN");
        theyBid("2dE");
        EXPECT_TRUE(run(longSuitGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(decided(), row.decided) << row.hand;
        EXPECT_EQ(ourHighestSuitBid(), kSpadeLetter) << row.hand;
    }
}

// Partner's quantitative 4NT over our 1NT rebid: pass with less than 14 or a void, 6NT with
// 14 to 16, 7NT with 17 (rule 224).
TEST_F(FallbackLongSuitsTest, QuantitativeFourNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"KQ2.KJ32.Q32.Q32", "P"},   // 13
        {"KQ2.KJ32.KQ2.Q32", "6t"},  // 16
        {"KQ2.KJ32.KQ2.K32", "7t"},  // 17
        {"KQ32.KJ532.AQ32.", "P"},   // 15 with a void
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 16, 30);
        auctionSoFar({"1c", "P", "1h", "P", "1s", "P", "1t", "P", "4t", "P"});
        records("1sN", "1cN", "1tS", "4tN");
        EXPECT_TRUE(run(longSuitGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// Partner's three-level preempt in hearts, their bid, his 3S, a seven-card club suit: none of
// rule 240's conditions holds and the short branch gives preference to his hearts (rule 272);
// after a two-level opening the run's last rules are tried instead and none of them fires.
TEST_F(FallbackLongSuitsTest, RuleTwoFortySplitsTheRun) {
    struct Row {
        const char* savedA;
        bool ended;
        const char* call;
    };
    for (const Row& row : {Row{"3hN", true, "4h"}, Row{"2hN", false, ""}}) {
        southHolds("32.K32.2.AQJ5432", 10, 12);
        auctionSoFar({"P", "1d", row.savedA, "P", "P", "3s"});
        setCurrentCall("3sN");
        records("3sN", row.savedA, "", "3sN");
        theyBid("1dE");
        EXPECT_EQ(run(longSuitGroup), row.ended) << row.savedA;
        EXPECT_EQ(madeCall(), row.call) << row.savedA;
    }
}

// 1S 2C 2D, a long club suit with a singleton and 19 combined, the opponents silent: with seven
// clubs notrump instead of the suit, the jump mark cleared; with eight clubs the suit at the
// level held (rule 236).
TEST_F(FallbackLongSuitsTest, LongMinorOrNotrumpInstead) {
    struct Row {
        const char* hand;
        const char* call;
        Flag jumpBid;
    };
    const Row rows[] = {
        {"32.K32.2.AKQJ432", "2t", 0},
        {"32.32.2.AKQJ5432", "3c", 1},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 14, 19);
        auctionSoFar({"1s", "P", "2c", "P", "2d", "P"});
        records("2dN", "1sN", "2cS", "2dN");
        setOurJumpBid();
        EXPECT_TRUE(run(longSuitGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << row.hand;
    }
}

// 1S, partner's forcing 1NT, 2C, his raise: a solid six-card spade suit with the ten fifth bids
// 4S (rule 215). Over his 3C that is a jump and marks our side's jump bid; over his 4C it is
// the cheapest spade bid and marks nothing.
TEST_F(FallbackLongSuitsTest, FourOfOurSolidSuitIsAJumpOnlyFromTheThreeLevel) {
    struct Row {
        const char* raise;
        Flag jumpBid;
    };
    for (const Row& row : {Row{"3c", 1}, Row{"4c", 0}}) {
        southHolds("AKQJT2.2.32.KQ32", 16, 26);
        g.nsForcing1NT = 1;
        clearOurJumpBid();
        auctionSoFar({"P", "P", "1s", "P", "1t", "P", "2c", "P", row.raise, "P"});
        const std::string partners = std::string(row.raise) + "N";
        records(partners, "1tN", "2cS", partners);
        EXPECT_TRUE(run(longSuitGroup)) << row.raise;
        EXPECT_EQ(madeCall(), "4s") << row.raise;
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << row.raise;
    }
}

}  // namespace
