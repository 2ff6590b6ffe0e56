// The big-hand rules over the opponents' three-level opening, asked for South (PBN, S.H.D.C).
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/slam/big_hand_jump_rule.h"
#include "engine/core/auction_position.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

struct Outcome {
    bool decided;
    char level;   // newBidLevel when decided
    char strain;  // the strain chosen when decided
    bool doubled;
};

class BigHandJumpRuleTest : public AuctionTest {
protected:
    // East opens `opening`, and South's big-hand rules run; `combined` (when not 0) stands for
    // the partnership's estimated points.
    Outcome southOver(const std::string& hand, std::string_view opening, int combined = 0) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAsWithValues(kSouth);
        if (combined != 0) g.combinedPoints = combined;
        return runRule();
    }

    // West opens `opening`, North passes and East's answer (a pass) is noted as their side's
    // call; South then acts in the pass-out seat.
    Outcome southInPassOutSeat(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        newBoard(kWest, "S:" + hand + " - - -");
        call(kWest, opening);
        call(kNorth, "P");
        call(kEast, "P");
        actAs(kEast);
        recordContractAsSideBid();
        actAsWithValues(kSouth);
        return runRule();
    }

    // The seat acts with its high-card points loaded too, as the bidding stages load them.
    static void actAsWithValues(Seat seat) {
        actAs(seat);
        loadBidderHighCardPoints();
    }

    Outcome runRule() {
        g.doubleMark = 0;
        g.newBidLevel = '0';
        Flag decided = 0;
        char strain = kNoStrain;
        bigHandJumpRule(decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return {decided != 0, g.newBidLevel, strain, g.doubleMark != 0};
    }
};

struct BidCase {
    std::string why;
    std::string hand;
    std::string_view opening;
    int combined;
    char level;
    char strain;
};

TEST_F(BigHandJumpRuleTest, BidsChosenByTheRulesInOrder) {
    const std::vector<BidCase> cases = {
        // Three losers and a long heart suit above their clubs: the game-forcing cue bid.
        {"few losers, suit above theirs", "AK.AKQJ876.A2.32", "3c", 0, '1', 'c'},
        // Three losers and long diamonds below their spades: five diamonds.
        {"few losers, long minor", "2.A2.AKQJ9876.A2", "3s", 0, '5', 'd'},
        // A void in their spades, seven hearts to the jack fourth and two aces: six hearts ...
        {"slam with a void in theirs", ".AKQJ876.A32.K32", "3s", 30, '6', 'h'},
        // ... and seven with three kings and 33 between the hands.
        {"grand slam with the kings", ".AKQJ876.AK2.AK2", "3s", 33, '7', 'h'},
        // A flat 22 with their clubs stopped: notrump.
        {"flat hand, their suit stopped", "AQ2.AK2.KQ2.KJ32", "3c", 0, '1', 't'},
    };
    for (const BidCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome o = southOver(c.hand, c.opening, c.combined);
        EXPECT_TRUE(o.decided);
        EXPECT_FALSE(o.doubled);
        EXPECT_EQ(o.level, c.level);
        EXPECT_EQ(o.strain, c.strain);
    }
}

// The cue bid forces to game and marks our side's strong bid.
TEST_F(BigHandJumpRuleTest, GameForcingCueBidMarksTheSide) {
    g.alertConsultM = 1;
    const Outcome o = southOver("AK.AKQJ876.A2.32", "3c");
    ASSERT_TRUE(o.decided);
    EXPECT_EQ(ourSideFlagB(), 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);
}

// The balanced hand's notrump is bid at the cheapest level: three notrump over their three-level
// bid.
TEST_F(BigHandJumpRuleTest, BalancedNotrumpIsTheCheapestNotrump) {
    // A balanced 16 with all four suits stopped, two four-card suits.
    const Outcome o = southOver("AQ32.KJ2.K2.K432", "3c");
    ASSERT_TRUE(o.decided);
    ASSERT_EQ(o.strain, 't');
    makeCall(o.strain);
    EXPECT_EQ(history(), "3c 3t");
}

struct DoubleCase {
    std::string why;
    std::string hand;
    std::string_view opening;
};

// A double asks the caller to double: the decided flag stays clear.
TEST_F(BigHandJumpRuleTest, DoublesLeaveTheDecidedFlagClear) {
    const std::vector<DoubleCase> cases = {
        // Both four-card majors and a singleton in their diamonds, 15 points.
        {"both majors over their minor", "AQ32.KJ32.2.AJ32", "3d"},
        // Good spades, three good hearts and one club, 16 HCP: directly over their opening
        // they have made no second call, so the double stands.
        {"good majors directly over their opening", "KQ32.AQ2.AJ432.2", "3c"},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome o = southOver(c.hand, c.opening);
        EXPECT_FALSE(o.decided);
        EXPECT_TRUE(o.doubled);
        EXPECT_EQ(g.auctionFlagD, 1);
    }
}

// In the pass-out seat their side's call is on record: the doubles that need their side to
// have made no call give way, while the double with both majors over the suit they kept still
// stands.
TEST_F(BigHandJumpRuleTest, TheirRecordedCallInThePassOutSeat) {
    const Outcome majors = southInPassOutSeat("AQ32.KJ32.2.AJ32", "3d");
    EXPECT_TRUE(majors.doubled);
    EXPECT_FALSE(majors.decided);
    // Without the double the sound five-card diamond suit is bid, at the cheapest level.
    const Outcome threeHearts = southInPassOutSeat("KQ32.AQ2.AJ432.2", "3c");
    EXPECT_FALSE(threeHearts.doubled);
    EXPECT_TRUE(threeHearts.decided);
    EXPECT_EQ(threeHearts.level, '1');
    EXPECT_EQ(threeHearts.strain, 'd');
}

// Weak or middling hands are left to the caller's own rules.
TEST_F(BigHandJumpRuleTest, OrdinaryHandsChangeNothing) {
    for (const char* hand : {"8765.432.J54.432", "AK32.432.KQ2.KJ2"}) {
        SCOPED_TRACE(hand);
        const Outcome o = southOver(hand, "3h");
        EXPECT_FALSE(o.decided);
        EXPECT_FALSE(o.doubled);
        EXPECT_EQ(o.level, '0');
    }
}

}  // namespace
