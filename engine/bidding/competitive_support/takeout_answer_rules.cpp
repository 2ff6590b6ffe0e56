// The take-out response in our side's third call: when our last bid is the bidder's own and the
// bidder holds limited values, the response chooses the call, and our corrections then keep it,
// change it or turn it into a pass.

#include "engine/bidding/competitive_support/takeout_answer_corrections.h"
#include "engine/bidding/continuations/takeout_response_rules.h"

void takeoutAnswerRules(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // The response answers only over the bidder's own last bid, partner having called since,
    // with at most 15 points, and partner's call not in their strain; once our side has named a
    // suit, not over partner's own call.
    if (!isBidder(c.ourBidder) || g.bidderPoints > 15 || c.ourCaller == c.ourBidder ||
        c.ourCallStrain == c.theirStrain || c.ourCallStrain == c.theirBidStrain ||
        (c.ourSuitNamed() && isPartner(g.callBidder))) {
        return;
    }
    takeoutResponseRules(c.decided, c.takeoutOpenMark, c.takeoutDoubledMark, c.chosenStrain);
    correctTakeoutAnswer(c);
}

void correctTakeoutAnswer(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!takeoutFirstCorrections(c) && !takeoutSecondCorrections(c)) takeoutLastCorrections(c);
    // The response recorded its own double: nothing more is recorded.
    if (c.ended) return;
    // The common end: a pass chosen over an answer in our highest suit, which is not our last
    // bid's suit, leaves no suit of ours named.
    if (g.keepContractMark && c.decided && ourHighestSuitBid() == c.chosenStrain &&
        c.ourBidStrain != c.chosenStrain) {
        raiseOurHighestSuitBid(kNoStrain);
    }
}
