// The commit of the second call after a suit bid: South's choice handed over (the decided flag,
// the strain with the level in newBidLevel, and the marks) becomes exactly one call, or a pass,
// with the side's records kept. Hands in PBN (spades.hearts.diamonds.clubs); North deals.
#include "engine/bidding/responses/finish_second_call.h"

#include <vector>

#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responses/finish_fixture.h"

namespace {

using FinishSecondCallTest = FinishFixture;

constexpr const char* kHand = "K32.Q32.K2.AJ432";

// The chosen bid is entered and closed; with the pass mark set (the strong hand in competition
// found nothing) the seat passes whatever was chosen.
TEST_F(FinishSecondCallTest, PassMarkPassesOverAChosenBid) {
    southAfter(kHand, kNorth, {"1h", "P"});
    EXPECT_EQ(commit('2', 'c'), "1h P 2c");
    EXPECT_EQ(g.nsCallStage, 2);
    Marks passMark;
    passMark.pass = 1;
    southAfter(kHand, kNorth, {"1h", "P"});
    EXPECT_EQ(commit('2', 'c', passMark), "1h P P");
    EXPECT_EQ(g.nsCallStage, 1);
}

// Two passed hands pass unless the call is constructive or protected.
TEST_F(FinishSecondCallTest, TwoPassedHandsPassUnlessTheCallIsMarked) {
    // North and South passed before their side called; North doubled West's 1H.
    const auto passedHands = [this]() {
        southAfter(kHand, kNorth, {"P", "P", "P", "1h", "X", "P"});
        markPassedHand();
        actAs(kNorth);
        markPassedHand();
        actAs(kSouth);
    };
    passedHands();
    EXPECT_EQ(commit('2', 'c'), "P P P 1h Db P P");
    Marks constructive;
    constructive.constructive = 1;
    passedHands();
    EXPECT_EQ(commit('2', 'c', constructive), "P P P 1h Db P 2c");
    Marks protectedCall;
    protectedCall.protectedCall = 1;
    passedHands();
    EXPECT_EQ(commit('2', 'c', protectedCall), "P P P 1h Db P 2c");
}

// A cue bid of their suit is not made unless something makes it constructive.
TEST_F(FinishSecondCallTest, CueBidOfTheirSuitNeedsTheConstructiveMark) {
    southAfter(kHand, kNorth, {"1h", "1s"});
    EXPECT_EQ(commit('2', 's'), "1h 1s P");
    Marks constructive;
    constructive.constructive = 1;
    southAfter(kHand, kNorth, {"1h", "1s"});
    EXPECT_EQ(commit('2', 's', constructive), "1h 1s 2s");
}

// A double a rule has made is finished by the commit: one call, the stage moved once.
TEST_F(FinishSecondCallTest, ChosenDoubleIsFinished) {
    southAfter(kHand, kNorth, {"1h", "2c"});
    Flag decided = 0;
    decideDouble(decided);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(commit('1', kNoStrain), "1h 2c Db");
    EXPECT_EQ(g.nsCallStage, 2);
    EXPECT_EQ(g.doublerLetter, 'S');
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Over their three-level suit bid a new strain needs 15 points: with fewer the bid is taken back
// and the seat passes, the auction and the side's records as they stood before the bid. A sound
// raise is not too weak.
TEST_F(FinishSecondCallTest, TooWeakToCompeteWithdrawsTheBid) {
    southAfter(kHand, kNorth, {"1h", "3d"});
    ASSERT_LT(g.bidderPoints, 15);
    const char lastBidStrain = g.nsLastBidStrain;
    EXPECT_EQ(commit('1', 'c'), "1h 3d P");
    EXPECT_EQ(currentCall(), "3dE");
    EXPECT_EQ(g.nsLastBidStrain, lastBidStrain);
    EXPECT_EQ(g.nsLastCall[kCallLevel], '0');
    EXPECT_EQ(g.nsCallStage, 1);

    Marks raise;
    raise.raise = 1;
    southAfter(kHand, kNorth, {"1h", "3d"});
    EXPECT_EQ(commit('1', 'h', raise), "1h 3d 3h");
    EXPECT_EQ(currentCall(), "3hS");
}

// With a response meaning recorded the bid stands below the three level or when its rule marked
// the decision; above, it is taken back for a pass.
TEST_F(FinishSecondCallTest, ResponseMeaningKeepsLowOrDecidedBids) {
    struct Case {
        const char* name;
        char level;
        Flag bidDecided;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"two-level bid", '2', 0, "1h 1s 2c"},
        {"three-level bid, not marked", '3', 0, "1h 1s P"},
        {"three-level bid, marked", '3', 1, "1h 1s 3c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(kHand, kNorth, {"1h", "1s"});
        g.responseMeaningA = 1;
        g.bidDecidedFlag = c.bidDecided;
        EXPECT_EQ(commit(c.level, 'c'), c.auction);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
    // Nothing decided, a response meaning recorded over their bid: pass. (The hand is one the
    // closing rules find no call for; with kHand they would bid 1NT over the spades.)
    southAfter("432.Q32.5432.432", kNorth, {"1h", "1s"});
    g.responseMeaningA = 1;
    EXPECT_EQ(commit(kUnset, kNoStrain), "1h 1s P");
    EXPECT_EQ(g.auctionHistory.size(), 3U);
}

// A new suit by a hand that is not passed marks our side's strong-bid flag; a raise of our
// side's suit, notrump, or a passed hand's new suit does not.
TEST_F(FinishSecondCallTest, NewSuitMarksTheSidesStrongBid) {
    struct Case {
        const char* name;
        char level;
        char strain;
        bool passedHand;
        bool marked;
    };
    const std::vector<Case> cases = {
        {"new suit", '2', 'c', false, true},
        {"raise", '2', 'h', false, false},
        {"notrump", '1', 't', false, false},
        {"passed hand's new suit", '2', 'c', true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(kHand, kNorth, {"1h", "1s"});
        if (c.passedHand) markPassedHand();
        commit(c.level, c.strain);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
        EXPECT_EQ(ourSideFlagB(), c.marked ? 1 : 0);
    }
}

// Nothing decided, no rule of the close applies while the opponents' strong-two mark stands:
// the seat passes, and no call's bookkeeping runs for a call that was not made.
TEST_F(FinishSecondCallTest, NothingDecidedPassesWithoutBookkeeping) {
    southAfter("5432.Q32.432.432", kNorth, {"1h", "P"});
    g.ewSideMarkF = 1;
    EXPECT_EQ(commit(kUnset, kNoStrain), "1h P P");
    EXPECT_EQ(g.nsCallStage, 1);
    EXPECT_EQ(g.lastPasserLetter, 'S');
}

// A decision without a strain and without a double to finish is a pass, not a call the record
// cannot hold: no logic error is raised.
TEST_F(FinishSecondCallTest, DecisionWithoutAStrainPasses) {
    southAfter(kHand, kNorth, {"1h", "P"});
    EXPECT_EQ(commit('1', kNoStrain), "1h P P");
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(g.nsCallStage, 1);
}

TEST_F(FinishSecondCallTest, PassWithPassedHandMark) {
    // South has not bid and its left-hand opponent has not bid since South's pass counter
    // started: South becomes a passed hand.
    southAfter(kHand, kNorth, {"1h", "P"});
    passWithPassedHandMark();
    EXPECT_TRUE(isPassedHand());
    EXPECT_TRUE(hasPassed());
    EXPECT_EQ(history(), "1h P P");
}

TEST_F(FinishSecondCallTest, TooWeakToCompeteByTheValuesForTheLevel) {
    struct Case {
        const char* name;
        const char* theirs;
        char strain;
        int combined;
        int points;
        bool tooWeak;
    };
    const std::vector<Case> cases = {
        // A raise of partner's major over their 3D: 12 for the three level.
        {"major raise, 11", "3d", 'h', 11, 11, true},
        {"major raise, 12", "3d", 'h', 12, 12, false},
        // A new strain needs 15 points.
        {"new strain, 14", "3d", 's', 20, 14, true},
        {"new strain, 15", "3d", 's', 20, 15, false},
        // Below the three level, or over their notrump, no test applies.
        {"their two-level bid", "2d", 's', 0, 0, false},
        {"their 3NT", "3t", 's', 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(kHand, kNorth, {"1h", c.theirs});
        g.combinedPoints = c.combined;
        g.bidderPoints = c.points;
        EXPECT_EQ(isTooWeakToCompete(0, c.strain, 'h'), c.tooWeak);
        EXPECT_FALSE(isTooWeakToCompete(1, c.strain, 'h'));  // a sound raise
    }
}

}  // namespace
