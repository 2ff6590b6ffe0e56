#include "engine/bidding/opener_rebid/third_call_strong_two_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The auction and the hand as the rules read them on entry.
struct Terms {
    char lastLevel;   // our side's last call, normally partner's response
    char lastStrain;
    char lastMark;    // the caller's letter, 'D' after a double
    char bidStrain;   // our side's last bid
    char theirLevel;  // the opponents' last bid; their bidder ' ' when they have not bid
    char theirStrain;
    char theirBidder;
    std::int32_t losers;      // losing-trick count in half losers
    std::int32_t lastLength;  // our cards in partner's suit; 0 notrump, -1 no strain
    std::int32_t longLength;  // 0 when the longest length is shared
    std::int32_t longSuit;    // 0 when shared
    bool positive;            // partner's response shows values
    bool acol;
    bool herbert;
    std::int32_t stoppedCount;
};

Terms readTerms(std::int32_t stoppedCount) {
    Terms t{};
    t.lastLevel = ourLastCall(kCallLevel);
    t.lastStrain = ourLastCall(kCallStrain);
    t.lastMark = ourLastCall(kCallLetter);
    t.bidStrain = ourLastBidCopy()[kCallStrain];
    t.theirLevel = theirLastBid(kCallLevel);
    t.theirStrain = theirLastBid(kCallStrain);
    t.theirBidder = theirLastBid(kCallLetter);
    t.losers = losingTrickCount();
    selectOurLastCallSuit(t.lastLength);
    t.longLength = longestSuitLength();
    t.longSuit = longestSuit();
    t.acol = ourConvention("myACOLF");
    t.herbert = ourConvention("myHerbF");
    // Herbert: the next suit up is the negative; strong twos: 2NT is.
    const bool negative =
        (t.herbert && isStepAboveOurTwoBid()) ||
        (!t.herbert && t.acol && t.lastLevel == '2' && t.lastStrain == kNotrumpLetter);
    t.positive = !negative;
    t.stoppedCount = stoppedCount;
    return t;
}

// The k-th card of partner's suit and of our longest suit.
Rank lastCard(const Terms& t, std::int32_t k) {
    return cardOf(t.lastStrain, k);
}
Rank longCard(const Terms& t, std::int32_t k) {
    return workRank(t.longSuit, k);
}
char longLetter(const Terms& t) {
    return t.longSuit == 0 ? kNotrumpLetter : strainChar(t.longSuit);
}

bool noShortSuit() {
    return !hasVoid() && !hasSingleton();
}

// A long suit of seven with the king second whose tricks and length reach ten.
bool solidSevenCardSuit(const Terms& t) {
    return t.longLength >= 7 && longCard(t, 2) == kKing &&
           playingTricksLongSuit() + t.longLength >= 10;
}

// Raise partner's suit, then ask for aces.
void raiseAndAsk(const Terms& t, RuleOutcome& out) {
    raiseOurHighestSuitBid(t.lastStrain);
    out.chooseAsk();
}

// The main section: partner named a suit (or notrump at the one level) in a positive or
// negative response. True when a rule decided or handed over to the ace ask.
bool mainSection(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    const bool newStrain = t.lastStrain != t.bidStrain;
    const Rank second = lastCard(t, 2);
    // Rule 1: partner's good suit over their bid, the queen third in our long suit and a void
    // in their suit: the grand slam force.
    if (!g.levelBasic && newStrain && t.lastStrain != kNotrumpLetter && t.lastLength >= 4 &&
        t.positive && second >= kJack && g.combinedPoints >= 24 && t.theirStrain != kUnset &&
        longCard(t, 3) == kQueen && lengthOfSuit(theirLastBidStrainIndex()) == 0) {
        out.choose('5', kNotrumpLetter);
        g.grandSlamForceLetter() = g.actingLetter;
        raiseOurHighestSuitBid(t.lastStrain);
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        return true;
    }
    // Rule 2: partner's positive suit with a fit and slam values: ask for aces; with an
    // eight-card suit and partner's suit our shortness, six of our suit.
    if (newStrain && t.positive && t.lastStrain != kNotrumpLetter) {
        if (t.lastLength >= 4 && second >= kJack && g.combinedPoints >= 24) {
            raiseAndAsk(t, out);
            return true;
        }
        const char voidSuit = suitWithLength(0);
        const char shortSuit = voidSuit != kNoStrain ? voidSuit : suitWithLength(1);
        if (g.combinedPoints >= 24 && t.longLength >= 8 && t.lastStrain == shortSuit) {
            out.choose('6', t.bidStrain);
            return true;
        }
    }
    // Rule 3: after our jump, partner's major and no shortness below slam values: no bid.
    if (ourSideMadeJumpBid() && g.combinedPoints <= 31 && isMajorLetter(t.lastStrain) &&
        noShortSuit()) {
        out.stop();
        return true;
    }
    // Rule 4: a long minor, partner negative, 21 points and no shortness: notrump.
    if (g.callLevel == '2' && (t.longSuit == kClubs || t.longSuit == kDiamonds) &&
        !t.positive && g.bidderHcp >= 21 && noShortSuit()) {
        out.choose('1', kNotrumpLetter);
        return true;
    }
    // Rule 5: short in partner's suit, a six-card suit and a second five-card suit: show it.
    const char otherFive = firstOtherSuitWithTen();
    if (t.lastLength <= 2 && t.longLength >= 6 && otherFive != '0') {
        out.choose('1', otherFive);
        return true;
    }
    const char sideSuit = firstSideSuitWithHonour();
    const bool unopposed = t.theirBidder == kUnset;
    // Rule 6: a solid seven-card suit with a side suit, the opponents silent: our suit again.
    if (t.lastLength <= 2 && unopposed && t.longLength >= 7 && t.positive &&
        sideSuit != kNoStrain && longCard(t, 2) == kKing &&
        playingTricksLongSuit() + t.longLength >= 10 && otherFive == '0') {
        out.choose(longLetter(t));
        return true;
    }
    // Rule 7: a six-card suit and a good four-card side suit: show the side suit.
    if (t.lastLength <= 2 && unopposed && t.longLength >= 6 && t.positive &&
        sideSuit != kNoStrain && !solidSevenCardSuit(t)) {
        out.choose('1', sideSuit);
        return true;
    }
    // Rule 8: a six-card suit without a fit, strong twos off: rebid our suit.
    if (t.longLength >= 6 &&
        (t.lastLength <= 2 || (t.lastLength == 3 && longCard(t, 4) == kJack)) && !t.acol) {
        out.choose('1', t.bidStrain);
        return true;
    }
    const bool raisedUs = t.lastStrain == t.bidStrain;
    // Rule 9: partner's raise to four, all four aces and a singleton: six of our suit.
    if (unopposed && raisedUs && t.positive && aceCount() == 4 && t.lastLevel == '4' &&
        hasSingleton() && g.callBidder == partnerLetter()) {
        out.choose('6', t.bidStrain);
        return true;
    }
    // Rule 10: a passed partner's raise to four under strong twos: no bid. His raise of our
    // minor to four is no game, and inside the game force of our strong two it is not
    // passed: the game is bid instead.
    if (raisedUs && t.lastLevel == '4' && t.acol && g.callBidder == partnerLetter() &&
        g.callLevel >= '4' && partnerIsPassedHand()) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            out.choose(forced->level, forced->strain);
            return true;
        }
        out.stop();
        return true;
    }
    // Rule 11: partner raised us and we hold two aces: cue-bid a first-round control. With
    // no first-round control to show there is no cue bid, and the later rules choose the call.
    if (raisedUs && aceCount() >= 2) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            out.choose('1', cue);
            setSideCueBidMade();
            return true;
        }
    }
    // Rule 12: strong twos, a fit for partner's positive suit, slam values and the aces:
    // ask for aces.
    const std::int32_t aces = aceCount();
    const bool kingOfPartnersSuit = lastCard(t, 1) == kKing || second == kKing;
    const bool acesSuffice =
        aces >= 3 || (t.lastStrain >= kDiamondLetter &&
                      (aces >= 2 || (aces == 1 && kingOfPartnersSuit)));
    if (t.positive && t.acol && t.lastLength >= 4 &&
        (g.combinedPoints >= 20 || (g.combinedPoints == 19 && hasTwoOrMoreSingletons())) &&
        acesSuffice && !singletonHonourNotAce() && !slamAskUnsafe()) {
        raiseAndAsk(t, out);
        return true;
    }
    // Rule 13: strong twos and four cards of partner's suit: raise it, to five of a minor
    // with the king second and twenty points below the four level.
    if (t.acol && t.lastLength >= 4 && (!t.herbert || t.positive)) {
        if (g.callLevel <= '3' && isMinorLetter(t.lastStrain) && g.combinedPoints >= 20 &&
            second == kKing) {
            g.newBidLevel = '5';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseOurHighestSuitBid(t.lastStrain);
        out.choose(t.lastStrain);
        return true;
    }
    // Rule 14: Herbert's negative: notrump with stoppers, a good side suit, or our suit.
    if (t.acol && t.herbert && !t.positive) {
        const bool minorSide = sideSuit == kClubLetter || sideSuit == kDiamondLetter;
        if (!hasVoid() && (!hasSingleton() || (g.bidderHcp <= 18 && minorSide)) &&
            stoppedSuitCount(false) >= 3) {
            out.choose(kNotrumpLetter);
        } else if (t.lastLength <= 3 && unopposed && t.longLength >= 5 &&
                   sideSuit != kNoStrain) {
            out.choose('1', sideSuit);
        } else {
            out.choose(t.bidStrain);
        }
        return true;
    }
    // Rule 15: partner's notrump: the driver's own rules go on.
    if (t.lastStrain == kNotrumpLetter) return false;
    // Rule 16: partner's positive jump shift and two aces under strong twos: ask for aces.
    if (g.callLevel <= '4' && !hasVoid() && t.acol && !t.herbert && t.lastLength >= 1 &&
        t.positive && partnerMadeJumpShift() && aces >= 2) {
        raiseAndAsk(t, out);
        return true;
    }
    // Rule 17: short in partner's positive suit: show a good four-card side suit.
    if (t.acol && t.lastLength <= 2 && t.positive && sideSuit != kNoStrain &&
        (g.callLevel <= '3' || (g.callLevel == '4' && sideSuit > t.lastStrain))) {
        out.choose(sideSuit);
        return true;
    }
    // Rule 18: no fit for partner's positive suit: pass their penalty double at the three
    // level, notrump with a strong balanced hand and the other pair stopped, else our suit.
    if (t.acol && t.positive && t.lastLength <= 3) {
        if (g.callBidder == kDoubledMark && g.callLevel >= '3' && anOpponentHasDoubled()) {
            out.stop();
        } else if (!hasVoid() && g.bidderHcp >= 19 && t.lastLength <= 1 && t.longLength <= 6 &&
                   t.stoppedCount == 2) {
            out.choose(kNotrumpLetter);
        } else {
            out.choose(t.bidStrain);
        }
        return true;
    }
    // Rule 19: nothing here.
    return false;
}

// The second section: partner doubled, passed with the opponents' bid in between, or
// answered in notrump at the two level or higher.
void secondSection(const Terms& t, RuleOutcome& out) {
    AGlobal& g = sharedGlobal();
    char& strain = out.strain();
    strain = kNoStrain;
    const char twinTop = equalTwoSuiterTopSuit();
    std::int32_t takeoutSuit = 0;
    const char unbidSuit = unbidSuitFiveOrGoodFourExcept();
    const bool lowLosers = t.losers <= 8 || (t.losers <= 10 && !ourSideVulnerable());
    if (g.bidderPoints >= 24 && twinTop != '0' && unbidSuit != kNoStrain) {
        // S1: a powerful two-suiter: the other suit.
        out.choose('1', unbidSuit);
    } else if (!g.levelBasic && t.longLength >= 6 && t.lastStrain == kNoStrain &&
               (t.theirLevel == '4' || (t.theirLevel == '5' && t.bidStrain > g.callStrain)) &&
               lowLosers && longSuitPlusQuickTricksOver9()) {
        // S2: their pre-empt over our strong two: our long suit.
        out.choose('1', longLetter(t));
    } else if (g.callLevel == '3' && g.callStrain == kNotrumpLetter &&
               g.callBidder == partnerLetter() && t.theirBidder == kUnset &&
               t.longLength <= 5 && t.herbert && t.positive && !hasVoid()) {
        // S3: partner's positive 3NT, no long suit: no bid.
        out.stop();
    } else if (takeoutDoubleResponse(t.bidStrain, strain) != 0) {
        // S4: the best other suit.
        out.decided() = 1;
        takeoutSuit = strainIndex(strain);
    }

    // T1: partner's 3NT and 22 points with a long suit: name it and ask for aces.
    if (t.lastLevel == '3' && !g.keepContractMark && (t.longSuit != 0 || twinTop != '0') &&
        t.lastStrain == kNotrumpLetter && g.bidderPoints >= 22) {
        if (t.longSuit != 0) {
            strain = longLetter(t);
            raiseOurHighestSuitBid(strain);
        } else {
            strain = twinTop;
        }
        out.chooseAsk();
        return;
    }
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    // T2: partner doubled their suit bid and we hold game values: our suit at game.
    if (theirSuit >= 1 && t.lastMark == kDoubledMark && g.combinedPoints >= 26 &&
        g.combinedPoints <= 31) {
        const char level = g.combinedPoints >= 29 && t.bidStrain < 'e' ? '5' : '4';
        out.choose(level, t.bidStrain);
        return;
    }
    // T3: the aces and a control of their suit: six of our suit at the Advanced level.
    const std::int32_t inTheirSuit = lengthOfSuit(theirSuit);
    const std::int32_t aces = aceCount();
    if (theirSuit >= 1 && ((aces == 3 && inTheirSuit == 0) || (aces == 4 && inTheirSuit <= 1))) {
        const char level = g.levelAdvanced && t.lastMark != kDoubledMark ? '6' : '1';
        out.choose(level, t.bidStrain);
        return;
    }
    // T4: a new suit chosen: a jump shift with a six-card suit or few losers, else three.
    if (strain != t.bidStrain && strain != kNoStrain && twinTop == '0') {
        if ((takeoutSuit != 0 && lengthOfSuit(takeoutSuit) >= 6) || t.losers <= 2) {
            bidAtLevelOrRaise(strain);
        } else {
            g.newBidLevel = '3';
        }
        out.decided() = 1;
        return;
    }
    // T5: a six-card suit: three of it.
    if (t.longLength >= 6) {
        out.choose('3', longLetter(t));
        return;
    }
    // T6: every suit stopped: 3NT.
    if (t.stoppedCount >= 4) {
        out.choose('3', kNotrumpLetter);
        return;
    }
    // T7: an equal two-suiter keeps what S1 to S4 chose.
    if (twinTop != '0') return;
    // T8: game in our suit; three opposite a passed partner against their bid-rule mark.
    g.newBidLevel = '4';
    if ((g.callLevel < '3' || (g.callLevel == '3' && t.bidStrain > g.callStrain)) &&
        g.combinedPoints <= 21 && partnerIsPassedHand() && theirSideBidFlag()) {
        g.newBidLevel = '3';
    } else if (g.callLevel <= '3' && !g.keepContractMark) {
        setOurJumpBid();
    }
    out.choose(t.bidStrain);
}

}  // namespace

void thirdCallStrongTwoRules(std::int32_t stoppedCount, Flag& decided, char& strain) {
    const Terms t = readTerms(stoppedCount);
    RuleOutcome out(decided, strain);
    const bool secondSectionApplies =
        (t.lastMark == kDoubledMark && partnerHasDoubled()) ||
        (t.lastStrain == kNoStrain && !partnerRhoPassedSinceBid()) ||
        (t.lastStrain == kNotrumpLetter && t.lastLevel >= '2');
    if (secondSectionApplies) {
        secondSection(t, out);
        return;
    }
    mainSection(t, out);
}
