#include "engine/bidding/responses/second_call_after_suit_bid.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/later_call_entry.h"
#include "engine/bidding/responses/finish_second_call.h"
#include "engine/bidding/responses/second_call_context.h"
#include "engine/bidding/responses/second_call_search.h"
#include "engine/bidding/responses/strong_hand_second_call.h"
#include "engine/bidding/responses/suit_opening_response_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The suit of five cards in a 5-3-3-2 hand.
char fiveCardSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (sharedGlobal().workSuitLengths[suit] == 5) return strainChar(suit);
    }
    return kNoStrain;
}

// The response rules stand aside for an uncontested 13 to 15 points with a fit for partner,
// three suits stopped and a 5-3-3-2 hand whose five-card suit is a minor: the closing rules
// choose the call.
bool responseRulesStandAside(const SecondCallContext& c) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return c.theirStrain == kUnset && points >= 13 && points <= 15 &&
           (c.supportLength >= 4 || (c.supportLength == 3 && isMajorLetter(c.ourCallStrain))) &&
           c.stoppedSuits >= 3 && notFive332() == 0 && isMinorLetter(fiveCardSuit());
}

}  // namespace

bool setUpSecondCall(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!startLaterCallAfterSuitBid()) return false;
    // 1. The out-flags and the marks of the call in progress.
    g.responseMeaningA = 0;
    g.doubleMark = 0;
    g.keepContractMark = 0;
    // 2. The hand: its cards, lengths, points and quick tricks.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    bidderHonourTricks(g.bidderExtraPoints);
    // 3. The calls of both sides and the longest suit.
    c.theirCallLevel = theirLastCall(kCallLevel);
    c.theirCallStrain = theirLastCall(kCallStrain);
    c.theirCaller = theirLastCall(kCallLetter);
    //    Their strain is the strain of their last suit bid (a notrump bid leaves it alone), and
    //    the groups' index is that strain's, not the index of their last-bid record, which can
    //    still hold an earlier bid: after their 1S overcall and their 6H, hearts.
    c.theirStrain = theirLastBidStrain();
    c.theirStrainIndex = strainIndex(c.theirStrain);
    c.theirSavedLevel = theirSavedCallA(kCallLevel);
    c.theirSavedStrain = theirSavedCallA(kCallStrain);
    c.theirSavedCaller = theirSavedCallA(kCallLetter);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    c.ourBidLevel = ourBid[kCallLevel];
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    c.ourCallLevel = ourLastCall(kCallLevel);
    c.ourCallStrain = ourLastCall(kCallStrain);
    c.ourCaller = ourLastCall(kCallLetter);
    c.longestSuit = longestSuit();
    c.longestStrain = strainChar(c.longestSuit);
    c.longestSuitLength = longestSuitLength();
    // 4. The partnership's values, and our length in the suit of our side's last call (which
    //    leaves curSuit on that suit).
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    selectOurLastCallSuit(c.supportLength);
    g.responseMeaningA = 0;
    return true;
}

void secondCallCommonEnd(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. The strong-hand rules, when nothing is settled yet.
    if (c.open()) {
        strongHandSecondCallRules(c.supportLength, c.passMark, c.decided, c.constructiveMark,
                                  c.raiseMark, c.callMade, c.passWanted, c.strain);
        if (c.callMade) return;
        if (c.passWanted) c.noBid();
    }
    // 2. The response rules, unless a rule has decided, we are the pending doubler, a bid was
    //    declined, or they stand aside.
    if (c.open() && !c.pendingDoubler && !g.keepContractMark && !responseRulesStandAside(c)) {
        suitOpeningResponseRules(c.stoppedSuits, c.decided, c.forcingMark, c.constructiveMark,
                                 c.raiseMark, c.passWanted, c.callMade, c.protectedCallMark,
                                 c.strain);
        if (c.callMade) return;
        if (c.passWanted) c.noBid();
    }
    // 3. Always last: the commit makes the call.
    finishSecondCall(c.stoppedSuits, c.supportLength, c.decided, c.forcingMark,
                     c.constructiveMark, c.passMark, c.protectedCallMark, c.raiseMark, c.strain);
}

void bidSecondCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    const std::size_t callsAtEntry = g.auctionHistory.size();
    SecondCallContext c;
    if (setUpSecondCall(c)) {
        searchSecondCallGroups(c);
        if (!c.callMade) secondCallCommonEnd(c);
    }
    // Every turn ends with exactly one call: a path that recorded nothing passes.
    if (g.auctionHistory.size() == callsAtEntry) {
        recordPass();
        countPassForLho();
    }
}
