#include <string>
#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/late_auction/sixth_call_rule_set_later_groups_fixture.h"

namespace {

using SixthCallJumpReplyAndLongSuitTest = SixthCallLaterGroupTest;

// Partner's 5NT at the seventh call is answered by our trump honours at the six level. When
// the opponents' weak-two marks hold the answer back, or no suit of ours is there to answer in,
// the seat passes instead of being left without a call.
TEST_F(SixthCallJumpReplyAndLongSuitTest, AnswerToPartnersFiveNotrump) {
    struct Case {
        char highSuit;
        bool theirWeakTwoMarks;
        std::string expected;
    };
    const Case cases[] = {
        {'h', false, "6h"},
        {'h', true, "pass wanted"},
        {'b', false, "pass wanted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highSuit << " " << c.theirWeakTwoMarks);
        reachSixth("A32.KQ32.K2.5432",
                   {.current = "5tN",
                    .lastCall = "5tN",
                    .lastBid = "5tN",
                    .savedA = "1hS",
                    .highSuit = c.highSuit,
                    .stage = 6},
                   24);
        g.grandSlamForceLetter() = 'N';
        if (c.theirWeakTwoMarks) {
            g.ewSideMarkF = 1;
            g.nsTwoWeakBid = 1;
            g.sideSeatLetterMark[2] = 'E';
        }
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

// Their five-level bid over our agreed minor, in the suit of our saved call A, with three aces:
// we bid on only with no loser in their suit, a void or the bare ace.
TEST_F(SixthCallJumpReplyAndLongSuitTest, MinorSlamOverTheirFiveLevelBid) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {".A432.AKJ32.A432", "6d"},
        {"A.A43.AKJ32.5432", "6d"},
        {"K.A43.AKJ32.A432", "none"},
        {"A2.A43.AKJ32.543", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "5sE",
                    .lastCall = "5dN",
                    .lastBid = "4hN",
                    .savedA = "1sN",
                    .savedD = "1hS",
                    .highSuit = 'd',
                    .stage = 5},
                   20, {.gameForcing = true}, "5sE");
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

// Seventh call after our jump shift, partner's six-card minor at the four level: the stronger
// of his two suits by high-card points, his last suit on equal points; the current suit is
// left on his last suit.
TEST_F(SixthCallJumpReplyAndLongSuitTest, StrongerOfPartnersTwoSuits) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AKJ432..K.Q65432", "4d"},
        {"AQJ432..K.K65432", "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "4cN",
                    .lastCall = "4cN",
                    .lastBid = "4cN",
                    .savedA = "1sS",
                    .savedD = "2dN",
                    .savedE = "2hS",
                    .stage = 6},
                   22, {.ownJumpShift = true});
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

// Partner's 3NT after our jump, a long minor with a void and two aces: five, six or seven of
// the minor by the points; never while the forcing 1NT is played, nor without the void.
TEST_F(SixthCallJumpReplyAndLongSuitTest, LongMinorJumpOverPartnersThreeNotrump) {
    struct Case {
        std::string_view hand;
        int points;
        bool forcingNotrump;
        std::string expected;
    };
    const Case cases[] = {
        {"A2..KQ2.AKQJ9876", 15, false, "5c"},   {"A2..KQ2.AKQJ9876", 18, false, "6c"},
        {"A2..KQ2.AKQJ9876", 21, false, "7c"},   {"A2..KQ2.AKQJ9876", 18, true, "none"},
        {"A2.2.KQ.AKQJ9876", 18, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points << " " << c.forcingNotrump);
        reachSixth(c.hand,
                   {.current = "3tN",
                    .lastCall = "3tN",
                    .lastBid = "3tN",
                    .savedA = "1dS",
                    .savedD = "3hN",
                    .savedE = "2cS",
                    .stage = 5},
                   c.points, {.gameForcing = true, .twoOverOne = true, .jumpBid = true});
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

// Seventh call after our 2NT with our minor agreed: a minimum with at most one ace passes;
// with two aces the rules go on.
TEST_F(SixthCallJumpReplyAndLongSuitTest, MinimumPassWithOurMinorAfterTwoNotrump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.432.K32.Q432", "pass wanted"},
        {"A32.432.A32.Q432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "3dN",
                    .lastCall = "3dN",
                    .lastBid = "2hN",
                    .savedA = "1cS",
                    .savedD = "2sN",
                    .savedE = "2tS",
                    .highSuit = 'c',
                    .stage = 6},
                   16);
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

// Seventh call: partner's five of his clubs after our cue bid of their hearts: back to our
// spades. With the opponents silent and no call F of ours there was no cue bid of their suit,
// and the rule stays out.
TEST_F(SixthCallJumpReplyAndLongSuitTest, BackToOurSuitOverTheirSuitNeedsASuitOfTheirs) {
    struct Case {
        std::string_view their;
        std::string_view savedF;
        std::string expected;
    };
    const Case cases[] = {
        {"2hE", "4hS", "5s"},  // our cue bid of their hearts
        {"", "", "none"},      // nobody named a suit of theirs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.their);
        reachSixth("AQ432.32.K32.Q32",
                   {.current = "5cN",
                    .lastCall = "5cN",
                    .lastBid = "5cN",
                    .savedA = "1sS",
                    .savedD = "3cN",
                    .savedE = "3sS",
                    .savedF = c.savedF,
                    .stage = 6},
                   18, {.gameForcing = true}, c.their);
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

// Partner's six of his clubs after our cue bid of their hearts, our diamonds longer: six
// diamonds. With the opponents silent and no call E of ours there was no cue bid of their
// suit, and the rule stays out.
TEST_F(SixthCallJumpReplyAndLongSuitTest, SixOverTheirCueBidNeedsASuitOfTheirs) {
    struct Case {
        std::string_view their;
        std::string_view savedE;
        std::string expected;
    };
    const Case cases[] = {
        {"2hE", "3hS", "6d"},  // our cue bid of their hearts
        {"", "", "none"},      // nobody named a suit of theirs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.their);
        reachSixth("A2.32.KQ5432.432",
                   {.current = "6cN",
                    .lastCall = "6cN",
                    .lastBid = "3dS",
                    .savedA = "1dS",
                    .savedD = "2cN",
                    .savedE = c.savedE,
                    .stage = 5},
                   18, {.gameForcing = true}, c.their);
        EXPECT_EQ(sixthGroupCall(sixthCallJumpReplyAndLongSuitRules), c.expected);
    }
}

}  // namespace
