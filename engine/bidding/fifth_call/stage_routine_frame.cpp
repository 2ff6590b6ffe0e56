#include "engine/bidding/fifth_call/stage_routine_frame.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

void stageRoutinePreamble(PreambleMarks marks) {
    AGlobal& g = sharedGlobal();
    if (marks == PreambleMarks::ClearKeepContract) g.keepContractMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    // The suit quality needs the lengths; the support value copies what it stored.
    storeSuitQualityForSeat();
    loadBidderSupportValue();
}

void holdTheStandingLevel() {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '1' && g.callLevel <= '7') g.newBidLevel = g.callLevel;
}

bool actingSeatPassedThisTurn() {
    const AGlobal& g = sharedGlobal();
    return g.lastPasserLetter == g.actingLetter && !g.auctionHistory.empty() &&
           g.auctionHistory.back() == "P";
}

namespace {

// The acting seat made the auction's last call: its call of this turn is made.
bool actingSeatMadeLastCall() {
    const AGlobal& g = sharedGlobal();
    if (g.auctionHistory.empty() || g.dealerSeat < 1 || g.dealerSeat > 4) return false;
    const auto calls = static_cast<std::int32_t>(g.auctionHistory.size());
    return seatLetter((g.dealerSeat - 1 + calls - 1) % 4 + 1) == g.actingLetter;
}

}  // namespace

void stageRoutinePass() {
    recordPass();
    countPassForLho();
}

void mainRulesPassStep() {
    stageRoutinePass();
    sharedGlobal().keepContractMark = 1;
}

ClosingCheck stageClosingCheck() {
    // 1. The seat has passed in this turn already (a called routine, or a bid with no legal
    // level left): it makes no second call.
    if (actingSeatPassedThisTurn()) return ClosingCheck::TurnOver;
    // 2. A refusal still pending becomes the seat's pass, unless the seat has made its call
    // (a double a rule recorded after the refusal): it makes no second call.
    if (sharedGlobal().keepContractMark) {
        if (!actingSeatMadeLastCall()) stageRoutinePass();
        return ClosingCheck::TurnOver;
    }
    // 3. The routine's own closing steps.
    return ClosingCheck::OwnClosingSteps;
}
