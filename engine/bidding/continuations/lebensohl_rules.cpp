#include "engine/bidding/continuations/lebensohl_rules.h"

#include <cstdint>

#include "engine/bidding/continuations/lebensohl_context.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// ---- Endings.

void lebensohlBid(LebensohlContext& c, char bidStrain) {
    c.strain = bidStrain;
    // A strain that names no denomination (our last call a pass or blank) has no bid to make:
    // the seat passes rather than leave its turn without a call.
    if (!isSuitLetter(bidStrain) && bidStrain != kNotrumpLetter) {
        lebensohlPass();
        return;
    }
    makeCall(bidStrain);
    saveCallF();
}

void lebensohlBidAt(LebensohlContext& c, char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    lebensohlBid(c, bidStrain);
}

void lebensohlBidNoted(LebensohlContext& c, char bidStrain) {
    raiseOurHighestSuitBid(bidStrain);
    lebensohlBid(c, bidStrain);
}

void lebensohlBidNotedAt(LebensohlContext& c, char level, char bidStrain) {
    sharedGlobal().newBidLevel = level;
    lebensohlBidNoted(c, bidStrain);
}

void lebensohlFourNotrumpAsk(LebensohlContext& c) {
    Flag decided = 0;
    askForAcesFourNotrump(decided, c.strain);
    makeCall(c.strain);
    saveCallF();
}

void lebensohlPass() {
    stageRoutinePass();
    saveCallF();
}

void lebensohlPassNoRecord() {
    stageRoutinePass();
}

namespace {

LebensohlContext readValues() {
    LebensohlContext c;
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidLetter = lastBid[kCallLetter];
    selectOurLastCallSuit(c.lastCallLength);
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.lastCallLetter = ourLastCall(kCallLetter);
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedAMark = ourSavedCallA(kCallLetter);
    c.savedAIndex = strainIndex(c.savedAStrain);
    c.secondSuit = findSuitWithHonourAndLength();
    ourSideGameForcing(c.gameForcing);
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longLetter = strainChar(c.longSuit);
    c.highSuit = ourHighestSuitBid();
    c.strain = c.longLetter;
    return c;
}

// ---- Terms.

using namespace lebensohl;

// The acting seat made our side's last bid by its take-out double, and partner answered it
// with a call of his own; he is a passed hand and saved call A is the doubled opening.
bool partnerAnsweredOurTakeoutDouble(const LebensohlContext& c) {
    return c.lastBidLetter == sharedGlobal().actingLetter && c.lastBidStrain == kUnset &&
           c.lastCallStrain != kNoStrain && c.lastCallLetter == partnerLetter() &&
           partnerIsPassedHand() && c.savedAMark == kDoubledMark;
}
// ---- Rules R1 to R5.

// R1. A raise of partner's answer to our take-out double: with no suit named by our side, 19
// points, 22 combined and six cards below his three-level answer; or with his two-level answer
// 21 points, 24 combined, four cards, shortness and their suit stopped.
bool raiseAfterTakeoutDouble(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!partnerAnsweredOurTakeoutDouble(c) || ourSideMadeJumpBid()) return false;
    const bool sixCards = c.highSuit == kNoStrain && combined() >= 22 && c.lastCallLength >= 6 &&
                          (g.callLevel < '3' ||
                           (g.callLevel == '3' && c.lastCallStrain > g.callStrain)) &&
                          points() >= 19;
    const bool fourCards = g.callLevel == '2' && combined() >= 24 && c.lastCallLength >= 4 &&
                           points() >= 21 && (hasSingleton() || hasVoid()) &&
                           checkTheirTransferOrBrozel(true);
    if (!sixCards && !fourCards) return false;
    lebensohlBidNoted(c, c.lastCallStrain);
    return true;
}

// R2. With 19 points and four cards in partner's answer to our double but no more than 24
// combined: pass, and our side's stage moves on.
bool passPartnersAnswer(const LebensohlContext& c) {
    if (combined() > 24 || c.lastCallLength < 4 || !partnerAnsweredOurTakeoutDouble(c) ||
        ourSideMadeJumpBid() || points() < 19) {
        return false;
    }
    lebensohlPass();
    incOurStage();
    return true;
}

// R3. Partner's 2NT over their bid in the strain of the opening we doubled.
bool overPartnersTwoNotrump(LebensohlContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.lastCallLevel != '2' || c.lastCallStrain != kNotrumpLetter ||
        theirLastBidStrain() != c.savedAStrain) {
        return false;
    }
    // R3a. After our double and partner's continuation, 19 HCP and no void over their change
    // of suit: notrump at the cheapest level.
    if (c.lastBidLetter == g.actingLetter && g.continuationChar == partnerLetter() &&
        c.lastBidStrain == kUnset && c.savedAMark == kDoubledMark && g.callLevel < '3' &&
        g.auctionCharB == kUnset && hcp() >= 19 && !hasVoid() &&
        theirSavedCallA(kCallLetter) != kUnset &&
        theirSavedCallA(kCallStrain) != kNotrumpLetter &&
        theirLastBid(kCallStrain) != theirSavedCallA(kCallStrain)) {
        lebensohlBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    // R3b. A strictly longest suit: the side suit headed by an honour, else the longest suit.
    if (c.longSuit != 0) {
        lebensohlBidAt(c, '1', c.secondSuit != 0 ? strainChar(c.secondSuit) : c.longLetter);
        return true;
    }
    // R3c. No suit longer than the others: 3NT.
    lebensohlBidAt(c, '3', kNotrumpLetter);
    return true;
}

// R4. Partner at the three level in the doubled opening's strain, 19 HCP, a balanced hand with
// their suit stopped and no fit: notrump.
bool notrumpOverThreeLevelCall(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '3' || c.lastCallStrain != c.savedAStrain || hcp() < 19 ||
        c.lastCallLength >= 4 || partnerMadeJumpShift() || ourSideMadeJumpBid() ||
        !isBalanced() || !checkTheirTransferOrBrozel(true)) {
        return false;
    }
    lebensohlBid(c, kNotrumpLetter);
    return true;
}

// R5. Our last call in the doubled opening's strain, 19 HCP, three cards (or a doubleton
// queen) and no shortness: note the suit; after partner's jump shift with 22 combined and the
// aces to ask safely, 4NT, else the suit again.
bool supportInTheOpeningStrain(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' || c.lastCallStrain != c.savedAStrain || hcp() < 19 ||
        !holdsLastCallSuit(c, 3, 2, kQueen) || hasVoid() || hasSingleton()) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastCallStrain);
    const bool acesToAsk =
        aceCount() >= 2 || (aceCount() == 1 && c.lastCallStrain != kClubLetter &&
                            holdsKingInOurHighestSuit());
    if (partnerMadeJumpShift() && combined() >= 22 && !slamAskUnsafe() && acesToAsk) {
        lebensohlFourNotrumpAsk(c);
        return true;
    }
    lebensohlBid(c, c.lastCallStrain);
    return true;
}

}  // namespace

bool lebensohlFirstRules(LebensohlContext& c) {
    return raiseAfterTakeoutDouble(c) || passPartnersAnswer(c) || overPartnersTwoNotrump(c) ||
           notrumpOverThreeLevelCall(c) || supportInTheOpeningStrain(c);
}

void lebensohlRules() {
    LebensohlContext c = readValues();
    // R0. A slam-ask state of our side: the slam dispatcher takes the turn. A state in which
    // nothing is asked (' ', or '0' as the resets leave it) or a step it does not make comes
    // back undecided with no call made, and the rules below make the call.
    if (ourSlamAskState() != kUnset) {
        Flag decided = 0;
        dispatchSlamAskState(decided);
        if (decided) {
            saveCallF();
            return;
        }
    }
    if (lebensohlFirstRules(c)) return;
    // After a strong bid of ours (flag B) the branch of its own makes the call.
    if (ourSideFlagB()) {
        lebensohlFlagBRules(c);
        return;
    }
    if (lebensohlFlagBClearRules(c) || lebensohlSlamAndGameRules(c)) return;
    // R40. Nothing else fits: pass.
    lebensohlPass();
}
