// The frame of South's second call after partner's suit opening: a call made by a callee ends
// the routine, the response rules stand aside for one kind of hand, the pending doubler never
// reaches them, and the search's own steps. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_after_suit_bid.h"

#include <vector>

#include "engine/bidding/responses/second_call_search.h"
#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

using SecondCallFrameTest = ResponseTest;

// The answer to their four-level major over partner's major is made by the response rules
// themselves: nothing runs after it, and the seat makes exactly one call.
TEST_F(SecondCallFrameTest, CallMadeByACalleeEndsTheRoutine) {
    EXPECT_EQ(respond("AQ2.KJ3.K5432.32", kNorth, {"1h", "4s"}, {}), "1h 4s Db");
    EXPECT_EQ(g.auctionHistory.size(), 3U);
    EXPECT_EQ(g.nsCallStage, 2);
}

// Uncontested, 13 to 15 points, a fit for partner's major, three side suits stopped and a
// 5-3-3-2 hand with a five-card minor: the response rules stand aside and the closing rules,
// finding nothing, pass. Every condition counts: a five-card major, the opponents' overcall or
// 16 points send the hand through the response rules.
TEST_F(SecondCallFrameTest, ResponseRulesStandAsideForOneHand) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirs;
        bool standAside;
    };
    const std::vector<Case> cases = {
        {"five diamonds, 14 points", "K32.Q32.KQ432.K2", "P", true},
        {"five clubs, 14 points", "K32.Q32.K2.KQ432", "P", true},
        {"five spades", "KQ432.Q32.K32.K2", "P", false},
        {"their overcall", "K32.Q32.KQ432.K2", "1s", false},
        {"16 points", "A32.Q32.KQ432.A2", "P", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string auction = respond(c.hand, kNorth, {"1h", c.theirs}, {});
        EXPECT_EQ(auction == std::string("1h ") + c.theirs + " P", c.standAside) << auction;
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
}

// A pending doubler never reaches the response rules: the same hand that bids its spades
// through them is left to the closing rules, which pass.
TEST_F(SecondCallFrameTest, PendingDoublerSkipsTheResponseRules) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending doubler" : "no pending double");
        newBoard(kNorth, "S:KQ432.Q32.K32.K2 - - -");
        calls(kNorth, {"1h", "P"});
        actAs(kSouth);
        SecondCallContext c;
        ASSERT_TRUE(setUpSecondCall(c));
        searchSecondCallGroups(c);
        c.pendingDoubler = pending;
        secondCallCommonEnd(c);
        EXPECT_EQ(history(), pending ? "1h P P" : "1h P 1s");
    }
}

// The search's own steps: the stage retry is cleared for the middle block only when we are not
// the pending doubler; the stopped side suits are counted on both paths.
TEST_F(SecondCallFrameTest, SearchClearsTheRetryAndCountsTheStoppers) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending doubler" : "no pending double");
        newBoard(kNorth, "S:KQ432.Q32.K32.K2 - - -");
        calls(kNorth, {"1h", "P"});
        actAs(kSouth);
        SecondCallContext c;
        ASSERT_TRUE(setUpSecondCall(c));
        c.pendingDoubler = pending;
        g.stageRetryMark = 1;
        searchSecondCallGroups(c);
        EXPECT_EQ(g.stageRetryMark, pending ? 1 : 0);
        EXPECT_EQ(c.stoppedSuits, 3);  // spades, diamonds and clubs; not partner's hearts
    }
}

// The entry set-up reads the auction facts and our support for partner's suit.
TEST_F(SecondCallFrameTest, EntrySetUpReadsTheFacts) {
    newBoard(kNorth, "S:KQ432.Q32.K32.K2 - - -");
    calls(kNorth, {"1h", "2c"});
    actAs(kSouth);
    SecondCallContext c;
    ASSERT_TRUE(setUpSecondCall(c));
    EXPECT_EQ(c.supportLength, 3);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(c.theirStrain, 'c');
    EXPECT_EQ(c.theirStrainIndex, kClubs);
    EXPECT_EQ(c.ourBidder, 'N');
    EXPECT_EQ(c.ourCallStrain, 'h');
    EXPECT_EQ(c.longestStrain, 's');
    EXPECT_EQ(c.longestSuitLength, 5);
    EXPECT_EQ(c.passMark, 0);
    EXPECT_FALSE(c.pendingDoubler);
    EXPECT_EQ(c.strain, kNoStrain);
}

}  // namespace
