// The slam conversation's dispatch on our side's ask state, and the conversation step's
// fall-back rules for a doubled slam and partner's Gerber ask.
#include "engine/bidding/slam/slam_conversation.h"

#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_ask_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// Our side's ask state; ' ' without an acting seat or for a state the conversation does not
// know. The other side's state is never read.
char conversationState() {
    if (!inSeatRange(sharedGlobal().bidderSeat)) return kUnset;
    const char state = ourSlamAskState();
    return state >= '0' && state <= '4' ? state : kUnset;
}

// An opponent's double of the current contract is pending.
bool opponentsDoublePending() {
    const AGlobal& g = sharedGlobal();
    return isSeatLetter(g.doublerLetter) && g.doublerLetter != g.actingLetter &&
           g.doublerLetter != partnerLetter() && g.doubleStateMark != 0;
}

// Rule A. Advanced: a doubled slam in our minor runs to notrump (unless notrump is what stands
// doubled), and the conversation is over.
bool runFromDoubledMinorSlam(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool notrumpDoubled = g.callStrain == kNotrumpLetter && g.callBidder == kDoubledMark;
    if (!g.levelAdvanced || !isMinorLetter(ourHighestSuitBid()) || g.callLevel < '6' ||
        g.callLevel > '7' || !opponentsDoublePending() || notrumpDoubled) {
        return false;
    }
    g.newBidLevel = '1';
    makeCall(kNotrumpLetter);
    g.slamSequenceDone = 1;
    clearSlamAskState();
    decided = 1;
    return true;
}

// Rule C. Partner's four clubs was Gerber: answer with the aces.
bool answerPartnersGerber(char level, char strain, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myGerberF") || ourHighestSuitBid() == kClubLetter ||
        g.auctionLetterPair[1] != partnerLetter() || level != '4' || strain != kClubLetter) {
        return false;
    }
    answerAceAsk();
    decided = 1;
    return true;
}

}  // namespace

void dispatchSlamAskState(Flag& decided) {
    decided = 0;
    loadHandForEvaluation();
    switch (conversationState()) {
        // (state '0': the asker decides, decideSlamBidding, not wired here yet)
        case '1':
            // Partner has asked or made a grand-slam try: the answer.
            answerPendingSlamAsk(decided);
            return;
        // (state '2': the asker's call after the reply, continueSlamAfterReply, not built yet)
        // (states '3' and '4', Roman Key Card with the conversation open: the queen ask and the
        // king ask, each with its inverted-minor form, not built yet)
        default:
            return;
    }
}

void slamConversationStep(std::int32_t continuation, Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    Flag innerDecided = 0;
    loadHandForEvaluation();
    char stepStrain = kNoStrain;
    const char lastLevel = ourLastCall(kCallLevel);
    const char lastStrain = ourLastCall(kCallStrain);

    // The slam decisions have settled the contract: it stands.
    if (g.auctionFlagF) {
        g.keepContractMark = 1;
        return;
    }
    // The step of our side's ask state.
    switch (conversationState()) {
        // (state '0': North-South decide, decideSlamBidding, not wired here yet; East-West run
        // their own rules, whose first, the control-bid test, is not built yet, so none runs)
        case '1':
            answerPendingSlamAskInStep(lastLevel, lastStrain, innerDecided, stepStrain);
            // Partner's ask always takes the turn; an answer by a key-card step that is not
            // made here leaves the turn to the caller, not to the fall-back rules below.
            if (!innerDecided && stepStrain == kNoStrain) return;
            break;
        // (state '2': continueSlamAfterReply, not built yet; states '3' and '4', Roman Key Card
        // with the conversation open: the queen ask and the king ask, not built yet)
        default:
            break;
    }
    // A call made by the step ends the turn.
    if (innerDecided || stepStrain != kNoStrain) {
        decided = 1;
        return;
    }
    const char state = conversationState();
    // Rule A. Run from a doubled slam in a minor.
    if (runFromDoubledMinorSlam(decided)) return;
    // Rule B. Stand a doubled slam: the caller's next bid becomes a pass.
    const bool standDoubledSlam =
        g.callLevel >= '6' && g.callLevel <= '7' && opponentsDoublePending();
    if (standDoubledSlam) {
        g.keepContractMark = 1;
    } else {
        // Rule C. Answer partner's Gerber ask.
        if (answerPartnersGerber(lastLevel, lastStrain, decided)) return;
    }
    // (with no conversation open, or state '0', and the conversation not done: the fifth call's
    // continuation, or the later calls' with a pass when the contract is to stand, not wired
    // here yet; rule B goes straight to the end)
    // The end: a call made, or the acting seat's own double, settles the turn; after the fifth
    // call's conversation has ended the contract stands.
    const bool ownDouble = isSeatLetter(g.actingLetter) && g.doublerLetter == g.actingLetter;
    if (stepStrain != kNoStrain || ownDouble) {
        decided = 1;
        return;
    }
    if (continuation == 1 && state == kUnset && g.slamSequenceDone) g.keepContractMark = 1;
}
