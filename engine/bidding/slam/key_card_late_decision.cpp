// The late key-card decision, rules L1 to L11: with all five key cards between us the grand
// slam, a king or queen ask, or six; with four, six with the trump queen shown or held, else the
// queen ask; with fewer, a pass at game or the cheapest sign-off in the agreed suit.
#include "engine/bidding/slam/key_card_late_decision.h"

#include <cstdint>

#include "engine/bidding/slam/control_bid_and_step_tests.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"

namespace {

// The kings partner's six-level king answer shows: spades 3, hearts 2, diamonds 1.
std::int32_t kingsShownByAnswer(char answer) {
    switch (answer) {
        case kSpadeLetter:
            return 3;
        case kHeartLetter:
            return 2;
        case kDiamondLetter:
            return 1;
        default:
            return 0;
    }
}

// An ask that leaves the call's meaning to the manual: the consult-manual alert goes with it.
void askWithManualAlert(KeyCardSlamContext& c, char level, char strainLetter) {
    c.ask(level, strainLetter);
    raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
}

// A first singleton that is not the bare king.
bool singletonNotKing() {
    return hasSingleton() && cardOf(suitWithLength(1), 1) != kKing;
}

// Length enough in the agreed minor to ask at the six level: six clubs (five under Acol), or
// five diamonds.
bool longAgreedMinor(const KeyCardSlamContext& c) {
    const std::int32_t length = lengthOf(c.agreed);
    if (c.agreed == kClubLetter) return length >= 6 || (length == 5 && ourConvention("myACOLF"));
    return c.agreed == kDiamondLetter && length >= 5;
}

// Rules L1 to L7, with all five key cards between us. True when one of them has decided.
bool allKeyCardsRules(KeyCardSlamContext& c, std::int32_t kings, std::int32_t partnerKeyCards) {
    const AGlobal& g = sharedGlobal();
    const bool trumpQueen = holdsAgreedSuitQueen();
    const bool allKeyCards = partnerKeyCards + c.keyCards == 5;
    const bool useShortness = hasVoid() || hasUsefulSingleton();
    // L1. The trump queen third, 19 points together and a void or useful singleton: seven with
    // three kings, else six.
    if (allKeyCards && cardOf(c.agreed, 3) == kQueen && g.combinedPoints > 18 && useShortness) {
        c.finalCall(kings >= 3 ? '7' : '6', c.agreed);
        return true;
    }
    // L2. A singleton that is not the king, two side kings and the trump queen: seven, as an ask.
    if (allKeyCards && singletonNotKing() && hasTwoSideKings() && trumpQueen) {
        c.ask('7', c.agreed);
        return true;
    }
    // L3. Two side kings and the trump queen held or shown: the next step above partner's
    // answer, at the cheapest level below the agreed suit, else at the six level.
    const char stepAbove = nextStepAboveAnswer();
    if (allKeyCards && hasTwoSideKings() && (trumpQueen || g.slamAskFlag) &&
        stepAbove != kNoStrain) {
        askWithManualAlert(c, c.agreed < stepAbove ? '1' : '6', stepAbove);
        return true;
    }
    // L4. Every king between us (counting partner's answer): seven with the trump queen held or
    // shown; without it the five-level step that asks for the queen.
    const std::int32_t totalKings = kings + kingsShownByAnswer(c.answer);
    const bool everyKing = holdsKingInOurHighestSuit() ? totalKings == 4 : totalKings == 3;
    const char queenStep = nextStepSkippingAgreedSuit();
    if (allKeyCards && everyKing) {
        if (trumpQueen || g.slamAskFlag) {
            c.finalCall('7', c.agreed);
            return true;
        }
        if (queenStep != kNoStrain) {
            askWithManualAlert(c, '5', queenStep);
            return true;
        }
    }
    // L5. Four key cards facing one, 19 points in the hand and 22 together: six, as an ask.
    if (c.keyCards == 4 && partnerKeyCards == 1 && g.bidderHcp >= 19 && g.combinedPoints >= 22) {
        c.ask('6', c.agreed);
        return true;
    }
    // L6. A long agreed minor, 16 points in the hand and 19 together: six, as an ask.
    if (allKeyCards && g.bidderHcp > 15 && g.combinedPoints > 18 && longAgreedMinor(c)) {
        c.ask('6', c.agreed);
        return true;
    }
    // L7. 19 points together and a void or useful singleton: seven with three kings and the
    // trump queen, else six.
    if (allKeyCards && g.combinedPoints > 18 && useShortness) {
        c.finalCall(kings >= 3 && trumpQueen ? '7' : '6', c.agreed);
        return true;
    }
    return false;
}

}  // namespace

void decideLateKeyCardSlam(Flag& decided, Flag& pass, char& strain) {
    const AGlobal& g = sharedGlobal();
    pass = 0;
    KeyCardSlamContext c(decided, pass, strain);
    readKeyCardSlamValues(c);
    // Rules L1 to L7: all five key cards between us.
    if (allKeyCardsRules(c, kingCount(), partnerKeyCardsFromAnswer())) return;
    const std::int32_t keyCardsTogether = readKeyCardAnswer() + c.keyCards;
    const char queenStep = nextStepSkippingAgreedSuit();
    // L8. Four key cards with the trump queen held or shown, the jack or extra length: six.
    if (keyCardsTogether == 4 && (holdsAgreedSuitQueen() || g.slamAskFlag ||
                                  holdsAgreedSuitJack() || holdsExtraAgreedSuitLength(9))) {
        return c.finalCall('6', c.agreed);
    }
    // L9. Four key cards otherwise: the cheapest step that is not the agreed suit asks for the
    // queen.
    if (keyCardsTogether == 4 && queenStep != kNoStrain) {
        return askWithManualAlert(c, '1', queenStep);
    }
    // L10. Key cards missing and game reached in the agreed suit: pass.
    if (keyCardsTogether < 4 && g.callStrain == c.agreed && isGameContract()) return c.passHere();
    // L11. Otherwise sign off at the cheapest level of the agreed suit.
    c.settle('1', c.agreed);
}
