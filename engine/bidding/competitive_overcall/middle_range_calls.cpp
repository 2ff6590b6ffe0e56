// The middle range once its gate is passed: shortness and take-out doubles, cheapest-level suit
// bids with the values, game pre-empts and the four-notrump two-suiter; the single-suited hands
// that missed the gate.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/competitive_overcall/suit_overcall_decision.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A void, or a singleton that is the ace or a small card.
bool usefulShortness() { return hasVoid() || (hasSingleton() && !singletonHonourNotAce()); }

// Their earlier suit ranks below their last one, and their last bid is a suit.
bool theirLowerSuitFirst(const OvercallLocals& s) {
    return s.theirSavedStrain != kUnset && s.theirSavedStrain < s.theirBidStrain &&
           s.theirBidStrain != kNotrumpLetter;
}

// Neither a strong opening of theirs nor our side's flag F over their club stands in the way.
bool openOverTheirClub(const OvercallLocals& s) {
    return !ourSideFlagF() || s.theirBidStrain != kClubLetter;
}

// 12. The take-out double of the middle range, below the three level: with 16 and a weak long
// suit without their suit stopped, or with the unbid suits and no long suit to bid. A second
// call of theirs must stand against us, and their call D must be absent unless the hand is
// strong or long.
bool middleRangeTakeoutDouble(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '3') return false;
    const bool takeoutShape =
        g.bidderPoints >= 12 && holdsBothUnbidSuits() && !isPassedHand() && !s.theyBidNotrump &&
        s.theirBidStrain != s.theirSavedStrain && s.theirBidStrain != s.theirSavedDStrain &&
        s.theirSavedStrain != s.theirSavedDStrain && !theirStrongOpeningMark() &&
        (g.bidderPoints >= 13 || !singletonHonourNotAce()) &&
        (g.bidderHcp >= 12 || s.theirSavedStrain == kUnset) &&
        (s.longLength < 7 || playingTricksLongSuit() + s.longLength < 10);
    const bool doubles =
        s.theirSavedBidder != kUnset && (s.theirSavedDBidder == kUnset || g.bidderHcp >= 16 ||
                                         g.callLevel > '2' || s.longLength >= 7);
    if (g.bidderPoints >= 16 && !checkTheirTransferOrBrozel(true) && weakLongSuit()) {
        return doubles;
    }
    return takeoutShape && openOverTheirClub(s) && doubles;
}

}  // namespace

bool middleRangeCalls(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t tricksAndLength = playingTricksLongSuit() + s.longLength;
    // The long suit itself: a two-suiter's trick count may have named its other suit in
    // longSuitLetter.
    const char longStrain = strainChar(s.longSuit);

    // 1. Sixteen points over their one diamond, short in a major: the lower suit, cheapest.
    if (g.callLevel == '1' && s.bidStrain != kNoStrain && s.bidStrain < g.callStrain &&
        g.bidderPoints == 16 && s.trickValue >= 7 && s.theirBidStrain == kDiamondLetter &&
        (spades < 3 || hearts < 3)) {
        cheapestBid(s);
        return true;
    }
    // 2. Sixteen points without their suit stopped and good five-card spades: test spades.
    if (g.bidderPoints == 16 && !checkTheirTransferOrBrozel(true) && spades >= 5 &&
        cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen) {
        s.bidStrain = kSpadeLetter;
        decideSuitOvercall(s.passMade, kSpadeLetter, s.trickValue, s.overcallSettled);
        return false;
    }
    // 3. A two-suiter short in both their suits after their two-level change of suit: double.
    if ((s.equalTwoSuitTop != '0' || s.twoSuiterSuit != '0') && theirLowerSuitFirst(s) &&
        g.combinedPoints >= 16 && s.theirSavedLevel == '2' && theirSuitLength(s) <= 2 &&
        lengthOf(s.theirSavedStrain) <= 2 && usefulShortness()) {
        doubleTheirBid();
        return true;
    }
    // 4. Under 15 points after their two-level change of suit: nothing more in this group.
    if (theirLowerSuitFirst(s) && g.bidderPoints < 15 && s.theirSavedLevel == '2') return false;

    // 5. Sixteen HCP with four spades and five hearts over their minor: hearts, cheapest.
    if (g.bidderHcp >= 16 && !checkTheirTransferOrBrozel(true) && spades == 4 && hearts == 5 &&
        minorOrNone(s.theirBidStrain) && !theirStrongOpeningMark() && openOverTheirClub(s)) {
        cheapestBid(s);
        return true;
    }
    // 6. Seven cards in a major with the queen third, partner passed, not vulnerable: game.
    if (g.bidderHcp >= 14 && g.combinedPoints >= 20 && !s.theyBidNotrump &&
        s.theirSavedStrain != kUnset && s.theirSavedLevel < '3' && s.longLength >= 7 &&
        isMajorLetter(longStrain) && longCard(s, 3) == kQueen && partnerIsPassedHand() &&
        !s.weVulnerable) {
        g.newBidLevel = '4';
        bidWithMark(s.bidStrain);
        return true;
    }
    // 7. Seven cards in a major with eleven tricks and 22 combined, partner passed: game.
    if (g.combinedPoints >= 22 && !s.theyBidNotrump && s.theirSavedStrain != kUnset &&
        s.theirSavedLevel < '3' && s.longLength >= 7 && isMajorLetter(longStrain) &&
        tricksAndLength >= 11 && partnerIsPassedHand()) {
        g.newBidLevel = '4';
        bidWithMark(s.bidStrain);
        return true;
    }
    // 8. An unbalanced 16-18 with a major or notrump in view and another good suit: double.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (inRange(g.bidderHcp, 16, 18) && !isPassedHand() && s.theirBidStrain != kNotrumpLetter &&
        s.theirSavedBidder == kUnset && isMajorOrNotrump(s.bidStrain) &&
        !theirStrongOpeningMark() && !ourSideFlagF() && g.callLevel == '1' &&
        isSuitLetter(unbid) && unbid != s.longSuitLetter && !isBalanced() &&
        !lengthCoversCallLevel() && s.equalTwoSuitTop != s.theirBidStrain) {
        doubleTheirBid();
        return true;
    }
    // 9. Our strain is their suit: bid the other good suit instead, cheapest.
    const bool benjamin = theirConvention("myBenjF");
    if (g.bidderPoints >= 14 && s.ourBid[kCallLetter] != kUnset && g.callLevel < '3' &&
        s.bidStrain == s.theirBidStrain && s.bidStrain != s.theirSavedStrain &&
        isSuitLetter(unbid) && unbid != s.bidStrain && !theirStrongOpeningMark() &&
        (!ourSideFlagF() || (s.theirBidStrain == kClubLetter && benjamin) ||
         (s.theirBidStrain == kDiamondLetter && !benjamin) || !isMinorLetter(s.theirBidStrain))) {
        g.newBidLevel = '1';
        s.bidStrain = unbid;
        bidWithMark(s.bidStrain);
        return true;
    }
    // 10. A major two-suiter short in their major or over their notrump: the cheapest bid.
    if (s.twoSuiterSuit != '0' && s.theirSavedStrain == kUnset &&
        isMajorLetter(longStrain) && isMajorOrNotrump(s.theirBidStrain) &&
        s.theirBidStrain != s.longSuitLetter && longCard(s, 4) >= kTen && hcpPlusShape() >= 16 &&
        !s.theyBidNotrump && theirSuitLength(s) <= 2 && usefulShortness()) {
        cheapestBid(s);
        return true;
    }
    // 11. Fourteen points with a major or notrump outside their suits: the sound overcall,
    // at the four level only above their strain, with game values or partner not passed.
    bool skipTakeoutDouble = false;
    if (g.bidderPoints >= 14 && s.bidStrain != s.theirBidStrain &&
        s.bidStrain != s.theirSavedStrain && isMajorOrNotrump(s.bidStrain) &&
        !theirStrongOpeningMark() && openOverTheirClub(s)) {
        if (g.callLevel <= '3' ||
            (g.callLevel == '4' && (g.callStrain <= s.bidStrain || g.combinedPoints >= 25 ||
                                    !partnerIsPassedHand()))) {
            cheapestBid(s);
            return true;
        }
        skipTakeoutDouble = g.callLevel >= '5';
    }
    // 12. The take-out double of the middle range.
    if (!skipTakeoutDouble && middleRangeTakeoutDouble(s)) {
        doubleTheirBid();
        return true;
    }
    // 13. Sixteen with good diamonds over their clubs: diamonds, cheapest.
    if (s.theirBidStrain == kClubLetter &&
        (s.equalTwoSuitTop == kDiamondLetter || s.twoSuiterSuit == kDiamondLetter) &&
        g.bidderPoints >= 16 && cardOf(kDiamondLetter, 1) >= kQueen &&
        (cardOf(kDiamondLetter, 2) >= kTen ||
         (cardOf(kClubLetter, 1) >= kQueen && cardOf(kClubLetter, 2) >= kTen))) {
        s.bidStrain = kDiamondLetter;
        cheapestBid(s);
        return true;
    }
    // 14. Not vulnerable with a six-card suit: the game pre-empt, or the two-level overcall.
    if (!s.weVulnerable && theirHighestSuitBid() != kNoStrain && s.longLength >= 6) {
        const bool minor = isMinorLetter(longStrain);
        if (tricksAndLength >= (minor ? 11 : 10) && s.bidStrain != s.theirBidStrain &&
            !isGameContract()) {
            g.newBidLevel = s.trickValue >= 12 && minor ? '5' : '4';
            recordOurSeatMark();
            if (g.callLevel < '4') {
                g.overcallMark = g.actingLetter;
                raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
            }
            makeCall(s.bidStrain);
            recordOurLastBid();
            return true;
        }
        if (g.callLevel == '2' && g.callBidder != partnerLetter() &&
            g.callBidder != kDoubledMark && g.callBidder != g.actingLetter &&
            g.callBidder != kRedoubledMark && s.trickValue >= 10 &&
            s.bidStrain != s.theirBidStrain) {
            bidAndMarkDecided(true, s.bidStrain);
            return true;
        }
    }
    // 15. A major two-suiter above their first suit: double.
    if (isMajorLetter(s.twoSuiterSuit) && s.trickValue >= 7 && g.bidderPoints >= 11 &&
        g.callLevel < '3' && s.theirSavedStrain != kUnset && s.theirSavedStrain < s.bidStrain &&
        s.theirBidStrain != kNotrumpLetter && !isPassedHand() &&
        (!ourSideFlagF() || s.theirBidStrain != kClubLetter)) {
        doubleTheirBid();
        return true;
    }
    // 16. Weak without a long suit after their forcing one notrump: pass.
    if (theirConvention("myForcing1NTF") && s.theirSavedStrain == kNotrumpLetter &&
        s.longLength < 6 && g.bidderHcp < 10) {
        passWithKeepMark();
        return true;
    }
    // 17. Both five-card minors with the values, short in their hearts: four notrump.
    if (g.levelBasic == 0 && s.trickValue >= 10 && theirHighestSuitBid() == kHeartLetter &&
        s.bidStrain != s.theirBidStrain && lengthOf(kClubLetter) >= 5 &&
        lengthOf(kDiamondLetter) >= 5 && g.combinedPoints >= 25 && theirSuitLength(s) <= 1 &&
        !isGameContract()) {
        s.bidStrain = kNotrumpLetter;
        g.newBidLevel = '4';
        recordOurSeatMark();
        makeCall(kNotrumpLetter);
        recordOurLastBid();
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return true;
    }
    // 18. A balanced 19 after their notrump and a one-level suit, partner passed: double.
    if (s.theirSavedStrain == kNotrumpLetter && s.theirSavedLevel == '1' && s.longLength < 6 &&
        g.bidderPoints >= 19 && g.callLevel == '1' && s.theirBidStrain != kNotrumpLetter &&
        !isPassedHand() && s.theirBidLevel == '1' && isBalanced() && partnerIsPassedHand()) {
        doubleTheirBid();
        return true;
    }
    // 19. A passed hand with five cards, void in their first suit, after their transfer to it:
    // double.
    if (inRange(hcpPlusShape(), 12, 18) && s.theirSavedStrain != s.bidStrain &&
        s.ourBid[kCallLetter] == kUnset && s.longLength >= 5 && isPassedHand() &&
        s.theirSavedBidder != kUnset && !s.theyBidNotrump && !theirStrongOpeningMark() &&
        !ourSideFlagF() && g.callLevel < '3' && g.callStrain == s.theirSavedStrain &&
        suitWithLength(0) == s.theirSavedStrain && checkTheirJacobyTransfer(true)) {
        doubleTheirBid();
        return true;
    }
    // 20. An unbalanced 16-18 with a six-card suit of nine tricks over their one-level suit:
    // double their minor, or their major when holding three of the other major.
    const char honourSuit = unbidSuitWithHonour();
    if (inRange(g.bidderHcp, 16, 18) && !isPassedHand() && s.theirBidStrain != kNotrumpLetter &&
        s.theirSavedBidder == kUnset && !theirStrongOpeningMark() && !ourSideFlagF() &&
        g.callLevel == '1' && s.longLength >= 6 && tricksAndLength >= 9 && !isBalanced() &&
        ((honourSuit == kNoStrain && s.ourBid[kCallLetter] == g.actingLetter &&
          s.ourBid[kCallStrain] != kUnset) ||
         (honourSuit == s.longSuitLetter && s.ourBid[kCallLetter] == kUnset)) &&
        (minorOrNone(s.theirBidStrain) || lengthOf(otherMajorThanTheirStrain()) >= 3)) {
        doubleTheirBid();
        return true;
    }
    // 21. Nineteen with shortness in their one-level suit and another good suit: double.
    if (hcpPlusShape() >= 19 && s.theirBidStrain != s.bidStrain &&
        (s.theirBidStrain == suitWithLength(0) || s.theirBidStrain == suitWithLength(1)) &&
        !isPassedHand() && s.theirSavedBidder == kUnset && s.theirSavedStrain != kNotrumpLetter &&
        !theirStrongOpeningMark() && !ourSideFlagF() && g.callLevel == '1' &&
        unbid != kNoStrain && s.longLength < 6) {
        doubleTheirBid();
        return true;
    }
    // 22. Both minors over their notrump and a major: the unusual notrump.
    if (g.bidderHcp >= 13 && isMajorOrNotrump(s.theirBidStrain) && g.callLevel == '1' &&
        s.theirSavedStrain == kNotrumpLetter &&
        (s.equalTwoSuitTop == kDiamondLetter || isMinorLetter(s.twoSuiterSuit)) &&
        twoSuitsWithTens() && michaelsOrNtDefence(1)) {
        unusualNotrumpBid();
        return true;
    }
    // 23. A 4-4-4-1 short in their twice-bid suit at the two level: double.
    if (notFour441() == 0 && !isPassedHand() && g.callLevel == '2' &&
        s.theirBidStrain == s.theirSavedStrain && s.theirBidStrain == suitWithLength(1) &&
        theirSeatMark() == kUnset &&
        (hcpPlusShape() >= 15 || (hcpPlusShape() >= 13 && !singletonHonourNotAce()))) {
        doubleTheirBid();
        return true;
    }
    // 24. Both majors, five-four, over their three-level jump in a minor: double.
    if (g.callLevel == '3' && theirSideMadeJumpBid() &&
        (g.levelAdvanced || theirConvention("myZelInvMinorR")) && s.passMade == 0 &&
        isMajorOrNotrump(s.bidStrain) && minorOrNone(s.theirBidStrain) && hcpPlusShape() >= 11 &&
        isFiveFour() != 0 && spades >= 4 && hearts >= 4 && theirSuitLength(s) <= 2 &&
        hasSupportForUnbidSuits() && !theirSideVulnerable()) {
        doubleTheirBid();
        return true;
    }
    // 25. A weak two-suiter or long suit opposite a passed partner after their two strains;
    // no bid when no strain has been chosen.
    const char unbidChoice = chooseUnbidSuit();
    const auto outsideTheirs = [&](char strain) {
        return strain != s.theirBidStrain && strain != s.theirSavedStrain;
    };
    if (g.levelAdvanced && inRange(g.bidderHcp, 6, 11) && g.callLevel == '1' &&
        s.theirSavedBidder != kUnset && s.theirSavedStrain != kNotrumpLetter &&
        s.theirSavedStrain != s.theirBidStrain && partnerIsPassedHand() &&
        ((s.equalTwoSuitTop != '0' && outsideTheirs(s.equalTwoSuitTop)) ||
         (s.longLength >= 6 && outsideTheirs(s.longSuitLetter))) &&
        isSuitLetter(unbidChoice) && outsideTheirs(unbidChoice) && isSuitLetter(s.bidStrain) &&
        michaelsOrNtDefence(0)) {
        g.newBidLevel = '1';
        recordOurSeatMark();
        makeCall(s.bidStrain);
        recordOurLastBid();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 26. Otherwise the two-suiter's strain, tested for the level it needs.
    preferTwoSuiterStrain(s.bidStrain);
    decideSuitOvercall(s.passMade, s.bidStrain, s.trickValue, s.overcallSettled);
    return false;
}

bool singleSuitedAfterGate(OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    // 27. An unpassed hand with a good major or notrump strain above theirs, partner passed:
    // the cheapest bid.
    if (!isPassedHand() && partnerIsPassedHand() && !strongSuitPresent(s.bidStrain) &&
        isMajorOrNotrump(s.bidStrain) && longCard(s, 1) >= kQueen && s.bidStrain > g.callStrain &&
        g.bidderPoints >= 13 && s.ourBid[3] != g.actingLetter) {
        cheapestBid(s);
        return true;
    }
    // 28. A five-card suit still unsettled becomes the strain.
    if (s.overcallSettled == 0 && s.longLength >= 5) s.bidStrain = strainChar(s.longSuit);
    return false;
}
