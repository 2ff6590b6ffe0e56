/*
 * Builds the snapshot by value: each call record is fetched one character at a time through a
 * reader function, then the side's marks are added, so later changes to the record leave the copy
 * alone.
 */
#include "engine/bidding/user_calls/user_call_snapshot.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"

CallChars readCallChars(char (*reader)(std::int32_t)) {
    CallChars call = kBlankCall;
    call[kCallLevel] = reader(kCallLevel);
    call[kCallStrain] = reader(kCallStrain);
    call[kCallLetter] = reader(kCallLetter);
    return call;
}

namespace {

// Level and strain only.
CallChars readLevelAndStrain(char (*reader)(std::int32_t)) {
    // The letter slot keeps the ' ' of kBlankCall, so comparing it with 'S' or 'N' never matches.
    CallChars call = kBlankCall;
    call[kCallLevel] = reader(kCallLevel);
    call[kCallStrain] = reader(kCallStrain);
    return call;
}

}  // namespace

UserCallSnapshot takeUserCallSnapshot() {
    UserCallSnapshot s;
    s.ourLastBid = ourLastBidCopy();
    s.recordedCall = readCallChars(ourLastCall);
    s.theirLastBid = readCallChars(theirLastBid);
    s.savedCallA = readCallChars(ourSavedCallA);
    s.savedCallD = readCallChars(ourSavedCallD);
    s.savedCallE = readLevelAndStrain(ourSavedCallE);
    s.savedCallF = readLevelAndStrain(ourSavedCallF);
    // Needed only as the call's argument; the snapshot keeps just whether the return value is
    // nonzero.
    char forcing = 0;
    s.gameForcing = ourSideGameForcing(forcing) != 0;
    s.askState = ourSlamAskState();
    s.highestSuit = ourHighestSuitBid();
    s.cueBidMade = sideCueBidMade() != 0;
    s.jumpShiftMade = madeJumpShift() != 0;
    return s;
}
