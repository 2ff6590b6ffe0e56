#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_fixture.h"

namespace {

using SixthCallFirstRulesTest = SixthCallRuleSetTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Clubs agreed after a two-over-one and our 3NT: the ace ask with three aces, a sign-off in
// clubs when a singleton king and modest values make the slam doubtful.
TEST_F(SixthCallFirstRulesTest, ClubSlamTryAfterThreeNotrump) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"A432.K.AQ32.A432", 14, "4c"},    // singleton king, 14: clubs
        {"A432.K.AQ32.A432", 15, "4t"},    // 15: the ace ask
        {"A432.K2.AQ3.A432", 14, "4t"},    // no singleton honour: the ace ask at 14
        {"K432.K.AQ32.A432", 20, "none"},  // two aces do not do for clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.points);
        reach(southHolds(c.hand),
              {.current = "3cN",
               .lastCall = "3cN",
               .lastBid = "3cN",
               .savedA = "1cS",
               .savedD = "2tN",
               .savedE = "3tS",
               .highSuit = 'c',
               .stage = 5},
              c.points);
        flags({.twoOverOne = true});
        g.nsBlackwood = 1;
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

// The aces that the minor slam try after our 3NT wants: three for clubs; two for diamonds, or
// one with the king of diamonds. One ace with the king of clubs does not do for clubs.
TEST_F(SixthCallFirstRulesTest, MinorSlamTryAcesByTheMinor) {
    struct Case {
        char minor;
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {'c', "Q432.K32.Q32.AK3", "none"},  // one ace, the king of clubs
        {'d', "Q432.K32.AK3.Q32", "4t"},    // one ace, the king of diamonds
        {'d', "Q432.K32.Q32.AK3", "none"},  // one ace, no king of diamonds
        {'d', "A432.K32.A32.Q32", "4t"},    // two aces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const std::string level3 = std::string("3") + c.minor + "N";
        const std::string first = std::string("1") + c.minor + "S";
        reach(southHolds(c.hand),
              {.current = level3,
               .lastCall = level3,
               .lastBid = level3,
               .savedA = first,
               .savedD = "2tN",
               .savedE = "3tS",
               .highSuit = c.minor,
               .stage = 5},
              20);
        flags({.twoOverOne = true});
        g.nsBlackwood = 1;
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

// Partner's suit bid three times: six of it with four aces, even with the ace of trumps among
// them; with three aces only when the ace of trumps is not one of them.
TEST_F(SixthCallFirstRulesTest, SixOfPartnersSuitWithTheAces) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.A2.AK32.A432", "6h"},    // four aces, the ace of hearts one of them
        {"A32.K2.AK32.A432", "6h"},    // three aces, hearts headed by the king
        {"K32.A2.AK32.A432", "none"},  // three aces, one of them the ace of hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "4hN",
               .lastCall = "4hN",
               .lastBid = "4hN",
               .savedA = "1sS",
               .savedD = "2hN",
               .savedE = "3tS",
               .stage = 5},
              20);
        flags({.gameForcing = true});
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

// A two-suiter over partner's major game: pass with a six-card minor and a lower second suit;
// with a six-card major the pass does not apply and the second suit is bid.
TEST_F(SixthCallFirstRulesTest, TwoSuiterOverPartnersGame) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"2.2.AQ432.KQJ432", "pass"},  // six clubs, five diamonds
        {"KQJ432.2.AQ432.2", "5d"},    // six spades, five diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "4hN",
               .lastCall = "4hN",
               .lastBid = "4hN",
               .savedA = "1cS",
               .savedD = "2sN",
               .savedE = "3dS",
               .stage = 5},
              22);
        flags({.gameForcing = true});
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

// A weak six-five hand between partner's hearts and his diamonds: the longer of the two, on
// equal length the one with the points, hearts when level; the call counts as decided.
TEST_F(SixthCallFirstRulesTest, WeakTwoSuiterPrefersBetweenPartnersSuits) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"KJ5432..32.Q5432", "4d"},  // two diamonds, no hearts
        {"KJ5432.2.2.Q5432", "3h"},  // one of each, no points: hearts
        {"T95432.2.K.QJ432", "4d"},  // one of each, the king of diamonds
        {"T95432.K.2.QJ432", "3h"},  // one of each, the king of hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "3dN",
               .lastCall = "3dN",
               .lastBid = "3dN",
               .savedA = "1sS",
               .savedD = "2hN",
               .savedE = "2cS",
               .stage = 5},
              20);
        flags({.gameForcing = true});
        g.bidDecidedFlag = 0;
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// Game-forcing below game, their spades unstopped, our minor named and no holding to prefer:
// the seat passes rather than end its turn with no call at all.
TEST_F(SixthCallFirstRulesTest, PreferenceBelowGameWithNothingToPreferPasses) {
    reach(southHolds("5432.AKQ43.AJ32."),
          {.current = "3cN",
           .lastCall = "3cN",
           .lastBid = "3cN",
           .savedA = "1hS",
           .savedD = "2cN",
           .savedE = "2tS",
           .stage = 5},
          24);
    flags({.gameForcing = true, .their = "2sE"});
    EXPECT_EQ(sixthCall({sixthCallFirstRules}), "pass");
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'b');
}

// Partner's suit again after our raise: our suit when at least as long; otherwise a pass at
// game and partner's suit below it.
TEST_F(SixthCallFirstRulesTest, PartnersSuitAgainAfterOurRaise) {
    struct Case {
        std::string_view hand;
        std::string_view current;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.KJ3.Q2.K5432", "4hN", "pass"},  // longer in hearts, at game
        {"A32.KJ3.Q2.K5432", "3hN", "4h"},    // longer in hearts, below game
        {"A32.K3.Q432.K432", "3hN", "4d"},    // longer in diamonds
        {"A32.K3.Q432.K432", "4hN", "5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.current);
        reach(southHolds(c.hand),
              {.current = c.current,
               .lastCall = c.current,
               .lastBid = "3dS",
               .savedA = "1dS",
               .savedD = "2hN",
               .savedE = "3dS",
               .stage = 5},
              12);
        flags({});
        g.userCallMeaningA = 1;
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

// The first rules belong to the sixth call proper: at a later stage they are not tried.
TEST_F(SixthCallFirstRulesTest, NotTriedAfterTheSixthCall) {
    reach(southHolds("A32.A2.AK32.A432"),
          {.current = "4hN",
           .lastCall = "4hN",
           .lastBid = "4hN",
           .savedA = "1sS",
           .savedD = "2hN",
           .savedE = "3tS",
           .stage = 6},
          20);
    flags({.gameForcing = true});
    EXPECT_EQ(sixthCall({sixthCallFirstRules}), "none");
}

// Partner's clubs after a two-over-one, with support: the ace ask with good trumps, 20 points
// and three aces; otherwise the cheapest raise.
TEST_F(SixthCallFirstRulesTest, PartnersMinorRaisedOrTheAceAsk) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"A2.AK432.A2.Q432", 20, "4t"},  // four trumps, three aces
        {"A2.AK432.A2.Q432", 19, "4c"},  // 19: the raise
        {"A2.AK432.32.Q432", 24, "4c"},  // two aces do not do for clubs
        {"A32.AK432.A2.Q43", 20, "4t"},  // three trumps to the queen
        {"A32.AK432.A2.J43", 20, "4c"},  // three trumps to the jack: the raise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.points);
        reach(southHolds(c.hand),
              {.current = "3cN",
               .lastCall = "3cN",
               .lastBid = "2hS",
               .savedA = "1hS",
               .savedD = "2cN",
               .savedE = "2hS",
               .stage = 5},
              c.points);
        flags({.twoOverOne = true, .gameForcing = true});
        g.nsBlackwood = 1;
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'c');
    }
}

// Partner's 2NT over our cue bid of their hearts, our diamonds raised, game forcing: notrump.
// With the opponents silent and no call E of ours there is no suit of theirs to have cue-bid,
// and the notrump stays out.
TEST_F(SixthCallFirstRulesTest, NotrumpOverTheirSuitNeedsASuitOfTheirs) {
    struct Case {
        std::string_view their;
        std::string_view savedE;
        std::string expected;
    };
    const Case cases[] = {
        {"1hE", "2hS", "3t"},  // our cue bid of their hearts
        {"", "", "none"},      // nobody named a suit of theirs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.their);
        reach(southHolds("K32.432.AQ432.K2"),
              {.current = "2tN",
               .lastCall = "2tN",
               .lastBid = "2dN",
               .savedA = "1dS",
               .savedD = "2dN",
               .savedE = c.savedE,
               .stage = 5},
              26);
        flags({.gameForcing = true, .their = c.their});
        EXPECT_EQ(sixthCall({sixthCallFirstRules}), c.expected);
    }
}

}  // namespace
