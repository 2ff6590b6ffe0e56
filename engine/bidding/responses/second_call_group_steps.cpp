/*
 * Reads the auction facts held in the context or the shared state, and gives the rules their ways
 * to finish. cheapestBid and raiseOurSuit leave a choice in the context for later, while
 * penaltyDoubleNow, passNow and bidNow act on the auction at once and set callMade. A rule that
 * uses one of those three must hand its CallMade answer back, or a later rule could call again.
 */
#include "engine/bidding/responses/second_call_group_steps.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

bool ourBidIsOwn(const SecondCallContext& c) {
    return c.ourBidder == sharedGlobal().actingLetter;
}

bool partnerMadeOurBid(const SecondCallContext& c) {
    return c.ourBidder == partnerLetter();
}

bool ourLastCallIsPass(const SecondCallContext& c) {
    return c.ourCallStrain == kNoStrain;
}

bool theyHaveBid(const SecondCallContext& c) {
    return isLevelChar(c.theirBidLevel);
}

bool noEqualTwoSuiter() {
    // The finder answers with a character: '0', not a null or kNoStrain, means there is no such
    // pair.
    return equalTwoSuiterTopSuit() == '0';
}

bool notrumpRebidHighCards() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool acol = ourConvention("myACOLF");
    // The ranges are 17-18 with ACOL and 18-19 without, so the switch matters only at 17 and 19.
    return (hcp == 17 && acol) || hcp == 18 || (hcp == 19 && !acol);
}

char levelUp(char level, int steps) {
    // Levels are digit characters, so '2' raised by 2 gives '4'; nothing here caps the result at
    // '7'.
    return static_cast<char>(level + steps);
}

void cheapestBid(SecondCallContext& c, char strain) {
    c.choose('1', strain);
}

void raiseOurSuit(SecondCallContext& c) {
    cheapestBid(c, c.ourBidStrain);
    raiseOurHighestSuitBid(c.ourBidStrain);
}

SecondCallResume penaltyDoubleNow(SecondCallContext& c) {
    sharedGlobal().auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    c.callMade = 1;
    return SecondCallResume::CallMade;
}

SecondCallResume afterOwnCall(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    c.callMade = 1;
    if (g.callStrain != kNotrumpLetter) {
        if (g.keepContractMark) return SecondCallResume::CallMade;
        recordContractAsSideBid();
    }
    if (g.keepContractMark) return SecondCallResume::CallMade;
    saveContract();
    return SecondCallResume::CallMade;
}

SecondCallResume passNow(SecondCallContext& c) {
    recordPass();
    countPassForLho();
    markSeatPassed();
    return afterOwnCall(c);
}

SecondCallResume bidNow(SecondCallContext& c, char strain) {
    c.strain = strain;
    c.decided = 1;
    makeCall(strain);
    // Recorded here whatever the strain, because afterOwnCall leaves notrump out.
    recordContractAsSideBid();
    return afterOwnCall(c);
}
