// The answers to partner's 3NT and 4NT.
#include "engine/bidding/notrump/three_and_four_notrump_responses.h"

#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The facts both answers read after loading the hand.
struct HighNotrumpFacts {
    std::int32_t length = 0;  // L: the strictly longest suit's length, 0 on a tie
    char theirLevel = ' ';    // TL, TS: the opponents' last bid
    char theirStrain = ' ';
};

// The shared preamble after the hand is loaded: the facts, and the points adjusted (a point
// more for a flat hand, a point less for each card beyond five facing partner's notrump).
HighNotrumpFacts readFacts() {
    AGlobal& g = sharedGlobal();
    HighNotrumpFacts f;
    f.length = longestSuitLength();
    f.theirLevel = theirLastBid(kCallLevel);
    f.theirStrain = theirLastBid(kCallStrain);
    if (notFour333() == 0) g.bidderPoints += 1;
    if (ourLastCall(kCallLetter) == partnerLetter() && f.length >= 6) {
        g.bidderPoints += 5 - f.length;
    }
    return f;
}

// Their three-level (or higher) bid doubled competitively; else a pending double or redouble
// answered by the weak-range test.
void doubleIfTheyCompete(char theirLevel, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (isLevelChar(theirLevel) && theirLevel >= '3') {
        doubleTheirCompetitiveBid(decided);
    } else if (g.doubleCallMark || g.redoubleCallMark) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, decided);
    }
}

void passHere() {
    recordPass();
    countPassForLho();
}

// The choice is a call: a named strain, or a double already recorded.
bool callChosen(char strain) {
    return namesStrain(strain) || sharedGlobal().doubleMark;
}

// Rules 1 and 4 of the answer to partner's 3NT. Answers false for a pass (rules 4e, 4f).
bool chooseOverThreeNotrump(const HighNotrumpFacts& f, std::int32_t longest, Flag& decided,
                            char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool facingOvercall = ourSeatMark() == partnerLetter();
    // 1. Partner's 3NT over their three-level bid: 4NT or 6NT with a flat or minor hand, six
    //    of a long suit with the tricks and their suit void, else no bid.
    if (facingOvercall && f.theirLevel == '3') {
        if (f.length <= 6 && (longest == 0 || longest == kClubs || longest == kDiamonds) &&
            points >= 14) {
            g.newBidLevel = points >= 16 ? '6' : '1';
            strain = kNotrumpLetter;
        } else if (ourConvention("myJTBF") && g.auctionFlagB && f.length >= 7 &&
                   g.callBidder == partnerLetter() && g.callStrain == strainChar(longest) &&
                   playingTricksLongSuit() + f.length >= 10 && aceCount() >= 1 &&
                   suitWithLength(0) == f.theirStrain) {
            g.newBidLevel = '6';
            strain = strainChar(longest);
        } else {
            g.keepContractMark = 1;
        }
        decided = 1;
        return true;
    }
    // 2. Advanced, weak twos, their bid not in notrump: the answer to the gambling 3NT.
    if (g.levelAdvanced && ourConvention("myTwoWeakBidF") && f.theirStrain != kNotrumpLetter) {
        threeLevelNotrumpAnswer(strain, decided);
    }
    // 3. The competitive double.
    if (!decided) doubleIfTheyCompete(f.theirLevel, decided);
    if (decided) return true;
    // 4. The first of these.
    const std::int32_t hcp = g.bidderHcp;
    // a. A weak hand with a five-card suit worth showing: four of it.
    if (points <= 7 && f.length >= 5 && hcp >= 5 &&
        (longest == kSpades || longest == kHearts || f.length >= 6 ||
         workRank(longest, 1) >= kTen)) {
        g.newBidLevel = '1';
        strain = strainChar(longest);
        decided = 1;
        return true;
    }
    // b. Seven points: 4NT.
    if (points == 7) {
        g.newBidLevel = '1';
        strain = kNotrumpLetter;
        decided = 1;
        return true;
    }
    // c. Eight or nine points, partner's 3NT not an overcall of their notrump: 6NT.
    if ((points == 8 || points == 9) && (!facingOvercall || f.theirStrain != kNotrumpLetter)) {
        g.newBidLevel = '6';
        strain = kNotrumpLetter;
        decided = 1;
        return true;
    }
    // d. Basic level, ten points or more: 6NT, 7NT with twelve.
    if (g.levelBasic && points >= 10) {
        g.newBidLevel = points <= 11 ? '6' : '7';
        strain = kNotrumpLetter;
        decided = 1;
        return true;
    }
    // e. A six-card suit with four points: the suit at the four level; else pass.
    if (longestLength() >= 6 && points >= 4) {
        chooseNtResponseSuit(strain);
        decided = 1;
        return true;
    }
    // f. Otherwise pass.
    return false;
}

}  // namespace

void bidAfterPartnersThreeNotrump() {
    AGlobal& g = sharedGlobal();
    g.notrumpResponseCode = 3;
    g.keepContractMark = 0;
    Flag decided = 0;
    char strain = kNoStrain;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    loadBidderHighCardPoints();
    storeSuitQualityForSeat();
    bidderHonourTricks(g.bidderExtraPoints);
    loadBidderSupportValue();
    const HighNotrumpFacts f = readFacts();
    const std::int32_t longest = longestSuit();
    // The pass of rules 4e and 4f, a no bid, and a choice that names no call end in a pass.
    if (!chooseOverThreeNotrump(f, longest, decided, strain) || g.keepContractMark ||
        !callChosen(strain)) {
        passHere();
        return;
    }
    makeCall(strain);
    recordContractAsSideBid();
    saveContract();
}

void bidAfterPartnersFourNotrump() {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    Flag decided = 0;
    char strain = kNoStrain;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    const HighNotrumpFacts f = readFacts();
    const char lastLevel = ourLastCall(kCallLevel);
    const char lastStrain = ourLastCall(kCallStrain);
    // 1. Our 4NT over their three-level suit bid, the opponents unmarked: the longer minor.
    if (f.theirStrain != kNotrumpLetter && f.theirLevel == '3' && lastLevel == '4' &&
        lastStrain == kNotrumpLetter && theirSeatMark() == kUnset) {
        strain = lengthOf(kDiamondLetter) > lengthOf(kClubLetter) ? kDiamondLetter : kClubLetter;
        decided = 1;
        g.bidDecidedFlag = 1;
    } else {
        // 2. The competitive double.
        doubleIfTheyCompete(f.theirLevel, decided);
    }
    // 3. The quantitative 4NT: 7NT with a suit worth nine points, 6NT with one worth five,
    //    spades first.
    if (!decided && (f.theirLevel == kUnset || f.theirLevel <= '3')) {
        for (Suit suit = kSpades; suit <= kDiamonds && !decided; ++suit) {
            g.curSuit = suit;
            const std::int32_t points = suitHcp();
            if (points >= 5) {
                g.newBidLevel = points >= 9 ? '7' : '6';
                strain = kNotrumpLetter;
                decided = 1;
            }
        }
    }
    if ((decided && callChosen(strain)) || g.doubleMark) {
        makeCall(strain);
        return;
    }
    passHere();
}
