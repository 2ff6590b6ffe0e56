#include <string>

#include "engine/bidding/responder_rebid/partner_jump_shift_groups.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_jump_shift_fixture.h"

namespace {

using PartnerJumpShiftClosingRulesTest = JumpShiftRulesTest;

// Partner's 2NT after his jump shift, undisturbed, over our one-level spades: 15 high-card
// points and four hearts headed by the queen show the hearts; 8 points without a game force
// pass outside the stronger notrump ranges, while with 15-17 played 7 points bid notrump.
TEST_F(PartnerJumpShiftClosingRulesTest, OurNotrumpAfterPartnersJumpShift) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag range1517;
        const char* expected;
    };
    const Row rows[] = {
        {"AK32.Q432.K32.K2", 15, 0, "1h"},
        {"Q432.J32.K32.Q32", 8, 0, "P"},
        {"Q432.J32.K32.Q32", 7, 1, "1t"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.combined);
        g.nsT12To14 = 1;
        g.nsT15To17 = row.range1517;
        g.nsT16To18 = 0;
        auctionSoFar({"1c", "P", "1s", "P", "2t", "P"});
        ourRecords("1cN", "1sS", "2tN");
        partnerJumpShifted();
        MainRulesContext ctx = situation();
        partnerJumpShiftClosingRules(ctx);
        EXPECT_EQ(chosen(ctx), row.expected) << row.hand << ' ' << row.combined;
    }
}

// Their five-level save over partner's single jump, weak jump overcalls played, 11 points:
// the block doubles at once and ends. A contract already doubled is not doubled again; the
// hand passes partner's game instead.
TEST_F(PartnerJumpShiftClosingRulesTest, PenaltyDoubleOfTheirSave) {
    struct Row {
        const char* currentCall;
        Flag blockEnded;
        const char* expected;  // the call recorded, or the call chosen
    };
    for (const Row& row : {Row{"5cW", 1, "Db"}, Row{"5cD", 0, "P"}}) {
        southHolds("A32.Q32.K432.Q32", 12);
        g.nsWeakOvercall = 1;
        auctionSoFar({"P", "2h", "P", "P", "3s", "P", "P", "5c"});
        ourRecords("3sN", "PS", "3sN");
        theyBid("2hE");
        setCurrentCall(row.currentCall);
        actAsTestSeat(kNorth);
        recordOurSeatMark();
        actAs(kSouth);
        partnerJumpShifted();
        g.bidderPoints = 11;
        MainRulesContext ctx = situation();
        partnerJumpShiftClosingRules(ctx);
        EXPECT_EQ(ctx.blockEnded, row.blockEnded) << row.currentCall;
        EXPECT_EQ(row.blockEnded ? madeCall() : chosen(ctx), row.expected) << row.currentCall;
    }
}

}  // namespace
