#include <string>

#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_jump_shift_fixture.h"

namespace {

using PartnerJumpShiftLaterRulesTest = JumpShiftRulesTest;

struct Row {
    const char* hand;
    std::int32_t combined;
    const char* lastBid;  // our side's last bid, saved call A and last call
    const char* savedA;
    const char* lastCall;
    const char* expected;  // "<level><strain>", "P"
};

// Partner's 3NT over our inverted raise of his diamonds: with 14 points and three aces the
// inverted-minor switch asks for aces (4C over partner's notrump); without it, and without a
// void, the hand passes.
TEST_F(PartnerJumpShiftLaterRulesTest, PartnersThreeNotrumpOverOurMinor) {
    struct SwitchRow {
        Flag zelInvertedMinors;
        const char* expected;
    };
    for (const SwitchRow& row : {SwitchRow{1, "4c"}, SwitchRow{0, "P"}}) {
        southHolds("A32.A32.KQ432.A2", 18);
        auctionSoFar({"1d", "P", "2d", "P", "3t", "P"});
        ourRecords("2dS", "2dS", "3tN");
        g.sideHighestSuitNamed[1] = kDiamondLetter;
        g.nsZelInvMinorR = row.zelInvertedMinors;
        g.nsBlackwood = 1;
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << int(row.zelInvertedMinors);
    }
}

// A long suit of six or more that none of the every-hand rules placed: partner's 2NT over his
// minor with our flat six-card club suit bids 6NT when headed A-K-Q and notrump at the
// cheapest level when headed A-K-J; a seven-card minor short of slam values passes partner's
// 3NT.
TEST_F(PartnerJumpShiftLaterRulesTest, LongSuitRules) {
    const Row rows[] = {
        {"K43.32.32.AKQ432", 12, "1dN", "1sS", "2tN", "6t"},
        {"K43.32.32.AKJ432", 12, "1dN", "1sS", "2tN", "1t"},
        {"J43.32.2.AKJ5432", 9, "1dN", "1sS", "3tN", "P"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        auctionSoFar({"1d", "P", "1s", "P", std::string(row.lastCall).substr(0, 2), "P"});
        ourRecords(row.lastBid, row.savedA, row.lastCall);
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        g.bidDecidedFlag = 0;
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand << ' ' << row.lastCall;
    }
}

// The default of the long-suit rules settles the call (marked decided).
TEST_F(PartnerJumpShiftLaterRulesTest, LongSuitDefaultIsSettled) {
    southHolds("AJ5432.32.K32.32", 9);
    auctionSoFar({"1d", "P", "1s", "P", "3c", "P"});
    ourRecords("1dN", "1sS", "3cN");
    partnerJumpShifted();
    MainRulesContext ctx = situation();
    g.bidDecidedFlag = 0;
    partnerJumpShiftLaterRules(ctx);
    EXPECT_EQ(chosen(ctx), "1s");
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

// The opponents' last bid in our long heart suit: as a transfer (no suit of theirs named
// before) with the suit stopped and 8 points, notrump; as their natural suit, hearts again.
TEST_F(PartnerJumpShiftLaterRulesTest, TheirBidInOurLongSuit) {
    struct TheirRow {
        char theirHighestSuit;
        const char* expected;
    };
    for (const TheirRow& row : {TheirRow{kNoStrain, "1t"}, TheirRow{kHeartLetter, "1h"}}) {
        southHolds("32.AJ5432.K32.32", 9);
        auctionSoFar({"1d", "P", "1s", "P", "3c", "3h"});
        ourRecords("1dN", "1sS", "3cN");
        theyBid("3hE");
        g.sideHighestSuitNamed[2] = row.theirHighestSuit;
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.theirHighestSuit;
    }
}

// Their four-level call over partner's jump shift and our own strong seven-card suit: bid it
// at the level in hand; an unplaced hand ends the situation with a pass.
TEST_F(PartnerJumpShiftLaterRulesTest, OwnSuitOverTheirGameOrPass) {
    struct HandRow {
        const char* hand;
        const char* expected;
    };
    for (const HandRow& row :
         {HandRow{"2.AKQJ5432.K32.2", "1h"}, HandRow{"432.Q432.K32.432", "P"}}) {
        southHolds(row.hand, 12);
        auctionSoFar({"1d", "P", "1h", "P", "3c", "4s"});
        ourRecords("1dN", "1hS", "3cN");
        theyBid("4sE");
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand;
        EXPECT_EQ(ctx.decided, 1) << row.hand;
    }
}

// Our hearts agreed at the Advanced level, partner's jump shift in clubs, the ace of trumps
// the only ace: with no side control to cue-bid the hand names no cue bid (no strain '0' goes
// to the call) and goes on to the later rules, here our hearts again at the cheapest level.
TEST_F(PartnerJumpShiftLaterRulesTest, NoCueBidWithoutASideControl) {
    southHolds("32.AQ5432.K32.32", 14);
    g.levelAdvanced = 1;
    g.nsBlackwood = 1;
    auctionSoFar({"1d", "P", "1h", "P", "3c", "P"});
    ourRecords("3cN", "1hS", "3cN");
    g.sideHighestSuitNamed[1] = kHeartLetter;
    partnerJumpShifted();
    MainRulesContext ctx = situation();
    partnerJumpShiftLaterRules(ctx);
    EXPECT_EQ(chosen(ctx), "1h");
}

}  // namespace
