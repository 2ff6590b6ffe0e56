#include "engine/bidding/framework/third_call_rebids.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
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

// The terms read at entry.
struct Terms {
    std::int32_t longest = 0;  // L
    std::int32_t length = 0;   // #L
    char longLetter = 't';     // Ls
    char lastLevel = ' ';      // LC
    char lastStrain = 'b';
    char lastBy = ' ';
    std::int32_t held = 0;  // N
    char theirs = ' ';      // TS
    char theirLevel = ' ';  // TB
    char theirStrain = ' ';
    char ownStrain = 'b';        // OB.str
    char twoSuiter = '0';        // E
    char twoSuitBid = '0';       // T2
    char otherFive = '0';        // O
    std::int32_t losers = 0;     // LTC
    std::int32_t tricks = 0;     // PT + #L
    bool strongContext = false;  // P
    bool benjamin = false;
    bool range15 = false;  // T15
    char actor = '0';
    char partner = '0';
};

Rank longCard(const Terms& t, std::int32_t k) {
    return workRank(t.longest, k);
}

bool lastCallIs(const Terms& t, char level, char strain) {
    return t.lastLevel == level && t.lastStrain == strain;
}

// No five-card major, and balanced or 5-4-2-2.
bool notrumpRangeShape() {
    return cardOf(kSpadeLetter, 5) == kNoCard && cardOf(kHeartLetter, 5) == kNoCard &&
           (isBalanced() || notFive422() == 0);
}

// The grand-slam force in partner's suit, noted for the asker.
void grandSlamForce(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    out.choose('5', kNotrumpLetter);
    g.callAlertFlags[kAlertGrandSlamForceLetter] = t.actor;
    raiseOurHighestSuitBid(t.lastStrain);
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
}

// A refusal: no call, and decided left as it is.
void refuse() {
    sharedGlobal().keepContractMark = 1;
}

bool currentByOpponent(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != t.partner && g.callBidder != t.actor && g.callBidder != kDoubledMark;
}

// T.18 Partner passed our strong club opening's game: place it or double.
void passedGameRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    // T.18a A long suit with the queen third.
    if (t.theirLevel > '3' && (t.theirLevel == '4' || t.theirs < t.longLetter) && t.length >= 7 &&
        longCard(t, 3) == kQueen) {
        out.choose(t.longLetter);
        return;
    }
    // T.18b A void in their suit and a long suit.
    if (t.theirLevel == '4' && currentByOpponent(t) && t.length >= 6 && t.tricks >= 9 &&
        suitWithLength(0) == g.callStrain) {
        g.auctionCharC = t.actor;
        out.choose(t.longLetter);
        return;
    }
    // T.18c Their high call and a light hand: no call.
    if (t.theirLevel > '3' && currentByOpponent(t) && g.bidderHcp < 16) {
        out.stop();
        return;
    }
    // T.18d Their high call: double.
    if (t.theirLevel > '3') {
        out.penaltyDouble();
        return;
    }
    // T.18e Slam with a suit to play and shortness in theirs; else our own suit.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    const bool suitToPlay =
        (t.length >= 6 && t.longest >= 1 && longCard(t, 3) >= kJack) ||
        (t.twoSuiter != '0' && (cardOf(t.twoSuiter, 3) >= kQueen || cardOf(unbid, 3) >= kQueen));
    const bool shortInTheirs = (hasVoid() && suitWithLength(0) == t.theirs) ||
                               (hasSingleton() && suitWithLength(1) == t.theirs);
    if (g.combinedPoints >= 29 && aceCount() >= 2 && suitToPlay && shortInTheirs) {
        char slamSuit = t.longLetter;
        if (t.longest == 0) slamSuit = cardOf(t.twoSuiter, 3) >= kQueen ? t.twoSuiter : unbid;
        out.choose('6', slamSuit);
        return;
    }
    char own = kNoStrain;
    if (!suggestOwnSuitRebid(own)) {
        refuse();
        return;
    }
    out.choose('1', own);
}

// T.19 Their four-level call over our strong club: our long suit by strength.
void fourLevelCompetition(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    out.choose(t.longLetter);
    if (g.callLevel < '6') {
        if (hasVoid() && suitWithLength(0) == t.theirs && aceCount() == 3 && t.length >= 6 &&
            t.tricks >= 10) {
            g.newBidLevel = '6';
            return;
        }
        if (g.callLevel == '4' && g.callStrain < t.longLetter) {
            g.newBidLevel = '5';
            setJumpShift(t.longLetter);
            return;
        }
        const bool bothSpades = t.theirStrain == kSpadeLetter && t.twoSuitBid == kSpadeLetter;
        if (g.callLevel == '4' && isMajorLetter(t.theirStrain) &&
            (t.twoSuiter != '0' || (t.twoSuitBid != '0' && !bothSpades))) {
            out.choose(kNotrumpLetter);
            g.auctionFlagD = 1;
            if (partnerIsPassedHand() && rhoPassedSinceMyBid()) g.auctionCharC = t.actor;
            copyBidFlagToOurSide();
            return;
        }
    }
    g.newBidLevel = '1';
}

// T.21 A long suit in the strong-two context over their call.
void longSuitInCompetition(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const bool goodSuit = longCard(t, 1) >= kQueen && longCard(t, 2) >= kTen;
    // T.21a A strong six-card suit at the three level.
    if (g.callLevel == '3' && g.bidderHcp >= 21 && t.length >= 6 && g.combinedPoints >= 23 &&
        goodSuit) {
        out.choose(t.longLetter);
        return;
    }
    // T.21b Enough tricks at the three level.
    if (g.callLevel == '3' && t.length >= 6 && g.combinedPoints >= 22 &&
        (t.tricks >= 11 || (g.callStrain < t.longLetter && t.tricks >= 10))) {
        out.choose(t.longLetter);
        return;
    }
    // T.21c A seven-card suit at the four level after partner's pass.
    if (g.callLevel == '4' && t.length >= 7 && t.lastStrain == kNoStrain && t.tricks >= 11 &&
        goodSuit) {
        out.choose(t.longLetter);
        if (isMinorLetter(t.longLetter)) {
            g.newBidLevel = '5';
            if (g.callStrain < t.longLetter) setJumpShift(t.longLetter);
        }
        return;
    }
    // T.21d A six-card suit, short in theirs, after partner's pass.
    if (g.callLevel == '4' && g.callBidder != kDoubledMark && t.lastStrain == kNoStrain &&
        t.length >= 6 && t.tricks >= 10 && t.longLetter != t.theirs && longCard(t, 2) >= kJack &&
        t.theirs != kUnset && cardOf(t.theirs, 2) == kNoCard) {
        out.choose(t.longLetter);
        return;
    }
    // T.21e (1) Values for defence: double. Over our side's bid that an opponent has doubled
    // (partner's, or our own after partner's pass) the call recorded is the redouble, and it
    // is made; over a contract partner has doubled there is no double or redouble to make,
    // and the rule does not apply.
    const bool midRange = (isMajorLetter(t.longLetter) && g.bidderHcp >= 20 && g.bidderHcp <= 24) ||
                          (isMinorLetter(t.longLetter) && g.bidderHcp <= 27);
    if (notFour333() != 0 && midRange && (t.theirs == kUnset || cardOf(t.theirs, 2) != kNoCard) &&
        doubleIsLegalNow()) {
        if (t.lastStrain == kNoStrain) recordDouble();
        recordDoubleOrRedouble();
        out.decided() = 1;
        return;
    }
    // (2) A seven-card suit and a void in theirs.
    if (t.longLetter != t.theirs && g.callLevel == '4' && t.length >= 7 &&
        t.lastStrain == kNoStrain && t.tricks >= 10 && goodSuit && cardOf(t.theirs, 1) == kNoCard &&
        isSuitLetter(t.theirs)) {
        out.choose(t.longLetter);
        return;
    }
    // (3) Too high.
    if (g.callLevel > '4') {
        refuse();
        return;
    }
    // (4) A strong suit with the minors stopped over their 2NT.
    if (t.lastStrain == kNoStrain && g.bidderHcp >= 25 && t.longLetter != t.theirs &&
        t.tricks >= 10 && goodSuit && !isMajorLetter(t.theirs) && suitStopper(kClubs) &&
        suitStopper(kDiamonds) && t.theirLevel == '2' && t.theirStrain == kNotrumpLetter) {
        out.choose(t.longLetter);
        return;
    }
    // (5) No room or no values.
    if (g.callLevel > '3' || g.callBidder == t.partner || g.callBidder == kDoubledMark ||
        g.bidderHcp < 25) {
        refuse();
        return;
    }
    // (6) Their suit, playing strength, shortness or a minor unstopped: no call.
    const bool minorUnstopped = !suitStopper(kClubs) || !suitStopper(kDiamonds);
    if (t.longLetter == t.theirs || t.tricks >= 10 || hasVoid() || minorUnstopped ||
        t.theirLevel < '2' || !checkTheirTransferOrBrozel(true)) {
        refuse();
        return;
    }
    // (7) Notrump.
    out.choose(kNotrumpLetter);
}

// The same clubs-versus-aces test of T.26b for partner's suit.
bool acesForPartnersSuit(const Terms& t) {
    const std::int32_t aces = aceCount();
    const bool king = kingFirstOrSecond(strainIndex(t.lastStrain));
    if (t.lastStrain == kClubLetter) return aces >= 3 || (aces == 2 && king);
    return aces >= 2 || (aces == 1 && king);
}

// T.23 to T.25 Hands without a two-suiter. Returns after a decision or none.
void noTwoSuiterRules(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool lowSingleton = hasSingleton() && !singletonHonourNotAce();
    // T.23 Partner's notrump and a minor: ask with the slam switches suspended.
    if (t.lastStrain == kNotrumpLetter && g.bidderPoints >= 25 && t.length <= 7 &&
        isMinorLetter(t.longLetter)) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        out.chooseAsk();
        return;
    }
    // T.23b Four trumps, the aces and 27: the grand-slam force.
    if (t.lastStrain != kNotrumpLetter && g.combinedPoints >= 27 && t.held >= 4 &&
        !t.strongContext && cardOf(t.lastStrain, 2) <= kJack &&
        (aces == 4 || (aces == 3 && cardOf(t.lastStrain, 1) >= kQueen))) {
        grandSlamForce(t, out);
        return;
    }
    // T.24 A balanced 24 with the aces: six or seven notrump.
    const bool balancedSlam =
        !t.strongContext && t.lastStrain != kNoStrain && g.bidderPoints >= 24 &&
        (aces == 4 || (aces == 3 && (hasVoid() || hasSingleton() || hasKingHeadedSuit()))) &&
        isBalanced() && !partnerHasDoubled();
    if (balancedSlam) {
        if (!isMajorLetter(t.lastStrain) || t.held < 3) {
            out.choose(g.bidderPoints >= 27 ? '7' : '6', kNotrumpLetter);
            return;
        }
    } else if (t.lastStrain == kClubLetter && g.callLevel <= '3' && isBalanced()) {
        // T.24b Balanced over partner's clubs: notrump.
        out.choose('1', kNotrumpLetter);
        return;
    }
    // T.25a Four aces and 24: ask.
    if ((t.lastLevel > '2' || t.lastStrain != kDiamondLetter) && g.callLevel < '5' &&
        g.bidderHcp >= 24 && t.held >= 3 && aces == 4 && t.theirs != kUnset && !hasVoid()) {
        raiseOurHighestSuitBid(t.lastStrain);
        out.chooseAsk();
        return;
    }
    // T.25b Support, two aces and a low singleton: ask.
    if (t.lastLevel > '2' && t.lastStrain != kNotrumpLetter && t.theirs != kUnset && t.held >= 3 &&
        aces >= 2 && g.bidderHcp >= 20 && lowSingleton && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(t.lastStrain);
        out.chooseAsk();
        return;
    }
    // T.25c Support for partner's suit: raise.
    if (!t.strongContext && t.held >= 3 && t.lastStrain != kNotrumpLetter &&
        t.lastBy != kDoubledMark) {
        out.choose('1', t.lastStrain);
        raiseOurHighestSuitBid(t.lastStrain);
        return;
    }
    // T.25d Partner's three-level minor and 23: 3NT.
    if ((lastCallIs(t, '3', kClubLetter) || lastCallIs(t, '3', kDiamondLetter)) &&
        g.bidderPoints >= 23) {
        out.choose('3', kNotrumpLetter);
        return;
    }
    const bool twoNotrump = lastCallIs(t, '2', kNotrumpLetter);
    const bool slamValues =
        g.combinedPoints >= 24 || (g.combinedPoints >= 20 && (hasSingleton() || hasVoid()));
    // T.25e Partner's 2NT: the two-suiter's suit at the three level.
    if (twoNotrump && t.twoSuitBid != '0' && t.twoSuitBid != t.theirs && longCard(t, 2) >= kQueen &&
        slamValues) {
        out.choose('3', t.twoSuitBid);
        return;
    }
    // T.25f Partner's 2NT and a good six-card suit: ask.
    if (twoNotrump && t.length >= 6 && longCard(t, 2) >= kQueen && slamValues) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        out.chooseAsk();
        return;
    }
    // T.25g Partner's 2NT, long clubs and a four-card major: Stayman.
    if (twoNotrump && g.callLevel == '2' && t.length >= 5 && t.longest == kClubs &&
        (lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4) && slamValues) {
        out.choose(kClubLetter);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        return;
    }
    // T.25h Support for partner's minor and 20: raise.
    if (!t.strongContext && (g.curSuit == kClubs || g.curSuit == kDiamonds) && g.callLevel < '4' &&
        (t.held >= 4 || (t.held == 3 && cardOf(t.lastStrain, 1) >= kQueen)) &&
        g.combinedPoints >= 20) {
        out.choose(t.lastStrain);
        raiseOurHighestSuitBid(t.lastStrain);
        return;
    }
    // T.25i A balanced 23-24: notrump.
    if (!t.strongContext && g.bidderHcp >= 23 && g.bidderHcp <= 24 && g.callLevel == '2' &&
        g.callStrain != kNotrumpLetter && isBalanced() && t.held <= 2) {
        out.choose(kNotrumpLetter);
        return;
    }
    // T.25j Partner passed, a shapely 23 with shortness in theirs: cue-bid their suit.
    if (g.bidderHcp >= 23 && g.callLevel < '5' && t.theirs != kUnset && g.callBidder != t.actor &&
        g.callStrain != kNotrumpLetter && t.lastStrain == kNoStrain &&
        ((isFiveFourWithVoid() && cardOf(t.theirs, 1) == kNoCard) ||
         (notFour441() == 0 && cardOf(t.theirs, 2) == kNoCard && !singletonHonourNotAce()))) {
        out.choose(t.theirs);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return;
    }
    // T.25k A strong balanced hand: notrump.
    if ((t.strongContext && t.lastStrain <= kDiamondLetter && g.callLevel <= '3' &&
         t.theirs == kUnset && g.bidderHcp >= 22 && notFour333() == 0) ||
        (t.theirs != kUnset && g.bidderHcp >= 22 && t.lastBy == kDoubledMark &&
         t.theirs != kNotrumpLetter && g.callLevel <= '3' && g.callBidder == kDoubledMark &&
         isBalanced() && checkTheirTransferOrBrozel(true))) {
        out.choose('1', kNotrumpLetter);
        return;
    }
    // T.25l After a double and a lead-directing mark: a new suit.
    if (g.callBidder == kDoubledMark && g.auctionFlagG && t.length == 0) {
        chooseLongestUnnamedSuit(out.decided(), out.strain());
    }
}

// T.26 The general choice.
void generalChoice(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool unsafe = slamAskUnsafe();
    // T.26a Five trumps and shortness in theirs: six.
    const char voidSuit = suitWithLength(0);
    const char singleton = suitWithLength(1);
    if (t.held >= 5 && g.combinedPoints >= 20 && t.theirs != kUnset && !t.strongContext &&
        aces >= 1 &&
        ((voidSuit == t.theirs && (hasTwoVoids() || hasSingleton())) ||
         (singleton == t.theirs && (hasVoid() || hasTwoOrMoreSingletons())))) {
        out.choose('6', t.lastStrain);
        raiseOurHighestSuitBid(t.lastStrain);
        return;
    }
    // T.26b Five trumps, a low singleton and the aces: ask.
    const bool ownLongSuit = t.length >= 6 && t.longest != g.curSuit && t.tricks >= 10;
    if (isSuitLetter(t.lastStrain) && t.held >= 5 && !ownLongSuit && !t.strongContext &&
        hasSingleton() && !singletonHonourNotAce() && acesForPartnersSuit(t)) {
        raiseOurHighestSuitBid(t.lastStrain);
        out.chooseAsk();
        return;
    }
    // T.26c The suit choice.
    const bool askable = g.combinedPoints >= 24 && !unsafe;
    auto raisePartner = [&]() {
        out.strain() = t.lastStrain;
        raiseOurHighestSuitBid(t.lastStrain);
        if (askable) out.chooseAsk();
    };
    if (((t.length <= 5 && t.held >= 4) ||
         (t.length >= 6 && isMajorLetter(t.lastStrain) && t.held >= 4)) &&
        cardOf(t.lastStrain, 2) >= kJack && !t.strongContext) {
        raisePartner();
        return;
    }
    if (isMinorLetter(t.longLetter) && !t.strongContext && t.otherFive > t.longLetter &&
        t.length >= 6 && longCard(t, 4) == kJack && cardOf(t.otherFive, 3) <= kJack) {
        out.strain() = t.longLetter;
        return;
    }
    const bool otherLongEnough =
        (t.otherFive == kSpadeLetter && t.length < lengthOfSuit(kSpades) + 2) ||
        (t.otherFive == kHeartLetter && t.length < lengthOfSuit(kHearts) + 2);
    if (isMinorLetter(t.longLetter) && !t.strongContext && isMajorLetter(t.otherFive) &&
        cardOf(t.otherFive, 2) >= kJack && otherLongEnough && longCard(t, 3) != kQueen) {
        out.strain() = t.otherFive;
        return;
    }
    if (t.length == 5 && t.held >= 3 && isMajorLetter(t.longLetter) && !t.strongContext &&
        longCard(t, 2) >= kJack && (t.held >= 5 || theirSeatMark() == kUnset)) {
        raisePartner();
        return;
    }
    if (t.length == 5 && t.held >= 3 && isMinorLetter(t.longLetter) && !t.strongContext &&
        isMajorLetter(t.lastStrain)) {
        raisePartner();
        return;
    }
    if (t.longest != 0) {
        out.strain() = t.longLetter;
    } else if (t.twoSuiter != '0') {
        out.strain() = t.twoSuiter;
    }
}

// T.27 The closing adjustments of the chosen strain and level.
void closingAdjustments(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    char& strain = out.strain();
    const std::int32_t aces = aceCount();
    const bool shortness = hasVoid() || hasSingleton();
    // 1. The level after partner's double of their call, or the game force.
    if (t.lastBy != kDoubledMark || strain == kNoStrain || t.theirs == kUnset ||
        g.combinedPoints < 26 || g.combinedPoints > 31) {
        setOurSideGameForcing(1);
    } else if (g.combinedPoints >= 28 && cardOf(strain, 5) == kTen && g.callLevel >= '4' &&
               shortness && aces >= 3) {
        g.newBidLevel = '6';
    } else if ((g.combinedPoints >= 29 && isMinorLetter(strain)) ||
               (g.combinedPoints >= 28 && g.callLevel >= '4' && shortness)) {
        g.newBidLevel = '5';
    } else if (t.length >= 8 || t.tricks >= 11) {
        g.newBidLevel = '4';
    } else {
        g.newBidLevel = '1';
    }
    // 2. No side suit: notrump or a jump in the long minor; else the long suit or partner's.
    if (findSuitWithHonourAndLength() == 0 && t.lastBy != kDoubledMark && t.strongContext) {
        const bool noSlamShape = t.length < 6 || longCard(t, 3) < kTen || !hasSingleton() ||
                                 aces < 3 || singletonHonourNotAce();
        if (g.callLevel < '4' && g.bidderPoints >= 23 && g.bidderPoints <= 25 && t.length <= 6 &&
            isMinorLetter(t.longLetter) && !hasVoid() && noSlamShape) {
            g.newBidLevel = '2';
            strain = kNotrumpLetter;
        } else if (!(t.length >= 8 && longCard(t, 3) == kQueen && g.callLevel <= '3' &&
                     isMinorLetter(t.longLetter))) {
            g.newBidLevel = '1';
            clearOurSideFlagB();
            setOurSideGameForcing(0);
            g.callAlertFlags[kAlertBlackwood] = 0;
        } else {
            g.newBidLevel = static_cast<char>(g.callLevel + 1);
            // One level more for diamonds or for a strain below the current call's, and for
            // clubs as well ("diamonds or below"): the bid is marked as a jump, and clubs one
            // level above the current call would always be the cheapest club bid, never a jump.
            if (strain <= kDiamondLetter || strain < g.callStrain) ++g.newBidLevel;
            setOurJumpBid();
            const bool relay = (lastCallIs(t, '2', kDiamondLetter) && !t.benjamin) ||
                               (lastCallIs(t, '2', kHeartLetter) && t.benjamin);
            if (!relay) raiseOurHighestSuitBid(t.longLetter);
        }
    } else if (t.longest >= 1) {
        if (t.lastStrain < t.longLetter && t.held <= 2 && longCard(t, 2) >= kJack &&
            longCard(t, 5) != kNoCard && !t.strongContext && g.callLevel < '4') {
            strain = t.longLetter;
        } else if (isMinorLetter(t.longLetter)) {
            const bool notrumpShape =
                ((t.lastStrain < kHeartLetter &&
                  (t.length < 5 || t.held >= 3 || longCard(t, 3) < kJack)) ||
                 (isStrainChar(t.theirs) && g.callLevel == '2' && cardOf(t.theirs, 1) == kAce)) &&
                t.held <= 3 && !t.strongContext && t.length <= 5 && g.callLevel < '4';
            const bool letterAsker =
                g.auctionLetterPair[1] == t.actor || g.auctionLetterPair[2] == t.actor;
            if (notrumpShape) {
                strain = kNotrumpLetter;
            } else if (t.lastStrain >= kHeartLetter && t.held >= 4 && !letterAsker &&
                       (t.length < 6 || t.tricks < 10)) {
                strain = t.lastStrain;
                raiseOurHighestSuitBid(t.lastStrain);
            }
        }
    }
    // 3. A jump in a long suit of our own.
    const bool clubsOverThreeDiamonds = t.longest == kClubs && lastCallIs(t, '3', kDiamondLetter) &&
                                        !t.strongContext && strain < kDiamondLetter;
    if (t.theirs == kUnset && strain != t.lastStrain && !clubsOverThreeDiamonds &&
        ((t.length >= 8 && longCard(t, 2) == kKing) ||
         (t.length >= 7 && longCard(t, 3) == kQueen))) {
        raiseOurHighestSuitBid(strain);
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        if (strain <= t.lastStrain) ++g.newBidLevel;
        if (strain == kClubLetter) {
            setOurJumpBid();
        } else {
            setJumpShift(strain);
        }
    }
    // 4. A balanced minor-suit hand in the notrump range: notrump.
    const bool range = (g.bidderHcp >= 23 && g.bidderHcp <= 24) ||
                       (t.range15 && g.bidderHcp >= 22 && g.bidderHcp <= 24);
    if (!t.strongContext && isMinorLetter(strain) && t.longest >= 1 && longCard(t, 3) == kQueen &&
        g.callLevel == '2' && range && notrumpRangeShape()) {
        out.choose('1', kNotrumpLetter);
        return;
    }
    // 5. A void in their suit, three aces and partner's king: six in partner's suit.
    if (!t.strongContext && strain != t.lastStrain && g.callLevel > '3' &&
        t.longLetter != t.lastStrain && currentByOpponent(t) && t.length <= 6 &&
        (t.longest == 0 || longCard(t, 3) < kQueen) && g.combinedPoints >= 28 && hasVoid() &&
        suitWithLength(0) == t.theirs && aces == 3 && cardOf(t.lastStrain, 2) == kKing &&
        t.held >= 3 && (t.lastStrain != kDiamondLetter || t.lastLevel > '2')) {
        out.choose('6', t.lastStrain);
        raiseOurHighestSuitBid(t.lastStrain);
        return;
    }
    // 6. Partner passed in the strong context over their call: the four level.
    if (t.strongContext && t.lastStrain == kNoStrain && g.callLevel < '4' && currentByOpponent(t) &&
        g.combinedPoints >= 28 && aces >= 3 && cardOf(strain, 3) >= kJack &&
        checkTheirTransferOrBrozel(true)) {
        g.newBidLevel = '4';
    }
    // 7.
    out.decided() = 1;
}

}  // namespace

void thirdCallRebidRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    RuleOutcome out(decided, strain);
    Terms t;
    t.longest = longestSuit();
    t.length = longestSuitLength();
    t.longLetter = longestSuitLetter(t.longest);
    t.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.lastBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    selectOurLastCallSuit(t.held);
    t.theirs = theirLastBidStrain();
    t.theirLevel = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    t.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    CallChars ownBid{};
    ourLastBid(ownBid);
    t.ownStrain = ownBid[kCallStrain];
    t.twoSuiter = equalTwoSuiterTopSuit();
    t.twoSuitBid = twoSuiterBidSuit();
    t.otherFive = firstOtherFiveCardSuit();
    t.losers = losingTrickCount();
    t.tricks = playingTricksLongSuit() + t.length;
    t.strongContext = partnerBidMeaning();
    t.benjamin = ourConvention("myBenjF");
    t.range15 = ourConvention("myT15_17");
    t.actor = g.actingLetter;
    t.partner = partnerLetter();
    const std::int32_t aces = aceCount();
    const bool relayDiamonds = (t.lastStrain == kDiamondLetter && !t.benjamin) ||
                               (t.lastStrain == kHeartLetter && t.benjamin);

    // T.1 Our strong 2C and partner's 2D relay under Benjamin twos: the strong-two rebid. A call
    // decided by it, or before this rule set was asked, stands.
    if (t.theirs == kUnset && t.benjamin && lastCallIs(t, '2', kDiamondLetter) &&
        t.ownStrain == kClubLetter) {
        strongTwoOpenerRebid(decided, strain);
    }
    if (decided) return;
    // T.2 Partner's three-level double of their three-level call: their suit with shortness,
    // else our long suit or notrump.
    if (t.theirs != kUnset && t.lastBy == kDoubledMark && t.lastLevel == '3' &&
        g.callLevel == '3' && t.theirLevel == '3') {
        if (cardOf(t.theirs, 2) == kNoCard && (notFour441() == 0 || isFiveFourWithVoid())) {
            out.choose(t.theirs);
            setOurSideFlagB();
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        } else {
            out.choose(t.length > 0 ? t.longLetter : kNotrumpLetter);
        }
        return;
    }
    // T.3 Four trumps, a solid long suit and a void in theirs: the grand-slam force.
    if (t.lastStrain != kNotrumpLetter && !g.levelBasic && t.longest >= 1 && t.held >= 4 &&
        !t.strongContext && g.combinedPoints >= 25 && cardOf(t.lastStrain, 2) >= kJack &&
        cardOf(t.lastStrain, 3) != kQueen && t.theirs != kUnset && longCard(t, 3) == kQueen &&
        cardOf(t.theirs, 1) == kNoCard) {
        grandSlamForce(t, out);
        return;
    }
    // T.4 The strong balanced hand in the notrump range: notrump.
    const bool ntPoints =
        g.bidderPoints == 23 || g.bidderPoints == 24 ||
        (t.range15 && (g.bidderPoints == 22 || (g.bidderPoints == 21 && notFour333() == 0)));
    if (t.strongContext && g.callLevel < '4' && ntPoints && notrumpRangeShape()) {
        out.choose('1', kNotrumpLetter);
        return;
    }
    // T.5 After the negative relay, a balanced 25 with few losers: slam in notrump.
    if (relayDiamonds && g.bidderPoints >= 25 && t.losers <= 2 && isBalanced()) {
        out.choose(t.losers == 0 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // T.6 After the relay, their call in our long suit (their notrump when no suit is longest):
    // double.
    if (relayDiamonds && t.theirs != kUnset && t.theirs == t.longLetter) {
        out.penaltyDouble();
        return;
    }
    // T.7 A balanced 25-27 with a minor: 3NT.
    if (t.strongContext && g.bidderHcp >= 25 && g.bidderHcp <= 27 && !hasVoid() &&
        !hasSingleton() && (t.length < 6 || (t.length == 6 && longCard(t, 3) != kQueen)) &&
        (t.longest == kClubs || t.longest == kDiamonds)) {
        out.choose('3', kNotrumpLetter);
        return;
    }
    // T.8 Partner's notrump, a long suit and two aces: ask.
    if ((g.callLevel < '4' || (g.callLevel == '4' && !ourConvention("myGerberF"))) &&
        t.lastStrain == kNotrumpLetter && t.length >= 6 && g.callBidder != t.partner &&
        (g.bidderHcp >= 23 || (g.bidderHcp >= 18 && hasSingleton() && !singletonHonourNotAce())) &&
        aces >= 2) {
        out.chooseAsk();
        return;
    }
    // T.9, T.10 Partner's notrump.
    if (t.lastStrain == kNotrumpLetter) {
        // T.9 Our long suit, game-forcing.
        if ((t.length >= 5 && t.longest != kClubs) || t.twoSuiter != '0') {
            out.strain() = t.longest == 0 ? t.twoSuiter : t.longLetter;
            setOurSideGameForcing(1);
            if (g.callBidder != t.partner && g.callLevel == '4' && hasVoid() && g.bidderHcp >= 21 &&
                t.length >= 6 && (aces == 3 || (aces == 2 && kingFirstOrSecond(t.longest)))) {
                g.newBidLevel = '6';
            }
            decided = 1;
            return;
        }
        // T.10 Both majors: Stayman.
        if (lengthOfSuit(kSpades) == 4 && lengthOfSuit(kHearts) == 4) {
            out.choose(kClubLetter);
            markSideUsedStayman();
            setOurSideGameForcing(1);
            return;
        }
    }
    // T.11 to T.19 Partner passed.
    if (t.lastStrain == kNoStrain) {
        const bool theirSuit = isSuitLetter(t.theirs);
        // T.11 A strong hand, short in theirs with the aces.
        if (t.longest >= 1 && g.bidderPoints >= 23 && theirSuit &&
            ((aces == 3 && cardOf(t.theirs, 1) == kNoCard) ||
             (aces == 4 && cardOf(t.theirs, 2) == kNoCard))) {
            out.choose(g.levelAdvanced && longCard(t, 3) == kQueen ? '6' : '1', t.longLetter);
            return;
        }
        // T.12 A five-level contract, theirs or doubled, and a solid suit: six.
        if (theirSuit && g.combinedPoints >= 28 && g.callLevel == '5' && g.callBidder != t.actor &&
            g.callBidder != t.partner && t.length >= 6 && longCard(t, 3) == kQueen &&
            t.losers <= 2) {
            out.choose('6', t.longLetter);
            return;
        }
        const bool voidInTheirs = hasVoid() && suitWithLength(0) == t.theirs;
        // T.13 Their four-level call, great strength and shortness in theirs: six.
        if (t.length >= 5 && theirSuit && g.callLevel == '4' && g.combinedPoints >= 32 &&
            t.tricks >= 9 &&
            ((cardOf(t.theirs, 3) == kNoCard && checkTheirJacobyTransfer(true)) || voidInTheirs)) {
            out.choose('6', t.longLetter);
            return;
        }
        // T.14 A long major and shortness in theirs: bid it.
        if (theirSuit && t.length >= 5 && isMajorLetter(t.longLetter) &&
            (g.callLevel <= '3' || (g.callLevel == '4' && t.longLetter > g.callStrain)) &&
            g.combinedPoints >= 26 && t.tricks >= 9 &&
            ((cardOf(t.theirs, 3) == kNoCard && checkTheirTransferOrBrozel(true)) ||
             voidInTheirs)) {
            out.choose('1', t.longLetter);
            return;
        }
        // T.15 Their five-level call below a long suit.
        if (theirSuit && g.bidderPoints >= 24 && t.length >= 7 && t.tricks >= 11 &&
            g.callLevel == '5' && g.callStrain < t.longLetter) {
            out.choose('1', t.longLetter);
            return;
        }
        // T.16 Defence against their contract: double.
        const bool twoSuitedSlam =
            t.twoSuiter != '0' && g.callBidder != t.actor && g.combinedPoints >= 28 && aces >= 3 &&
            cardOf(t.twoSuiter, 3) >= kJack && checkTheirTransferOrBrozel(true);
        if (theirSuit && g.bidderPoints >= 21 &&
            (g.callLevel > '3' || t.length < 7 || t.tricks < 10) && !twoSuitedSlam &&
            enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            out.penaltyDouble();
            return;
        }
        // T.17 Game reached with a passed partner: our suit.
        if (theirSuit && g.bidderHcp >= 25 && isGameContract() &&
            (t.longest >= 1 || t.twoSuiter != '0') && partnerIsPassedHand()) {
            out.choose(t.longest == 0 ? t.twoSuiter : t.longLetter);
            return;
        }
        const bool clubOpening =
            t.ownStrain == kClubLetter && t.theirs != kNoStrain && isGameContract();
        // T.18 Our strong club, game reached.
        if (clubOpening &&
            (t.theirLevel < '4' || g.combinedPoints < 25 ||
             (g.callLevel > '4' && !(g.callLevel == '5' && t.longLetter > g.callStrain)))) {
            passedGameRules(t, out);
            return;
        }
        // T.19 Their four-level call over our strong club.
        if (clubOpening && t.theirLevel >= '4' && g.combinedPoints >= 25 &&
            (g.callLevel <= '4' || (g.callLevel == '5' && t.longLetter > g.callStrain))) {
            fourLevelCompetition(t, out);
            return;
        }
    }
    // T.20 Partner bid our long suit: ask.
    if (t.longest >= 1 && partnerLastCallStrainIndex() == t.longest &&
        (lastCallIs(t, '3', kDiamondLetter) || !t.strongContext) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(t.lastStrain);
        out.chooseAsk();
        return;
    }
    // T.21 A long suit in the strong-two context over their call.
    if (t.length >= 5 && t.strongContext && g.callLevel > '2' && g.callBidder != t.partner) {
        longSuitInCompetition(t, out);
        return;
    }
    // T.22 Partner's three-level minor with support and aces: ask.
    if (t.length >= 5 && (lastCallIs(t, '3', kClubLetter) || lastCallIs(t, '3', kDiamondLetter)) &&
        t.length <= 6 && isMinorLetter(t.longLetter) && t.held >= 4 &&
        cardOf(t.lastStrain, 2) >= kTen && !hasVoid()) {
        const bool kingTop = cardOf(t.lastStrain, 1) == kKing;
        const bool acesEnough =
            aces >= 3 ||
            (t.lastStrain == kDiamondLetter && (aces >= 2 || (aces == 1 && kingTop))) ||
            (t.lastStrain == kClubLetter && hasSingleton() && aces >= 2 && kingTop);
        if (acesEnough) {
            raiseOurHighestSuitBid(t.lastStrain);
            out.chooseAsk();
            return;
        }
    }
    // T.22b The branch by the long suit and the two-suiter.
    const bool noTwoSuiter = t.length >= 5 ? (t.lastStrain == kNotrumpLetter && t.longest == kClubs)
                                           : t.twoSuiter == '0';
    if (noTwoSuiter) {
        noTwoSuiterRules(t, out);
        return;
    }
    g.newBidLevel = '1';
    generalChoice(t, out);
    closingAdjustments(t, out);
}
