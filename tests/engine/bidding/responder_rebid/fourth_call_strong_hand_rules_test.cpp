#include "engine/bidding/responder_rebid/fourth_call_strong_hand_rules.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

namespace {

class FourthCallStrongHandRulesTest : public MainRulesTest {
protected:
    struct Outcome {
        Flag decided = 0;
        char strain = kNoStrain;
        char level = kUnset;
    };
    Outcome run() {
        Outcome out;
        g.newBidLevel = '1';
        fourthCallStrongHandRules(out.decided, out.strain);
        out.level = g.newBidLevel;
        return out;
    }
};

// Two cards of partner's suit: a long suit of our own of seven cards is jumped in, one level
// higher when it ranks below partner's strain; with six cards the block decides nothing.
TEST_F(FourthCallStrongHandRulesTest, JumpInOurLongSuitOverPartnersSuit) {
    struct Row {
        const char* hand;
        std::vector<std::string> auction;
        const char* lastCall;
        Flag decided;
        char strain;
        char level;
    };
    const Row rows[] = {
        {"32.K32.2.AKQ5432", {"1d", "P", "1h", "P", "1s", "P"}, "1sN", 1, kClubLetter, '3'},
        {"AKQ5432.32.32.K2", {"1c", "P", "1d", "P", "1h", "P"}, "1hN", 1, kSpadeLetter, '2'},
        {"AKQ543.32.432.K2", {"1c", "P", "1d", "P", "1h", "P"}, "1hN", 0, kNoStrain, '1'},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 12);
        auctionSoFar(row.auction);
        ourRecords(std::string(row.auction[0]) + "N", std::string(row.auction[2]) + "S",
                   row.lastCall);
        const Outcome out = run();
        EXPECT_EQ(out.decided, row.decided) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
        EXPECT_EQ(out.level, row.level) << row.hand;
    }
}

// Partner's 2D rebid after our 1S: a balanced 14 bids 3NT, marked as a jump shift; a
// balanced 12 is left to the caller's rules.
TEST_F(FourthCallStrongHandRulesTest, ThreeNotrumpWithABalancedThirteenToFifteen) {
    struct Row {
        const char* hand;
        std::int32_t points;
        Flag decided;
        char strain;
        char level;
        Flag jumpShift;
    };
    const Row rows[] = {
        {"KQ32.Q32.K32.A32", 14, 1, kNotrumpLetter, '3', 1},
        {"KQ32.Q32.K32.Q32", 12, 0, kNoStrain, '1', 0},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, row.points);
        auctionSoFar({"1h", "P", "1s", "P", "2d", "P"});
        ourRecords("2dN", "1sS", "2dN");
        const Outcome out = run();
        EXPECT_EQ(out.decided, row.decided) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
        EXPECT_EQ(out.level, row.level) << row.hand;
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand;
    }
}

// Four aces, no king and four cards of partner's agreed spades: six spades; with the queen of
// spades as well the small slam is not bid, and a jump raise follows.
TEST_F(FourthCallStrongHandRulesTest, FourAcesWithoutTheTrumpQueenBidSlam) {
    struct Row {
        const char* hand;
        char level;
    };
    for (const Row& row : {Row{"A432.A32.A32.A32", '6'}, Row{"AQ32.A32.A32.A32", '4'}}) {
        southHolds(row.hand, 19);
        auctionSoFar({"1s", "P", "2c", "P", "2s", "P"});
        ourRecords("1sN", "2cS", "2sN");
        raiseOurHighestSuitBid(kSpadeLetter);
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, kSpadeLetter) << row.hand;
        EXPECT_EQ(out.level, row.level) << row.hand;
    }
}

// Partner raises our clubs to three after our two-over-one, and we hold four of partner's
// spades: spades, asked at the four level over partner's bid and marked as a jump shift with
// 16 or fewer; with 17 at the cheapest level, unmarked. The current call stays partner's 3c
// either way (a bid refused later leaves it so).
TEST_F(FourthCallStrongHandRulesTest, OurFourCardMajorOverPartnersThreeLevelMinor) {
    struct Row {
        const char* hand;
        char level;
        Flag jumpShift;
    };
    for (const Row& row : {Row{"KQ32.432.32.AQ43", '4', 1}, Row{"AKQ2.Q32.32.AQ43", '1', 0}}) {
        southHolds(row.hand, 14);
        auctionSoFar({"1s", "P", "2c", "P", "3c", "P"});
        ourRecords("1sN", "2cS", "3cN");
        raiseOurHighestSuitBid(kClubLetter);
        setOurTwoOverOne();
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, kSpadeLetter) << row.hand;
        EXPECT_EQ(out.level, row.level) << row.hand;
        EXPECT_EQ(g.callLevel, '3') << row.hand;
        EXPECT_EQ(madeJumpShift(), row.jumpShift) << row.hand;
    }
}

// The same four spades with North-South 40 below the line in the third game: partner's 3c
// already makes the game, so the four-level bid is refused and recorded as a pass. The
// current call stays partner's 3c; the rule once wrote the four level into it, and the
// contract went down as 4c while the auction ended in 3c.
TEST_F(FourthCallStrongHandRulesTest, RefusedFourLevelMajorLeavesPartnersThreeClubs) {
    southHolds("KQ32.432.32.AQ43", 14);
    auctionSoFar({"1s", "P", "2c", "P", "3c", "P"});
    ourRecords("1sN", "2cS", "3cN");
    setCall(g.contractCall, "3cN");
    raiseOurHighestSuitBid(kClubLetter);
    setOurTwoOverOne();
    g.scoreRows[1][6] = 100;
    g.scoreRows[5][6] = 100;
    g.scoreRows[3][6] = 40;
    g.noScoreMode = 0;
    g.scoringMode = 0;
    g.optNY = 0;
    g.nsCallStage = 3;
    const Outcome out = run();
    ASSERT_EQ(out.strain, kSpadeLetter);
    makeCall(out.strain);
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(g.callLevel, '3');
    EXPECT_EQ(g.callStrain, kClubLetter);
}

}  // namespace
