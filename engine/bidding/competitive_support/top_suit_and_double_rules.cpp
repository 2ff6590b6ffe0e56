// Our top suit, game raises and the first penalty doubles: our agreed suit again after a limit
// raise or at the three level, game in partner's major, partner's suit or our long suit over
// their three-level bid, and a double of a contract that our trumps beat.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Partner made the last call and partner's suit is ours to answer: the common gate of the
// rules over partner's call with our own bid standing.
bool answeringPartnerAfterOurBid(const SupportContext& c) {
    return isBidder(c.ourBidder) && c.ourCallStrain != c.theirStrain &&
           c.ourCaller != c.ourBidder && !c.ourSuitNamed();
}

// The trump length and the trump tricks both beat the current contract.
bool trumpsBeatTheContract() { return lengthCoversCallLevel() && enoughTricksInContractSuit(); }

// B15: a double of their contract after their one-level bid (a contract the auction lets us
// double: not one doubled or redoubled already).
bool doubleOverTheirOneLevelBid(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel < '3' || c.theirBidLevel != '1' || !answeringPartnerAfterOurBid(c) ||
        g.bidderHcp < 11 || isPartner(g.callBidder) || c.callSuitLength > 2 ||
        !doubleIsLegalNow()) {
        return false;
    }
    bool considered = false;
    if (c.ourCallLevel == '3' && g.callLevel == '3') {
        considered = (c.longLength <= 5 || g.combinedPoints <= 12) && c.ourCallStrain != kNoStrain;
    } else if (g.callLevel >= '4' && theirHighestSuitBid() != kNoStrain) {
        considered = c.ourCallStrain != kNoStrain && doubleStopperInTheirSuit();
    } else {
        considered = c.ourCallStrain != kNoStrain;
    }
    if (!considered || !trumpsBeatTheContract()) return false;
    c.doubleHere();
    return true;
}

// B16d: our top suit after partner's limit values; a double first with trumps in their suit.
void topSuitAfterLimitValues(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    // A double when their three-level bid is short of tricks.
    if (c.theirStrain != kUnset && c.theirBidLevel >= '3' && enoughTricksInContractSuit() &&
        lengthCoversCallLevel()) {
        c.doubleHere();
        return;
    }
    const char theirTop = theirHighestSuitBid();
    const bool strongEnough = g.callLevel == '2' || c.theirBidLevel != '3' ||
                              g.combinedPoints >= 17 || stopsTheirSuit();
    const bool theirSuitSafe = c.theirBidLevel != '1' || g.combinedPoints >= 17 ||
                               theirTop == kNoStrain || doubleStopperInTheirSuit();
    if (c.theirStrain == kUnset || (strongEnough && theirSuitSafe)) {
        c.bid(c.ourTopSuit);
        if (g.callLevel == '2' && g.combinedPoints >= 18 && theirTop != kNoStrain &&
            cardOf(c.theirBidStrain, 4) != kNoCard) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return;
    }
    c.pass();
}

}  // namespace

void topSuitAndDoubleRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // B10. Our top suit after a limit raise, over their new suit.
    const char honourSuit = unbidSuitWithHonour();
    if (c.ourSuitNamed() && g.combinedPoints <= 17 && !isGameContract() && !rhoPassedSinceMyBid() &&
        g.callLevel >= '3' && !isBidder(c.ourCaller) && ourConvention("myLmtRF") &&
        ourSavedCallA(kCallStrain) == c.theirBidStrain && c.theirStrain != kUnset &&
        c.theirStrain != c.theirBidStrain && honourSuit != kNoStrain &&
        honourSuit < c.theirStrain) {
        if (g.combinedPoints >= 15) {
            if (cardOf(c.ourTopSuit, 2) >= kTen) g.newBidLevel = '4';
            c.bid(c.ourTopSuit);
            return;
        }
        if (g.callLevel == '3' && g.callStrain < c.ourTopSuit) {
            c.bid(c.ourTopSuit);
            return;
        }
    }
    // B11a. Our top suit at the three level over their three-level bid.
    if (c.ourSuitNamed() && g.combinedPoints >= 15 && c.theirBidLevel >= '3' &&
        c.ourCallLevel == '3' && !rhoPassedSinceMyBid() && g.callStrain < c.ourTopSuit) {
        c.bid(c.ourTopSuit);
        return;
    }
    // B11b. Game in partner's major with four trumps.
    if ((g.callLevel == '3' || g.callLevel == '4') && isBidder(c.ourBidder) &&
        g.combinedPoints >= 14 && c.ourCaller != c.ourBidder && c.ourCallStrain != c.theirStrain &&
        !c.ourSuitNamed() && !isPartner(g.callBidder) && isBidder(ourSeatMark()) &&
        isPartner(c.ourCaller) && c.ourCallStrain != kNotrumpLetter &&
        c.ourCallStrain != c.ourBidStrain && c.callSuitLength >= 4 &&
        (g.callBidder != kDoubledMark || !anOpponentHasDoubled())) {
        if (g.combinedPoints >= 17) {
            if (c.callSuitLength <= 4 && g.combinedPoints <= 19) {
                g.newBidLevel = '4';
                if (c.ourCallLevel == '2' && g.callStrain < c.ourCallStrain) setOurJumpBid();
            } else {
                g.newBidLevel = '5';
            }
        }
        c.raise(c.ourCallStrain);
        return;
    }
    // B12. Partner's suit over their three-level bid with a fit.
    if (!c.ourSuitNamed() && g.callLevel == '3' && isBidder(c.ourBidder) &&
        !isBidder(c.ourCaller) && c.ourCallStrain > c.theirStrain && !partnerIsPassedHand() &&
        !isPartner(g.callBidder) && g.combinedPoints >= 13 &&
        (c.callSuitLength >= 4 ||
         (c.callSuitLength == 3 && cardOf(c.ourCallStrain, 2) >= kQueen))) {
        c.raise(c.ourCallStrain);
        return;
    }
    // B13. Our good long suit over partner's cue bid.
    if (g.callLevel == '3' && isBidder(c.ourBidder) && c.ourCallStrain == c.theirBidStrain &&
        c.ourCallStrain != c.theirStrain && c.ourCaller != c.ourBidder &&
        g.combinedPoints >= 16 && !c.ourSuitNamed() && !isPartner(g.callBidder) &&
        c.longLength >= 6 && cardOf(c.longSuitLetter, 2) >= kJack && isBidder(ourSeatMark()) &&
        g.callStrain < c.longSuitLetter) {
        c.bid(c.longSuitLetter);
        return;
    }
    // B14. Our long suit after partner's one-level call, over their three-level bid.
    if (g.callLevel == '3' && answeringPartnerAfterOurBid(c) && !isBidder(c.ourCaller) &&
        !isPartner(g.callBidder) && c.callSuitLength <= 2 && c.ourCallLevel == '1' &&
        c.theirBidLevel == '3' && g.combinedPoints >= 16 && c.longLength >= 6) {
        c.bid(c.longSuitLetter);
        return;
    }
    // B15. A double of their contract after their one-level bid.
    if (doubleOverTheirOneLevelBid(c)) return;
    // B16a. Our suit again with a long suit and shortness in theirs.
    const char theirTop = theirHighestSuitBid();
    if (g.callLevel <= '3' && c.ourCallLevel == '2' && answeringPartnerAfterOurBid(c) &&
        g.bidderPoints >= 14 && !isPartner(g.callBidder) && c.callSuitLength <= 2 &&
        c.longLength >= 6 && playingTricksLongSuit() + c.longLength >= 9 &&
        theirSeatMark() != kUnset && theirTop != kNoStrain &&
        (lengthOf(c.theirBidStrain) == 0 ||
         (lengthOf(c.theirBidStrain) == 1 && !singletonHonourNotAce()))) {
        c.bid(c.ourBidStrain);
        return;
    }
    // B16b. A weak hand passes at the three level.
    if (g.callLevel >= '3' && answeringPartnerAfterOurBid(c) && g.bidderPoints <= 15 &&
        !isPartner(g.callBidder) && c.callSuitLength <= 2 &&
        !(c.ourCallLevel == '3' && g.callLevel == '3' && g.combinedPoints >= 13 &&
          c.longLength >= 6)) {
        c.pass();
        return;
    }
    // B16c. Partner's suit raised over their three-level bid.
    if (answeringPartnerAfterOurBid(c) && c.callSuitLength >= 4 && g.combinedPoints >= 13 &&
        isPartner(g.callBidder) && g.callLevel == '3' && c.theirBidLevel == '3' &&
        c.ourCallStrain > c.theirBidStrain && theirSeatMark() != kUnset) {
        c.raise(c.ourCallStrain);
        return;
    }
    // B16d. Our top suit after partner's limit values.
    if (isBidder(c.ourBidder) && g.bidderPoints <= 15 && g.combinedPoints >= 16 &&
        c.ourCaller != c.ourBidder && c.ourCallStrain != c.theirStrain && c.ourSuitNamed() &&
        !isPartner(g.callBidder) &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < c.ourTopSuit)) &&
        ourSeatMark() == kUnset) {
        topSuitAfterLimitValues(c);
        return;
    }
    // B16e. Partner's major raised over their intermediate jump overcall.
    const bool partnersThreeLevelMajor = answeringPartnerAfterOurBid(c) &&
                                         c.callSuitLength >= 3 &&
                                         c.ourCallStrain >= kHeartLetter &&
                                         isPartner(g.callBidder);
    if (partnersThreeLevelMajor && c.ourBidStrain <= 'g' && c.ourCallLevel == '3' &&
        g.combinedPoints >= 13 && g.callLevel == '3' && c.theirBidLevel == '3' &&
        anOpponentMadeJumpShift() && theirSeatMark() != kUnset &&
        theirConvention("myint_OvercallF")) {
        c.raise(c.ourCallStrain);
        return;
    }
    // B16f. Partner's major at the three level or higher.
    if (partnersThreeLevelMajor && c.ourCallLevel >= '3' && g.combinedPoints >= 14 &&
        g.callLevel >= '3' && c.theirBidLevel >= '3' && ourSeatMark() == kUnset) {
        c.raise(c.ourCallStrain);
    }
}
