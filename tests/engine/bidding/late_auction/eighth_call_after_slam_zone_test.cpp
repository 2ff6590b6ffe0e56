#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using EighthCallAfterSlamZoneTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Without cue bids and without a slam conversation the later rules go on to our suit as after
// cue bids (no rule decides in the sixth-call rules' place); with partner in our suit at game
// after cue bids and nothing to add they pass.
TEST_F(EighthCallAfterSlamZoneTest, CueBidsDecideWhoCarriesOn) {
    struct Case {
        bool cueBids;
        std::string_view partnersCall;
        std::string expected;
    };
    const Case cases[] = {
        {false, "4hN", "4s"},
        {true, "4hN", "4s"},
        {true, "5sN", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnersCall);
        reach(southHolds("KJ432.K32.Q32.32"),
              {.current = c.partnersCall, .lastCall = c.partnersCall, .lastBid = c.partnersCall,
               .highSuit = 's'},
              14);
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(groupCall(eighthCallRulesAfterSlamZone), c.expected);
    }
}

// The routine: whatever the later rules leave open ends in exactly one pass.
TEST_F(EighthCallAfterSlamZoneTest, RoutineEndsWithOneCall) {
    reach(southHolds("KJ432.K32.Q32.32"),
          {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN", .highSuit = 'b'});
    g.nsSlamAskState = ' ';
    EXPECT_EQ(routineCall(bidEighthCall), "P");
}

}  // namespace
