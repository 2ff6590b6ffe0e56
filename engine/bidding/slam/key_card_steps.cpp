// The key-card queen and king steps, and the inverted-minor continuation after partner's step.
#include "engine/bidding/slam/key_card_steps.h"

#include <cstdint>

#include "engine/bidding/slam/control_bid_and_step_tests.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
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

namespace {

// The values of the turn: the agreed suit and partner's answer (our side's last call).
struct StepView {
    char agreed = kNoStrain;
    char answer = kUnset;
    char answerLevel = kUnset;
    CallChars lastBid{};
};

StepView readStepView() {
    StepView v;
    v.agreed = ourHighestSuitBid();
    v.answer = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    v.answerLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    ourLastBid(v.lastBid);
    return v;
}

void passTurn() {
    recordPass();
    countPassForLho();
}

// The call in `strain` at newBidLevel; a step that names no strain (no suit above the current
// call to step to) is no call, and the seat passes rather than leave its turn without one.
void callOrPass(char strain) {
    if (namesStrain(strain)) {
        makeCall(strain);
    } else {
        passTurn();
    }
}

// The hand's key cards without storing the aces shown: the aces and the agreed suit's king.
std::int32_t keyCardsHeld() {
    return aceCount() + (holdsKingInOurHighestSuit() ? 1 : 0);
}

// Two or more singletons, neither of them the ace.
bool twoSingletonsBelowAce() {
    const char first = suitWithLength(1);
    const std::int32_t second = secondSingletonSuit();
    return twoOrMoreSingletons() && cardOf(first, 1) < kAce && second != 0 &&
           workRank(second, 1) < kAce;
}

// Rule 1 of the queen step: partner signed off below six and we hold three or four key cards:
// the step over the sign-off asks for the queen, one suit up without it, two with it.
bool queenAskOverSignOff(const StepView& v, std::int32_t keyCards, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.answer != v.agreed || v.answerLevel >= '6' || (keyCards != 3 && keyCards != 4)) {
        return false;
    }
    g.newBidLevel = '1';
    char strain = kNoStrain;
    if (holdsAgreedSuitQueen()) {
        strain = stepAboveCallStrain(1);
        g.slamAskState.stepCode = 1;
    } else {
        strain = nextSuitUp(g.callStrain);
        g.slamAskState.stepCode = 0;
    }
    setSlamAskStep4();
    decided = 1;
    callOrPass(strain);
    g.slamAskState.stepStrain = keyCards == 3 ? kClubLetter : kDiamondLetter;
    g.slamAskState.stepSeat = g.bidderSeat;
    return true;
}

// Rule 2: partner signed off at six; our running side suit of seven with its queen third and
// two singletons below the ace: the side suit, or seven notrump with a minor beside a major.
bool longSuitOverSixLevelSignOff(const StepView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longSuit = longestSuit();
    const char longStrain = strainChar(longSuit);
    if (v.answer != v.agreed || v.answerLevel != '6' || v.lastBid[kCallLetter] != g.actingLetter ||
        longSuit == 0 || longStrain == v.agreed || longestSuitLength() < 7 ||
        workRank(longSuit, 3) != kQueen || g.auctionLetterPair[2] != partnerLetter() ||
        !twoSingletonsBelowAce()) {
        return false;
    }
    char strain = longStrain;
    if (isMajorLetter(v.agreed) && isMinorLetter(longStrain)) {
        strain = kNotrumpLetter;
        g.newBidLevel = '7';
    }
    setSlamAskStep4();
    decided = 1;
    callOrPass(strain);
    return true;
}

// Rule 3: partner signed off at six after our own step in the agreed suit showed the queen
// (step code 2); a fit of fewer than seven with the queen second, no singleton, a weak
// doubleton, and a game-forcing auction: notrump at the held level, and the conversation ends.
bool notrumpOverSixLevelSignOff(const StepView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longSuit = longestSuit();
    const bool lastBidMineInAgreed = v.lastBid[kCallLetter] == g.actingLetter &&
                                     v.lastBid[kCallStrain] == v.agreed &&
                                     v.agreed != kNotrumpLetter;
    const bool shortFitQueenSecond = longSuit != 0 && strainChar(longSuit) == v.agreed &&
                                     longestSuitLength() < 7 && workRank(longSuit, 2) == kQueen;
    if (v.answer != v.agreed || !lastBidMineInAgreed || v.answerLevel != '6' ||
        losingTrickCount() >= 13 || !shortFitQueenSecond ||
        g.auctionLetterPair[2] != partnerLetter() || g.slamAskState.stepSeat != g.bidderSeat ||
        g.slamAskState.stepCode != 2 || hasSingleton() ||
        (!ourSideMadeTwoOverOne() && !partnerMadeJumpShift()) || !hasWeakDoubletonOutsideTrump()) {
        return false;
    }
    callOrPass(kNotrumpLetter);
    endSlamConversation(decided);
    return true;
}

}  // namespace

bool keyCardInvertedMinorAuction() {
    CallChars lastBid{};
    ourLastBid(lastBid);
    const char bidStrain = lastBid[kCallStrain];
    return ourConvention("myZelInvMinorR") && isMinorLetter(bidStrain) &&
           bidStrain == ourHighestSuitBid() &&
           ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' &&
           ourSavedCallA(static_cast<std::int32_t>(kCallStrain)) == bidStrain &&
           ourSideMadeJumpBid() != 0;
}

void keyCardQueenStep(Flag& decided) {
    const StepView v = readStepView();
    // The key cards are counted afresh, and the aces stored as the side's aces shown.
    const std::int32_t keyCards = countKeyCards();
    // 1. Partner's sign-off below six, three or four key cards here: the queen ask.
    if (queenAskOverSignOff(v, keyCards, decided)) return;
    // 2. Partner's six-level sign-off, our running seven-card side suit: bid it.
    if (longSuitOverSixLevelSignOff(v, decided)) return;
    // 3. Partner's six-level sign-off after our queen step: six notrump.
    if (notrumpOverSixLevelSignOff(v, decided)) return;
    // 4. Otherwise the sign-off stands.
    passTurn();
    decided = 0;
}

void keyCardQueenStepInvertedMinor(Flag& decided) {
    const StepView v = readStepView();
    // 1. Partner signed off in the minor: pass.
    if (v.answer == v.agreed) {
        passTurn();
        decided = 1;
        return;
    }
    // 2. Bid on in the minor; with its queen, over partner's five notrump (clubs agreed) or
    // five clubs (diamonds agreed), the step above it shows the queen.
    char strain = v.agreed;
    const bool fiveLevelAnswer = v.answerLevel == '5';
    if (holdsAgreedSuitQueen() && fiveLevelAnswer) {
        if (v.agreed == kClubLetter && v.answer == kNotrumpLetter) strain = kDiamondLetter;
        if (v.agreed == kDiamondLetter && v.answer == kClubLetter) strain = kHeartLetter;
    }
    callOrPass(strain);
    setSlamAskStep4();
    decided = 1;
}

void keyCardKingStep(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const StepView v = readStepView();
    const std::int32_t keyCards = keyCardsHeld();
    const std::int32_t kings = kingCount();
    // 1. Partner's step and our key cards make all five, still below six: six of our suit.
    if (g.callLevel <= '5' && keyCards + partnerStepKeyCards() == 5) {
        g.newBidLevel = '6';
    } else if (g.callStrain == v.agreed) {
        // 2. Partner already bid our suit: the conversation ends with a pass.
        endSlamConversation(decided);
        passTurn();
        return;
    } else if (kings == 4) {
        // 3. Every king: seven.
        g.newBidLevel = '7';
    } else if (kings == 3 && keyCards > 1 && g.slamLetter == partnerLetter() &&
               g.actingLetter == g.auctionLetterPair[2] &&
               (g.callLevel < '6' || currentCallIs('6', kClubLetter)) &&
               !holdsKingInOurHighestSuit()) {
        // 4. Three side kings, partner's step showed the queen, our four-notrump ask: seven.
        g.newBidLevel = '7';
    } else {
        // 5. Otherwise the cheapest bid of our suit.
        g.newBidLevel = '1';
    }
    endSlamConversation(decided);
    callOrPass(v.agreed);
}

void keyCardKingStepInvertedMinor(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const StepView v = readStepView();
    if (v.answer == v.agreed) {
        // 1. Partner signed off in the minor: pass.
        passTurn();
    } else {
        // 2. Partner's five-level step over the minor showed the queen: seven of the minor;
        // else its cheapest bid.
        const bool queenStep = v.answerLevel == '5' &&
                               ((v.answer == kHeartLetter && v.agreed == kDiamondLetter) ||
                                (v.answer == kDiamondLetter && v.agreed == kClubLetter));
        g.newBidLevel = queenStep ? '7' : '1';
        callOrPass(v.agreed);
    }
    endSlamConversation(decided);
}

void continueInvertedMinorSlam(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    pass = 0;
    const StepView v = readStepView();
    // 1. Partner signed off in the minor: pass.
    if (v.answer == v.agreed) {
        pass = 1;
        return;
    }
    // 2. The suit partner's step names: a suit above the minor, notrump the step above it.
    char tested = kNoStrain;
    if (v.agreed == kClubLetter || v.agreed == kDiamondLetter) {
        const char otherMinor = v.agreed == kClubLetter ? kDiamondLetter : kClubLetter;
        if (v.answer == otherMinor || isMajorLetter(v.answer)) tested = v.answer;
        if (v.answer == kNotrumpLetter) {
            tested = v.agreed == kClubLetter ? kDiamondLetter : kHeartLetter;
        }
    }
    if (tested == kNoStrain) return;
    // 3. No king of that suit here, and the minor's queen held or shown: seven of the minor.
    const bool kingInSuit = cardOf(tested, 1) == kKing || cardOf(tested, 2) == kKing;
    if (!kingInSuit && (holdsAgreedSuitQueen() || g.slamAskFlag)) {
        g.newBidLevel = '7';
        strain = v.agreed;
        g.slamSequenceDone = 1;
        clearSlamAskState();
        decided = 1;
    }
}
