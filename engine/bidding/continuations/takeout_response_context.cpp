/*
 * Takes the auction and hand readings that the take-out response rules test, and carries out the
 * calls those rules settle on. takeoutResponseRules fills the context here once, before the first
 * rule runs, and later moves curSuit to partner's suit. The decision cells are references, so a
 * bid, pass or double chosen through the context reaches the caller directly.
 */
#include "engine/bidding/continuations/takeout_response_context.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

void readTakeoutResponseEntry(TakeoutResponseContext& c) {
    // Latched before any rule can write decided, because rule A2 must not double when the caller
    // arrived with a bid already chosen.
    c.decidedOnEntry = c.decided != 0;
    char gameForcingByte = 0;
    c.gameForcing = ourSideGameForcing(gameForcingByte) != 0;
    const CallChars ourBid = ourLastBidCopy();
    c.bidLevel = ourBid[kCallLevel];
    c.bidStrain = ourBid[kCallStrain];
    c.bidder = ourBid[kCallLetter];
    c.highSuit = ourHighestSuitBid();
    c.theirStrain = theirLastBidStrain();
    c.callLevel = ourLastCall(kCallLevel);
    c.callStrain = ourLastCall(kCallStrain);
    c.caller = ourLastCall(kCallLetter);
    c.bidSuitLength = lengthInOurLastBidSuit();
    c.longSuit = longestSuit();
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirALevel = theirSavedCallA(kCallLevel);
    c.theirAStrain = theirSavedCallA(kCallStrain);
    c.theirAMark = theirSavedCallA(kCallLetter);
    // Leaves curSuit on our last call's suit.
    selectOurLastCallSuit(c.callSuitLength);
    c.longLength = longestSuitLength();
    c.longStrain = strainChar(c.longSuit);
}

// Updates the auction's record only; highSuit in the context keeps its entry value.
void TakeoutResponseContext::bidNoted(char s) {
    bid(s);
    raiseOurHighestSuitBid(s);
}

// Ends in one of two ways: passWanted set with nothing recorded, or the double recorded and
// doubleMade set.
void TakeoutResponseContext::penaltyDouble() {
    const char current = sharedGlobal().callBidder;
    // Partner's bid, or a contract already doubled or redoubled, is no contract to double:
    // the seat passes instead.
    if (takeoutIsPartner(current) || current == kDoubledMark || current == kRedoubledMark) {
        pass();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    doubleMade = 1;
}

bool takeoutSelfMark() {
    return ourSeatMark() == sharedGlobal().actingLetter;
}
bool takeoutIsPartner(char letter) {
    return letter == partnerLetter();
}
bool takeoutIsActing(char letter) {
    return letter == sharedGlobal().actingLetter;
}
