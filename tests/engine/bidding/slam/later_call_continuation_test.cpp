#include <string>
#include <string_view>

#include "engine/bidding/slam/later_call_continuation.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

class LaterCallContinuationTest : public LateCallTest {
protected:
    // South's hand alone matters; the rest of the pack goes round the other seats.
    static std::string southHolds(std::string_view hand) {
        return "N:- - " + std::string(hand) + " -";
    }

    // North-South's records and South's hand valued; `points` stands for the partnership
    // estimate, `handPoints` (when not negative) for South's own points.
    void reachLater(std::string_view hand, const LateAuction& a, int points, bool forcing) {
        reach(southHolds(hand), a, points);
        preamble();
        setOurSideGameForcing(forcing ? 1 : 0);
    }

    // The call South makes, and the strain the routine hands back.
    std::string run() {
        strain = 'x';
        laterCallContinuation(strain);
        return madeCall();
    }

    char strain = 'x';
};

// Partner's conventional call: a minimum repeats the strain at the cheapest level, thirteen
// points jump to five of it; the routine always leaves a call.
TEST_F(LaterCallContinuationTest, PartnersConventionalCall) {
    struct Case {
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {12, "4d"},
        {13, "5d"},  // a five-level bid, in the strain of the side's last call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handPoints);
        handPoints = c.handPoints;
        reachLater("AK32.Q32.Q432.32",
                   {.current = "3dN", .lastCall = "3dN", .lastBid = "3dN", .savedA = "1sS",
                    .stage = 5},
                   20, false);
        g.userCallMeaningB = 1;
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(strain, 'd');
    }
}

// Our major agreed, partner's new suit (or notrump) below game over his minor: four of our
// major with nine points; short of them the side rules choose (saved calls E and F alike, no
// jump of ours), and with game values between us and our suits raised their rule 11a bids
// four of partner's last suit.
TEST_F(LaterCallContinuationTest, FourOfOurMajorBelowGame) {
    struct Case {
        int handPoints;
        bool forcing;
        std::string_view partners;
        std::string expected;
    };
    const Case cases[] = {
        {9, false, "3hN", "4s"},
        {8, true, "3hN", "4h"},
        {8, false, "3hN", "4h"},
        {9, false, "2tN", "4s"},  // his notrump ranks above his minor too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handPoints << " " << c.forcing << " " << c.partners);
        handPoints = c.handPoints;
        reachLater("KJ432.32.Q432.32",
                   {.current = c.partners, .lastCall = c.partners, .lastBid = c.partners,
                    .savedA = "1sS", .savedD = "2cN", .savedE = "3sS", .savedF = "3sS",
                    .highSuit = 's', .stage = 5},
                   22, c.forcing);
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(g.bidDecidedFlag != 0, c.expected == "4s");
    }
}

// Saved calls E and F in one strain and no jump of ours: the side rules choose. All four suits
// bid below three notrump take the jump to four of our suit; with nothing to choose they advise
// a pass, and the routine ends at once with the contract to stand, leaving the pass to its
// caller.
TEST_F(LaterCallContinuationTest, SideRulesWithSavedCallsEAndFAlike) {
    struct Case {
        std::string_view hand;
        LateAuction auction;
        int points;
        std::string expected;
        char strain;
        int keep;  // keepContractMark and slamAuctionFlag
    };
    const Case cases[] = {
        {"KQ32.Q3.A32.J432",
         {.current = "2dN", .lastCall = "2dN", .lastBid = "2dN", .savedA = "1cS",
          .savedD = "1hN", .savedE = "1sS", .savedF = "1sS", .highSuit = 's', .stage = 5},
         14, "4s", 's', 0},
        {"K432.Q32.J32.432",
         {.current = "2hN", .lastCall = "2hN", .lastBid = "2hN", .savedA = "1hN",
          .highSuit = 'h', .stage = 5},
         10, "none", 'b', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachLater(c.hand, c.auction, c.points, false);
        g.keepContractMark = 0;
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.keepContractMark, c.keep);
        EXPECT_EQ(g.slamAuctionFlag, c.keep);
    }
}

// Partner's game and eight cards of our first suit with an ace: our suit, seven of it with
// a void, a useful singleton, two aces and the queen third, and enough points between us.
TEST_F(LaterCallContinuationTest, LongFirstSuitOverPartnersGame) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {23, "7s"},
        {22, "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reachLater("AKQ98765..A432.2",
                   {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN", .savedA = "1sS",
                    .savedD = "2dN", .savedE = "3sS", .highSuit = 's', .stage = 5},
                   c.points, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's 3NT after our notrump rebid and his minor: a weak hand short in his suit leaves
// the call to the caller; a better one goes to the side rules, which advise a pass: the
// routine ends with the contract to stand and its caller records the pass.
TEST_F(LaterCallContinuationTest, PartnersThreeNotrumpOverOurNotrumpRebid) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.Q5432.32.32", "none"},
        {"AK32.AQ432.32.32", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachLater(c.hand,
                   {.current = "3tN", .lastCall = "3tN", .lastBid = "3dN", .savedA = "1hS",
                    .savedD = "2dN", .savedE = "2hS", .savedF = "3tS", .stage = 5},
                   24, false);
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(g.keepContractMark, c.hand == "AK32.AQ432.32.32");
    }
}

// Partner's conventional 2NT and no suit agreed: group E's rule 11 bids a four-card suit our
// side has not named, the last of spades, hearts, clubs, diamonds that the hand holds four of
// (so four diamonds beside seven hearts), with a void or 10 HCP; forcing or not, the call is
// made. (Partner's notrump is saved call F, so the side rules, which need saved calls E and F
// alike, do not choose first; with them alike the side rules' rule 3 bids the cheapest clubs,
// saved call A's strain, with the seven hearts.)
TEST_F(LaterCallContinuationTest, LongSuitAfterPartnersConventionalNotrump) {
    struct Case {
        std::string_view hand;
        bool forcing;
        std::string expected;
    };
    const Case cases[] = {
        {"32.AKJ9876.5432.", false, "3d"},
        {"32.AKJ9876.K32.2", false, "3h"},
        {"32.AKJ9876.K32.2", true, "3h"},
        // Six-five: the five diamonds, the later of the two suits.
        {"2.AKJ987.KQ987.3", false, "3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.forcing);
        reachLater(c.hand,
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1cS",
                    .savedF = "2tN", .stage = 5},
                   12, c.forcing);
        g.userCallMeaningA = 1;
        EXPECT_EQ(run(), c.expected);
    }
    reachLater("32.AKJ9876.5432.",
               {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1cS",
                .stage = 5},
               12, false);
    g.userCallMeaningA = 1;
    EXPECT_EQ(run(), "3c");
}

// Partner's raise of the suit we named at our third call, at the advanced level: six with
// twenty-two points between us, five of a minor with nineteen, four with sixteen; fewer and
// nothing is chosen.
TEST_F(LaterCallContinuationTest, LateSlamTryInOurSecondSuit) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {22, "6d"},
        {19, "5d"},
        {16, "4d"},
        {15, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reachLater("A32.K32.QJ32.432",
                   {.current = "3dN", .lastCall = "3dN", .lastBid = "3dN", .savedA = "1hS",
                    .savedE = "2dS", .stage = 6},
                   c.points, false);
        g.levelAdvanced = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Group D: our side's last call repeats saved call D's strain, nothing chosen before. Partner's
// spades again below four with 13 points: four of them. Partner's clubs again with 12 points,
// three suits held and six clubs at most: 3NT.
TEST_F(LaterCallContinuationTest, RepeatOfSavedCallD) {
    struct Case {
        const char* name;
        std::string_view hand;
        LateAuction auction;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {"his spades again, 13 points: 4S", "Q32.AK32.K432.32",
         {.current = "3dE", .lastCall = "2sN", .lastBid = "2sN", .savedA = "1hS",
          .savedD = "2sN", .savedE = "1tN", .savedF = "2cS", .stage = 5},
         13, "4s"},
        {"his clubs again, 12 points, three suits held: 3NT", "KQ2.AJ3.K32.Q432",
         {.current = "2cN", .lastCall = "2cN", .lastBid = "2cN", .savedA = "1hS",
          .savedD = "2cN", .savedE = "1tN", .savedF = "2sS", .stage = 5},
         12, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handPoints = c.handPoints;
        reachLater(c.hand, c.auction, 16, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, first rules. Partner's 2NT after our diamonds twice, a six-card suit of our own to the
// ten second: three of it with 9 points; with fewer the close passes.
TEST_F(LaterCallContinuationTest, OwnLongSuitAfterPartnersNotrump) {
    struct Case {
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {{10, "3d"}, {8, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handPoints);
        handPoints = c.handPoints;
        reachLater("32.32.KQT432.K32",
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1dS",
                    .savedD = "1sN", .savedE = "1dS", .savedF = "2cS", .stage = 5},
                   14, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, first rules. Partner's jump shift to 3C over our 1D, a doubleton club and 11
// points: the longer of our two suits, our six diamonds; without his jump shift the rule does
// not bid.
TEST_F(LaterCallContinuationTest, LongerSuitAfterPartnersJumpShift) {
    struct Case {
        bool jumpShift;
        std::string expected;
    };
    const Case cases[] = {{true, "3d"}, {false, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumpShift);
        handPoints = 11;
        reachLater("32.Q32.KQJ432.Q2",
                   {.current = "3cN", .lastCall = "3cN", .lastBid = "1dS", .savedA = "1dS",
                    .savedD = "3cN", .savedE = "3cN", .savedF = "1hN", .stage = 3},
                   16, false);
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = c.jumpShift ? 1 : 0;
        EXPECT_EQ(run(), c.expected);
    }
}

// Group D, our 2NT again over partner's two-level hearts: with 11 HCP at most and no void the
// routine leaves the call to its caller; with 12 it bids 3NT.
TEST_F(LaterCallContinuationTest, RepeatedTwoNotrumpLeavesTheMinimumToTheCaller) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {{"K32.Q32.KJ32.Q32", "none"}, {"K32.Q32.KJ32.K32", "3t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        handPoints = 11;
        reachLater(c.hand,
                   {.current = "2tS", .lastCall = "2tS", .lastBid = "2hN", .savedA = "1dS",
                    .savedD = "2tS", .savedE = "1sS", .savedF = "1hN", .stage = 3},
                   14, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's three of our first major over our minor rebid with 11 HCP at most: a pass
// below 13 combined, else on to game in the major.
TEST_F(LaterCallContinuationTest, PartnersThreeOfOurMajorOverOurMinorRebid) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {{12, "P"}, {14, "4h"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reachLater("32.KJ432.AQ43.32",
                   {.current = "3hN", .lastCall = "3hN", .lastBid = "2dS", .savedA = "1hS",
                    .savedD = "2dS", .savedE = "1sN", .stage = 5},
                   c.points, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's conventional 2NT and a bust of 5 HCP with no void: a pass made at once,
// even in a game-forcing auction, where a better hand leaves the call to the caller.
TEST_F(LaterCallContinuationTest, BustPassesPartnersConventionalNotrump) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {{"J432.Q32.432.432", "P"}, {"J432.Q32.K32.432", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachLater(c.hand,
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1cS",
                    .savedF = "2tN", .stage = 5},
                   12, true);
        g.userCallMeaningA = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E after our own jump shift with partner's diamonds agreed: five of the minor with 18
// points at most, six with more and two aces.
TEST_F(LaterCallContinuationTest, AgreedMinorAfterOurJumpShift) {
    struct Case {
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {{15, "5d"}, {19, "6d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handPoints);
        handPoints = c.handPoints;
        reachLater("AKJ32.32.KQ32.A2",
                   {.current = "3dN", .lastCall = "3dN", .lastBid = "3dN", .savedA = "1dN",
                    .savedD = "2sS", .savedF = "3dN", .highSuit = 'd', .stage = 5},
                   24, false);
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kSouth))] = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's limit raise of our spades: 18 HCP, five trumps and three aces ask for
// aces (4NT, the side playing Blackwood); a lesser hand with 13 points bids game; a minimum
// passes.
TEST_F(LaterCallContinuationTest, PartnersRaiseOfOurMajor) {
    struct Case {
        std::string_view hand;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {"AKJ32.A32.A32.K2", 20, "4t"},
        {"AKJ32.K32.K32.K2", 17, "4s"},
        {"AKJ32.K32.Q32.32", 12, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        handPoints = c.handPoints;
        reachLater(c.hand,
                   {.current = "3sN", .lastCall = "3sN", .lastBid = "3sN", .savedA = "1sS",
                    .savedF = "2cN", .highSuit = 's', .stage = 5},
                   c.handPoints + 10, false);
        g.nsBlackwood = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's preference to our first spades with his diamonds agreed: a five-card
// suit bids on in spades; with four spades, 13 points go to game in diamonds and a minimum
// passes.
TEST_F(LaterCallContinuationTest, PreferenceToOurFirstMajor) {
    struct Case {
        std::string_view hand;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {
        {"AKJ32.32.AQ43.32", 14, "3s"},
        {"AKJ2.32.AQ432.32", 14, "5d"},
        {"AKJ2.32.AQ432.32", 12, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.handPoints);
        handPoints = c.handPoints;
        reachLater(c.hand,
                   {.current = "2sN", .lastCall = "2sN", .lastBid = "2sN", .savedA = "1sS",
                    .savedD = "2dS", .savedE = "1tN", .highSuit = 'd', .stage = 5},
                   c.handPoints + 8, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's 2NT and a seven-card heart suit with no suit agreed: the suit at the
// cheapest level, game in it with 16 combined; a seven-card club suit goes to five.
TEST_F(LaterCallContinuationTest, SevenCardSuitOverPartnersNotrump) {
    struct Case {
        std::string_view hand;
        std::string_view savedA;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"2.AKJ9876.K32.32", "1hS", 14, "3h"},
        {"2.AKJ9876.K32.32", "1hS", 25, "4h"},
        {"2.32.K32.AKJ9876", "1cS", 25, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        handPoints = 13;
        reachLater(c.hand,
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = c.savedA,
                    .savedE = "1sN", .stage = 5},
                   c.points, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E with all four suits named and no suit agreed: 13 points or more bid 3NT over
// partner's two- or three-level clubs; a minimum passes.
TEST_F(LaterCallContinuationTest, NotrumpWithAllSuitsNamed) {
    struct Case {
        std::string_view current;
        int handPoints;
        std::string expected;
    };
    const Case cases[] = {{"2cN", 15, "3t"}, {"3cN", 15, "3t"}, {"2cN", 12, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.handPoints);
        handPoints = c.handPoints;
        reachLater("KQ2.A32.KJ32.Q32",
                   {.current = c.current, .lastCall = c.current, .lastBid = c.current,
                    .savedA = "1dS", .savedD = "1hN", .savedE = "1sS", .stage = 5},
                   c.handPoints + 8, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Group E, partner's clubs after our diamonds and notrump: a new five-card heart suit is bid;
// with hearts already named by partner, only his conventional call brings out the suit (five
// hearts to the ten third), else a pass.
TEST_F(LaterCallContinuationTest, MajorAfterPartnersClubs) {
    struct Case {
        std::string_view savedD;
        bool conventional;
        std::string expected;
    };
    const Case cases[] = {{"", false, "2h"}, {"1hN", true, "2h"}, {"1hN", false, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedD << " " << c.conventional);
        handPoints = 11;
        reachLater("32.AQT32.K32.Q32",
                   {.current = "2cN", .lastCall = "2cN", .lastBid = "2cN", .savedA = "1dS",
                    .savedD = c.savedD, .savedE = "1tS", .stage = 5},
                   20, false);
        g.userCallMeaningA = c.conventional ? 1 : 0;
        EXPECT_EQ(run(), c.expected);
    }
}

}  // namespace
