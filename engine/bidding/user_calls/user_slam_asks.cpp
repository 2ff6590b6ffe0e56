#include "engine/bidding/user_calls/user_slam_asks.h"

#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_stage_marks.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// South's step after partner's key-card answer over our minor: the step is recorded for the
// slam continuation, unless the Blackwood asker's own first or second suit was clubs.
bool recordStepAfterKeyCardAnswer(char state) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    if (g.alertAskerLetters[2] != kUnset || ourHighestSuitBid() == kNoStrain ||
        g.callStrain == kNotrumpLetter || g.slamAskState.stepSeat != 0 || state != '1' ||
        !isMinorLetter(g.contractCall[kCallStrain]) || u == kUnset) {
        return false;
    }
    const char asker = g.auctionLetterPair[2];
    const bool askerOpenedClubs =
        asker == ourSavedCallA(kCallLetter) && ourSavedCallA(kCallStrain) == kClubLetter;
    const bool askerRebidClubs =
        asker == ourLastBidCopy()[kCallLetter] && ourSavedCallD(kCallStrain) == kClubLetter;
    if (askerOpenedClubs || askerRebidClubs) return false;
    g.slamAskState.stepStrain = u;
    g.slamAskState.stepSeat = kSouth;
    g.slamAskState.stepCode = userReplyStep();
    setSlamAskStep1();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    return true;
}

// South's control ask at the cheapest level over partner's suit bid, when South lacks the king
// of partner's suit and the step passes over the agreed suit's next step.
bool recordControlAsk(char state) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const char agreed = ourHighestSuitBid();
    const char theirStrain = g.contractCall[kCallStrain];
    if (g.alertAskerLetters[2] != kUnset || agreed == kNoStrain || g.callStrain == kNotrumpLetter ||
        theirStrain == kNotrumpLetter || g.slamAskState.cueSeat != 0 || state != '1' ||
        u == kUnset || u == kNotrumpLetter || g.contractCall[kCallLetter] != partnerLetter() ||
        kingFirstOrSecond(strainIndex(theirStrain)) || ourLastCall(kCallStrain) == agreed ||
        !askStepBelowStrain(u)) {
        return false;
    }
    g.slamAskState.cueSeat = kSouth;
    g.slamAskState.cueStrain = u;
    setSlamAskStep1();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    return true;
}

// After the king step: South's key cards (aces and the agreed suit's king) decide the step
// recorded over partner's minor: clubs with exactly three, diamonds otherwise.
void recordKeyCardsAfterKingStep() {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = countAndStoreAcesOrKings(kAce);
    const std::int32_t king = holdsKingInOurHighestSuit() ? 1 : 0;
    if (g.slamAskState.stepSeat != 0 || !ourConvention("myBlackWoodF") ||
        !ourConvention("myRKCF") || !isMinorLetter(g.contractCall[kCallStrain]) ||
        g.userCallStrain == kUnset) {
        return;
    }
    g.slamAskState.stepStrain = aces + king == 3 ? kClubLetter : kDiamondLetter;
    g.slamAskState.stepSeat = kSouth;
    g.slamAskState.stepCode = userReplyStep();
}

}  // namespace

void recordUserFourLevelAsk(char strain) {
    AGlobal& g = sharedGlobal();
    // 1. A strain argument and a four-level call.
    if ((!isSuitLetter(strain) && strain != kNotrumpLetter) || g.userCallLevel != '4') return;
    // 2. 4NT under Blackwood or 4C under Gerber.
    const bool blackwood = ourConvention("myBlackWoodF");
    const bool gerber = ourConvention("myGerberF");
    const bool fourNotrump = g.userCallStrain == kNotrumpLetter;
    if (!(blackwood && fourNotrump) && !(gerber && g.userCallStrain == kClubLetter)) return;
    // 3. The alert: Blackwood outside a notrump auction, or Gerber over partner's bid.
    if (blackwood && strain != kNotrumpLetter && !ourNotrumpAuction() && fourNotrump) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
    } else if (gerber && ourLastCall(kCallLevel) == '4' &&
               ourLastCall(kCallStrain) == kClubLetter &&
               g.contractCall[kCallLetter] == partnerLetter()) {
        raiseAlert(g.alertGerb, kAlertGerber);
    }
    // 4. South is the Blackwood asker, or after our notrump the Gerber asker (Blackwood's slam
    // switches suspended for the conversation).
    if (blackwood && ourSavedCallA(kCallStrain) != kNotrumpLetter) {
        markUserBlackwoodAsker();
    } else {
        markUserGerberAsker();
    }
    // 5. Game forcing and a strong auction; the suit of the ask is agreed, a minor in its place
    // when the Michaels bidder is an opponent who bid a minor or nothing.
    forceToGame();
    if (bidderLetterIsOpponent() && strain > 'g' && theirLastBidStrain() <= 'g') {
        raiseOurHighestSuitBid(strain == kSpadeLetter ? kDiamondLetter : kClubLetter);
    } else {
        raiseOurHighestSuitBid(strain);
    }
}

void advanceUserAskState() {
    switch (ourSlamAskState()) {
        case '0':
            setSlamAskStep1();
            return;
        case '1':
            recordUserAnswerCount();
            setSlamAskStep2();
            return;
        case '2':
            setSlamAskStep3();
            return;
        case '3':
            setSlamAskStep4();
            return;
        default:
            return;
    }
}

void recordUserAnswerCount() {
    const char strain = sharedGlobal().userCallStrain;
    // Under Blackwood the user's answer is to the king ask; under Gerber to the ace ask.
    constexpr char kKingSteps[] = {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter};
    constexpr char kAceSteps[] = {kDiamondLetter, kHeartLetter, kSpadeLetter, kNotrumpLetter};
    const bool blackwood = ourConvention("myBlackWoodF");
    const char* steps = blackwood ? kKingSteps : kAceSteps;
    for (std::int32_t count = 0; count < 4; ++count) {
        if (steps[count] != strain) continue;
        if (blackwood) {
            setKingsShown(count);
        } else {
            setAcesShown(count);
        }
        return;
    }
}

void recordUserKeyCardFollowUp() {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myRKCF")) return;
    const char state = ourSlamAskState();
    // 1. South signs off in the agreed suit: the conversation is over.
    if (state == '1' && g.userCallStrain == ourHighestSuitBid()) {
        g.slamSequenceDone = 1;
        return;
    }
    // 2. South's step after partner's key-card answer.
    if (recordStepAfterKeyCardAnswer(state)) return;
    // 3. South's control ask.
    if (recordControlAsk(state)) return;
    // 4. The key cards after the king step.
    if (state == '3') recordKeyCardsAfterKingStep();
}
