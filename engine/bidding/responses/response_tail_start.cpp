// The seventh group of the response cascade: notrump over a two-level opening, the
// lead-directing double of their 3NT, the new-suit response tree opposite partner's minor,
// the opener's double of a pre-empt and the pass over a doubled strong two.

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// Step 11 of the response tree: spades, hearts, or the long suit when it may be shown.
char majorOrLongSuit(const ResponseContext& c, bool longSuitTest) {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (spades >= 5 && spades >= hearts) return kSpadeLetter;
    if (longSuitTest && c.bidStrain == kNoStrain && c.longestStrain > c.ourCallStrain &&
        c.supportLen <= 2 && playingTricksLongSuit() + c.longestLen >= 9 && (hasVoid() || hasSingleton())) {
        return c.longestStrain;
    }
    return hearts >= 4 ? kHeartLetter : kSpadeLetter;
}

// The strain of the response tree opposite partner's minor (steps 1 to 11).
char responseTreeStrain(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char L = c.longestStrain;
    const char C = c.ourCallStrain;
    const std::int32_t n = c.longestLen;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // 1. Seven cards: the long suit.
    if (n >= 7) return L;
    // 2. The forcing-notrump probe with a second suit above the long one.
    const char honourSuit = firstSideSuitWithHonour();
    if (L != C && n >= 5 && g.callLevel == '1' && g.callBidder == c.ourBidder &&
        ourConvention("myForcing1NTF") && honourSuit != '0' && honourSuit > L &&
        higherSuitToBid() == honourSuit) {
        if (g.bidderHcp <= 9 && n >= 6 && unbidFiveCardSuit() != kNoStrain) {
            setOurSideFlagB();
            return honourSuit;
        }
        if (g.bidderHcp >= 12) {
            setOurSideFlagB();
            return honourSuit;
        }
        const char unbid = unbidSuitFiveOrGoodFour();
        if (g.bidderPoints <= 12 && n >= 6 && unbid != kNoStrain) {
            setOurSideFlagB();
            return unbid;
        }
        if (g.bidderPoints <= 12 && n >= 6) {
            setOurSideFlagB();
            return kNotrumpLetter;
        }
        // Otherwise the long suit; below partner's suit it goes in at the two level, a
        // two-over-one. Above it, it is a one-level response and marks nothing.
        if (L < c.ourBidStrain) setOurTwoOverOne();
        return L;
    }
    // 3. The notrump jump with a flat opening hand and every suit stopped.
    if (g.bidderHcp >= 13 && c.theirBidder == kUnset && C <= 'g' && notFour333() == 0 && L != C &&
        g.callLevel == '1' && g.callBidder == partnerLetter() && c.ourBidder == partnerLetter() &&
        stoppedSuitCount(true) == 4 && !ourConvention("myACOLF")) {
        if (g.bidderHcp <= 15) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        } else {
            g.newBidLevel = '3';
        }
        return kNotrumpLetter;
    }
    // 4. A five-card suit and opening values.
    if (L != C && n >= 5 && g.bidderPoints >= 13) return L;
    // 5. A five-card suit above partner's with game values together.
    if (g.bidderHcp >= 10 && n >= 5 && L > C && g.combinedPoints >= 13) return L;
    // 6. A good five-card minor above partner's beside a weak four-card major.
    if (n >= 5 && (c.longestIndex == kClubs || c.longestIndex == kDiamonds) && L > C &&
        workRank(c.longestIndex, 1) >= kJack &&
        ((spades == 4 && cardOf(kSpadeLetter, 1) < kJack) || (hearts == 4 && cardOf(kHeartLetter, 1) < kJack))) {
        return L;
    }
    // 7. Two good four-card suits.
    const char fourFour = fourFourSuitChoice();
    if (g.bidderPoints >= 11 && fourFour != '0') {
        if (g.bidderPoints >= 16 || isMajorLetter(fourFour)) return fourFour;
        if (hearts == 4) return kHeartLetter;
        if (spades == 4) return kSpadeLetter;
        return fourFour;
    }
    // 8.
    if (n < 5) return majorOrLongSuit(c, false);
    // 9. Five clubs over partner's diamonds with a forcing 1NT: the major.
    if (g.bidderPoints <= 12 && c.ourBidStrain == kDiamondLetter && c.longestIndex == kClubs &&
        ourConvention("myForcing1NTF")) {
        return hearts == 4 ? kHeartLetter : kSpadeLetter;
    }
    // 10.
    if (n < 6) return majorOrLongSuit(c, false);
    if (g.bidderHcp >= 10 && spades <= 4 && hearts <= 4 && c.ourBidStrain == kDiamondLetter &&
        c.longestIndex == kClubs) {
        if (c.theirBidder == kUnset && g.callLevel == '1' && !isPassedHand()) setOurTwoOverOne();
        return kClubLetter;
    }
    const char higher = higherSuitToBid();
    if (g.combinedPoints >= 13 && (higher == kNoStrain || higher == L) &&
        (hasVoid() || hasTwoOrMoreSingletons())) {
        return L;
    }
    // 11.
    return majorOrLongSuit(c, true);
}

// The level and marks of the response tree's strain.
void finishResponseTree(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.longestLen;
    const bool shortSuit = hasVoid() || hasSingleton();
    const bool neitherPassed = !isPassedHand() && !partnerIsPassedHand();
    c.decided = 1;
    if (g.levelBasic && n >= 6 && c.supportLen <= 2 && playingTricksLongSuit() + n >= 10 &&
        (g.bidderPoints >= 19 || (g.combinedPoints >= 19 && shortSuit))) {
        // a. A strong one-suiter at the Basic level: the jump shift.
        setJumpShift(c.bidStrain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        g.newBidLevel = static_cast<char>(g.callLevel + (g.callStrain < c.longestStrain ? 1 : 2));
    } else if (n >= 7 && (c.longestIndex == kSpades || c.longestIndex == kHearts) &&
               workRank(c.longestIndex, 3) == kQueen && g.bidderPoints >= 12 && g.bidderPoints <= 14 &&
               shortSuit) {
        // b. A solid seven-card major: game.
        g.newBidLevel = '4';
    } else if (c.bidStrain < c.ourBidStrain && theirLastBidStrain() == kUnset && neitherPassed &&
               g.callLevel == '1') {
        // c. A new suit below partner's: two over one.
        setOurTwoOverOne();
    } else if (c.ourCallStrain <= 'g' && isMajorLetter(c.bidStrain) && g.bidderPoints >= 15 && hasVoid() &&
               neitherPassed && g.callLevel == '1' && ourConvention("myACOLF")) {
        // d. An Acol jump shift in a major with a void.
        setJumpShift(c.bidStrain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        g.newBidLevel = '2';
    }
    if (c.bidStrain == c.ourCallStrain) {
        raiseOurHighestSuitBid(c.ourCallStrain);
        if (ourConvention("myZelInvMinorR")) g.callAlertFlags[kAlertInvertedMinorRaise] = 1;
    }
}

}  // namespace

bool responseTailStart(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    // 1. Notrump with a flat hand after their two-level opening.
    if (c.open() && g.levelAdvanced && g.callLevel <= '3' && ourSideFlagF() && C == kNotrumpLetter &&
        !isGameContract() &&
        ((notFive332() == 0 && g.bidderPoints >= 9) || (notFour333() == 0 && g.bidderPoints >= 8))) {
        c.bid(kNotrumpLetter, '1');
    }
    // 2. A solid side suit against their 3NT after our pass: the lead-directing double.
    if (c.open() && c.theirBidStrain == kNotrumpLetter && g.callStrain == kNotrumpLetter &&
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter && theirSeatMark() != kUnset &&
        C == kNoStrain && workRank(ourLastBidStrainIndex(), 3) < kQueen && holdsSolidSideSuit()) {
        decideDouble(c.decided);
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        g.auctionFlagG = 1;
    }
    // 3. The new-suit response tree opposite partner's minor, unopposed.
    if (c.open() && c.theirBidStrain != kNotrumpLetter && c.theirStrain == kUnset &&
        ourSeatMark() != partnerLetter() && C <= kDiamondLetter && g.bidderPoints >= 10 &&
        (lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4)) {
        g.newBidLevel = '1';
        c.bidStrain = responseTreeStrain(c);
        finishResponseTree(c);
    }
    // 4. The opener's double of a pre-empt after partner's pass, short in their suit.
    if (c.open() && c.longestLen >= 6 && workRank(c.longestIndex, 2) >= kJack &&
        (c.theirBidLevel == '3' || c.theirBidLevel == '4') && g.bidderHcp >= 16 &&
        c.ourBidder == g.actingLetter && c.ourBidLevel == '1' && theirSeatMark() != kUnset &&
        c.theirBidStrain != kNotrumpLetter && partnerIsPassedHand() && theirSavedCallA(kCallLetter) == kUnset &&
        g.callBidder != kDoubledMark && lengthOfSuit(c.theirStrainIndex) <= 1 && doubleIsLegalNow()) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        c.decided = 1;
        return true;
    }
    // 5. Partner's strong two doubled: pass.
    if (c.open() && g.auctionFlagG && c.ourBidder == kDoubledMark &&
        g.partnerContractStrain == ourLastBidStrainIndex() && isTheirStrongTwoBid()) {
        c.pass();
        return true;
    }
    // The routine ends once a call is decided; weak hands go straight to the final rules.
    return !c.open();
}
