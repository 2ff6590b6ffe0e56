#include "engine/bidding/framework/over_their_michaels.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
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

bool stop(Suit suit) {
    return suitStopper(suit);
}

using Reply = ChosenCall;

// The terms read at entry.
struct Terms {
    char opening = 'b';        // O
    char openingLevel = ' ';   // Olv
    char openingBy = ' ';      // Ow
    std::int32_t held = 0;     // n
    char theirs = ' ';         // T1
    char ownStrain = 'b';      // B.str
    char ownBy = ' ';          // B.by
    std::int32_t longest = 0;  // L
    std::int32_t losers = 0;   // LTC
    char otherMajor = 's';     // M
    bool theirHigher = false;  // their M2H
};

Terms readTerms() {
    Terms t;
    t.opening = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.openingLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t.openingBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    selectOurLastCallSuit(t.held);
    t.theirs = theirLastBidStrain();
    CallChars own{};
    ourLastBid(own);
    t.ownStrain = own[kCallStrain];
    t.ownBy = own[kCallLetter];
    t.longest = longestSuit();
    t.losers = losingTrickCount();
    t.otherMajor = otherMajorOf(t.theirs);
    t.theirHigher = theirConvention("myMichaels2HigherF");
    return t;
}

bool isFlat() {
    return notFour333() == 0;
}

}  // namespace

void overTheirMinorMichaelsRules(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    const bool decidedOnEntry = decided != 0;
    pass = 0;
    Reply reply(decided, pass, strain);
    const Terms t = readTerms();
    const char o = t.opening;
    const std::int32_t n = t.held;
    const bool longMinorFit = (o == kDiamondLetter && n >= 4) || (o == kClubLetter && n >= 5);
    const bool partnerPassed = partnerIsPassedHand();
    const bool partnersCall = g.callBidder == partnerLetter();

    // A1 The splinter in a short major.
    const bool majorVoid = spades() == 0 || hearts() == 0;
    const bool shortness = t.theirs == kUnset && !theirSideBidFlag()
                               ? hasVoid() || hasSingleton()
                               : majorVoid || spades() == 1 || hearts() == 1;
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") && !decidedOnEntry &&
        longMinorFit && g.combinedPoints >= 16 && !theirSideFlagFBit() &&
        t.openingBy != kDoubledMark && g.callLevel < '4' && t.openingLevel < '4' &&
        o < kHeartLetter && shortness) {
        reply.splinter();
        if (decided && g.newBidLevel == '4' && isMajorLetter(strain) && !hasVoid())
            g.newBidLevel = '3';
        return;
    }
    // A2 Both majors stopped, aces and a queen: ask.
    if (g.bidderHcp >= 20 && bothMajorsStopped() && aceCount() >= 2 && holdsAnyQueen() &&
        !slamAskUnsafe()) {
        reply.ask();
        return;
    }
    // A3 A weak raise with four trumps.
    if (g.bidderHcp >= 6 && g.bidderHcp <= 9 && n >= 4) {
        reply.bid(o);
        raiseOurHighestSuitBid(o);
        if (isMinorLetter(o) && g.combinedPoints >= 13 && g.callLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return;
    }
    // A4 The limit raise through their majors.
    const bool sixCardMinor = clubs() >= 6 || diamonds() >= 6;
    if (g.bidderHcp >= 10 && (n >= 4 || sixCardMinor)) {
        setOurSideFlagB();
        if (o == kDiamondLetter && n >= 4) {
            reply.bid(kSpadeLetter);
            raiseOurHighestSuitBid(kDiamondLetter);
            raiseAlert(g.alertLimitR, kAlertLimitRaise);
        } else if (o == kDiamondLetter) {
            reply.bid(kHeartLetter);
        } else if (o == kClubLetter && n >= 4) {
            reply.bid(kHeartLetter);
            raiseOurHighestSuitBid(kClubLetter);
            raiseAlert(g.alertLimitR, kAlertLimitRaise);
        } else if (o == kClubLetter) {
            reply.bid(kSpadeLetter);
        } else {
            reply.pass();
            decided = 1;
        }
        return;
    }
    // A5 Balanced with both majors stopped: notrump. Only while notrump can be bid below the
    // four level: over partner's four-level bid the cheapest notrump is 4NT, which is no
    // natural call (partner reads it as an ace ask or leaves it in); the later rules go on.
    if ((g.bidderPoints >= 10 || (g.bidderPoints == 9 && isFlat())) && bothMajorsStopped() &&
        isBalanced() && g.callLevel <= '3') {
        const bool cheapest = g.bidderPoints <= 11 || (g.bidderPoints == 12 && !isFlat());
        reply.bid(cheapest ? '1' : '3', kNotrumpLetter);
        return;
    }
    // A6 Four good cards in each major: double.
    if (g.bidderHcp >= 10 && bidStrainIsFirstSuitOrUnstopped() && bothMajorsStopped() &&
        spades() >= 4 && hearts() >= 4 && workRank(kSpades, 2) >= kTen &&
        workRank(kHearts, 2) >= kTen) {
        reply.penaltyDouble();
        return;
    }
    // A7 Five or more diamonds: the pre-emptive raise.
    if (o == kDiamondLetter && n >= 5) {
        reply.bid(n == 5 ? '4' : '5', kDiamondLetter);
        raiseOurHighestSuitBid(kDiamondLetter);
        return;
    }
    // A8 Long clubs: the pre-emptive raise.
    const bool acol = ourConvention("myACOLF");
    if (o == kClubLetter && (n >= 6 || (n == 5 && acol))) {
        char level = '4';
        if (n >= 7 || (n == 6 && acol)) level = '5';
        reply.bid(level, kClubLetter);
        raiseOurHighestSuitBid(kClubLetter);
        return;
    }
    // A9 Partner passed after our minor: the other minor.
    if (g.bidderHcp >= 16 && isMinorLetter(t.ownStrain) && g.callLevel == '2' &&
        g.callStrain > kDiamondLetter && !partnersCall && o == kNoStrain && partnerPassed &&
        clubs() > diamonds() && diamonds() >= 4 && !t.theirHigher) {
        reply.bid('1', t.ownStrain == kClubLetter ? kDiamondLetter : kClubLetter);
        return;
    }
    // A10 Partner passed, their major: a good new suit.
    const char savedA = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    const char unbid = unbidSuitFiveOrGoodFour();
    if (g.bidderPoints >= 16 && (isMajorLetter(savedA) || savedA == kNotrumpLetter) &&
        g.callLevel == '2' && !partnersCall && o == kNoStrain && partnerPassed && diamonds() >= 4 &&
        unbid != kNoStrain && !t.theirHigher) {
        reply.bid('1', unbid);
        return;
    }
    // A11 A major unstopped: the minor transfer strain, or its splinter.
    const char transfer = minorTransferStrain();
    if (g.bidderHcp >= 10 && !bothMajorsStopped() && transfer != kNoStrain &&
        (g.callLevel < '2' || partnersCall || !partnerPassed || !(g.callStrain > transfer))) {
        reply.bid('1', transfer);
        if (transfer == g.callStrain && transfer == t.theirs && !partnersCall &&
            g.callBidder != g.actingLetter &&
            theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) != kUnset) {
            reply.pass();
        }
        const bool longMajor = t.longest == kSpades || t.longest == kHearts;
        if (o != kNoStrain && ourConvention("mySplinterF") && g.callLevel == '2' &&
            (longMajor || g.bidderHcp > 12) && lengthOf(transfer) <= 1) {
            g.newBidLevel = lengthOf(transfer) == 0 ? '4' : '3';
            setJumpShift(transfer);
            g.auctionLetters[3] = g.actingLetter;
            g.auctionLetters[4] = transfer;
            raiseAlert(g.alertSplintB, kAlertSplinterBid);
            setOurSideGameForcing(1);
            raiseOurHighestSuitBid(transfer);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        }
        return;
    }
    // A12 Partner passed, a strong hand: an unbid five-card suit.
    const char unbidFive = chooseUnbidSuit();
    if (g.bidderHcp >= 16 && g.callLevel > '1' && !partnersCall && partnerPassed &&
        transfer < g.callStrain && unbidFive != kNoStrain) {
        reply.bid('1', unbidFive);
        return;
    }
    // A13 A fit with an honour: raise, higher with shortness.
    const bool shortSuit = hasSingleton() || hasVoid();
    if (g.combinedPoints >= 6 && cardOf(o, 2) >= kTen && longMinorFit && g.callLevel < '3') {
        char level = '1';
        if (g.combinedPoints >= 12 && shortSuit) {
            level = '5';
        } else if (g.combinedPoints >= 9 && shortSuit) {
            level = '4';
        }
        reply.bid(level, o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // A14, A15 A five-card other minor.
    if (o == kClubLetter && g.bidderPoints >= 6 && g.bidderPoints <= 10 && diamonds() >= 5 &&
        workRank(kDiamonds, 2) >= kTen) {
        reply.bid('1', kDiamondLetter);
        return;
    }
    if (o == kDiamondLetter && g.bidderPoints >= 6 && g.bidderPoints <= 10 && clubs() >= 5 &&
        workRank(kClubs, 2) >= kTen) {
        reply.bid('1', kClubLetter);
        return;
    }
    // A16, A17 A plain raise.
    if (o == kDiamondLetter && (n >= 5 || (n == 4 && g.combinedPoints >= 10))) {
        reply.bid('1', kDiamondLetter);
        raiseOurHighestSuitBid(kDiamondLetter);
        return;
    }
    if (o == kClubLetter && (n >= 6 || (n == 5 && g.combinedPoints >= 10))) {
        reply.bid('1', kClubLetter);
        raiseOurHighestSuitBid(kClubLetter);
        return;
    }
    // A18 Strong trumps behind them: double.
    const bool aceJack = cardOf(o, 1) == kAce && cardOf(o, 2) >= kJack;
    if (g.bidderHcp >= 13 && n >= 3 &&
        (aceJack || (enoughTricksInContractSuit() && lengthCoversCallLevel()))) {
        reply.penaltyDouble();
        return;
    }
    // A19 A flat hand with a weak four-card major: double.
    if (g.bidderHcp >= 10 && isFlat() && (spades() == 4 || hearts() == 4) &&
        workRank(kSpades, 2) < kJack && workRank(kHearts, 2) < kJack && isMinorLetter(o)) {
        reply.penaltyDouble();
        return;
    }
    // A20
    reply.pass();
}

void overTheirMajorMichaelsRules(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Reply reply(decided, pass, strain);
    const Terms t = readTerms();
    const char o = t.opening;
    const std::int32_t n = t.held;
    const char other = otherMajorOf(o);  // the other major than ours
    const std::int32_t longLength = longestSuitLength();
    const char longLetter = longestSuitLetter(t.longest);
    const bool oursIsMajorOrNotrump = isMajorLetter(o) || o == kNotrumpLetter;
    const bool bothPassed = isPassedHand() && partnerIsPassedHand();
    const bool theirSuitNamed = theirHighestSuitBid() != kNoStrain;
    const char singleton = suitWithLength(1);

    // B1 A fit and a low singleton: ask.
    if (g.combinedPoints >= 16 && hasSingleton() && !singletonHonourNotAce() && n >= 4 &&
        !slamAskUnsafe()) {
        reply.ask();
        raiseOurHighestSuitBid(o);
        return;
    }
    // B2 Partner passed, a good long suit of ours: bid it again.
    if (g.combinedPoints >= 16 && g.callLevel <= '2' && o == kNoStrain &&
        t.ownBy == g.actingLetter && longLength >= 6 && workRank(t.longest, 2) >= kTen) {
        reply.bid(t.ownStrain);
        return;
    }
    // B3 The splinter. The singleton's top card is read in the bidder's own hand (the hand
    // under evaluation): a bare ace or king is a stopper, not a splinter singleton. The held
    // cards of the seat under the cursor would name the same card only when the cursor is on
    // the bidder, and they are filled only when the play begins, so during the auction the
    // dealt hand being valued is the one read.
    const Rank singletonTop = workRank(strainIndex(singleton), 1);
    const bool splinterShape =
        (hasVoid() && n >= 4) || (!hasVoid() && hasSingleton() && singletonTop <= kQueen && n >= 4);
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") && !theirSideFlagFBit() &&
        oursIsMajorOrNotrump && t.openingBy != kDoubledMark && g.combinedPoints >= 12 &&
        splinterShape && !bothPassed && !theirSuitNamed) {
        reply.splinter();
        return;
    }
    // B4 The limit raise through the other major.
    if (ourConvention("myLmtRF") && !theirSideFlagFBit() && oursIsMajorOrNotrump &&
        t.openingBy != kDoubledMark && g.bidderHcp >= 10 && g.bidderHcp <= 12 && n >= 4 &&
        !bothPassed && !theirSuitNamed) {
        reply.bid(o == kSpadeLetter ? kHeartLetter : kSpadeLetter);
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        raiseOurHighestSuitBid(t.ownStrain);
        setOurSideFlagB();
        return;
    }
    // B5 A long suit of our own, short in their major: noted, the rules from B8 may replace it.
    bool fromB8 = false;
    if (g.combinedPoints >= 13 && n <= 3 && longLength >= 6 &&
        longLength + playingTricksLongSuit() >= 9 && lengthOf(t.otherMajor) <= 2) {
        strain = longLetter;
        g.newBidLevel = '1';
        setOurSideFlagB();
        fromB8 = true;
    }
    if (!fromB8) {
        // B6 Support and short in their major: double.
        if (g.combinedPoints >= 13 && n >= 3 && lengthOf(t.otherMajor) <= 2) {
            reply.penaltyDouble();
            return;
        }
        // B7 Partner's major stopped: notrump.
        if (t.ownBy != g.actingLetter && g.bidderHcp >= 14 &&
            ((t.ownStrain == kHeartLetter && stop(kSpades)) ||
             (t.ownStrain == kSpadeLetter && stop(kHearts))) &&
            !hasVoid()) {
            reply.bid(g.bidderHcp < 19 ? '1' : '3', kNotrumpLetter);
            return;
        }
    }
    // B8 A five-card minor.
    if (!t.theirHigher && g.bidderPoints >= 10 && (clubs() >= 5 || diamonds() >= 5) &&
        t.losers >= 10 && t.losers <= 12) {
        char minor = kClubLetter;
        if (t.longest != 0) {
            minor = longLetter;
        } else if (equalTwoSuiterTopSuit() != '0') {
            minor = equalTwoSuiterTopSuit();
        } else if (diamonds() >= 5) {
            minor = kDiamondLetter;
        }
        reply.bid('1', minor);
        setOurSideFlagB();
        return;
    }
    const bool fitRange =
        g.combinedPoints >= 9 && g.combinedPoints <= 12 && n >= 3 && t.ownStrain >= kHeartLetter;
    // B9 Top and bottom over our major: five clubs.
    if (t.theirHigher && (isMajorLetter(g.callStrain) || g.callStrain == kNotrumpLetter) &&
        clubs() >= 5 && !fitRange) {
        reply.bid('1', kClubLetter);
        setOurSideFlagB();
        return;
    }
    if (!fitRange) {
        const bool otherMajorTests = g.bidderPoints >= 10 && bidStrainIsFirstSuitOrUnstopped() &&
                                     otherMajorLengthForLevel() && otherMajorQualityForLevel();
        // B10 Length in the other major: double.
        if (!t.theirHigher && otherMajorTests) {
            reply.penaltyDouble();
            return;
        }
        // B11 Short in partner's major, their major and a minor held: double.
        const bool goodSpades = spades() >= 5 && workRank(kSpades, 1) >= kJack;
        const bool goodHearts = hearts() >= 5 && workRank(kHearts, 1) >= kJack;
        if (n <= 1 && g.bidderPoints >= 9 &&
            ((t.ownStrain == kHeartLetter && goodSpades && stop(kDiamonds)) ||
             (t.ownStrain == kSpadeLetter && goodHearts && stop(kClubs)))) {
            reply.penaltyDouble();
            return;
        }
        // B12 Top and bottom, length in the other major: double.
        if (t.theirHigher && otherMajorTests) {
            reply.penaltyDouble();
            return;
        }
        // B13 Short in partner's major, their major held with diamonds stopped: double.
        if (n <= 1 && g.bidderPoints >= 9 &&
            ((t.ownStrain == kSpadeLetter && goodHearts) ||
             (t.ownStrain == kHeartLetter && goodSpades)) &&
            stop(kDiamonds)) {
            reply.penaltyDouble();
            return;
        }
    }
    // The raise level: game with shortness in the other major or six trumps.
    const bool shortOther = suitWithLength(0) == other || suitWithLength(1) == other;
    auto raiseLevel = [&]() -> char {
        if (g.bidderPoints < 10 && shortOther) return '4';
        if (n >= 6) return '4';
        if (n <= 4) return '1';
        return ourConvention("myACOLF") ? '1' : '4';
    };
    if (!fitRange) {
        // B14 Four trumps: raise.
        if (g.combinedPoints >= 6 && n >= 4) {
            reply.bidMarked(g.bidderPoints < 10 && shortOther ? '4' : '1', o);
            raiseOurHighestSuitBid(o);
            return;
        }
        // B15 Partner passed and a long suit: our suit again.
        if (g.bidderPoints >= 19 && longLength >= 6 && o == kNoStrain && g.callLevel < '4') {
            reply.bid('1', t.ownStrain);
            return;
        }
        // B16 Not enough for a raise.
        if (g.combinedPoints < 13 || n < 3 || t.ownStrain < kHeartLetter ||
            ourConvention("myACOLF")) {
            reply.pass();
            return;
        }
        // B17
        reply.bid(raiseLevel(), o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // B18 A three-card fit and 9 to 12.
    reply.bidMarked(raiseLevel(), o);
    raiseOurHighestSuitBid(o);
}
