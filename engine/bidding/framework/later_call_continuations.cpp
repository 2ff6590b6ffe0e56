#include "engine/bidding/framework/later_call_continuations.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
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

using Continuation = ChosenCall;

struct Terms {
    char lastStrain = 'b';           // O
    char lastLevel = ' ';            // Olv
    std::int32_t held = 0;           // n
    char highest = 'b';              // H
    std::int32_t highestIndex = -1;  // Hi
    char savedALevel = ' ';          // A
    char savedAStrain = ' ';
    char savedAMark = ' ';
    char ownStrain = 'b';      // B.str
    char ownBy = ' ';          // B.by
    char theirStrain = ' ';    // T2
    char theirBy = ' ';        // T2w
    char theirs = ' ';         // T1
    char otherMajor = 's';     // M
    std::int32_t longest = 0;  // L
    char partner = '0';
};

// curSuit is pointed at our last call's suit only by the rule sets that say so.
Terms readTerms(bool selectSuit) {
    Terms t;
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    if (selectSuit) {
        selectOurLastCallSuit(t.held);
    } else {
        t.held = lengthOf(t.lastStrain);
    }
    t.highest = ourHighestSuitBid();
    t.highestIndex = ourHighestSuitBidIndex();
    t.savedALevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    t.savedAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t.savedAMark = ourSavedCallA(static_cast<std::int32_t>(kCallLetter));
    CallChars own{};
    ourLastBid(own);
    t.ownStrain = own[kCallStrain];
    t.ownBy = own[kCallLetter];
    t.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.theirBy = theirLastBid(static_cast<std::int32_t>(kCallLetter));
    t.theirs = theirLastBidStrain();
    t.otherMajor = otherMajorOf(t.theirs);
    t.longest = longestSuit();
    t.partner = partnerLetter();
    return t;
}

bool savedAIs(const Terms& t, char level, char strain) {
    return t.savedALevel == level && t.savedAStrain == strain;
}

bool partnersCall(const Terms& t) {
    return sharedGlobal().callBidder == t.partner;
}

bool stoppedAt(Suit suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    g.curSuit = suit;
    const bool stopped = currentSuitStopped();
    g.curSuit = kept;
    return stopped;
}

// L1 The answer to partner's three-level call after our 2NT.
void answerAfterTwoNotrump(const Terms& t, Continuation& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    c.decided() = 1;
    char strain = c.strain();
    switch (t.lastStrain) {
        case kClubLetter:
            strain = spades() >= 3 || spades() >= hearts() ? kSpadeLetter : kHeartLetter;
            break;
        case kDiamondLetter:
            strain = hearts() <= 2 && hearts() < spades() ? kSpadeLetter : kHeartLetter;
            break;
        case kHeartLetter:
        case kSpadeLetter:
            strain = spades() >= 3 ? kSpadeLetter : kHeartLetter;
            if ((g.combinedPoints >= 19 && t.lastStrain == kHeartLetter) ||
                (g.combinedPoints >= 16 && t.lastStrain == kSpadeLetter)) {
                g.newBidLevel = '4';
            }
            break;
        case kNotrumpLetter:
            strain = kClubLetter;
            break;
        default:
            break;
    }
    c.strain() = strain;
    if (isMajorLetter(strain)) raiseOurHighestSuitBid(strain);
}

}  // namespace

char rescueStrainAfterRedouble() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    if ((longest == kClubs || longest == kDiamonds) && lengthOfSuit(longest) >= 5 &&
        g.combinedPoints >= 16) {
        return strainChar(longest);
    }
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (twoSuiter == kDiamondLetter && g.combinedPoints >= 16) return kDiamondLetter;
    if (twoSuiter != '0') {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (isMinorLetter(other) && g.combinedPoints >= 16) return other;
    }
    return kNotrumpLetter;
}

void laterCallRulesA(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Continuation c(decided, pass, strain);
    const Terms t = readTerms(true);
    const char o = t.lastStrain;
    const std::int32_t n = t.held;
    const bool twoNotrumpA = savedAIs(t, '2', kNotrumpLetter);
    const char longLetter = strainChar(t.longest);

    // L1 Partner's three-level answer to our 2NT.
    if (g.callLevel < '5' && t.theirStrain < 'e' && twoNotrumpA && t.lastLevel == '3') {
        answerAfterTwoNotrump(t, c);
        return;
    }
    // L2 Partner's five-level answer to our 4NT for the minors.
    if (g.callLevel < '6' && savedAIs(t, '4', kNotrumpLetter) && t.lastLevel == '5' && o < 'e') {
        if (n >= 5) {
            c.pass();
        } else if (o == kClubLetter && clubs() <= 3 && diamonds() >= 5) {
            c.bid(kDiamondLetter);
        } else {
            c.pass();
            decided = 1;
        }
        return;
    }
    // L3 Partner's minor above three after our 2NT: game or slam in it.
    if (g.callLevel < '6' && twoNotrumpA && t.lastLevel > '3' && isMinorLetter(o) &&
        g.combinedPoints >= 9 && n >= 5) {
        char level = '5';
        if (g.combinedPoints >= 16) {
            level = '7';
        } else if (g.combinedPoints >= 13) {
            level = '6';
        }
        c.bid(level, o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // L4 Our major again after a jump.
    if (isMajorLetter(t.savedAStrain) && t.savedAStrain == o && g.combinedPoints >= 9 &&
        ourSideMadeJumpBid()) {
        c.bid('1', o);
        return;
    }
    // L5 Their minor, our suit agreed and values: five of it.
    if (t.theirStrain <= kDiamondLetter && g.combinedPoints >= 16 && t.savedAStrain == o &&
        !isGameContract()) {
        c.bid('5', o);
        return;
    }
    // L6 Partner's redouble redoubled: run.
    if (g.redoubleCallMark && g.redoublerLetter == t.partner && g.callBidder == kRedoubledMark) {
        c.bid('1', rescueStrainAfterRedouble());
        return;
    }
    // L7 Partner passed our opening, a long major of our own: bid it again.
    const bool doubledHigh =
        g.callLevel >= '5' && g.callBidder == kDoubledMark && anOpponentHasDoubled();
    if (t.theirStrain < 'e' && g.combinedPoints >= 11 && o == kNoStrain &&
        t.savedAMark == g.actingLetter && g.callLevel < '6' && isMajorLetter(longLetter) &&
        longestSuitLength() >= 6 && !doubledHigh) {
        c.bid('1', t.savedAStrain);
        return;
    }
    // L8 Partner's jump shift to a four-level minor after our 2NT: raise.
    if (t.theirStrain >= 'e' && g.combinedPoints >= 12 && partnerMadeJumpShift() && n >= 3 &&
        twoNotrumpA && t.lastLevel == '4' && isMinorLetter(o) && t.savedAMark == g.actingLetter &&
        g.callLevel < '5') {
        c.bid('1', o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // L9 After our 2NT, a balanced 17 with stoppers: 3NT.
    const std::int32_t stopped = stoppedSuitCount(true);
    const bool otherMajorStoppedHere = stoppedAt(strainIndex(t.otherMajor));
    if (twoNotrumpA && n <= 4 && g.callLevel < '4' &&
        (g.bidderPoints >= 17 || (g.bidderPoints == 16 && checkTheirJacobyTransfer(true))) &&
        ((stopped >= 3 && otherMajorStoppedHere) || (stopped >= 2 && !otherMajorStoppedHere)) &&
        (isBalanced() || notFive422() == 0)) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // L10 Partner's jump shift with aces and values: ask, or six.
    const std::int32_t aces = aceCount();
    const bool kingOfSuit = cardOf(o, 1) == kKing || cardOf(o, 2) == kKing;
    if (partnerMadeJumpShift() && (isMajorLetter(o) || o == kNotrumpLetter) &&
        t.theirStrain < kHeartLetter && t.theirStrain == t.savedAStrain &&
        (aces >= 2 || (aces == 1 && kingOfSuit)) &&
        (g.combinedPoints >= 23 || (g.combinedPoints >= 19 && (hasVoid() || hasSingleton())))) {
        raiseOurHighestSuitBid(o);
        if (g.combinedPoints < 23 && !slamAskUnsafe()) {
            c.ask();
        } else {
            c.bid('6', o);
        }
        decided = 1;
        return;
    }
    // L11 Our redoubled saved call, five of the other major: bid it.
    if (g.callBidder != t.partner && g.callBidder != kDoubledMark && g.callLevel < '5' &&
        (isMajorLetter(t.theirStrain) || t.theirStrain == kNotrumpLetter) &&
        t.otherMajor > g.callStrain && lengthOf(t.otherMajor) >= 5 &&
        t.savedAMark == kRedoubledMark) {
        c.bid('1', t.otherMajor);
        raiseOurHighestSuitBid(t.otherMajor);
        return;
    }
    // L12 Partner's call after our redouble: our long suit.
    if (partnersCall(t) && t.savedAMark == kRedoubledMark && t.longest > 0) {
        c.bid(longLetter);
        if ((t.theirStrain == kSpadeLetter && t.longest == kHearts) ||
            (t.theirStrain == kHeartLetter && t.longest == kSpades)) {
            if (lengthOfSuit(t.longest) >= 5) g.newBidLevel = '4';
            raiseOurHighestSuitBid(longLetter);
        }
        return;
    }
    // L13 Partner's three-level raise of our suit, unopposed: bid it again.
    if (t.savedAStrain == o && n >= 3 && (isMajorLetter(o) || o == kNotrumpLetter) &&
        t.lastLevel == '3' && theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset &&
        g.combinedPoints >= 6 && g.callLevel < '4' && partnersCall(t)) {
        c.bid(o);
        return;
    }
    // L14 Our clubs, partner's diamonds over their major: the other major.
    if (t.savedAStrain == kClubLetter && o == kDiamondLetter &&
        ((t.theirStrain == kSpadeLetter && diamonds() <= hearts()) ||
         (t.theirStrain == kHeartLetter && diamonds() <= spades()))) {
        c.bid(t.theirStrain == kSpadeLetter && hearts() >= diamonds() ? kHeartLetter
                                                                      : kSpadeLetter);
        return;
    }
    // L15 Six of our agreed minor: five of it.
    if (isMinorLetter(t.highest) && o == t.highest && n >= 6 && !isGameContract()) {
        c.bidMarked('5', o);
        return;
    }
    // L16 No suit agreed, partner bid their suit: notrump or a new suit.
    if (t.highest == kNoStrain && g.callLevel < '5' && o == t.theirStrain &&
        longestSuitLength() >= 6) {
        g.newBidLevel = '1';
        const char unbid = unbidSuitFiveOrGoodFour();
        if (g.callLevel < '4' && !hasVoid() && checkTheirTransferOrBrozel(false)) {
            c.bidMarked(kNotrumpLetter);
        } else {
            c.bidMarked(unbid != kNoStrain ? unbid : t.savedAStrain);
        }
        return;
    }
    // L17 Favourable vulnerability and a long agreed suit: bid on.
    if (t.highest != kNoStrain && o == t.highest && g.callLevel < '5' && g.bidderHcp >= 4 &&
        g.combinedPoints >= 6 && g.callBidder != kDoubledMark && g.callBidder != t.partner &&
        theirSideVulnerable() && !ourSideVulnerable() &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == t.theirBy &&
        lengthOfSuit(t.highestIndex) >= 5) {
        c.bidMarked(o);
        return;
    }
    // L18 Their four-level major and six of the other: bid it.
    const char otherThanTheirs = otherMajorOf(t.theirStrain);
    if (g.callBidder != t.partner && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && g.callLevel == '4' && isMajorLetter(t.theirStrain) &&
        lengthOf(otherThanTheirs) >= 6 && o == kNoStrain &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == t.theirBy) {
        c.bid(otherThanTheirs);
        return;
    }
    // L19 Partner's competitive three-level call with support and an ace: raise.
    const bool partnerMarked = partnersCall(t) && g.callLevel == '3' && g.auctionCharC == t.partner;
    const char otherThanOurs = otherMajorOf(o);
    if (partnerMarked && aces >= 1 &&
        ((n == 3 && isMajorLetter(t.theirStrain) && cardOf(otherThanOurs, 1) >= kQueen) ||
         (n >= 4 && g.combinedPoints >= 9))) {
        c.bid(o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // L20 Partner bid their suit: our first suit with four cards.
    if (partnerMarked && o == t.theirStrain && lengthOf(t.savedAStrain) >= 4) {
        c.bid(t.savedAStrain);
        raiseOurHighestSuitBid(t.savedAStrain);
        if (g.callStrain < t.savedAStrain) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return;
    }
    // L21 Not partner's call, or not in their suit: pass.
    if (!partnersCall(t) || g.callStrain != t.theirStrain) {
        c.pass();
        return;
    }
    // L22 A long minor, a new suit, or our first suit.
    decided = 1;
    if (isMinorLetter(longLetter) && longLetter != t.savedAStrain &&
        t.theirStrain <= kDiamondLetter) {
        strain = longLetter;
    } else {
        const char unbid = unbidSuitFiveOrGoodFour();
        strain = unbid != kNoStrain ? unbid : t.savedAStrain;
    }
}

void fourthCallBlackwoodAndDoubleRules(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    strain = kNoStrain;
    Continuation c(decided, pass, strain);
    const Terms t = readTerms(true);
    const char o = t.lastStrain;
    const std::int32_t n = t.held;
    const std::int32_t partnersSuitLength = lengthOfSuit(partnerLastCallStrainIndex());
    const bool majorAgreed = t.highestIndex == kSpades || t.highestIndex == kHearts;
    const bool partnersSuitFirst =
        (isMajorLetter(o) || o == kNotrumpLetter) && bidStrainIsFirstSuitOrUnstopped();
    const bool blackwood = ourConvention("myBlackWoodF");

    // W1 A long fit for partner's major and values: ask.
    if (g.combinedPoints >= 16 && (g.combinedPoints >= 19 || hasSingleton()) && majorAgreed &&
        blackwood && g.callLevel <= '4' && partnersSuitFirst && partnersSuitLength >= 8 &&
        t.theirStrain == t.savedAStrain) {
        c.ask();
        return;
    }
    // W2 A singleton and a quiet auction: ask.
    if (g.combinedPoints >= 16 && hasSingleton() && majorAgreed && blackwood &&
        g.callLevel <= '4' && partnersSuitFirst && t.theirStrain == t.savedAStrain &&
        !partnerRhoPassedSinceBid() && rhoPassedSinceMyBid() && rhoIsPassedHand()) {
        c.ask();
        return;
    }
    // W3 Seven of partner's major over their call: bid it.
    if (!partnersCall(t) && g.bidderPoints >= 10 &&
        (g.callLevel <= '4' || (g.callLevel == '5' && o > g.callStrain)) &&
        bidStrainIsFirstSuitOrUnstopped() && isMajorLetter(o) && g.combinedPoints >= 12 &&
        partnersSuitLength >= 7) {
        c.bid('1', o);
        return;
    }
    // W4 Length in the other major: double.
    if (!partnersCall(t) && g.callBidder != kRedoubledMark && g.bidderPoints >= 10 &&
        bidStrainIsFirstSuitOrUnstopped() && otherMajorLengthForLevel() &&
        otherMajorQualityForLevel() &&
        (g.callLevel != '5' || isMajorLetter(g.callStrain) || g.callStrain == kNotrumpLetter)) {
        c.penaltyDouble();
        return;
    }
    // W5 Our doubled four-level major, shortness in the other: bid it again.
    const char singleton = suitWithLength(1);
    const char voidSuit = suitWithLength(0);
    const bool shortHeartsForSpades =
        t.ownStrain == kSpadeLetter && (singleton == kHeartLetter || voidSuit == kHeartLetter);
    const bool shortSpadesForHearts =
        t.ownStrain == kHeartLetter && (singleton == kSpadeLetter || voidSuit == kSpadeLetter);
    if (!partnersCall(t) && g.callBidder != kRedoubledMark && t.savedAMark == kDoubledMark &&
        t.lastLevel == '4' && g.callLevel <= '4' && t.ownBy == g.actingLetter &&
        t.highestIndex >= 1 && g.combinedPoints >= 15 &&
        (shortHeartsForSpades || shortSpadesForHearts)) {
        c.bid('1', o);
        return;
    }
    // W6 Partner doubled, or the last bid was ours: pass.
    if (g.doublerLetter == t.partner || t.ownBy == g.actingLetter) {
        c.pass();
        return;
    }
    // W7 Values: no decision.
    if (g.combinedPoints >= 16) return;
    // W8 Partner's suit we are short in: back to our last bid, or pass.
    if (partnersCall(t) && t.highestIndex == -1 && t.ownStrain != o && isSuitLetter(o) && n <= 2) {
        if (n <= lengthInOurLastBidSuit()) {
            c.bid('1', t.ownStrain);
            raiseOurHighestSuitBid(t.ownStrain);
        } else {
            c.pass();
        }
        return;
    }
    // W9 Only partner's 3NT with a long minor goes on.
    if (!partnersCall(t) || o != kNotrumpLetter || t.lastLevel != '3' ||
        !(t.longest == kClubs || t.longest == kDiamonds)) {
        return;
    }
    // W10 A long running minor: five of it.
    if (lengthOfSuit(t.longest) >= 7 && lengthOfSuit(t.longest) + playingTricksLongSuit() > 10 &&
        !hasVoid() && !hasSingleton()) {
        const char minor = strainChar(t.longest);
        c.bid('5', minor);
        raiseOurHighestSuitBid(minor);
        if (t.savedALevel == '3') setOurJumpBid();
        return;
    }
    // W11
    c.pass();
}

void fifthCallContinuationRules(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Continuation c(decided, pass, strain);
    const Terms t = readTerms(false);
    const char o = t.lastStrain;
    const char sideSuit = firstSideSuitWithHonour();
    const bool partnerRedoubledByUs =
        partnersCall(t) && g.redoubleCallMark && g.redoublerLetter == g.actingLetter;

    // F1 Partner's 4C after our 2NT: hearts with six spades, else diamonds.
    if (partnersCall(t) && o == kClubLetter && t.lastLevel == '4' &&
        savedAIs(t, '2', kNotrumpLetter) && t.theirStrain < 'e') {
        c.bidMarked('1', spades() >= 6 ? kHeartLetter : kDiamondLetter);
        return;
    }
    // F2, F3 Our redouble and partner's minor: pass, or five with a side suit in it.
    if (partnerRedoubledByUs && isMinorLetter(o) && o != sideSuit) {
        c.pass();
        return;
    }
    if (partnerRedoubledByUs && isMinorLetter(o) && o == sideSuit) {
        c.bidMarked('5', o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // F4 Our redouble and partner's notrump: a five-card minor, or pass.
    if (partnerRedoubledByUs && o == kNotrumpLetter) {
        if (diamonds() >= 5) {
            c.bidMarked('1', kDiamondLetter);
        } else if (clubs() >= 5) {
            c.bidMarked('1', kClubLetter);
        } else {
            c.pass();
        }
        return;
    }
    // F5 Partner returned to our suit with values below game: raise.
    if (o == t.savedAStrain && !isGameContract() && g.combinedPoints >= 22 &&
        workRank(g.curSuit, 2) != kNoCard) {
        c.bid('1', o);
        raiseOurHighestSuitBid(o);
        return;
    }
    // F6 Partner's four-level minor after our notrump: bid it.
    if (!isGameContract() && partnersCall(t) && g.callLevel == '4' && isMinorLetter(g.callStrain) &&
        t.savedAStrain == kNotrumpLetter && g.combinedPoints >= 20 &&
        g.auctionCharC == g.actingLetter && t.highest == o) {
        c.bid(o);
        return;
    }
    // F7 Partner's new suit after their suit named in our saved call D: the longer of the two.
    if (partnersCall(t) && o != t.savedAStrain &&
        ourSavedCallD(static_cast<std::int32_t>(kCallStrain)) == t.theirStrain) {
        decided = 1;
        strain = suitLengthByLetter(t.savedAStrain) >= suitLengthByLetter(o) ? t.savedAStrain : o;
        const bool minor = isMinorLetter(strain);
        if (g.combinedPoints >= 25 && (!minor || g.combinedPoints <= 27)) {
            g.newBidLevel = '4';
        } else if (minor && g.combinedPoints >= 28) {
            g.newBidLevel = '5';
        }
        raiseOurHighestSuitBid(strain);
    }
}
