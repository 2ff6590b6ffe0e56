// The frame of South's second call after partner's suit opening: a call made by a callee ends
// the routine, the response rules stand aside for one kind of hand, the pending doubler never
// reaches them, and the search's own steps. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_after_suit_bid.h"

#include <vector>

#include "engine/bidding/responses/second_call_search.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

using SecondCallFrameTest = ResponseTest;

// The answer to their 4NT over partner's major is made by the response rules themselves (their
// answer to a four-level bid over partner's major: the cue bid, raise or penalty double): nothing
// runs after it, and the seat makes exactly one call. No earlier group decides: their 4H or 4S
// would be taken first by the strong-hand rules of a first call, their 4NT is not.
TEST_F(SecondCallFrameTest, CallMadeByACalleeEndsTheRoutine) {
    EXPECT_EQ(respond("AQ2.KJ3.K5432.32", kNorth, {"1h", "4t"}, {}), "1h 4t Db");
    EXPECT_EQ(g.auctionHistory.size(), 3U);
    EXPECT_EQ(g.nsCallStage, 2);
}

// Uncontested, 13 to 15 points, a fit for partner's major, three side suits stopped and a
// 5-3-3-2 hand with a five-card minor: the response rules stand aside and the closing rules
// choose the call, here the two-over-one of their competitive response rules. Every condition
// counts: a five-card major, the opponents' overcall or 16 points send the hand through the
// response rules, which bid the five-card suit.
TEST_F(SecondCallFrameTest, ResponseRulesStandAsideForOneHand) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirs;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"five diamonds, 14 points", "K32.Q32.KQ432.K2", "P", "1h P 2d"},
        {"five clubs, 14 points", "K32.Q32.K2.KQ432", "P", "1h P 2c"},
        {"five spades", "KQ432.Q32.K32.K2", "P", "1h P 1s"},
        {"their overcall", "K32.Q32.KQ432.K2", "1s", "1h 1s 2d"},
        {"16 points", "A32.Q32.KQ432.A2", "P", "1h P 2d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {"1h", c.theirs}, {}), c.auction);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
}

// A pending doubler never reaches the response rules: the same hand that bids its spades
// through them is left to the closing rules, whose competitive response rules bid the spades
// as well.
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
        EXPECT_EQ(history(), "1h P 1s");
    }
}

// The search's own steps: the stage retry is cleared for the middle block only when we are not
// the pending doubler; the stopped side suits are counted on both paths. South's own double
// still standing unsettled makes South the pending doubler, as the opening rules find it.
TEST_F(SecondCallFrameTest, SearchClearsTheRetryAndCountsTheStoppers) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending doubler" : "no pending double");
        newBoard(kNorth, "S:KQ432.Q32.K32.K2 - - -");
        calls(kNorth, {"1h", "P"});
        actAs(kSouth);
        SecondCallContext c;
        ASSERT_TRUE(setUpSecondCall(c));
        if (pending) {
            g.doubleStateMark = 1;
            g.doublerLetter = 'S';
        }
        g.stageRetryMark = 1;
        searchSecondCallGroups(c);
        EXPECT_EQ(c.pendingDoubler, pending);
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

// Their strain is the strain of their last suit bid, which their notrump leaves alone, and the
// groups read that strain's index: spades after their 1S and 1NT, none after their 1NT alone.
TEST_F(SecondCallFrameTest, TheirStrainIndexIsTheirLastSuitBid) {
    struct Case {
        const char* name;
        Seat dealer;
        std::vector<std::string_view> before;
        char strain;
        std::int32_t index;
    };
    const std::vector<Case> cases = {
        {"their suit", kNorth, {"1h", "2c"}, 'c', kClubs},
        {"their overcall, then a new suit", kSouth, {"1d", "1s", "P", "2h"}, 'h', kHearts},
        {"their suit, then their notrump", kSouth, {"1h", "1s", "P", "1t"}, 's', kSpades},
        {"their notrump alone", kNorth, {"1h", "1t"}, ' ', -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        prepareTurn("KQ432.Q32.K32.K2", row.dealer, row.before, {}, true);
        SecondCallContext c;
        ASSERT_TRUE(setUpSecondCall(c));
        EXPECT_EQ(c.theirStrain, row.strain);
        EXPECT_EQ(c.theirStrainIndex, row.index);
    }
}

// Their 1S and then their slam in hearts: their strain is hearts, the suit their last bid
// named, though the record of their last bid still holds the 1S overcall. South on declarer's
// right, with four hearts, the ace of spades and a club void, doubles for the lead; with five
// spades the test of one to four cards in their strain would fail if it read the spades.
TEST_F(SecondCallFrameTest, LeadDoubleOfTheirSlamReadsTheirLastSuit) {
    prepareTurn("A5432.5432.AK32.", kWest, {"1s", "P", "2c", "P", "6h", "P", "P"}, {}, true);
    SecondCallContext c;
    ASSERT_TRUE(setUpSecondCall(c));
    ASSERT_EQ(theirLastBid(kCallStrain), kSpadeLetter);
    strongHandAndMichaelsRules(c);
    EXPECT_TRUE(c.decided);
    EXPECT_EQ(g.auctionHistory.back(), "Db");
}

}  // namespace
