#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/late_auction/sixth_call_rule_set_later_groups_fixture.h"

namespace {

using SixthCallRaiseAndMinorSlamTest = SixthCallLaterGroupTest;

// After our four-level call, partner's lower suit at least as long as ours is raised: six only
// when both partners have jump-shifted and hold 19 points, else at the cheapest legal level.
TEST_F(SixthCallRaiseAndMinorSlamTest, RaiseOfPartnersLowerSuitAfterOurFourLevelCall) {
    struct Case {
        bool ownJumpShift;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {true, 19, "6d"},
        {true, 18, "5d"},
        {false, 19, "5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownJumpShift << " " << c.points);
        reachSixth("K2.32.AQ8765.K32",
                   {.current = "4hN",
                    .lastCall = "4hN",
                    .lastBid = "3dN",
                    .savedA = "1dN",
                    .savedD = "1hS",
                    .highSuit = 'd',
                    .stage = 5},
                   c.points, {.partnerJumpShift = true, .ownJumpShift = c.ownJumpShift});
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), 'd');
    }
}

// Partner's three-level bid with a recorded meaning after our major: five trumps bid the major,
// four pass, three move to his recorded suit and make it our highest suit.
TEST_F(SixthCallRaiseAndMinorSlamTest, OurMajorAfterPartnersRecordedMeaning) {
    struct Case {
        std::string_view hand;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"K2.Q5432.AQ8.K32", "4h", 'h'},
        {"K2.Q432.AQ87.K32", "pass wanted", 'h'},
        {"K32.Q43.AQ87.K32", "4d", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "3hS",
                    .lastCall = "3hS",
                    .lastBid = "2dN",
                    .savedA = "1hS",
                    .savedE = "2dN",
                    .highSuit = 'h',
                    .stage = 5},
                   12);
        g.userCallMeaningA = 1;
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), c.highSuitAfter);
    }
}

// Over partner's 2NT a strong hand with a six-card suit bids clubs at the cheapest level and
// jumps to four in any other suit.
TEST_F(SixthCallRaiseAndMinorSlamTest, LongSuitOverPartnersTwoNotrump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A2.K2.A32.KQJ432", "3c"},
        {"KQJ432.A2.A32.K2", "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(
            c.hand,
            {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedD = "1tN", .stage = 5},
            20);
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
    }
}

// Partner's four of our minor: the ace ask with slam values, but never in clubs while 4C is
// Gerber; otherwise five of the minor.
TEST_F(SixthCallRaiseAndMinorSlamTest, AceAskInOurMinorKeepsClearOfGerber) {
    struct Case {
        char minor;
        bool gerber;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {'d', false, 20, "4t"},
        {'d', false, 19, "5d"},
        {'c', false, 20, "4t"},
        {'c', true, 20, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minor << " " << c.gerber << " " << c.points);
        const std::string bid = std::string("4") + c.minor + "N";
        reachSixth(c.minor == 'd' ? "A32.2.AKQ87.A432" : "A32.2.A432.AKQ87",
                   {.current = bid,
                    .lastCall = bid,
                    .lastBid = bid,
                    .savedA = "1hS",
                    .savedD = "1sS",
                    .highSuit = c.minor,
                    .stage = 5},
                   c.points);
        g.nsGerber = c.gerber ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
    }
}

// After our 1NT, a long major with the tricks and no fit for partner is bid at the eighth call
// only, and not while the forcing 1NT is played.
TEST_F(SixthCallRaiseAndMinorSlamTest, LongMajorAtTheEighthCallAfterOurNotrump) {
    struct Case {
        int stage;
        bool forcingNotrump;
        std::string expected;
    };
    const Case cases[] = {
        {7, false, "3s"},
        {7, true, "none"},
        {5, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.forcingNotrump);
        reachSixth("KQJ9876.432.2.A2",
                   {.current = "3cN",
                    .lastCall = "3cN",
                    .lastBid = "2dN",
                    .savedA = "1tS",
                    .savedD = "2cN",
                    .stage = c.stage},
                   12);
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
    }
}

// Partner's three-level rebid of his suit over our 1NT, a balanced hand with values: 3NT, or
// four of his major with five-card support.
TEST_F(SixthCallRaiseAndMinorSlamTest, BalancedHandOverPartnersThreeLevelRebid) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.Q32.AQ87.K32", "3t"},
        {"K2.Q5432.AQ8.K32", "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "3hN",
                    .lastCall = "3hN",
                    .lastBid = "3hN",
                    .savedA = "1hN",
                    .savedD = "1tS",
                    .savedE = "1tS",
                    .highSuit = 'h',
                    .stage = 5},
                   20);
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
    }
}

// Partner's suit repeated at the four level after our jump, two aces: his suit becomes ours,
// then six with a void, else the ace ask.
TEST_F(SixthCallRaiseAndMinorSlamTest, PartnersSuitAtFourAfterOurJump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32..KQ432.A432", "6d"},
        {"AK3.2.KQ432.A432", "4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "4dN",
                    .lastCall = "4dN",
                    .lastBid = "4dN",
                    .savedA = "1sS",
                    .savedD = "3dN",
                    .stage = 5},
                   18, {.jumpBid = true});
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), 'd');
    }
}

// Partner's cue bid of their suit after his repeated diamonds, our support: back to his
// diamonds, which become our highest suit, at the sixth call and at every later call too.
TEST_F(SixthCallRaiseAndMinorSlamTest, BackToPartnersSuitAfterHisCueBidOfTheirs) {
    struct Case {
        int stage;
        std::string_view hand;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {5, "A32.K32.Q32.5432", "4d", 'd'},
        {6, "A32.K32.Q32.5432", "4d", 'd'},
        {7, "A32.K32.Q32.5432", "4d", 'd'},
        {6, "A432.K432.2.5432", "none", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.hand);
        reachSixth(c.hand,
                   {.current = "3sN",
                    .lastCall = "3sN",
                    .lastBid = "2dN",
                    .savedD = "1dN",
                    .stage = c.stage},
                   12, {}, "2sE");
        EXPECT_EQ(sixthGroupCall(sixthCallRaiseAndMinorSlamRules), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), c.highSuitAfter);
    }
}

}  // namespace
