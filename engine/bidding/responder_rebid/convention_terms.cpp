#include "engine/bidding/responder_rebid/convention_terms.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace convention_rules {

// The first tail rule after the three-level competition: replies to Michaels and ace asks.
constexpr std::int32_t kTailAfterHandOff = 88;

bool supportDoubleStart(const ConventionContext& c) {
    return ourConvention("mySupportDbF") && isMajorLetter(c.savedAStrain) && c.savedALevel <= '2';
}

bool theirDoubleStands(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return supportDoubleStart(c) && !theirSideBidFlag() && c.theirBidSeat != kUnset &&
           isPartner(c.lastBidSeat) && g.callBidder == kDoubledMark && isMajorLetter(c.highSuit) &&
           !isGameContract() && theirSeatMark() != kUnset;
}

ConventionRoute bidAndEnd(ConventionContext& c, char strain) {
    c.strain = strain;
    const char bid = c.strain;
    makeCall(bid);
    saveCallE();
    c.decided = 1;
    return ConventionRoute::ended();
}

ConventionRoute bidAndEnd(ConventionContext& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    return bidAndEnd(c, strain);
}

ConventionRoute passAndReturn(ConventionContext& c) {
    c.passWanted = 1;
    return ConventionRoute::ended();
}

ConventionRoute passThenTail(ConventionContext& c, std::int32_t rule) {
    c.passWanted = 1;
    return ConventionRoute::tailFrom(rule);
}

ConventionRoute doubleAndEnd(ConventionContext& c, bool markDoubler, bool saveAsF) {
    // A double the auction does not allow (partner's bid, a contract redoubled already) is no
    // call: the rule decides nothing, and the block goes on with its next group.
    if (!doubleIsLegalNow()) return ConventionRoute::next();
    if (markDoubler) recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    c.decided = 1;
    if (saveAsF) saveCallF();
    return ConventionRoute::ended();
}

ConventionRoute handOffEnding(ConventionContext& c) {
    if (c.passWanted) return ConventionRoute::ended();
    // A choice without a strain is no call: bidding 'b' would ask for a bid that is not there.
    if (!c.callChosen || c.strain == kNoStrain) return ConventionRoute::tailFrom(kTailAfterHandOff);
    return bidAndEnd(c, c.strain);
}

}  // namespace convention_rules
