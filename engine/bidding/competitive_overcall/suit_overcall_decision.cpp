#include "engine/bidding/competitive_overcall/suit_overcall_decision.h"

#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

struct Decision {
    Flag& passFlag;
    char strain;
    std::int32_t trickValue;
    Flag& settled;
    std::int32_t longLength = 0;
    char twoSuiterSuit = '0';
    char equalTwoSuitTop = '0';
    char theirBidStrain = kUnset;
    char theirBidLevel = kUnset;
    char theirSavedStrain = kUnset;
    char theirSavedLevel = kUnset;
    char ourCallStrain = kNoStrain;
    char theirSavedDStrain = kUnset;
    bool weVulnerable = false;
    std::int32_t longSuit = 0;
    std::int32_t ltc = 0;
    char level = '1';
    bool weakOvercalls = false;
    bool shortHonour = false;
};

Rank longCard(const Decision& d, std::int32_t k) { return workRank(d.longSuit, k); }

bool longSuitIsMajor(const Decision& d) { return isMajorLetter(strainChar(d.longSuit)); }

bool oneOfTheirStrains(const Decision& d, char strain) {
    return strain == d.theirBidStrain || strain == d.theirSavedStrain ||
           strain == d.theirSavedDStrain;
}

void cheapestBid(Decision& d) {
    bidAndMarkDecided(true, d.strain);
    if (d.passFlag) sharedGlobal().keepContractMark = 1;
}

void jumpBid(const Decision& d) { bidAndMarkDecided(false, d.strain); }

void weakJump(Decision& d, char level) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = level;
    setJumpShift(d.strain);
    g.callAlertFlags[kAlertJumpShift] = 0;
    raiseAlert(g.alertWkJpOvercall, kAlertWeakJumpOvercall);
    g.weakJumpOvercallLetter() = g.actingLetter;
    d.settled = 1;
    jumpBid(d);
}

void passHere(Decision& d) {
    passAndMark(d.passFlag);
    sharedGlobal().keepContractMark = 1;
}

// One level above the current call, one more when the suit ranks at or below it.
char singleJumpLevel(char strain) {
    const AGlobal& g = sharedGlobal();
    return static_cast<char>(g.callLevel + (strain <= g.callStrain ? 2 : 1));
}

Decision entryValues(Flag& passFlag, char strain, std::int32_t trickValue, Flag& settled) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    Decision d{passFlag, strain, trickValue, settled};
    d.longLength = longestSuitLength();
    d.twoSuiterSuit = twoSuiterBidSuit();
    d.equalTwoSuitTop = equalTwoSuiterTopSuit();
    d.theirBidStrain = theirLastBid(kCallStrain);
    d.theirBidLevel = theirLastBid(kCallLevel);
    d.theirSavedStrain = theirSavedCallA(kCallStrain);
    d.theirSavedLevel = theirSavedCallA(kCallLevel);
    d.ourCallStrain = ourLastCall(kCallStrain);
    if (d.ourCallStrain == kUnset) d.ourCallStrain = kNoStrain;
    d.theirSavedDStrain = theirSavedCallD(kCallStrain);
    d.weVulnerable = ourSideVulnerable();
    d.longSuit = longestSuit();
    d.ltc = losingTrickCount();
    d.level = overcallLevelFor(strain);
    d.weakOvercalls = ourConvention("myweak_OvercallF");
    d.shortHonour = shortHonourHand();
    return d;
}

// A suit that needs the three level: nine tricks (eight with a void in their suit) and values,
// or a long minor of eleven tricks for weak overcalls. When they have bid no suit (only
// notrump) there is no void in it to count.
bool acceptAtThreeLevel(const Decision& d) {
    const AGlobal& g = sharedGlobal();
    const char theirSuit = theirHighestSuitBid();
    const bool tricks = d.trickValue >= 9 ||
                        (d.trickValue == 8 && d.longLength >= 6 && isSuitLetter(theirSuit) &&
                         suitWithLength(0) == theirSuit);
    if (tricks && g.bidderPoints >= 12) return true;
    return isMinorLetter(d.strain) && d.trickValue >= 11 && d.longLength >= 6 &&
           g.bidderPoints >= 9 && d.weakOvercalls;
}

// A suit at the one level: seven tricks with eight points, or seven points with a good major.
bool acceptAtOneLevel(const Decision& d) {
    const AGlobal& g = sharedGlobal();
    if (d.trickValue < 7) return false;
    if (g.bidderHcp >= 8 && (d.longLength >= 5 || d.equalTwoSuitTop != '0')) return true;
    const bool belowTheirs = d.theirSavedStrain == kUnset ||
                             (d.theirSavedStrain < d.strain && g.callLevel == '1');
    const bool shape =
        (d.longLength >= 5 && d.trickValue >= 8 && longSuitIsMajor(d)) ||
        (d.longLength >= 6 &&
         (longSuitIsMajor(d) || (d.theirBidStrain == kClubLetter && d.strain != kClubLetter))) ||
        isMajorLetter(d.equalTwoSuitTop);
    return g.bidderHcp == 7 && belowTheirs && shape;
}

// A suit at the two level, by tricks, points and the short honours.
bool acceptAtTwoLevel(const Decision& d) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool majorTwoSuiter = isMajorLetter(d.equalTwoSuitTop) || isMajorLetter(d.twoSuiterSuit);
    const bool longMajor = longSuitIsMajor(d) && d.longLength >= 6;
    // 1. A bare honour short: nine tricks and full values, or eleven with a major.
    if (d.shortHonour) {
        if (d.trickValue < 9) return false;
        if (points >= 12 && !(d.longLength < 6 && d.equalTwoSuitTop == '0')) return true;
        return points == 11 && d.theirSavedStrain == kUnset && (longMajor || majorTwoSuiter);
    }
    // 2. Eight tricks and ten points, unless vulnerable against not.
    if (d.trickValue >= 8 &&
        ((points >= 10 && !(d.longLength < 5 && d.equalTwoSuitTop == '0')) ||
         (points == 9 && d.theirSavedStrain == kUnset && (longMajor || majorTwoSuiter))) &&
        !(d.weVulnerable && !theirSideVulnerable())) {
        return true;
    }
    // 3. Seven tricks with full values, or a good suit above theirs.
    if (d.trickValue >= 7) {
        if (points >= 12 && d.longLength >= 5 &&
            (d.theirSavedStrain == kUnset || d.theirSavedLevel == '1')) {
            return true;
        }
        if (points >= 10 && (d.longLength >= 6 || (d.longLength == 5 && longCard(d, 2) == kKing)) &&
            d.theirBidStrain < d.strain && d.theirSavedLevel < '3' &&
            theirHighestSuitBid() != kNoStrain) {
            return true;
        }
        if (g.bidderHcp >= 10 &&
            (d.longLength >= 6 || (d.longLength == 5 && longCard(d, 2) >= kJack)) &&
            d.theirSavedLevel == kUnset) {
            return true;
        }
    }
    // 4. Equal majors with ten points over their one-level bid.
    if (g.bidderHcp >= 10 &&
        (d.theirSavedStrain == kUnset || d.theirSavedStrain < d.strain) &&
        d.theirSavedDStrain != d.equalTwoSuitTop && isMajorLetter(d.equalTwoSuitTop) &&
        g.callLevel == '1') {
        return true;
    }
    // 5. Eight tricks: equal majors with an opening hand, or a suit above theirs when all
    // are vulnerable.
    if (d.trickValue >= 8) {
        if (g.bidderHcp >= 12 && isMajorLetter(d.equalTwoSuitTop) && g.callLevel == '1' &&
            d.equalTwoSuitTop != d.theirSavedStrain && d.equalTwoSuitTop != d.theirBidStrain) {
            return true;
        }
        if (points >= 10 && d.longLength >= 5 && d.theirSavedStrain == d.theirBidStrain &&
            strainChar(d.longSuit) > d.theirBidStrain && lengthOf(d.theirBidStrain) <= 2 &&
            d.weVulnerable && theirSideVulnerable()) {
            return true;
        }
    }
    // 6. Otherwise the suit is not good enough.
    return false;
}

// The weak jump is open: weak overcalls, no pass yet, a suit they have not bid, and within
// the losers allowed when vulnerable.
bool weakJumpOpen(const Decision& d) {
    if (!d.weakOvercalls || d.passFlag || d.strain == kNoStrain ||
        d.strain == theirLastBidStrain() || d.strain == d.theirBidStrain) {
        return false;
    }
    if (!d.weVulnerable) return true;
    return (d.level == '1' && d.ltc <= 16) || (d.level == '2' && d.ltc <= 14) ||
           (d.level == '3' && d.ltc < 13);
}

// A weak hand with a six-card suit good enough to jump in (the ten second in a major,
// notrump or in diamonds over their club).
bool weakJumpSuit(const Decision& d) {
    if (d.longLength >= 7) return true;
    if (d.longLength != 6) return false;
    const bool overTheirClub = d.strain == kDiamondLetter && d.theirBidStrain == kClubLetter &&
                               d.theirBidLevel == '1';
    return longCard(d, 4) >= kTen || longCard(d, 3) == kQueen ||
           ((isMajorOrNotrump(d.strain) || overTheirClub) && longCard(d, 2) >= kTen) ||
           (longCard(d, 2) == kKing && !d.weVulnerable);
}

// The six-card suit with the ten second held by a weak hand, for the lower weak calls.
bool weakSixCardHand(const Decision& d) {
    const AGlobal& g = sharedGlobal();
    return d.weakOvercalls && !d.passFlag && d.longLength >= 6 && longCard(d, 2) >= kTen &&
           d.strain != theirLastBidStrain() && d.strain != d.theirSavedStrain &&
           d.strain != d.theirBidStrain && (g.bidderHcp >= 9 || !d.weVulnerable) &&
           g.bidderHcp <= 11;
}

// A suit of ours, accepted and not jumped in: the weak calls over their two bids, the strong
// four-level jump, the four-card A-K-Q suit instead of a weak five, else the cheapest bid.
void overcallInOurSuit(Decision& d) {
    const AGlobal& g = sharedGlobal();
    // 1. A weak six-card suit below their two-level bid: the cheapest level.
    if (d.theirSavedLevel == '2' && d.strain < g.callStrain && weakSixCardHand(d)) {
        cheapestBid(d);
        return;
    }
    // 2. The same hand after their two one-level bids: a weak jump, not too high vulnerable.
    if (d.theirSavedLevel == '1' && isStrainChar(d.theirSavedStrain) && weakSixCardHand(d)) {
        const char level = singleJumpLevel(d.strain);
        if (level <= '2' || !d.weVulnerable) {
            weakJump(d, level);
        } else {
            cheapestBid(d);
        }
        return;
    }
    // 3. A strong seven-card suit after their two suits: the four level.
    if (d.strain != d.theirBidStrain && d.strain != d.theirSavedStrain && d.trickValue >= 10 &&
        g.bidderPoints >= 16 && g.callLevel <= '2' && d.ourCallStrain == kNoStrain &&
        d.theirBidLevel == '1' && isStrainChar(d.theirSavedStrain) &&
        d.theirSavedStrain != d.theirBidStrain && d.longLength >= 7) {
        d.settled = 1;
        sharedGlobal().newBidLevel = '4';
        jumpBid(d);
        return;
    }
    // 4. A weak five-card suit for the two level: an A-K-Q four-card suit above their bid
    // instead, else the long suit.
    if (d.strain != d.theirBidStrain && overcallLevelFor(d.strain) == '2' &&
        d.theirSavedLevel == kUnset && g.callLevel == '1' && d.theirBidLevel == '1' &&
        d.longLength == 5 && longCard(d, 3) < kTen) {
        if (akqFourCardSuit(d.strain) && d.strain < g.callStrain) d.strain = strainChar(d.longSuit);
    }
    // 5. The cheapest bid.
    cheapestBid(d);
}

// An accepted suit: the pass in their clubs, the weak jump, the jumps with nine tricks, and
// otherwise the simple overcall (in their suit only between two passed hands).
void acceptedSuit(Decision& d) {
    const AGlobal& g = sharedGlobal();
    // 2. Their two clubs are not overcalled in clubs.
    if (d.strain == kClubLetter && d.theirBidStrain == kClubLetter && d.theirBidLevel == '2') {
        passHere(d);
        return;
    }
    if (!weakJumpOpen(d)) {
        if (oneOfTheirStrains(d, d.strain)) {
            passHere(d);
        } else {
            cheapestBid(d);
        }
        return;
    }
    // 3. A weak hand with a good six-card or longer suit: the weak jump, or the cheapest bid
    // with a sound suit and thirteen points.
    if (d.weakOvercalls && (g.bidderHcp >= 9 || !d.weVulnerable) && g.bidderHcp <= 11 &&
        !isStrainChar(d.theirSavedStrain) && weakJumpSuit(d)) {
        if (g.bidderPoints >= 13 && longCard(d, 1) >= kQueen && longCard(d, 2) >= kTen) {
            cheapestBid(d);
        } else {
            weakJump(d, singleJumpLevel(d.strain));
        }
        return;
    }
    const char oneUp = static_cast<char>(g.callLevel + 1);
    // 4. Nine tricks: the jump over their one club, or over their one-level suit and two-level
    // raise.
    if (d.trickValue >= 9) {
        const bool overTheirClub =
            g.bidderPoints >= 11 && g.callStrain == kClubLetter && d.ourCallStrain == kNoStrain &&
            d.theirBidLevel == '1' && d.longLength == 6 &&
            (longCard(d, 3) >= kJack || longCard(d, 4) >= kTen) && g.bidderHcp <= 11;
        const bool goodSuit =
            d.longLength >= 7 ||
            (d.longLength == 6 && ((isMajorOrNotrump(d.strain) && longCard(d, 2) >= kTen) ||
                                   longCard(d, 4) >= kTen));
        const bool overTheirTwoSuits =
            g.bidderPoints >= 12 && d.strain > g.callStrain && d.ourCallStrain == kNoStrain &&
            isStrainChar(d.theirSavedStrain) && d.theirBidLevel == '1' &&
            d.theirSavedLevel == '2' && goodSuit && g.bidderHcp <= 11;
        if (overTheirClub || overTheirTwoSuits) {
            weakJump(d, oneUp);
            return;
        }
    }
    if (!oneOfTheirStrains(d, d.strain)) {
        overcallInOurSuit(d);
        return;
    }
    // Their second suit at the two level, between two passed hands with shortness: bid it.
    if (g.callLevel == '2' && g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        g.callBidder != kDoubledMark && g.callStrain <= d.strain &&
        d.strain != theirLastBidStrain() && d.strain == d.theirSavedStrain &&
        d.strain != d.theirBidStrain && g.bidderHcp >= 12 && (hasSingleton() || hasVoid()) &&
        isPassedHand() && partnerIsPassedHand()) {
        overcallInOurSuit(d);
        return;
    }
    passHere(d);
}

// The rejected suit's weak jump: a good six or seven cards, few losers, over their one-level
// bid. `secondTest` asks only the ten third, with no saved call of theirs and one more loser.
bool rejectedWeakJumpHolds(const Decision& d, bool secondTest) {
    const AGlobal& g = sharedGlobal();
    const bool suit = secondTest ? d.longLength >= 6 && longCard(d, 3) >= kTen
                                 : (d.longLength >= 7 && longCard(d, 2) >= kTen) ||
                                       (d.longLength >= 6 && longCard(d, 3) >= kTen);
    const bool theirSaved = secondTest ? d.theirSavedLevel == kUnset
                                       : !isStrainChar(d.theirSavedStrain);
    const std::int32_t loserLimit = secondTest ? 16 : 15;
    return d.weakOvercalls && !d.passFlag && d.strain != kNoStrain && suit && theirSaved &&
           d.strain != theirLastBidStrain() &&
           (d.ltc < 13 || !d.weVulnerable || (d.ltc <= 14 && d.strain > g.callStrain)) &&
           d.ltc < loserLimit && d.theirBidLevel == '1' && d.strain != d.theirBidStrain &&
           g.bidderHcp <= 11;
}

// A suit not good enough for a simple overcall: a weak jump, the six-six majors, the answer to
// partner's take-out double, else a pass.
void rejectedSuit(Decision& d) {
    AGlobal& g = sharedGlobal();
    const char rejectedJump =
        static_cast<char>(g.callLevel + (d.strain < d.theirBidStrain ? 2 : 1));
    // 1. A weak jump with a good suit.
    if (rejectedWeakJumpHolds(d, false)) {
        weakJump(d, rejectedJump);
        return;
    }
    // 2. Six-six in the majors over their minor: the weak jump in spades.
    if (d.weakOvercalls && !d.passFlag && d.strain == kSpadeLetter &&
        d.equalTwoSuitTop == kSpadeLetter && lengthOf(kHeartLetter) == 6 &&
        !isStrainChar(d.theirSavedStrain) && d.strain != theirLastBidStrain() &&
        d.strain > g.callStrain && d.theirBidLevel == '1' &&
        (d.theirBidStrain == kUnset || isMinorLetter(d.theirBidStrain)) && g.bidderHcp >= 6) {
        weakJump(d, static_cast<char>(g.callLevel + 1));
        return;
    }
    // 3. The weak jump's second test: the ten third over their single bid.
    if (rejectedWeakJumpHolds(d, true)) {
        weakJump(d, rejectedJump);
        return;
    }
    // 4. Two passed hands: answer partner's take-out double of their second suit.
    if (g.levelAdvanced && !d.passFlag) {
        const char theirHighest = theirHighestSuitBid();
        if (isSuitLetter(theirHighest) && theirHighest != d.theirBidStrain && isPassedHand() &&
            partnerIsPassedHand() && g.callLevel == '2' && g.bidderPoints >= 10 &&
            rhoPassedSinceMyBid() && !partnerRhoPassedSinceBid() &&
            takeoutDoubleResponse('0', d.strain) != 0 && d.strain > g.callStrain) {
            g.auctionCharC = g.actingLetter;
            bidAndMarkDecided(true, d.strain);
            d.passFlag = 1;
            g.keepContractMark = 1;
            return;
        }
    }
    // 5. Otherwise pass; a pass already made stands.
    if (!lhoPassCountPositive()) markPassedHand();
    if (d.passFlag) {
        g.keepContractMark = 1;
        return;
    }
    passHere(d);
}

}  // namespace

void decideSuitOvercall(Flag& passFlag, char strain, std::int32_t trickValue, Flag& settled) {
    AGlobal& g = sharedGlobal();
    Decision d = entryValues(passFlag, strain, trickValue, settled);

    // 1. Is the suit good enough for the level it needs?
    bool accepted = false;
    if (d.level == '3') {
        accepted = acceptAtThreeLevel(d);
    } else if (d.level == '1') {
        // A long major with tricks and no side controls, not vulnerable: the four-level
        // pre-empt.
        if (d.trickValue >= 10 && d.longLength >= 7 && isMajorOrNotrump(d.strain) &&
            g.bidderHcp >= 6 && g.bidderHcp <= 15 && !d.weVulnerable &&
            !hasTwoSideSuitControls()) {
            g.newBidLevel = '4';
            g.overcallMark = g.actingLetter;
            raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
            d.settled = 1;
            jumpBid(d);
            return;
        }
        accepted = acceptAtOneLevel(d);
    } else if (d.level == '2') {
        accepted = acceptAtTwoLevel(d);
    }
    if (accepted) d.settled = 1;

    if (d.settled) {
        acceptedSuit(d);
    } else {
        rejectedSuit(d);
    }
}
