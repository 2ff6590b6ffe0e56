#include "engine/bidding/framework/over_two_level_opening.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/opening/two_suiter_tricks.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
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
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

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

struct Terms {
    std::int32_t longest = 0;  // L
    std::int32_t length = 0;   // #L
    char longLetter = 't';
    std::int32_t tricks = 0;         // #L + PT
    bool vulnerable = false;         // VUL
    char twoSuitTop = '0';           // ETS
    char twoSuitBid = '0';           // TSB
    std::int32_t losers = 0;         // LTC
    char theirs = ' ';               // TB
    std::int32_t twoSuitTricks = 0;  // TT
    bool marked = false;             // MSP
    char savedAStrain = ' ';         // their A
    bool savedABlank = true;
};

class Decision {
public:
    Decision(Flag& decided, char& strain) : decided_(decided), strain_(strain) {}
    void decide(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        decideAtPendingLevel(strain);
    }
    void decideAtPendingLevel(char strain) {
        strain_ = strain;
        decided_ = 1;
    }
    // The take-out double.
    void takeoutDouble() {
        sharedGlobal().auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        decided_ = 1;
    }
    bool decided() const { return decided_ != 0; }
    char strain() const { return strain_; }
    char& strainRef() { return strain_; }
    Flag& decidedRef() { return decided_; }

private:
    Flag& decided_;
    char& strain_;
};

// The minor two-suiter of the unusual notrump.
bool minorTwoSuiter(const Terms& t) {
    return t.twoSuitTop == kDiamondLetter ||
           (t.longest == kDiamonds && t.length >= 5 && clubs() >= 5) ||
           (t.longest == kClubs && diamonds() >= 5);
}

void unusualTwoNotrump(Decision& d) {
    AGlobal& g = sharedGlobal();
    d.decide('2', kNotrumpLetter);
    raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
}

// The N rules of the natural branch.
void naturalRules(const Terms& t, Decision& d) {
    AGlobal& g = sharedGlobal();
    const std::int32_t theirsLength = lengthOf(t.theirs);
    // N.1 A balanced strong hand with their suit stopped: notrump.
    const bool flat = notFour333() == 0;
    if (flat) ++g.bidderPoints;
    const bool notrump = checkTheirTransferOrBrozel(true) && !compareAuctionRecords() &&
                         g.callLevel < '4' && !hasVoid() &&
                         (g.bidderHcp == 17 || g.bidderHcp == 18 ||
                          (g.bidderHcp >= 15 && t.length != 0 && t.longLetter != g.callStrain &&
                           checkTheirJacobyTransfer(true)));
    if (flat) --g.bidderPoints;
    if (notrump) {
        char level = '1';
        if (g.bidderHcp >= 20) {
            level = '3';
        } else if (g.callLevel < '3') {
            level = '2';
        }
        d.decide(level, kNotrumpLetter);
        return;
    }
    // N.2 The long suit, noted.
    if (t.length >= 5 && t.longLetter != t.theirs) d.strainRef() = t.longLetter;
    // N.3 Both minors: 4NT.
    const bool minorTwo =
        ((t.twoSuitBid == kClubLetter || t.twoSuitBid == kDiamondLetter) &&
         (t.losers <= 12 || (t.losers > 12 && t.losers < 17 && t.length >= 7)) &&
         unbidSuitFiveOrGoodFourExcept() == kClubLetter) ||
        (t.twoSuitTop == kDiamondLetter && otherFourCardSuitOfTwoSuiter() == kClubLetter &&
         (t.losers <= 8 || (t.losers <= 12 && diamonds() >= 6)));
    if (minorTwo) {
        d.decide('4', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return;
    }
    // N.4 Hearts over their 2S with tricks.
    if (t.theirs == kSpadeLetter && t.twoSuitTricks >= 8 && g.callLevel == '2' &&
        d.strain() == kHeartLetter && t.losers == 12) {
        d.decide('1', kHeartLetter);
        return;
    }
    // N.5 A long minor with tricks: five of it.
    const bool veryLong =
        t.length >= 8 || (t.length == 7 && rhoPassCountPositive() && rhoPassedSinceMyBid());
    if (veryLong && isMinorLetter(t.longLetter) && t.tricks >= 11) {
        d.decide('5', d.strain());
        return;
    }
    // N.6 A long major with shortness in theirs: game.
    const bool shortTheirs =
        theirsLength == 0 || (theirsLength == 1 && cardOf(t.theirs, 1) == kAce);
    if (g.callLevel == '2' && isMajorLetter(d.strain()) && d.strain() > t.theirs && t.length >= 7 &&
        !t.marked && t.tricks >= 10 && shortTheirs) {
        d.decide('4', d.strain());
        return;
    }
    // N.7 A balanced 16-18 with their suit stopped: 2NT.
    if (checkTheirTransferOrBrozel(true) && compareAuctionRecords() && isBalanced() &&
        g.callLevel == '2' && g.bidderHcp >= 16 && g.bidderHcp <= 18 && !hasVoid()) {
        d.decide('2', kNotrumpLetter);
        return;
    }
    // N.8 A take-out double by shape or strength.
    if (g.callLevel < '4') {
        const bool strongSuit = d.strain() != kNoStrain && t.losers <= 8;
        const bool balancedStrong = isBalanced() && (g.bidderPoints == 19 || g.bidderPoints == 20);
        // The values test may set the points of a 4-3-3-3 hand to 12; they are read after it.
        auto otherMajor = [&]() {
            return otherMajorFourCards() && !t.marked && valuesToActOverTheirSuit() &&
                   t.losers >= 12 && t.length <= 5 && g.bidderPoints >= 12 && !t.vulnerable;
        };
        auto takeoutShape = [&]() {
            return hcpPlusShape() >= 16 && hasSupportForUnbidSuits() && theirsLength < 4 &&
                   t.length < 6;
        };
        if (strongSuit || balancedStrong || otherMajor() || takeoutShape()) {
            d.takeoutDouble();
            return;
        }
    }
    // N.9 Their four-level major opposite a passed partner: double with shape.
    const bool otherMajorFour =
        notFour432() == 0 && lengthOf(otherMajorOf(t.theirs)) == 4 && theirsLength == 2;
    const bool fiveFourShort = isFiveFour() && !hasTwoDoubletons() && theirsLength <= 1;
    const bool threeSuiter = notFour441() == 0 && theirsLength == 1;
    if (g.callLevel == '4' && isMajorLetter(t.theirs) && isMajorLetter(theirHighestSuitBid()) &&
        !t.marked && hcpPlusShape() >= 15 && !isPassedHand() && partnerIsPassedHand() &&
        (otherMajorFour || fiveFourShort || threeSuiter)) {
        d.takeoutDouble();
        return;
    }
    // N.10 A strong suit with aces and support: double.
    if (g.callLevel < '4' && d.strain() != kNoStrain && t.losers <= 8 && !t.marked &&
        hcpPlusShape() >= 22 && valuesToActOverTheirSuit() && !t.vulnerable && t.length >= 6 &&
        hasSupportForUnbidSuits() && theirsLength <= 1 && aceCount() >= 3) {
        d.takeoutDouble();
        return;
    }
    // N.11 Michaels over their 2D: both majors.
    const bool majorsFive = hearts() >= 5 && spades() >= 5 && cardOf(kHeartLetter, 2) >= kJack &&
                            cardOf(kSpadeLetter, 2) >= kJack;
    if (g.callLevel == '2' && t.theirs == kDiamondLetter && majorsFive && !t.marked &&
        ourConvention("myMichaelsCueBF") && !theirConvention("myACOLF")) {
        if (hcpPlusShape() < 16) {
            d.decideAtPendingLevel(hearts() > spades() ? kHeartLetter : kSpadeLetter);
        } else {
            d.decideAtPendingLevel(kDiamondLetter);
            setBidderSeatLetter();
        }
        return;
    }
    // N.12 Both majors and clubs with top honours over their 2D: double.
    if (g.callLevel == '2' && t.theirs == kDiamondLetter && hearts() >= 4 && spades() >= 4 &&
        clubs() >= 3 && cardOf(kHeartLetter, 1) >= kKing && cardOf(kSpadeLetter, 1) >= kKing &&
        cardOf(kClubLetter, 1) >= kKing && !t.marked && hcpPlusShape() >= 14) {
        d.takeoutDouble();
        return;
    }
    // N.13 A balanced hand with their major stopped: notrump.
    const bool majorWeakSix =
        t.length == 6 && isMajorLetter(t.longLetter) && cardOf(t.longLetter, 2) >= kQueen;
    const bool flatShape =
        g.bidderPoints < 19 && !hasVoid() && !hasSingleton() && compareAuctionRecords();
    const bool nonMajor = !isMajorLetter(t.longLetter);
    if (g.callLevel < '3' && t.theirs > kDiamondLetter && checkTheirTransferOrBrozel(true) &&
        !t.marked &&
        (g.bidderHcp >= 15 || (ourConvention("myT15_17") && nonMajor && g.bidderPoints >= 14) ||
         (ourConvention("myT16_18") && nonMajor && g.bidderPoints >= 15)) &&
        flatShape && theirsLength >= 3 && !majorWeakSix) {
        d.decideAtPendingLevel(kNotrumpLetter);
        g.auctionCharC = g.actingLetter;
        return;
    }
    // N.14 A strong balanced hand over their 2D: notrump.
    if (g.callLevel < '3' && t.theirs == kDiamondLetter && checkTheirJacobyTransfer(true) &&
        !t.marked && (t.longest == 0 || t.longest == kDiamonds) &&
        (g.bidderHcp >= 21 || (ourConvention("myT15_17") && g.bidderHcp >= 18) ||
         (ourConvention("myT16_18") && g.bidderHcp >= 17)) &&
        flatShape && theirsLength >= 4) {
        d.decideAtPendingLevel(kNotrumpLetter);
        g.auctionCharC = g.actingLetter;
    }
}

// T.1 to T.7
void naturalTakeoutRules(const Terms& t, Decision& d) {
    AGlobal& g = sharedGlobal();
    const std::int32_t theirsLength = lengthOf(t.theirs);
    // T.1 Both other seats passed: five spades over their 2H.
    if (d.strain() == kSpadeLetter && g.callLevel == '2' && t.theirs == kHeartLetter &&
        !isPassedHand() && g.bidderHcp >= 9 && rhoIsPassedHand() && partnerIsPassedHand() &&
        !t.marked && spades() >= 5 && hearts() <= 1 && t.losers <= 15 &&
        cardOf(kSpadeLetter, 2) >= kJack) {
        d.decideAtPendingLevel(kSpadeLetter);
        g.auctionCharC = g.actingLetter;
        return;
    }
    // T.2 Their major, four of the other and shortness: double.
    const bool enough =
        hcpPlusShape() >= 11 || (hcpPlusShape() >= 10 && rhoIsPassedHand() && !isFiveFour());
    if (g.callLevel < '3' && isMajorLetter(t.theirs) && !t.marked && enough && !isPassedHand() &&
        otherMajorFourCards() &&
        ((isFiveFour() && !hasTwoDoubletons() && theirsLength <= 1) ||
         (notFour441() == 0 && theirsLength == 1))) {
        d.takeoutDouble();
        if (hcpPlusShape() >= 10 && rhoIsPassedHand() && (!isFiveFour() || partnerIsPassedHand())) {
            g.auctionCharC = g.actingLetter;
        }
        return;
    }
    // T.3 Their suit stopped and 16-18: notrump.
    if (g.callLevel < '3' && checkTheirTransferOrBrozel(true) && !compareAuctionRecords() &&
        g.bidderHcp >= 16 && g.bidderHcp <= 18) {
        d.decide('1', kNotrumpLetter);
        return;
    }
    // T.4 Their 2D and the majors with clubs stopped: double.
    const bool majors = (spades() >= 4 && (hearts() >= 4 || cardOf(kHeartLetter, 3) == kQueen)) ||
                        (hearts() >= 4 && (spades() >= 4 || cardOf(kSpadeLetter, 3) == kQueen));
    if (g.callLevel == '2' && t.theirs == kDiamondLetter && majors && clubs() >= 3 &&
        cardOf(kSpadeLetter, 1) >= kKing && cardOf(kHeartLetter, 1) >= kKing &&
        suitStopperWithJack(kClubs) && !t.marked && hcpPlusShape() >= 14) {
        d.takeoutDouble();
        return;
    }
    // T.5 Twenty-one points: double.
    if (g.bidderHcp >= 21 && t.savedABlank) {
        d.takeoutDouble();
        return;
    }
    // T.6 A major two-suiter above theirs: its top suit.
    if (g.bidderHcp >= 13 && g.callLevel <= '2' && t.savedABlank && isMajorLetter(t.twoSuitTop) &&
        t.twoSuitTop > t.theirs && t.losers <= 14 && cardOf(t.twoSuitTop, 2) >= kJack) {
        d.decide('1', t.twoSuitTop);
        return;
    }
    // T.7 Hearts with spades over their 2S: a jump in hearts.
    if (g.callLevel <= '2' && t.losers <= 12 && t.savedABlank && t.twoSuitTop == kHeartLetter &&
        t.theirs == kSpadeLetter && cardOf(kHeartLetter, 3) >= kTen) {
        d.decide(t.losers < 11 ? '4' : '3', kHeartLetter);
    }
}

// The numbered steps with a strain chosen.
void strainSteps(const Terms& t, Decision& d) {
    AGlobal& g = sharedGlobal();
    const char strain = d.strain();
    const std::int32_t tt = t.twoSuitTricks;
    const std::int32_t lt = t.losers;
    const std::int32_t theirsLength = lengthOf(t.theirs);
    const bool theirsMajorOrNt = isMajorLetter(t.theirs) || t.theirs == kNotrumpLetter;
    // 1 High and few tricks: no decision.
    if (g.callLevel > '2' && tt < 8) return;
    // 2 Their major, a strong major two-suiter: double.
    if (theirsMajorOrNt && g.callLevel <= '3' && lt <= 10 &&
        (g.bidderHcp == 19 || g.bidderHcp == 20) && otherMajorFourCards() && !t.marked &&
        (isMajorLetter(t.twoSuitTop) ||
         (isFiveFour() && (isMajorLetter(t.longLetter) || t.longest == 0))) &&
        hcpPlusShape() >= 20 && theirsLength < 4) {
        d.takeoutDouble();
        return;
    }
    // 3 Hearts over their spades.
    const bool tricksEnough = (tt >= 8 && lt <= 12) || (tt >= 10 && lt <= 13);
    if (t.theirs == kSpadeLetter && strain == kHeartLetter && g.callLevel <= '3' && tricksEnough) {
        if (g.callLevel == '2' && lt <= 10 && tt >= 8) {
            setJumpShift(strain);
            d.decide('4', strain);
        } else {
            d.decide('1', strain);
        }
        return;
    }
    // 4 Spades over their hearts.
    if (t.theirs == kHeartLetter && strain == kSpadeLetter && lt <= 15) {
        if (g.callLevel < '3' &&
            ((tt >= 9 && lt <= 12) || (lt <= 10 && tt >= 8) || (t.length >= 6 && t.tricks >= 10))) {
            setJumpShift(strain);
            d.decide('3', strain);
        } else {
            d.decide('1', strain);
        }
        return;
    }
    // 5 A minor over their major.
    if (theirsMajorOrNt && isMinorLetter(strain) && g.callLevel <= '3' && tricksEnough) {
        if (lt <= 10 && tt >= 10 && (clubs() <= 1 || diamonds() <= 1)) {
            setJumpShift(strain);
            d.decide('4', strain);
        } else if (t.length >= 7 && isMinorLetter(t.longLetter) && t.tricks >= 11 && lt <= 10 &&
                   tt >= 11 && theirsLength <= 2) {
            d.decide('5', strain);
        } else {
            d.decideAtPendingLevel(strain);
        }
        return;
    }
    // 6 A major over their 2D.
    if (t.theirs == kDiamondLetter && strain > kDiamondLetter && lt <= 10 && tt >= 8) {
        d.decide(t.length >= 7 && tt >= 10 && g.combinedPoints >= 22 ? '4' : '3', strain);
        return;
    }
    // 7 A major over their minor with shortness in it.
    if (isMajorLetter(strain) && g.callLevel < '3' && isMinorLetter(t.theirs) && tt >= 9 &&
        t.length >= 5 && (suitWithLength(1) == t.theirs || suitWithLength(0) == t.theirs)) {
        d.decide('3', strain);
        return;
    }
    // 8 A suit above theirs.
    if (strain > t.theirs && t.theirs != kSpadeLetter &&
        ((lt <= 12 && g.callLevel < '4') || (lt <= 14 && g.callLevel < '3'))) {
        d.decide('1', strain);
        return;
    }
    // 9 An eight-card suit and two aces.
    if (g.callLevel < '5' && t.length >= 8 && aceCount() >= 2) {
        d.decide('1', strain);
        return;
    }
    // 10 Over their 2D with tricks.
    if (t.theirs == kDiamondLetter && g.callLevel < '4' && tt >= 8 &&
        ((strain == kClubLetter && lt <= 12) || (isMajorLetter(strain) && lt <= 15))) {
        d.decide('1', strain);
        return;
    }
    // 11 Both other seats passed: balance.
    if (g.callLevel == '2' && t.theirs != kClubLetter && g.callStrain < strain &&
        g.bidderHcp >= 9 && t.length >= 5 && partnerIsPassedHand() && rhoIsPassedHand() &&
        !isPassedHand()) {
        if (g.combinedPoints < 16) {
            d.decide('1', strain);
        } else {
            setJumpShift(strain);
            d.decide('3', strain);
        }
        g.auctionCharC = g.actingLetter;
        return;
    }
    // 12 Hearts over their spades with a five-card suit.
    if (t.theirs == kSpadeLetter && strain == kHeartLetter && t.length >= 5 && tt >= 9 &&
        lt <= 15 && g.callLevel < '3') {
        d.decide('1', strain);
        return;
    }
    // 13 A seven-card major and a void in their suit at the four level.
    if (t.length >= 7 && (isMajorLetter(t.longLetter) || t.longest == 0) && tt >= 10 && lt <= 8 &&
        g.callLevel == '4' && hasVoid() && suitWithLength(0) == theirHighestSuitBid() &&
        !isPassedHand()) {
        d.decide('1', strain);
        return;
    }
    // 14 Sixteen with their suit stopped: notrump.
    if (g.bidderHcp >= 16 && t.savedABlank && checkTheirTransferOrBrozel(true) && !hasVoid() &&
        !hasSingleton()) {
        d.decide('1', kNotrumpLetter);
        return;
    }
    // 15 Nineteen or twenty: double.
    if ((g.bidderHcp == 19 || g.bidderHcp == 20) && t.savedABlank) {
        d.takeoutDouble();
        return;
    }
    // 16 A five-card minor below their suit.
    if (strain < g.callStrain && t.length >= 5 && isMinorLetter(t.longLetter) &&
        g.bidderHcp >= 13 && tt >= 8 && t.savedABlank && g.callLevel < '3') {
        d.decide('1', strain);
        return;
    }
    // 17 A passed partner, the aces and a strong suit: six.
    if (lastOpponentBidByLho() && partnerIsPassedHand() && theirSeatMark() == kUnset &&
        g.bidderHcp >= 26 && theirsLength <= 2 && t.length >= 6 &&
        workRank(t.longest, 3) == kQueen && theirHighestSuitBid() != kNoStrain && aceCount() == 4) {
        d.decide('6', t.longLetter);
    }
}

// The strong-two branch.
void strongTwoRules(Terms& t, Decision& d) {
    AGlobal& g = sharedGlobal();
    // S.1 A two-suiter's strength.
    if (t.twoSuitTop != '0') t.twoSuitTricks = twoSuiterSuitStrength(d.strainRef());
    // S.2 A seven-card suit: the overcall choice.
    if (t.length >= 7 && t.savedABlank) {
        Flag preempt = 0;
        chooseOvercall(0, d.strainRef(), d.decidedRef(), preempt);
    }
    if (d.decided()) return;
    const bool shortness = hasVoid() || hasSingleton();
    // S.3 A long suit, tricks and a void: game.
    if (t.length >= 7 && t.twoSuitTricks >= 11 && g.callLevel <= '3' && hasVoid()) {
        d.decide('4', t.longLetter);
        return;
    }
    // S.4 A long suit, tricks and shortness: game, five of a minor.
    if (t.length >= 7 && t.twoSuitTricks >= 10 && g.callLevel == '2' && shortness &&
        t.savedABlank) {
        const bool five = t.length >= 8 && t.twoSuitTricks >= 11 && g.callLevel <= '4' &&
                          isMinorLetter(t.longLetter);
        d.decide(five ? '5' : '4', t.longLetter);
        return;
    }
    if (!t.vulnerable && t.twoSuitTricks >= 8) {
        // S.5 A solid major or diamond suit beside a three-suiter.
        const char solid = solidMajorOrDiamondSuit();
        if (spades() >= 4 && hearts() >= 4 && diamonds() >= 4 && solid != '0') {
            d.decide('1', solid);
            return;
        }
        // S.6 A good long suit: bid it, game over their weak 2NT.
        if (t.twoSuitTricks >= 9 && longSuitStrength(true) >= 6) {
            const bool game = g.callLevel == '2' && g.callStrain == kNotrumpLetter &&
                              g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
                              t.length >= 8 && workRank(t.longest, 3) == kQueen &&
                              theirConvention("myTwoWeakBidF") && longSuitStrength(true) >= 10;
            d.decide(game ? '4' : '1', t.longLetter);
            return;
        }
        // S.7 The minors: the unusual 2NT.
        if (!g.levelBasic && g.callLevel < '3' && michaelsOrNtDefence(1) && minorTwoSuiter(t)) {
            unusualTwoNotrump(d);
            return;
        }
        // S.8 A good five-card suit with a side suit.
        const bool sideSuit = findSuitWithHonourAndLength() != 0;
        const Rank second = workRank(t.longest, 2);
        if ((t.length >= 5 && t.longest != kClubs &&
             ((g.bidderPoints >= 12 && workRank(t.longest, 4) >= kTen && sideSuit) ||
              (second >= kNine && sideSuit && g.callStrain < t.longLetter))) ||
            (t.length >= 6 && t.longest != kClubs && second >= kJack &&
             workRank(t.longest, 1) == kAce && sideSuit && g.callStrain < t.longLetter)) {
            d.decide('1', t.longLetter);
            return;
        }
        // S.9 A shapely two-suiter: its top suit.
        if (t.twoSuitTop != '0' && t.losers <= 9 && michaelsOrNtDefence(0) &&
            (hasVoid() || hasSingleton() || hasTwoVoids())) {
            d.decide('1', t.twoSuitTop);
        }
        return;
    }
    // S.10 Vulnerable with a good long suit.
    if (t.vulnerable && t.twoSuitTricks >= 9 && longSuitStrength(true) >= 6 && t.savedABlank) {
        d.decide('1', t.longLetter);
        return;
    }
    // S.11 A very long suit and little defence: the overcall choice, at four for three.
    if (!hasTwoSideSuitControls() &&
        (spades() >= 8 || hearts() >= 8 || clubs() >= 9 || diamonds() >= 9) && aceCount() < 2 &&
        g.bidderPoints >= 4 && g.bidderPoints <= 15) {
        Flag preempt = 0;
        chooseOvercall(0, d.strainRef(), d.decidedRef(), preempt);
        if (d.decided() && g.newBidLevel == '3') g.newBidLevel = '4';
        return;
    }
    // S.12 Advanced, vulnerable: the unusual 2NT with tricks.
    if (t.vulnerable && g.levelAdvanced && t.twoSuitTricks >= 9 && g.callLevel < '3' &&
        michaelsOrNtDefence(1) && minorTwoSuiter(t)) {
        unusualTwoNotrump(d);
        return;
    }
    // S.13 Not vulnerable: the unusual 2NT with the minors.
    if (!t.vulnerable && g.callLevel < '3' &&
        ((michaelsOrNtDefence(1) && t.twoSuitTricks >= 6) || (diamonds() >= 6 && clubs() >= 6)) &&
        minorTwoSuiter(t)) {
        unusualTwoNotrump(d);
        return;
    }
    // S.14 Their artificial bid in our long suit: the lead-directing double.
    const char theirCall = g.callStrain;
    if (t.length >= 6 && g.callLevel == '2' && theirCall == t.longLetter &&
        workRank(t.longest, 1) >= kKing && workRank(t.longest, 2) >= kJack) {
        recordDouble();
        recordDoubleOrRedouble();
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        g.partnerContractStrain = strainIndex(theirCall);
        g.auctionFlagG = 1;
        d.decidedRef() = 1;
        return;
    }
    // S.15 A six-card suit with the king second opposite a passed partner.
    const bool benjamin = theirConvention("myBenjF");
    if (t.length >= 6 && g.bidderHcp >= 10 && g.callLevel == '2' &&
        workRank(t.longest, 2) == kKing && partnerIsPassedHand() &&
        ((t.savedAStrain == kDiamondLetter && !benjamin) ||
         (t.savedAStrain == kHeartLetter && benjamin && !t.vulnerable))) {
        d.decideAtPendingLevel(t.longLetter);
    }
}

}  // namespace

Flag firstCallOverTwoBidRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    strain = kNoStrain;
    Decision d(decided, strain);
    Terms t;
    t.longest = longestSuit();
    t.length = longestSuitLength();
    t.longLetter = longestSuitLetter(t.longest);
    t.tricks = t.length + playingTricksLongSuit();
    t.vulnerable = ourSideVulnerable();
    t.twoSuitTop = equalTwoSuiterTopSuit();
    t.twoSuitBid = twoSuiterBidSuit();
    t.losers = losingTrickCount();
    t.theirs = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.twoSuitTricks = t.twoSuitTop == '0' ? t.tricks : twoSuiterTrickValue(strain);
    t.marked = markedSuitsPatternTest();
    t.savedAStrain = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t.savedABlank = theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset;
    const bool weakTwos = theirConvention("myTwoWeakBidF");

    // O.1 Their Benjamin 2D, a very long strong suit opposite a passed partner: game.
    if (theirConvention("myBenjF") && t.theirs == kDiamondLetter && partnerIsPassedHand() &&
        t.savedAStrain == kNotrumpLetter && g.callLevel == '2' && t.length >= 8 &&
        workRank(t.longest, 3) == kQueen && longSuitStrength(true) >= 10) {
        d.decide('4', t.longLetter);
    } else if (weakTwos && t.theirs > kClubLetter && partnerIsPassedHand() &&
               t.savedAStrain == kNotrumpLetter) {
        // O.2, O.3 Their weak two after their notrump, opposite a passed partner: a good long suit.
        const Rank fourth = workRank(t.longest, 4);
        if (t.length >= 7 &&
            (fourth >= kJack || (fourth == kTen && workRank(t.longest, 1) == kAce))) {
            d.decide('1', t.longLetter);
        }
    } else if (theirConvention("myTwoStrongBidF") || (weakTwos && t.theirs == kClubLetter)) {
        // O.4 Their strong two.
        strongTwoRules(t, d);
    } else {
        // O.5 The natural branch.
        naturalRules(t, d);
        if (!d.decided()) naturalTakeoutRules(t, d);
        if (!d.decided() && d.strain() != kNoStrain) strainSteps(t, d);
    }
    if (decided) recordOurSeatMark();
    return 0;
}
