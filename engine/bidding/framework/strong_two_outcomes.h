// The outcomes of the strong-two continuation rules: a bid at a level or at the pending level
// (the one newBidLevel already holds), a raise of the agreed suit first, the ace ask, a pass,
// a double, or no call (keepContractMark).
#pragma once

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

namespace strong_two {

inline void bid(char strain) {
    makeCall(strain);
}
inline void bid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
}
inline void raiseAndBid(char strain) {
    raiseOurHighestSuitBid(strain);
    makeCall(strain);
}
inline void raiseAndBid(char level, char strain) {
    raiseOurHighestSuitBid(strain);
    bid(level, strain);
}
// The 4NT (or Gerber) ask, made here.
inline void ask() {
    Flag decided = 0;
    char strain = kNoStrain;
    askForAcesFourNotrump(decided, strain);
    makeCall(strain);
}
inline void raiseAndAsk(char strain) {
    raiseOurHighestSuitBid(strain);
    ask();
}
inline void suspendAndAsk() {
    suspendConventionSwitches();
    ask();
}
inline void pass() {
    recordPass();
    countPassForLho();
}
// A penalty double (a redouble of their double), with the closing bookkeeping when asked.
inline void doubleCall(bool finish) {
    // Their contract doubled already (partner's double, or ours redoubled): the seat passes.
    if (recordPenaltyDoubleOrPass() && finish) finishCallBookkeeping();
}
inline void noCall() {
    sharedGlobal().keepContractMark = 1;
}

}  // namespace strong_two
