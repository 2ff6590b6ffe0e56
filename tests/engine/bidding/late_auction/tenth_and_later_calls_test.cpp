#include "engine/bidding/late_auction/tenth_and_later_calls.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using TenthAndLaterCallsTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

struct Case {
    std::string_view hand;
    std::string_view lastCall;  // partner's last call, which stands as the current bid
    char highSuit;
    bool cueBids;
    std::string expected;
};

TEST_F(TenthAndLaterCallsTest, TenthCall) {
    const Case cases[] = {
        // Partner's 4NT: the Blackwood reply (two aces).
        {"A432.A5432.32.32", "4tN", 'b', false, "5h"},
        // After our cue bids, partner elsewhere: back to our suit.
        {"AK432.K32.Q32.32", "5hN", 's', true, "5s"},
        // Nothing to say: pass.
        {"AK432.K32.Q32.32", "5hN", 's', false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = c.lastCall, .lastCall = c.lastCall,
                                   .lastBid = c.lastCall, .highSuit = c.highSuit, .stage = 9});
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidTenthCall), c.expected);
    }
}

TEST_F(TenthAndLaterCallsTest, EleventhOrLaterCall) {
    const Case cases[] = {
        // No suit named and no Gerber ask: pass.
        {"AK432.K32.Q32.32", "5hN", 'b', true, "P"},
        // After our cue bids, partner in another suit: back to ours.
        {"AK432.K32.Q32.32", "5dN", 'h', true, "5h"},
        // Partner's five of our suit, our trumps headed down to the jack: bid on.
        {"AK4.KQJ2.Q32.432", "5hN", 'h', true, "6h"},
        {"AK4.K432.Q32.432", "5hN", 'h', true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = c.lastCall, .lastCall = c.lastCall,
                                   .lastBid = c.lastCall, .highSuit = c.highSuit, .stage = 10});
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidEleventhOrLaterCall), c.expected);
    }
}

}  // namespace
