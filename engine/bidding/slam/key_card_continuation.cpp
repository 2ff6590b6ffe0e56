// The key-card continuation after partner's later answer: its entry, the notrump rules of a
// Gerber auction with no suit agreed, the control-ask and queen-step rules, and the Gerber
// rules with a suit agreed. The rules for the other answers are in their own file.
#include "engine/bidding/slam/key_card_continuation.h"

#include "engine/bidding/slam/key_card_continuation_context.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

void readContinuationValues(KeyCardContinuation& k) {
    const AGlobal& g = sharedGlobal();
    readKeyCardSlamValues(k.c);
    k.kings = kingCount();
    k.totalKings = kingsShownByAnswer(k.c.answer) + k.kings;
    k.stored = g.slamAskState.keyCardAnswer;
    k.pkc = partnerKeyCardsFromAnswer() + k.c.keyCards;
    k.callD = readLateCallRecord(ourSavedCallD);
    k.callE = readLateCallRecord(ourSavedCallE);
    k.callF = readLateCallRecord(ourSavedCallF);
    k.me = g.actingLetter;
    k.partner = partnerLetter();
    k.pair2 = g.auctionLetterPair[2];
    k.letters3 = g.auctionLetters[3];
    k.letters4 = g.auctionLetters[4];
    k.agreedKing = holdsKingInOurHighestSuit();
    k.agreedQueen = holdsAgreedSuitQueen();
}

// Our points reach a notrump slam opposite partner's notrump: 20, or 17 with the 15-17
// notrump, or 16 with 16-18.
bool notrumpSlamPoints() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 20 || (points >= 17 && ourConvention("myT15_17")) ||
           (points >= 16 && ourConvention("myT16_18"));
}

bool balancedOrFiveFourTwoTwo() {
    return isBalanced() || notFive422() == 0;
}

// The notrump rules T1 to T4: Gerber with no suit agreed.
void notrumpRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    const bool partnersNotrump = c.lastBid[kCallStrain] == kNotrumpLetter && k.lastBidBy(k.partner);
    // T1. Every king between us (three here over hearts, two over spades or notrump), or
    // partner's notrump with one king, his notrump answer and our slam values: seven notrump
    // after notrump or with a long suit worth tricks, else six.
    const bool kingsShown = (k.kings == 3 && c.answer == kHeartLetter) ||
                            (k.kings == 2 && (c.answer == kSpadeLetter || c.answer == kNotrumpLetter));
    const bool notrumpGrandValues =
        partnersNotrump && k.kings == 1 && c.answer == kNotrumpLetter && notrumpSlamPoints();
    if (kingsShown || notrumpGrandValues) {
        const bool grand = c.answer == kNotrumpLetter || hasLongSuitWithHonour();
        return c.finalCall(grand ? '7' : '6', kNotrumpLetter);
    }
    // T2. Partner's notrump and our good six-card suit with slam values: six of it.
    if (partnersNotrump && c.longLength >= 6 && notrumpSlamPoints() &&
        (cardOf(c.longStrain, 3) >= kJack || cardOf(c.longStrain, 2) == kKing)) {
        return c.finalCall('6', c.longStrain);
    }
    // T3. Partner's bid with no long suit and 19 points; or our bid, a balanced or 5-4-2-2
    // hand of 20 points after partner's jump shift and a two-over-one: six notrump.
    if ((k.lastBidBy(k.partner) && c.longLength < 7 && g.bidderPoints > 18) ||
        (k.lastBidBy(k.me) && balancedOrFiveFourTwoTwo() && g.bidderPoints > 19 &&
         partnerMadeJumpShift() && c.twoOverOne)) {
        return c.finalCall('6', kNotrumpLetter);
    }
    // T4. Otherwise the cheapest notrump.
    c.finalCall('1', kNotrumpLetter);
}

// P0: Gerber after our Jacoby 2NT and partner's 3NT, partner's major or notrump last and our
// own four-club ask with a balanced hand: six notrump.
bool jacobyGerberSixNotrump(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    if (k.lastBidStrain() < kHeartLetter || !ourConvention("myGerberF") || !c.suitAgreed() ||
        !k.callAIs('2', kNotrumpLetter) || g.auctionLetterPair[1] != k.me ||
        !k.callD.is('3', kNotrumpLetter) || !ourConvention("myJacoby2NT") || !isBalanced()) {
        return false;
    }
    c.finalCall('6', kNotrumpLetter);
    return true;
}

// The cue rules: partner has answered our control ask.
void cueRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const char cueStrain = sharedGlobal().slamAskState.cueStrain;
    // C1. Partner's answer is not a sign-off, our asking step lies below the suit we asked
    // about, and we hold the trump queen: seven, in notrump with a six-card side suit whose
    // fourth card is the ten when we asked in a side suit.
    if (c.answer != c.agreed && askStepBelowStrain(cueStrain) && k.agreedQueen) {
        const bool notrump =
            cueStrain != c.agreed && c.longLength == 6 && cardOf(c.longStrain, 4) == kTen;
        return c.finalCall('7', notrump ? kNotrumpLetter : c.agreed);
    }
    // C2. Otherwise six of our suit.
    c.finalCall('6', c.agreed);
}

// A doubleton headed by the king.
bool kingDoubleton() {
    for (const char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (lengthOf(suit) == 2 && cardOf(suit, 1) == kKing) return true;
    }
    return false;
}

// The step rules S1 to S6: partner has answered the queen step (or we made it).
void stepRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    const std::int32_t stepCode = g.slamAskState.stepCode;
    const std::int32_t total = k.storedTotal();
    // S1. Partner showed the queen over our step in a game-forcing auction we started; four
    // key cards, three kings with the trump king and jack but no queen, a king doubleton and
    // no singleton: bid our suit on at the held level.
    if (stepCode == 2 && k.c.callA[kCallLetter] == k.me && (c.twoOverOne || madeJumpShift()) &&
        k.lastBidBy(k.partner) && total == 4 && k.kings == 3 && k.agreedKing && !k.agreedQueen &&
        holdsAgreedSuitJack() && kingDoubleton() && !hasSingleton()) {
        return keyCardBidAtHeldLevel(k, c.agreed);
    }
    // S2. The queen shown, and four key cards with three kings, or all five with four kings,
    // three with the trump king, or two with the trump king and two singletons: seven.
    const bool fourWithKings = total == 4 && k.kings == 3;
    const bool fiveWithKings =
        total == 5 && (k.kings == 4 || (k.kings == 3 && k.agreedKing) ||
                       (k.kings == 2 && k.agreedKing && twoOrMoreSingletons()));
    if (stepCode == 2 && (fourWithKings || fiveWithKings)) return c.finalCall('7', c.agreed);
    // S3. Our step with the queen, all five key cards, four kings or three and a singleton:
    // seven.
    if (stepCode == 1 && total == 5 && (k.kings == 4 || (k.kings == 3 && hasSingleton()))) {
        return c.finalCall('7', c.agreed);
    }
    // S4. No queen shown, all five key cards, four kings or three with the trump king, and a
    // queen somewhere: six notrump.
    if (stepCode < 2 && total == 5 && (k.kings == 4 || (k.kings == 3 && k.agreedKing)) &&
        holdsAnyQueen()) {
        return c.finalCall('6', kNotrumpLetter);
    }
    // S5. Unless our queen step came with only four key cards, or Stayman found the suit and
    // the step was made by the seat of our last bid: the cheapest bid of our suit.
    const bool queenStepFourKeyCards = stepCode == 1 && total == 4;
    // No step noted (no seat) is no step by the seat of our last bid, whatever that record holds.
    const std::int32_t stepSeat = g.slamAskState.stepSeat;
    const bool staymanStep = c.suitAgreed() && ourSideBidStayman() && stepSeat != kNoSeat &&
                             stepSeat == seatNumber(c.lastBid[kCallLetter]);
    if (!queenStepFourKeyCards && !staymanStep) return c.bid('1', c.agreed);
    // S6. Otherwise six of our suit.
    c.finalCall('6', c.agreed);
}

// The Gerber rules with a suit agreed: G1 to G5.
void gerberSuitRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    const bool shortness = hasVoid() || hasSingleton();
    // G1. Our inverted minor raise and partner's jump shift and 3NT: the minor's kings,
    // shortness and the queen (ours, or partner's spade or notrump answer): seven.
    const bool invertedMinorKings =
        k.agreedMinor() && (k.kings >= 2 || (k.kings == 1 && !k.agreedKing));
    if (ourConvention("myZelInvMinorR") && k.lastBidStrain() == c.agreed &&
        k.callAIs('2', k.lastBidStrain()) && invertedMinorKings && shortness &&
        (k.agreedQueen || c.answer == kSpadeLetter || c.answer == kNotrumpLetter) &&
        partnerMadeJumpShift() && k.callD.is('3', kNotrumpLetter)) {
        return c.finalCall('7', c.agreed);
    }
    // G2. Our limit raise by 3NT, two kings with the queen (or the queen shown), shortness,
    // and three kings or partner's answer above diamonds: seven.
    const bool kingsWithQueen = k.kings >= 2 && (k.agreedQueen || g.slamAskFlag);
    if (g.combinedPoints > 15 && !ourConvention("myJacoby2NT") && ourConvention("myLmtRF") &&
        k.callAIs('3', kNotrumpLetter) && kingsWithQueen && shortness &&
        (k.kings >= 3 || c.answer > kDiamondLetter)) {
        return c.finalCall('7', c.agreed);
    }
    // G3. Partner's one-level bid and jump shift, every king between us, and the values and
    // shape for seven notrump: seven notrump.
    const bool everyKing = (c.answer == kNotrumpLetter && k.kings == 1) ||
                           (c.answer == kSpadeLetter && k.kings == 2);
    if (c.lastBid[kCallLevel] == '1' && k.lastBidBy(k.partner) && g.auctionFlagB && everyKing &&
        partnerMadeJumpShift() && grandNotrumpValues()) {
        return c.finalCall('7', kNotrumpLetter);
    }
    // G4. The trump queen and every king between us: seven.
    if (k.agreedQueen && ((k.kings == 3 && c.answer == kHeartLetter) ||
                          (k.kings == 2 && c.answer == kSpadeLetter) ||
                          (k.kings == 1 && c.answer == kNotrumpLetter))) {
        return c.finalCall('7', c.agreed);
    }
    // G5. Otherwise six.
    c.finalCall('6', c.agreed);
}

}  // namespace

bool KeyCardContinuation::agreedMinor() const {
    return isMinorLetter(c.agreed);
}

bool KeyCardContinuation::agreedMajor() const {
    return isMajorLetter(c.agreed);
}

bool KeyCardContinuation::callAIs(char level, char strain) const {
    return c.callA[kCallLevel] == level && c.callA[kCallStrain] == strain;
}

void keyCardClose(KeyCardContinuation& k, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    k.c.strain = strain;
    k.c.decided = 1;
    clearSlamAskState();
}

void keyCardBidAtHeldLevel(KeyCardContinuation& k, char strain) {
    k.c.strain = strain;
    k.c.decided = 1;
}

bool grandNotrumpValues() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool notrumpTest = hcp >= 19 || (hcp >= 16 && ourConvention("myT15_17")) ||
                             (hcp >= 15 && ourConvention("myT16_18"));
    const bool queens = queenCount() == 4 ||
                        (hasDoubleton() && cardOf(doubletonSuitChar(), 1) != kQueen &&
                         queenCount() >= 2);
    return notrumpTest && balancedOrFiveFourTwoTwo() && queens;
}

void continueKeyCardSlam(Flag& decided, Flag& pass, char& strain) {
    pass = 0;
    KeyCardSlamContext c(decided, pass, strain);
    KeyCardContinuation k(c);
    readContinuationValues(k);
    const AGlobal& g = sharedGlobal();
    const bool gerber = ourConvention("myGerberF");

    // 1. Gerber with no suit agreed: the notrump rules.
    if (gerber && !c.suitAgreed()) return notrumpRules(k);
    // 2. P0: Gerber after our Jacoby 2NT and partner's 3NT with a balanced hand: six notrump.
    if (jacobyGerberSixNotrump(k)) return;
    // 3. Roman Key Card: the answer to our control ask, to the queen step, or the others.
    if (!gerber) {
        if (g.slamAskState.cueSeat == g.bidderSeat) return cueRules(k);
        const bool stepOurs = g.slamAskState.stepSeat == g.bidderSeat ||
                              g.slamAskState.stepSeat == seatNumber(k.partner);
        if (stepOurs) return stepRules(k);
        return keyCardContinuationOtherRules(k);
    }
    // 4. Gerber with a suit agreed.
    gerberSuitRules(k);
}
