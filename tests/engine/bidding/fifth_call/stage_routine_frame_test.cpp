#include "engine/bidding/fifth_call/stage_routine_frame.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using StageRoutineFrameTest = BiddingTest;

// The closing check: a seat that has passed in this turn makes no second call; a refusal still
// pending becomes exactly one pass; otherwise the routine goes on to its own steps.
TEST_F(StageRoutineFrameTest, ClosingCheckLeavesOneCallPerTurn) {
    struct Case {
        const char* what;
        bool passedAlready;
        bool refusalPending;
        ClosingCheck expected;
        std::size_t passesAfter;
    };
    const Case cases[] = {
        {"passed in this turn", true, false, ClosingCheck::TurnOver, 1},
        {"passed, and the refusal mark still set", true, true, ClosingCheck::TurnOver, 1},
        {"refusal pending", false, true, ClosingCheck::TurnOver, 1},
        {"a call stands", false, false, ClosingCheck::OwnClosingSteps, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(actWithHand("AKQ32.J32.AK.K32"));
        stageRoutinePreamble(PreambleMarks::ClearKeepContract);
        g.auctionHistory.clear();
        if (c.passedAlready) stageRoutinePass();
        g.keepContractMark = c.refusalPending ? 1 : 0;
        EXPECT_EQ(stageClosingCheck(), c.expected);
        EXPECT_EQ(g.auctionHistory.size(), c.passesAfter);
    }
}

// A pass by another seat is not the acting seat's pass, nor is an earlier pass of this seat
// followed by another seat's call.
TEST_F(StageRoutineFrameTest, OnlyThisTurnsPassCounts) {
    ASSERT_TRUE(actWithHand("AKQ32.J32.AK.K32"));
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    EXPECT_FALSE(actingSeatPassedThisTurn());
    stageRoutinePass();
    EXPECT_TRUE(actingSeatPassedThisTurn());
    // The next turn's preamble forgets the pass.
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    EXPECT_FALSE(actingSeatPassedThisTurn());
}

// The fifth and seventh calls start with no refusal pending; the later calls keep the mark.
TEST_F(StageRoutineFrameTest, PreambleClearsTheRefusalOnlyWhenAsked) {
    ASSERT_TRUE(actWithHand("AKQ32.J32.AK.K32"));
    g.keepContractMark = 1;
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    EXPECT_TRUE(g.keepContractMark);
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    EXPECT_FALSE(g.keepContractMark);
    EXPECT_EQ(g.bidderHcp, 20);
}

}  // namespace
