#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/later_groups_fixture.h"

namespace {

using TwoNotrumpJumpAndRaiseTest = LaterGroupsTest;

// The jump to 2NT after partner's 1S-1H-1S: 9 or more points, at most 12 HCP, no shortness and
// diamonds stopped. With 14 HCP, or a singleton, or diamonds open, no jump (and, with partner's
// suit repeated and few combined points, nothing else either).
TEST_F(TwoNotrumpJumpAndRaiseTest, JumpToTwoNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Q32.KJ32.AJ3.432", "2t"},
        {"Q32.KJ32.AJ3.K32", "-"},
        {"Q432.KJ32.AJ32.4", "-"},
        {"KQ2.KJ32.432.Q32", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        auction("1sN", "1hS", "1sN", "1sN");
        FourthCallContext ctx = loaded(10, 8);
        EXPECT_EQ(twoNotrumpJumpAndRaiseGroup(ctx), FourthCallRoute::NextGroup);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(madeJumpShift(), c.expected == "2t" ? 1 : 0);
    }
}

// The passes: after our redouble with partner's seat mark and no suit of ours named; and, in a
// two-over-one auction with an opening hand, a passed hand where another raises partner.
TEST_F(TwoNotrumpJumpAndRaiseTest, Passes) {
    southHolds("Q32.KJ32.AJ3.432");
    auction("1cN", "1hS", "1sN", "2hN");
    g.redoublerLetter = 'S';
    g.sideSeatLetterMark[kNorthSouth] = 'N';
    FourthCallContext ctx = loaded(10, 22);
    twoNotrumpJumpAndRaiseGroup(ctx);
    EXPECT_EQ(outcome(ctx), "pass");

    for (const bool passedHand : {false, true}) {
        SCOPED_TRACE(passedHand);
        SetUp();
        southHolds("Q32.KJ32.AJ3.432");
        if (passedHand) southPassedHand();
        auction("2sN", "2dS", "2sN", "2sN");
        g.sideFlagH[kNorthSouth] = 1;
        ctx = loaded(13, 22);
        twoNotrumpJumpAndRaiseGroup(ctx);
        EXPECT_EQ(outcome(ctx), passedHand ? "pass" : "1s");
    }
}

// Partner's repeated hearts: three cards raise at the cheapest level, decided; two small cards
// with 9 combined points after partner's two-level rebid pass.
TEST_F(TwoNotrumpJumpAndRaiseTest, RaiseOfPartnersRepeatedMajor) {
    struct Case {
        std::string_view hand;
        std::int32_t combined;
        std::string_view expected;
        Flag decided;
    };
    const Case cases[] = {
        {"AK32.432.Q432.32", 10, "1h", 1},
        {"AK432.32.Q432.32", 9, "pass", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        southHolds(c.hand);
        auction("2hN", "1sS", "2hN", "2hN");
        ourTopSuit(kHeartLetter);
        FourthCallContext ctx = loaded(9, c.combined);
        twoNotrumpJumpAndRaiseGroup(ctx);
        EXPECT_EQ(outcome(ctx), c.expected);
        EXPECT_EQ(g.bidDecidedFlag, c.decided);
    }
}

// A weak hand with a fit for partner's repeated hearts after East's 2NT: the follow-up rules
// decide. East both bid last and made the 2NT, so with a minimum the hand passes.
TEST_F(TwoNotrumpJumpAndRaiseTest, WeakRaiseAfterTheirNotrumpGoesToFollowUps) {
    southHolds("Q32.K32.Q432.432");
    auction("2hN", "1sS", "2hN", "2hN");
    theyBid("3cE", "2tE");
    g.ewBidRuleMark = 1;
    FourthCallContext ctx = loaded(8, 12);
    EXPECT_EQ(twoNotrumpJumpAndRaiseGroup(ctx), FourthCallRoute::NextGroup);
    EXPECT_EQ(outcome(ctx), "pass");
}

// Partner's 4C, our clubs agreed, a minimum with four of them: over the opponents' suit bid by
// both of them the follow-up rules pass at once; with the opponents silent they have no suit
// to repeat, and the group chooses nothing (the later groups decide).
TEST_F(TwoNotrumpJumpAndRaiseTest, PassOverPartnersFourOfOurMinorNeedsTheirSuitRepeated) {
    struct Case {
        const char* name;
        std::string_view theirBid;
        std::string_view theirSavedA;
        FourthCallRoute route;
        std::size_t calls;  // calls the group records
    };
    const Case cases[] = {
        {"their hearts bid by both", "3hE", "2hW", FourthCallRoute::Ended, 1},
        {"the opponents silent", "", "", FourthCallRoute::NextGroup, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        southHolds("K32.Q432.32.Q432");
        auction("4cN", "1cN", "3cN", "4cN");
        if (!c.theirBid.empty()) theyBid(c.theirBid, c.theirSavedA);
        ourTopSuit(kClubLetter);
        FourthCallContext ctx = loaded(7, 13);
        const std::size_t before = g.auctionHistory.size();
        EXPECT_EQ(twoNotrumpJumpAndRaiseGroup(ctx), c.route);
        ASSERT_EQ(g.auctionHistory.size(), before + c.calls);
        if (c.calls == 1) {
            EXPECT_EQ(g.auctionHistory.back(), "P");
        }
        EXPECT_EQ(ctx.callChosen, 0);
    }
}

}  // namespace
