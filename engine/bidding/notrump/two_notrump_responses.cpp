// The responses to partner's 2NT: one cascade, the first rule that decides ending it, and a
// common end that turns the decision into a call. The rules that need a completed transfer are
// in two_notrump_transfer_continuations.cpp, under the same rule numbers.
#include "engine/bidding/notrump/two_notrump_responses.h"

#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/two_notrump_response_values.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool transfersOn() {
    return ourConvention("myJTBF");
}
bool completedTransfer() {
    return sharedGlobal().auctionFlagB != 0;
}
std::int32_t spades() {
    return lengthOf(kSpadeLetter);
}
std::int32_t hearts() {
    return lengthOf(kHeartLetter);
}
bool flat() {
    return notFour333() == 0;
}

// A transfer: hearts shown by diamonds, spades by hearts, at the cheapest level.
void transfer(TwoNotrumpValues& v, char bidStrain) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagC = 1;
    raiseAlert(g.alertTransfB, kAlertTransferBid);
    v.bid('1', bidStrain);
}
// Stayman: three clubs, with the side's Stayman mark.
void stayman(TwoNotrumpValues& v) {
    markSideUsedStayman();
    v.bid('3', kClubLetter);
}

// Steps 1 to 6 of the entry: the hand valued, the facts read, the points adjusted, and the
// competitive double or the double of the weak-range test.
void enter(TwoNotrumpValues& v) {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    // A no-bid mark left by an earlier call (partner's pass of our transfer over their
    // overcall) is not this call's: it would turn the double or bid chosen here into a pass.
    g.keepContractMark = 0;
    g.notrumpResponseCode = 2;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    v.length = longestSuitLength();
    v.longest = longestSuit();
    v.lastCaller = ourLastCall(kCallLetter);
    v.lastStrain = ourLastCall(kCallStrain);
    v.highest = ourHighestSuitBidIndex();
    // A flat hand counts a point more; partner's 2NT facing a long suit a point less for each
    // card beyond five.
    if (flat()) g.bidderPoints += 1;
    if (v.lastCaller == partnerLetter() && v.length >= 6) g.bidderPoints += 5 - v.length;
    v.theirLevel = theirLastBid(kCallLevel);
    v.theirBidder = theirLastBid(kCallLetter);
    v.theirStrain = theirLastBid(kCallStrain);
    if (isLevelChar(v.theirLevel) && v.theirLevel >= '3') {
        doubleTheirCompetitiveBid(v.decided);
    } else if (g.doubleCallMark || g.redoubleCallMark) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, v.decided);
    }
}

// Rules 1 to 3. Their 3NT, their saved call at three, and the flat slam hands.
bool openingRules(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    // 1. Advanced, their 3NT over partner's 2NT: a four-card major at the standing level, else
    //    pass.
    if (g.levelAdvanced && v.theirLevel == '3' && v.theirStrain == kNotrumpLetter) {
        if (hearts() >= 4) {
            v.standing(kHeartLetter);
        } else if (spades() >= 4) {
            v.standing(kSpadeLetter);
        } else {
            v.decided = 1;
            v.passAtOnce();
        }
        return true;
    }
    // 2. Their saved call at the three level or higher and six points: double. The double is
    //    recorded only where one may be made: over their bid that partner has already doubled
    //    (or that stands redoubled) the decision is a pass, partner's double left in.
    const char savedLevel = theirSavedCallA(kCallLevel);
    if (isLevelChar(savedLevel) && savedLevel >= '3' && g.bidderPoints >= 6) {
        v.decided = 1;
        if (doubleIsLegalNow()) {
            recordDouble();
            recordDoubleOrRedouble();
        }
        return true;
    }
    // 3. A flat hand with the high cards for slam: 6NT, 7NT with more.
    const std::int32_t hcp = g.bidderHcp;
    if (flat() &&
        ((!ourConvention("myACOLF") && strongTwos() && hcp >= 11) || meets(hcp, 13, 13, 12))) {
        const bool grand = (strongTwos() && hcp >= 14) || meetsUnderBenjamin(hcp, 16, 16, 15);
        v.bid(grand ? '7' : '6', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 4 to 6. Advanced, the first response: Stayman with five-four in the majors without
// transfers, the transfers.
bool advancedFirstResponse(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || completedTransfer() || g.auctionFlagD) return false;
    const bool silentOrDoubled = v.theirLevel == kUnset || anOpponentHasDoubled();
    // 4. No transfers, five-four in the majors with the points: Stayman.
    if (!transfersOn() && meets(g.bidderPoints, 9, 5, 4) && silentOrDoubled && isFiveFour() &&
        ((spades() >= 5 && hearts() >= 4) || (hearts() >= 5 && spades() >= 4))) {
        stayman(v);
        return true;
    }
    if (!transfersOn() || spades() == hearts()) return false;
    // 5. The opponents silent, a long minor with a five-card major beside it: transfer to the
    //    major.
    const bool minorWithMajor = (v.longest == kDiamonds && spades() >= 5) ||
                                (v.longest == kClubs && (spades() >= 5 || hearts() >= 5));
    if (v.theirLevel == kUnset && v.length >= 5 && minorWithMajor && spades() < v.length &&
        hearts() < v.length && unbidFiveCardSuit() != kNoStrain) {
        transfer(v, spades() >= 5 ? kHeartLetter : kDiamondLetter);
        return true;
    }
    // 6. A five-card major: the transfer.
    if (silentOrDoubled && spades() >= 5) {
        transfer(v, kHeartLetter);
        return true;
    }
    if (silentOrDoubled && hearts() >= 5) {
        transfer(v, kDiamondLetter);
        return true;
    }
    return false;
}

// Rules 22 to 25. Five-card majors, transfers and Stayman.
bool majorsTransfersAndStayman(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    // 22. Without transfers, a five-card major: three of it (four with a long weak suit); with
    //     both majors five or longer, Stayman.
    if (!transfersOn() && (spades() >= 5 || hearts() >= 5)) {
        if (spades() >= 5 && hearts() >= 5 && g.callLevel <= '2') {
            stayman(v);
            return true;
        }
        char major = kHeartLetter;
        if (spades() >= 5) major = hearts() > spades() ? kHeartLetter : kSpadeLetter;
        v.strain = major;
        const bool sixCards = spades() >= 6 || hearts() >= 6;
        if (combined <= 8 && sixCards &&
            (combined >= 6 || (combined >= 3 && (spades() >= 7 || hearts() >= 7)))) {
            sharedGlobal().newBidLevel = '4';
        } else {
            chooseNtResponseSuit(v.strain);
        }
        v.decided = 1;
        return true;
    }
    // 23. Advanced, the opponents in, not doubled, partner's bid current: Stayman with both
    //     majors at two, else the transfer to a major they have not bid.
    if (g.levelAdvanced && !completedTransfer() && transfersOn() && !g.auctionFlagD &&
        v.theirLevel != kUnset && spades() != hearts() && !anOpponentHasDoubled() &&
        partnersCurrentCall()) {
        if (g.callLevel == '2' && spades() >= 4 && hearts() >= 4) {
            stayman(v);
            return true;
        }
        if (spades() >= 5 && v.theirStrain != kSpadeLetter) {
            transfer(v, kHeartLetter);
            return true;
        }
        if (hearts() >= 5 && v.theirStrain != kHeartLetter) {
            transfer(v, kDiamondLetter);
            return true;
        }
    }
    // 24. The opponents silent, both majors five or longer and unequal: transfer to spades.
    if (v.theirBidder == kUnset && !completedTransfer() && transfersOn() && spades() >= 5 &&
        hearts() >= 5 && spades() != hearts()) {
        transfer(v, kHeartLetter);
        return true;
    }
    // 25. A four-card major (or both majors with a good one) with the points: Stayman.
    const bool points = flat() ? meets(g.bidderPoints, 6, 6, 5) : meets(g.bidderPoints, 5, 5, 4);
    if (g.callLevel <= '2' && g.auctionCharC != partnerLetter() && points &&
        (spades() == 4 || hearts() == 4 ||
         (isMajorLetter(equalTwoSuiterTopSuit()) &&
          isMajorLetter(unbidSuitFiveOrGoodFourExcept())))) {
        stayman(v);
        return true;
    }
    return false;
}

// Rule 26. A balanced hand (or a soft five-card suit): the notrump slams, else the
// quantitative 4NT.
bool balancedSlamOrQuantitative(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool shape = (v.length < 5 && isBalanced()) ||
                       (v.length == 5 && (workRank(v.longest, 2) < kQueen || v.longest == kClubs ||
                                          v.longest == kDiamonds));
    const bool range = ourConvention("myT12_14") || (ourConvention("myT15_17") && hcp == 12) ||
                       ((ourConvention("myT16_18") || strongTwos()) && hcp >= 10);
    if (completedTransfer() || v.longest == 0 || !shape || !range) return false;
    if ((strongTwos() && hcp >= 14) || meets(hcp, 16, 16, 15)) {
        v.bid('7', kNotrumpLetter);
    } else if ((strongTwos() && hcp >= 11) || meets(hcp, 13, 13, 12)) {
        v.bid('6', kNotrumpLetter);
    } else {
        raiseTwoLevels();
        v.standing(kNotrumpLetter);
    }
    return true;
}

// Rules 28 to 31. Slam values.
bool slamValues(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool minor = v.longest == kClubs || v.longest == kDiamonds;
    const bool major = v.longest == kSpades || v.longest == kHearts;
    // 28, 29. The high cards for a grand slam, or a small slam, in notrump.
    if ((strongTwos() && hcp >= 14) || meets(hcp, 16, 16, 15)) {
        v.bid('7', kNotrumpLetter);
        return true;
    }
    if ((strongTwos() && hcp >= 11) || meets(hcp, 13, 13, 12)) {
        v.bid('6', kNotrumpLetter);
        return true;
    }
    // 30. A minor or a balanced hand with 13 or 14 points: 6NT.
    if ((minor || isBalanced()) && (points == 13 || points == 14)) {
        v.bid('6', kNotrumpLetter);
        return true;
    }
    // 31. A major with 13 or 14 points: the suit at three, four with transfers.
    if (major && (points == 13 || points == 14)) {
        chooseNtResponseSuit(v.strain);
        if (transfersOn()) sharedGlobal().newBidLevel = '4';
        v.decided = 1;
        return true;
    }
    return false;
}

// Rule 32. A seven-card suit with a void and values: six of it.
bool sixOfLongSuitWithVoid(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if (!completedTransfer() && g.callLevel <= '5' && v.length >= 7 &&
        workRank(v.longest, 2) >= kQueen &&
        ((strongTwos() && points >= 8) || meets(points, 10, 10, 9)) && hasVoid()) {
        v.bid('6', strainChar(v.longest));
        return true;
    }
    return false;
}

// The first test of rule 34: the minors with the points (or high cards) for 4NT.
bool bothMinorsForFourNotrump(std::int32_t value) {
    const bool values =
        value >= 13 || (!ourConvention("myBenjF") &&
                        (((ourConvention("myT16_18") || strongTwos()) && value >= 10) ||
                         (ourConvention("myT15_17") && value >= 12)));
    return values && lengthOf(kDiamondLetter) >= 4 && lengthOf(kClubLetter) >= 4 && spades() <= 3 &&
           hearts() <= 3;
}

// Rules 33 and 34. Game values without a completed transfer.
bool gameValues(TwoNotrumpValues& v) {
    AGlobal& g = sharedGlobal();
    if (completedTransfer()) return false;
    const std::int32_t points = g.bidderPoints;
    const bool strongNotWeak = strongTwos() && !ourConvention("myT12_14");
    // 33. A flat hand with a four-card minor: 3NT.
    if (g.callLevel == '2' && (v.longest == kClubs || v.longest == kDiamonds) && flat() &&
        ((strongNotWeak && points >= 4 && points <= 8) || meets(points, 4, 4, 3))) {
        v.bid('1', kNotrumpLetter);
        return true;
    }
    if (g.callLevel > '3' ||
        !((strongNotWeak && points >= 3 && points <= 8) || meets(points, 5, 5, 4))) {
        return false;
    }
    v.strain = kNotrumpLetter;
    // 34a, b. Both minors and slam interest: 4NT.
    if (bothMinorsForFourNotrump(points) ||
        (bothMinorsForFourNotrump(g.bidderHcp) && !(spades() >= 4 && hearts() >= 4))) {
        v.bid('4', kNotrumpLetter);
        return true;
    }
    // 34c. A weak flat hand after partner's balancing 2NT: pass.
    if (g.callLevel == '2' && g.auctionCharC == partnerLetter() && points < 6 && flat()) {
        v.decided = 1;
        v.passAtOnce();
        return true;
    }
    // 34d. Below three: Stayman with a four-card major, or with long clubs and shortness.
    if (g.callLevel <= '2') {
        if (spades() >= 4 || hearts() >= 4) {
            stayman(v);
            return true;
        }
        const bool shortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce()) ||
                               (singletonHonourNotAce() && meets(g.combinedPoints, 17, 14, 13));
        if (lengthOf(kClubLetter) >= 5 && v.longest == kClubs && cardOf(kClubLetter, 1) >= kQueen &&
            meets(g.combinedPoints, 15, 12, 11) && shortness) {
            stayman(v);
            return true;
        }
    }
    // 34e. Their call at three, both majors: the longer.
    if (g.callLevel == '3' && !partnersCurrentCall() && spades() >= 4 && hearts() >= 4) {
        v.standing(spades() > hearts() ? kSpadeLetter : kHeartLetter);
        return true;
    }
    // 34f to h. Long diamonds: the ace ask, six or five diamonds.
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const char theirBidStrain = v.theirStrain;
    if (diamonds >= 7 && playingTricksLongSuit() + v.length >= 11 &&
        (hasSingleton() || hasVoid()) &&
        (v.theirBidder == kUnset || suitWithLength(1) == theirBidStrain ||
         suitWithLength(0) == theirBidStrain) &&
        passesTwoBidTest(g.combinedPoints, 10, 12, 12, 11)) {
        suspendConventionSwitches();
        clearOurSideFlagC();
        askForAcesFourNotrump(v.decided, v.strain);
        return true;
    }
    if (diamonds >= 6 && passesTwoBidTest(g.combinedPoints, 11, 12, 13, 12)) {
        v.bid('6', kDiamondLetter);
        return true;
    }
    if (diamonds >= 6 && passesTwoBidTest(g.combinedPoints, 10, 12, 12, 11)) {
        v.bid('5', kDiamondLetter);
        return true;
    }
    // 34i. Otherwise 3NT.
    v.bid('1', kNotrumpLetter);
    return true;
}

// Rules 39 to 41. The last rules.
void lastRules(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // 39. Partner's 2NT current, an even-length balanced hand with four high-card points: 3NT.
    if (!completedTransfer() && currentCallIs('2', kNotrumpLetter) && partnersCurrentCall() &&
        v.length == 0 && secondCallSeatBlank() && g.bidderHcp >= 4 && isBalanced()) {
        return v.standing(kNotrumpLetter);
    }
    // 40. A six-card minor facing 2NT with a little: 3NT.
    if (!completedTransfer() && currentCallIs('2', kNotrumpLetter) && v.length >= 6 &&
        (v.longest == kClubs || v.longest == kDiamonds) &&
        ((strongTwos() && !ourConvention("myT12_14") && points >= 4 && points <= 8) ||
         meets(points, 4, 4, 3))) {
        return v.standing(kNotrumpLetter);
    }
    // 41. The penalty double of their contract.
    std::int32_t kind = 0;
    considerPenaltyDouble(kind, v.decided);
}

// The common end: the call (a double decided by a service closes with its bookkeeping), or a
// pass; then the call is kept as saved call E after a completed transfer, else as the side's
// bid. A decision that names no strain and leaves no double is a pass.
void commonEnd(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const bool named = namesStrain(v.strain);
    if ((v.decided && named) || g.doubleMark) {
        makeCall(v.strain);
    } else {
        recordPass();
        countPassForLho();
    }
    if (g.auctionFlagB) {
        saveCallE();
    } else {
        recordContractAsSideBid();
    }
}

// The cascade after the entry's double; true when a rule decided or passed at once.
bool cascade(TwoNotrumpValues& v) {
    if (openingRules(v)) return true;                                       // 1 to 3
    if (advancedFirstResponse(v)) return true;                              // 4 to 6
    if (completedTransfer() && continuationsAfterTransfer(v)) return true;  // 7 to 21
    if (majorsTransfersAndStayman(v)) return true;                          // 22 to 25
    if (balancedSlamOrQuantitative(v)) return true;                         // 26
    // 27. Partner's jump shift after a completed transfer; when its condition holds, rules 28
    //     to 31 are skipped.
    const bool jumpShift =
        completedTransfer() && partnerMadeJumpShift() && partnersJumpShiftRule(v);
    if (!v.open()) return true;
    if (!jumpShift && slamValues(v)) return true;                         // 28 to 31
    if (sixOfLongSuitWithVoid(v)) return true;                            // 32
    if (gameValues(v)) return true;                                       // 33, 34
    if (completedTransfer() && strongHandsAfterTransfer(v)) return true;  // 35 to 38
    if (!v.open()) return true;
    lastRules(v);  // 39 to 41
    return true;
}

}  // namespace

void bidAfterPartnersTwoNotrump() {
    TwoNotrumpValues v;
    enter(v);
    if (!v.decided) cascade(v);
    if (v.passedAtOnce) return;
    commonEnd(v);
}
