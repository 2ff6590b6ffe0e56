#include "engine/bidding/responses/suit_opening_response_rules.h"

#include "engine/core/rule_terms.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/auction_position.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"

void makeResponseHere(ResponseContext& c, bool save) {
    makeCall(c.bidStrain);
    recordContractAsSideBid();
    if (save) saveContract();
    c.decided = 1;
    c.callMade = 1;
}

namespace {

// The middle of the tail; true when the routine returns, false when the final rules follow.
bool responseTail(ResponseContext& c) {
    TailStep step = openerAfterPartnersPass(c);
    if (step == TailStep::Next) step = competitionRaises(c);
    if (step == TailStep::Next) step = splinterAndMinorRaises(c);
    if (step == TailStep::Return) return true;
    return responseEpilogue(c);
}

}  // namespace

char suitOpeningResponseRules(std::int32_t stoppedSideSuits, Flag& decided,
                              Flag& minorJumpRaiseMark, Flag& cueRaiseMark, Flag& goodSuitMark,
                              Flag& passRequested, Flag& callMade, Flag& continuationFlag,
                              char& bidStrain) {
    ResponseContext c{stoppedSideSuits, decided,  minorJumpRaiseMark, cueRaiseMark,
                      goodSuitMark,     passRequested, callMade,   continuationFlag,
                      bidStrain};
    // The facts every rule reads, taken once.
    c.theirStrain = theirLastBidStrain();
    c.longestLen = longestSuitLength();
    c.longestIndex = longestSuit();
    c.longestStrain = strainChar(c.longestIndex);
    if (c.longestIndex == 0) c.longestStrain = kNotrumpLetter;
    CallChars ourBid{};
    ourLastBid(ourBid);
    c.ourBidLevel = ourBid[kCallLevel];
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    selectOurLastCallSuit(c.supportLen);
    c.ourCallLevel = ourLastCall(kCallLevel);
    c.ourCallStrain = ourLastCall(kCallStrain);
    c.ourCallMark = ourLastCall(kCallLetter);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    c.theirStrainIndex = strainIndex(c.theirStrain);

    // 1. Strong responses, raises over a two-level overcall, the raise over a four-level pre-empt.
    strongResponseRules(c);
    if (!c.open()) return kUnset;
    // 2. Passed hands, calls over three- and four-level bids; from here partner's major counts.
    passedHandAndThreeLevelRules(c);
    if (!c.open()) return kUnset;
    // 3. Game and limit raises, Drury, calls over three-level bids and weak jump overcalls.
    gameAndLimitRaiseRules(c);
    if (!c.open()) return kUnset;
    // 4. Competitive notrump and doubles, the constructive block with its new suits.
    constructiveBlockRules(c);
    if (!c.open()) return kUnset;
    // 5. The cue bid of their major and the responses to partner's minor.
    minorSuitResponseRules(c);
    if (!c.open()) return kUnset;
    // 6. Hands without a five-card suit, and the branches for partner's bid or our own.
    shapeBlockRules(c);
    if (!c.open()) return kUnset;
    // 7. The start of the tail: the routine returns once a call is decided.
    if (responseTailStart(c)) return kUnset;
    // 8. With ten or more: the opener after partner's pass, doubles, Drury and raises in
    // competition, splinters and minor raises, each ending in the finishing step.
    if (sharedGlobal().bidderHcp >= 10 && responseTail(c)) return kUnset;
    // 9. The final rules.
    finalResponseRules(c);
    return kUnset;
}
