#include <string>
#include <string_view>

#include "engine/bidding/slam/continuation_side_rules.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// South's choice from the side rules of the later-call continuation, with the partnership
// estimate fixed; the rules choose and the caller would make the call.
class ContinuationSideRulesTest : public LateCallTest {
protected:
    struct Choice {
        Flag decided = 0;
        Flag pass = 0;
        char strain = 'b';
        char level = '1';
    };

    void reachFor(std::string_view hand, const LateAuction& a, int points) {
        reach(southHolds(hand), a, points);
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.userCallMeaningA = 0;
        g.nsRkc = 0;
        g.nsGerber = 0;
        g.nsBlackwood = 1;
    }

    Choice choose(Flag decidedOnEntry = 0) {
        preamble();
        g.newBidLevel = '1';
        Choice c;
        c.decided = decidedOnEntry;
        continuationSideRules(c.decided, c.pass, c.strain);
        c.level = g.newBidLevel;
        return c;
    }
};

// Called with the decided flag set, the rules change nothing; with no rule matching they ask
// for a pass.
TEST_F(ContinuationSideRulesTest, DecidedOnEntryAndTheLastRule) {
    reachFor(
        "K432.Q32.J32.432",
        {.current = "2hN", .lastCall = "2hN", .lastBid = "2hN", .savedA = "1hN", .highSuit = 'h'},
        10);
    const Choice untouched = choose(1);
    EXPECT_EQ(untouched.pass, 0);
    EXPECT_EQ(untouched.strain, 'b');
    EXPECT_EQ(untouched.level, '1');

    reachFor(
        "K432.Q32.J32.432",
        {.current = "2hN", .lastCall = "2hN", .lastBid = "2hN", .savedA = "1hN", .highSuit = 'h'},
        10);
    const Choice last = choose();
    EXPECT_EQ(last.decided, 1);
    EXPECT_EQ(last.pass, 1);
}

// All four suits bid below three notrump: four of our suit with values, else three notrump;
// from the two level the bid is a jump.
TEST_F(ContinuationSideRulesTest, AllFourSuitsBidGoesToGame) {
    struct Case {
        int points;
        char level;
        char strain;
    };
    const Case cases[] = {{14, '4', 's'}, {11, '3', 't'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reachFor("KQ32.Q3.A32.J432",
                 {.current = "2dN",
                  .lastCall = "2dN",
                  .lastBid = "2dN",
                  .savedA = "1cS",
                  .savedD = "1hN",
                  .savedE = "1sS",
                  .highSuit = 's'},
                 c.points);
        const Choice made = choose();
        EXPECT_EQ(made.decided, 1);
        EXPECT_EQ(made.pass, 0);
        EXPECT_EQ(made.level, c.level);
        EXPECT_EQ(made.strain, c.strain);
        EXPECT_EQ(ourSideMadeJumpBid(), 1);
    }
}

// A seven-card major after partner's meaning: the cheapest bid in saved call A's strain; with
// no saved call A the rules ask for a pass instead of handing over a blank strain.
TEST_F(ContinuationSideRulesTest, SevenCardMajorBidsSavedCallA) {
    struct Case {
        std::string_view savedA;
        Flag pass;
        char strain;
    };
    const Case cases[] = {{"1sS", 0, 's'}, {"", 1, 'b'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedA);
        reachFor("AQJ9432.K2.32.32",
                 {.current = "2cN",
                  .lastCall = "2cN",
                  .lastBid = "2cN",
                  .savedA = c.savedA,
                  .highSuit = 'c'},
                 12);
        g.userCallMeaningA = 1;
        const Choice made = choose();
        EXPECT_EQ(made.decided, 1);
        EXPECT_EQ(made.pass, c.pass);
        EXPECT_EQ(made.strain, c.strain);
    }
}

// Partner's jump shift raised with two aces: the ace ask when it is safe, six of his suit
// when it is not (five of his suit stands above game).
TEST_F(ContinuationSideRulesTest, JumpShiftRaiseAsksOrBidsSix) {
    struct Case {
        std::string_view current;
        char level;
        char strain;
    };
    const Case cases[] = {{"3hN", '4', 't'}, {"5hN", '6', 'h'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        reachFor(
            "A432.Q32.A32.432",
            {.current = c.current, .lastCall = c.current, .lastBid = c.current, .highSuit = 'b'},
            15);
        g.levelAdvanced = 1;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = 1;
        const Choice made = choose();
        EXPECT_EQ(made.decided, 1);
        EXPECT_EQ(made.pass, 0);
        EXPECT_EQ(made.level, c.level);
        EXPECT_EQ(made.strain, c.strain);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
    }
}

// A six-card suit of ours after partner's jump shift: six of our suit over his notrump; with weak
// honours in it a pass over his three notrump, and nothing otherwise.
TEST_F(ContinuationSideRulesTest, SixCardSuitAfterPartnersJumpShift) {
    struct Case {
        std::string_view hand;
        std::string_view lastCall;
        Flag decided;
        Flag pass;
        char strain;
    };
    const Case cases[] = {
        {"AKJ432.Q2.32.432", "2tN", 1, 0, 's'},
        {"J98432.Q2.K3.K32", "3tN", 1, 1, 'b'},
        {"J98432.Q2.K3.K32", "2tN", 0, 0, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.lastCall);
        reachFor(c.hand,
                 {.current = "3dN",
                  .lastCall = c.lastCall,
                  .lastBid = "3dN",
                  .savedA = "1cN",
                  .highSuit = 'b'},
                 20);
        handPoints = 14;
        g.levelAdvanced = 1;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = 1;
        const Choice made = choose();
        handPoints = -1;
        EXPECT_EQ(made.decided, c.decided);
        EXPECT_EQ(made.pass, c.pass);
        EXPECT_EQ(made.strain, c.strain);
    }
}

// Partner's three notrump in our two-over-one with our long clubs and a singleton in his
// hearts: the ace ask when the singleton is no king, queen or jack (the ace counts as low
// here); with the bare king, a pass.
TEST_F(ContinuationSideRulesTest, SingletonInPartnersSuitAsksForAces) {
    struct Case {
        std::string_view hand;
        Flag pass;
        char level;
    };
    const Case cases[] = {{"K32.A.Q32.KQJ432", 0, '4'}, {"A32.K.Q32.KQJ432", 1, '1'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachFor(c.hand, {.current = "3tN", .lastCall = "3tN", .lastBid = "2hN", .highSuit = 'b'},
                 17);
        g.sideFlagH[1] = 1;  // our side's two-over-one
        const Choice made = choose();
        EXPECT_EQ(made.decided, 1);
        EXPECT_EQ(made.pass, c.pass);
        EXPECT_EQ(made.level, c.level);
    }
}

// Our suit agreed after partner's one-level opening, our one-level answer and his new suit:
// the ace ask wants 19 points together and 16 HCP of ours, with two aces when the suit is a
// major or diamonds, three when it is clubs.
TEST_F(ContinuationSideRulesTest, AceAskWithOurSuitAgreed) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view savedA;  // partner's opening
        std::string_view savedD;  // partner's new suit
        std::string_view agreed;  // partner's raise, our side's last call
        int combined;
        bool asks;
    };
    const Case cases[] = {
        {"hearts, two aces, 18 together", "QJT94.AKT6.Q9.A4", "1hN", "2cN", "3hN", 18, false},
        {"hearts, two aces, 19 together", "QJT94.AKT6.Q9.A4", "1hN", "2cN", "3hN", 19, true},
        {"hearts, two aces, 15 HCP, 19 together", "QJT94.AQT6.Q9.A4", "1hN", "2cN", "3hN", 19,
         false},
        {"diamonds, two aces, 19 together", "A2.KQ3.KQJ32.A43", "1dN", "2cN", "3dN", 19, true},
        {"clubs, two aces, 19 together", "A2.KQ3.A43.KQJ32", "1cN", "2dN", "3cN", 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reachFor(c.hand,
                 {.current = c.agreed,
                  .lastCall = c.agreed,
                  .lastBid = "1sS",
                  .savedA = c.savedA,
                  .savedD = c.savedD,
                  .highSuit = c.agreed[1]},
                 c.combined);
        const Choice made = choose();
        EXPECT_EQ(made.decided == 1 && made.level == '4' && made.strain == 't', c.asks)
            << made.decided << made.level << made.strain;
    }
}

}  // namespace
