#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallSlamStateTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Blackwood in partner's diamonds: six in his rebid suit; after an entry rule's call nothing
// more is recorded, but both sides' slam conversations are closed all the same.
TEST_F(SeventhCallSlamStateTest, MinorSuitBlackwood) {
    struct Case {
        bool alreadyCalled;
        std::string expected;
    };
    const Case cases[] = {{false, "6h"}, {true, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alreadyCalled);
        reach(southHolds("AKQ32.AKQ2.AKQ.A"),
              {.current = "5cN", .lastCall = "5cN", .lastBid = "4tS", .savedA = "1dN",
               .savedD = "2hN", .savedE = "3sN", .highSuit = 'h', .stage = 6});
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsSlamAskState = '1';
        g.ewSlamAskState = '0';
        preamble();
        ctx = LateCallContext{};
        startLateCall(ctx);
        ctx.decided = c.alreadyCalled ? 1 : 0;
        seventhCallMinorBlackwoodRule(ctx);
        EXPECT_EQ(madeCall(), c.expected);
        EXPECT_EQ(g.nsSlamAskState, ' ');
        EXPECT_EQ(g.ewSlamAskState, ' ');
    }
}

// Our strong two, all four aces between us and every king in our hand: seven, in our long
// suit when partner's notrump came low enough and the suit is long enough, else in notrump.
TEST_F(SeventhCallSlamStateTest, StrongTwoWithEveryAceAndKing) {
    struct Case {
        std::string_view partnersNotrump;
        std::string expected;
    };
    const Case cases[] = {{"2tN", "7s"}, {"4tN", "7t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnersNotrump);
        reach(southHolds("KQJT9876.K2.K2.K"),
              {.current = "5dN", .lastCall = "5dN", .lastBid = "2cS",
               .savedE = c.partnersNotrump, .stage = 6});
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = '1';
        g.acesShownA = 4;
        EXPECT_EQ(groupCall(seventhCallSlamStateRules), c.expected);
        EXPECT_EQ(g.nsSlamAskState, ' ');
    }
}

// Our strong 2C, our spades and partner's hearts: a six-card suit with the values bids the
// cheapest hearts when no slam conversation runs; while one runs the rules leave the call to
// the slam-ask dispatch.
TEST_F(SeventhCallSlamStateTest, SixCardSuitOnlyWithoutASlamConversation) {
    struct Case {
        char askState;
        std::string expected;
    };
    const Case cases[] = {{' ', "4h"}, {'1', "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askState);
        reach(southHolds("AKQJ32.AK2.K2.K2"),
              {.current = "3hN", .lastCall = "3hN", .lastBid = "2cS", .savedA = "2tN",
               .savedD = "2sS", .highSuit = 'h', .stage = 6},
              24);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = c.askState;
        EXPECT_EQ(groupCall(seventhCallSlamStateRules), c.expected);
    }
}

// Our strong 2C and a cue bid, partner back in our rebid diamonds (rule 14): six diamonds. Over
// partner's own six, or their six hearts, six diamonds would go up to a grand slam, and the seat
// passes; over their six-club sacrifice six diamonds still stands.
TEST_F(SeventhCallSlamStateTest, SixInOurRebidSuitOnlyWhereSixStands) {
    struct Case {
        std::string_view current;
        std::string_view partnersCall;
        std::string expected;
    };
    const Case cases[] = {{"5dN", "5dN", "6d"},
                          {"6cE", "5dN", "6d"},
                          {"6dN", "6dN", "P"},
                          {"6hE", "5dN", "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reach(southHolds("AKQ.Q5.AKQJ9764."),
              {.current = c.current, .lastCall = c.partnersCall, .lastBid = "2cS",
               .savedA = "3cN", .savedD = "4dS", .stage = 6},
              24);
        handPoints = 24;
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = ' ';
        g.nsCueBidMade = 1;
        EXPECT_EQ(groupCall(seventhCallSlamStateRules), c.expected);
        EXPECT_EQ(ctx.decided, 1);
    }
}

}  // namespace
