#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallStrongTwoControlTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// After our strong two, game in our diamonds with every control, king and three queens: 5NT.
// One ace short, the control test fails (clearing the suits the hand controls) and 5NT is not
// bid.
TEST_F(SeventhCallStrongTwoControlTest, GrandSlamForceNeedsEveryControl) {
    struct Case {
        std::string_view hand;
        bool fiveNotrump;
        Flag heartFlagAfter;
    };
    const Case cases[] = {
        {"AKQ32.AKQ2.AK32.", true, 0},
        {"AKQ32.KQJ2.AK32.", false, 1},  // no heart ace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5dN", .lastCall = "5dN", .lastBid = "2cS",
                                   .highSuit = 'd', .stage = 6},
              30);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        for (int i = 1; i <= 4; ++i) g.firstRoundControls[i] = 1;
        const std::string call = groupCall(seventhCallStrongTwoControlRules);
        EXPECT_EQ(call == "5t", c.fiveNotrump) << call;
        EXPECT_EQ(g.firstRoundControls[2], c.heartFlagAfter);  // hearts
        EXPECT_EQ(g.firstRoundControls[1], 0);                 // spades: the ace
        EXPECT_EQ(g.firstRoundControls[4], 0);                 // clubs: the void
    }
}

}  // namespace
