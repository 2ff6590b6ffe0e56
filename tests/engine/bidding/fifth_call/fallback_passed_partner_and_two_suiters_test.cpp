#include <cstdint>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fallback_late_groups_fixture.h"

namespace {

using FallbackPassedPartnerTest = FallbackLateGroupsTest;

void passedPartnerGroup(FifthCallFallbackContext& ctx) {
    fallbackPassedPartnerAndTwoSuiterRules(ctx);
}

// Partner's 1NT opening, our Stayman 2C, his 2H: a five-four short in hearts passes with 13
// or less (rule 127 c) and bids clubs again, as cheaply as it goes, with 14 (rule 128).
TEST_F(FallbackPassedPartnerTest, FiveFourOverPartnersTwoHearts) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"KQ432.Q2.K2.K432", "P"},   // 13
        {"AQ432.Q2.K2.K432", "3c"},  // 14
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 14, 14);
        auctionSoFar({"1t", "P", "2c", "P", "2h", "P"});
        records("2hN", "1tN", "2cS", "2hN");
        EXPECT_TRUE(run(passedPartnerGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(g.keepContractMark, std::string(row.call) == "P" ? 1 : 0) << row.hand;
    }
}

// A second suit that a record does not hold: partner's 1NT opening and his 2H, saved call D
// empty, a five-four with 14 would bid saved call D's strain again (rule 128); with no strain
// there the seat passes with the contract mark instead of leaving the turn without a call.
TEST_F(FallbackPassedPartnerTest, SecondSuitFromAnEmptyRecordPasses) {
    southHolds("AQ432.Q2.K2.K432", 14, 14);
    auctionSoFar({"1t", "P", "2c", "P", "2h", "P"});
    records("2hN", "1tN", "", "2hN");
    EXPECT_TRUE(run(passedPartnerGroup));
    EXPECT_EQ(madeCall(), "P");
    EXPECT_EQ(g.keepContractMark, 1);
}

// Advanced, 1H 1S 2H: a six-card spade suit, one heart and 16 points below 19 combined bids
// notrump when all four suits are stopped, partner's hearts included, or when the three others
// are and hearts alone is not (rule 131); with clubs unstopped no rule of the group fires.
TEST_F(FallbackPassedPartnerTest, AdvancedNotrumpWithEverySuitButPartnersStopped) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"AKJ432.A.KQ2.Q32", "2t"},  // all four stopped
        {"AKJ432.2.KQ2.Q32", "2t"},  // all but partner's hearts
        {"AKJ432.A.KQ2.432", ""},    // clubs unstopped
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 16, 18);
        g.levelAdvanced = 1;
        auctionSoFar({"1h", "P", "1s", "P", "2h", "P"});
        records("2hN", "1hN", "1sS", "2hN");
        EXPECT_EQ(run(passedPartnerGroup), *row.call != '\0') << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// 1C 2D (partner's jump shift) 2H 2NT, an opponent named by the last seat letter stored,
// partner's contract with 22 combined: rule 136 hands the choice to the minor-suit rebid
// rules, which go back to partner's diamonds (two of them, none of his notrump), and the call
// is made in their strain at the cheapest level: 3D, settled.
TEST_F(FallbackPassedPartnerTest, NewStrainOverOpponentGoesToTheMinorSuitRebid) {
    southHolds("K2.AQ32.Q2.KJ432", 14, 22);
    auctionSoFar({"P", "P", "1c", "P", "2d", "P", "2h", "P", "2t", "P"});
    records("2tN", "2dN", "2hS", "2tN");
    partnerJumpShifted();
    g.michaelsBidderLetter() = 'E';
    EXPECT_TRUE(run(passedPartnerGroup));
    EXPECT_EQ(madeCall(), "3d");
    EXPECT_EQ(decided(), 1);
}

// Partner's 3D after his 1H, the strong-bid mark set, a six-card club suit with three hearts:
// partner's hearts, game with 16 to 22 combined, otherwise at the level held (rule 146).
TEST_F(FallbackPassedPartnerTest, ThreeCardSupportAfterTheStrongBidMark) {
    struct Row {
        std::int32_t combined;
        const char* call;
    };
    for (const Row& row : {Row{15, "3h"}, Row{16, "4h"}, Row{22, "4h"}, Row{23, "3h"}}) {
        southHolds("Q32.K32.2.AKJ432", 13, row.combined);
        auctionSoFar({"1h", "P", "2c", "P", "3d", "P"});
        records("3dN", "1hN", "3dN", "3dN");
        setOurSideFlagB();
        EXPECT_TRUE(run(passedPartnerGroup)) << row.combined;
        EXPECT_EQ(madeCall(), row.call) << row.combined;
        EXPECT_EQ(ourHighestSuitBid(), kHeartLetter) << row.combined;
    }
}

// Their 1S overcall, partner's 2H after his 1D opening: with 19 the cue bid in their suit,
// which then sets the strong-bid mark and forces to game (rule 159); with 18 no rule of the
// group fires and the hand goes on to the next group.
TEST_F(FallbackPassedPartnerTest, CueBidInTheirSuitWithNineteen) {
    struct Row {
        std::int32_t points;
        bool ended;
        const char* call;
    };
    for (const Row& row : {Row{19, true, "2s"}, Row{18, false, ""}}) {
        southHolds("AQ2.KQ2.K32.AJ32", row.points, 20);
        auctionSoFar({"1d", "1s", "2c", "P", "2h", "P"});
        records("2hN", "1dN", "2hN", "2hN");
        theyBid("1sE");
        EXPECT_EQ(run(passedPartnerGroup), row.ended) << row.points;
        EXPECT_EQ(madeCall(), row.call) << row.points;
        char forcing = 0;
        EXPECT_EQ(ourSideFlagB(), row.ended ? 1 : 0) << row.points;
        EXPECT_EQ(ourSideGameForcing(forcing), row.ended ? 1 : 0) << row.points;
    }
}

// Partner's notrump game, our suit agreed, their suit his first: the ace ask with the caller's
// decided flag, 4NT with Blackwood (rule 166).
TEST_F(FallbackPassedPartnerTest, AceAskOverPartnersGame) {
    southHolds("AK32.AQ32.K2.432", 16, 26);
    auctionSoFar({"1s", "2s", "3h", "P", "4h", "P"});
    records("4hN", "1sN", "2tS", "4hN");
    theyBid("2sE");
    raiseOurHighestSuitBid(kHeartLetter);
    g.nsGameForcing = 1;
    g.nsBlackwood = 1;
    EXPECT_TRUE(run(passedPartnerGroup));
    EXPECT_EQ(madeCall(), "4t");
    EXPECT_EQ(decided(), 1);
}

// Rule 166 needs a suit of theirs: after their 2S over partner's 1S our call A in spades meets
// their last suit and the ace ask over partner's 4H follows; in an auction they left alone,
// with call A never saved, the blank call A and their blank last suit name nothing, and no
// ace ask is made over partner's game.
TEST_F(FallbackPassedPartnerTest, AceAskOverPartnersGameWantsTheirSuit) {
    struct Row {
        const char* what;
        bool theyBidSpades;
        bool ended;
        const char* call;
    };
    const Row rows[] = {
        {"their 2S, call A in spades", true, true, "4t"},
        {"a quiet auction, call A blank", false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        southHolds("AK32.AQ32.K2.432", 16, 26);
        if (row.theyBidSpades) {
            auctionSoFar({"1s", "2s", "3h", "P", "4h", "P"});
            records("4hN", "1sN", "2tS", "4hN");
            theyBid("2sE");
        } else {
            auctionSoFar({"1s", "P", "2h", "P", "2t", "P", "3h", "P", "4h", "P"});
            records("4hN", "", "2tN", "4hN");
        }
        raiseOurHighestSuitBid(kHeartLetter);
        g.nsGameForcing = 1;
        g.nsBlackwood = 1;
        EXPECT_EQ(run(passedPartnerGroup), row.ended);
        EXPECT_EQ(madeCall(), row.call);
    }
}

}  // namespace
