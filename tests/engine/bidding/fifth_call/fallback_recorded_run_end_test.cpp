#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fallback_late_groups_fixture.h"

namespace {

using FallbackRecordedRunEndTest = FallbackLateGroupsTest;

void runEnd(FifthCallFallbackContext& ctx) {
    fallbackRecordedRunEnd(ctx);
}
void shortBranch(FifthCallFallbackContext& ctx) {
    fallbackGroupRecordedRunShortBranch(ctx);
}

// Partner's strong 2S, his jump shift, game forcing, his 4S: with support and a small
// singleton seven spades with 16 combined, six with 15 (rule 249).
TEST_F(FallbackRecordedRunEndTest, GrandOrSmallSlamInPartnersStrongSuit) {
    struct Row {
        std::int32_t combined;
        const char* call;
    };
    for (const Row& row : {Row{16, "7s"}, Row{15, "6s"}}) {
        southHolds("32.2.AK432.Q5432", 10, row.combined);
        auctionSoFar({"2s", "P", "3c", "P", "4s", "P"});
        records("4sN", "2sN", "3cS", "4sN");
        g.nsGameForcing = 1;
        partnerJumpShifted();
        EXPECT_TRUE(run(runEnd)) << row.combined;
        EXPECT_EQ(madeCall(), row.call) << row.combined;
    }
}

// After our jump shift to 2S and partner's 2H, forcing 1NT played, a long suit with tricks
// and shortness: one level above partner's call in spades, two levels in clubs, which rank
// below his hearts (rule 265).
TEST_F(FallbackRecordedRunEndTest, LongSuitAboveOrBelowPartnersStrain) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* call;
    };
    const Row rows[] = {
        {"AKQJ432.32.AK32.", 19, "3s"},
        {"2.32.AK3.AKQJ432", 22, "4c"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 19, row.combined);
        g.nsForcing1NT = 1;
        g.nsGameForcing = 1;
        auctionSoFar({"1c", "P", "2s", "P", "2h", "P"});
        records("2hN", "1cN", "2sS", "2hN");
        setJumpShift(kSpadeLetter);
        setOurSideFlagB();
        EXPECT_TRUE(run(runEnd)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// Our inverted 2C raise, partner's 2NT, less than 18 combined: pass with less than 15
// points, a void or a singleton; notrump otherwise (rule 270).
TEST_F(FallbackRecordedRunEndTest, InvertedMinorOverPartnersTwoNotrump) {
    struct Row {
        const char* hand;
        std::int32_t points;
        const char* call;
    };
    const Row rows[] = {
        {"K2.Q2.32.AKJ5432", 14, "P"},
        {"K2.Q2.32.AKJ5432", 15, "3t"},
        {"K32.Q32..AKJ5432", 15, "P"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.points, 17);
        g.nsZelInvMinorR = 1;
        auctionSoFar({"1c", "P", "2c", "P", "2t", "P"});
        records("2cS", "2cS", "2tN", "2tN");
        raiseOurHighestSuitBid(kClubLetter);
        EXPECT_TRUE(run(runEnd)) << row.hand << ' ' << row.points;
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << row.points;
    }
}

// The short branch between partner's two suits: preference to his first when no longer in
// his second (rule 272); longer in his major at the four level, his contract, pass (rule
// 273); otherwise his second suit, or our long suit when void in it (rule 274).
TEST_F(FallbackRecordedRunEndTest, ShortBranchBetweenPartnersSuits) {
    struct Row {
        const char* hand;
        const char* current;
        const char* call;
    };
    const Row rows[] = {
        {"32.K32.2.AQJ5432", "3sN", "4h"},  // two spades, three hearts
        {"432.K2.2.AQJ5432", "4sN", "P"},   // three spades, two hearts, at the four level
        {"432.K2.2.AQJ5432", "3sN", "4s"},  // the same below the four level
        {"..K65432.AQJ5432", "3sN", "4c"},  // void in both his suits
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 10, 12);
        auctionSoFar({"3h", "P", "P", "P"});
        setCurrentCall(row.current);
        records(row.current, "3hN", "", row.current);
        EXPECT_TRUE(run(shortBranch)) << row.hand << ' ' << row.current;
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << row.current;
    }
}

// Acol, our strong 2C and partner's positive suit with our support headed by the queen
// second: the ace ask with two aces over hearts and 24 combined; over clubs two aces are not
// enough and the raise is made at the level held (rule 245). Either way the suit becomes ours.
TEST_F(FallbackRecordedRunEndTest, SupportForPartnersPositiveAfterOurStrongTwo) {
    struct Row {
        const char* hand;
        const char* positive;
        const char* call;
        char suit;
    };
    const Row rows[] = {
        {"AK32.AQ2.K32.432", "2hN", "4t", kHeartLetter},
        {"AK32.K32.K32.AQ2", "3cN", "4c", kClubLetter},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 19, 24);
        g.nsAcol = 1;
        g.nsBlackwood = 1;
        auctionSoFar({"P", "P", "2c", "P", std::string(row.positive, 2), "P"});
        records(row.positive, "2cS", "2cS", row.positive);
        actAsTestSeat(kSouth);
        setOurStrongOpeningMark();
        EXPECT_TRUE(run(runEnd)) << row.positive;
        EXPECT_EQ(madeCall(), row.call) << row.positive;
        EXPECT_EQ(ourHighestSuitBid(), row.suit) << row.positive;
    }
}

// Acol, our strong 2C, partner's positive 3D, our 3S and his 4D: three aces, two kings, six
// spades and 24 combined, with Gerber making the ace ask unsafe at the four level, bid six
// diamonds, and the jump from the four level marks our side's jump bid (rule 245).
TEST_F(FallbackRecordedRunEndTest, SixOfPartnersSuitFromTheFourLevelIsAJumpBid) {
    southHolds("AKQJ32.A2.KQ2.A2", 23, 24);
    g.nsAcol = 1;
    g.nsGerber = 1;
    auctionSoFar({"P", "P", "2c", "P", "3d", "P", "3s", "P", "4d", "P"});
    records("3sS", "3dN", "3sS", "4dN");
    actAsTestSeat(kSouth);
    setOurStrongOpeningMark();
    EXPECT_TRUE(run(runEnd));
    EXPECT_EQ(madeCall(), "6d");
    EXPECT_TRUE(ourSideMadeJumpBid());
}

}  // namespace
