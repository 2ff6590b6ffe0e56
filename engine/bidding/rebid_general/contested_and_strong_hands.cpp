// Blocks A and B of the general rebid rules: the opponents have bid at the three level or
// higher while we are short in partner's suit, and the strong hands.
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/rebid_general/general_rules_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/game_test.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool hasShortSuit() {
    return hasVoid() || hasSingleton();
}

// Raise partner's suit as the agreed one, then ask for aces.
void raiseAndAsk(GeneralRulesContext& c) {
    raiseOurHighestSuitBid(c.lastStrain);
    askForAcesFourNotrump(c.decided, c.strain);
}

// A bid made here, saved as our side's call D: the routine ends.
void bidAndSave(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    raiseOurHighestSuitBid(strain);
    makeCall(strain);
    saveCallD();
}

// Block A, rules 1 and 2: over their four-level bid, partner's minor raised, six of our suit,
// or the penalty double. True when the call is made.
bool overTheirFourLevelBid(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 1: a king-high fit for partner's minor behind a passed LHO: raise it.
    if (c.theirLevel == '4' && c.bidStrain >= kHeartLetter && isMinorLetter(c.lastStrain) &&
        g.combinedPoints >= 17 && lhoIsPassedHand() && c.lastCard(2) == kKing &&
        c.lastLength == 3) {
        bidAndSave('1', c.lastStrain);
        return true;
    }
    // Rule 2: their four-level bid not redoubled (and not partner's bid to double).
    if (c.theirLevel >= '4' && g.callBidder != kRedoubledMark &&
        g.callBidder != partnerLetter()) {
        // Void in their suit with a long suit of ours: six of it.
        if (g.combinedPoints >= 19 && hasVoid() && suitWithLength(0) == c.theirStrain &&
            c.longSuit != 0 && c.longCard(3) == kQueen && c.bidSuitLength >= 6) {
            bidAndSave('6', c.bidStrain);
            return true;
        }
        // Otherwise double them, where a double may still be made: over partner's double
        // the call goes on to the rules below.
        if (!callIsLegal(g.auctionHistory, "Db")) return false;
        recordDouble();
        recordDoubleOrRedouble();
        c.decided = 1;
        finishCallBookkeeping();
        return true;
    }
    return false;
}

// Block A, rules 3 to 9: their three-level bid (or higher) and partner's suit short.
void overTheirThreeLevelBid(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 3: a six-card major, or sixteen points: our suit again.
    if (c.theirLevel == '3' && c.longLength >= 6 &&
        (c.longSuit == kSpades || c.longSuit == kHearts || g.bidderPoints >= 16) &&
        c.lastStrain != kNoStrain) {
        c.decide('1', c.bidStrain);
        return;
    }
    // Rule 4: an equal two-suiter whose other suit outranks theirs: show it.
    const char otherFive = firstOtherSuitWithTen();
    if (equalTwoSuiterTopSuit() != '0' && otherFive > theirLastBidStrain()) {
        c.decide('1', otherFive);
        return;
    }
    // Rule 5: three cards of partner's suit above theirs, our major start: raise partner.
    if (c.lastLength == 3 && c.longLength <= 5 && c.lastStrain > c.theirStrain &&
        c.bidStrain > kDiamondLetter && g.combinedPoints >= 14 && g.callLevel == '3') {
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide('1', c.lastStrain);
        return;
    }
    // Rule 6: both our strains below theirs, a minor start and nineteen points: a major
    // with the queen or better second, at the cheapest level.
    if (c.theirLevel == '3' && c.longLength <= 5 && c.lastStrain < c.theirStrain &&
        c.bidStrain < c.theirStrain && c.bidStrain <= kDiamondLetter &&
        g.combinedPoints >= 19) {
        const std::int32_t spades = lengthOfSuit(kSpades);
        const std::int32_t hearts = lengthOfSuit(kHearts);
        if (spades >= 4 && cardOf(kSpadeLetter, 2) >= kQueen) {
            c.decide('1', hearts >= 4 && spades == 4 ? kHeartLetter : kSpadeLetter);
            return;
        }
        if (hearts >= 4 && cardOf(kHeartLetter, 2) >= kQueen) {
            c.decide('1', spades <= 4 ? kHeartLetter : kSpadeLetter);
            return;
        }
    }
    // Rule 7: sixteen points and no long suit: our suit again.
    if (c.theirLevel == '3' && c.longLength <= 5 && g.combinedPoints >= 16) {
        c.decide('1', c.bidStrain);
        return;
    }
    // Rule 8: partner's major with three cards of it: raise.
    if (c.theirLevel == '3' && isMajorLetter(c.bidStrain) && c.bidCaller == partnerLetter() &&
        g.combinedPoints >= 14 && c.bidSuitLength >= 3) {
        raiseOurHighestSuitBid(c.bidStrain);
        c.decide('1', c.bidStrain);
        return;
    }
    // Rule 9: no long suit and a minimum: no bid.
    if (c.longLength <= 6 && g.bidderPoints <= 15) c.noBid();
}

// Rules 10 to 17: two-suiters, slam tries, the splinter and the jump raises.
void shapeAndSlamRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    // Rule 10: a weak two-suiter short in partner's suit: our suit again.
    if (twoSuiterBidSuit() != '0' && c.lastLength <= 2 && g.bidderHcp <= 11 &&
        !(lengthOfSuit(kSpades) >= 6 && lengthOfSuit(kHearts) >= 5)) {
        c.decide(c.bidStrain);
        return;
    }
    // Rule 11: four hearts for partner's two hearts, shortness and a safe ask: ask for aces.
    if (g.combinedPoints >= 18 && c.lastStrain == kHeartLetter && c.lastLength >= 4 &&
        c.lastLevel == '2' && hasShortSuit() && !slamAskUnsafe()) {
        raiseAndAsk(c);
    }
    // Rule 12: a fit for partner's two-level suit, an ace doubleton and three aces: ask.
    if (!c.decided && g.combinedPoints >= 19 && c.lastLength >= 4 && c.lastLevel == '2' &&
        !hasShortSuit() && hasTwoDoubletons() && aceDoubletonSuit() && aceCount() >= 3 &&
        c.lastCard(2) >= kQueen) {
        raiseAndAsk(c);
    }
    if (c.decided) return;
    // Rule 13: partner's hearts and our six spades: the jump in spades.
    if (g.combinedPoints >= 17 && c.lastStrain == kHeartLetter && c.lastLength >= 4 &&
        c.lastLevel == '2' && c.longSuit == kSpades && c.longLength >= 6) {
        setOurJumpBid();
        c.decide('3', kSpadeLetter);
        return;
    }
    // Rule 14: the splinter in support of partner's good minor.
    if (ourConvention("mySplinterF") && g.callBidder == partnerLetter() &&
        c.bidStrain != kNotrumpLetter && theirLastBidStrain() == kUnset &&
        isMinorLetter(c.lastStrain) && c.lastLength >= 4 && c.lastCard(2) >= kQueen &&
        g.bidderHcp >= 16 && hasShortSuit()) {
        g.auctionLetters[3] = g.actingLetter;
        raiseAlert(g.alertSplintB, kAlertSplinterBid);
        raiseOurHighestSuitBid(c.lastStrain);
        const char voidSuit = suitWithLength(0);
        const char shortSuit = voidSuit != kNoStrain ? voidSuit : suitWithLength(1);
        c.decide('4', shortSuit);
        g.auctionLetters[4] = shortSuit;
        return;
    }
    // Rule 15: four cards of partner's two-level suit and values: the jump raise, forcing.
    if (!forcingNotrump && c.lastLevel == '2' && c.lastLength >= 4 &&
        ((g.combinedPoints >= 17 && c.lastStrain >= kHeartLetter) ||
         (g.combinedPoints >= 19 && c.lastStrain < kHeartLetter))) {
        raiseTwoLevels();
        if (g.newBidLevel == '4') setOurJumpBid();
        raiseOurHighestSuitBid(c.lastStrain);
        setOurSideGameForcing(1);
        setOurSideFlagB();
        c.decide(c.lastStrain);
        return;
    }
    // Rule 16: a strong six-five two-suiter: the second suit.
    if (g.bidderPoints >= 19 && c.longLength >= 6 && c.lastLength <= 3 &&
        twoSuiterBidSuit() != '0') {
        c.decide('1', firstOtherSuitWithTen());
        return;
    }
    // Rule 17: a strong seven- or eight-card suit: the jump in it, forcing.
    if (g.bidderPoints >= 19 && c.lastLength <= 3 &&
        (c.longLength >= 8 ||
         (c.longLength == 7 && (c.longSuit == kSpades || c.longSuit == kHearts)))) {
        raiseOneLevel();
        setOurJumpBid();
        setOurSideGameForcing(1);
        setOurSideFlagB();
        c.decide(c.longLetter());
    }
}

// The strength for 2NT's jump to 3NT by the notrump range of the side's two-bids.
bool strongNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (ourConvention("myTwoWeakBidF")) {
        if ((ourConvention("myT12_14") && hcp >= 20 && hcp <= 22) ||
            (ourConvention("myT15_17") && hcp >= 20 && hcp <= 21) ||
            (ourConvention("myT16_18") && hcp >= 21 && hcp <= 22)) {
            return true;
        }
    }
    return ourConvention("myTwoStrongBidF") && hcp >= 19 && hcp <= 21;
}

// Rules 18 and 19: notrump with the unbid suits stopped.
void strongNotrumpRules(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const bool acol = ourConvention("myACOLF");
    // Rule 18: a strong balanced hand with the stoppers: notrump, the jump while it is cheap.
    const bool strength = (g.bidderHcp >= 18 && g.bidderHcp <= 19 &&
                           (notFour333() == 0 || forcingNotrump)) ||
                          (g.bidderPoints >= 19 && g.bidderPoints <= 20 && isBalanced() && !acol);
    const bool longSuitFits =
        c.longMajorOrShared() || (c.longSuit == kDiamonds && c.lastLength <= 3);
    const bool stoppers = (c.stopperMode == 2 && c.stoppedCount >= 2) ||
                          (c.stopperMode == 3 && c.stoppedCount >= 3);
    if (strength && longSuitFits && stoppers) {
        if (g.callLevel < '2' || (g.callLevel == '2' && !forcingNotrump)) {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '3';
        }
        c.decide(kNotrumpLetter);
        return;
    }
    // Rule 19: the strong notrump range after partner's minor or pass: 3NT.
    const bool theirSuitGuarded =
        c.opponentsSilent() || (c.bidStrain <= kDiamondLetter && checkTheirTransferOrBrozel(false));
    const bool notLongAndStrong = c.longLength < 6 ||
                                  playingTricksLongSuit() + c.longLength < 10 ||
                                  g.combinedPoints < 22 || c.longSuit == kClubs ||
                                  c.longSuit == kDiamonds;
    if (c.lastLength <= 3 && !acol && c.stopperMode == 2 && c.stoppedCount == 2 &&
        theirSuitGuarded && strongNotrumpRange() &&
        (c.lastStrain == kNoStrain || isMinorLetter(c.lastStrain)) &&
        c.lastStrain != c.bidStrain && !hasShortSuit() && notLongAndStrong) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        c.decide('3', kNotrumpLetter);
    }
}

// Rule 20: the strong hand's new suit by length, and what it becomes.
void newSuitByLength(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 19 || partnerIsPassedHand()) return;
    chooseLongestUnnamedSuit(c.decided, c.strain);
    if (!c.decided) return;
    const char chosen = c.strain;
    const std::int32_t aces = aceCount();
    const bool longKing = c.longSuit != 0 && kingFirstOrSecond(c.longSuit);
    if (c.longLength >= 5 && c.bidStrain <= kDiamondLetter && c.bidStrain != chosen) {
        // A long minor of ours: jump in it.
        setOurJumpBid();
        c.decide('3', c.bidStrain);
    } else if (g.callLevel <= '2' && c.bidStrain >= kHeartLetter && lengthOf(chosen) <= 3 &&
               isBalanced() && notFour333() == 0) {
        // 4-3-3-3 after our major: notrump, 3NT with nineteen under strong twos.
        if (ourConvention("myACOLF") && g.bidderHcp == 19) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        } else {
            setOurSideFlagB();
        }
        c.decide(kNotrumpLetter);
    } else if (c.gameForcing && g.combinedPoints >= 19 && c.lastLength >= 3) {
        // Game forcing with a fit: partner's suit.
        raiseOurHighestSuitBid(c.lastStrain);
        c.decide(c.lastStrain);
    } else if (g.combinedPoints >= 19 && c.bidStrain >= kHeartLetter && isMinorLetter(chosen) &&
               c.longLength >= 6 && c.longLength + playingTricksLongSuit() >= 11 &&
               (aces >= 2 || (aces == 1 && longKing)) &&
               (hasVoid() ||
                (hasSingleton() && (g.combinedPoints >= 22 || !singletonHonourNotAce())))) {
        // A strong long major with controls and shortness: jump in it.
        setOurJumpBid();
        c.decide('3', c.bidStrain);
    } else if ((g.bidderPoints >= 19 || (g.bidderPoints >= 16 && c.bidStrain >= kHeartLetter)) &&
               chosen < c.lastStrain && chosen != c.bidStrain && lengthOf(chosen) >= 4) {
        // A four-card suit below partner's: game forcing.
        setOurSideFlagB();
        setOurSideGameForcing(1);
        c.decide('1', chosen);
    } else if (c.longLength == 6 && g.callLevel == '2' && c.lastStrain < chosen &&
               chosen != c.longLetter()) {
        // A side suit above partner's beside six cards: it stands.
        c.decide(chosen);
    } else if (c.longLength >= 6 && c.longCard(2) >= kTen) {
        // A good six-card suit: our suit, the jump unless game is forced below strength.
        if (g.callLevel != '2' || (c.gameForcing && g.combinedPoints < 22)) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        setOurSideFlagB();
        setOurSideGameForcing(1);
        c.decide(c.bidStrain);
    } else {
        setOurSideFlagB();
        c.decide('1', chosen);
    }
}

// Rule 21: the unnamed suit again, or the strain the rules carried in, at the three level
// while it is cheap: with nineteen points the strong hand does not stop short of the three
// level in a strain of its own.
void unnamedSuitAtThreeLevel(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided || g.bidderHcp < 19 || partnerIsPassedHand()) return;
    chooseLongestUnnamedSuit(c.decided, c.strain);
    if (c.strain == c.lastStrain || !namesStrain(c.strain) ||
        c.lastStrain == kNotrumpLetter) {
        c.decided = 0;
    } else if (g.callLevel < '3' || (g.callLevel == '3' && c.strain > g.callStrain)) {
        g.newBidLevel = '3';
        c.decided = 1;
    }
}

// Rule 22: a strong hand opposite a passed partner's two-over-one.
void oppositePassedTwoOverOne(GeneralRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided || g.bidderPoints < 19 || !partnerIsPassedHand() || !ourSideMadeTwoOverOne()) {
        return;
    }
    const bool acol = ourConvention("myACOLF");
    const bool strength = (!acol && g.bidderHcp >= 19 && g.bidderHcp <= 20) ||
                          (acol && g.bidderHcp >= 18 && g.bidderHcp <= 19 && notFour333() == 0);
    const bool noLongSuit =
        c.longLength <= 4 ||
        (c.longLength == 5 && (c.longSuit == kClubs || c.longSuit == kDiamonds));
    if (g.callLevel == '2' && strength && noLongSuit && !hasVoid()) {
        setJumpShift(kNotrumpLetter);
        c.decide('3', kNotrumpLetter);
        return;
    }
    chooseLongestUnnamedSuit(c.decided, c.strain);
    if (!c.decided) return;
    const char chosen = c.strain;
    const char sideSuit = firstSideSuitWithHonour();
    if (c.longLength >= 6 && g.callLevel == '2' && c.longCard(4) == kJack &&
        sideSuit == kNoStrain) {
        setOurJumpBid();
        c.decide('3', c.longLetter());
    } else if (chosen != c.bidStrain && chosen != c.lastStrain && lengthOf(chosen) <= 3 &&
               c.lastLength >= 3 && c.lastCard(1) >= kQueen && aceCount() >= 3 &&
               g.combinedPoints >= 23 && hasSingleton() && !slamAskUnsafe()) {
        raiseAndAsk(c);
    } else if (c.longLength >= 6 && g.callLevel == '2' && c.longCard(3) >= kTen &&
               g.actingLetter == g.auctionCharC && sideSuit == kNoStrain) {
        setOurJumpBid();
        c.decide('3', c.longLetter());
    }
}

}  // namespace

bool contestedAndStrongHandRules(GeneralRulesContext& c) {
    // Block A: the opponents at the three level or higher, partner's suit short.
    if (!c.decided && c.theirLevel >= '3' && c.theirLevel <= '7' && c.lastLength <= 3) {
        if (overTheirFourLevelBid(c)) return true;
        overTheirThreeLevelBid(c);
    }
    if (c.decided) return false;
    // Block B: strong hands.
    shapeAndSlamRules(c);
    if (!c.decided) strongNotrumpRules(c);
    if (!c.decided) newSuitByLength(c);
    unnamedSuitAtThreeLevel(c);
    oppositePassedTwoOverOne(c);
    return false;
}
