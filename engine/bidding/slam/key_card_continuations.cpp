#include "engine/bidding/slam/key_card_continuations.h"

#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Our side's last bid is partner's notrump.
bool partnersNotrumpBid() {
    const CallChars lastBid = ourLastBidCopy();
    return lastBid[kCallLetter] == partnerLetter() && lastBid[kCallStrain] == kNotrumpLetter;
}

// Shows the trump queen by a step (one step above the current call, and the seat noted as the
// one that showed it), or denies it with the next suit above; the king step comes next.
void queenStepThenKingAsk(char& strain) {
    AGlobal& g = sharedGlobal();
    if (holdsAgreedSuitQueen()) {
        strain = stepAboveCallStrain(1);
        g.slamLetter = g.actingLetter;
    } else {
        strain = nextSuitAboveContractStrain();
    }
    g.slamSequenceDone = 0;
    setSlamAskStep4();
}

// Our side opened a strong two clubs.
bool weOpenedStrongTwoClubs() {
    const CallChars lastBid = ourLastBidCopy();
    return ourConvention("myBenjF") && lastBid[kCallLevel] == '2' &&
           lastBid[kCallStrain] == kClubLetter &&
           lastBid[kCallLetter] == sharedGlobal().actingLetter;
}

// The hand's first singleton or first void is in the opponents' last-bid suit.
bool shortInTheirSuit() {
    const char theirs = theirLastBid(kCallStrain);
    if (!isSuitLetter(theirs)) return false;
    return suitWithLength(1) == theirs || suitWithLength(0) == theirs;
}

// Rule 9's slam conditions A to D: enough key cards, points and shape (or a strong auction)
// to bid the slam over partner's sign-off.
bool slamOverSignOff(std::int32_t keyCards, bool partnerAsked) {
    const AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    const CallChars lastBid = ourLastBidCopy();
    const std::int32_t points = g.combinedPoints;
    const bool belowSix = g.callLevel <= '5';
    // A. Three key cards with 19 points, or 16 with a void or a useful singleton.
    const bool shortness =
        hasVoid() || (hasSingleton() && (points >= 18 || !singletonHonourNotAce()));
    if (partnerAsked && keyCards >= 3 && belowSix &&
        (points >= 19 || (points >= 16 && shortness))) {
        return true;
    }
    // B. Three aces after a game-forcing auction in our suit.
    const char lastStrain = lastBid[kCallStrain];
    const bool forcingAuction =
        ourSideMadeTwoOverOne() || madeJumpShift() ||
        (isMinorLetter(lastStrain) && lastStrain == ourSavedCallD(kCallStrain) &&
         ourSideMadeJumpBid() && ourSavedCallA(kCallStrain) != agreed);
    if (partnerAsked && aceCount() >= 3 && lastStrain == agreed && belowSix && forcingAuction) {
        return true;
    }
    // C. Three key cards and 16 points after our own jump in a two-over-one auction.
    if (partnerAsked && keyCards >= 3 && belowSix && points >= 16 &&
        lastBid[kCallLetter] == g.actingLetter && ourSideMadeJumpBid() && ourSideMadeTwoOverOne()) {
        return true;
    }
    // D. Exactly three key cards.
    return partnerAsked && keyCards == 3 && belowSix;
}

}  // namespace

std::int32_t partnerKeyCardsFromAnswer() {
    const std::int32_t aces = aceCount();
    const std::int32_t keyCards = countKeyCards();
    switch (sharedGlobal().slamAskState.keyCardAnswer) {
        case 0:  // 0 or 3
            if (partnersNotrumpBid() && aces < 2) return 3;
            return keyCards < 3 ? 3 : 0;
        case 1:  // 1 or 4
            if (partnersNotrumpBid() && aces < 3) return 4;
            return keyCards == 4 ? 1 : 4;
        case 2:
            return 2;
        case 5:
            return 5;
        default:
            return 0;
    }
}

char answerQueenAsk(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    char step = kNoStrain;
    if (holdsAgreedSuitQueen() || holdsExtraAgreedSuitLength(10)) {
        // 1. The queen (or extra trump length): two steps above the ask.
        g.slamAskState.stepCode = 2;
        step = stepAboveCallStrain(2);
    } else {
        // 2. No queen: the next suit above the ask.
        g.slamAskState.stepCode = 0;
        step = nextSuitAboveContractStrain();
    }
    // 3. The step made is recorded for the asker.
    strain = step;
    if (step != kNoStrain) {
        g.slamAskState.stepStrain = step;
        g.slamAskState.stepSeat = g.bidderSeat;
    }
    return step;
}

void askForQueenOrBidSix(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    // With the trump queen: six of the agreed suit, and the conversation is over.
    if (holdsAgreedSuitQueen()) {
        g.newBidLevel = '6';
        strain = ourHighestSuitBid();
        setSlamAskStep1();
        endSlamConversation(decided);
        return;
    }
    // Without it: ask for the queen with the next step that is not the agreed suit.
    g.newBidLevel = '1';
    strain = nextStepSkippingAgreedSuit();
    decided = 1;
    setSlamAskStep1();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

void continueAfterKeyCardAnswer(Flag& passDecided, char& strain) {
    AGlobal& g = sharedGlobal();
    passDecided = 0;
    const char agreed = ourHighestSuitBid();
    const char answer = ourLastCall(kCallStrain);
    const bool partnerAsked = g.auctionLetterPair[2] == partnerLetter();

    // 1. Partner answered our control ask: the next step with the king of partner's suit,
    // else the agreed suit.
    if (seatLetter(g.slamAskState.cueSeat) == partnerLetter() &&
        answer == g.slamAskState.cueStrain) {
        const bool kingThere = answer != kNotrumpLetter && cardOf(answer, 1) == kKing;
        strain = kingThere ? nextStepSkippingAgreedSuit() : agreed;
        return;
    }
    // 2. Partner asked for the trump queen: answer it.
    if (answer != agreed && answer != kNotrumpLetter) {
        answerQueenAsk(strain);
        return;
    }
    const std::int32_t keyCards = countKeyCards();
    const bool agreedKing = holdsKingInOurHighestSuit();
    const bool queen = holdsAgreedSuitQueen();
    const bool shortSuit = hasSingleton() || hasVoid();
    // 3. Partner signed off but we hold four key cards or more: show the queen by a step.
    if (answer == agreed && answer != kNotrumpLetter && keyCards >= 4) {
        queenStepThenKingAsk(strain);
        return;
    }
    // 4. After our strong two clubs: the grand slam with three kings, the trump king and queen
    // and a short suit when they have opened.
    if (weOpenedStrongTwoClubs() && answer == agreed && answer != kNotrumpLetter && partnerAsked &&
        kingCount() >= 3 && agreedKing && queen && shortSuit && theirSideFlagFBit()) {
        strain = agreed;
        g.newBidLevel = '7';
        g.slamSequenceDone = 1;
        return;
    }
    // 5. After our strong two clubs: partner's five of our minor is the contract.
    if (weOpenedStrongTwoClubs() && answer == agreed && isMinorLetter(agreed) &&
        g.callLevel == '5' && partnerAsked && theirSideFlagFBit()) {
        strain = agreed;
        g.slamSequenceDone = 1;
        return;
    }
    // 6. Partner asked 5NT for kings: the kings outside the agreed suit at the six level.
    if (answer == kNotrumpLetter) {
        g.newBidLevel = '6';
        constexpr char kSideKings[] = {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter};
        const std::int32_t sideKings = kingCount() - (agreedKing ? 1 : 0);
        if (sideKings >= 0 && sideKings <= 3) strain = kSideKings[sideKings];
        return;
    }
    // Partner signed off in the agreed suit and we hold three key cards or fewer.
    const bool strongTwoOverTheirs =
        partnerAsked && keyCards >= 3 && isOurStrongTwoBid() && theirSideFlagFBit();
    // 7. After our strong two bid over their opening, five of the agreed suit stands.
    if (strongTwoOverTheirs && g.callLevel == '5') {
        strain = agreed;
        g.slamSequenceDone = 1;
        return;
    }
    // 8. Below the five level there: show the queen by a step.
    if (strongTwoOverTheirs && g.callLevel < '6') {
        queenStepThenKingAsk(strain);
        return;
    }
    // 9. Bid the slam with shortness in their suit or the slam conditions; otherwise pass.
    if (partnerAsked && keyCards >= 3 && g.callLevel < '6' && shortInTheirSuit()) {
        strain = agreed;
    } else if (slamOverSignOff(keyCards, partnerAsked)) {
        strain = agreed;
    } else {
        passDecided = 1;
        g.slamSequenceDone = 1;
        g.keepContractMark = 1;
    }
    // 10. The grand slam after our jump shift in the agreed suit, with the trump king and
    // queen, shortness and a strong opening.
    if (g.combinedPoints > 18 && ourLastBidCopy()[kCallStrain] != agreed && partnerAsked &&
        ourConvention("myACOLF") && !ourConvention("myHerbF") && agreedKing && queen && shortSuit &&
        ourStrongOpeningMark() && ourSavedCallA(kCallStrain) == agreed && madeJumpShift()) {
        g.newBidLevel = '7';
    }
    // 11. The conversation moves to its answered step.
    setSlamAskStep2();
}
