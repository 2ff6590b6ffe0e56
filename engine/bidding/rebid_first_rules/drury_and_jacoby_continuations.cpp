// The third group of the first rules: the opener's rebid after partner's Drury, our side's
// competition after the opponents' Jacoby 2NT, and the opener's rebid after partner's Jacoby
// 2NT over our one of a major (at the Advanced level without Jacoby 2NT, partner's 3NT limit
// raise).
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Aces enough to ask for them: two, or one with the king of our suit.
bool acesForTheAsk() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

// The hand controls both minors: short in one (void, else singleton) with the other's ace.
bool controlsBothMinors() {
    for (const char shortSuit : {suitWithLength(0), suitWithLength(1)}) {
        if (shortSuit == kDiamondLetter && cardOf(kClubLetter, 1) == kAce) return true;
        if (shortSuit == kClubLetter && cardOf(kDiamondLetter, 1) == kAce) return true;
    }
    return false;
}

// A suit good enough to show at the four level: the queen or better second, the ten or better
// third.
bool goodEnoughToShow(char strain) {
    return cardOf(strain, 2) >= kQueen && cardOf(strain, 3) >= kTen;
}

// Rule 2: the opponents' Jacoby 2NT over their major: compete in our suit, or let them be.
bool overTheirJacoby(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' && anOpponentHasDoubled()) {
        c.pass();
        return true;
    }
    g.bidDecidedFlag = 1;
    if (c.ourHighestSuit == kNoStrain) {
        if (c.lastCallStrain == kClubLetter && lengthOf(kDiamondLetter) > lengthOf(kClubLetter)) {
            c.bid(kDiamondLetter);
        } else {
            c.pass();
        }
        return false;
    }
    if ((g.callLevel >= '4' && (g.callLevel > '5' || g.callStrain >= c.ourHighestSuit)) ||
        isActing(g.callBidder) || isPartner(g.callBidder)) {
        c.pass();
        return false;
    }
    c.bid(c.ourHighestSuit);
    return false;
}

// The Advanced limit-raise case: partner's 3NT over our major, without Jacoby 2NT.
bool advancedLimitRaise(const FirstRulesContext& c) {
    return sharedGlobal().levelAdvanced && !ourConvention("myJacoby2NT") &&
           ourConvention("myLmtRF") && c.lastCallLevel == '3';
}

// Rule 3 (3a to 3d): the opponents' calls over partner's Jacoby 2NT. Answers true when the
// routine ends here; with nothing settled, rule 4 follows.
bool opponentsOverJacoby(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool balancedMinimum = g.bidderHcp <= 13 && isBalanced();
    // 3a. Their conventional call: pass a balanced minimum, double with an honour-headed
    // three cards of the other major.
    if (theirSideBidFlag()) {
        if (balancedMinimum) {
            c.pass();
            return true;
        }
        if ((c.ourBidStrain == kHeartLetter && cardOf(kSpadeLetter, 3) >= kQueen) ||
            (c.ourBidStrain == kSpadeLetter && cardOf(kHeartLetter, 3) >= kQueen)) {
            return doubleHere(c, false);
        }
        return false;
    }
    // 3b. Their bid in our suit: double with 14 points, else pass.
    if (c.ourBidStrain == c.theirLastStrain) {
        if (g.bidderHcp >= 14) return doubleHere(c) || false;
        c.pass();
        return true;
    }
    // 3c. Their notrump: pass a balanced minimum, double without slam values, else ask.
    if (c.theirStrain == kNotrumpLetter) {
        if (balancedMinimum) {
            c.pass();
            return true;
        }
        if (g.combinedPoints < 16 || g.callLevel > '4' || !acesForTheAsk() ||
            !controlsBothMinors()) {
            return doubleHere(c);
        }
        askForAcesFourNotrump(c.decided, c.strain);
    }
    // 3d. Otherwise rule 4.
    return false;
}

// Rule 4e: no equal two-suiter.
void oneSuitedRebid(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.ourHighestSuit;
    if (advancedLimitRaise(c)) {
        if (g.combinedPoints < 20 || !acesForTheAsk()) {
            c.bid('1', ours);
        } else {
            askForAcesFourNotrump(c.decided, c.strain);
        }
        return;
    }
    if (g.bidderHcp == 14 || g.bidderHcp == 15) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    const bool jacoby = ourConvention("myJacoby2NT");
    const bool noShortSuit = !hasVoid() && !hasSingleton();
    const bool partnersJacoby = partnerMadeJumpShift() && c.lastCallLevel == '2';
    if (g.bidderHcp >= 18 && g.combinedPoints >= 20 && aceCount() >= 2 && jacoby &&
        cardOf(ours, 1) == kAce && cardOf(ours, 2) != kKing && noShortSuit && kingCount() >= 2 &&
        partnersJacoby) {
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    if (g.bidderHcp < 16) {
        if (c.lastCallLevel == '2' && jacoby && noShortSuit && partnersJacoby &&
            (g.bidderHcp == 14 || g.bidderHcp == 15)) {
            c.bid('3', kNotrumpLetter);
        } else {
            c.bid('4', ours);
        }
        return;
    }
    c.bid('3', ours);
}

// Rule 4f: an equal two-suiter with top suit `top`: a good second suit at the four level,
// else our suit.
void twoSuitedRebid(FirstRulesContext& c, char top) {
    sharedGlobal().newBidLevel = '4';
    char shown = c.ourHighestSuit;
    if (top == c.ourHighestSuit) {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (goodEnoughToShow(other)) shown = other;
    } else if (top != c.theirLastStrain && goodEnoughToShow(top)) {
        shown = top;
    }
    c.bid(shown);
}

// Rule 4 (4a to 4f): the opener's rebid over partner's Jacoby 2NT or 3NT limit raise.
bool rebidOverJacoby(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool jacoby = ourConvention("myJacoby2NT");
    const char twoSuitTop = equalTwoSuiterTopSuit();
    // 4a. The limit raise with slam values: ask for aces.
    if (advancedLimitRaise(c) && isMajorLetter(c.ourBidStrain) &&
        (g.combinedPoints >= 19 || (g.combinedPoints >= 15 && (hasVoid() || hasSingleton()))) &&
        acesForTheAsk() && (c.theirLastStrain == kUnset || cardOf(c.theirLastStrain, 1) == kAce)) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(c.decided, c.strain);
        return false;
    }
    // 4b. An equal two-suiter with a good unbid suit: the jump to four in it.
    const char unbid = chooseUnbidSuit();
    if (jacoby && g.callLevel <= '3' && twoSuitTop != '0' && unbid != kNoStrain &&
        cardOf(unbid, 2) >= kJack) {
        c.bid('4', unbid);
        setJumpShift(unbid);
        return false;
    }
    // 4c. A void or a singleton: show it (the void first).
    const char shortSuit = hasVoid() ? suitWithLength(0) : suitWithLength(1);
    if (jacoby && (hasVoid() || hasSingleton()) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && !isPartner(g.callBidder) &&
                                shortSuit < c.ourBidStrain && shortSuit > g.callStrain))) {
        c.bid('1', shortSuit);
        return false;
    }
    // 4d. The opponents at the four level above our suit, or higher: double.
    if (!isPartner(g.callBidder) &&
        (g.callLevel > '4' || (g.callLevel == '4' && c.ourHighestSuit < g.callStrain)) &&
        doubleHere(c)) {
        return true;
    }
    // 4e, 4f. Our suit, notrump or the ask; or the second suit of an equal two-suiter.
    if (twoSuitTop == '0') {
        oneSuitedRebid(c);
    } else {
        twoSuitedRebid(c, twoSuitTop);
    }
    return false;
}

}  // namespace

bool druryAndJacobyContinuations(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1. Partner's Drury: the opener's rebid rules after it.
    if (!c.decided && ourConvention("myDruryF") && isPartner(g.auctionCharE)) {
        twoClubSequenceRebidRules(c.decided, c.passWanted, c.strain);
        if (c.passWanted) return true;
        if (c.decided) return false;
    }
    // 2. The opponents' Jacoby 2NT over their one of a major.
    if (!c.decided && theirConvention("myJacoby2NT") && c.theirLevel == '1' &&
        isMajorLetter(c.theirStrain) && !rhoIsPassedHand() && !lhoIsPassedHand() &&
        eitherOpponentMadeJumpShift() && c.theirSavedLevel == '2' &&
        c.theirSavedStrain == kNotrumpLetter && theirSeatMark() == kUnset) {
        if (overTheirJacoby(c)) return true;
    }
    // 3, 4. Partner's Jacoby 2NT (or the Advanced 3NT limit raise) over our one of a major.
    const bool jacobyRaise =
        ourConvention("myJacoby2NT") && partnerMadeJumpShift() && c.lastCallLevel == '2';
    if (!c.decided && isMajorLetter(c.ourHighestSuit) && c.ourBidLevel == '1' &&
        isMajorLetter(c.ourBidStrain) && c.lastCallStrain == kNotrumpLetter &&
        ourSeatMark() == kUnset && !partnerIsPassedHand() &&
        (jacobyRaise || advancedLimitRaise(c))) {
        if (opponentsOverJacoby(c)) return true;
        if (!c.passWanted && !c.decided) return rebidOverJacoby(c);
    }
    return false;
}
