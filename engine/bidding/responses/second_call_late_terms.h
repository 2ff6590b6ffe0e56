// The small terms the later situation groups of the second call read beside the shared group
// steps: who carries our side's marks, the long suit's trick count, the values to compete, and
// the calls a group makes itself before the routine returns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bidding/contested_second/contested_second_call_rules.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/responses/second_call_group_steps.h"
#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

// Partner carries our side's seat mark.
inline bool partnerCarriesOurMark() {
    return ourSeatMark() == partnerLetter();
}

// The acting seat carries our side's seat mark or the competitive mark auctionCharC.
inline bool actingSeatCarriesOurMark() {
    const AGlobal& g = sharedGlobal();
    return ourSeatMark() == g.actingLetter || g.auctionCharC == g.actingLetter;
}

// The current call is neither partner's nor the acting seat's.
inline bool currentCallNotOurs() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
}

// Length plus playing tricks of the longest suit.
inline std::int32_t longSuitTrickCount(const SecondCallContext& c) {
    return playingTricksLongSuit() + c.longestSuitLength;
}

// The values to compete over their suit. The test may lower bidderPoints while it weighs a
// flat hand; the rules after it read the hand's own points, so they are kept.
inline bool canCompeteOverTheirSuit() {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool compete = valuesToActOverTheirSuit();
    g.bidderPoints = points;
    return compete;
}

// The call made here: the bid in `strain` at `level` (no bid for 'b', with keepContractMark);
// a bid that stands is noted as our side's bid. The routine returns without the finisher.
inline SecondCallResume makeCallAndReturn(SecondCallContext& c, char level, char strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = level;
    c.strain = strain;
    if (!namesStrain(strain)) g.keepContractMark = 1;
    makeCall(c.strain);
    // A bid refused or a pass leaves the opponents' call current: our side's bid stays as it
    // was.
    if (g.callBidder == g.actingLetter) recordContractAsSideBid();
    c.callMade = 1;
    return SecondCallResume::CallMade;
}

// The call has been made by a callee: the routine returns.
inline SecondCallResume callMadeByCallee(SecondCallContext& c) {
    c.callMade = 1;
    return SecondCallResume::CallMade;
}

// The competitive notrump rules: they make the call (a bid, a double or a pass), or leave it to
// the rules after them. Whether they made it is read from the auction itself, so that a double
// they record is never followed by a second call, and a strain they leave without a call never
// ends the routine without one.
inline bool competitiveNotrumpCallMade(SecondCallContext& c) {
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    contestedSecondCallRules(c.strain);
    return sharedGlobal().auctionHistory.size() != callsBefore;
}
