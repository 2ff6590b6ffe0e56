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

namespace {

using SeventhCallStrongTwoCueBidTest = LateCallTest;

// After our strong two and cue bids with no suit agreed, partner's new suit is answered with the
// suit the cue-bid choice names (rule 32), not left to the later rules. At the six level the
// rule would name no strain; the seat passes.
TEST_F(SeventhCallStrongTwoCueBidTest, CueBidWithNoSuitAgreed) {
    struct Case {
        std::string_view current;
        std::string_view call;
    };
    const Case cases[] = {
        {"4hN", "5h"},
        {"6hN", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reach("N:- - AK432.AK2.K32.32 -",
              {.current = c.current, .lastCall = c.current, .lastBid = "2cS", .savedA = "3dN",
               .highSuit = 'b', .stage = 6},
              26);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsCueBidMade = 1;
        EXPECT_EQ(groupCall(seventhCallStrongTwoControlRules), c.call);
    }
}

}  // namespace

namespace {

using SeventhCallStrongTwoLongSuitTest = LateCallTest;

// After our strong 2c, partner's waiting 2d and no suit agreed, seven diamonds and no four-card
// side suit headed by the jack: the long-suit rule's cheapest notrump is natural below the four
// level (3NT over partner's 3h), but at four notrump it would read as an ace ask nobody made, and
// the rule has no call there.
TEST_F(SeventhCallStrongTwoLongSuitTest, NotrumpWithoutASideSuitOnlyBelowFourLevel) {
    struct Case {
        std::string_view current;
        std::string_view call;
    };
    const Case cases[] = {
        {"3hN", "3t"},
        {"4hN", "none"},
        {"3tN", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reach("N:- - AQJ.A.AKQT832.Q6 -",
              {.current = c.current, .lastCall = c.current, .lastBid = c.current,
               .savedA = "2dN", .savedD = "3dS", .highSuit = 'b', .stage = 6},
              26);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        EXPECT_EQ(groupCall(seventhCallStrongTwoControlRules), c.call);
    }
}

}  // namespace

namespace {

using SeventhCallStrongTwoReturnTest = LateCallTest;

// After our strong 2C, our cue bid and partner's return to our diamonds at the five level, a hand
// that controls every suit still unshown (the control test counts a singleton) bids on (20b).
// Seven only with the ace or a void in each of those suits: with a singleton heart and the heart
// ace nowhere shown, partner's sign-off leaves it missing, and the hand bids six.
TEST_F(SeventhCallStrongTwoReturnTest, GrandSlamWantsFirstRoundControls) {
    struct Case {
        const char* what;
        std::string_view hand;
        std::string_view savedA;
        int points;
        std::string_view unshown;  // the first-round flags, spades, hearts, diamonds, clubs
        std::string_view call;
    };
    const Case cases[] = {
        {"a singleton heart", ".2.AKQJ973.AQT32", "2sN", 25, "1111", "6d"},
        {"the heart ace", ".A32.AK974.A5432", "2sN", 25, "0111", "7d"},
        {"redoubled, a singleton heart", ".2.AKQJ973.AQT32", "2sD", 29, "1111", "6d"},
        {"redoubled, the heart ace", ".A32.AK974.A5432", "2sD", 29, "0111", "7d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reach(southHolds(c.hand),
              {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = c.savedA,
               .highSuit = 'd', .stage = 6},
              c.points);
        g.nsTwoWeakBid = 1;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsCueBidMade = 1;
        for (int i = 1; i <= 4; ++i) g.firstRoundControls[i] = c.unshown[i - 1] == '1' ? 1 : 0;
        EXPECT_EQ(groupCall(seventhCallStrongTwoControlRules), c.call);
    }
}

}  // namespace
