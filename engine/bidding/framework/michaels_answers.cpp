#include "engine/bidding/framework/michaels_answers.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

class Answer {
public:
    Answer(Flag& decided, Flag& pass, char& strain)
        : decided_(decided), pass_(pass), strain_(strain), g_(sharedGlobal()) {}

    // A bid at a level ('0' keeps the level already in newBidLevel).
    void bid(char level, char strain) {
        if (level != '0') g_.newBidLevel = level;
        strain_ = strain;
        decided_ = 1;
    }
    // The same, marked as a decided bid for the later rules.
    void bidMarked(char level, char strain) {
        bid(level, strain);
        g_.bidDecidedFlag = 1;
    }
    void pass() { pass_ = 1; }
    void penaltyDouble() {
        decided_ = 1;
        recordDouble();
        recordDoubleOrRedouble();
    }
    void redouble() {
        decided_ = 1;
        g_.redoubleCallMark = 1;
        g_.doubleStateMark = 0;
        recordDoubleOrRedouble();
    }
    Flag& decided() { return decided_; }
    char& strain() { return strain_; }

private:
    Flag& decided_;
    Flag& pass_;
    char& strain_;
    AGlobal& g_;
};

// The terms read at entry.
struct Terms {
    char cueSuit = 'b';      // K: partner's cue bid, the opponents' suit
    char savedALevel = ' ';  // the opponents' saved call A
    char savedAStrain = ' ';
    char savedAMark = ' ';
    std::int32_t savedAIndex = -1;  // a
    std::int32_t longest = 0;       // L
    char theirStrain = ' ';         // T2
    bool higher = false;            // M2H
    char otherMajor = 's';          // O
    std::int32_t situation = 0;
};

std::int32_t spades() {
    return lengthOfSuit(kSpades);
}
std::int32_t hearts() {
    return lengthOfSuit(kHearts);
}
std::int32_t clubs() {
    return lengthOfSuit(kClubs);
}
std::int32_t diamonds() {
    return lengthOfSuit(kDiamonds);
}

// I.1 Partner's minor cue bid at a low level: a major preference, notrump or a long suit.
void minorPreference(const Terms& t, Answer& answer) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const std::int32_t longLength = longestSuitLength();
    char strain = kSpadeLetter;
    if (isBalanced() && g.bidderHcp >= 15 && checkTheirTransferOrBrozel(true)) {
        // a Balanced with their suit stopped: notrump, 3NT with 19.
        if (g.bidderHcp >= 19 || (g.bidderHcp == 18 && checkTheirJacobyTransfer(true))) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        answer.bidMarked('0', kNotrumpLetter);
        return;
    }
    if (t.higher && t.theirStrain == kClubLetter && spades() < 4 && diamonds() >= 5) {
        // b Top and bottom over clubs: diamonds.
        strain = kDiamondLetter;
        if (g.combinedPoints >= 13 && currentCallIs('2', kClubLetter)) {
            g.newBidLevel = '3';
            setJumpShift(kDiamondLetter);
        }
    } else if (spades() <= 2 && hearts() <= 2 && longLength >= 6 &&
               workRank(t.longest, 1) >= kQueen && workRank(t.longest, 2) >= kTen) {
        strain = strainChar(t.longest);  // c A good long suit of our own
    } else if (spades() > hearts()) {
        strain = kSpadeLetter;  // d
    } else if (t.higher && t.theirStrain == kClubLetter && spades() >= 3 && longLength < 7) {
        strain = kSpadeLetter;  // e
    } else if (hearts() > spades()) {
        strain = kHeartLetter;  // f
    }
    // The level of a suit answer.
    const bool fourCardMajor = spades() >= 4 || hearts() >= 4;
    bool final = false;
    if (g.bidderHcp < 10 && workRank(g.curSuit, 3) == kNoCard && fourCardMajor) {
        g.newBidLevel = '3';
        setJumpShift(strain);
        final = true;
    } else if (g.bidderHcp < 10 && workRank(g.curSuit, 3) != kNoCard && g.combinedPoints > 6 &&
               t.theirStrain < 'e' && !t.higher && (spades() >= 5 || hearts() >= 5)) {
        g.newBidLevel = '3';
        setJumpShift(strain);
        final = true;
    }
    if (!final && g.combinedPoints >= 15 && fourCardMajor) g.newBidLevel = '4';
    answer.bidMarked('0', strain);
}

// I.2 Partner's minor cue bid higher up, or a strong hand short in the majors.
void minorStrongOrHigh(const Terms& t, Answer& answer) {
    AGlobal& g = sharedGlobal();
    const char cue = t.cueSuit;
    if (g.combinedPoints >= 16) {
        // a, b The other minor with length.
        if (cue == kDiamondLetter && clubs() >= 3 && clubs() > diamonds()) {
            answer.bid('1', kClubLetter);
            setOurSideFlagB();
            return;
        }
        if (cue == kClubLetter && diamonds() >= 3 && diamonds() > clubs()) {
            answer.bid('1', kDiamondLetter);
            setOurSideFlagB();
            return;
        }
        // c A game-forcing cue bid back.
        const std::int32_t aces = aceCount();
        const bool minorShortness =
            isMinorLetter(suitWithLength(0)) || isMinorLetter(suitWithLength(1));
        if (g.bidderHcp >= 16 && g.combinedPoints >= 19 &&
            (aces >= 2 || (aces == 1 && minorShortness)) && g.callLevel < '3') {
            answer.bid('1', cue);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            return;
        }
        // d Too high.
        if (g.callLevel > '2') return;
        // e Notrump.
        if (g.bidderHcp >= 19 && !hasVoid() && checkTheirTransferOrBrozel(true)) {
            answer.bid('3', kNotrumpLetter);
        } else {
            answer.bid('1', kNotrumpLetter);
            setOurSideFlagB();
        }
        return;
    }
    // f Top and bottom over a red suit: spades.
    if (t.higher && (t.theirStrain == kDiamondLetter || t.theirStrain == kHeartLetter) &&
        spades() >= clubs() && spades() >= diamonds()) {
        answer.bidMarked('0', kSpadeLetter);
        return;
    }
    // g Not partner's call, or a major cue bid: pass.
    if (g.callBidder != partnerLetter() || cue > 'g') {
        answer.pass();
        return;
    }
    // h The longer major.
    answer.bidMarked('0', spades() > hearts() ? kSpadeLetter : kHeartLetter);
}

// I.3 Partner's major cue bid: the other major, notrump, the minors, or a cue bid back.
void majorCueBid(const Terms& t, Answer& answer) {
    AGlobal& g = sharedGlobal();
    const char cue = t.cueSuit;
    // a Support for the other major.
    if (lengthOf(t.otherMajor) >= 3 && g.combinedPoints >= 6) {
        answer.bidMarked(g.combinedPoints >= 16 ? '4' : '1', otherMajorOf(theirLastBidStrain()));
        return;
    }
    // b Balanced, the other suits stopped but not theirs: cue-bid their suit.
    if (g.bidderPoints >= 16 && t.situation == 3 && !suitStopper(strainIndex(cue)) &&
        g.callLevel < '4' && isBalanced()) {
        answer.bid('1', cue);
        return;
    }
    // c Balanced with every suit stopped and 19: 3NT.
    if (g.callLevel < '4' && t.situation == 3 &&
        (g.bidderPoints >= 19 || (g.bidderPoints == 18 && checkTheirJacobyTransfer(true))) &&
        isBalanced()) {
        answer.bid('3', kNotrumpLetter);
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return;
    }
    // d Flat minors and their suit stopped: notrump.
    const bool flatMinors = (diamonds() == 3 || diamonds() == 4) && (clubs() == 3 || clubs() == 4);
    if (g.callLevel < '3' && flatMinors && !t.higher && spades() <= 2 && g.bidderHcp >= 6 &&
        checkTheirTransferOrBrozel(true)) {
        answer.bid('1', kNotrumpLetter);
        return;
    }
    // e Both minors: the unusual 4NT.
    if (g.callLevel < '4' && g.combinedPoints >= 16 && clubs() >= 5 && diamonds() >= 5 &&
        lengthOfSuit(theirLastBidStrainIndex()) <= 2 && michaelsOrNtDefence(1) && !t.higher) {
        answer.bid('4', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return;
    }
    // f Weak with no minor and their suit unstopped: pass.
    if (g.callLevel < '3' && diamonds() <= 4 && clubs() <= 4 && !t.higher && g.bidderHcp < 6 &&
        !checkTheirTransferOrBrozel(true)) {
        answer.pass();
        return;
    }
    // g At a low level: partner's minor, or spades under top and bottom.
    if (g.callLevel < '3') {
        const bool spadesOverHearts =
            t.higher && t.theirStrain == kHeartLetter &&
            ((clubs() <= 1 && spades() >= 3) || (clubs() == 3 && spades() >= 4));
        if (spadesOverHearts) {
            answer.bidMarked('1', kSpadeLetter);
        } else {
            answer.bidMarked('3', kClubLetter);
        }
        return;
    }
    // h Partner's three-level call without support for the other major.
    if (g.callBidder == partnerLetter() && g.callLevel == '3' && lengthOf(t.otherMajor) < 3) {
        const bool minorFit = t.higher ? (cue == kHeartLetter ? clubs() > 1 : diamonds() > 1)
                                       : (clubs() > 1 || diamonds() > 1);
        char strain = kDiamondLetter;
        if (!minorFit) {
            if (longestSuitLength() < 7 || workRank(t.longest, 1) < kJack) {
                strain = checkTheirTransferOrBrozel(true) ? kNotrumpLetter : kClubLetter;
            } else {
                strain = strainChar(t.longest);
            }
        } else if (!t.higher && clubs() >= 5) {
            strain = kClubLetter;
        }
        answer.bidMarked('0', strain);
    }
}

// The major answer of II.7: its strain.
char majorChoiceStrain(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (spades() >= 3 && ((spades() > hearts() && g.callStrain != kSpadeLetter) ||
                          (spades() == 4 && hearts() == 4))) {
        return kSpadeLetter;
    }
    if (t.theirStrain == kDiamondLetter || t.theirStrain == kClubLetter) {
        // Top and bottom: the other minor in the place of clubs over their clubs.
        const std::int32_t minor = t.theirStrain == kDiamondLetter ? clubs() : diamonds();
        const char minorLetter = t.theirStrain == kDiamondLetter ? kClubLetter : kDiamondLetter;
        if (t.higher && ((spades() >= 3 && spades() > minor && g.callStrain != kSpadeLetter) ||
                         (minor == 4 && spades() == 4))) {
            return kSpadeLetter;
        }
        if (t.higher && spades() <= minor) return minorLetter;
    }
    return kHeartLetter;
}

// II.7 The major answer and its level.
void majorChoice(const Terms& t, Answer& answer) {
    AGlobal& g = sharedGlobal();
    const char strain = majorChoiceStrain(t);
    answer.bidMarked('0', strain);
    const std::int32_t length = lengthOf(strain);
    if (isMajorLetter(strain) && length >= 5) {
        g.newBidLevel = '4';
        return;
    }
    const bool currentOurs = g.callBidder == g.actingLetter || g.callBidder == partnerLetter() ||
                             g.callBidder == kDoubledMark;
    if (g.callLevel <= '1' || (g.callLevel == '2' && (strain != g.callStrain || currentOurs))) {
        if (length >= 4) {
            g.newBidLevel = '3';
            if (strain != g.callStrain) setJumpShift(strain);
            if (strain == g.callStrain && g.callLevel == '2') {
                setOurJumpBid();
                g.newBidLevel = '4';
            }
        }
        return;
    }
    if (g.callLevel == '3' && isMajorLetter(strain) && strain > g.callStrain && length >= 4) {
        g.newBidLevel = '3';
        const bool aceOfMajor = workRank(kSpades, 1) == kAce || workRank(kHearts, 1) == kAce;
        if (g.combinedPoints >= 16 && aceCount() >= 2 && spades() >= 3 && hearts() >= 3 &&
            workRank(kSpades, 2) >= kJack && workRank(kHearts, 2) >= kJack && aceOfMajor &&
            theirHighestSuitBid() == kDiamondLetter) {
            g.newBidLevel = '4';
        }
        return;
    }
    if (g.callLevel >= '2' && strain == g.callStrain && currentCallByOpponent()) answer.pass();
}

// Region II: the opponents have a saved call A that stands undoubled.
void contestedAnswers(const Terms& t, Answer& answer) {
    AGlobal& g = sharedGlobal();
    const char cue = t.cueSuit;
    const bool shortInTheirs = lengthOfSuit(theirLastBidStrainIndex()) <= 2;
    const bool shortInA = t.savedAIndex >= 1 && lengthOfSuit(t.savedAIndex) <= 2;
    // II.1 Their spades, three hearts and a weak hand: pass.
    if (g.combinedPoints < 10 && theirHighestSuitBid() == kSpadeLetter &&
        t.theirStrain != kSpadeLetter && cue == kSpadeLetter && hearts() == 3 &&
        t.savedAStrain == kSpadeLetter) {
        answer.pass();
        return;
    }
    // II.2 Support for the other major.
    if ((g.callLevel <= '3' || g.combinedPoints >= 16) &&
        ((g.combinedPoints >= 6 && cue == kHeartLetter && spades() >= 3) ||
         (cue == kSpadeLetter && hearts() >= 3))) {
        char strain = t.otherMajor;
        if (!isPassedHand()) {
            if (t.higher && isMajorLetter(t.theirStrain) &&
                lengthOf(otherMajorOf(t.theirStrain)) < 4 && clubs() >= 5) {
                strain = kClubLetter;
            } else {
                raiseOurHighestSuitBid(t.otherMajor);
            }
        }
        answer.bidMarked(g.combinedPoints >= 16 ? '4' : '1', strain);
        if (lengthOf(strain) >= 5) {
            g.newBidLevel = (t.higher && g.callLevel > '3') || isMinorLetter(strain) ? '5' : '4';
        }
        return;
    }
    // II.3 Both minors: the unusual 4NT.
    if (!t.higher && g.callLevel < '5' && isMajorLetter(cue) && clubs() >= 5 && diamonds() >= 5 &&
        shortInTheirs && michaelsOrNtDefence(1)) {
        answer.bidMarked('4', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return;
    }
    // II.4 Top and bottom: clubs.
    if (g.bidderPoints >= 10 && t.higher && (g.callLevel == '3' || g.callLevel == '4') &&
        isMajorLetter(cue) && clubs() >= 5 && shortInTheirs &&
        ((clubs() > spades() && clubs() > hearts()) || michaelsOrNtDefence(0))) {
        answer.bidMarked('0', kClubLetter);
        return;
    }
    // II.5 No cue bid recorded: pass.
    if (cue == kNoStrain) {
        answer.pass();
        return;
    }
    // II.6 Equal majors and values: cue-bid their minor back.
    if (g.callLevel < '3' && isMinorLetter(cue) && cue == t.theirStrain && g.combinedPoints >= 9 &&
        spades() == hearts() && spades() >= 4 && !t.higher) {
        answer.bidMarked('0', cue);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // II.7 A major with three cards.
    const bool majorThree = (spades() >= 3 && g.callStrain != kSpadeLetter) ||
                            (hearts() >= 3 && g.callStrain != kHeartLetter);
    const bool theirThreeNotrump =
        t.savedALevel == '3' && t.savedAStrain == kNotrumpLetter && g.bidderHcp < 10;
    if (g.callLevel < '5' && cue < kHeartLetter && majorThree &&
        (g.combinedPoints >= 10 || theirSideVulnerable()) && !theirThreeNotrump) {
        majorChoice(t, answer);
        return;
    }
    // II.8 Short in both majors with values: notrump.
    if (cue < kHeartLetter && g.callLevel == '2' && spades() <= 2 && hearts() <= 2 &&
        g.combinedPoints > 12) {
        answer.bid('1', kNotrumpLetter);
        return;
    }
    // II.9 Both majors at game level without minor honours: hearts.
    if (cue < kHeartLetter && spades() >= 4 && hearts() >= 4 && workRank(kDiamonds, 1) < kJack &&
        workRank(kClubs, 1) < kJack && g.callLevel < '6' && isGameContract() &&
        g.combinedPoints > 10) {
        answer.bid('1', kHeartLetter);
        return;
    }
    // II.10 Defence against their contract: double.
    if (cue < kHeartLetter && g.bidderPoints >= 10 && shortInA && lengthCoversCallLevel() &&
        enoughTricksInContractSuit()) {
        answer.penaltyDouble();
        return;
    }
    // II.11 Their double and a long suit: redouble.
    if (g.doubleStateMark && g.doublerLetter != '0' &&
        (t.longest >= 1 || equalTwoSuiterTopSuit() != '0')) {
        answer.redouble();
        return;
    }
    // II.12 A four-card major below game.
    if (isMinorLetter(cue) && (spades() >= 4 || hearts() >= 4) && !isGameContract() && !t.higher) {
        const char strain = spades() > hearts() ? kSpadeLetter : kHeartLetter;
        const std::int32_t length = lengthOf(strain);
        char level = '3';
        if (length >= 5 && (strain != kHeartLetter || g.combinedPoints >= 12)) {
            level = '4';
        } else if (g.combinedPoints < 8 || g.callLevel > '3' ||
                   (g.callLevel == '3' && strain <= g.callStrain) || length < 4) {
            level = '1';
        } else if (g.callLevel < '3') {
            setJumpShift(strain);
        }
        answer.bidMarked(level, strain);
        return;
    }
    const bool partnersCall = g.callBidder == partnerLetter();
    // II.13 Partner's low call: notrump.
    if (partnersCall && g.callLevel < '3' && !t.higher) {
        answer.bidMarked('1', kNotrumpLetter);
        setOurSideFlagB();
        return;
    }
    // II.14 Top and bottom over their major: clubs.
    if (partnersCall && isMajorLetter(t.theirStrain) && clubs() >= 3 && g.callLevel < '3' &&
        t.higher) {
        answer.bidMarked('1', kClubLetter);
        raiseOurHighestSuitBid(kClubLetter);
        return;
    }
    // II.15 Five of the other major, short in theirs: bid it.
    if (isMajorLetter(cue) && g.combinedPoints >= 10 && shortInA && lengthOf(t.otherMajor) >= 5 &&
        !theirConvention("mySplinterF")) {
        answer.bid('1', t.otherMajor);
        raiseOurHighestSuitBid(t.otherMajor);
        return;
    }
    // II.16 Their double of partner's major and four of the other: bid it.
    if (isMajorLetter(cue) &&
        ourLastCall(static_cast<std::int32_t>(kCallLetter)) == partnerLetter() &&
        lengthOf(t.otherMajor) >= 4 && g.callBidder == kDoubledMark && anOpponentHasDoubled()) {
        answer.bid('1', t.otherMajor);
        raiseOurHighestSuitBid(t.otherMajor);
        return;
    }
    // II.17 No long suit: pass.
    if (t.longest == 0) {
        answer.pass();
        return;
    }
    // II.18 A six-card suit of our own: game in it.
    if (lengthOfSuit(t.longest) >= 6 && strainChar(t.longest) != t.theirStrain) {
        answer.bid('4', strainChar(t.longest));
        if (g.callLevel == '2' && cue == strainChar(t.longest)) setOurJumpBid();
        return;
    }
    // II.19
    answer.pass();
}

}  // namespace

void twoSuiterContinuationRules(std::int32_t situation, Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Answer answer(decided, pass, strain);
    Terms t;
    t.cueSuit = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.savedALevel = theirSavedCallA(static_cast<std::int32_t>(kCallLevel));
    t.savedAStrain = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t.savedAMark = theirSavedCallA(static_cast<std::int32_t>(kCallLetter));
    t.savedAIndex = strainIndex(t.savedAStrain);
    t.longest = longestSuit();
    t.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.higher = ourConvention("myMichaels2HigherF");
    t.otherMajor = t.cueSuit == kSpadeLetter ? kHeartLetter : kSpadeLetter;
    t.situation = situation;

    if (t.savedAStrain == kUnset || t.savedAMark == kDoubledMark) {
        // Region I: nothing of theirs stands after the cue bid.
        if (t.cueSuit < kHeartLetter) {
            if (g.callLevel < '3' && (g.combinedPoints < 16 || spades() >= 3 || hearts() >= 3)) {
                minorPreference(t, answer);
            } else {
                minorStrongOrHigh(t, answer);
            }
        } else if (isMajorLetter(t.cueSuit)) {
            majorCueBid(t, answer);
        }
    } else {
        contestedAnswers(t, answer);
    }
    // The closing rule: their double of the cue bid and nothing chosen.
    if (!decided && g.callBidder == kDoubledMark) {
        decided = 1;
        g.bidDecidedFlag = 1;
        if (t.cueSuit == kHeartLetter && spades() >= 4) {
            strain = kSpadeLetter;
        } else if (t.cueSuit == kSpadeLetter && hearts() >= 4) {
            strain = kHeartLetter;
        } else {
            strain = kClubLetter;
        }
    }
}
