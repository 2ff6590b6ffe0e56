// The second call after our side's bid-rule mark or our two-level opening: the strong hand in
// competition, the follow-ups of our negative double over their two-level opening, and the
// answers to partner's weak or strong two with the splinter rules.

#include <cstdint>

#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/second_call_support.h"
#include "engine/bidding/framework/strong_two_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Over their spades, the hearts count; over their hearts, the spades (0 over anything else).
std::int32_t otherMajorCount(char theirBid) {
    if (theirBid == kSpadeLetter) return lengthOf(kHeartLetter);
    if (theirBid == kHeartLetter) return lengthOf(kSpadeLetter);
    return 0;
}

// Rule 2.5: one of the cases in which our side goes on over their two-level opening.
bool goesOnOverTheirTwoOpening(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool weDoubled = c.ourCaller == kDoubledMark;
    const bool theyDoubled = g.callBidder == kDoubledMark;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (g.callLevel >= '4') return true;
    if (g.bidderHcp >= 13 && g.callLevel <= '3') return true;
    if (theyDoubled && weDoubled && ourSideBidFlag() && g.callLevel <= '2') return true;
    if (g.callStrain == kDiamondLetter && weDoubled && ourSideBidFlag() && g.callLevel <= '3') {
        return true;
    }
    if (currentCallIs('3', kSpadeLetter) && spades < 5 && hearts >= 5 &&
        cardOf(kHeartLetter, 2) >= kQueen && g.combinedPoints >= 12 &&
        c.theirBidStrain == kSpadeLetter && !theyDoubled && weDoubled) {
        return true;
    }
    if (currentCallIs('3', kHeartLetter) && spades >= 5 && g.combinedPoints >= 10 &&
        c.theirBidStrain == kHeartLetter && !theyDoubled && weDoubled) {
        return true;
    }
    return weDoubled && !theyDoubled && theirHighestSuitBid() != kNoStrain &&
           c.ourCallStrain < kSpadeLetter && g.combinedPoints >= 12 &&
           lengthOf(c.theirStrain) <= 2 &&
           (spades >= 4 || (hearts >= 4 && isMinorLetter(c.theirBidStrain)));
}

// Rule 2: after our side's bid-rule mark (a negative or take-out double of ours).
void afterOurBidRuleMark(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool weDoubled = c.ourCaller == kDoubledMark;
    const bool theyOpenedTwo = ourSideFlagF() && !isTheirStrongTwoBid();
    // 2.1 Partner's negative double left in over their three-level bid with trumps.
    if (ourConvention("myNegDblF") && c.theirBidLevel >= '3' &&
        ourSavedCallA(kCallLetter) == kDoubledMark && c.theirStrain != kUnset &&
        ourSeatMark() != partnerLetter() && ourSeatMark() != g.actingLetter &&
        g.bidderPoints >= 8 && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        c.noBid();
        return;
    }
    // 2.2 A long suit at the one level by a passed hand after their two suits.
    if (theirStage() == 4 && c.theirBidStrain != kUnset && c.theirSavedStrain != kUnset &&
        c.theirBidStrain != c.theirSavedStrain && g.callLevel == '1' && isPassedHand() &&
        !partnerIsPassedHand() && c.ourBidStrain == kUnset && c.longestSuitLength >= 7 &&
        longSuitTrickCount(c) >= 9) {
        c.choose('1', c.longestStrain);
        return;
    }
    // 2.3 Their fourth call, or their 4H over their own 1H with our spades: no bid.
    if (theirStage() >= 4 && !(weDoubled && c.ourCallLevel <= '2' && g.callLevel <= '2' &&
                               g.callBidder == kDoubledMark)) {
        c.noBid();
        return;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (c.theirBidLevel == '1' && c.theirBidStrain == kHeartLetter && c.theirSavedLevel == '4' &&
        c.theirSavedStrain == kHeartLetter &&
        (spades >= 3 || (spades == 2 && cardOf(kSpadeLetter, 1) >= kQueen)) && isPassedHand()) {
        c.noBid();
        return;
    }
    // 2.4 Over their two-level major: our own five-card suit with their ace.
    if (theyOpenedTwo && otherMajorCount(c.theirBidStrain) < 4 && g.callLevel < '4' && weDoubled &&
        g.callBidder != kDoubledMark && theirHighestSuitBid() != kNoStrain &&
        g.combinedPoints >= 11 && lengthOf(c.theirStrain) <= 3 &&
        cardOf(c.theirStrain, 1) == kAce && c.longestSuitLength >= 5 &&
        c.longestStrain != c.theirStrain && cardOf(c.longestStrain, 1) >= kJack &&
        isMajorLetter(c.theirBidStrain)) {
        c.choose('1', c.longestStrain);
        return;
    }
    // 2.5 Over their two-level opening: no bid unless one of the cases to go on holds.
    if (theyOpenedTwo && !goesOnOverTheirTwoOpening(c)) {
        c.noBid();
        return;
    }
    // 2.6 The other major over their doubled two-level major, both of us passed hands.
    if (theyOpenedTwo && g.callLevel <= '2' && g.callBidder == kDoubledMark && weDoubled &&
        isMajorLetter(c.theirBidStrain) && isPassedHand() && lhoIsPassedHand()) {
        const char other = otherMajorOf(c.theirBidStrain);
        if (lengthOf(other) >= 4 || (lengthOf(other) == 3 && cardOf(other, 1) >= kQueen)) {
            c.choose('1', other);
            return;
        }
    }
    // 2.7 Otherwise the continuations with doubles make the call, except for a six-card major
    // at the five level, void in our doubled suit: the cheapest bid in it.
    const char overcaller = g.overcallMark;
    if (g.callLevel == '5' && g.combinedPoints >= 11 && lengthOf(c.ourCallStrain) == 0 &&
        isSeatLetter(overcaller) && overcaller != g.actingLetter && overcaller != partnerLetter() &&
        c.longestSuitLength >= 6 && isMajorLetter(c.longestStrain) && theirStage() == 2 &&
        c.ourCallLevel == '5' && weDoubled && g.callBidder == kDoubledMark &&
        isMinorLetter(theirHighestSuitBid()) && isPassedHand()) {
        c.choose('1', c.longestStrain);
        return;
    }
    continuationRulesWithDoubles();
    c.callMade = 1;
}

// Rule 3 before the splinters: partner's weak two answered.
void weakTwoAnswers(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    const bool benjaminDiamonds = ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter;
    const bool ourTwoOpening = theirSideFlagFBit();
    const bool unmarked = ourSeatMark() == kUnset;
    const bool partnersBid = c.ourBidder == partnerLetter();
    // 3.2 A long suit of a passed hand after partner's weak two.
    if (g.auctionCharC == '0' && g.callLevel <= '2' && ourTwoOpening && unmarked && weakTwos &&
        c.ourBidStrain != kClubLetter && isPassedHand() && c.longestSuitLength >= 7 &&
        ourLastCallIsPass(c) && longSuitTrickCount(c) >= 10 && !benjaminDiamonds) {
        c.choose('1', c.longestStrain);
        return;
    }
    // 3.3 Game in partner's weak two with a fit and few losers.
    if (ourTwoOpening && unmarked && weakTwos && !isOurStrongTwoBid() && partnersBid &&
        isPassedHand() && g.callLevel <= '3' && currentCallByOpponent() &&
        g.combinedPoints >= 16 && g.combinedPoints <= 23 && rhoPassedSinceMyBid() &&
        losingTrickCount() <= 15 && lengthInOurLastBidSuit() >= 3 &&
        cardOf(c.ourBidStrain, 1) >= kQueen) {
        c.choose('4', c.ourBidStrain);
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.ourCallStrain)) {
            setOurJumpBid();
        }
        return;
    }
    // 3.4 Otherwise a passed hand facing partner's weak two, or the weak-two opener after a
    // pass: no bid.
    if (ourTwoOpening && unmarked && weakTwos && c.ourBidStrain != kClubLetter &&
        ((partnersBid && isPassedHand()) || (ourLastCallIsPass(c) && ourBidIsOwn(c))) &&
        !benjaminDiamonds) {
        c.noBid();
    }
}

}  // namespace

SecondCallResume strongHandInCompetitionGroup(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    // A call settled by an earlier group passes over this group.
    if (!c.open()) return SecondCallResume::OverTheirFourLevelMajor;
    // 1. The strong hand in competition; the search goes on at the join, with the pass mark
    // telling whether the strong hand found nothing.
    if (!g.keepContractMark && ourSideBidFlag() && ourLastCallIsPass(c) && theirStage() <= 3) {
        Flag scratch = 0;
        strongHandCompetitionRules(c.decided, scratch, c.strain);
        if (c.decided) {
            if (g.bidDecidedFlag && ourSideFlagB()) {
                c.constructiveMark = 1;
            } else {
                g.auctionFlagE = 1;
            }
            c.passMark = 0;
        } else {
            c.passMark = 1;
        }
        return SecondCallResume::AfterStrongHandJoin;
    }
    // 2. After our side's bid-rule mark.
    if (!g.keepContractMark && g.redoublerLetter != partnerLetter() && ourSideBidFlag()) {
        afterOurBidRuleMark(c);
        return c.callMade ? SecondCallResume::CallMade : SecondCallResume::NextGroup;
    }
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    const bool ourTwoOpening = theirSideFlagFBit();
    // 3.1 The splinter rules after partner's two-level opening.
    if (ourTwoOpening && weakTwos && c.ourCallStrain != kNoStrain &&
        c.ourCallStrain != kClubLetter &&
        !(ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter)) {
        secondCallSplinterRules(c.decided, c.strain);
        c.passMark = 0;
        return SecondCallResume::AfterStrongHandJoin;
    }
    // 3.2 to 3.4 The answers to partner's weak two.
    weakTwoAnswers(c);
    if (!c.open()) return SecondCallResume::NextGroup;
    // 3.5 The answer to partner's strong two. Strong twos open the same forcing 2C (2D with
    // Benjamin twos) with more than 22 points, and it is answered the same way: never passed.
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    if (ourTwoOpening && (weakTwos || strongTwos) && isOurStrongTwoBid()) {
        c.constructiveMark = 1;
        strongTwoAnswerRules(c.decided, c.strain);
        c.passMark = 0;
        return SecondCallResume::AfterStrongHandJoin;
    }
    return SecondCallResume::NextGroup;
}
