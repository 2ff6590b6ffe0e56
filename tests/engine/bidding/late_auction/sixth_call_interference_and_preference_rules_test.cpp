#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_groups_fixture.h"

namespace {

using SixthCallInterferenceAndPreferenceTest = SixthCallGroupTest;

// Partner's game in our hearts after we opened in the suit the opponents then bid: pass with a
// singleton or a void in their suit; with two of it the rule does not fire.
TEST_F(SixthCallInterferenceAndPreferenceTest, PassPartnersGameShortInTheirSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.Q432.2.K432", "pass"},
        {"AK32.Q432..K5432", "pass"},
        {"AK3.Q432.32.K432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "4hN",
                    .lastCall = "4hN",
                    .lastBid = "3cN",
                    .savedA = "1dS",
                    .savedD = "2cN",
                    .highSuit = 'h',
                    .stage = 5},
                   18, {.gameForcing = true, .their = "2dW"});
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
    }
}

// Our spades agreed over their hearts with two aces: a small doubleton in their suit needs 18
// combined points before the ace ask; three of their suit is too many.
TEST_F(SixthCallInterferenceAndPreferenceTest, AceAskOverTheirSuitByOurHoldingInIt) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.T2.A432.432", 18, "4t"},
        {"AK32.T2.A432.432", 17, "none"},
        {"AK32.T32.A432.32", 18, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        reachSixth(
            c.hand,
            {.current = "3sN", .lastCall = "3sN", .lastBid = "2cN", .highSuit = 's', .stage = 5},
            c.points, {.their = "2hW"});
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
    }
}

// Partner has named three suits (hearts first, then diamonds, then clubs) and our side none:
// his earlier suit on equal length with his first; his earlier major even when his first suit
// is one card longer; his first suit when it is longer; his last suit below game; over a game
// outside their suit, pass; with his mark, a void, two aces and 16, straight to six.
TEST_F(SixthCallInterferenceAndPreferenceTest, PreferenceAmongPartnersThreeSuits) {
    struct Case {
        std::string_view hand;
        std::string_view savedD;   // his first suit
        std::string_view lastBid;  // his earlier suit
        std::string_view current;  // his last suit, clubs
        bool meaning;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"K5432.K32.Q32.32", "1hN", "2dN", "3cN", false, "3d", 'd'},
        {"K432.K32.Q432.32", "1dN", "2hN", "3cN", false, "3h", 'h'},
        {"K432.K432.32.432", "1hN", "2dN", "3cN", false, "3h", 'h'},
        {"AKQ2.32.2.A65432", "1hN", "2dN", "3cN", false, "4c", 'c'},
        {"AKQ2.32.2.A65432", "1hN", "2dN", "5cN", false, "pass", 'b'},
        {"A5432.A32.Q5432.", "1hN", "2dN", "3cN", true, "6d", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.current);
        reachSixth(c.hand,
                   {.current = c.current,
                    .lastCall = c.current,
                    .lastBid = c.lastBid,
                    .savedD = c.savedD,
                    .stage = 5},
                   16, {.gameForcing = true});
        g.userCallMeaningA = c.meaning ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.highSuitAfter);
    }
}

// Partner has named three suits and his last one, clubs, is a game in the opponents' suit: our
// own seven-card suit that plays; else a new suit with an ace in it, bid at once (no cue-bid
// mark, our highest suit untouched); else the longer of his last two suits: his clubs, four of
// them against at most three hearts (the competitive preference helper chose his hearts).
TEST_F(SixthCallInterferenceAndPreferenceTest, PreferenceOverAGameInTheirSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"AKQJ432.32.2.432", "5s", 's'},
        {"KQJ432.A2.2.K432", "5h", 'b'},
        {"KQJ432.32.2.K432", "6c", 'c'},
        {"KJ432.J32.2.K432", "6c", 'c'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(
            c.hand,
            {.current = "5cN", .lastCall = "5cN", .lastBid = "2dN", .savedD = "1hN", .stage = 5},
            16, {.gameForcing = true, .their = "4cW"});
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.highSuitAfter);
        EXPECT_EQ(g.nsCueBidMade, 0);
    }
}

// Partner's four of our diamonds, 12 to 15: five after our notrump without forcing 1NT; with
// forcing 1NT only when both of us have bid diamonds before.
TEST_F(SixthCallInterferenceAndPreferenceTest, FiveOfOurMinorAfterPartnersFour) {
    struct Case {
        bool forcingNotrump;
        std::string_view savedD;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {false, "2cN", 12, "5d"},
        {false, "2cN", 16, "none"},
        {true, "2cN", 12, "none"},
        {true, "2dN", 15, "5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forcingNotrump << " " << c.savedD << " " << c.points);
        reachSixth("K32.K32.Q432.432",
                   {.current = "4dN",
                    .lastCall = "4dN",
                    .lastBid = "3dN",
                    .savedA = "1tS",
                    .savedD = c.savedD,
                    .highSuit = 'd',
                    .stage = 5},
                   c.points);
        g.nsForcing1NT = c.forcingNotrump ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
    }
}

// No suit named, partner's suit three times and none of it with us, 15 or more after two over
// one: the first unbid suit we hold stopped.
TEST_F(SixthCallInterferenceAndPreferenceTest, StoppedSuitWhenVoidInPartnersSuit) {
    struct Case {
        bool twoOverOne;
        std::string expected;
    };
    const Case cases[] = {{true, "3s"}, {false, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twoOverOne);
        reachSixth("AK32.AQ32..KJ432",
                   {.current = "3dN",
                    .lastCall = "3dN",
                    .lastBid = "2dN",
                    .savedA = "1hS",
                    .savedD = "1dN",
                    .savedE = "2cS",
                    .stage = 5},
                   16, {.twoOverOne = c.twoOverOne});
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
    }
}

// Partner's 2NT over our suit agreed, a balanced nine or more with at most two of our suit:
// 3NT; with three of it the rule does not fire.
TEST_F(SixthCallInterferenceAndPreferenceTest, NotrumpWithShortSupportOverPartnersTwoNotrump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"32.KQ32.KJ32.Q32", "3t"},
        {"432.KQ32.KJ2.Q32", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachSixth(c.hand,
                   {.current = "2tN",
                    .lastCall = "2tN",
                    .lastBid = "2cS",
                    .savedE = "2cS",
                    .highSuit = 's',
                    .stage = 5},
                   20);
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
    }
}

// No suit named, partner's first minor again at the four level with our support: agree it and
// bid five, or ask for aces with 19, the aces and our own jump shift; three of it need the
// queen second.
TEST_F(SixthCallInterferenceAndPreferenceTest, PartnersFirstMinorAgainAtTheFourLevel) {
    struct Case {
        std::string_view hand;
        int points;
        bool ourJumpShift;
        std::string expected;
        char highSuitAfter;
    };
    const Case cases[] = {
        {"A32.A32.K432.432", 16, false, "5d", 'd'},   {"A32.A32.K432.432", 19, true, "4t", 'd'},
        {"A32.A32.K432.432", 19, false, "5d", 'd'},   {"K32.K32.KQ2.5432", 16, false, "5d", 'd'},
        {"K32.K32.KJ2.5432", 16, false, "none", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points << " " << c.ourJumpShift);
        reachSixth(
            c.hand,
            {.current = "4dN", .lastCall = "4dN", .lastBid = "2hN", .savedD = "1dN", .stage = 5},
            c.points, {.ourJumpShift = c.ourJumpShift});
        g.nsGerber = 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInterferenceAndPreferenceRules), c.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.highSuitAfter);
    }
}

// More rules of the group, each with a row where it does not fire.
TEST_F(SixthCallInterferenceAndPreferenceTest, SeventhCallAndFourLevelRules) {
    const LateAuction afterOurJumpShift = {.current = "4dN",
                                           .lastCall = "4dN",
                                           .lastBid = "3dS",
                                           .savedA = "1dS",
                                           .savedD = "2tN",
                                           .savedE = "3dS",
                                           .savedF = "3tS",
                                           .highSuit = 'd',
                                           .stage = 6};
    const LateAuction hisSuitAtThree = {.current = "3cN",
                                        .lastCall = "3cN",
                                        .lastBid = "2hN",
                                        .savedA = "1cS",
                                        .savedD = "2hN",
                                        .savedE = "2dS",
                                        .stage = 6};
    const LateAuction hisFourOfOurMinor = {
        .current = "4dN", .lastCall = "4dN", .highSuit = 'd', .stage = 5};
    const LateAuction ourSecondSuitRaised = {.current = "3sN",
                                             .lastCall = "3sN",
                                             .lastBid = "2cN",
                                             .savedD = "2cN",
                                             .highSuit = 's',
                                             .stage = 5};
    const LateAuction hisClubsAgain = {
        .current = "4cN", .lastCall = "4cN", .lastBid = "3cN", .savedD = "1hN", .stage = 5};
    const auto meaning = [](AGlobal& r) { r.userCallMeaningA = 1; };
    checkRows(sixthCallInterferenceAndPreferenceRules, {
                                                           {.rule = "103",
                                                            .hand = "K32.K32.AQ432.32",
                                                            .auction = afterOurJumpShift,
                                                            .points = 21,
                                                            .flags = {.ourJumpShift = true},
                                                            .expected = "pass"},
                                                           {.rule = "103",
                                                            .hand = "K32.K32.AQ432.32",
                                                            .auction = afterOurJumpShift,
                                                            .points = 22,
                                                            .flags = {.ourJumpShift = true},
                                                            .expected = "none"},
                                                           {.rule = "109",
                                                            .hand = "K32.Q32.K32.A432",
                                                            .auction = hisSuitAtThree,
                                                            .points = 14,
                                                            .expected = "3t"},
                                                           {.rule = "109",
                                                            .hand = "K.Q32.K432.A5432",
                                                            .auction = hisSuitAtThree,
                                                            .points = 14,
                                                            .expected = "none"},
                                                           {.rule = "110",
                                                            .hand = "K32.K32.Q432.432",
                                                            .auction = hisFourOfOurMinor,
                                                            .points = 14,
                                                            .flags = {.gameForcing = true},
                                                            .extra = meaning,
                                                            .expected = "5d"},
                                                           {.rule = "110",
                                                            .hand = "K32.K32.Q432.432",
                                                            .auction = hisFourOfOurMinor,
                                                            .points = 14,
                                                            .flags = {.gameForcing = true},
                                                            .expected = "none"},
                                                           {.rule = "112",
                                                            .hand = "QJ432.K5432.32.2",
                                                            .auction = ourSecondSuitRaised,
                                                            .points = 14,
                                                            .flags = {.twoOverOne = true},
                                                            .expected = "pass"},
                                                           {.rule = "112",
                                                            .hand = "AK432.KQ432.32.2",
                                                            .auction = ourSecondSuitRaised,
                                                            .points = 14,
                                                            .flags = {.twoOverOne = true},
                                                            .expected = "none"},
                                                           {.rule = "117",
                                                            .hand = "AKQJ432.32.K32.2",
                                                            .auction = hisClubsAgain,
                                                            .points = 16,
                                                            .expected = "4s"},
                                                           {.rule = "117",
                                                            .hand = "AKQJ432.32.K3.32",
                                                            .auction = hisClubsAgain,
                                                            .points = 16,
                                                            .expected = "none"},
                                                       });
}

// Slam moves: our good six-card major over partner's five of it at the seventh call (not once
// our side has cue-bid), and the ace ask with the conventions suspended (so 4C) over partner's
// 3NT with 20 and a good five-card suit.
TEST_F(SixthCallInterferenceAndPreferenceTest, SlamMovesWithAGoodLongSuit) {
    const LateAuction fiveOfOurMajor = {.current = "5sN",
                                        .lastCall = "5sN",
                                        .lastBid = "3cN",
                                        .savedA = "1sS",
                                        .savedD = "3cN",
                                        .highSuit = 's',
                                        .stage = 6};
    const LateAuction hisThreeNotrump = {.current = "3tN",
                                         .lastCall = "3tN",
                                         .lastBid = "2hN",
                                         .savedA = "1dS",
                                         .savedE = "2cS",
                                         .stage = 5};
    const auto cueBidMade = [](AGlobal& r) { r.nsCueBidMade = 1; };
    checkRows(sixthCallInterferenceAndPreferenceRules, {
                                                           {.rule = "116",
                                                            .hand = "AQT432.A2.K32.32",
                                                            .auction = fiveOfOurMajor,
                                                            .points = 20,
                                                            .flags = {.jumpBid = true},
                                                            .expected = "6s"},
                                                           {.rule = "116",
                                                            .hand = "AQT432.A2.K32.32",
                                                            .auction = fiveOfOurMajor,
                                                            .points = 20,
                                                            .flags = {.jumpBid = true},
                                                            .extra = cueBidMade,
                                                            .expected = "none"},
                                                           {.rule = "119",
                                                            .hand = "AK32.A2.AKQT9.32",
                                                            .auction = hisThreeNotrump,
                                                            .points = 24,
                                                            .expected = "4c"},
                                                           {.rule = "119",
                                                            .hand = "AK32.A2.AKQT8.32",
                                                            .auction = hisThreeNotrump,
                                                            .points = 24,
                                                            .expected = "none"},
                                                       });
}

// Our spades raised over their hearts, short in both suits: our suit. No suit named after
// partner's jump and his new suit by two over one: back to his earlier suit. Partner's four of
// our hearts after his 1NT, a good singleton and two aces: the ace ask from 17.
TEST_F(SixthCallInterferenceAndPreferenceTest, OverTheirSuitAndBackToPartnersSuit) {
    const LateAuction raisedOverThem = {.current = "3sN",
                                        .lastCall = "3sN",
                                        .lastBid = "2dN",
                                        .savedA = "1sS",
                                        .savedD = "2dN",
                                        .highSuit = 's',
                                        .stage = 5};
    const LateAuction hisNewSuit = {
        .current = "3hN", .lastCall = "3hN", .lastBid = "2dN", .savedD = "1hN", .stage = 5};
    const LateAuction fourOfOurHearts = {.current = "4hN",
                                         .lastCall = "4hN",
                                         .lastBid = "4hN",
                                         .savedA = "1dS",
                                         .savedD = "1tN",
                                         .savedE = "3hS",
                                         .highSuit = 'h',
                                         .stage = 5};
    const auto noGerber = [](AGlobal& r) { r.nsGerber = 0; };
    checkRows(sixthCallInterferenceAndPreferenceRules,
              {
                  {.rule = "106",
                   .hand = "AQ432.K2.2.Q5432",
                   .auction = raisedOverThem,
                   .points = 18,
                   .flags = {.their = "2hW"},
                   .expected = "4s"},
                  {.rule = "106",
                   .hand = "AQ432.K32.2.Q432",
                   .auction = raisedOverThem,
                   .points = 18,
                   .flags = {.their = "2hW"},
                   .expected = "none"},
                  {.rule = "108",
                   .hand = "K432.2.Q432.A432",
                   .auction = hisNewSuit,
                   .points = 14,
                   .flags = {.jumpBid = true, .twoOverOne = true},
                   .expected = "4d"},
                  {.rule = "108",
                   .hand = "K432.2.Q432.A432",
                   .auction = hisNewSuit,
                   .points = 14,
                   .flags = {.twoOverOne = true},
                   .expected = "none"},
                  {.rule = "111",
                   .hand = "A32.KQ432.A432.2",
                   .auction = fourOfOurHearts,
                   .points = 17,
                   .extra = noGerber,
                   .expected = "4t"},
                  {.rule = "111",
                   .hand = "A32.KQ432.A432.2",
                   .auction = fourOfOurHearts,
                   .points = 16,
                   .extra = noGerber,
                   .expected = "none"},
              });
}

}  // namespace
