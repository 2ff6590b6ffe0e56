#include "engine/bidding/slam/slam_decision_context.h"

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

std::int32_t SlamDecisionContext::myAces() const {
    return countTopHonoursOfRank(kAce);
}

std::int32_t SlamDecisionContext::myKings() const {
    return countTopHonoursOfRank(kKing);
}

Rank SlamDecisionContext::topCard(std::int32_t k) const {
    return cardOf(topSuit, k);
}

bool SlamDecisionContext::bidByPartner() const {
    return isSeatLetter(bidder) && bidder == partnerLetter();
}

bool byActingSeat(char letter) {
    return letter == sharedGlobal().actingLetter;
}

bool blackwood() {
    return ourConvention("myBlackWoodF");
}
bool gerber() {
    return ourConvention("myGerberF");
}

bool lastBlackwoodAsker() {
    return byActingSeat(sharedGlobal().auctionLetterPair[2]);
}
bool lastGerberAsker() {
    return byActingSeat(sharedGlobal().auctionLetterPair[1]);
}

std::int32_t longSuitTricks(const SlamDecisionContext& ctx) {
    return ctx.longLen + playingTricksLongSuit();
}

bool byPartner(char letter) {
    return isSeatLetter(letter) && letter == partnerLetter();
}

void readSlamDecisionValues(SlamDecisionContext& ctx) {
    ctx.decided = 0;
    ctx.strain = kNoStrain;
    const CallChars bid = ourLastBidCopy();
    ctx.bidLevel = bid[kCallLevel];
    ctx.bidStrain = bid[kCallStrain];
    ctx.bidder = bid[kCallLetter];
    storedAceCountOfSide(ctx.partnerAces);
    ctx.topSuit = ourHighestSuitBid();
    ctx.topSuitIndex = ourHighestSuitBidIndex();
    ctx.savedDLevel = ourSavedCallD(kCallLevel);
    ctx.savedDStrain = ourSavedCallD(kCallStrain);
    ctx.lastLevel = ourLastCall(kCallLevel);
    ctx.lastStrain = ourLastCall(kCallStrain);
    ctx.savedFLevel = ourSavedCallF(kCallLevel);
    ctx.savedFStrain = ourSavedCallF(kCallStrain);
    ctx.longIdx = longestSuit();
    ctx.longStrain = longestSuitLetter(ctx.longIdx);
    ctx.longLen = longestSuitLength();
    ctx.stage = ourStage();
    ctx.theirIdx = theirLastBidStrainIndex();
    ctx.savedALevel = ourSavedCallA(kCallLevel);
    ctx.savedAStrain = ourSavedCallA(kCallStrain);
    ctx.theirStrain = theirLastBid(kCallStrain);
    ctx.theirBidder = theirLastBid(kCallLetter);
}

void passAndEndSlam(Flag& decided) {
    sharedGlobal().slamSequenceDone = 1;
    recordPass();
    countPassForLho();
    decided = 1;
    clearSlamAskState();
}

namespace {

// After our strong two the slam goes in partner's suit `x` rather than in our agreed suit when
// we hold at most one card of ours and a fit for his: three cards, or two headed by the queen
// or better, with 23 points between the hands and three aces in the hand.
bool strongTwoSlamInOtherSuit(char agreed, char x) {
    const AGlobal& g = sharedGlobal();
    if (g.combinedPoints < 23 || aceCount() < 3 || !isOurStrongTwoBid() || partnerBidMeaning()) {
        return false;
    }
    if (cardOf(agreed, 2) != kNoCard || x == agreed || x == kNotrumpLetter) return false;
    return lengthOf(x) >= 3 || (lengthOf(x) == 2 && cardOf(x, 1) > kJack);
}

}  // namespace

void bidSmallSlam(char x, Flag& decided, char& strain) {
    // The agreed suit as it stands now: a rule may have named it just before.
    const char agreed = ourHighestSuitBid();
    sharedGlobal().newBidLevel = '6';
    strain = strongTwoSlamInOtherSuit(agreed, x) ? x : agreed;
    // No suit agreed: the slam goes in the strain the rule named, or in notrump, never in no
    // strain at all (which would leave the seat without a call).
    if (!isSuitLetter(strain)) strain = namesStrain(x) ? x : kNotrumpLetter;
    endSlamConversation(decided);
}

bool slamOrFiveLevelFallback(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints >= 13) {
        g.newBidLevel = '6';
        strain = kNotrumpLetter;
        return false;
    }
    const char fit = ourSavedCallA(kCallStrain);
    if (ourLastCall(kCallStrain) == fit) {
        passAndEndSlam(decided);
        return true;
    }
    g.newBidLevel = '5';
    strain = fit;
    return false;
}

bool notrumpShownTest() {
    if (bidderLetterIsOpponent()) return true;
    if (isSetLetter(theirSeatMark())) {
        return theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == kNotrumpLetter;
    }
    return ourSavedCallD(kCallLevel) == '1' && ourSavedCallD(kCallStrain) == kNotrumpLetter;
}

void slamDecisionSmallSlam(SlamDecisionContext& ctx) {
    bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
    makeCall(ctx.strain);
}

void slamDecisionGrandSlam(SlamDecisionContext& ctx) {
    bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
    sharedGlobal().newBidLevel = '7';
    makeCall(ctx.strain);
}

void slamDecisionAskBid(SlamDecisionContext& ctx) {
    ctx.decided = 1;
    setSlamAskStep1();
    makeCall(ctx.strain);
}

void slamDecisionPlainBid(SlamDecisionContext& ctx) {
    ctx.decided = 1;
    makeCall(ctx.strain);
}
