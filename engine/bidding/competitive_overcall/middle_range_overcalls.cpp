// Their two notrump, the weak single-suited hand over their notrump, and the two-suited hands and
// hands of the middle range: doubles with both majors, the two-suited calls and the first suit
// overcalls.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/competitive_overcall/suit_overcall_decision.h"
#include "engine/bidding/competitive_overcall/two_suited_overcall.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The top card held in the suit of their last bid; 0 when void or over their notrump.
Rank theirSuitTop(const OvercallLocals& s) { return workRank(s.theirStrainIndex, 1); }

bool bothMajorsFive() { return lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) >= 5; }

bool majorTwoSuiter(const OvercallLocals& s) {
    return isMajorLetter(s.equalTwoSuitTop) || isMajorLetter(s.twoSuiterSuit);
}

bool minorTwoSuiter(const OvercallLocals& s) {
    return s.equalTwoSuitTop == kDiamondLetter || isMinorLetter(s.twoSuiterSuit);
}

// The current call is neither doubled nor partner's.
bool callNotDoubledNorPartners() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != kDoubledMark && g.callBidder != partnerLetter();
}

// The two-suiter's suit to bid, tested for the level it needs; the cascade goes on after it.
void twoSuiterOvercall(OvercallLocals& s) {
    preferTwoSuiterStrain(s.bidStrain);
    if (s.twoSuiterSuit != '0' && s.twoSuiterSuit != s.bidStrain) s.bidStrain = s.twoSuiterSuit;
    decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
}

// 1. Their two notrump: pass after partner's double, double with 16, or bid a good five-four
// major against their weak notrump.
bool overTheirTwoNotrump(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    if (s.theirBidStrain != kNotrumpLetter || s.theirBidLevel != '2') return false;
    if (g.bidderPoints >= 16 && theirSeatMark() != kUnset && partnerHasDoubled()) {
        passWithKeepMark();
        return true;
    }
    if (s.theirSavedBidder == kUnset && g.bidderPoints >= 16 && theirSeatMark() == kUnset) {
        recordDouble();
        recordDoubleOrRedouble();
        recordOurSeatMark();
        incOurStage();
        return true;
    }
    if (g.bidderHcp >= 10 && theirSeatMark() == kUnset && lengthOf(kSpadeLetter) >= 4 &&
        lengthOf(kHeartLetter) >= 4 && isFiveFourWithVoid() != 0 &&
        theirConvention("myT12_14") && longCard(s, 1) >= kQueen && longCard(s, 2) >= kTen) {
        s.bidStrain = s.longSuitLetter;
        recordOurSeatMark();
        makeCall(s.bidStrain);
        return true;
    }
    return false;
}

// 4. The two-suited hands and the hands of the middle range go on with the rules below.
bool passesMiddleRangeGate(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.twoSuiterSuit != '0' || s.equalTwoSuitTop != '0') return true;
    if (g.bidderPoints < 9) return false;
    // The auction tests run only inside the point ranges: the fourth-suit test notes the suits
    // named in the auction.
    const bool range = g.bidderPoints <= 12 || (g.levelAdvanced && g.bidderPoints >= 19);
    if (range && ((s.theirSavedStrain != kUnset && partnerIsPassedHand()) ||
                  (isPassedHand() && unbidFourthSuit(s.jumpShiftMade != 0) == kNoStrain &&
                   !threeSuitAuction()))) {
        return true;
    }
    return g.bidderPoints >= 16 && !checkTheirTransferOrBrozel(true);
}

}  // namespace

bool middleRangeOvercalls(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const char ourBidder = s.ourBid[3];

    if (overTheirTwoNotrump(s)) return true;

    // 2. A weak single-suited hand against their notrump above one: pass.
    if (s.theirBidStrain == kNotrumpLetter && s.theirBidLevel > '1' && g.bidderPoints < 16 &&
        theirSeatMark() == kUnset && s.longLength < 7 && s.equalTwoSuitTop == '0' &&
        s.twoSuiterSuit == '0') {
        passWithKeepMark();
        return true;
    }

    if (s.equalTwoSuitTop == '0' && s.twoSuiterSuit == '0') {
        // 3. A strong ace-headed six-card suit, short in their twice-bid suit, opposite a
        // passed partner: bid it.
        if (s.longLength >= 6 && g.bidderPoints >= 16 && s.theirSavedStrain == s.theirBidStrain &&
            callNotDoubledNorPartners() && partnerIsPassedHand() && longCard(s, 1) == kAce &&
            longCard(s, 3) >= kNine && theirSuitLength(s) <= 2) {
            s.bidStrain = s.longSuitLetter;
            recordOurSeatMark();
            makeCall(s.bidStrain);
            return true;
        }
        // 3. A 16-18 without a stopper in their suit and without a suit for the level: pass.
        if (inRange(g.bidderPoints, 16, 18) && !checkTheirTransferOrBrozel(true) &&
            s.theirSavedBidder != kUnset && callNotDoubledNorPartners() &&
            partnerIsPassedHand() && (s.bidStrain <= g.callStrain || g.callLevel > '1') &&
            (g.callLevel > '2' || s.longLength < 6 ||
             playingTricksLongSuit() + s.longLength < 9)) {
            passWithKeepMark();
            return true;
        }
    }

    // 4. The gate: the single-suited hands that miss it have their own two rules.
    if (!passesMiddleRangeGate(s)) return singleSuitedAfterGate(s);

    // 5. A passed hand with both majors over their minor: the take-out double.
    if (isPassedHand() && g.callBidder != kRedoubledMark && majorTwoSuiter(s) &&
        bothMajorsFive() && theirHighestSuitBid() != kNoStrain && ourBidder == kUnset &&
        inRange(g.bidderPoints, 9, 12) && g.callLevel < '3' && minorOrNone(s.theirBidStrain) &&
        !ourConvention("myZelInvMinorR") && theirStage() < 4) {
        doubleTheirBid();
        return true;
    }
    // 6. Both majors again, after their two minors or a minor over their notrump.
    const bool theirTwoMinors =
        (minorOrNone(s.theirSavedStrain) && s.theirSavedStrain != s.theirBidStrain) ||
        (s.theirSavedStrain == kNotrumpLetter && s.theirSavedDStrain != kUnset &&
         s.theirSavedDStrain != s.theirBidStrain);
    if (isPassedHand() && g.callBidder != kRedoubledMark && ourBidder == kUnset &&
        minorOrNone(s.theirBidStrain) && bothMajorsFive() && inRange(g.bidderPoints, 9, 12) &&
        theirTwoMinors && majorTwoSuiter(s)) {
        doubleTheirBid();
        return true;
    }
    // 7. A passed hand of the middle range short in their single suit: the take-out double.
    if (g.callLevel < '3' && g.callBidder != kRedoubledMark && isPassedHand() &&
        ourBidder == kUnset &&
        (s.theirSavedStrain == s.theirBidStrain || s.theirSavedStrain == kUnset) &&
        inRange(g.bidderPoints, 9, 12) &&
        ((isFiveFourWithVoid() != 0 && theirSuitLength(s) == 0) ||
         (notFour441() == 0 && theirSuitLength(s) <= 1)) &&
        !theirStrongOpeningMark()) {
        doubleTheirBid();
        return true;
    }
    // 8. A strong minor two-suiter over their major or notrump, or over their three-level
    // bid: the two-suited call.
    if (g.bidderPoints >= 17 && minorTwoSuiter(s) &&
        ((isMajorOrNotrump(s.theirBidStrain) && g.callLevel == '1' &&
          s.theirSavedBidder == kUnset) ||
         (g.bidderPoints >= 18 && g.callLevel == '3' && s.theirSavedLevel == '3'))) {
        twoSuitedOvercall(s.decided);
        if (s.decided) return true;
    }
    // 9. A two-suiter weak or very strong, low in the auction.
    if (g.bidderHcp >= 8 && (g.bidderHcp <= 12 || g.bidderPoints >= 19) && g.callLevel < '3' &&
        !s.theyBidNotrump && (s.theirSavedStrain == kUnset || s.theirSavedLevel == '1') &&
        (s.equalTwoSuitTop != '0' || s.twoSuiterSuit != '0') &&
        g.auctionCharC != g.actingLetter) {
        // The two-suited call.
        twoSuitedOvercall(s.decided);
        if (s.decided) return true;
        // Two equal suits, short in theirs and 12 HCP: double.
        if (g.bidderHcp >= 12 && s.equalTwoSuitTop != '0' && s.theirSavedStrain == kUnset &&
            theirSuitLength(s) <= 1 && s.theirBidStrain != s.equalTwoSuitTop) {
            doubleTheirBid();
            return true;
        }
        // The two-suiter's suit is theirs: overcall in the long suit.
        if (s.twoSuiterSuit == s.theirBidStrain && s.longSuitLetter != s.theirBidStrain) {
            s.bidStrain = s.longSuitLetter;
            decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
            return true;
        }
        twoSuiterOvercall(s);
        return false;
    }
    // 10. A strong minor two-suiter void in their major at the Advanced level.
    if (g.levelAdvanced && ourBidder != g.actingLetter && g.combinedPoints >= 22 &&
        s.theirBidLevel == '1' && isMajorOrNotrump(s.theirBidStrain) &&
        s.theirSavedStrain == kUnset && isMinorLetter(s.twoSuiterSuit) &&
        lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4 && !s.theyBidNotrump &&
        cardOf(kDiamondLetter, 2) >= kJack && cardOf(kClubLetter, 2) >= kTen &&
        lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4 &&
        suitWithLength(0) == s.theirBidStrain) {
        twoSuitedOvercall(s.decided);
        if (s.decided) return true;
        twoSuiterOvercall(s);
        return false;
    }
    // 11. A passed hand of the middle range after their minors: the suit overcall.
    const bool minorsOnly = minorOrNone(s.theirBidStrain) && minorOrNone(s.theirSavedStrain);
    const bool theirAuction =
        isMajorLetter(s.equalTwoSuitTop)
            ? minorsOnly && s.theirSavedStrain != s.theirBidStrain
            : s.theirBidStrain != s.theirSavedStrain &&
                  (isMajorLetter(s.twoSuiterSuit) || s.longLength >= 6) && minorsOnly;
    if (isPassedHand() && theirAuction && theirSeatMark() == kUnset &&
        inRange(g.bidderPoints, 9, 15) && s.theirSavedDStrain == kUnset) {
        if (majorTwoSuiter(s)) preferTwoSuiterStrain(s.bidStrain);
        decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
        return false;
    }
    // 12. Two passed hands, a six-card suit and no unbid five-card suit: the cheapest bid.
    if (s.longLength >= 6 && playingTricksLongSuit() + s.longLength >= 8 &&
        s.theirSavedLevel == '1' && namesStrain(s.bidStrain) &&
        s.bidStrain != s.theirBidStrain && s.bidStrain != s.theirSavedStrain &&
        partnerIsPassedHand() && isPassedHand() && holdsBothUnbidSuits() &&
        inRange(g.bidderPoints, 9, 12) && s.theirSavedDStrain == kUnset &&
        theirSuitTop(s) < kQueen && chooseUnbidSuit() == kNoStrain) {
        g.newBidLevel = '1';
        bidWithMark(s.bidStrain);
        return true;
    }
    // 13. A passed hand with the unbid suits: the take-out double.
    if (isPassedHand() && s.theirSavedLevel < '2' &&
        !(g.levelAdvanced && s.theirBidLevel == '2' && s.theirBidStrain == kClubLetter &&
          theirSeatMark() == kUnset) &&
        holdsBothUnbidSuits() && inRange(g.bidderHcp, 9, 11) && s.theirSavedDStrain == kUnset &&
        (s.bidStrain == kNoStrain || isMinorLetter(s.bidStrain) || s.longLength < 5) &&
        theirSuitTop(s) < kQueen) {
        doubleTheirBid();
        return true;
    }
    // 14. A passed hand of 16-18 with their suit as its equal top suit: a five-card suit
    // with the ten, cheapest.
    const char other = firstOtherSuitWithTen();
    if (inRange(g.bidderHcp, 16, 18) && s.theirSavedBidder != kUnset && isPassedHand() &&
        s.equalTwoSuitTop == s.theirBidStrain && !theirStrongOpeningMark() &&
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && isSuitLetter(other) &&
        (g.callLevel == '1' || (g.callLevel == '2' && other > g.callStrain))) {
        g.newBidLevel = '1';
        recordOurSeatMark();
        s.bidStrain = other;
        makeCall(other);
        recordOurLastBid();
        return true;
    }
    return middleRangeCalls(s);
}
