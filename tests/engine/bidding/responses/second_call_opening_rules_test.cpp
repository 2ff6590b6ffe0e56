// The opening rules of the second call: the grand slam on a solid suit, the penalty double of
// their game, the balancing calls and the passed-out auction of two passed hands, and whether
// the seat stands doubled by its own pending double. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_opening_groups.h"

#include <vector>

#include "tests/engine/bidding/responses/second_call_group_fixture.h"

namespace {

using SecondCallOpeningRulesTest = SecondCallGroupTest;

TEST_F(SecondCallOpeningRulesTest, GrandSlamOnASolidSuitOnceTheyHaveBid) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<std::string_view> calls;
        const char* theirLastBid;  // as their side recorded it; "" the recorded first bid
        const char* expected;
    };
    const std::vector<Case> cases = {
        // No loser anywhere and seven spades headed by the ace, king and queen: seven spades,
        // even when their last bid was notrump.
        {"over their notrump", "AKQJT98.AK.AK.AK", {"1c", "1h", "P", "2t", "P", "P"}, "2tW", "7s"},
        {"over their suit", "AKQJT98.AK.AK.AK", {"1c", "1h"}, "", "7s"},
        // One loser in clubs: no grand slam here.
        {"a club loser", "AKQJT98.AK.AK.A2", {"1c", "1h"}, "", "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, c.calls);
        if (*c.theirLastBid != '\0') setCall(g.ewLastBid, c.theirLastBid);
        SecondCallContext ctx = enterAs();
        secondCallOpeningRules(ctx);
        if (std::string(c.expected) == "open") {
            EXPECT_NE(outcome(ctx), "7s");
        } else {
            EXPECT_EQ(outcome(ctx), c.expected);
        }
    }
    // The opponents silent: the grand slam is not bid on this rule.
    bidTo("AKQJT98.AK.AK.AK", kNorth, {"1c", "P"});
    SecondCallContext ctx = enterAs();
    secondCallOpeningRules(ctx);
    EXPECT_NE(outcome(ctx), "7s");
}

TEST_F(SecondCallOpeningRulesTest, PenaltyDoubleOfTheirGameNeedsThreeOfTheirSuit) {
    // Partner, a passed hand holding our seat mark, balanced with 2C; they jump to 4H. Fourteen
    // points with the ace third in hearts double; with two hearts only, no double.
    struct Case {
        const char* name;
        const char* hand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"three hearts: double", "KJ3.AJ4.KQ32.432", "X"},
        {"two hearts: no double", "KJ32.AJ.KQ32.432", "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"P", "1h", "P", "P", "2c", "4h"});
        markSeat(kNorth);
        SecondCallContext ctx = enterAs();
        secondCallOpeningRules(ctx);
        if (std::string(c.expected) == "X") {
            EXPECT_EQ(outcome(ctx), "X");
            EXPECT_EQ(g.auctionHistory.back(), "Db");
        } else {
            EXPECT_NE(outcome(ctx), "X");
            EXPECT_NE(g.auctionHistory.back(), "Db");
        }
    }
}

TEST_F(SecondCallOpeningRulesTest, TwoPassedHandsBalanceAfterPartnersNotrump) {
    // Both passed, partner balanced with 1NT over their clubs and holds our seat mark: hearts
    // with more hearts than diamonds, else diamonds, at the cheapest level.
    struct Case {
        const char* name;
        const char* hand;
        char strain;
    };
    const std::vector<Case> cases = {
        {"longer hearts", "432.KJ432.32.432", 'h'},
        {"longer diamonds", "432.32.KJ432.432", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo(c.hand, kNorth, {"P", "1c", "P", "P", "1t", "P"});
        markSeat(kNorth);
        g.ewCallStage = 3;
        SecondCallContext ctx = enterAs();
        secondCallOpeningRules(ctx);
        EXPECT_EQ(outcome(ctx), std::string({'1', c.strain}));
        EXPECT_EQ(ourHighestSuitBid(), c.strain);
        EXPECT_EQ(ctx.constructiveMark, 1);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(SecondCallOpeningRulesTest, TwoPassedHandsPassOnceTheyHaveCalledFourTimes) {
    // Both passed and the opponents at their fourth call: no bid, unless partner's last bid was
    // at the two level.
    struct Case {
        const char* name;
        std::vector<std::string_view> calls;
        bool noBid;
    };
    const std::vector<Case> cases = {
        {"partner at the one level", {"P", "1c", "P", "1d", "1h", "1s"}, true},
        {"partner at the two level", {"P", "1c", "P", "1s", "2h", "2s"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bidTo("432.K432.432.432", kNorth, c.calls);
        g.ewCallStage = 4;
        SecondCallContext ctx = enterAs();
        secondCallOpeningRules(ctx);
        EXPECT_EQ(outcome(ctx) == "no bid", c.noBid) << outcome(ctx);
    }
}

TEST_F(SecondCallOpeningRulesTest, EscapeFromOurDoubledBidIntoTheUnbidSuit) {
    // Both passed; South's own 1H doubled, the opponents at their fourth call: the six-six
    // two-suiter runs to its unbid spades (the level is the finisher's).
    bidTo("AQJ432.KQJ432.2.", kSouth, {"P", "1c", "P", "1d", "1h", "X", "P", "P"});
    g.ewCallStage = 4;
    SecondCallContext ctx = enterAs();
    secondCallOpeningRules(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(ctx.strain, 's');
    EXPECT_EQ(ctx.constructiveMark, 1);
}

TEST_F(SecondCallOpeningRulesTest, PendingDoublerIsFixedOnlyWhenTheOpeningRulesLeftTheCallOpen) {
    // Our own double still pending: the seat stands doubled by it, unless an opening rule had
    // already decided the call.
    bidTo("432.K432.432.432", kNorth, {"1c", "P"});
    g.doubleStateMark = 1;
    g.doublerLetter = 'S';
    SecondCallContext ctx = enterAs();
    secondCallOpeningRules(ctx);
    EXPECT_TRUE(ctx.pendingDoubler);

    bidTo("AKQJT98.AK.AK.AK", kNorth, {"1c", "1h"});
    g.doubleStateMark = 1;
    g.doublerLetter = 'S';
    ctx = enterAs();
    secondCallOpeningRules(ctx);
    EXPECT_EQ(outcome(ctx), "7s");
    EXPECT_FALSE(ctx.pendingDoubler);
}

}  // namespace
