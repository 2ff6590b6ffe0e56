#include "engine/bidding/framework/stage_dispatch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/bidding/fifth_call/bid_fifth_call.h"
#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "engine/bidding/late_auction/bid_ninth_call.h"
#include "engine/bidding/late_auction/bid_sixth_call.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/tenth_and_later_calls.h"
#include "engine/bidding/opening/first_call.h"
#include "engine/bidding/slam/answer_in_unnamed_suit.h"
#include "engine/bidding/notrump/stage_entries.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"

namespace {

using StageRoutine = char (*)();

struct StageRoutines {
    StageRoutine northSouth;
    StageRoutine eastWest;
    const char* northSouthName;
    const char* eastWestName;
};

// The bidding routine of each stage, for North-South and for East-West:
//   0 the side's first call (bidFirstCall, with a scratch decided flag)
//   1 selectSecondCallNorthSouth / selectSecondCallEastWest
//   2 bidThirdCallNorthSouth / bidThirdCallEastWest
//   3 selectFourthCallNorthSouth / selectFourthCallEastWest
//   4 bidFifthCall, 5 bidSixthCall (with a scratch decided flag), 6 bidSeventhCall,
//   7 bidEighthCall, 8 bidNinthCall, 9 bidTenthCall
//   10 every later stage: bidEleventhOrLaterCall
// Every stage of either side has its routine.
constexpr std::size_t kLastStageSlot = 10;
// Stage 0 of either side: the first call, with the stopper count as its scratch value.
char firstCall() {
    std::int32_t stoppedSuits = 0;
    bidFirstCall(stoppedSuits);
    return kUnset;
}

// Stage 4 of either side: the fifth call.
char fifthCall() {
    bidFifthCall();
    return kUnset;
}

// Stage 5 of either side: the sixth call, with a scratch decided flag.
char sixthCall() {
    Flag decided = 0;
    bidSixthCall(decided);
    return kUnset;
}

// Stages 6 to 10 of either side: the seventh to the eleventh and later calls.
template <void (*routine)()>
char lateCall() {
    routine();
    return kUnset;
}

constexpr std::array<StageRoutines, kLastStageSlot + 1> kStageRoutines{{
    {firstCall, firstCall, "stage 0: bidFirstCall", "stage 0: bidFirstCall"},
    {selectSecondCallNorthSouth, selectSecondCallEastWest, "stage 1: selectSecondCallNorthSouth",
     "stage 1: selectSecondCallEastWest"},
    {bidThirdCallNorthSouth, bidThirdCallEastWest, "stage 2: bidThirdCallNorthSouth",
     "stage 2: bidThirdCallEastWest"},
    {selectFourthCallNorthSouth, selectFourthCallEastWest, "stage 3: selectFourthCallNorthSouth",
     "stage 3: selectFourthCallEastWest"},
    {fifthCall, fifthCall, "stage 4: bidFifthCall", "stage 4: bidFifthCall"},
    {sixthCall, sixthCall, "stage 5: bidSixthCall", "stage 5: bidSixthCall"},
    {lateCall<bidSeventhCall>, lateCall<bidSeventhCall>, "stage 6: bidSeventhCall",
     "stage 6: bidSeventhCall"},
    {lateCall<bidEighthCall>, lateCall<bidEighthCall>, "stage 7: bidEighthCall",
     "stage 7: bidEighthCall"},
    {lateCall<bidNinthCall>, lateCall<bidNinthCall>, "stage 8: bidNinthCall",
     "stage 8: bidNinthCall"},
    {lateCall<bidTenthCall>, lateCall<bidTenthCall>, "stage 9: bidTenthCall",
     "stage 9: bidTenthCall"},
    {lateCall<bidEleventhOrLaterCall>, lateCall<bidEleventhOrLaterCall>,
     "stage 10 and later: bidEleventhOrLaterCall", "stage 10 and later: bidEleventhOrLaterCall"},
}};

// 2. Stages 0 to 9 have a slot of their own; every other counter value, negative ones
// included, takes the last.
std::size_t stageSlot(std::int32_t stage) {
    if (stage >= 0 && stage < static_cast<std::int32_t>(kLastStageSlot)) {
        return static_cast<std::size_t>(stage);
    }
    return kLastStageSlot;
}

// Routines that ended without recording a call since the count was last taken.
std::int32_t unmadeCalls = 0;

// Hands the call to the stage's routine. A routine that ends without recording a call (a call
// with no strain reports a logic error as well) leaves the seat passing: the auction loop
// always finds the acting seat's call recorded.
char dispatch(std::int32_t stage, StageRoutine StageRoutines::*side,
              const char* StageRoutines::*name) {
    // 2. The routine of the stage.
    const StageRoutines& routines = kStageRoutines[stageSlot(stage)];
    decision_trace::note(routines.*name);
    const StageRoutine routine = routines.*side;
    AGlobal& g = sharedGlobal();
    const std::size_t callsBefore = g.auctionHistory.size();
    // Over partner's answer to our 4NT ask the record is kept as the routine finds it:
    // whichever stage it is, a pass that would leave the side in a suit it never named is
    // taken back for our suit.
    std::optional<AGlobal> beforeRoutine;
    if (answerToOurFourNotrumpAsk()) beforeRoutine = g;
    // 3. The routine makes the call.
    const char result = routine();
    // A routine makes one call a turn: a second one (a bid after a pass already made)
    // would be taken for the next seat's call.
    if (g.auctionHistory.size() > callsBefore + 1) g.logicErrorFlag = 1;
    const bool passedOrNoCall =
        g.auctionHistory.size() == callsBefore ||
        (g.auctionHistory.size() == callsBefore + 1 && g.auctionHistory.back() == "P");
    if (beforeRoutine && passedOrNoCall && bidOurSuitInsteadOfPass(*beforeRoutine)) {
        return kUnset;
    }
    // 4. Its result.
    if (g.auctionHistory.size() != callsBefore) return result;
    ++unmadeCalls;
    decision_trace::note("no call made by the routine: pass");
    recordPass();
    countPassForLho();
    return kUnset;
}

}  // namespace

// 1. The side's stage counter chooses the routine.
char chooseCallNorthSouth() {
    return dispatch(sharedGlobal().nsCallStage, &StageRoutines::northSouth,
                    &StageRoutines::northSouthName);
}

char chooseCallEastWest() {
    return dispatch(sharedGlobal().ewCallStage, &StageRoutines::eastWest,
                    &StageRoutines::eastWestName);
}

std::int32_t takeUnmadeCallCount() {
    const std::int32_t count = unmadeCalls;
    unmadeCalls = 0;
    return count;
}
