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

// Sets the first-round control flags, spades, hearts, diamonds, clubs: 1 while a suit's control
// is still to be shown.
void setFirstRoundFlags(AGlobal& g, int s, int h, int d, int c) {
    g.firstRoundControls[1] = static_cast<Flag>(s);
    g.firstRoundControls[2] = static_cast<Flag>(h);
    g.firstRoundControls[3] = static_cast<Flag>(d);
    g.firstRoundControls[4] = static_cast<Flag>(c);
}

// Rule 19, after our two-over-one fit in hearts (1H 2C 3H, cue bids made), with an ace above
// partner's last call: the cheapest first-round control is cue-bid (an ace, or a void); with
// nothing to cue, partner's non-forcing three hearts or his game is passed, a forcing auction
// goes to game, and two aces with a singleton in the one open suit ask for aces.
TEST_F(SeventhCallCueBidControlTest, AceAbovePartnersCallAfterTwoOverOne) {
    struct Case {
        std::string_view hand;
        std::string_view his;
        int points;
        bool gameForcing;
        int spades, hearts, diamonds, clubs;  // first-round flags still set
        std::string expected;
    };
    const Case cases[] = {
        {"A32.KQJ32.A32.32", "4cN", 30, true, 1, 1, 1, 0, "4d"},  // the diamond ace first
        {"A32.KQJ32.K32.32", "4cN", 30, true, 1, 1, 1, 0, "4s"},  // no diamond ace: spades
        {"A32.AQJ32.K5432.", "4dN", 30, true, 0, 0, 0, 1, "5c"},  // the club void
        {"A32.KQJ32.K32.32", "3hN", 30, true, 0, 0, 0, 1, "4h"},  // clubs open: game, forcing
        {"A32.KQJ32.K32.32", "3hN", 30, false, 0, 0, 0, 1, "P"},  // not forcing: pass
        {"A32.KQJ32.K32.32", "4hN", 30, true, 0, 0, 0, 1, "P"},   // his game stands
        {"A32.AQJ32.K432.2", "4dN", 30, true, 0, 0, 0, 1, "4t"},  // two aces, club singleton
        {"A32.AQJ32.K432.2", "4dN", 18, true, 0, 0, 0, 1, "4h"},  // too weak to ask: game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::string(c.his));
        reach(southHolds(c.hand), {.current = c.his, .lastCall = c.his, .lastBid = c.his,
                                   .savedA = "2cN", .savedD = "3hS", .savedE = "3dN",
                                   .highSuit = 'h', .stage = 6},
              c.points);
        g.nsCueBidMade = 1;
        g.sideFlagH[kNorthSouth] = 1;
        g.nsGameForcing = c.gameForcing ? 1 : 0;
        g.nsBlackwood = 1;
        setFirstRoundFlags(g, c.spades, c.hearts, c.diamonds, c.clubs);
        EXPECT_EQ(groupCall(seventhCallCueBidAndControlRules), c.expected);
    }
}

// Rule 22: partner's four hearts after our jump in a game-forcing two-over-one (1H 2C 3H 4C
// ... 4H), the spade ace still unshown: two aces and the slam controls ask for aces; without
// them the control-showing choice passes his game (rule 38).
TEST_F(SeventhCallCueBidControlTest, AceAskWithSlamControls) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"KQ2.AKJ32.A32.32", 30, "4t"},  // two aces, spade king-queen: the ask
        {"KQ2.AKJ32.A32.32", 18, "P"},   // short of the values
        {"KQ2.KQJ32.A32.32", 30, "P"},   // one ace
        {"K32.AKJ32.A32.32", 30, "P"},   // two aces but only two suits headed by A or K-Q
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN",
                                   .savedA = "2cN", .savedD = "3hS", .savedE = "4cN",
                                   .highSuit = 'h', .stage = 6},
              c.points);
        g.nsCueBidMade = 1;
        g.sideFlagH[kNorthSouth] = 1;
        g.sideFlagE[kNorthSouth] = 1;
        g.nsGameForcing = 1;
        g.nsBlackwood = 1;
        setFirstRoundFlags(g, 1, 0, 0, 0);
        EXPECT_EQ(groupCall(seventhCallCueBidAndControlRules), c.expected);
    }
}

}  // namespace
