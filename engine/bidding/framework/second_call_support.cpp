#include "engine/bidding/framework/second_call_support.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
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

// The terms read at entry.
struct Terms {
    char partnerSuit = 'b';  // LC.str
    std::int32_t held = 0;   // N
    std::int32_t longest = 0;
    std::int32_t length = 0;
    char longLetter = 't';
    std::int32_t losers = 0;  // LTC
    std::int32_t tricks = 0;  // PT + #L
    bool theirFlag = false;   // TF
    char theirStrain = ' ';   // TS
    bool rhoPassed = false;   // RP
    char twoSuiter = '0';     // E
    char twoSuitBid = '0';    // T2
    char actor = '0';
    char partner = '0';
};

Rank longCard(const Terms& t, std::int32_t k) {
    return workRank(t.longest, k);
}

bool partnersCall(const Terms& t) {
    return sharedGlobal().callBidder == t.partner;
}

// Three-card support, or a doubleton queen of partner's major.
bool fitForGame(const Terms& t) {
    return t.held >= 3 ||
           (t.held == 2 && isMajorLetter(t.partnerSuit) && cardOf(t.partnerSuit, 2) >= kQueen);
}

// The grand-slam force in partner's suit, noted for the asker.
void grandSlamForceInPartnersSuit(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    out.choose('5', kNotrumpLetter);
    g.callAlertFlags[kAlertGrandSlamForceLetter] = t.actor;
    raiseOurHighestSuitBid(t.partnerSuit);
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
}

// K.5 The level of a raise of partner's suit in competition.
void competitiveRaiseLevel(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const char suit = t.partnerSuit;
    // K.5a The grand-slam force with a top honour.
    if (!g.levelBasic && g.combinedPoints >= 26 && t.held >= 2 && cardOf(suit, 1) >= kQueen) {
        bidGrandSlamForce(out.decided(), out.strain());
        return;
    }
    // K.5b Slam values: ask.
    if (g.combinedPoints >= 26 && t.held >= 2 && !slamAskUnsafe()) {
        out.chooseAsk();
        return;
    }
    // K.5c Their slam-level save over our fit, with a singleton in their suit (whichever other
    // singleton the hand holds): double.
    if (g.bidderHcp >= 16 && g.callLevel >= '5' && currentCallByOpponent() &&
        isSuitLetter(g.callStrain) && lengthOfSuit(strainIndex(g.callStrain)) == 1) {
        out.penaltyDouble();
        return;
    }
    const bool belowPartnersSuit = g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < suit);
    // K.5d Four-card support for a major: game.
    if (isMajorLetter(suit) && t.held >= 4) {
        g.newBidLevel = '4';
        if (belowPartnersSuit) setOurJumpBid();
        return;
    }
    // K.5e Long diamond support: five.
    if (suit == kDiamondLetter && (t.held >= 5 || (t.held == 4 && cardOf(suit, 2) >= kJack))) {
        g.newBidLevel = '5';
        return;
    }
    // K.5f Diamond support with values.
    if (suit == kDiamondLetter && g.combinedPoints >= 17 && g.callLevel <= '3' && t.losers <= 15 &&
        t.held >= 3) {
        const char singleton = suitWithLength(1);
        const bool lowSingletonInTheirs = singleton == g.callStrain && !singletonHonourNotAce();
        g.newBidLevel = g.combinedPoints >= 20 || lowSingletonInTheirs ? '5' : '4';
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < kDiamondLetter))
            setOurJumpBid();
        return;
    }
    // K.5g Otherwise by strength and fit.
    const bool roomBelowGame = g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < suit);
    if (roomBelowGame && g.combinedPoints >= 16 && t.held == 2 && cardOf(suit, 2) >= kJack &&
        isMajorLetter(suit)) {
        g.newBidLevel = '4';
        if (g.callLevel == '2') setOurJumpBid();
        return;
    }
    if (g.callLevel <= '2' && !partnerIsPassedHand() && isPassedHand() && lhoIsPassedHand() &&
        g.redoublerLetter != t.partner && t.theirFlag && isMajorLetter(suit) && t.held >= 4 &&
        g.bidderHcp <= 4) {
        g.newBidLevel = '4';
        if (g.callLevel == '2') setOurJumpBid();
        return;
    }
    const bool otherMajorLong = isMajorLetter(suit) && t.held <= 3 && g.combinedPoints < 12 &&
                                t.longLetter == otherMajorOf(suit);
    if (t.theirFlag && t.longest >= 1 && t.longest != ourHighestSuitBidIndex() &&
        longCard(t, 2) == kKing && !otherMajorLong) {
        raiseOurHighestSuitBid(kNoStrain);
        g.newBidLevel = '1';
        out.choose(t.longLetter);
        setOurSideFlagB();
        return;
    }
    if (t.held >= 3 && g.combinedPoints >= 15 && isMajorLetter(suit)) {
        g.newBidLevel = '4';
        if (g.callLevel == '2') setOurJumpBid();
        return;
    }
    g.newBidLevel = '1';
}

// K The opponents have come in. Returns true when the rule set ends here.
bool contestedRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const char suit = t.partnerSuit;
    // K.1 A long strong major of our own.
    if (t.length >= 7 && isMajorLetter(t.longLetter) && t.held <= 2 && t.tricks >= 10 &&
        !partnersCall(t) && g.callBidder != kDoubledMark &&
        (g.callLevel <= '3' || (g.callLevel == '4' && t.longLetter > g.callStrain))) {
        out.choose('1', t.longLetter);
        return true;
    }
    // K.2 A long suit without support: a pre-emptive game-level overcall stands.
    if (t.held <= 3 && g.callLevel <= '2' && suit != kNotrumpLetter && g.bidderPoints < 16 &&
        t.length >= 7) {
        Flag preempt = 0;
        chooseOvercall(0, out.strain(), out.decided(), preempt);
        if (g.newBidLevel >= '4' && out.decided()) return true;
        if (g.newBidLevel <= '3') out.decided() = 0;
    }
    // K.3 A good long minor.
    if ((t.theirFlag || suit != kSpadeLetter) && isMinorLetter(t.longLetter) && t.length >= 6 &&
        t.held <= 2 && longCard(t, 2) >= kTen) {
        out.choose('1', t.longLetter);
        return true;
    }
    // K.4 A balanced 16 with their suit stopped over partner's minor: 3NT.
    if (t.held <= 3 && g.callLevel == '2' && g.bidderHcp >= 16 && isMinorLetter(suit) &&
        checkTheirTransferOrBrozel(true) && isBalanced()) {
        out.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // K.5 Support for partner: raise to the level the hand is worth.
    const bool support = t.held >= 4 || (t.held == 3 && g.combinedPoints >= 9) ||
                         (t.held == 3 && g.combinedPoints <= 8 && g.callLevel == '2' &&
                          g.bidderHcp >= 6 && t.theirFlag) ||
                         (t.held == 2 && g.combinedPoints >= 16 && isMajorLetter(suit));
    if (support && !(g.callLevel > '4' && g.combinedPoints < 19)) {
        out.strain() = suit;
        raiseOurHighestSuitBid(suit);
        out.decided() = 1;
        competitiveRaiseLevel(t, out);
        return true;
    }
    // K.6 Their take-out double, no fit and 13 points: redouble. Only a double of our bid
    // standing now can be redoubled (their double may lie rounds back, redoubled already).
    if (t.theirFlag && g.bidderPoints >= 13 && t.held <= 1 && callIsLegal(g.auctionHistory, "RD")) {
        g.doubleCallMark = 0;
        g.redoubleCallMark = 1;
        out.penaltyDouble();
        return true;
    }
    // K.7 Without a strong long major: a raise by values, a long suit, or no call.
    const bool strongLong =
        (t.length >= 6 && longCard(t, 2) >= kQueen) || (t.length >= 7 && longCard(t, 2) >= kTen);
    if (isMinorLetter(t.longLetter) || t.held >= 2 || !strongLong ||
        (t.length == 6 && t.longLetter < g.callStrain && g.bidderHcp < 19)) {
        const bool vulnerable = ourSideVulnerable();
        if (isMajorLetter(suit) && !vulnerable &&
            (t.held >= 4 || (t.held == 3 && cardOf(suit, 1) >= kJack)) && g.combinedPoints >= 8) {
            out.choose(suit);
            raiseOurHighestSuitBid(suit);
        } else if (g.combinedPoints >= 19 && t.held >= 2) {
            out.choose(suit == kDiamondLetter && g.combinedPoints >= 22 ? '5' : '4', suit);
            raiseOurHighestSuitBid(suit);
            if (g.callLevel < '4') setOurJumpBid();
        } else if (isMajorLetter(suit) && !vulnerable &&
                   (t.held >= 3 || (t.held == 2 && cardOf(suit, 1) >= kTen)) &&
                   g.combinedPoints >= 12) {
            out.choose(suit);
            raiseOurHighestSuitBid(suit);
        } else if (!vulnerable && suit == kDiamondLetter && t.held <= 2 && g.combinedPoints >= 16 &&
                   t.length >= 6 && t.tricks >= 9) {
            out.choose(t.longLetter);
        } else if (t.length >= 8 && t.tricks >= 10 && t.longLetter != suit &&
                   t.longLetter != t.theirStrain) {
            out.choose('4', t.longLetter);
        } else {
            out.stop();
        }
        return true;
    }
    // K.8 A strong long suit of our own.
    out.choose(longCard(t, 4) == kJack && g.bidderHcp >= 19 ? '4' : '1', t.longLetter);
    return true;
}

// Z Slam-going hands, uncontested or not decided above. Returns true when a rule acted.
bool slamRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const char suit = t.partnerSuit;
    const std::int32_t aces = aceCount();
    const std::int32_t kings = kingCount();
    const bool shortness = hasVoid() || hasSingleton();
    const bool fit = fitForGame(t);
    // Z.1 Five-card support, good trumps and shortness: slam.
    if (g.combinedPoints >= 22 && t.held >= 5 && cardOf(suit, 2) >= kQueen && shortness) {
        out.choose(g.combinedPoints >= 25 ? '7' : '6', suit);
        raiseOurHighestSuitBid(suit);
        return true;
    }
    // Z.2 All the aces and the kings: the grand-slam force.
    if (!g.levelBasic && g.combinedPoints >= 27 && t.held >= 2 && aces == 4 &&
        (kings >= 3 ||
         (kings == 2 && (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))))) {
        bidGrandSlamForce(out.decided(), out.strain());
        return true;
    }
    // Z.3 The ace of trumps and slam values: ask.
    if (cardOf(suit, 1) == kAce && !slamAskUnsafe() &&
        ((g.combinedPoints >= 26 && t.held >= 2) ||
         (g.combinedPoints >= 22 && g.combinedPoints <= 25 && hasSingleton() && t.held >= 2 &&
          (t.held >= 3 || cardOf(suit, 2) >= kJack)))) {
        raiseOurHighestSuitBid(suit);
        out.chooseAsk();
        return true;
    }
    // Z.4 Three aces with kings, or good trumps with two aces: ask.
    if ((g.combinedPoints >= 22 && t.held >= 3 && aces == 3 && kings >= 2 &&
         jackFourthAndKingSecondEarlier() && !slamAskUnsafe()) ||
        (g.callLevel < '4' && g.combinedPoints >= 22 && t.held >= 2 && cardOf(suit, 2) >= kQueen &&
         aces >= 2 && !hasVoid())) {
        raiseOurHighestSuitBid(suit);
        out.chooseAsk();
        return true;
    }
    // Z.5 Four aces where asking is unsafe: six.
    if (g.combinedPoints >= 25 && t.held >= 4 && aces == 4 && slamAskUnsafe()) {
        out.choose('6', suit);
        raiseOurHighestSuitBid(suit);
        return true;
    }
    // Z.6 A strong six-card suit of our own with three aces.
    if (g.bidderHcp >= 17 && g.bidderHcp <= 21 && t.held <= 2 && t.length >= 6 &&
        (longCard(t, 1) == kQueen || longCard(t, 1) == kKing) && aces == 3) {
        out.choose('1', t.longLetter);
        setOurSideFlagB();
        return true;
    }
    // Z.7 A good seven-card suit of our own: four of it.
    if (g.bidderPoints >= 14 && t.rhoPassed && t.losers <= 15 && t.held == 2 && t.length >= 7 &&
        longCard(t, 4) >= kNine &&
        !(shortness && g.combinedPoints >= 20 && ourConvention("mySplinterF"))) {
        out.choose('4', t.longLetter);
        setOurSideFlagB();
        return true;
    }
    // Z.8 The splinter with a short minor. A singleton allows it only when it is the king or
    // the ace, read in the bidder's own hand (the hand under evaluation).
    const char singleton = suitWithLength(1);
    const bool singletonHigh = !hasSingleton() || cardOf(singleton, 1) >= kKing;
    if (ourConvention("mySplinterF") && g.combinedPoints >= 22 && t.rhoPassed && fit &&
        (lengthOfSuit(kClubs) <= 1 || lengthOfSuit(kDiamonds) <= 1) &&
        ourLastBidStrainIndex() <= 2 && singletonHigh) {
        chooseSplinterBid(out.decided(), out.strain());
        return true;
    }
    // Z.9 Four trumps to an honour and a void: the grand-slam force.
    if (g.combinedPoints >= 21 && t.rhoPassed && t.held >= 4 && cardOf(suit, 1) >= kQueen &&
        hasVoid()) {
        grandSlamForceInPartnersSuit(t, out);
        return true;
    }
    // Z.10 Support and shortness with slam interest: notrump.
    if (g.combinedPoints >= 22 && t.rhoPassed && fit && shortness) {
        out.choose('1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // Z.11 Three aces and three kings: ask.
    if (g.combinedPoints >= 27 && t.held >= 3 && aces >= 3 && kings >= 3 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(suit);
        out.chooseAsk();
        return true;
    }
    // Z.12 A strong fit: ask, jump to game or slam, or notrump.
    if (g.combinedPoints >= 21 && t.rhoPassed && t.losers <= 12 && fit && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(suit);
        const char game = suit == kDiamondLetter ? '5' : '4';
        const bool bareHighSingleton =
            g.combinedPoints < 23 && singletonHonourNotAce() && cardOf(singleton, 1) != kJack;
        if (aces == 4 && (suit == kSpadeLetter || (suit == kHeartLetter && kings >= 2) ||
                          (suit == kDiamondLetter && kings >= 3))) {
            out.chooseAsk();
        } else if (t.held == 2) {
            out.choose(game, suit);
        } else if (aces == 4 && (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()) &&
                   (g.combinedPoints >= 26 || (g.combinedPoints >= 22 && shortness))) {
            out.choose('6', suit);
        } else if (aces == 3 && cardOf(suit, 2) < kKing && kings >= 2 &&
                   (holdsAnyQueen() || kings >= 3)) {
            out.choose('6', suit);
        } else if (aces >= 2 && kings >= 2 && isMajorLetter(suit) && cardOf(suit, 3) >= kTen &&
                   hasSingleton() && !bareHighSingleton) {
            out.chooseAsk();
        } else if (t.held >= 3 && g.combinedPoints >= 22 &&
                   (aces >= 2 || (aces == 1 && kingFirstOrSecond(strainIndex(suit))))) {
            out.choose('1', kNotrumpLetter);
            setOurSideFlagB();
        } else {
            out.choose(game, suit);
        }
        return true;
    }
    // Z.13 A singleton and two aces: ask.
    if (g.combinedPoints >= 23 && t.rhoPassed && t.losers <= 12 && t.held >= 2 && hasSingleton() &&
        !singletonHonourNotAce() && aces >= 2 && !slamAskUnsafe()) {
        out.chooseAsk();
        return true;
    }
    return false;
}

// M Moderate hands. Returns true when a rule acted; M.16 may stop and then goes on to Y.
bool moderateRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const char suit = t.partnerSuit;
    const bool fit = fitForGame(t);
    const std::int32_t aces = aceCount();
    // M.1 A major fit over their two-level call: raise, to game with 19.
    const std::int32_t stoppedOthers = stoppedSuitCount(false);
    if (g.combinedPoints >= 16 && isMajorLetter(suit) && t.held >= 2 && !t.rhoPassed &&
        g.callLevel == '2' &&
        ((t.theirStrain != kUnset && checkTheirTransferOrBrozel(true)) ||
         (g.callStrain == kNotrumpLetter &&
          (stoppedOthers == 3 || (stoppedOthers == 2 && hasVoid()))))) {
        if (g.combinedPoints >= 19) {
            out.choose('4', suit);
            setOurJumpBid();
        } else {
            out.choose(suit);
        }
        return true;
    }
    // M.2 A strong long suit of our own.
    if (g.combinedPoints >= 17 && t.rhoPassed &&
        (t.length >= 7 || (t.length == 6 && isMajorLetter(t.longLetter) && isMinorLetter(suit))) &&
        longCard(t, 2) >= kQueen) {
        out.choose(t.longLetter);
        if (t.losers <= 4 && longCard(t, 3) == kQueen && t.held <= 1 &&
            isMajorLetter(t.longLetter) && isMinorLetter(suit)) {
            setOurSideFlagB();
        } else if (isMinorLetter(t.longLetter) &&
                   ((t.length >= 9 && longCard(t, 2) == kKing && !partnersCall(t) &&
                     theirSideVulnerable()) ||
                    (t.length >= 8 && (longCard(t, 3) == kQueen || t.tricks >= 11)))) {
            g.newBidLevel = '5';
        } else if (t.losers <= 12 && longCard(t, 3) == kQueen) {
            g.newBidLevel = '4';
        } else {
            setOurSideFlagB();
        }
        return true;
    }
    // M.3 A passed left-hand opponent, a fit and 16 to 18: notrump.
    if (lhoIsPassedHand() && g.callLevel == '2' && g.combinedPoints >= 16 &&
        g.combinedPoints <= 18 && t.rhoPassed && t.losers <= 15 && fit) {
        out.choose('1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // M.4 Five trumps, three aces and a singleton: ask.
    if (g.combinedPoints >= 19 && t.rhoPassed && t.held >= 5 && aces >= 3 && hasSingleton() &&
        (g.combinedPoints >= 22 || !singletonHonourNotAce())) {
        raiseOurHighestSuitBid(suit);
        out.chooseAsk();
        return true;
    }
    // M.5 Long diamond support, an honour and three aces: ask, or five with a void.
    if (g.callLevel < '4' && g.combinedPoints >= 22 && suit == kDiamondLetter && t.held >= 5 &&
        cardOf(kDiamondLetter, 1) >= kQueen && aces >= 3 && t.rhoPassed) {
        if (!hasVoid()) {
            out.chooseAsk();
        } else {
            out.choose('5', kDiamondLetter);
            raiseOurHighestSuitBid(kDiamondLetter);
        }
        return true;
    }
    // M.6 A balanced 19 to 22 over partner's diamonds: 3NT.
    if (g.bidderHcp >= 19 && g.bidderHcp <= 22 && t.rhoPassed && t.held <= 4 &&
        suit == kDiamondLetter && isBalanced() && stoppedSuitCount(true) >= 3) {
        out.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // M.7 Four trumps to the king, shortness and a king-queen side suit: ask.
    const char singleton = suitWithLength(1);
    if (g.combinedPoints >= 20 && t.rhoPassed && t.losers <= 10 && t.held >= 4 &&
        isMajorLetter(suit) && cardOf(suit, 2) == kKing && aces >= 2 &&
        (hasVoid() || (hasSingleton() && cardOf(singleton, 1) < kJack)) &&
        findKingQueenSideSuit() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(suit);
        out.chooseAsk();
        return true;
    }
    // M.8 A five-card major over partner's diamonds.
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    if (suit == kDiamondLetter && g.combinedPoints >= 17 && g.combinedPoints <= 23 && t.rhoPassed &&
        t.losers <= 12 && t.held <= 3 && (spades >= 5 || hearts >= 5)) {
        out.choose('1', spades >= 5 && spades >= hearts ? kSpadeLetter : kHeartLetter);
        setOurSideFlagB();
        return true;
    }
    // M.9 A fit and 17 to 23: game in partner's suit.
    if (g.combinedPoints >= 17 && g.combinedPoints <= 23 && t.rhoPassed && t.losers <= 15 && fit) {
        out.choose('4', suit);
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < suit)) setOurJumpBid();
        return true;
    }
    // M.10 A passed right-hand opponent, 19 and no fit: notrump.
    if (rhoIsPassedHand() && g.callLevel == '2' && g.bidderHcp >= 19 && t.rhoPassed &&
        t.held <= 1) {
        out.choose('1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // M.11 No fit and 16: our own suit.
    if (g.bidderHcp >= 16 && t.held <= 1 && (t.longest >= 1 || t.twoSuiter != '0')) {
        const char own = t.longest == 0 ? t.twoSuiter : t.longLetter;
        out.choose('1', own);
        if (g.bidderPoints >= 19 && t.twoSuiter != '0' && cardOf(own, 2) >= kJack) {
            g.newBidLevel = '4';
        } else {
            setOurSideFlagB();
        }
        return true;
    }
    // M.12 A long suit and shortness in partner's.
    const char partners = partnerLastCallStrain();  // p
    const std::int32_t partnersIndex = strainIndex(partners);
    if (g.bidderPoints <= 15 && t.tricks >= 10 && inSuitRange(partnersIndex) &&
        lengthOfSuit(partnersIndex) <= 1 &&
        (t.length >= 8 || (t.length == 7 && partnersIndex > t.longest))) {
        out.choose(t.longLetter);
        return true;
    }
    // M.13 A passed right-hand opponent, 15 and no fit: notrump.
    if (rhoIsPassedHand() && g.callLevel == '2' && g.bidderHcp >= 15 && t.rhoPassed &&
        t.held <= 1) {
        out.choose('1', kNotrumpLetter);
        setOurSideFlagB();
        return true;
    }
    // M.14 Partner's two-level call, no fit: the two-suiter's suit above it.
    const bool partnersTwo =
        rhoIsPassedHand() && partnersCall(t) && g.callLevel == '2' && t.held <= 1;
    if (partnersTwo && g.bidderPoints >= 14 && t.length >= 6 && isMajorLetter(t.longLetter) &&
        longCard(t, 1) >= kQueen && suit < t.twoSuitBid) {
        out.choose('1', t.twoSuitBid);
        return true;
    }
    // M.15 The same with a five-card major over partner's minor.
    if (partnersTwo && g.bidderPoints >= 13 && t.length >= 5 && isMajorLetter(t.longLetter) &&
        longCard(t, 1) >= kQueen && isMinorLetter(suit)) {
        out.choose('1', t.longLetter);
        return true;
    }
    // M.16 A weak hand short in partner's suit: no call.
    if (g.bidderPoints < 16 && (t.length < 8 || t.tricks < 10) && inSuitRange(partnersIndex) &&
        lengthOfSuit(partnersIndex) <= 1) {
        out.stop();
    }
    return false;
}

// Y The closing rules.
void closingRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const char suit = t.partnerSuit;
    const char partners = partnerLastCallStrain();  // p
    g.curSuit = strainIndex(partners);
    // Y.1
    if (out.decided()) return;
    const bool partnerNamed = partners != kNoStrain && partners != kRedoubledMark;
    // Y.2 A strong five-card major over partner's minor.
    if (partnerNamed && t.held <= 3 && g.bidderPoints >= 16 && t.length >= 5 &&
        isMajorLetter(t.longLetter) && longCard(t, 1) >= kQueen && isMinorLetter(suit) &&
        cardOf(partners, 1) >= kJack) {
        out.choose('1', t.longLetter);
        return;
    }
    // Y.3 Support and 16: raise by strength.
    if (partnerNamed && g.bidderPoints >= 16 &&
        (t.held >= 4 ||
         (t.held == 3 && isMajorLetter(suit) &&
          (!ourConvention("myACOLF") || cardOf(partners, 1) >= kJack)) ||
         (isMinorLetter(suit) && cardOf(partners, 1) >= kJack))) {
        if (g.combinedPoints >= 21 && isMinorLetter(suit)) {
            out.choose('5', suit);
        } else if (g.combinedPoints < 19) {
            out.choose('3', suit);
        } else {
            out.choose('4', suit);
            if (g.callLevel == '2') setOurJumpBid();
        }
        return;
    }
    // Y.4 Long support: game.
    if (t.held >= 5 || (t.held >= 4 && isMajorLetter(suit))) {
        out.choose(isMajorLetter(suit) ? '4' : '5', suit);
        raiseOurHighestSuitBid(suit);
        if (g.callLevel < '3' || (g.callLevel == '3' && suit > g.callStrain)) setOurJumpBid();
        return;
    }
    // Y.5 Fifteen with two of partner's suit: notrump.
    if (g.bidderHcp >= 15 && g.callStrain != kNotrumpLetter && cardOf(partners, 2) != kNoCard) {
        out.choose('1', kNotrumpLetter);
        setOurSideFlagB();
        return;
    }
    // Y.6 The two-suiter's first suit above their two-level call.
    if (g.bidderPoints >= 11 && g.callLevel == '2' && t.held <= 2 && t.twoSuitBid != '0' &&
        t.twoSuitBid > g.callStrain && longCard(t, 2) >= kTen && longCard(t, 1) >= kQueen) {
        out.choose('1', t.twoSuitBid);
        return;
    }
    // Y.7 A very weak hand with three of partner's suit: the pre-emptive game raise.
    if (g.callLevel == '2' && g.callStrain != kNotrumpLetter && g.bidderHcp < 3 &&
        cardOf(partners, 3) != kNoCard) {
        out.choose('4', suit);
        setOurJumpBid();
        raiseOurHighestSuitBid(suit);
        return;
    }
    // Y.8 A 4-3-3-3 fourteen over partner's diamonds with the other suits stopped: 3NT.
    if (suit == kDiamondLetter && t.held <= 3 && partnersCall(t) && g.bidderHcp >= 14 &&
        stoppedSuitCount(false) == 3 && notFour333() == 0) {
        out.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // Y.9 Support for partner's suit: raise.
    if ((t.held >= 4 || (t.held == 3 && cardOf(partners, 1) >= kJack)) && partnersCall(t)) {
        out.choose(suit);
        raiseOurHighestSuitBid(suit);
        if (t.held >= 5 && g.callLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return;
    }
    // Y.10 Short in partner's diamonds: our five-card suit.
    if (suit == kDiamondLetter && t.held <= 2 && partnersCall(t) && t.length >= 5 &&
        t.tricks >= 9) {
        out.choose('1', t.longLetter);
        setOurSideFlagB();
        return;
    }
    // Y.11 A major fit and 16: raise, to game with 19.
    if (g.combinedPoints >= 16 && isMajorLetter(suit) && t.held >= 2 && t.rhoPassed &&
        g.callLevel == '2') {
        if (g.combinedPoints >= 19) {
            out.choose('4', suit);
            setOurJumpBid();
        } else {
            out.choose(suit);
        }
        return;
    }
    // Y.12 A long suit of our own: four of it.
    if (g.bidderHcp >= 13 && t.held <= 2 && !t.rhoPassed && g.callLevel == '2' && t.length >= 7 &&
        t.tricks >= 10) {
        out.choose('4', t.longLetter);
        return;
    }
    // Y.13 A weaker long suit over partner's diamonds.
    if (g.bidderHcp <= 12 && suit == kDiamondLetter && t.held <= 3 && t.rhoPassed &&
        g.callLevel == '2' && t.length >= 7 && t.tricks >= 10) {
        out.choose('1', t.longLetter);
        return;
    }
    // Y.14
    out.stop();
}

}  // namespace

void secondCallSplinterRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    RuleOutcome out(decided, strain);
    decided = 0;
    Terms t;
    t.partnerSuit = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    selectOurLastCallSuit(t.held);
    t.longest = longestSuit();
    t.length = longestSuitLength();
    t.longLetter = longestSuitLetter(t.longest);
    t.losers = losingTrickCount();
    t.tricks = playingTricksLongSuit() + t.length;
    t.theirFlag = theirSideBidFlag();
    t.theirStrain = theirLastBidStrain();
    t.rhoPassed = rhoPassedSinceMyBid();
    t.twoSuiter = equalTwoSuiterTopSuit();
    t.twoSuitBid = twoSuiterBidSuit();
    t.actor = g.actingLetter;
    t.partner = partnerLetter();

    // K The opponents have bid or doubled.
    if (t.theirFlag || t.theirStrain != kUnset) {
        if (contestedRules(t, out)) return;
    }
    // Z.0 A call already chosen, or a double or redouble under way.
    if (decided || g.doubleCallMark || g.redoubleCallMark) return;
    if (slamRules(t, out)) return;
    if (moderateRules(t, out)) return;
    closingRules(t, out);
}
