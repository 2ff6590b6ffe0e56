#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using SeventhCallStrongTwoAceAskTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// After our strong two, our suit below game: the ace ask with the values and no void, else the
// cheapest bid in the suit.
TEST_F(SeventhCallStrongTwoAceAskTest, OurSuitBelowGame) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {{14, "4h"}, {24, "4t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reach(southHolds("KQ32.AKQ32.K32.2"), {.current = "3hN", .lastCall = "3hN",
                                               .lastBid = "2cS", .highSuit = 'h', .stage = 6},
              c.points);
        g.nsTwoWeakBid = 1;
        g.nsBlackwood = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
    }
}

// Short in partner's spades with an equal two-suiter: the suit of ours with more high-card
// points than his second suit, the current suit left on his suit.
TEST_F(SeventhCallStrongTwoAceAskTest, TwoSuiterAgainstPartnersSecondSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {".AKQ432.KQJ432.2", "4h"},
        {".Q65432.AKQJ43.2", "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "3tN", .lastCall = "3tN", .lastBid = "2cS",
                                   .savedA = "1sN", .savedF = "2dN", .stage = 6},
              20);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        EXPECT_EQ(groupCall(seventhCallStrongTwoAceAskRules), c.expected);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

}  // namespace
