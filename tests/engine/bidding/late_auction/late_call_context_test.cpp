#include "engine/bidding/late_auction/late_call_context.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/late_call_fixture.h"
#include "tests/support/selfplay_options.h"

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

// Whole deals bid by the engine at every seat, as the self-play driver replays them: a late
// rule's pass over partner's bid below game in the auction our strong 2C forces to game (the
// eighth call's pass after our strong two, the seventh call's pass short of slam points) gives
// way to the game the force names.
TEST(LateCallWholeDealTest, PartnersBidBelowGameInTheStrongTwoClubsForceIsNotPassed) {
    expectReplayedAuctions({
        {"East's 2C, West's 2H and 3D, East's 4D: West's 5D, not a pass at the eighth call",
         {"--deal", "N:654.KT872.T32.K2 KQJT2.A.AKQJ98.9 A73.95.75.AJ6543 98.QJ643.64.QT87",
          "--dealer", "S", "--vul", "none", "--engine-south", "--plain"},
         "P P P 2c Db P P 2d P 2h P 2s P 3d P 4d P 5d P 6d P P P"},
        {"North's 2C, South's 2H and 3S, North's 4C, South's 4D: North's 5D, not a pass",
         {"--deal", "N:2..AKQ872.AT9875 A87.A964.J96.QJ3 KT65.KQJ52.T5.K2 QJ943.T873.43.64",
          "--dealer", "W", "--vul", "EW", "--below-the-line", "0,0,100:0,0,0", "--chicago-deal",
          "2", "--conventions",
          "american,12-14,natural,weak-twos,lebensohl,gerber:acol,16-18,natural,weak-twos,"
          "benjamin",
          "--engine-south", "--plain"},
         "P 2c P 2h P 3d P 3s P 4c P 4d P 5d P P P"},
    });
}

}  // namespace
