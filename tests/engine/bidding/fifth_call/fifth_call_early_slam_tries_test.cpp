#include <gtest/gtest.h>

#include <string>

#include "tests/engine/bidding/fifth_call/fifth_call_early_fixture.h"

namespace {

class EarlySlamTriesTest : public FifthCallEarlyTest {
protected:
    void SetUp() override {
        FifthCallEarlyTest::SetUp();
        g.auctionLetterPair[1] = kNoStrain;
        g.auctionLetterPair[2] = kNoStrain;
    }
};

// After our 2NT and Stayman: partner's 4C after our 3D is raised, to six with four clubs and
// all four aces; partner's four-level minor after our hearts brings in four good spades, and
// without them the rules end with a pass. Partner's 4NT after our 2D is 6NT on the range.
TEST_F(EarlySlamTriesTest, NotrumpAuctionsAfterStayman) {
    struct Row {
        const char* label;
        const char* hand;
        const char* lastBid;
        const char* lastCall;
        const char* savedD;
        Flag range16to18;
        const char* expected;
        bool ended;
    };
    const Row rows[] = {
        {"clubs, four aces", "A32.A32.A2.AQ432", "2tS", "4cN", "3dS", 0, "6c", false},
        {"clubs, three of them", "A32.A432.A32.A32", "2tS", "4cN", "3dS", 0, "5c", false},
        {"good spades", "KJ32.AQ32.K2.Q32", "2tS", "4dN", "3hS", 0, "4s", false},
        {"poor spades", "K532.AQ32.K2.Q32", "2tS", "4dN", "3hS", 0, "pass", true},
        {"6NT, 15 with 16-18", "K32.AQ32.K32.K32", "1tS", "4tN", "2dS", 1, "6t", false},
        {"15 with 12-14", "K32.AQ32.K32.K32", "1tS", "4tN", "2dS", 0, "none", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 15);
        g.nsAskedStayman = 1;
        g.nsT16To18 = row.range16to18;
        ourCalls("1cN", row.lastBid, row.lastCall, row.savedD, 'b');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
        EXPECT_EQ(ended_, row.ended);
    }
}

// Partner's raise after our suit agreement, the opponents quiet: without the values our suit,
// saved and the turn finished at once. Partner's four-level return in the Michaels auction
// goes to the later Michaels rules: a hand with nothing more bids our suit, the turn finished.
TEST_F(EarlySlamTriesTest, RaiseAfterAgreementAndLaterMichaels) {
    struct Row {
        const char* label;
        const char* lastBid;
        const char* lastCall;
        const char* savedD;
        const char* expected;
    };
    const Row rows[] = {
        {"raise after agreement", "3hN", "3hN", "2hS", "4h"},
        {"later Michaels", "2hN", "4hN", "2hS", "5h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds("32.QJ432.K32.K32", 12);
        g.auctionLetters[3] = 'N';
        g.doublerLetter = '0';
        ourCalls("2hS", row.lastBid, row.lastCall, row.savedD, 'h');
        theirCalls("");
        currentBid(row.lastCall);
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
        EXPECT_EQ(returnAtOnce_, 1);
    }
}

// The later Michaels rules decide without a strain when partner's own bid stands (the
// opponents having named none): the turn is a pass, not a decided call with nothing recorded.
TEST_F(EarlySlamTriesTest, LaterMichaelsWithoutAStrainPasses) {
    southHolds("32.QJ432.K32.K32", 12);
    g.auctionLetters[3] = 'N';
    g.doublerLetter = 'E';
    g.nsVulnerable = 1;
    g.ewVulnerable = 0;
    ourCalls("2hS", "2hN", "4hN", "2hS", 'h');
    theirCalls("");
    currentBid("4hN");
    EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), "pass");
    EXPECT_EQ(decided_, 0);
    EXPECT_EQ(returnAtOnce_, 0);
}

// The later Michaels rules' own double is the turn's call, also the double with partner's
// noted suit controlled, which leaves no double mark: the turn ends there, no pass on top of
// it. A double mark left from the opponents' earlier double is no call of ours: the bid the
// rules chose is made.
TEST_F(EarlySlamTriesTest, LaterMichaelsDoubleOrBidEndsTheTurn) {
    struct Row {
        const char* label;
        const char* hand;
        const char* their;
        Flag favourable;
        Flag markedSuitAuction;
        Flag doubleMarkLeft;
        const char* expected;
    };
    const Row rows[] = {
        {"double, their suit controlled", "A32.QJ432.K32.K2", "4sE", 1, 1, 0, "Db"},
        {"bid, an earlier double noted", "32.QJ432.K32.K32", "", 0, 0, 1, "5h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, 12);
        g.auctionLetters[3] = 'N';
        g.auctionLetters[4] = 's';
        g.auctionFlagG = row.markedSuitAuction;
        g.doublerLetter = '0';
        g.nsVulnerable = row.favourable;
        g.ewVulnerable = 0;
        ourCalls("2hS", "2hN", "4hN", "2hS", 'h');
        theirCalls(row.their);
        currentBid(*row.their != '\0' ? row.their : "4hN");
        g.doubleStateMark = row.doubleMarkLeft;
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
        EXPECT_EQ(passWanted_, 0);
        EXPECT_EQ(returnAtOnce_, 1);
    }
}

// The king-based slam try after partner's jump shift: a double mark left from the opponents'
// earlier double is no call of ours, so the sign-off the try chose is bid and the turn ends.
TEST_F(EarlySlamTriesTest, KingBasedSlamTryBidsPastAnEarlierDoubleMark) {
    southHolds("32.QJ432.K32.K32", 12);
    g.auctionLetters[3] = 'N';
    g.nsGameForcing = 1;
    g.seatFlagG[1] = 1;  // North made a jump shift
    g.doublerLetter = '0';
    ourCalls("1dS", "1sN", "3cN", "1hS", 'h');
    theirCalls("");
    currentBid("3cN");
    g.doubleStateMark = 1;
    EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), "3h");
    EXPECT_EQ(passWanted_, 0);
    EXPECT_EQ(returnAtOnce_, 1);
}

// 5NT standing as our side's last call over our named suit, above the Basic level: six of our
// suit, seven at the Intermediate level with two top honours, the Advanced level's steps by
// the honours. At the Basic level the rule stays out.
TEST_F(EarlySlamTriesTest, FiveNotrumpAnsweredByTrumpHonours) {
    struct Row {
        const char* hand;
        int level;  // 0 Basic, 1 Intermediate, 2 Advanced
        const char* expected;
    };
    const Row rows[] = {
        {"AK432.K32.Q32.32", 1, "7s"},
        {"A5432.K32.Q32.32", 1, "6s"},
        {"AKQ32.K32.Q32.32", 2, "6s"},
        {"AK432.K32.Q32.32", 2, "6h"},
        {"AK432.K32.Q32.32", 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " level " + std::to_string(row.level));
        southHolds(row.hand, 15);
        g.levelBasic = row.level == 0 ? 1 : 0;
        g.levelIntermediate = row.level == 1 ? 1 : 0;
        g.levelAdvanced = row.level == 2 ? 1 : 0;
        g.nsSlamAskState = ' ';
        ourCalls("1sS", "3sS", "5tN", "3sS", 's');
        theirCalls("");
        currentBid("5tN");
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
    }
}

// The answer is left without a call under the opponents' weak-two marks when ours is no strong
// two: the seat passes instead of ending the turn with no call.
TEST_F(EarlySlamTriesTest, FiveNotrumpAnswerLeftWithoutACallPasses) {
    southHolds("AK432.K32.Q32.32", 15);
    g.levelBasic = 0;
    g.levelIntermediate = 1;
    g.levelAdvanced = 0;
    g.nsSlamAskState = ' ';
    g.nsTwoWeakBid = 1;
    g.ewSideMarkF = 1;
    g.sideSeatLetterMark[2] = 'E';
    ourCalls("1sS", "3sS", "5tN", "3sS", 's');
    theirCalls("");
    currentBid("5tN");
    EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), "P");
}

}  // namespace

namespace {

// The Michaels follow-up at the Advanced level, our seat the two-suiter, saved call D 4NT: the
// slam decision's call (six of our suit over their cue bid, held by the ace, every ace between
// us) is saved and the routine returns at once; when it makes none, a pass is wanted. Other
// two-suiters or the basic levels leave the rule out.
TEST_F(EarlySlamTriesTest, MichaelsFollowUpGoesToTheSlamDecision) {
    struct Row {
        const char* label;
        Flag advanced;
        char twoSuiter;
        const char* savedD;
        int partnerAces;
        const char* expected;
        Flag returnAtOnce;
    };
    const Row rows[] = {
        {"slam decision bids six", 1, 'S', "4tS", 2, "6h", 1},
        // An ace missing: the slam decision's five-level bid (rule 111.3) in our hearts (R10.7).
        {"slam decision bids five", 1, 'S', "4tS", 1, "5h", 1},
        {"partner the two-suiter", 1, 'N', "4tS", 2, "none", 0},
        {"not the Advanced level", 0, 'S', "4tS", 2, "none", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds("A2.KQJ432.A32.K2", 30);
        g.levelAdvanced = row.advanced;
        g.nsMichaelsCueB = 1;
        g.michaelsBidderLetter() = row.twoSuiter;
        g.nsBlackwood = 1;
        g.nsSlamAskState = '0';
        g.acesShownA = row.partnerAces;
        g.opponentsCueBidSuit = 1;
        g.auctionFlagG = 1;
        ourCalls("1hS", "4hN", "4hN", row.savedD, 'h');
        theirCalls("5dE");
        currentBid("5dE");
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
        EXPECT_EQ(returnAtOnce_, row.returnAtOnce);
    }
}

// Over partner's other answers the later-call continuation rules choose, and the call is made,
// saved and the turn finished at once, our side's stage moving on. After our cue bid of their
// 1D, partner's 2H is raised with five hearts, to game with 25 combined points; after our 2NT,
// partner's 4C is answered 4H with six spades, else 4D.
TEST_F(EarlySlamTriesTest, MichaelsFollowUpAnswersPartnersOtherCalls) {
    struct Row {
        const char* label;
        const char* hand;
        int combined;
        const char* savedA;
        const char* partnersCall;
        const char* expected;
    };
    const Row rows[] = {
        {"partner's hearts raised", "KQ43.J5432.32.32", 20, "2dS", "2hN", "3h"},
        {"partner's hearts to game", "KQ43.AJ543.K2.A2", 26, "2dS", "2hN", "4h"},
        {"4C after our 2NT: six spades", "AQJ432.K32.32.32", 20, "2tS", "4cN", "4h"},
        {"4C after our 2NT: four spades", "AQ43.K432.432.32", 20, "2tS", "4cN", "4d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        southHolds(row.hand, row.combined);
        g.levelAdvanced = 1;
        g.nsMichaelsCueB = 1;
        g.michaelsBidderLetter() = 'S';
        ourCalls(row.savedA, row.partnersCall, row.partnersCall, row.savedA, 'b');
        theirCalls("1dE");
        currentBid(row.partnersCall);
        EXPECT_EQ(runGroup(earlyNotrumpSlamsAndSlamTries), row.expected);
        EXPECT_EQ(returnAtOnce_, 1);
        EXPECT_EQ(g.nsCallStage, 5);
    }
}

}  // namespace
