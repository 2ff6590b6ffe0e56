#include <string>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fixture.h"

namespace {

using PartnerMarkRebidRulesTest = FifthCallTest;

// Partner's 1H over our 1D with hearts stopped and no fit (rule 23): 15 points bid 1NT; 16
// HCP, or three cards or a good second card in our diamonds, jump to 2NT.
TEST_F(PartnerMarkRebidRulesTest, NotrumpWithPartnersSuitStopped) {
    struct Case {
        const char* what;
        const char* hand;
        const char* made;
    };
    const Case cases[] = {
        {"15 HCP", "KQ32.K32.J2.AQ32", "1t"},
        {"16 HCP: jump", "KQ32.K32.Q2.AQ32", "2t"},
        {"15 HCP, three diamonds: jump", "KQ3.K32.J32.AQ32", "2t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"1hN", "1hN", "1dS", "", "1hN"}));
        g.auctionCharD = 'N';
        EXPECT_EQ(groupCall(partnerMarkRebidRules), c.made);
    }
}

// Rule 5: three or more cards in our first major: raise it, jumping with 16 points (a jump
// shift after a one-level start).
TEST_F(PartnerMarkRebidRulesTest, RaiseOfOurFirstMajor) {
    struct Case {
        const char* hand;
        const char* made;
        bool jumpShift;
    };
    const Case cases[] = {
        {"AQ32.K32.Q32.J32", "2s", false},
        {"AQ32.K32.AK2.Q32", "3s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(reach(c.hand, {"2cN", "2cN", "1sS", "", "2cN"}));
        g.auctionCharD = 'N';
        EXPECT_EQ(groupCall(partnerMarkRebidRules), c.made);
        EXPECT_EQ(madeJumpShift() != 0, c.jumpShift);
    }
}

// Rule 12: an opponent's three-level bid and 14 HCP or fewer leave no bid, and the closing
// steps pass; without the D mark the group stands aside, but our own doubled first bid still
// leaves the refusal mark for the later groups.
TEST_F(PartnerMarkRebidRulesTest, RefusalMarks) {
    struct Case {
        const char* what;
        char letterD;
        bool doubledOwnBid;
        bool refusal;
    };
    const Case cases[] = {
        {"rule 12", 'N', false, true},
        {"no D mark", ' ', false, false},
        {"our first bid doubled", ' ', true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("AQ32.32.KQ432.32", {"2hN", "2hN", "1cS", "2dS", "3sE"}));
        g.auctionCharD = c.letterD;
        if (c.doubledOwnBid) {
            g.auctionFlagD = 1;
            g.nsBidRuleMark = 1;
        }
        EXPECT_EQ(groupCall(partnerMarkRebidRules), "none");
        EXPECT_EQ(ctx.exit, FifthCallExit::None);
        EXPECT_EQ(g.keepContractMark != 0, c.refusal);
        fifthCallClosingSteps(ctx);
        EXPECT_EQ(madeCall(), c.refusal ? "P" : "none");
    }
}

// Rule 15 with the jump step: our seven clubs against our six spades is no long suit to prefer
// (seven is not two more than six), so the 17-point hand jumps in its rebid spades. The
// spade count is the hand's own, whatever the play's held-card counters of an earlier deal
// say.
TEST_F(PartnerMarkRebidRulesTest, RebidSuitAgainstLongerLastBidSuit) {
    ASSERT_TRUE(reach("AKQ432...AKJ5432", {"2hN", "2cS", "1dS", "1sS", "2hN"}));
    g.auctionCharD = 'N';
    EXPECT_EQ(groupCall(partnerMarkRebidRules), "4s");
}

// Rule 6 names our rebid suit; with no rebid of ours on record it names no bid, and the group
// leaves the turn undecided for the next group instead of closing it without a call.
TEST_F(PartnerMarkRebidRulesTest, NoBidFromAnEmptyRecord) {
    struct Case {
        const char* savedD;
        const char* made;
        FifthCallExit exit;
    };
    const Case cases[] = {
        {"2sS", "2s", FifthCallExit::Close},
        {"", "none", FifthCallExit::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedD);
        ASSERT_TRUE(reach("AKJ32.432..AQJ32", {"2hN", "2hN", "1cS", c.savedD, "2hN"}));
        g.auctionCharD = 'N';
        g.sideFlagH[1] = 1;
        EXPECT_EQ(groupCall(partnerMarkRebidRules), c.made);
        EXPECT_EQ(ctx.exit, c.exit);
        EXPECT_EQ(ctx.decided != 0, c.exit != FifthCallExit::None);
    }
}

// After partner's jump shift the minor-suit rebid rules choose: six diamonds opposite his
// spades go back to our diamonds; a balanced 14 with the first unbid suit stopped over his
// three-level clubs bids 3NT.
TEST_F(PartnerMarkRebidRulesTest, MinorSuitRebidAfterPartnersJumpShift) {
    struct Case {
        const char* what;
        const char* hand;
        Auction auction;
        const char* made;
    };
    const Case cases[] = {
        {"back to our six diamonds", "Q2.K32.AQJ432.32", {"2sN", "2sN", "1dS", "", "2sN"}, "3d"},
        {"notrump with spades stopped", "AJ2.KQ432.KJ2.32", {"3cN", "3cN", "1hS", "", "3cN"}, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, c.auction));
        g.auctionCharD = 'N';
        g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
        EXPECT_EQ(groupCall(partnerMarkRebidRules), c.made);
    }
}

}  // namespace
