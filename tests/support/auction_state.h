// The auction's state written straight into the record, for tests that start from a position
// rather than call their way to it: the acting seat, the call records and the current call.
// A call is written as three characters, level, strain and caller: "1hN", "2tE"; "   " or ""
// is a blank record, and a shorter text leaves the characters it does not name blank.
//
//   actAsTestSeat(kEast);
//   setCall(g.nsLastBid, "1hN");
//   setCurrentCall("2cE");
//   EXPECT_EQ(callText(g.ewLastBid), "2cE");
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"

// Makes the seat the acting seat through its setter (actAsNorth ... actAsWest). A seat outside
// 1..4 is written straight into bidderSeat, with the no-seat letter '0'.
inline void actAsTestSeat(Seat seat) {
    if (seat >= kNorth && seat <= kWest) {
        actAsSeat(seat);
    } else {
        sharedGlobal().bidderSeat = seat;
        sharedGlobal().actingLetter = '0';
    }
}

// Makes the seat the acting seat with its dealt hand under evaluation and its suits counted.
inline void evaluateHandOf(Seat seat) {
    actAsTestSeat(seat);
    loadHandForEvaluation();
    countDealtSuitLengths();
}

// The character of a call text at 0 level, 1 strain, 2 caller; blank past its end.
inline char callChar(std::string_view call, std::size_t index) {
    return index < call.size() ? call[index] : kUnset;
}

// Writes a call such as "1hN" into a call record.
inline void setCall(CallChars& record, std::string_view call) {
    record[kCallLevel] = callChar(call, 0);
    record[kCallStrain] = callChar(call, 1);
    record[kCallLetter] = callChar(call, 2);
}

// Writes the current call (callLevel, callStrain, callBidder).
inline void setCurrentCall(std::string_view call) {
    AGlobal& g = sharedGlobal();
    g.callLevel = callChar(call, 0);
    g.callStrain = callChar(call, 1);
    g.callBidder = callChar(call, 2);
}

// A call record as its three characters.
inline std::string callText(const CallChars& record) {
    return {record[kCallLevel], record[kCallStrain], record[kCallLetter]};
}
