#include "engine/bidding/slam/key_card_answers.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/responder_rebid/void_outside_partners_suits.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

std::int32_t countKeyCards() {
    return countAndStoreAcesOrKings(kAce) + (holdsKingInOurHighestSuit() ? 1 : 0);
}

namespace {

// Partner asked 2NT (Jacoby) as our side's first call: the six-spade jump is not wanted.
bool jacobyTwoNotrumpStart() {
    return ourConvention("myJacoby2NT") && ourSavedCallA(kCallLevel) == '2' &&
           ourSavedCallA(kCallStrain) == kNotrumpLetter;
}

// The step answer at the five level: 5C 0 or 3, 5D 1 or 4, 5H / 5S 2 or 5.
void fiveLevelKeyCardSteps(char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t keyCards = countKeyCards();
    g.newBidLevel = '5';
    switch (keyCards) {
        case 0:
        case 3:
            strain = kClubLetter;
            g.slamAskState.keyCardAnswer = 0;
            return;
        case 1:
        case 4:
            strain = kDiamondLetter;
            g.slamAskState.keyCardAnswer = 1;
            return;
        case 2:
        case 5:
            break;
        default:
            return;  // more key cards than exist: no answer
    }
    g.slamAskState.keyCardAnswer = 2;
    const bool queen = holdsAgreedSuitQueen();
    if (!queen && !holdsExtraAgreedSuitLength(10)) {
        strain = kHeartLetter;
        return;
    }
    strain = kSpadeLetter;
    g.slamAskFlag = 1;
    // Spades agreed and both the king and the queen of them held: bid the small slam at once.
    if (queen && ourHighestSuitBid() == kSpadeLetter && holdsKingInOurHighestSuit() &&
        !jacobyTwoNotrumpStart()) {
        g.newBidLevel = '6';
    }
}

// A void outside partner's suits replaces the step answer: six of the void, six of the agreed
// suit with one ace and the agreed suit lower, 5NT with two aces or more.
void showVoidInstead(char& strain) {
    AGlobal& g = sharedGlobal();
    const char voidSuit = suitWithLength(0);
    const char agreed = ourHighestSuitBid();
    if (!isSuitLetter(voidSuit) || !voidNotInPartnersSuit()) return;
    const std::int32_t aces = aceCount();
    if (ourConvention("myRKCF") && aces < 1 && !holdsKingInOurHighestSuit()) return;
    if (!aceAskAnsweredAsUsual()) return;
    if (isSuitLetter(agreed) && voidSuit > agreed) return;
    g.newBidLevel = '6';
    strain = voidSuit;
    if (aces == 1 && isSuitLetter(agreed) && agreed < voidSuit) strain = agreed;
    if (aces >= 2) {
        strain = kNotrumpLetter;
        g.newBidLevel = '1';
    }
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// The current call is an opponent's bid that a double can stand on.
bool opponentsBidStands() {
    const AGlobal& g = sharedGlobal();
    return isSeatLetter(g.callBidder) && g.callBidder != partnerLetter() &&
           g.callBidder != g.actingLetter && isSuitLetter(g.callStrain);
}

}  // namespace

bool aceAskAnsweredAsUsual() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder == partnerLetter() || !g.levelAdvanced ||
           (g.callBidder == kDoubledMark && g.callStrain == kNotrumpLetter && g.callLevel == '4');
}

void answerRomanKeyCardAsk(char& strain) {
    // Step 1. Over an opponent's bid at the Advanced level: the answer over interference.
    if (aceAskAnsweredAsUsual()) {
        // Step 2. The key-card steps.
        fiveLevelKeyCardSteps(strain);
    } else {
        answerAceAskOverInterference(strain);
    }
    // Step 3. A void outside partner's suits is shown instead.
    showVoidInstead(strain);
}

void answerAceAskOverInterference(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    const std::int32_t aces = countAndStoreAcesOrKings(kAce);
    g.alertAskerLetters[1] = g.actingLetter;
    const char theirs = g.callStrain;
    switch (aces) {
        case 2:
            // The next suit above theirs.
            strain = nextSuitUp(theirs);
            break;
        case 3:
            // Two suits above theirs.
            strain = nextSuitUp(nextSuitUp(theirs));
            break;
        case 1:
            break;
        default:
            // No ace, or all four: double their bid.
            if (opponentsBidStands()) {
                recordDouble();
                recordDoubleOrRedouble();
                return;
            }
            break;
    }
    if (isSuitLetter(strain)) {
        g.newBidLevel = '1';
        return;
    }
    // One ace, or no step or double to make over their call: pass.
    g.keepContractMark = 1;
}

void answerKeyCardGerber(char& strain) {
    AGlobal& g = sharedGlobal();
    switch (countKeyCards()) {
        case 0:
        case 3:
            strain = kDiamondLetter;
            return;
        case 1:
        case 4:
            strain = kHeartLetter;
            return;
        case 2:
        case 5:
            if (holdsAgreedSuitQueen()) {
                strain = kNotrumpLetter;
                g.slamAskFlag = 1;
            } else {
                strain = kSpadeLetter;
            }
            return;
        default:
            return;
    }
}

void answerGerber(char& strain) {
    const AGlobal& g = sharedGlobal();
    switch (countAndStoreAcesOrKings(kAce)) {
        case 0:
        case 3:
            strain = kDiamondLetter;
            return;
        case 1:
        case 4:
            strain = kHeartLetter;
            return;
        case 2:
            strain =
                g.bidderPoints >= 18 && hasLongSuitWithHonour() ? kNotrumpLetter : kSpadeLetter;
            return;
        default:
            return;
    }
}

void answerKingAsk(char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t kings = countAndStoreAcesOrKings(kKing);
    g.newBidLevel = '1';
    const char agreed = ourHighestSuitBid();
    const char last = ourLastCall(kCallStrain);
    // The majors: agreed spades after our hearts, or agreed hearts after our spades, answer
    // the queen by steps.
    if ((agreed == kSpadeLetter && last == kHeartLetter) ||
        (agreed == kHeartLetter && last == kSpadeLetter)) {
        strain = holdsAgreedSuitQueen() ? stepAboveCallStrain(1) : nextSuitAboveContractStrain();
        return;
    }
    switch (kings) {
        case 0:
        case 4:
            strain = kDiamondLetter;
            return;
        case 1:
            strain = kHeartLetter;
            return;
        case 2:
            strain = kSpadeLetter;
            return;
        case 3:
            strain = kNotrumpLetter;
            return;
        default:
            return;  // more kings than exist: no answer
    }
}

std::int32_t readKeyCardAnswer() {
    std::int32_t& code = sharedGlobal().slamAskState.keyCardAnswer;
    code = 0;
    const char level = ourLastCall(kCallLevel);
    const char strain = ourLastCall(kCallStrain);
    // Six clubs: five key cards, or a void shown at the six level.
    if (level == '6' && strain == kClubLetter) {
        code = 5;
        return 5;
    }
    switch (strain) {
        case kClubLetter:
            return 0;
        case kDiamondLetter:
            code = 1;
            return 1;
        case kHeartLetter:
        case kSpadeLetter:
            code = 2;
            return 2;
        case kNotrumpLetter:
            code = 2;
            return 5;
        default:
            return 0;
    }
}
