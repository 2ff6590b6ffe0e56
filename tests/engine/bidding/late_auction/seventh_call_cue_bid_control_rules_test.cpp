#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallCueBidControlTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// After our 1NT and cue bids, partner's new suit: a second-round cue only at or below our
// hearts; with the only second-round control in spades, six hearts. Partner's 6NT is passed.
TEST_F(SeventhCallCueBidControlTest, SecondRoundCueAfterOurNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view his;
        std::string expected;
    };
    const Case cases[] = {
        {"A432.AQ32.A32.K2", "4dN", "5c"},  // the club king, below hearts
        {"K432.AQ32.A32.A2", "4dN", "6h"},  // the spade king only, above hearts
        {"K432.AQ32.A32.A2", "6tN", "P"},   // his 6NT stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = c.his, .lastCall = c.his, .lastBid = "1tS",
                                   .highSuit = 'h', .stage = 6},
              30);
        g.nsCueBidMade = 1;
        EXPECT_EQ(groupCall(seventhCallCueBidAndControlRules), c.expected);
    }
}

// Partner's four hearts below the five level with the one open suit's ace above his suit:
// cue-bid it, its first-round flag cleared; with the open ace in a suit below his, six.
TEST_F(SeventhCallCueBidControlTest, AceOfTheOnlyOpenSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.KQ32.K32.K32", "4s"},  // the spade ace, above hearts
        {"K32.KQ32.K32.A32", "6h"},  // the club ace, below hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4hN", .lastCall = "4hN", .lastBid = "1sS",
                                   .highSuit = 'h', .stage = 6},
              30);
        g.nsCueBidMade = 1;
        // Every first-round control shown but the one suit whose ace the hand holds.
        for (std::size_t i = 1; i <= 4; ++i) g.firstRoundControls[i] = 0;
        const bool spadeAce = c.expected == "4s";
        g.firstRoundControls[spadeAce ? 1 : 4] = 1;  // order spades, hearts, diamonds, clubs
        EXPECT_EQ(groupCall(seventhCallCueBidAndControlRules), c.expected);
        if (spadeAce) {
            EXPECT_EQ(g.firstRoundControls[1], 0);
        }
    }
}

// The whole seventh call: after our cue bids the turn stays with the cue-bid rules (a
// second-round cue in clubs); without cue bids the sixth call's rules take the turn, and their
// fall-back rule set bids on in partner's diamonds.
TEST_F(SeventhCallCueBidControlTest, RoutineKeepsCueBidAuctions) {
    struct Case {
        bool cueBids;
        std::string expected;
    };
    const Case cases[] = {{true, "5c"}, {false, "5d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cueBids);
        reach(southHolds("A432.AQ32.A32.K2"), {.current = "4dN", .lastCall = "4dN",
                                                .lastBid = "1tS", .highSuit = 'h', .stage = 6});
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidSeventhCall), c.expected);
    }
}

}  // namespace
