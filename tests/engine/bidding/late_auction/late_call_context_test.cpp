#include "engine/bidding/late_auction/late_call_context.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using LateCallContextTest = LateCallTest;

// A rule whose suit choice names no denomination ('0' from a cue-bid choice, 'b' from an empty
// record) leaves the seat a pass, not a turn without a call and a logic error.
TEST_F(LateCallContextTest, BidInNoStrainIsAPass) {
    for (const char strain : {'0', 'b', ' '}) {
        SCOPED_TRACE(strain);
        reach("N:- - KQ32.KQ432.A32.2 -",
              {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN", .highSuit = 'h'});
        g.logicErrorFlag = 0;
        preamble();
        ctx = LateCallContext{};
        startLateCall(ctx);
        lateCallBid(ctx, '1', strain);
        EXPECT_EQ(madeCall(), "P");
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_TRUE(ctx.decided);
    }
}

}  // namespace
