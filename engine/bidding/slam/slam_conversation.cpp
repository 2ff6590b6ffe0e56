// The slam conversation's dispatch on our side's ask state, and the conversation step's
// fall-back rules for a doubled slam and partner's Gerber ask.
#include "engine/bidding/slam/slam_conversation.h"

#include <cstddef>

#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/continue_slam_after_reply.h"
#include "engine/bidding/slam/control_bid_and_step_tests.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/bidding/slam/fifth_call_continuation.h"
#include "engine/bidding/slam/key_card_steps.h"
#include "engine/bidding/slam/later_call_continuation.h"
#include "engine/bidding/slam/slam_ask_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/work_hand_cards.h"
#include "engine/core/hand_strength.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

namespace {

// Our side's ask state; ' ' without an acting seat or for a state the conversation does not
// know. The other side's state is never read.
char conversationState() {
    if (!inSeatRange(sharedGlobal().bidderSeat)) return kUnset;
    const char state = ourSlamAskState();
    return state >= '0' && state <= '4' ? state : kUnset;
}

// The acting seat has recorded a call since the turn began with `callsBefore` calls.
bool callRecordedSince(std::size_t callsBefore) {
    return sharedGlobal().auctionHistory.size() != callsBefore;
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

// The key-card steps of states '3' and '4' run under Roman Key Card while the conversation
// has not reached its decision.
bool keyCardStepsOpen() {
    return ourConvention("myRKCF") && !sharedGlobal().slamSequenceDone;
}

// The sign-off of East-West's step (E7): the cheapest bid in our suit, and the conversation
// is over.
void eastWestSignOff(char agreed) {
    sharedGlobal().newBidLevel = '1';
    makeCall(agreed);
    sharedGlobal().slamSequenceDone = 1;
    clearSlamAskState();
}

// A bid of the step that asks again: the conversation moves to step 1.
void eastWestStepBid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
    setSlamAskStep1();
}

// Six notrump under key cards (E5): three aces and a king, our last call in spades or
// notrump, the ace and queen alone in the suit their right-hand seat bid (above the two level,
// or as a weak jump overcall), our minor agreed with at most two cards of it, no singleton.
bool sixNotrumpUnderKeyCards(char agreed, char lastStrain) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t theirs = theirLastBidStrainIndex();
    const bool aceQueenAlone = inSuitRange(theirs) && workRank(theirs, 1) == kAce &&
                               workRank(theirs, 2) == kQueen && workRank(theirs, 3) == 0;
    return ourConvention("myRKCF") && aceCount() == 3 &&
           (lastStrain == kSpadeLetter || lastStrain == kNotrumpLetter) && kingCount() >= 1 &&
           lastOpponentBidByRho() && aceQueenAlone &&
           (theirLastBid(kCallLevel) > '2' ||
            g.callAlertFlags[kAlertWeakJumpOvercallLetter] != kUnset) &&
           isMinorLetter(agreed) && !hasSingleton() && workLength(strainIndex(agreed)) <= 2;
}

// East-West's rules of ask state '0' (E1 to E7). True when the step ends with the caller's
// flag equal to `inner` at once (the slam decisions of E3 and E6 over partner's bid of our
// suit); otherwise a call made here ends the turn as any other.
bool eastWestStateZero(char lastStrain, Flag& inner) {
    const AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    // E1. No suit agreed, our jump shift, their strong-two mark, or no control bid wanted:
    // the slam decisions.
    if (agreed == kNoStrain || madeJumpShift() || theirSideFlagFBit() || !wantsControlBid()) {
        decideSlamBidding(inner);
        return false;
    }
    // E2. Partner's five-level new suit above ours: the next unbid suit, a control bid.
    if (g.callLevel == '5' && g.callStrain != agreed && g.callStrain != kNotrumpLetter &&
        g.callBidder == partnerLetter() && agreed < g.callStrain) {
        const char next = nextUnbidSuitAbove();
        if (next != '0') {
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            eastWestStepBid('1', next);
            return false;
        }
    }
    // E3. At the six level: partner's six of our suit goes to the slam decisions; any other
    // six-level call, the sign-off.
    if (g.callLevel == '6') {
        if (g.callStrain == agreed) {
            decideSlamBidding(inner);
            return true;
        }
        eastWestSignOff(agreed);
        return false;
    }
    // E4. At the seven level: the sign-off.
    if (g.callLevel == '7') {
        eastWestSignOff(agreed);
        return false;
    }
    // E5. Six notrump under key cards.
    if (sixNotrumpUnderKeyCards(agreed, lastStrain)) {
        eastWestStepBid('6', kNotrumpLetter);
        return false;
    }
    // E6. Five of our minor: partner's five of it goes to the slam decisions; else, with
    // three aces and a seven-card suit with the queen third, six of the long suit.
    if (g.callLevel == '5' && isMinorLetter(agreed)) {
        if (g.callStrain == agreed) {
            decideSlamBidding(inner);
            return true;
        }
        const std::int32_t longSuit = longestSuit();
        if (aceCount() == 3 && lastStrain >= kDiamondLetter && longestSuitLength() >= 7 &&
            workRank(longSuit, 3) == kQueen) {
            eastWestStepBid('6', strainChar(longSuit));
            return false;
        }
    }
    // E7. Otherwise the sign-off.
    eastWestSignOff(agreed);
    return false;
}

// Partner asked for aces with 4NT or 4C, the acting seat did not, and partner's bid below the
// six level is the contract: his sign-off after our answer.
bool partnerSignedOffAfterHisAsk() {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerAsked =
        g.auctionLetterPair[1] == partner || g.auctionLetterPair[2] == partner;
    const bool weAsked =
        g.auctionLetterPair[1] == g.actingLetter || g.auctionLetterPair[2] == g.actingLetter;
    return isSeatLetter(partner) && partnerAsked && !weAsked && g.callBidder == partner &&
           g.callLevel < '6';
}

}  // namespace

void dispatchSlamAskState(Flag& decided) {
    decided = 0;
    loadHandForEvaluation();
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    switch (conversationState()) {
        case '0':
            // Partner has answered our ask, or the side is ready: the asker decides. When
            // partner asked and, since our answer, has signed off below the six level, the
            // decision was his: the state is left from his turn and we decide nothing on it.
            if (partnerSignedOffAfterHisAsk()) return;
            decideSlamBidding(decided);
            break;
        case '1':
            // Partner has asked or made a grand-slam try: the answer.
            answerPendingSlamAsk(decided);
            break;
        case '2':
            // Partner has answered the follow-up ask: the asker's call.
            continueSlamAfterReply(decided);
            break;
        case '3':
            // Roman Key Card, the conversation open: the queen ask.
            if (!keyCardStepsOpen()) return;
            if (keyCardInvertedMinorAuction()) {
                keyCardQueenStepInvertedMinor(decided);
            } else {
                keyCardQueenStep(decided);
            }
            break;
        case '4':
            // Roman Key Card, the conversation open: the king ask.
            if (!keyCardStepsOpen()) return;
            if (keyCardInvertedMinorAuction()) {
                keyCardKingStepInvertedMinor(decided);
            } else {
                keyCardKingStep(decided);
            }
            break;
        default:
            return;
    }
    // A call recorded is the turn's call, whatever flag the step left.
    if (callRecordedSince(callsBefore)) decided = 1;
}

void slamConversationStep(std::int32_t continuation, Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    Flag innerDecided = 0;
    loadHandForEvaluation();
    char stepStrain = kNoStrain;
    const char lastLevel = ourLastCall(kCallLevel);
    const char lastStrain = ourLastCall(kCallStrain);
    const std::size_t callsBefore = g.auctionHistory.size();
    // Without an acting seat there is no side to speak for: no call.
    if (!inSeatRange(g.bidderSeat)) return;

    // The slam decisions have settled the contract: it stands.
    if (g.auctionFlagF) {
        g.keepContractMark = 1;
        return;
    }
    // The step of our side's ask state.
    switch (conversationState()) {
        case '0':
            // Partner asked and, since our answer, has signed off below the six level: the
            // decision was his, as at the plain dispatch; the step makes no call on the state
            // left from his turn.
            if (partnerSignedOffAfterHisAsk()) return;
            // North-South decide; East-West run their own rules, whose slam decisions over
            // partner's bid of our suit end the step with their flag.
            if (isNorthSouth(g.bidderSeat)) {
                decideSlamBidding(innerDecided);
            } else if (eastWestStateZero(lastStrain, innerDecided)) {
                decided = innerDecided;
                return;
            }
            break;
        case '1':
            answerPendingSlamAskInStep(lastLevel, lastStrain, innerDecided, stepStrain);
            // Partner's ask always takes the turn; an answer by a key-card step that is not
            // made here leaves the turn to the caller, not to the fall-back rules below.
            if (!innerDecided && stepStrain == kNoStrain && !callRecordedSince(callsBefore)) {
                return;
            }
            break;
        case '2':
            // Partner has answered the follow-up ask: the asker's call.
            continueSlamAfterReply(innerDecided);
            break;
        case '3':
            // Roman Key Card, the conversation open: the queen ask (in its plain form here).
            if (keyCardStepsOpen()) keyCardQueenStep(innerDecided);
            break;
        case '4':
            // Roman Key Card, the conversation open: the king ask.
            if (keyCardStepsOpen()) keyCardKingStep(innerDecided);
            break;
        default:
            break;
    }
    // A call made by the step ends the turn.
    if (innerDecided || stepStrain != kNoStrain || callRecordedSince(callsBefore)) {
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
        // With no conversation open, or the asker to decide, and the conversation not done:
        // the fifth call's continuation, or the later calls', each of which makes the call
        // itself; after the later calls' continuation made none, a contract to stand is a pass.
        if ((state == kUnset || state == '0') && !g.slamSequenceDone) {
            if (continuation == 1) {
                fifthCallContinuation(stepStrain);
            } else {
                laterCallContinuation(stepStrain);
                if (g.keepContractMark && !callRecordedSince(callsBefore)) {
                    // Partner's bid below game in the auction our strong opening forces to
                    // game is no contract to keep, whichever rule asked to keep it: the force
                    // stands, and the game it names is bid instead of the pass.
                    if (const auto forced = gameTheStrongOpeningForces()) {
                        g.keepContractMark = 0;
                        g.newBidLevel = forced->level;
                        makeCall(forced->strain);
                    } else {
                        recordPass();
                        countPassForLho();
                    }
                }
            }
        }
    }
    // The end: a call made (a continuation passes with no strain), or the acting seat's own
    // double, settles the turn; after the fifth call's conversation has ended the contract
    // stands.
    const bool ownDouble = isSeatLetter(g.actingLetter) && g.doublerLetter == g.actingLetter;
    if (stepStrain != kNoStrain || ownDouble || callRecordedSince(callsBefore)) {
        decided = 1;
        return;
    }
    if (continuation == 1 && state == kUnset && g.slamSequenceDone) g.keepContractMark = 1;
}

void slamConversationTakesTheTurn(std::int32_t continuation, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::size_t callsBefore = g.auctionHistory.size();
    slamConversationStep(continuation, decided);
    if (g.auctionHistory.size() == callsBefore) {
        recordPass();
        countPassForLho();
    }
}
