#include "engine/bidding/responder_rebid/competitive_context.h"

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

FourthCallRecord readRecord(char (*reader)(std::int32_t)) {
    return {reader(kCallLevel), reader(kCallStrain), reader(kCallLetter)};
}

// Their game contract is doubled: a second double is never called for.
bool theirGameDoubled() {
    return isGameContract() && sharedGlobal().callBidder == kDoubledMark;
}

// A penalty double of their current bid, when the competitive double rule calls for one: the
// double is recorded and kept as our saved call E, and the block reports the call made.
bool penaltyDoubleMade(CompetitiveContext& c) {
    if (theirGameDoubled()) return false;
    doubleTheirCompetitiveBid(c.ready);
    if (!c.ready) return false;
    saveCallE();
    c.pass = 0;
    c.made = 1;
    return true;
}

}  // namespace

void loadCompetitiveValues(CompetitiveContext& c) {
    c.theirBid = readRecord(theirLastBid);
    c.ourCall = readRecord(ourLastCall);
    c.ourCallA = readRecord(ourSavedCallA);
    char forcing = 0;
    c.gameForcing = ourSideGameForcing(forcing) != 0 ? 1 : 0;
    selectOurLastCallSuit(c.ourCallLength);
    c.ourCallSuit = sharedGlobal().curSuit;
    c.callASuit = strainIndex(c.ourCallA.strain);
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longLetter = strainChar(c.longSuit);
    c.ourTopSuit = ourHighestSuitBid();
    c.theirCallA = readRecord(theirSavedCallA);
    c.theirStrain = theirLastBidStrain();
    const CallChars bid = ourLastBidCopy();
    c.ourBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
}

bool CompetitiveContext::bid(char bidStrain) {
    strain = bidStrain;
    ready = 1;
    return true;
}

bool CompetitiveContext::bid(char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    return bid(bidStrain);
}

bool CompetitiveContext::bidAndRecord(char bidStrain) {
    raiseOurHighestSuitBid(bidStrain);
    return bid(bidStrain);
}

bool CompetitiveContext::bidAndRecord(char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    return bidAndRecord(bidStrain);
}

bool CompetitiveContext::passNow() {
    pass = 1;
    return true;
}

bool CompetitiveContext::passUnlessCompeting() {
    pass = 1;
    penaltyDoubleMade(*this);
    return true;
}

bool CompetitiveContext::aceAsk() {
    askForAcesFourNotrump(ready, strain);
    if (ready) return true;
    return competeOrPass();
}

bool CompetitiveContext::competeOrPass() {
    const AGlobal& g = sharedGlobal();
    if (penaltyDoubleMade(*this)) return true;
    // Partner repeated their strain, which is not ours, and we hold no seat mark: the block
    // leaves the call to the rules after it.
    if (isPartner(g.callBidder) && g.callStrain == theirBid.strain &&
        theirBid.strain != ourBid.strain && ourSeatMark() == kUnset) {
        return true;
    }
    return passNow();
}

bool CompetitiveContext::madeBySubBlock() {
    made = 1;
    return true;
}

bool CompetitiveContext::madeByDoublesContinuation() {
    continuationRulesWithDoubles();
    saveCallE();
    return madeBySubBlock();
}
