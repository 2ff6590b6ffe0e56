#include <gtest/gtest.h>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlyContinuationsTest : public FifthCallEarlyTest {
protected:
    void SetUp() override {
        FifthCallEarlyTest::SetUp();
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
    }
};

// The forcing 1NT: 1S, 1NT, 2H, 2S. Five hearts bid them again, through the forcing-1NT rules;
// opposite a passed partner those rules are not used and the minimum passes.
TEST_F(EarlyContinuationsTest, ForcingNotrumpContinuation) {
    struct Row {
        Flag partnerPassed;
        const char* expected;
    };
    const Row rows[] = {{0, "3h"}, {1, "pass"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.partnerPassed);
        southHolds("KQ932.AJ932.32.2", 15);
        g.nsForcing1NT = 1;
        g.seatFlagA[1] = row.partnerPassed;  // North
        ourCalls("1tN", "1sS", "2sN", "2hS", 'b');
        theirCalls("");
        currentBid("2sN");
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// Jacoby 2NT after partner's jump shift: slam values ask for aces; without the jump shift the
// Jacoby rules are not used. Over the opponents' four-level bid: six of our major with two aces
// and a low singleton in their suit, a double otherwise, a pass after partner's double.
TEST_F(EarlyContinuationsTest, JacobyContinuationsAndInterference) {
    struct Row {
        const char* label;
        const char* hand;
        std::int32_t combined;
        Flag jumpShift;
        const char* current;
        const char* lastCall;
        Flag partnerDoubled;
        const char* expected;
    };
    const Row rows[] = {
        {"ace ask", "A32.AK432.K32.K2", 20, 1, "3hN", "3hN", 0, "4t"},
        {"no jump shift", "A32.AK432.K32.K2", 20, 0, "3hN", "3hN", 0, "none"},
        {"six over their bid", "2.AK432.AJ432.32", 16, 1, "4sE", "3hN", 0, "6h"},
        {"double their bid", "K32.KQ432.K32.32", 12, 1, "4sE", "3hN", 0, "Db"},
        {"partner doubled", "K32.KQ432.K32.32", 12, 1, "4sE", "4sD", 1, "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.nsJacoby2NT = 1;
        g.nsBlackwood = 1;
        g.seatFlagG[1] = row.jumpShift;  // North
        g.seatFlagJ[kNorth] = row.partnerDoubled;
        g.sideHighestSuitNamed[2] = 's';
        ourCalls("2tN", "1hS", row.lastCall, "3hS", 'h');
        theirCalls(row.current[2] == 'E' ? row.current : "");
        currentBid(row.current);
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

// The replies to partner's asks end the routine with the call saved: Gerber over our notrump,
// 6NT over partner's 4NT with a maximum for the first range played, Blackwood with a suit
// agreed. At the six level in our own suit the rules pass.
TEST_F(EarlyContinuationsTest, RepliesToAsksAndTheSixLevelPass) {
    struct Row {
        const char* label;
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        const char* savedD;
        char highSuit;
        Flag range12to14, range15to17;
        const char* expected;
        Flag returnAtOnce;
        char blackwoodAsker = 'N';  // the 4NT asker on record
    };
    const Row rows[] = {
        {"Gerber, one ace", "K32.AQ32.K32.Q32", "1tS", "4cN", "1tS", 'b', 0, 1, "4h", 1},
        {"6NT, 16 with 15-17", "A32.AQ32.K32.K32", "1tS", "4tN", "2cN", 'b', 0, 1, "6t", 1},
        {"14 with 15-17", "K32.AQ32.K32.Q32", "1tS", "4tN", "2cN", 'b', 0, 1, "none", 0},
        {"13 with 12-14 first", "K32.AQ32.Q32.Q32", "1tS", "4tN", "2cN", 'b', 1, 1, "6t", 1},
        {"Blackwood, two aces", "A32.AQ432.K32.32", "1hS", "4tN", "3hN", 'h', 0, 0, "5h", 1},
        {"North's 4NT not on record as an ask: no step answer", "A32.AQ432.K32.32", "1hS", "4tN",
         "3hN", 'h', 0, 0, "none", 0, kNoStrain},
        {"six of our suit", "A32.AQ432.K32.32", "1hS", "6hN", "3hN", 'h', 0, 0, "pass", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 20);
        g.nsGerber = 1;
        g.nsBlackwood = 1;
        g.nsT12To14 = row.range12to14;
        g.nsT15To17 = row.range15to17;
        // North's 4C made the ask: he is on record as the Gerber asker.
        g.auctionLetterPair[1] = row.lastCall[1] == 'c' ? 'N' : kNoStrain;
        g.auctionLetterPair[2] = row.lastCall[1] == 't' ? row.blackwoodAsker : kNoStrain;
        ourCalls("1dN", row.lastBid, row.lastCall, row.savedD, row.highSuit);
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runEarlyRules(), row.expected);
        EXPECT_EQ(returnAtOnce_, row.returnAtOnce);
    }
}

}  // namespace

namespace {

// Partner answered our ace ask over their call, below six: the slam decision makes the call
// (here, with partner's 4H standing as his answer over their 5D and our two aces, 5NT asking
// for kings), not saved and without ending the routine. Without that answer, at six, or with the ask not played, the
// rule does not apply.
TEST_F(EarlyContinuationsTest, SlamDecisionAfterPartnersAnswerOverTheirCall) {
    struct Row {
        const char* label;
        char answerer;
        const char* savedD;  // our ask
        const char* current;
        Flag blackwood;
        const char* expected;
    };
    const Row rows[] = {
        {"Blackwood answered over their call", 'N', "4tS", "5dE", 1, "5t"},
        {"Gerber answered over their call", 'N', "4cS", "5dE", 0, "5t"},
        {"answered without interference", ' ', "4tS", "5dE", 1, "none"},
        {"the auction at six", 'N', "4tS", "6dE", 1, "none"},
        {"Blackwood not played", 'N', "4tS", "5dE", 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds("A2.KQJ432.A32.K2", 30);
        g.nsBlackwood = row.blackwood;
        g.nsGerber = row.blackwood ? 0 : 1;
        g.nsSlamAskState = '0';
        g.acesShownA = 2;
        g.opponentsCueBidSuit = 1;
        g.auctionFlagG = 1;
        g.alertAskerLetters[1] = row.answerer;
        ourCalls("1hS", "4hN", "4hN", row.savedD, 'h');
        theirCalls(row.current);
        currentBid(row.current);
        EXPECT_EQ(runGroup(earlyConventionContinuationsAndReplies), row.expected);
        EXPECT_EQ(returnAtOnce_, 0);
    }
}

}  // namespace

namespace {

// Drury: our 1S in third seat, partner's 2C as a passed hand, our 2S, partner's 3S. With five
// spades and an ace, short of slam values, game; with four spades a pass.
TEST_F(EarlyContinuationsTest, DruryContinuation) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"AQ932.K32.32.K32", "4s"},
        {"AQ93.K32.32.K532", "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 16);
        g.nsDrury = 1;
        g.auctionCharE = 'N';
        ourCalls("2cN", "3sN", "3sN", "2sS", 's');
        theirCalls("");
        currentBid("3sN");
        EXPECT_EQ(runEarlyRules(), row.expected);
    }
}

}  // namespace
