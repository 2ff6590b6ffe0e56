#include "engine/bidding/responses/second_call_suit_rules.h"

#include <cstdint>

#include "engine/core/auction_position.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/stoppers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/high_level_controls.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The working values of one answer to partner's high-level bid.
struct HighAnswer {
    char theirLevel = kUnset;
    char theirBidder = kUnset;
    char theirBidStrain = kUnset;
    char strainOut = kNoStrain;
    bool levelChosen = false;
    char c = kNoStrain;  // partner's last call
    char ourCallLevel = kUnset;
    char theirStrain = kUnset;
    std::int32_t supportLen = 0;
    Suit ourBidIdx = -1;
    Suit longest = 0;
    char l = kNotrumpLetter;
    std::int32_t n = 0;
    char ourBidStrain = kNoStrain;
    char ourBidder = kUnset;
    std::int32_t preemptTricks = 0;
    std::int32_t stopped = 0;
    std::int32_t trumpHonours = 0;
    std::int32_t shortBonus = 0;
    std::int32_t fitValue = 0;
    std::int32_t supportValue = 0;
    bool vulnerable = false;
    bool controlsOk = false;
};

bool isPartner(char letter) {
    return letter == partnerLetter();
}

// Rank of the top (slot 1) or second card of partner's suit.
Rank partnersCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}

Rank ourSuitCard(const HighAnswer& a, std::int32_t slot) {
    return workRank(a.ourBidIdx, slot);
}

// The bid in strainOut at the level newBidLevel holds, kept as our side's bid.
void call(const HighAnswer& a) {
    makeCall(a.strainOut);
    recordContractAsSideBid();
    saveContract();
}

void bid(HighAnswer& a, char strain) {
    a.strainOut = strain;
    call(a);
    setOurSideFlagB();
}

void callAt(HighAnswer& a, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    a.strainOut = strain;
    call(a);
}

void blackwood(HighAnswer& a) {
    AGlobal& g = sharedGlobal();
    a.strainOut = kNotrumpLetter;
    g.newBidLevel = '4';
    g.auctionLetterPair[2] = g.actingLetter;
    makeCall(a.strainOut);
    recordContractAsSideBid();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    saveContract();
}

void passNow() {
    recordPass();
    countPassForLho();
    markSeatPassed();
}

// A penalty double; a double the laws do not allow here becomes a pass.
void doubleNow() {
    if (!doubleIsLegalNow()) {
        passNow();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    recordContractAsSideBid();
}

void choose(HighAnswer& a, char level) {
    a.levelChosen = true;
    sharedGlobal().newBidLevel = level;
}

// A level chosen by the level choice: the call is still to be made.
bool chooseLevel(HighAnswer& a, char level) {
    choose(a, level);
    return false;
}

bool balancedNot4333() {
    return isBalanced() && notFour333() == 1;
}

// Spades or hearts of five or more headed by the king or better with the jack or better second.
bool goodFiveCardMajor(char major) {
    return lengthOf(major) >= 5 && cardOf(major, 1) >= kKing && cardOf(major, 2) >= kJack;
}
bool goodMajorHonours(char major) {
    return cardOf(major, 1) >= kKing && cardOf(major, 2) >= kJack;
}

bool singletonAceOutside(Suit partners) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != partners && lengthOfSuit(suit) == 1 && workRank(suit, 1) == kAce) return true;
    }
    return false;
}

// Steps 1 and 2: game or a new suit in our own solid major. True when the call is made.
bool ownSolidMajor(HighAnswer& a) {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic || !isMajorLetter(a.l) || a.c > kDiamondLetter) return false;
    // 1. A six-card major headed by the ace, king, queen and jack: game.
    if (a.n >= 6 && a.n + 3 + g.bidderPoints >= 22 && a.ourCallLevel <= '4' &&
        workRank(a.longest, 4) == kJack) {
        callAt(a, '4', a.l);
        return true;
    }
    // 2. A seven-card major with the jack third and ten tricks: the major.
    if (a.n >= 7 && playingTricksLongSuit() + a.n >= 10 && a.ourCallLevel <= '3' &&
        workRank(a.longest, 3) == kJack) {
        sharedGlobal().newBidLevel = '1';
        a.strainOut = a.l;
        setOurSideFlagB();
        call(a);
        return true;
    }
    return false;
}

void computeValues(HighAnswer& a) {
    a.preemptTricks = partnerPreemptTricks();
    a.stopped = stoppedSuitCount(false);
    a.trumpHonours = 0;
    if (a.ourBidIdx > 0) {
        if (kingFirstOrSecond(a.ourBidIdx)) ++a.trumpHonours;
        if (queenInTopThree(a.ourBidIdx)) ++a.trumpHonours;
    }
    a.shortBonus = a.supportLen >= 4 ? (hasVoid() ? 2 : 0) + (hasSingleton() ? 1 : 0) : 0;
    a.vulnerable = ourSideVulnerable();
}

// Steps 4 to 7: the grand slam force, Blackwood and 3NT. True when the call is made.
bool slamMovesAndNotrump(HighAnswer& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool blackwoodOn = ourConvention("myBlackWoodF");
    // 4. Three aces, 25 and partner's suit headed by a lone top honour: 5NT.
    if (aces >= 3 && g.bidderHcp >= 25 && g.callLevel <= '4' && partnersCard(1) >= kQueen &&
        partnersCard(2) < kQueen && isBalanced()) {
        raiseOurHighestSuitBid(a.ourBidStrain);
        g.grandSlamForceLetter() = g.actingLetter;
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        callAt(a, '5', kNotrumpLetter);
        return true;
    }
    // 5. Three aces, slam values and a doubleton in partner's suit: Blackwood.
    if (aces >= 3 && blackwoodOn &&
        (g.bidderPoints >= 28 || g.combinedPoints >= 26 ||
         (g.combinedPoints >= 25 && ourSuitCard(a, 1) >= kKing)) &&
        g.callLevel <= '4' && balancedNot4333() && doubletonSuitChar() == a.c) {
        if (g.callLevel == '3') setJumpShift(kNotrumpLetter);
        blackwood(a);
        return true;
    }
    // 6. Aces, a fit and a singleton: Blackwood.
    if (a.ourBidIdx > 0 && blackwoodOn && g.callLevel <= '4' && hasSingleton()) {
        const std::int32_t ourLength = lengthOfSuit(a.ourBidIdx);
        if ((aces >= 3 && g.combinedPoints >= 26 && ourLength > 0) ||
            ((aces >= 2 || (aces == 1 && kingFirstOrSecond(a.ourBidIdx))) &&
             g.combinedPoints >= 23 && ourLength >= 3)) {
            blackwood(a);
            return true;
        }
    }
    // 7. Everything held opposite partner's minor: 3NT.
    if (a.stopped == 3 &&
        ((g.bidderPoints >= 16 && g.bidderPoints <= 23) ||
         (g.bidderPoints == 15 && notFour333() == 0)) &&
        g.callLevel == '3' && a.c <= kDiamondLetter && isBalanced() &&
        (aces >= 2 || a.supportLen >= 3 || partnersCard(1) >= kQueen)) {
        callAt(a, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Step 8: the level by the fit, the support values and the vulnerability. True when the call
// is made.
bool levelChoice(HighAnswer& a) {
    const AGlobal& g = sharedGlobal();
    const bool major = isMajorLetter(a.c);
    const bool minor = isMinorLetter(a.c);
    if (!a.vulnerable) {
        // a. First-round controls and nine quick tricks: slam.
        if (a.controlsOk && g.bidderExtraPoints >= 9) return chooseLevel(a, '6');
        // b. Our own six-card suit beside a fit for partner's three of a major.
        if (major && a.ourCallLevel == '3' && a.supportValue >= 6 && a.theirStrain != a.l &&
            a.theirStrain <= 'g' && a.n >= 6 && g.combinedPoints >= 20) {
            callAt(a, '1', a.l);
            return true;
        }
        // c. Four aces and 23: slam.
        if (g.bidderHcp >= 23 && g.combinedPoints >= 24 && a.supportLen >= 2 && aceCount() == 4)
            return chooseLevel(a, '6');
        // d. Game in partner's major.
        if (major && a.ourCallLevel == '3' && a.supportValue >= 6 && a.theirStrain < kHeartLetter)
            return chooseLevel(a, '4');
        // e. Game in partner's major with support.
        if (a.supportValue >= 5) {
            if (a.ourCallLevel == '3' && major && a.theirStrain < kHeartLetter) {
                if (a.supportLen >= 3) return chooseLevel(a, '4');
            } else if (a.theirStrain == kUnset &&
                       ((a.supportLen >= 2 && partnersCard(1) >= kTen) || a.supportLen >= 3)) {
                return chooseLevel(a, '4');
            }
        }
        // f. Five of partner's four-level minor.
        if (a.supportValue >= 2 && a.ourCallLevel == '4' && minor &&
            ((a.theirStrain != kUnset && a.theirStrain <= kClubLetter) ||
             (g.callLevel <= '4' && theirStage() >= 1)) &&
            (a.supportLen >= 4 ||
             (a.supportLen == 3 && (partnersCard(1) >= kTen || !ourConvention("myACOLF"))))) {
            return chooseLevel(a, '5');
        }
        // g. Long support for partner's three-level bid: game.
        if (a.ourCallLevel == '3' && a.supportValue >= 6 &&
            ((a.supportLen >= 6 && a.theirStrain == kUnset) ||
             (a.supportLen >= 5 && partnersCard(1) >= kQueen &&
              (a.theirStrain != kUnset || theirSideBidFlag())))) {
            return chooseLevel(a, major ? '4' : '5');
        }
        // h. Five of partner's four-level minor, unopposed.
        if (a.supportValue >= 8 && a.ourCallLevel == '4' && minor && a.theirStrain == kUnset &&
            (a.supportLen >= 4 || (a.supportLen == 3 && partnersCard(1) >= kTen))) {
            return chooseLevel(a, '5');
        }
        // i. A flat hand with everything held opposite partner's minor: 3NT.
        if (a.stopped == 3 && a.theirBidder == kUnset && g.bidderPoints >= 13 &&
            notFour333() == 0 && g.callLevel == '3' && minor &&
            (aceCount() >= 2 || a.supportLen >= 3)) {
            callAt(a, '1', kNotrumpLetter);
            return true;
        }
        return false;
    }
    // Vulnerable. a. Controls and eleven support values: slam.
    if (a.controlsOk && a.supportValue >= 11 && g.callLevel <= '5') return chooseLevel(a, '6');
    // b. Controls and five support values: five of partner's major.
    if (g.levelAdvanced && g.callLevel <= '4' && a.controlsOk && a.supportValue == 5 && major)
        return chooseLevel(a, '5');
    // c. Game in partner's major.
    if (g.callLevel < '4' &&
        (a.supportValue >= 8 || (a.supportValue == 7 && theirSideVulnerable())) &&
        a.ourCallLevel == '3' && major && a.theirStrain < kHeartLetter) {
        return chooseLevel(a, '4');
    }
    // d. Five of partner's four-level minor.
    if (a.supportValue >= 4 && g.callLevel <= '4' && a.ourCallLevel == '4' && minor &&
        a.theirStrain <= kClubLetter) {
        return chooseLevel(a, '5');
    }
    return false;
}

// Step 9: game with long support over their club bid, else 3NT opposite a minor. True when the
// call is made.
bool afterLevelChoice(HighAnswer& a) {
    const AGlobal& g = sharedGlobal();
    if (!a.levelChosen && a.supportValue >= 6 && a.ourCallLevel == '3' &&
        a.theirStrain <= kClubLetter && a.supportLen >= 6) {
        choose(a, isMinorLetter(a.c) ? '5' : '4');
    }
    if (!a.levelChosen && g.callLevel <= '3' && a.supportValue >= 6 && a.ourCallLevel == '3' &&
        isMinorLetter(a.c) && a.stopped >= 3 && a.supportLen >= 2) {
        callAt(a, '3', kNotrumpLetter);
        return true;
    }
    return false;
}

enum class Next { Done, Chosen, NoLevel };

// The rules while no level is chosen. Done: the call is made; Chosen: a level is chosen;
// NoLevel: on to the final step without a level.
Next rulesWithoutLevel(HighAnswer& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool blackwoodOn = ourConvention("myBlackWoodF");
    const bool notrumpOverThem = a.theirBidStrain == kNotrumpLetter;
    const bool major = isMajorLetter(a.c);
    const bool minor = isMinorLetter(a.c);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const auto chosen = [&](char level) {
        choose(a, level);
        return Next::Chosen;
    };

    // 1. Blackwood with aces and a fit.
    if (blackwoodOn && a.ourBidIdx > 0 &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(a.ourBidIdx))) &&
        (a.fitValue >= 12 ||
         (g.combinedPoints >= 20 && a.supportLen >= 4 && !singletonHonourNotAce())) &&
        g.callBidder != kDoubledMark &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < a.c))) {
        blackwood(a);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return Next::Done;
    }
    // 2. A penalty double of their notrump.
    if (notrumpOverThem && currentCallByOpponent() && a.fitValue <= 9 && !a.vulnerable &&
        g.callLevel == '4' && isPartner(ourSeatMark()) && !theirConvention("myT12_14") &&
        lengthCoversCallLevel() && enoughTricksInContractSuit()) {
        doubleNow();
        return Next::Done;
    }
    // 3. Game in partner's major with ten trumps between us.
    if (g.levelAdvanced && (a.fitValue >= 10 || (a.fitValue >= 9 && !a.vulnerable)) &&
        g.callBidder != kDoubledMark && major &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < a.c)) &&
        !(a.theirBidder != kUnset && isPartner(g.callBidder) && a.theirBidStrain < a.c &&
          theirSavedCallA(3) == kUnset)) {
        return chosen('4');
    }
    // 4. The five-level save with eleven trumps.
    if (g.combinedPoints >= 4 && g.levelAdvanced && a.fitValue >= 11 &&
        (!major || !isPartner(g.callBidder))) {
        const bool theirs = !isPartner(g.callBidder) && g.callBidder != g.actingLetter;
        const bool blocked =
            g.callBidder == kDoubledMark ||
            (g.callLevel > '4' && !(g.callLevel == '5' && a.c > g.callStrain)) ||
            a.theirStrain == a.ourBidStrain ||
            (g.callLevel == '5' && theirs && a.supportLen <= 2 && theirHighBidUnmarked()) ||
            (theirs && a.supportLen <= 4 &&
             ((g.callLevel == '4' && a.c < g.callStrain) ||
              (g.callLevel > '4' && a.supportLen <= 2)) &&
             g.combinedPoints <= 8 && partnersCard(2) < kTen && isMajorLetter(g.callStrain));
        if (!blocked) return chosen('5');
    }
    // 5. Five of partner's four-level minor in competition.
    if (g.callLevel <= '4' && g.levelAdvanced && a.supportValue >= 2 && a.ourCallLevel == '4' &&
        minor && a.fitValue >= 10 && a.supportLen >= 3 && theirSideBidFlag() && !a.vulnerable) {
        return chosen('5');
    }
    // 6. Twelve trumps over their three-level bid: slam, or a pass over their game.
    if (g.levelAdvanced && a.theirLevel >= '3' && isLevelChar(a.theirLevel) &&
        a.fitValue >= 12 && g.callBidder != kDoubledMark &&
        (g.callLevel <= '4' || (g.callLevel == '5' && a.c > g.callStrain))) {
        if (g.callStrain < a.ourBidStrain || g.combinedPoints <= 8) return chosen('1');
        const Suit theirSuit = theirLastBidStrainIndex();
        if (isGameContract() && isPartner(g.callBidder) && !notrumpOverThem &&
            workRank(theirSuit, 1) != kAce && workRank(theirSuit, 1) != kNoCard) {
            passNow();
            return Next::Done;
        }
        return chosen('6');
    }
    // 7. Our own long, strong suit.
    if (a.c < a.l && !isGameContract() && g.bidderHcp >= 19 && longestSuitLength() >= 7 &&
        workRank(a.longest, 3) == kQueen) {
        bid(a, a.l);
        return Next::Done;
    }
    // 8. Support with everything held: five of a minor, game, or our own suit.
    if (a.supportLen >= 2 && !isGameContract() && a.stopped >= 3) {
        if (minor && g.combinedPoints >= 22) return chosen('5');
        if (g.combinedPoints <= 18 &&
            (!g.levelAdvanced || major || a.supportLen <= 2 || g.callLevel > '3' ||
             isPartner(g.callBidder))) {
            if (g.bidderHcp >= 17 && !a.vulnerable && g.callLevel < '4' && a.c < a.l &&
                a.n >= 5 && playingTricksLongSuit() + a.n >= 9) {
                bid(a, a.l);
                return Next::Done;
            }
            return Next::NoLevel;
        }
        return chosen('4');
    }
    // 9. Both good majors over their three-level minor: the cue bid.
    if (g.levelAdvanced && g.bidderPoints >= 19 && goodFiveCardMajor(kSpadeLetter) &&
        goodFiveCardMajor(kHeartLetter) && g.callLevel == '3' && isMinorLetter(g.callStrain) &&
        g.callBidder != g.actingLetter && !isPartner(g.callBidder)) {
        // The cue bid names no level of its own: it goes in at the level newBidLevel holds,
        // one above their bid when that level is theirs or lower.
        a.strainOut = g.callStrain;
        call(a);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return Next::Done;
    }
    // 10. Blackwood with shortness over their minor.
    const bool lowShortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
    if (blackwoodOn && !g.levelBasic && a.supportLen >= 2 && isMinorLetter(g.callStrain) &&
        g.bidderPoints >= 19 && g.combinedPoints >= 23 &&
        (aces >= 3 || (aces == 2 && partnersCard(1) == kKing)) && lowShortness) {
        bidBlackwoodNow();
        return Next::Done;
    }
    // Rules 11 and 12 read "a major headed by the king or better with the jack or better second,
    // five spades or five hearts" as one major holding both the length and the honours: rule 12
    // bids hearts only when the five hearts are so headed and spades otherwise, which names a
    // real suit only when the spades that are bid carry the five cards and the honours too
    // (K-J doubleton of spades beside five small hearts would bid spades on two cards).
    const bool goodMajor = (spades >= 5 && goodMajorHonours(kSpadeLetter)) ||
                           (hearts >= 5 && goodMajorHonours(kHeartLetter));
    // 11. A two-suiter short in partner's suit.
    if (isPartner(g.callBidder) && a.supportLen <= 1 && isMinorLetter(g.callStrain) &&
        g.bidderPoints >= 19 && g.bidderPoints <= 21 && goodMajor && g.callLevel == '3' &&
        equalTwoSuiterTopSuit() != '0') {
        if (a.supportLen == 0) {
            passNow();
            return Next::Done;
        }
        if (partnersCard(1) < kTen) return chosen('4');
        setOurJumpBid();
        return chosen('5');
    }
    // 12. A good major at the cheapest level.
    if (!g.levelBasic && a.supportLen <= 2 && isMinorLetter(g.callStrain) &&
        g.bidderPoints >= 19 && goodMajor && g.callLevel == '3') {
        g.newBidLevel = '1';
        bid(a, hearts >= 5 && goodMajorHonours(kHeartLetter) ? kHeartLetter : kSpadeLetter);
        return Next::Done;
    }
    // 13. Support and values over their three-level bid.
    if (!g.levelBasic && a.supportLen >= 2 &&
        ((minor && g.combinedPoints >= 21) || (major && g.combinedPoints >= 18)) &&
        g.callLevel == '3' && g.callBidder != g.actingLetter && !isPartner(g.callBidder)) {
        return chosen('1');
    }
    // 14. Partner doubled, four cards in the other major.
    if (g.combinedPoints >= 12 && g.callBidder == kDoubledMark && theirSideVulnerable() &&
        ((a.c == kSpadeLetter && hearts >= 4) || (a.c == kHeartLetter && spades >= 4)) &&
        (g.callStrain != a.c || a.ourCallLevel != '4') && !anOpponentHasDoubled()) {
        return chosen('1');
    }
    // 15. Slam on controls and shape.
    const std::int32_t slamSum = a.trumpHonours + a.stopped + a.preemptTricks;
    if (g.levelAdvanced && a.ourBidIdx > 0 && slamSum >= 11 &&
        (goodSlamShape() ||
         (a.l != a.c && a.n >= 5 && aces >= 2 && singletonAceOutside(g.curSuit)))) {
        return chosen('6');
    }
    // 16. Blackwood with two singletons.
    if (blackwoodOn && !g.levelBasic && g.callLevel <= '4' && a.ourBidIdx > 0 &&
        g.combinedPoints >= 23 && partnersCard(1) >= kKing && aces >= 2 && twoOrMoreSingletons()) {
        bidBlackwoodNow();
        return Next::Done;
    }
    // 17. Five of partner's minor after their double.
    const bool quietDouble = g.callBidder == kDoubledMark && theirSavedCallA(1) == kUnset &&
                             g.callStrain != kNotrumpLetter && !anOpponentHasDoubled();
    const bool minorOrNone = a.c < kHeartLetter;
    if ((quietDouble && a.ourCallLevel == '3' && minorOrNone && a.supportLen >= 3 &&
         ((!a.vulnerable && a.fitValue >= 11) ||
          (a.vulnerable && a.fitValue >= 10 && g.combinedPoints >= 10))) ||
        (!a.vulnerable && a.fitValue >= 10 && a.ourCallLevel == '3' && g.combinedPoints >= 14 &&
         minorOrNone && a.supportLen >= 4 && partnersCard(1) >= kJack && !isPartner(g.callBidder) &&
         theirSavedCallA(1) == kUnset && g.callStrain != kNotrumpLetter &&
         !anOpponentHasDoubled())) {
        setOurJumpBid();
        return chosen('5');
    }
    // 18. Three-card support over their bid: the cheapest raise.
    if (a.supportLen >= 3 && a.ourCallLevel == '3' && !isPartner(g.callBidder) &&
        g.callBidder != g.actingLetter && theirSavedCallA(1) == kUnset &&
        g.callStrain != kNotrumpLetter &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < a.c)) &&
        (!anOpponentHasDoubled() || g.callBidder != kDoubledMark)) {
        return chosen('1');
    }
    // 19. Values and support when the vulnerabilities differ.
    if (g.combinedPoints >= 17 && a.ourCallLevel == '3' && major && a.supportLen >= 2 &&
        isPartner(g.callBidder) && g.callStrain != kNotrumpLetter &&
        ourSideVulnerable() != theirSideVulnerable()) {
        return chosen('1');
    }
    // 20. A double of their five-level save.
    if (g.callLevel == '5' && currentCallByOpponent() && a.ourCallLevel >= '4' &&
        isLevelChar(a.ourCallLevel) && g.bidderHcp >= 7) {
        doubleNow();
        return Next::Done;
    }
    // 21. Blackwood opposite partner's four of a major.
    if (g.combinedPoints >= 24 && blackwoodOn && major && a.ourCallLevel == '4' &&
        (a.supportLen >= 3 || (a.supportLen == 2 && partnersCard(1) >= kTen)) && hasSingleton() &&
        aces >= 2) {
        bidBlackwoodNow();
        return Next::Done;
    }
    if (g.combinedPoints >= 25 && blackwoodOn && a.ourCallLevel >= '3' &&
        isLevelChar(a.ourCallLevel) && a.supportLen == 1 && aces >= 3) {
        raiseOurHighestSuitBid(a.c);
        blackwood(a);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return Next::Done;
    }
    // 22. Partner's six with support and an ace: the grand slam.
    if (g.levelAdvanced && g.combinedPoints >= 7 && a.ourCallLevel == '6' && a.supportLen >= 3 &&
        aces >= 1) {
        raisePartnerNow();
        return Next::Done;
    }
    // 23. A good major of our own opposite partner's minor.
    if (minor && isMajorLetter(a.l) && !isGameContract() && g.bidderPoints >= 16 &&
        longestSuitLength() >= 5 && workRank(a.longest, 3) == kQueen) {
        bid(a, a.l);
        return Next::Done;
    }
    // 24. A raise with values and a fit; our own solid suit without one.
    if (g.callLevel <= '3' && g.combinedPoints >= 17 &&
        (a.supportLen >= 3 || (a.supportLen == 2 && partnersCard(1) >= kTen))) {
        raisePartnerNow();
        return Next::Done;
    }
    if (g.callLevel == '4' && a.n >= 7 && playingTricksLongSuit() + a.n >= 11 &&
        workRank(a.longest, 4) == kJack && a.supportLen == 0) {
        callAt(a, '1', a.l);
        return Next::Done;
    }
    // 25. 3NT with a five-card major and everything held.
    if (a.n == 5 && isMajorLetter(a.l) && g.bidderHcp >= 17 && a.supportValue >= 4 &&
        g.callLevel == '3' && a.ourCallLevel == '3' && minor &&
        (a.stopped == 4 || (a.stopped == 3 && !suitStopper(g.curSuit))) && !hasVoid() &&
        a.supportLen == 1 && partnersCard(1) >= kQueen) {
        callAt(a, '3', kNotrumpLetter);
        return Next::Done;
    }
    return Next::NoLevel;
}

// 26. No level chosen: a raise, a double, our own suit, notrump, or a pass.
void finalWithoutLevel(HighAnswer& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool notrumpOverThem = a.theirBidStrain == kNotrumpLetter;
    const bool major = isMajorLetter(a.c);
    const bool minor = isMinorLetter(a.c);
    const bool ourMinor = isMinorLetter(a.ourBidStrain);
    const std::int32_t tricks = playingTricksLongSuit() + a.n;
    const std::int32_t ltc = losingTrickCount();
    // a. Three trumps and 14 over their four-level bid, short in their suit.
    if (!a.vulnerable && g.callLevel == '4' && g.callBidder != kDoubledMark &&
        !isPartner(g.callBidder) && a.ourCallLevel == '4' && a.supportLen >= 3 &&
        g.combinedPoints >= 14 && lengthOf(a.theirStrain) <= 1) {
        raisePartnerNow();
        return;
    }
    // b. Ten trumps when they bid partner's suit: double.
    if (!isPartner(g.callBidder) && a.fitValue >= 10 && g.callBidder != kDoubledMark &&
        (g.callLevel == '4' || g.callLevel == '5') && a.theirStrain == a.ourBidStrain) {
        doubleNow();
        return;
    }
    // c. The raise by fit, by values, or by shape.
    if ((g.combinedPoints >= 4 && (!a.vulnerable || ourMinor) && !isPartner(g.callBidder) &&
         a.fitValue >= 10 && (g.callBidder != kDoubledMark || ourMinor) &&
         (g.callLevel == '4' || (g.callLevel == '5' && g.callStrain < a.c)) && a.supportLen >= 4) ||
        (!a.vulnerable && isPartner(g.callBidder) && g.callLevel == '3' &&
         isMajorLetter(g.callStrain) && a.supportLen >= 3 && g.combinedPoints >= 17) ||
        (!a.vulnerable && a.ourCallLevel == '3' &&
         (a.supportLen >= 4 || (a.supportLen == 3 && partnersCard(1) >= kTen)) &&
         isPartner(g.callBidder) && a.theirBidder == kUnset && g.callStrain != kNotrumpLetter &&
         g.callLevel == '3' && aces >= 1 && (hasVoid() || hasSingleton())) ||
        (a.supportLen >= 4 && partnersCard(2) >= kTen && g.callLevel < '4' && major)) {
        raisePartnerNow();
        return;
    }
    // d. A strong hand opposite partner's three of a major.
    if (g.callLevel == '3' && g.bidderHcp >= 18 && a.ourCallLevel == '3' && major && !hasVoid() &&
        (a.n <= 6 || (isMinorLetter(a.l) && a.n <= 7))) {
        raisePartnerNow();
        return;
    }
    // e. Our own long suit, short in partner's.
    if (g.callLevel < '4') {
        if (g.combinedPoints >= 17 && a.supportLen <= 1 && a.n >= 6 && isMajorLetter(a.l) &&
            a.l > g.callStrain && tricks >= 9) {
            g.newBidLevel = '1';
            bid(a, a.l);
            return;
        }
        if (g.bidderHcp >= 16 && a.supportLen <= 1 && a.n >= 6 && isMinorLetter(a.l) &&
            tricks >= 9) {
            g.newBidLevel = '1';
            if (tricks == 10) {
                bid(a, a.l);
                return;
            }
            if (tricks >= 11) {
                const bool grand = g.bidderPoints >= 25 && workRank(a.longest, 5) == kTen &&
                                   hasVoid() && lengthOfSuit(g.curSuit) == 0;
                g.newBidLevel = grand ? '6' : '5';
                bid(a, a.l);
                return;
            }
            if (checkTheirTransferOrBrozel(true) && !hasVoid()) {
                a.strainOut = kNotrumpLetter;
                call(a);
                return;
            }
            // Nine tricks without their suit held: no strain to name, so pass.
            passNow();
            return;
        }
    }
    // f. 3NT with 20 and everything held opposite partner's minor.
    if (g.callLevel == '3' && g.bidderHcp >= 20 && a.ourCallLevel == '3' && minor &&
        a.stopped >= 3 && !hasVoid()) {
        callAt(a, '3', kNotrumpLetter);
        return;
    }
    // g. Four trumps over their six below partner's suit.
    if (a.supportLen >= 4 && !isPartner(g.callBidder) && a.fitValue >= 13 &&
        g.callBidder != kDoubledMark && g.callLevel == '6' && g.callStrain < a.c) {
        raisePartnerNow();
        return;
    }
    // h. A small slam with aces and few losers.
    if (a.theirBidder == kUnset && a.supportLen >= 2 && !a.vulnerable && isPartner(g.callBidder) &&
        a.fitValue >= 10 && g.callLevel >= '3' && partnersCard(1) >= kQueen && aces >= 3 &&
        a.n >= 5 && g.combinedPoints >= 22 && ltc <= 10) {
        raiseOurHighestSuitBid(a.c);
        g.newBidLevel = '6';
        bid(a, a.c);
        return;
    }
    // i. Our own suit as a slam try.
    if (a.supportLen >= 2 && a.theirBidder == kUnset && !a.vulnerable && isPartner(g.callBidder) &&
        a.fitValue >= 8 && g.callLevel <= '4' && aces >= 3 && partnersCard(2) >= kJack &&
        a.n >= 5 && g.combinedPoints >= 17 && a.l != a.c && ltc <= 15) {
        g.newBidLevel = '1';
        bid(a, a.l);
        return;
    }
    // j. A raise over their notrump or over their higher bid.
    if ((!a.vulnerable && a.theirLevel == '3' && a.supportLen >= 2 && notrumpOverThem &&
         !isPartner(g.callBidder) && a.fitValue >= 8 && g.callLevel == '3' &&
         partnersCard(1) >= kQueen && a.n >= 5 && g.combinedPoints >= 13 && a.l != a.c &&
         ltc <= 17 && aces >= 2) ||
        (a.supportLen >= 2 && !notrumpOverThem && a.theirBidder != kUnset &&
         a.theirBidder != kDoubledMark && a.ourCallLevel >= '4' && isLevelChar(a.ourCallLevel) &&
         !isPartner(g.callBidder) && a.fitValue >= 8 && g.callLevel <= '5' &&
         partnersCard(1) >= kQueen && g.combinedPoints >= 12 && ltc <= 17)) {
        raisePartnerNow();
        return;
    }
    // k. Five of partner's three-level minor over their bid.
    if (minor && a.supportLen >= 4 && a.ourCallLevel == '3' && a.theirBidder != kUnset &&
        a.theirBidder != kDoubledMark && !notrumpOverThem && !isPartner(g.callBidder) &&
        a.fitValue >= 10 && g.callLevel <= '4' && partnersCard(2) >= kJack &&
        g.combinedPoints >= 12 && ltc <= 17) {
        if (g.callLevel == '3') {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(a.c);
        g.bidDecidedFlag = 1;
        a.strainOut = a.c;
        call(a);
        return;
    }
    // l. Our own long suit over partner's four of a minor.
    if (a.ourCallLevel == '4' && a.supportLen <= 2 && minor && a.theirBidder != kUnset &&
        a.theirBidder != kDoubledMark && !notrumpOverThem && theirSeatMark() == kUnset &&
        isPartner(g.callBidder) && a.fitValue <= 9 && g.callLevel == '4' && a.n >= 7 &&
        a.l > a.c && tricks >= 10) {
        callAt(a, '1', a.l);
        return;
    }
    // m. A passed hand's jump to five of partner's minor.
    if (minor && a.supportLen >= 4 && a.ourCallLevel == '3' && a.theirBidder != kUnset &&
        !notrumpOverThem && theirSeatMark() == kUnset && isPartner(g.callBidder) &&
        a.fitValue >= 10 && g.callLevel == '3' && a.n >= 7 && a.l > a.c && tricks <= 9 &&
        isPassedHand()) {
        g.newBidLevel = '5';
        setOurJumpBid();
        raiseOurHighestSuitBid(a.c);
        a.strainOut = a.c;
        call(a);
        return;
    }
    // n. The cheapest raise of partner's three of a major, unopposed.
    if (major && a.supportLen >= 1 && a.ourCallLevel == '3' && a.theirBidder == kUnset &&
        isPartner(g.callBidder) && a.fitValue <= 10 && g.callLevel == '3') {
        raiseOurHighestSuitBid(a.c);
        callAt(a, '1', a.c);
        return;
    }
    // o. Otherwise pass.
    passNow();
}

// 27. The chosen level becomes the call, or a pass when the auction is already higher.
void finalWithLevel(HighAnswer& a) {
    AGlobal& g = sharedGlobal();
    const char chosen = g.newBidLevel;
    if (g.callLevel == '5' && a.c != kNoStrain && a.supportLen >= 3 && chosen == '4') {
        raisePartnerNow();
        return;
    }
    if (g.callLevel >= '5' && isLevelChar(g.callLevel) && chosen < '5') {
        passNow();
        return;
    }
    const char strain = a.c == kNoStrain && a.ourBidStrain != kNoStrain ? a.ourBidStrain : a.c;
    // The auction has gone past the chosen level in that strain: the bid goes in one level
    // above their bid, an ordinary raise below the slam (five clubs over their four
    // diamonds). Over their five-level bid or higher it would be a slam or a grand the hand
    // did not choose (six clubs over their five hearts, seven over their six), so pass.
    const char cheapest = strain > g.callStrain ? g.callLevel : static_cast<char>(g.callLevel + 1);
    if (isLevelChar(g.callLevel) && g.callLevel >= '5' && chosen != '1' && chosen < cheapest) {
        passNow();
        return;
    }
    g.bidDecidedFlag = 1;
    a.strainOut = strain;
    if (strain == a.c) raiseOurHighestSuitBid(a.c);
    call(a);
}

}  // namespace

char secondCallSuitRules() {
    AGlobal& g = sharedGlobal();
    HighAnswer a;
    a.theirLevel = theirLastBid(kCallLevel);
    a.theirBidder = theirLastBid(kCallLetter);
    a.theirBidStrain = theirLastBid(kCallStrain);
    a.c = ourLastCall(kCallStrain);
    a.ourCallLevel = ourLastCall(kCallLevel);
    a.theirStrain = theirLastBidStrain();
    selectOurLastCallSuit(a.supportLen);
    const CallChars ourBid = ourLastBidCopy();
    a.ourBidStrain = ourBid[kCallStrain];
    a.ourBidder = ourBid[kCallLetter];
    if (a.c == kNoStrain && isPartner(a.ourBidder)) a.supportLen = lengthInOurLastBidSuit();
    a.ourBidIdx = ourLastBidStrainIndex();
    a.longest = longestSuit();
    a.l = longestSuitLetter(a.longest);
    a.n = longestSuitLength();

    // 1-2. Game or a new suit in our own solid major.
    if (ownSolidMajor(a)) return kUnset;
    // 3. The values.
    computeValues(a);
    // 4-7. The grand slam force, Blackwood and 3NT.
    if (slamMovesAndNotrump(a)) return kUnset;
    // 8. The level by fit and support values.
    a.fitValue = a.supportLen + a.preemptTricks;
    a.supportValue = g.bidderExtraPoints + a.trumpHonours + a.shortBonus - (a.supportLen == 0 ? 1 : 0);
    a.controlsOk = enoughFirstRoundControls();
    if (levelChoice(a)) return kUnset;
    // 9. After the level choice.
    if (afterLevelChoice(a)) return kUnset;
    if (!a.levelChosen) {
        const Next next = rulesWithoutLevel(a);
        if (next == Next::Done) return kUnset;
        if (next == Next::NoLevel) {
            finalWithoutLevel(a);
            return kUnset;
        }
    }
    finalWithLevel(a);
    return kUnset;
}
