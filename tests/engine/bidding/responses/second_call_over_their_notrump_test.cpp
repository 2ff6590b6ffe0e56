// The second call over their 1NT after partner's double or defence: the natural suit when they
// redouble, silence against their transfer under Brozel, the long suit of a passed hand in the
// pass-out seat, and the raise of partner's defence by two passed hands. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_opening_groups.h"

#include <vector>

#include "tests/engine/bidding/responses/second_call_group_fixture.h"
#include "tests/support/auction_state.h"

namespace {

using SecondCallOverTheirNotrumpTest = SecondCallGroupTest;

TEST_F(SecondCallOverTheirNotrumpTest, TheirRedoubleOfPartnersDoubleIsRunFromNaturally) {
    // East's 1NT, partner's double, West's redouble: a seven-card suit, or five headed by the
    // jack second or better, is bid; not with a poor five-card suit. Under Brozel the defence's
    // own rules answer the redouble (rule 9): here no bid.
    struct Case {
        const char* name;
        const char* hand;
        bool brozel;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"seven diamonds", "32.32.QJ76543.32", false, "d"},
        {"five diamonds, king-jack", "32.432.KJ876.432", false, "d"},
        {"five diamonds, nine second", "32.432.T9876.432", false, "open"},
        {"seven diamonds, Brozel", "32.32.QJ76543.32", true, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kEast, {"1t", "P", "P", "X", "XX"});
        g.nsBrozel = c.brozel;
        SecondCallContext ctx = enterAs();
        overTheirNotrumpSecondCall(ctx);
        EXPECT_EQ(ctx.decided ? std::string(1, ctx.strain) : "open", c.expected);
    }
}

TEST_F(SecondCallOverTheirNotrumpTest, BrozelStaysSilentOverTheirTransfer) {
    // West's 1NT doubled by partner, East's transfer: under Brozel, with the opponents playing
    // transfers and the transfer noted, no bid; without the transfer noted the Brozel defence
    // answers (rule 4(b)), and with this hand it passes too.
    for (const bool transfer : {true, false}) {
        SCOPED_TRACE(transfer ? "transfer noted" : "no transfer noted");
        bidTo("432.K432.432.432", kWest, {"1t", "X", "2d"});
        g.nsBrozel = 1;
        g.ewJacobyTransfers = 1;
        g.auctionFlagC = transfer;
        SecondCallContext ctx = enterAs();
        overTheirNotrumpSecondCall(ctx);
        EXPECT_EQ(outcome(ctx), "no bid");
    }
}

TEST_F(SecondCallOverTheirNotrumpTest, TwoPassedHandsRaisePartnersDefenceByTheirValues) {
    // Both passed; partner, holding our seat mark, balanced over their 1NT with two of a suit:
    // game with thirteen points, five of a minor with sixteen, else the cheapest raise.
    struct Case {
        const char* name;
        const char* hand;
        const char* partnersBid;
        const char* level;  // "" when the finisher places the raise
        char strain;
    };
    const std::vector<Case> cases = {
        {"hearts, a minimum raise", "432.KQ32.Q32.K32", "2h", "", 'h'},
        {"hearts, game values", "A2.KQ32.K432.Q32", "2h", "4", 'h'},
        {"diamonds, slam-going values", "A2.K32.AKJ32.KJ2", "2d", "5", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"P", "1t", "P", "P", c.partnersBid, "P"});
        markSeat(kNorth);
        g.auctionFlagB = 1;
        SecondCallContext ctx = enterAs();
        g.newBidLevel = '1';
        overTheirNotrumpSecondCall(ctx);
        ASSERT_EQ(ctx.decided, 1);
        EXPECT_EQ(ctx.strain, c.strain);
        EXPECT_EQ(g.newBidLevel, *c.level == '\0' ? '1' : *c.level);
        EXPECT_EQ(ourHighestSuitBid(), c.strain);
        EXPECT_EQ(ctx.constructiveMark, 1);
        EXPECT_EQ(ourSideMadeJumpBid(), std::string(c.level) == "4");
    }
}

TEST_F(SecondCallOverTheirNotrumpTest, PassedHandBidsItsLongSuitAfterPartnersDoubleOfTheWeakNotrump) {
    // Partner's 1C overcalled by East's weak 1NT, partner's double in the pass-out seat
    // (Cappelletti), back to South, a passed hand, with West a passed hand too: nine points bid
    // the long suit.
    bidTo("32.KJ432.Q32.K32", kSouth, {"P", "P", "1c", "1t", "P", "P", "X", "P"});
    g.nsCappelletti = 1;
    g.ewNtRange12to14 = 1;
    g.auctionCharC = 'N';
    SecondCallContext ctx = enterAs();
    overTheirNotrumpSecondCall(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(ctx.strain, 'h');
    // With the ACOL switch on the long suit stands aside and the Cappelletti defence answers.
    bidTo("32.KJ432.Q32.K32", kSouth, {"P", "P", "1c", "1t", "P", "P", "X", "P"});
    g.nsCappelletti = 1;
    g.ewNtRange12to14 = 1;
    g.auctionCharC = 'N';
    g.nsAcol = 1;
    ctx = enterAs();
    overTheirNotrumpSecondCall(ctx);
    EXPECT_TRUE(ctx.decided || ctx.callMade);
    EXPECT_FALSE(ctx.decided && ctx.strain == 'h');
}

TEST_F(SecondCallOverTheirNotrumpTest, PassedHandEscapesThroughTheContinuationsWithDoubles) {
    // Rule 1. South passed; West's 1NT, partner's 2C doubled by East, no transfers for us: our
    // side's last call stands doubled at the two level and the continuations with doubles make
    // South's call. Seven points with five hearts run to them.
    bidTo("32.KJ432.Q32.432", kSouth, {"P", "1t", "2c", "X"});
    g.seatFlagA[2] = 1;
    setCall(g.nsLastCall, "2cD");
    SecondCallContext ctx = enterAs();
    overTheirNotrumpSecondCall(ctx);
    EXPECT_EQ(outcome(ctx), "made 2h");
}

}  // namespace
