#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

// ---- Terms ---------------------------------------------------------------------------------

bool NotrumpFourthCallContext::partnersBid() const {
    return sharedGlobal().callBidder == partnerLetter();
}

bool NotrumpFourthCallContext::theyHaveBid() const {
    return isSetLetter(theirMark);
}

bool NotrumpFourthCallContext::lastCallIs(char level, char callStrain) const {
    return lastLevel == level && lastStrain == callStrain;
}

bool NotrumpFourthCallContext::savedAIs(char level, char callStrain) const {
    return savedALevel == level && savedAStrain == callStrain;
}

char NotrumpFourthCallContext::longestLetter() const {
    return longestSuitLetter(longest);
}

bool NotrumpFourthCallContext::longestIsMajor() const {
    return longest == kSpades || longest == kHearts;
}

bool NotrumpFourthCallContext::longestIsMinor() const {
    return longest == kClubs || longest == kDiamonds;
}

bool NotrumpFourthCallContext::acesWithKingOfOurSuit() const {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

bool NotrumpFourthCallContext::acesWithKingIn(char suitLetter) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && kingFirstOrSecond(strainIndex(suitLetter)));
}

bool NotrumpFourthCallContext::singletonAceOrLow() {
    return hasSingleton() && !singletonHonourNotAce();
}

char NotrumpFourthCallContext::savedEStrain() {
    return ourSavedCallE(kCallStrain);
}

// ---- Endings -------------------------------------------------------------------------------

void NotrumpFourthCallContext::bid(char level, char callStrain) {
    sharedGlobal().newBidLevel = level;
    bidAtLevelSet(callStrain);
}

void NotrumpFourthCallContext::bidAtLevelSet(char callStrain) {
    strain = callStrain;
    decided = 1;
    // A rule that found no strain to bid passes rather than record no call at all.
    if (!isSuitLetter(callStrain) && callStrain != kNotrumpLetter) {
        passAndGoOn();
        return;
    }
    makeCall(callStrain);
    saveCallE();
    finished = true;
}

void NotrumpFourthCallContext::raiseAndBid(char level, char callStrain) {
    raiseOurHighestSuitBid(callStrain);
    bid(level, callStrain);
}

void NotrumpFourthCallContext::passAndGoOn() {
    recordPass();
    countPassForLho();
    decided = 1;
    saveCallE();
    finished = true;
}

void NotrumpFourthCallContext::passAndReturn() {
    recordPass();
    countPassForLho();
    decided = 1;
    finished = true;
}

void NotrumpFourthCallContext::aceAsk(AceAsk kind) {
    if (kind == AceAsk::Suspended) suspendConventionSwitches();
    askForAcesFourNotrump(decided, strain);
    if (kind != AceAsk::Plain) clearOurSideFlagC();
    makeCall(strain);
    saveCallE();
    finished = true;
}

void NotrumpFourthCallContext::penaltyDouble() {
    recordDoubleOrRedouble();
    recordDouble();
    finishCallBookkeeping();
    saveCallE();
    decided = 1;
    finished = true;
}

void NotrumpFourthCallContext::redouble() {
    AGlobal& g = sharedGlobal();
    g.redoubleCallMark = 1;
    g.doubleStateMark = 0;
    recordDoubleOrRedouble();
    // The redouble is a call of the seat like any other: the side's stage, the last caller
    // and the last-call record follow it.
    finishCallBookkeeping();
    decided = 1;
    finished = true;
}

void NotrumpFourthCallContext::delegated() {
    saveCallE();
    decided = 1;
    finished = true;
}

// ---- Entry ------------------------------------------------------------------

void loadFourthCallFacts(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. The no-bid flag (the context starts clear).
    c.noBidFlag = 0;
    // 2. Value the hand.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    loadBidderHighCardPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    // 3. Our last call; the cursor on its strain.
    c.lastLevel = ourLastCall(kCallLevel);
    c.lastStrain = ourLastCall(kCallStrain);
    c.lastBy = ourLastCall(kCallLetter);
    g.curSuit = strainIndex(c.lastStrain);
    // 4. Stayman, their last bid, our saved call A, our last bid.
    c.stayman = ourSideBidStayman() != 0;
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.theirMark = theirLastBid(kCallLetter);
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedABy = ourSavedCallA(kCallLetter);
    const CallChars bid = ourLastBidCopy();
    c.bidLevel = bid[kCallLevel];
    c.bidStrain = bid[kCallStrain];
    c.bidBy = bid[kCallLetter];
    // 5. The longest suit, our highest suit and the length in our last call's strain.
    c.longest = longestSuit();
    c.decided = 0;
    c.longestLength = longestSuitLength();
    c.highest = ourHighestSuitBid();
    c.strain = kNoStrain;
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    c.lastCallLength = length;
}

// ---- The frame -----------------------------------------------------------------------------

namespace {

// Groups 1 and 2: partner ran to a two-level suit after we redoubled the double of the
// notrump; with the weak notrump the seat leaves partner there.
bool passPartnersRescue(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersRunOut = c.partnersBid() && isSuitLetter(g.callStrain) &&
                                g.callLevel == '2' && g.redoublerLetter == g.actingLetter;
    if (!partnersRunOut || !ourConvention("myT12_14")) return false;
    // 1. Their 1NT record doubled.
    const bool theirNotrumpDoubled =
        c.theirLevel == '1' && c.theirStrain == kNotrumpLetter && c.theirMark == kDoubledMark;
    // 2. Our last bid partner's 1NT.
    const bool partnersNotrump =
        c.bidLevel == '1' && c.bidStrain == kNotrumpLetter && c.bidBy == partnerLetter();
    if (!theirNotrumpDoubled && !partnersNotrump) return false;
    c.passAndGoOn();
    return true;
}

// 7. The common end: the call chosen by a rule that only named it, or a pass when no rule
// named a strain.
void commonEnd(NotrumpFourthCallContext& c) {
    if (namesStrain(c.strain)) {
        makeCall(c.strain);
        saveCallE();
        c.finished = true;
        return;
    }
    c.passAndGoOn();
}

}  // namespace

void bidFourthCallAfterNotrumpBid() {
    NotrumpFourthCallContext c;
    loadFourthCallFacts(c);
    // A rule that names no level bids at the level of the last bid in the auction, the
    // cheapest in its strain, as at the fifth and later calls: a level another seat's turn
    // left (a slam level an opponent tried in the turn he passed) is not carried into this
    // one. The later notrump-auction rules reached from here name none for the long suit
    // over 4D or for the raise over their doubled Brozel bid, nor does our minor bid again
    // over partner's 3NT.
    holdTheStandingLevel();

    // Groups 1 and 2: partner's rescue after our redouble, left alone with the weak notrump.
    if (passPartnersRescue(c)) return;

    // Group 3: Lebensohl after the relay decides the call, a pass when no rule fits.
    if (lebensohlRelaySituation(c)) {
        lebensohlAfterRelay(c);
        return;
    }

    // Group 4: the direct Lebensohl 3NT, the call after a double, transfers, Stayman and the
    // defences over interference.
    interferenceContinuations(c);

    // Group 5: the grand-slam force and the cue-bid continuations.
    if (c.open()) cueBidAndGrandSlamContinuations(c);

    // Group 6: slam tries, ace asks and raises, then the Stayman or the competitive branch.
    if (c.open()) slamTriesAfterGame(c);
    if (c.open()) aceAsksAndSlamRaises(c);
    if (c.open()) {
        if (c.stayman) {
            staymanContinuations(c);
        } else {
            competitiveContinuations(c);
        }
    }

    if (!c.finished) commonEnd(c);
}
