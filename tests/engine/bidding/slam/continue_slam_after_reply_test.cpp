#include <string>
#include <string_view>

#include "engine/bidding/slam/continue_slam_after_reply.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// South continues after North's answer to the follow-up ask; North-South play no conventions
// unless a row switches them on.
class ContinueSlamAfterReplyTest : public LateCallTest {
protected:
    void reachAnswer(std::string_view hand, const LateAuction& a, int partnerKings) {
        reach(southHolds(hand), a);
        g.nsRkc = 0;
        g.nsGerber = 0;
        g.nsBlackwood = 0;
        g.nsT12To14 = 0;
        g.nsT15To17 = 0;
        g.nsT16To18 = 0;
        g.nsSplinter = 0;
        g.nsSlamAskState = '2';
        g.kingsShownA = partnerKings;
        g.slamSequenceDone = 0;
    }
    void partnerJumpShifted() { g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = 1; }

    std::string continuation() {
        decided = 9;
        continueSlamAfterReply(decided);
        return madeCall();
    }

    Flag decided = 0;
};

// Every king located and hearts agreed: a seven-card suit bids the grand slam.
TEST_F(ContinueSlamAfterReplyTest, EveryKingAndSevenTrumpsBidTheGrand) {
    reachAnswer("KQ.AKJ98765.A2.K",
                {.current = "6dN", .lastCall = "6dN", .lastBid = "5hS", .highSuit = 'h'}, 1);
    EXPECT_EQ(continuation(), "7h");
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.nsSlamAskState, '3');
}

// A king short with hearts agreed and no jump shift of ours: six of our suit, seven with its
// queen and few losers, a pass when six hearts stands already (the conversation is over).
TEST_F(ContinueSlamAfterReplyTest, KingShortSettlesInSixOfOurSuit) {
    struct Case {
        std::string_view hand;
        std::string_view current;
        std::string expected;
        char state;
    };
    const Case cases[] = {
        {"A2.AJ9876.A2.K32", "5dN", "6h", '3'},
        {"A2.AQ9876.A2.KQ2", "5dN", "7h", '3'},  // the trump queen and five losers
        {"A2.AJ9876.A2.K32", "6hN", "P", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.current);
        reachAnswer(
            c.hand,
            {.current = c.current, .lastCall = c.current, .lastBid = c.current, .highSuit = 'h'},
            0);
        EXPECT_EQ(continuation(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.slamSequenceDone, 1);
        EXPECT_EQ(g.nsSlamAskState, c.state);
    }
}

// Six hearts doubled by an opponent runs to six notrump, unless the rules' flag marks our suit
// (then six hearts stands and the seat passes).
TEST_F(ContinueSlamAfterReplyTest, DoubledSmallSlamRunsToNotrump) {
    struct Case {
        Flag flagG;
        std::string expected;
    };
    const Case cases[] = {{0, "6t"}, {1, "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagG);
        reachAnswer("A2.AJ9876.A2.K32",
                    {.current = "6hN", .lastCall = "6hN", .lastBid = "6hN", .highSuit = 'h'}, 0);
        g.levelAdvanced = 1;
        g.doubleStateMark = 1;
        g.doublerLetter = 'E';
        g.auctionFlagG = c.flagG;
        EXPECT_EQ(continuation(), c.expected);
        EXPECT_EQ(decided, 1);
    }
}

// Partner's five clubs answers our four notrump with clubs as our suit: pass.
TEST_F(ContinueSlamAfterReplyTest, BlackwoodAnswerInOurClubsIsPassed) {
    reachAnswer("A2.K2.A32.KJ9876",
                {.current = "5cN", .lastCall = "4tS", .lastBid = "5cN", .highSuit = 'c'}, 0);
    g.nsBlackwood = 1;
    g.slamAskState.replySeat = kNorth;
    EXPECT_EQ(continuation(), "P");
    EXPECT_EQ(decided, 1);
}

// Every king, hearts agreed after partner's jump shift over our one notrump, a doubleton not
// headed by the queen: seven notrump with 19 points or more whatever the range, and with 17
// points only with a range that takes in 17; without one, seven of our suit with its queen.
TEST_F(ContinueSlamAfterReplyTest, GrandNotrumpNeedsTheNotrumpRange) {
    struct Case {
        std::string_view hand;
        Flag t15to17;
        Flag t16to18;
        std::string expected;
    };
    const Case cases[] = {
        {"KQ32.AQJ.J432.A5", 1, 0, "7t"},  // 17
        {"KQ32.AQJ.J432.A5", 0, 1, "7t"}, {"KQ32.AQJ.J432.A5", 0, 0, "7h"},
        {"KQJ2.AQJ.J432.AJ", 1, 0, "7t"},  // 19
        {"KQJ2.AQJ.J432.AJ", 0, 1, "7t"}, {"KQJ2.AQJ.J432.AJ", 0, 0, "7t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.t15to17) +
                     std::to_string(c.t16to18));
        reachAnswer(c.hand,
                    {.current = "6dN", .lastCall = "6dN", .lastBid = "1tN", .highSuit = 'h'}, 3);
        g.nsT15To17 = c.t15to17;
        g.nsT16To18 = c.t16to18;
        g.auctionFlagB = 1;
        partnerJumpShifted();
        EXPECT_EQ(continuation(), c.expected);
    }
}

// No suit agreed, partner in a minor, our seven-card diamonds: seven notrump with a queen and
// no void; with a void and the diamond queen only six notrump.
TEST_F(ContinueSlamAfterReplyTest, SevenCardMinorOppositePartnersMinor) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A2.K2.KQJ5432.K2", "7t"},
        {"A32.K32.AQJ5432.", "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachAnswer(c.hand, {.current = "5cN", .lastCall = "5cN", .lastBid = "5cN"}, 0);
        EXPECT_EQ(continuation(), c.expected);
    }
}

// Gerber on, no suit agreed, notrump chosen without a queen: six of our six-card hearts; with
// six clubs instead the notrump slam stands.
TEST_F(ContinueSlamAfterReplyTest, GerberSixCardSuitWithoutQueenPlaysInTheSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK2.AKJ432.K2.J2", "6h"},
        {"AK2.J2.K2.AKJ432", "6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachAnswer(c.hand, {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN"}, 0);
        g.nsGerber = 1;
        g.auctionCharE = 'N';
        EXPECT_EQ(continuation(), c.expected);
    }
}

// A six-card spade suit with no suit agreed: six of saved call A's clubs up to stage 7; from
// stage 8 the routine withdraws (no call, the decided flag clear) when the sequence is not one
// of ours. With no saved call A the seat passes rather than make no call.
TEST_F(ContinueSlamAfterReplyTest, SuitSlamWithoutAgreementLateInTheAuction) {
    struct Case {
        int stage;
        std::string_view savedA;
        std::string expected;
        Flag decidedAfter;
    };
    const Case cases[] = {
        {7, "1cS", "6c", 1},
        {8, "1cS", "none", 0},
        {7, "", "P", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SCOPED_TRACE(c.savedA);
        reachAnswer("AKJ432.K2.K2.Q32",
                    {.current = "5dN",
                     .lastCall = "5dN",
                     .lastBid = "5dN",
                     .savedA = c.savedA,
                     .stage = c.stage},
                    0);
        EXPECT_EQ(continuation(), c.expected);
        EXPECT_EQ(decided, c.decidedAfter);
    }
}

// Over seven notrump there is no cheaper bid in our suit: the seat passes.
TEST_F(ContinueSlamAfterReplyTest, NoBidAboveSevenNotrump) {
    reachAnswer("A2.AJ9876.A2.K32",
                {.current = "7tN", .lastCall = "7tN", .lastBid = "7tN", .highSuit = 'h'}, 0);
    g.auctionFlagB = 1;
    EXPECT_EQ(continuation(), "P");
    EXPECT_EQ(decided, 1);
}

// Our jump shift, hearts agreed, partner's Jacoby 2NT raise, partner the asker and the last
// bidder, three kings between us with the heart king and queen, and the bare ace in the clubs
// of our three-level call: the grand slam in hearts. Without the forcing raise, six.
TEST_F(ContinueSlamAfterReplyTest, JumpShiftGrandAfterPartnersForcingRaise) {
    struct Case {
        std::string_view name;
        Flag jacoby;
        std::string expected;
    };
    const Case cases[] = {{"Jacoby 2NT raise", 1, "7h"}, {"no forcing raise", 0, "6h"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reachAnswer("K32.KQ765.32.A32",
                    {.current = "5dN",
                     .lastCall = "5dN",
                     .lastBid = "5dN",
                     .savedA = "2tN",
                     .savedD = "3cS",
                     .highSuit = 'h'},
                    1);
        g.nsJacoby2NT = c.jacoby;
        g.alertAskerLetters[1] = 'N';
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kSouth))] = 1;
        EXPECT_EQ(continuation(), c.expected);
        EXPECT_EQ(decided, 1);
    }
}

// The strain of the slam bid after a jump shift or with a king short.
TEST_F(ContinueSlamAfterReplyTest, SlamStrainChoice) {
    struct Case {
        std::string_view name;
        char agreed;
        std::string_view savedA;
        Flag gerber;
        char expected;
    };
    const Case cases[] = {
        {"agreed suit", 'h', "1dS", 0, 'h'},
        {"after Gerber", 'b', "4cS", 1, 't'},
        {"Gerber off", 'b', "4cS", 0, 'c'},
        {"saved call A", 'b', "1dS", 0, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reachAnswer("AKJ432.K2.K2.Q32",
                    {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN", .savedA = c.savedA}, 0);
        g.nsGerber = c.gerber;
        char strain = 'b';
        Flag made = 0;
        chooseSlamStrain(c.agreed, strain, made);
        EXPECT_EQ(strain, c.expected);
        EXPECT_EQ(made, 1);
    }
}

}  // namespace
