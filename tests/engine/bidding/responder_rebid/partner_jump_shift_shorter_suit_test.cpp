#include <string>

#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_jump_shift_fixture.h"

namespace {

using PartnerJumpShiftShorterSuitTest = JumpShiftRulesTest;

// Partner's 3NT after our two-over-one and partner's jump shift, a balanced 17 with every
// suit stopped and three of partner's hearts: 7NT, or 6NT in Acol.
TEST_F(PartnerJumpShiftShorterSuitTest, NotrumpSlamAfterTwoOverOne) {
    struct Row {
        Flag acol;
        const char* expected;
    };
    for (const Row& row : {Row{0, "7t"}, Row{1, "6t"}}) {
        southHolds("AQ3.K32.KQ32.K32", 17);
        g.nsAcol = row.acol;
        auctionSoFar({"1h", "P", "2c", "P", "3t", "P"});
        ourRecords("1hN", "2cS", "3tN");
        setOurTwoOverOne();
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << int(row.acol);
    }
}

// Four of partner's diamonds over his two-level clubs after our one-level hearts: in a game
// force with 14 the cheapest raise stands; with 13 and no game force the raise jumps to the
// three level as a jump shift.
TEST_F(PartnerJumpShiftShorterSuitTest, RaiseOfPartnersFirstSuit) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag gameForcing;
        const char* expected;
        Flag jumpShift;
    };
    const Row rows[] = {
        {"K32.A32.KQ32.Q32", 14, 1, "1d", 0},
        {"K32.A32.KQ32.J32", 13, 0, "3d", 1},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        auctionSoFar({"1d", "P", "1h", "P", "2c", "P"});
        ourRecords("1dN", "1hS", "2cN");
        setOurSideGameForcing(row.gameForcing);
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        g.curSuit = strainIndex(kDiamondLetter);
        g.bidDecidedFlag = 0;
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand;
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand;
        EXPECT_EQ(g.bidDecidedFlag, 1) << row.hand;
    }
}

// A weak flat hand over partner's three-level clubs, short of support: with the unbid spades
// stopped, notrump at the cheapest level (not settled with 5 points); without the stopper
// partner's diamonds again, settled.
TEST_F(PartnerJumpShiftShorterSuitTest, NotrumpOrPartnersSuitWithoutStopper) {
    struct Row {
        const char* hand;
        const char* expected;
        Flag settled;
    };
    for (const Row& row : {Row{"Q432.J32.432.Q32", "1t", 0}, Row{"5432.QJ3.432.Q32", "1d", 1}}) {
        southHolds(row.hand, 6);
        auctionSoFar({"1d", "P", "1h", "P", "3c", "P"});
        ourRecords("1dN", "1hS", "3cN");
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        g.curSuit = strainIndex(kDiamondLetter);
        g.bidDecidedFlag = 0;
        partnerJumpShiftLaterRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand;
        EXPECT_EQ(g.bidDecidedFlag, row.settled) << row.hand;
    }
}

}  // namespace
