// The asker's decision after partner answered our key-card ask in clubs, in diamonds or not at
// all: the six-club answer (rule N0), the grand or small slam in our own long suit (N1), the
// control ask in that suit (N2), and the rules for five key cards between us (N3 to N8). Four
// key cards and the other totals go on in their own files.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_minor_answer_terms.h"
#include "engine/bidding/slam/key_card_slam_groups.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"

MinorAnswerTerms::MinorAnswerTerms(KeyCardSlamContext& context) : c(context) {
    const AGlobal& g = sharedGlobal();
    answerCode = readKeyCardAnswer();
    rkc = answerCode + c.keyCards;
    kings = kingCount();
    agreedQueen = holdsAgreedSuitQueen();
    agreedKing = holdsKingInOurHighestSuit();
    for (std::size_t part = kCallLevel; part <= kCallLetter; ++part) {
        const auto p = static_cast<std::int32_t>(part);
        savedD[part] = ourSavedCallD(p);
        savedE[part] = ourSavedCallE(p);
        savedF[part] = ourSavedCallF(p);
    }
    pair2 = g.auctionLetterPair[2];
    letters3 = g.auctionLetters[3];
    letters4 = g.auctionLetters[4];
    me = g.actingLetter;
    partner = partnerLetter();
    combined = g.combinedPoints;
    hcp = g.bidderHcp;
    points = g.bidderPoints;
}

bool MinorAnswerTerms::singletonAce() {
    return hasSingletonAce();
}

bool MinorAnswerTerms::singletonBelow(Rank rank) {
    return hasSingleton() && cardOf(suitWithLength(1), 1) < rank;
}

bool MinorAnswerTerms::singletonInTheirSuit() {
    return hasSingleton() && suitWithLength(1) == theirLastBidStrain();
}

bool MinorAnswerTerms::doubletonHeadedBy(Rank rank) {
    const char doubleton = doubletonSuitChar();
    return doubleton != '0' && cardOf(doubleton, 1) == rank;
}

bool MinorAnswerTerms::theyHaveNoLastBid() {
    return theirLastBid(static_cast<std::int32_t>(kCallLevel)) == kUnset;
}

bool MinorAnswerTerms::opponentsSilent() {
    return theirLastBidStrain() == kUnset;
}

void MinorAnswerTerms::alertConsultManual() {
    AGlobal& g = sharedGlobal();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// N8 The queen ask: the next step past the agreed suit, its step noted (N13 notes the agreed
// suit as the step's strain).
void minorAnswerQueenAsk(KeyCardSlamContext& c, bool recordAgreedSuit) {
    AGlobal& g = sharedGlobal();
    const char step = nextStepSkippingAgreedSuit();
    MinorAnswerTerms::alertConsultManual();
    g.slamAskState.stepStrain = recordAgreedSuit ? c.agreed : step;
    g.slamAskState.stepSeat = seatNumber(g.actingLetter);
    g.slamAskState.stepCode = answerStepsOverStrain(step);
    c.ask('1', step);
}

namespace {

// Partner's six clubs, rule N0: the grand slam with three kings; otherwise partner's answer is
// read as a notrump answer and the next step of the conversation chooses.
void sixClubAnswer(KeyCardSlamContext& c) {
    if (kingCount() == 3) {
        c.finalCall('7', c.agreed);
        return;
    }
    keyCardNotrumpAnswerRule(c);
}

// Rule N1's long suit: seven cards or more with the queen third, and at most three cards of the
// agreed suit.
bool longSuitToPlay(const MinorAnswerTerms& t) {
    return t.c.longLength >= 7 && cardOf(t.c.longStrain, 3) == kQueen && lengthOf(t.c.agreed) <= 3;
}

// Rule N2's long suit: six cards or more headed by the ace, not the king second, the ten fourth,
// and not the agreed suit.
bool longSuitToCueBid(const MinorAnswerTerms& t) {
    const char lng = t.c.longStrain;
    return t.c.longLength >= 6 && cardOf(lng, 4) == kTen && cardOf(lng, 2) != kKing &&
           cardOf(lng, 1) == kAce && lng != t.c.agreed;
}

// Rule N2: the control ask in our long suit at the cheapest level. The choice is recorded, and
// the five-key-card rules then choose the call itself.
void controlAskInLongSuit(const MinorAnswerTerms& t) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    t.c.strain = t.c.longStrain;
    g.slamAskState.cueSeat = g.bidderSeat;
    g.slamAskState.cueStrain = t.c.longStrain;
    setSlamAskStep1();
    t.c.decided = 1;
    MinorAnswerTerms::alertConsultManual();
}

// Five key cards between us, rules N3 to N7f: every rule asks on.
void fiveKeyCardRules(const MinorAnswerTerms& t) {
    KeyCardSlamContext& c = t.c;
    const char agreed = c.agreed;
    const char lng = c.longStrain;
    const bool twoSingletons = secondSingletonSuit() != 0;

    // N3: all four kings and the trump queen: seven notrump.
    if (t.kings == 4 && t.agreedQueen) {
        c.ask('7', kNotrumpLetter);
        return;
    }
    // N4: the kings are there but not the trump queen: ask for it.
    if (!t.agreedQueen && (t.kings == 4 || (t.kings == 3 && MinorAnswerTerms::singletonAce()) ||
                           (t.kings == 2 && twoSingletons))) {
        minorAnswerQueenAsk(c, false);
        return;
    }
    // N5: our own long suit, seven cards with the jack third or better, over a short agreed
    // suit and a singleton: six of the long suit, and the conversation ends.
    if (agreed < lng && t.lastBidByMe() && c.longLength >= 7 &&
        (t.kings < 3 || (c.answer < kSpadeLetter && !t.agreedQueen)) && cardOf(lng, 3) >= kJack &&
        lengthOf(agreed) <= 4 && t.aStrain() != agreed &&
        t.savedE[kCallStrain] != t.aStrain() && hasSingleton()) {
        endSlamConversation(c.decided);
        c.ask('6', lng);
        return;
    }
    // N6: clubs agreed, three kings and a balanced hand: notrump, seven with everything.
    if (agreed == kClubLetter && t.kings >= 3 && isBalanced()) {
        c.ask(t.kings == 4 && t.agreedQueen ? '7' : '6', kNotrumpLetter);
        return;
    }
    // N6b: clubs agreed without the kings or the trump queen: the cheapest clubs.
    if (agreed == kClubLetter && (t.kings < 3 || (c.answer < kSpadeLetter && !t.agreedQueen))) {
        c.ask('1', kClubLetter);
        return;
    }
    // N7a: two kings, the trump queen and two short suits: the grand slam.
    if (t.kings == 2 && t.aStrain() != kNotrumpLetter && t.agreedQueen && hasSingleton() &&
        (twoSingletons || hasVoid())) {
        c.ask('7', agreed);
        return;
    }
    // N7b: spades agreed with 20 points together: 5NT asks for kings, unless partner asked,
    // they have bid, we hold kings enough, or the one king, trump king or queen is missing.
    if (t.combined >= 20 && agreed == kSpadeLetter &&
        !(t.lastBidByAsker() || theirLastBid(static_cast<std::int32_t>(kCallLetter)) != kUnset ||
          enoughKingsForAgreedStrain() || t.kings != 1 || !t.agreedQueen || !t.agreedKing)) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // N7c: too few points or kings for a grand slam: six of the agreed suit.
    if (t.combined < 25 &&
        (!enoughKingsForAgreedStrain() ||
         (t.combined < 23 && t.lastBidByPartner() &&
          ((agreed == kDiamondLetter && t.kings < 3) || (agreed == kClubLetter && t.kings < 4))))) {
        c.ask('6', agreed);
        return;
    }
    // N7d: three kings, the trump queen and a low singleton: the grand slam.
    if (t.kings == 3 && t.aStrain() != kNotrumpLetter && t.agreedQueen &&
        MinorAnswerTerms::singletonBelow(kQueen)) {
        c.ask('7', agreed);
        return;
    }
    // N7e: after our strong two, partner raised our second suit; our six-card first suit makes
    // the tricks: six of it.
    const CallChars& e = t.savedE;
    if (isOurStrongTwoBid() && !partnerBidMeaning() && t.aStrain() != e[kCallStrain] &&
        t.aStrain() != agreed && e[kCallStrain] == agreed && c.longLength == 6 && lng != agreed &&
        t.points > 24 && playingTricksLongSuit() + 6 > 9) {
        c.ask('6', lng);
        return;
    }
    // N7f: otherwise 5NT asks for kings.
    c.ask('5', kNotrumpLetter);
}

}  // namespace

void keyCardMinorAnswerRules(KeyCardSlamContext& c, bool clubsAnswer) {
    // N0: partner's six clubs.
    if (clubsAnswer && c.answer == kClubLetter && c.answerLevel == '6') {
        sixClubAnswer(c);
        return;
    }
    MinorAnswerTerms t(c);
    // N1: partner asked over our own long suit, and with five key cards (four and a singleton)
    // the slam is played in it: the long suit becomes our suit.
    if (t.pair2 == t.aBidder() && longSuitToPlay(t) &&
        (t.rkc == 5 || (t.rkc == 4 && hasSingleton()))) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.longStrain);
        c.finalCall(t.rkc == 5 ? '7' : '6', c.longStrain);
        return;
    }
    // N2: five key cards, a good hand and a long suit to cue-bid below the asking step, with a
    // king: the control ask is noted, and the call follows from the rules for five key cards.
    if (t.rkc == 5 && t.points > 15 && c.longSuit != 0 && longSuitToCueBid(t) &&
        askStepBelowStrain(c.longStrain) && t.kings >= 1) {
        controlAskInLongSuit(t);
    }
    if (t.rkc == 5) {
        fiveKeyCardRules(t);
        return;
    }
    if (t.rkc == 4) {
        keyCardFourKeyCardRules(t);
        return;
    }
    keyCardOtherTotalRules(t);
}
