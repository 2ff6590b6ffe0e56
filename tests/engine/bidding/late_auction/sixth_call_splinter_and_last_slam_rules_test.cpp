#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/late_auction/sixth_call_rule_set_later_groups_fixture.h"

namespace {

using SixthCallSplinterAndLastSlamTest = SixthCallLaterGroupTest;

// Partner's splinter in clubs after his jump shift, our spades agreed: six, or seven with a
// void and 24 points when our spades are not headed by the ace.
TEST_F(SixthCallSplinterAndLastSlamTest, SlamOppositePartnersSplinter) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"AKQ432..A32.5432", 24, "6s"},  // the ace of spades: six whatever the values
        {"KQJ432..A32.A432", 24, "7s"},
        {"KQJ432..A32.A432", 22, "6s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        reachSixth(c.hand,
                   {.current = "4cN",
                    .lastCall = "4cN",
                    .lastBid = "3hN",
                    .savedA = "1dS",
                    .savedD = "2hN",
                    .savedE = "1sS",
                    .highSuit = 's',
                    .stage = 5},
                   c.points, {.gameForcing = true, .partnerJumpShift = true});
        g.auctionLetters[3] = 'N';
        g.auctionLetters[4] = 'c';
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
    }
}

// Partner's six of our spades after our redoubled support double: the grand slam with the
// trump honours and a void, only while splinters and support doubles are both played and the
// void is not in their suit.
TEST_F(SixthCallSplinterAndLastSlamTest, GrandSlamAfterOurSupportDouble) {
    struct Case {
        std::string_view hand;
        bool supportDoubles;
        std::string expected;
    };
    const Case cases[] = {
        {"KQ5432.KQ2..Q432", true, "7s"},
        {"KQ5432.KQ2..Q432", false, "none"},
        {"KQ5432..KQ2.Q432", true, "none"},  // the void in their hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.supportDoubles);
        reachSixth(c.hand,
                   {.current = "6sN",
                    .lastCall = "6sN",
                    .lastBid = "6sN",
                    .savedD = "1hZ",
                    .highSuit = 's',
                    .stage = 5},
                   18, {}, "3hE");
        g.ewBidRuleMark = 1;
        g.nsSplinter = 1;
        g.nsSupportDb = c.supportDoubles ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
    }
}

// Partner's four of his minor, a weak hand short in it: pass, with the level set back to the
// cheapest.
TEST_F(SixthCallSplinterAndLastSlamTest, WeakPassOverPartnersFourOfHisMinor) {
    reachSixth("Q5432.J432.2.432",
               {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN", .stage = 5}, 12);
    EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), "pass wanted");
    EXPECT_EQ(g.newBidLevel, '1');
}

// Partner's four of his clubs after our cue bid of their spades: his clubs become ours, then
// the ace ask with the shortness in their suit, else five clubs.
TEST_F(SixthCallSplinterAndLastSlamTest, PartnersMinorAfterOurCueBidOfTheirSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {".K432.A32.KQ5432", "4t"},
        {"K432..A32.KQ5432", "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "4cN",
                    .lastCall = "4cN",
                    .lastBid = "4cN",
                    .savedA = "1dS",
                    .savedD = "2sS",
                    .savedE = "3hS",
                    .stage = 5},
                   16, {}, "2sE");
        g.levelAdvanced = 1;
        g.sideSeatLetterMark[2] = 'E';
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), 'c');
    }
}

// Partner's heart bid doubled: with five cards in his first suit, diamonds, we make it our suit
// and bid it; over a redoubled bid the rule does not apply.
TEST_F(SixthCallSplinterAndLastSlamTest, PartnersFirstSuitWhenHisBidIsDoubled) {
    struct Case {
        std::string_view current;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"4hD", "5d", 'd'},
        {"4hZ", "none", 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reachSixth("K32.32.AQ432.432",
                   {.current = c.current,
                    .lastCall = "4hN",
                    .lastBid = "4hN",
                    .savedA = "1dN",
                    .savedD = "1dN",
                    .highSuit = 'h',
                    .stage = 5},
                   16);
        g.seatFlagJ[static_cast<std::size_t>(seatIndexNEWS(kEast))] = 1;
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), c.highSuitAfter);
    }
}

// Partner's five of his diamonds, our long spades and a strong hand: raise to six; not tried at
// the advanced level while the forcing 1NT is played.
TEST_F(SixthCallSplinterAndLastSlamTest, SixOfPartnersMinorWithOurLongSuit) {
    struct Case {
        bool advanced;
        bool forcingNotrump;
        std::string expected;
    };
    const Case cases[] = {
        {false, true, "6d"},
        {true, false, "6d"},
        {true, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.advanced << " " << c.forcingNotrump);
        reachSixth(
            "AKQ432.2.AK32.A2",
            {.current = "5dN", .lastCall = "5dN", .lastBid = "2hN", .savedD = "2dN", .stage = 5},
            22);
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
    }
}

// Partner's raise of our recorded hearts, a small singleton and two aces: the ace ask at every
// stage.
TEST_F(SixthCallSplinterAndLastSlamTest, AceAskAfterPartnersRaiseAtEveryStage) {
    for (const int stage : {5, 6, 7}) {
        SCOPED_TRACE(stage);
        reachSixth("A32.KQ32.2.A5432",
                   {.current = "4hN",
                    .lastCall = "4hN",
                    .lastBid = "3dN",
                    .savedA = "1cS",
                    .savedE = "2hS",
                    .highSuit = 'h',
                    .stage = stage},
                   19);
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), "4t");
    }
}

// The last rule, with no suit named: partner's diamonds repeated with our fit and three aces
// agree them and ask for aces at the sixth call; at the seventh call no rule fits and both
// flags stay clear.
TEST_F(SixthCallSplinterAndLastSlamTest, LastRuleOfTheAuctionWithNoSuitNamed) {
    struct Case {
        int stage;
        std::string expected;
    };
    const Case cases[] = {
        {5, "4t"},
        {6, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        reachSixth("A32.K2.AK32.A432",
                   {.current = "3dN",
                    .lastCall = "3dN",
                    .lastBid = "3dN",
                    .savedA = "1sS",
                    .savedE = "2cS",
                    .stage = c.stage},
                   19);
        EXPECT_EQ(sixthGroupCall(sixthCallSplinterAndLastSlamRules), c.expected);
        EXPECT_EQ(decided != 0 || passWanted != 0, c.expected != "none");
    }
}

}  // namespace
