// Rule 53 of the competitive third call: the support and take-out continuations. After their
// three-level bid the slam ask or the game raise of partner's suit; notrump after the support
// double; the raise after a one-level overcall; and the take-out answer refined by a table of
// cases (our long suit, partner's suit, the pass) with partner's suit raised by the fit and
// the shortness.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Where the take-out answer's table leaves rule 53.
enum class TableRoute {
    Choose,    // a strain is chosen: the level follows
    Passed,    // the seat has passed
    HandOver,  // the call is open again and rule 54 follows
};

// The working terms of rule 53: partner's last strain K and the take-out answer's strain T.
struct Continuation {
    CompetitiveThirdCall& c;
    char k;              // partner's last strain (LCS)
    char t = kNoStrain;  // the take-out answer's strain

    bool partnersBid() const { return sharedGlobal().callBidder == c.partner; }
    bool noJumpYet() const { return !ourSideMadeJumpBid(); }
    // Partner's suit chosen, and made our side's suit.
    void chooseK() const {
        c.strain = k;
        if (isSuitLetter(k)) raiseOurHighestSuitBid(k);
    }
};

// 53.1: Blackwood with four cards in partner's suit, three aces and their suit controlled.
bool slamAsk(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    if (c.theirLevel != '3' || isGameContract() || g.combinedPoints <= 18 || !r.noJumpYet() ||
        !c.noSuitOfOurs() || g.callLevel > '4') {
        return false;
    }
    char answer = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, answer) == 0) return false;
    c.strain = answer;
    if (answer != r.k || c.lastSuitLength <= 3 || aceCount() < 3 ||
        doubletonSuitChar() != c.theirSuit || cardOf(c.theirSuit, 1) < kKing || slamAskUnsafe()) {
        return false;
    }
    raiseOurHighestSuitBid(answer);
    c.askForAces();
    return true;
}

// 53.2: game in partner's suit over their three-level bid with four cards.
bool gameRaise(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    AGlobal& g = sharedGlobal();
    if (c.theirLevel <= '2' || isGameContract() || g.combinedPoints <= 15 || !r.noJumpYet() ||
        !c.noSuitOfOurs() || g.callLevel > '4') {
        return false;
    }
    char answer = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, answer) == 0 || answer != r.k || c.lastSuitLength <= 3) {
        return false;
    }
    if (isMinorLetter(r.k) && g.callLevel == '3') {
        g.newBidLevel = '5';
        setOurJumpBid();
    } else {
        g.newBidLevel = '4';
    }
    r.chooseK();
    c.decided = 1;
    return true;
}

// 53.3: without support doubles, notrump over their three-level bid of partner's bid with
// their suit well held.
bool notrumpAfterSupportDouble(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    if (ourConvention("mySupportDbF") || g.bidderHcp < 13 || c.bidder != c.partner ||
        g.callLevel != '3' || g.callBidder == g.actingLetter || r.partnersBid() ||
        r.k == kNoStrain || !isBalanced() || !checkTheirJacobyTransfer(false)) {
        return false;
    }
    c.bid('1', kNotrumpLetter);
    return true;
}

// 53.4: partner's suit after their one-level overcall and partner's three-level bid.
bool raiseAfterOneLevelOvercall(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    if (g.combinedPoints < 16 || g.combinedPoints > 18 || c.savedLevel != kUnset ||
        c.theirLevel != '1' || !r.noJumpYet() || !c.noSuitOfOurs() || g.callLevel != '3' ||
        !r.partnersBid() || c.lastSuitLength <= 2) {
        return false;
    }
    r.chooseK();
    c.decided = 1;
    return true;
}

// Row f's exceptions: intermediate overcalls of theirs with a good side suit, or partner's
// major with a void in their suit and a big hand.
bool overTheirHighBidAllowed(const Continuation& r) {
    const CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    const char sideSuit = firstSideSuitWithHonour();
    return (g.callLevel == '3' && theirSeatMark() != kUnset && theirConvention("myint_OvercallF") &&
            g.bidderHcp > 15 && sideSuit != kNoStrain && sideSuit != c.theirSuit) ||
           (g.callLevel <= '4' && isMajorLetter(r.k) && isMinorLetter(r.t) &&
            g.combinedPoints >= 21 && suitWithLength(0) == c.theirSuit);
}

// The table of 53.5, rows a to o; the first that applies decides.
TableRoute takeoutTable(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    AGlobal& g = sharedGlobal();
    const char t = r.t;
    const char k = r.k;
    const bool nb = c.noBidOfTheirs();
    // a: a new suit below their one-level bid or above their two-level one: rule 54 decides.
    if (c.bidStrain < t && g.bidderHcp <= 16 && t != k && ourSeatMark() == kUnset &&
        ((t < g.callStrain && g.callLevel == '1') || (t > g.callStrain && g.callLevel == '2') ||
         currentCallIs('1', kNotrumpLetter))) {
        c.decided = 0;
        return TableRoute::HandOver;
    }
    // b: our six-card suit after partner's notrump over their high bid.
    if (((c.theirSuit < c.bidStrain && c.theirLevel > '2' && g.callLevel < '5') ||
         (c.bidStrain < c.theirSuit && c.theirLevel == '3')) &&
        c.longLength > 5 && k == kNotrumpLetter) {
        c.strain = c.bidStrain;
        if (isMinorLetter(c.bidStrain) && g.combinedPoints > 21 && g.callLevel <= '4') {
            g.newBidLevel = '5';
        }
        return TableRoute::Choose;
    }
    // c: the side suit with honours when nobody has bid, as a strong new suit.
    if (g.bidderPoints > 15 && c.theirSuit == kUnset && c.theirLevel == kUnset &&
        t == firstSideSuitWithHonour()) {
        c.specialCall = 1;
        return TableRoute::Choose;
    }
    // d: our five-card suit again after partner's bid, with a six-card suit and a void in
    // theirs.
    if (k == kNoStrain && c.bidder == c.partner && c.longLength > 5 && c.longCard(4) >= kTen &&
        c.longStrain != c.theirSuit && g.bidderPoints > 15 && voidInSuit(c.theirSuit) &&
        twoSuiterBidSuit() != '0' && c.bidSuitLength == 5 && cardOf(c.bidStrain, 1) >= kKing &&
        !ourConvention("mySupportDbF")) {
        g.newBidLevel = '1';
        c.strain = c.bidStrain;
        raiseOurHighestSuitBid(c.bidStrain);
        return TableRoute::Choose;
    }
    // e: the long suit rather than a good five-card suit below their three-level bid.
    if (g.bidderPoints >= 16 && t < c.theirSuit && c.theirLevel == '3' && t == bidSuitChoiceA()) {
        c.strain = c.longStrain;
        return TableRoute::Choose;
    }
    // f: the pass rather than a suit below their high bid.
    if (t < c.theirSuit && c.theirLevel > '2' && !overTheirHighBidAllowed(r)) {
        c.passNow();
        return TableRoute::Passed;
    }
    // g: the long suit with the queen third over their two-level bid.
    if (c.longLength >= 6 && c.lastSuitLength <= 3 && g.callLevel == '2' && !r.partnersBid() &&
        g.combinedPoints >= 16 && c.longCard(3) == kQueen && isMinorLetter(t) &&
        cardOf(t, 2) <= kTen && !nb) {
        c.strain = c.longStrain;
        return TableRoute::Choose;
    }
    // h: the second five-card suit below ours.
    if ((c.longLength == 5 || c.longLength == 6) && c.lastSuitLength <= 2 && g.callLevel == '1' &&
        r.partnersBid() && t < c.bidStrain && nb && t == firstOtherFiveCardSuit()) {
        return TableRoute::Choose;
    }
    // i: the good six-card suit rather than a minor.
    if (c.longLength > 5 && c.lastSuitLength <= 3 && g.callLevel == '1' && r.partnersBid() &&
        g.bidderHcp <= 15 && isMinorLetter(t) && c.longCard(2) >= kQueen && nb) {
        c.strain = c.longStrain;
        return TableRoute::Choose;
    }
    // j: partner's minor after partner's four-level bid.
    if (c.lastLevel == '4' && t != k && c.lastSuitLength >= 3 && c.theirLevel >= '3' &&
        k <= kDiamondLetter && g.combinedPoints >= 19) {
        r.chooseK();
        return TableRoute::Choose;
    }
    // k: the long suit after partner's notrump over their two-level bid.
    if (c.longLength > 5 && c.lastLevel == '1' && k == kNotrumpLetter && g.callLevel == '2' &&
        t < g.callStrain && g.callBidder != c.partner && g.callBidder != kDoubledMark &&
        g.bidderHcp < 15) {
        c.strain = c.longStrain;
        return TableRoute::Choose;
    }
    // l: the pass short in partner's suit over their overcall.
    const char overcaller = g.overcallMark;
    if (c.lastSuitLength <= 2 && g.callLevel > '2' && overcaller != kUnset &&
        overcaller != g.actingLetter && overcaller != c.partner && g.bidderHcp <= 14 &&
        theirSeatMark() != kUnset) {
        c.passNow();
        return TableRoute::Passed;
    }
    // m: partner's major after partner's three-level bid, short in their suit.
    if (c.longLength <= 5 && c.lastSuitLength >= 3 && c.theirSuit != k && g.callLevel <= '3' &&
        isMajorLetter(k) && isMinorLetter(t) && !nb && c.lastLevel == '3' &&
        g.callBidder != kDoubledMark && !partnerMadeJumpShift() && lengthOf(c.theirSuit) < 2) {
        r.chooseK();
        return TableRoute::Choose;
    }
    // n: partner's major headed by the jack or better with a weak long suit.
    if (c.longLength <= 5 && c.lastSuitLength > 2 && t < c.bidStrain && isMajorLetter(k) &&
        k > c.bidStrain && g.callLevel == '1' && nb && c.lastCallCard(1) >= kJack &&
        c.longCard(2) <= kNine && g.bidderHcp <= 14 && !ourConvention("myACOLF")) {
        r.chooseK();
        return TableRoute::Choose;
    }
    // o: the long major with the tricks, short in partner's suit.
    if (c.longLength > 5 && c.lastSuitLength <= 1 && g.callLevel == '1' && r.partnersBid() && nb &&
        t < c.bidStrain && c.bidStrain < k && (c.longSuit == kSpades || c.longSuit == kHearts) &&
        playingTricksLongSuit() + c.longLength > 8 && g.bidderHcp <= 14) {
        c.strain = c.longStrain;
        return TableRoute::Choose;
    }
    return TableRoute::Choose;
}

// Partner's new suit at the one level from an unpassed hand is forcing; the answer ranks above
// it and is bid at the one level, no reverse, so a minimum bids it rather than pass.
bool answerToForcingOneLevelSuit(const Continuation& r) {
    const CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    return r.partnersBid() && g.callLevel == '1' && isSuitLetter(r.k) && r.k != c.bidStrain &&
           !partnerIsPassedHand() && c.strain > g.callStrain;
}

// After the table, a strain other than partner's: partner's long suit, spades with three and a
// good holding, or the pass with a minimum when the strain is above our suit (but the answer
// at the one level to partner's forcing new suit).
void otherThanPartnersSuit(const Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    if (c.lastSuitLength >= 5 && c.bidStrain != r.k && c.lastCaller != c.bidder &&
        g.callLevel >= '2' && !isGameContract() && r.partnersBid() && theirSeatMark() != kUnset) {
        r.chooseK();
        return;
    }
    if (!g.levelBasic && c.lastSuitLength == 3 && c.bidStrain == kHeartLetter &&
        r.k == kSpadeLetter && g.callLevel == '1' && r.partnersBid() &&
        cardOf(kSpadeLetter, 1) >= kQueen && theirSeatMark() == kUnset && g.bidderHcp <= 13 &&
        !isBalanced()) {
        r.chooseK();
        return;
    }
    if (c.strain > c.bidStrain && g.bidderPoints <= 15) {
        if (answerToForcingOneLevelSuit(r)) {
            sharedGlobal().newBidLevel = '1';
            return;
        }
        if (r.partnersBid() || g.callBidder == g.actingLetter ||
            !(c.longLength > 5 && c.noSuitOfOurs()) ||
            playingTricksLongSuit() + c.longLength < 10) {
            c.passNow();
            return;
        }
        c.strain = c.bidStrain;
    }
}

// A void, or a singleton other than the king, queen or jack.
bool voidOrUsefulSingleton() {
    return hasVoid() || usefulSingleton();
}

// After the table, partner's suit: raised, jumping with the fit and the shortness.
void partnersSuitLevel(const Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    AGlobal& g = sharedGlobal();
    const char k = r.k;
    if (isSuitLetter(k)) raiseOurHighestSuitBid(k);
    const bool nb = c.noBidOfTheirs();
    const bool overTheirHearts = ourConvention("myNegDblF") && c.lastSuitLength > 3 &&
                                 c.theirSuit == kHeartLetter && g.callLevel == '1' && !nb &&
                                 k == kSpadeLetter && theirSeatMark() != kUnset;
    // Three spades over their hearts after the negative double, the hearts held by the ace or
    // short.
    if ((overTheirHearts && g.combinedPoints > 17 && cardOf(kHeartLetter, 1) == kAce &&
         lengthOf(kHeartLetter) <= 3) ||
        (overTheirHearts && g.combinedPoints > 16 && c.losers <= 10 &&
         lengthOf(kHeartLetter) <= 2)) {
        g.newBidLevel = '3';
        setOurJumpBid();
        return;
    }
    // Game in partner's major with a void in their suit opposite the passed left-hand
    // opponent.
    if (theirSeatMark() != kUnset && c.lastSuitLength > 3 && isMajorLetter(k) &&
        g.callLevel == '1' && c.theirSuit != k && voidInSuit(c.theirStrain) && lhoIsPassedHand()) {
        g.newBidLevel = '4';
        return;
    }
    // The jump raise with two aces and shortness when we play no splinters.
    if (g.combinedPoints > 17 && c.lastSuitLength > 3 && g.callLevel == '1' && nb &&
        aceCount() >= 2 && voidOrUsefulSingleton() && !ourConvention("mySplinterF")) {
        g.newBidLevel = '3';
        setOurJumpBid();
        return;
    }
    // The jump raise of a passed partner's major over our minor, with an ace and shortness.
    if (isMajorLetter(k) && isMinorLetter(c.bidStrain) && g.combinedPoints > 17 &&
        c.lastSuitLength > 3 && g.callLevel == '1' && nb && aceCount() >= 1 &&
        voidOrUsefulSingleton() && partnerIsPassedHand()) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
}

// 53.5: the take-out answer with 17 or 18 points, refined by the table; row a leaves the call
// open for rule 54.
void takeoutAnswer(Continuation& r) {
    CompetitiveThirdCall& c = r.c;
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints >= 19 || c.savedLevel != kUnset || g.combinedPoints <= 16 ||
        !r.noJumpYet() || !c.noSuitOfOurs() || g.callLevel > '4') {
        return;
    }
    char answer = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, answer) == 0 || partnerHasDoubled()) return;
    r.t = answer;
    c.strain = answer;
    c.decided = 1;
    if (takeoutTable(r) != TableRoute::Choose) return;
    if (c.strain != r.k) otherThanPartnersSuit(r);
    if (!c.finished && c.strain == r.k) partnersSuitLevel(r);
}

}  // namespace

void competitiveSupportContinuationRules(CompetitiveThirdCall& c) {
    Continuation r{c, c.lastStrain};
    // 53.1: the slam ask with four trumps and three aces.
    if (slamAsk(r)) return;
    // 53.2: the game raise over their three-level bid.
    if (gameRaise(r)) return;
    // 53.3: notrump after the support double.
    if (notrumpAfterSupportDouble(r)) return;
    // 53.4: the raise after their one-level overcall.
    if (raiseAfterOneLevelOvercall(r)) return;
    // 53.5: the take-out answer; row a hands on to rule 54.
    takeoutAnswer(r);
}
