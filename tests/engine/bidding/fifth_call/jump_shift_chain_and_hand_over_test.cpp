#include <string>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/fifth_call/fifth_call_own_groups_fixture.h"

namespace {

struct Case {
    std::string why;
    FifthCallSituation situation;
    Seat jumpShifter;  // the seat that made a jump shift (0 none)
    std::string call;
};

using JumpShiftChainTest = FifthCallOwnGroupsTest;

TEST_F(JumpShiftChainTest, ChainRebidsAndHandOver) {
    const Case cases[] = {
        // Partner's jump shift to 3H over our 1S and 2NT: three hearts, four spades, balanced.
        {"the chain: our spades longer, notrump after our 2NT, at four with 16",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 16, false}, kNorth, "4t"},
        {"... and at the cheapest level with 15",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 15, false}, kNorth, "3t"},
        {"no jump shift by partner: left to the main rules",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 16, false}, 0, "none"},
        // Our own jump shift, four cards in partner's hearts.
        {"our jump shift, four hearts: raised at the standing level",
         {"AKQ32.KJ32.A2.K2", "1sS", "2hN", "1dN", "1sS", "2hN", 'b', 18, false}, kSouth, "3h"},
        {"... with 26 and two aces: the ace ask (Gerber without Blackwood)",
         {"AKQ32.KJ32.A2.K2", "1sS", "2hN", "1dN", "1sS", "2hN", 'b', 26, false}, kSouth, "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(jumpShiftChainAndHandOver, c.situation, [&] {
            if (c.jumpShifter != 0) g.seatFlagG[seatIndexNEWS(c.jumpShifter)] = 1;
            g.newBidLevel = c.situation.current[0];
        });
        EXPECT_EQ(call, c.call);
        if (c.call == "none") {
            EXPECT_FALSE(ctx.ended());
        }
    }
}

}  // namespace
