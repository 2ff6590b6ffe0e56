#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_groups_fixture.h"

namespace {

using SixthCallAceAskAndNotrumpRebidTest = SixthCallGroupTest;

// The seventh call over partner's game in our agreed suit: without Roman Key Card the game
// stands; with it no rule of the group bids.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, SeventhCallLeavesPartnersGameWithoutKeyCards) {
    struct Case {
        bool keyCards;
        int stage;
        std::string expected;
    };
    const Case cases[] = {
        {false, 6, "pass"},
        {true, 6, "none"},
        {false, 5, "none"},  // the sixth call proper is not the seventh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keyCards << " stage " << c.stage);
        reachSixth("K32.Q432.K32.432",
                   {.current = "4hN",
                    .lastCall = "4hN",
                    .lastBid = "2hN",
                    .savedD = "2hN",
                    .highSuit = 'h',
                    .stage = c.stage},
                   12, {.gameForcing = true});
        g.nsRkc = c.keyCards ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// Five of partner's raised suit over his 1NT, a good second card in it and a singleton ask for
// aces from 19 combined points; with 18, or the ten second, nothing in the group bids.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, AceAskWithFiveOfTheRaisedSuitAndASingleton) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"K.AQ432.KQ32.432", 19, "4t"},
        {"K.AQ432.KQ32.432", 18, "none"},
        {"K.AT432.KQ32.432", 19, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "3hN",
                    .lastCall = "3hN",
                    .lastBid = "2cN",
                    .savedD = "1tN",
                    .highSuit = 'h',
                    .stage = 5},
                   c.points, {.gameForcing = true});
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// No suit named and partner's diamonds three times: agree them and ask for aces, unless our
// only ace is his suit's bare ace, or we hold a void.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, AgreePartnersSuitAndAskWithNoSuitNamed) {
    struct Case {
        std::string_view hand;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"AK32.K32.Q32.432", "4t", 'd'},
        {"KQ32.K432.A.5432", "none", 'b'},  // the bare ace of his suit is our only ace
        {"AK32.K543.Q5432.", "none", 'b'},  // a void
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(
            c.hand,
            {.current = "3dN", .lastCall = "3dN", .lastBid = "2dN", .savedD = "1dN", .stage = 5},
            19);
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.highSuitAfter);
    }
}

// Game forcing with no suit named, partner's second suit again below game: our solid
// seven-card major; with 4-4-4-1 and 22 the lowest suit our side has not named, with the
// strong-bid mark; else his suit agreed, with the ace ask after his jump shift only with two
// aces or one and his suit's king.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, GameForcingRebidsWithNoSuitNamed) {
    struct Case {
        std::string_view hand;
        std::string_view savedA;
        bool partnerJumpShift;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"AKQ5432.32.32.32", "", false, 15, "3s"},     // our seven-card major
        {"AKQ2.AKQ2.KJ32.2", "", false, 15, "4d"},     // 4-4-4-1: diamonds
        {"AKQ2.AKQ2.KJ32.2", "1dS", false, 15, "3h"},  // diamonds named: hearts
        {"K32.K32.Q432.432", "", false, 15, "4d"},     // his diamonds
        {"A32.A32.Q432.432", "", true, 13, "4t"},      // two aces after his jump shift
        {"A32.432.K432.432", "", true, 13, "4t"},      // one ace and his king
        {"A32.432.Q432.K32", "", true, 13, "4d"},      // one ace without his king
        {"AK32.K432.2.Q432", "", false, 15, "none"},   // a small singleton in his suit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.savedA);
        reachSixth(c.hand,
                   {.current = "3dN",
                    .lastCall = "3dN",
                    .lastBid = "2dN",
                    .savedA = c.savedA,
                    .savedD = "1hN",
                    .stage = 5},
                   c.points, {.partnerJumpShift = c.partnerJumpShift, .gameForcing = true});
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// Our maximum notrump opening and partner's suit after our 3NT, two aces and a shortage: six of
// his suit. The maximum is 20, 17 with the 15-17 range and 16 with the 16-18 range.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, SixWithAMaximumNotrumpAndAShortage) {
    struct Case {
        std::string_view hand;
        char range;  // '2' 12-14, '5' 15-17, '6' 16-18
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.KJ2.AJ432.2", '6', "6h"},    // 16
        {"AK32.KJ2.AJ432.2", '5', "none"},  // 16
        {"AK32.KQ2.AJ432.2", '5', "6h"},    // 17
        {"AK32.KQ2.AJ432.2", '2', "none"},  // 17
        {"AK32.KQ2.AKJ32.2", '2', "6h"},    // 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.range);
        reachSixth(c.hand,
                   {.current = "4hN",
                    .lastCall = "4hN",
                    .lastBid = "1tS",
                    .savedF = "3tS",
                    .highSuit = 'h',
                    .stage = 5},
                   15);
        g.auctionFlagB = 1;
        g.nsT12To14 = c.range == '2' ? 1 : 0;
        g.nsT15To17 = c.range == '5' ? 1 : 0;
        g.nsT16To18 = c.range == '6' ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// The seventh call after our minor and partner's notrump: over a three-level bid pass whatever
// the strength; at the two level notrump with 15, pass below it.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, SeventhCallNotrumpAfterOurMinor) {
    struct Case {
        std::string_view current;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {"3tN", 18, "pass"},
        {"2tN", 15, "3t"},
        {"2tN", 14, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.handPoints);
        reachSixth("AK32.KQ2.AQ32.32",
                   {.current = c.current,
                    .lastCall = c.current,
                    .lastBid = "2dS",
                    .savedA = "1dS",
                    .savedD = "1dS",
                    .savedE = "1hN",
                    .stage = 6},
                   20);
        g.levelAdvanced = 1;
        handPoints = c.handPoints;
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// The seventh call after partner's mark with our suit agreed: the ace ask with slam values,
// else pass a game or bid our suit.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, SeventhCallAfterPartnersMark) {
    struct Case {
        std::string_view current;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"3sN", 22, "4t"},
        {"3sN", 20, "4s"},
        {"4sN", 20, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.points);
        reachSixth("AK32.K32.K32.Q32",
                   {.current = c.current,
                    .lastCall = c.current,
                    .lastBid = "1sS",
                    .highSuit = 's',
                    .stage = 6},
                   c.points);
        g.userCallMeaningA = 1;
        g.auctionCharD = 'N';
        EXPECT_EQ(sixthGroupCall(sixthCallAceAskAndNotrumpRebidRules), c.expected);
    }
}

// Passes of weak hands and notrump rebids after partner's minor, each with a row where the rule
// does not fire.
TEST_F(SixthCallAceAskAndNotrumpRebidTest, WeakPassesAndNotrumpRebids) {
    const LateAuction repeat = {
        .current = "2hN", .lastCall = "2hN", .lastBid = "1hN", .savedD = "1dS", .stage = 5};
    const LateAuction newMinor = {.current = "2dN",
                                  .lastCall = "2dN",
                                  .lastBid = "1cN",
                                  .savedD = "1hS",
                                  .savedE = "1sS",
                                  .stage = 5};
    const LateAuction partnerPassed = {
        .current = "3hE", .lastCall = "0bN", .lastBid = "1tS", .savedA = "1tS", .stage = 5};
    const auto theyMarked = [](AGlobal& r) { r.ewBidRuleMark = 1; };
    const auto advanced = [](AGlobal& r) { r.levelAdvanced = 1; };
    checkRows(sixthCallAceAskAndNotrumpRebidRules, {
                                                       {.rule = "69",
                                                        .hand = "K432.2.Q5432.K32",
                                                        .auction = repeat,
                                                        .points = 12,
                                                        .expected = "pass"},
                                                       {.rule = "69",
                                                        .hand = "K432.2.KQ432.AK2",
                                                        .auction = repeat,
                                                        .points = 12,
                                                        .expected = "none"},
                                                       {.rule = "74",
                                                        .hand = "K32.Q432.K32.432",
                                                        .auction = partnerPassed,
                                                        .points = 10,
                                                        .flags = {.their = "3hE"},
                                                        .extra = theyMarked,
                                                        .expected = "pass"},
                                                       {.rule = "74",
                                                        .hand = "AK2.Q432.K32.Q32",
                                                        .auction = partnerPassed,
                                                        .points = 10,
                                                        .flags = {.their = "3hE"},
                                                        .extra = theyMarked,
                                                        .expected = "none"},
                                                       {.rule = "75",
                                                        .hand = "K32.KQ32.Q32.Q32",
                                                        .auction = newMinor,
                                                        .points = 12,
                                                        .expected = "2t"},
                                                       {.rule = "76",
                                                        .hand = "K32.KQ32.Q32.Q32",
                                                        .auction = newMinor,
                                                        .points = 12,
                                                        .extra = advanced,
                                                        .expected = "none"},
                                                   });
}

// The seventh call after our 3NT: the cheapest cue bid over partner's raise of our minor (our
// minor without an ace to cue), and our solid seven-card suit over his 3NT (else pass).
TEST_F(SixthCallAceAskAndNotrumpRebidTest, SeventhCallAfterOurThreeNotrump) {
    const LateAuction minorRaised = {.current = "4dN",
                                     .lastCall = "4dN",
                                     .lastBid = "4dN",
                                     .savedF = "3tS",
                                     .highSuit = 'd',
                                     .stage = 6};
    const LateAuction hisThreeNotrump = {.current = "3tN",
                                         .lastCall = "3tN",
                                         .lastBid = "2hN",
                                         .savedD = "1hN",
                                         .savedF = "2hS",
                                         .stage = 6};
    checkRows(sixthCallAceAskAndNotrumpRebidRules, {
                                                       {.rule = "83",
                                                        .hand = "A32.32.KQ432.432",
                                                        .auction = minorRaised,
                                                        .points = 14,
                                                        .flags = {.partnerJumpShift = true},
                                                        .expected = "4s"},
                                                       {.rule = "83",
                                                        .hand = "A32.32.KQ432.432",
                                                        .auction = minorRaised,
                                                        .points = 13,
                                                        .flags = {.partnerJumpShift = true},
                                                        .expected = "none"},
                                                       {.rule = "84",
                                                        .hand = "AKQ5432.32.32.32",
                                                        .auction = hisThreeNotrump,
                                                        .points = 14,
                                                        .expected = "4s"},
                                                       {.rule = "84",
                                                        .hand = "AKJ5432.32.32.32",
                                                        .auction = hisThreeNotrump,
                                                        .points = 14,
                                                        .expected = "pass"},
                                                   });
}

}  // namespace
