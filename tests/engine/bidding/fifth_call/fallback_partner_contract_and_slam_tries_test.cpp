#include <cstdint>
#include <string>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fallback_late_groups_fixture.h"

namespace {

using FallbackPartnerContractTest = FallbackLateGroupsTest;

void partnerContractGroup(FifthCallFallbackContext& ctx) {
    fallbackPartnerContractAndSlamTryRules(ctx);
}

// 1H 1NT 2C, partner's contract below game after our notrump: the closing rules decide. A
// balanced 15 with spades stopped bids 2NT (rule 288); with new minor forcing played that rule
// does not fire, nor do the later ones, and the last resort takes the minor-suit rebid
// rules' strain: their notrump try over partner's clubs, 3NT with 15 HCP.
TEST_F(FallbackPartnerContractTest, PartnersContractOverOurNotrumpGoesToTheClosingRules) {
    struct Row {
        Flag newMinor;
        const char* call;
    };
    for (const Row& row : {Row{0, "2t"}, Row{1, "3t"}}) {
        southHolds("KJ32.Q2.KQ32.A32", 15, 15);
        g.nsNwMinor = row.newMinor;
        auctionSoFar({"1h", "P", "1t", "P", "2c", "P"});
        records("2cN", "1hN", "1tS", "2cN");
        suitsNamed("hc");
        EXPECT_TRUE(run(partnerContractGroup)) << int{row.newMinor};
        EXPECT_EQ(madeCall(), row.call) << int{row.newMinor};
        EXPECT_EQ(g.keepContractMark, 0) << int{row.newMinor};
    }
}

// 1C (1S) 2H (2S) 3C pass 3H, the strong-bid mark set: six clubs, three hearts, no spade
// stopper and 13 points. Rule 191 hands the choice to the minor-suit rebid rules, which go
// back to our six clubs, and the call is made in their strain at the cheapest level: 4C,
// settled.
TEST_F(FallbackPartnerContractTest, MinimumWithSixClubsGoesBackToThem) {
    southHolds("Q2.K32.A2.KJ9432", 13, 14);
    auctionSoFar({"P", "P", "1c", "1s", "2h", "2s", "3c", "P", "3h", "P"});
    records("3hN", "1cS", "2hN", "3hN");
    theyBid("2sE");
    setOurSideFlagB();
    EXPECT_TRUE(run(partnerContractGroup));
    EXPECT_EQ(madeCall(), "4c");
    EXPECT_EQ(decided(), 1);
}

// 1C (1H) 1S (2H) pass: a contested auction in which our side has shown no fit goes to the
// contested run. Three suits stopped but not their hearts: the cue bid in hearts with the
// strong-bid mark (rule 276); all four stopped: notrump (rule 278).
TEST_F(FallbackPartnerContractTest, ContestedAuctionGoesToTheContestedRun) {
    struct Row {
        const char* hand;
        const char* call;
        Flag markB;
    };
    const Row rows[] = {
        {"AQ32.432.KQ2.K32", "3h", 1},
        {"AQ32.Q32.KQ2.K32", "2t", 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 14, 14);
        auctionSoFar({"1c", "1h", "1s", "2h", "P", "P"});
        setCurrentCall("2hW");
        records("1sS", "1cN", "1sS", "0b");
        theyBid("2hW");
        EXPECT_TRUE(run(partnerContractGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
        EXPECT_EQ(ourSideFlagB(), row.markB) << row.hand;
    }
}

// Partner's meaning given, 1D 1S 2D: a 5-4-2-2 with hearts stopped bids notrump before any
// length test; without the stopper, two diamonds pass below 19 combined (not game forcing) and
// raise diamonds with 19 (rule 171).
TEST_F(FallbackPartnerContractTest, PartnersOneLevelSuitRebidWithMeaning) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* call;
    };
    const Row rows[] = {
        {"KQ432.AJ32.32.K2", 15, "2t"},
        {"KQ432.5432.32.AK", 15, "P"},
        {"KQ432.5432.32.AK", 19, "3d"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 13, row.combined);
        g.userCallMeaningA = 1;
        auctionSoFar({"1d", "P", "1s", "P", "2d", "P"});
        records("2dN", "1dN", "1sS", "2dN");
        suitsNamed("sd");
        EXPECT_TRUE(run(partnerContractGroup)) << row.hand << ' ' << row.combined;
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << row.combined;
    }
}

// Our hearts agreed, partner's 4NT: with Blackwood played the reply to the ace ask makes the
// call (rule 209); without it no rule of the group fires.
TEST_F(FallbackPartnerContractTest, BlackwoodReplyToPartnersFourNotrump) {
    struct Row {
        const char* why;
        Flag blackwood;
        char asker;  // the 4NT asker on record
        bool answered;
    };
    const Row rows[] = {
        {"Blackwood played, North on record as the asker", 1, 'N', true},
        {"Blackwood not played", 0, 'N', false},
        {"North's 4NT not on record as an ask", 1, kNoStrain, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("A2.KQ432.K32.432", 12, 18);
        g.nsBlackwood = row.blackwood;
        g.auctionLetterPair[2] = row.asker;
        auctionSoFar({"1h", "P", "3h", "P", "4t", "P"});
        records("4tN", "1hN", "3hS", "4tN");
        raiseOurHighestSuitBid(kHeartLetter);
        EXPECT_EQ(run(partnerContractGroup), row.answered);
        EXPECT_EQ(madeCall().substr(0, 1), row.answered ? "5" : "");
    }
}

// 1H 1S 3C (jump shift) ... 3NT, a six-card diamond suit with a heart void: with 17 and two
// aces the slam move in clubs, four clubs; with 16 five diamonds (rule 210).
TEST_F(FallbackPartnerContractTest, LongMinorAfterPartnersJumpShiftAndNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"AK32..AQJ432.K32", "4c"},  // 17
        {"AK32..AQJ432.Q32", "5d"},  // 16
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 17, 18);
        auctionSoFar({"1h", "P", "1s", "P", "3c", "P", "3d", "P", "3t", "P"});
        records("3tN", "1hN", "1sS", "3tN");
        partnerJumpShifted();
        EXPECT_TRUE(run(partnerContractGroup)) << row.hand;
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

}  // namespace
