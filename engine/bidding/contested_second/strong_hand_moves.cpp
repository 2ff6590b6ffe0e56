// The contested second call for strong hands, continued: raising our side's suit, notrump with
// the jump-shift mark, the hand's own long suit, cue bids and the responsive double.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }
void raiseWithJump(ContestedSecondLocals& s) { raiseOurCallSuit(true, false, false, s.strain); }
void raiseWithGame(ContestedSecondLocals& s) { raiseOurCallSuit(false, true, false, s.strain); }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }

// Four cards in our suit, or three with our side's last-bid suit headed by the jack.
bool support(const ContestedSecondLocals& s) {
    return s.ourCallSuitLength >= 4 ||
           (s.ourCallSuitLength == 3 && workRank(s.ourBidStrainIndex, 1) >= kJack);
}

bool shortness() { return hasVoid() || hasSingleton(); }

// H10.12 The level of notrump with their suit held.
char notrumpLevel(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t ourBid = s.ourBidStrainIndex;
    const bool aceHeadedOtherMinor = (ourBid == kClubs || ourBid == kDiamonds) &&
                                     workRank(ourBid, 1) == kAce && ourBid != s.mainSuit;
    if (notFive332() == 0 && g.bidderHcp >= 13 && g.callLevel <= '2' &&
        s.ourCallSuitLength <= 2 && aceHeadedOtherMinor && s.ourCallLevel == '2' &&
        (s.mainSuit == kClubs || s.mainSuit == kDiamonds) && checkTheirTransferOrBrozel(true)) {
        setJumpShift(kNotrumpLetter);
        return '3';
    }
    if (g.callLevel <= '2' && g.bidderHcp >= 15) {
        if (s.ourCallLevel == '2') setJumpShift(kNotrumpLetter);
        return '3';
    }
    if (g.bidderHcp < 12 || g.callLevel > '2') return '1';
    if (s.ourCallLevel == '1') setJumpShift(kNotrumpLetter);
    return '2';
}

// H10.15 The level of our own long suit over their minor.
char ownSuitLevel(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool sixCards = s.longLength >= 6;
    if (!(g.callLevel <= '2' && (g.bidderHcp >= 12 || (g.bidderHcp >= 11 && sixCards)))) {
        return '1';
    }
    if (g.callLevel == '2' && s.mainSuitLetter > g.callStrain && !partnerLast() && sixCards &&
        g.bidderHcp >= 11 && g.combinedPoints >= 15) {
        setJumpShift(s.mainSuitLetter);
        return '3';
    }
    if (g.callLevel == '2' && s.mainSuitLetter < g.callStrain) {
        if (s.longLength >= 7 && playingTricksLongSuit() + s.longLength >= 10) {
            if (g.callLevel == '3' && g.callStrain < s.mainSuitLetter) {
                setJumpShift(s.mainSuitLetter);
            }
            return '4';
        }
        return '1';
    }
    if (g.callLevel == '1') setJumpShift(s.mainSuitLetter);
    return '2';
}

// H10 The hands not sent to the notrump rules. True when the routine ended here.
bool otherStrongHands(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const char ours = s.ourCallStrain;
    const bool ourBidMinor = s.ourBidStrainIndex > 2;
    // H10.1 Partner's weak jump in a minor without extras: pass.
    if (ourConvention("myweak_OvercallF") && g.bidderPoints <= 15 && isMinorLetter(ours) &&
        partnerMadeJumpShift()) {
        passWithKeepMark();
        return true;
    }
    // H10.2 Their bid above the three level with support and at most eleven points: pass.
    if (s.theirBidLevel > '3' && g.bidderPoints <= 11 && support(s)) {
        passWithKeepMark();
        return true;
    }
    // H10.3 Our strain is one of the hand's two suits: the jump raise.
    const char twoSuitTop = equalTwoSuiterTopSuit();
    const char twoSuitBid = twoSuiterBidSuit();
    const bool twoSuited = twoSuitTop != '0' || twoSuitBid != '0';
    if (g.combinedPoints >= 12 &&
        (ours == twoSuitTop || ours == twoSuitBid ||
         (twoSuited && ours == firstOtherSuitWithTen()))) {
        raiseWithJump(s);
        return true;
    }
    // H10.4 Their suit is our longest: the unbid major at the Advanced level.
    const char unbidMajor = unbidSuitFiveOrGoodFourExcept();
    if (g.levelAdvanced && g.callLevel == '1' && s.theirStrainIndex == s.mainSuit &&
        !partnerLast() && g.bidderPoints >= 11 && isMinorLetter(ours) && length <= 3 &&
        isMajorLetter(unbidMajor)) {
        contestedBid(s, '1', unbidMajor, kPlainBid);
        return true;
    }
    // H10.5 Twelve to fifteen HCP and four cards for partner's low bid: the jump raise.
    if (g.callLevel <= '2' && g.bidderHcp >= 12 && g.bidderHcp <= 15 && partnerLast() &&
        length >= 4) {
        raiseWithJump(s);
        return true;
    }
    // H10.6 A balanced limit raise of our minor at the Advanced level: the cue bid.
    if (g.levelAdvanced && g.callLevel == '2' && g.bidderHcp >= 12 && g.bidderHcp <= 14 &&
        partnerLast() && ourBidMinor && support(s) && isBalanced() && ourConvention("myLmtRF")) {
        contestedCueBid(s);
        return true;
    }
    // H10.7 A balanced nine-count over their three-level bid, partner a passed hand: pass.
    if (g.callLevel == '3' && g.bidderHcp <= 9 && !partnerLast() && ours < g.callStrain &&
        length <= 4 && isBalanced() && partnerIsPassedHand()) {
        passWithKeepMark();
        return true;
    }
    // H10.8 A seven-card suit of our own after our minor at the one level.
    if (g.bidderPoints >= 8 && s.theirStrainIndex != s.mainSuit && !partnerLast() &&
        g.callBidder != kDoubledMark && length <= 3 && ourBidMinor && s.longLength >= 7 &&
        workRank(s.mainSuit, 1) >= kJack && g.callLevel < '2') {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return true;
    }
    // H10.9 A good five-card suit above ours and theirs after our one-level call.
    const bool sixCards = s.longLength >= 6;
    const bool strength =
        (g.callLevel == '2' && (g.bidderHcp >= 10 || (g.bidderHcp >= 9 && sixCards))) ||
        (g.callLevel == '1' && (g.bidderHcp >= 8 || (g.bidderHcp >= 7 && sixCards)));
    if (s.ourCallLevel == '1' && s.mainSuit != s.ourBidStrainIndex && g.combinedPoints < 16 &&
        length < 5 && s.longLength >= 5 && workRank(s.mainSuit, 1) >= kQueen && strength &&
        s.mainSuitLetter > ours && s.mainSuitLetter > g.callStrain &&
        s.mainSuitLetter != s.theirBidStrain && s.mainSuitLetter != s.theirSavedStrain) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return true;
    }
    // H10.10 At most eleven points with support: raise, by how much the auction says. Three
    // cards support only our side's major (or notrump) bid headed by the jack.
    const bool ourBidMajorOrNotrump = s.ourBidStrainIndex >= 0 && s.ourBidStrainIndex <= 2;
    const bool raiseSupport =
        length >= 4 ||
        (length == 3 && ourBidMajorOrNotrump && workRank(s.ourBidStrainIndex, 1) >= kJack);
    if (g.bidderPoints <= 11 && s.ourCallLevel <= '3' && raiseSupport) {
        if (partnerLast() && length >= 6 && s.ourBid[kCallLetter] == partnerLetter()) {
            raiseOurCallSuit(false, ourBidMajorOrNotrump, !ourBidMajorOrNotrump, s.strain);
        } else if (g.levelAdvanced && g.callLevel == '3' && g.combinedPoints >= 11) {
            if (s.theirSavedStrain != s.theirBidStrain) {
                raise(s);
            } else if (checkTheirTransferOrBrozel(true) && !partnerLast() &&
                       g.callBidder != kDoubledMark && g.callStrain < ours &&
                       !ourSideVulnerable()) {
                raiseWithJump(s);
            } else {
                raise(s);
            }
        } else {
            raise(s);
        }
        return true;
    }
    // H10.11 Fifteen points, support and a good major of our own: the jump shift.
    if (g.bidderPoints >= 15 && s.theirSavedLevel == kUnset && checkTheirTransferOrBrozel(true) &&
        s.mainSuitLetter != ours && support(s) &&
        (s.mainSuit == kSpades || s.mainSuit == kHearts) && s.mainSuit != s.theirStrainIndex &&
        s.longLength >= 5 && s.ourCallLevel >= '2' && workRank(s.mainSuit, 2) >= kJack) {
        contestedJumpShift(s, s.mainSuitLetter);
        return true;
    }
    // H10.12 Notrump with their suit held and no shortness.
    const std::int32_t ourBid = s.ourBidStrainIndex;
    if (g.bidderHcp >= 10 && length <= 4 && ourBid >= kSpades && workRank(ourBid, 1) >= kJack &&
        g.callLevel <= '3' && isMinorLetter(ours) && checkTheirTransferOrBrozel(true) &&
        !shortness() && theirStage() == 1 &&
        (s.longLength < 5 || s.mainSuit == kClubs || s.mainSuit == kDiamonds ||
         ours >= s.mainSuitLetter || length >= 4)) {
        contestedBid(s, notrumpLevel(s), kNotrumpLetter, kPlainBid);
        return true;
    }
    // H10.13 Three suits stopped and thirteen HCP over partner's two-level minor: 3NT.
    const std::int32_t theirSuit = s.theirStrainIndex;
    if (s.mainSuitLetter != s.theirBidStrain && s.theirSavedStrain == kUnset &&
        isMinorLetter(ours) && g.bidderHcp >= 13 && g.callLevel == '2' && partnerLast() &&
        !shortness() && length <= 3 && !partnerIsPassedHand() && lengthOfSuit(theirSuit) <= 3 &&
        (workRank(theirSuit, 2) >= kJack || checkTheirJacobyTransfer(true)) &&
        stoppedSuitCount(false) == 3) {
        setJumpShift(kNotrumpLetter);
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return true;
    }
    const bool majorOrNone = s.mainSuit <= 2;
    const bool longMajorTricks = s.longLength >= 5 && playingTricksLongSuit() + s.longLength >= 8;
    // H10.14 A long major with a void in their minor: the bid-rule mark, and the major.
    if (isMinorLetter(s.theirBidStrain) && majorOrNone &&
        (s.theirSavedStrain == s.theirBidStrain || s.theirSavedStrain == kUnset) &&
        g.bidderPoints >= 12 && lengthOfSuit(theirSuit) == 0 && g.callLevel <= '2' &&
        s.mainSuitLetter != s.theirBidStrain && s.mainSuitLetter != s.theirSavedStrain &&
        isMinorLetter(ours) && longMajorTricks && length <= 3) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return true;
    }
    // H10.15 A long major of our own over their bid.
    if (majorOrNone && s.mainSuitLetter != s.theirBidStrain &&
        s.mainSuitLetter != s.theirSavedStrain && isMinorLetter(ours) &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < s.mainSuitLetter)) &&
        longMajorTricks && length <= 3) {
        contestedBid(s, ownSuitLevel(s), s.mainSuitLetter, kPlainBid);
        return true;
    }
    // H10.16 A balanced thirteen opposite partner's minor: the cue bid.
    if (g.bidderHcp >= 13 && isMinorLetter(ours) && g.callLevel <= '2' && partnerLast() &&
        isBalanced() && s.longLength < 5) {
        contestedCueBid(s);
        return true;
    }
    // H10.17 Seven-card support and seventeen points: the ace ask.
    if (g.combinedPoints >= 17 && length >= 7 && g.callLevel <= '3' &&
        s.theirBidStrain < ours && partnerLast()) {
        raiseOurHighestSuitBid(ours);
        contestedAceAsk(s);
        return true;
    }
    // H10.18 Twelve to fifteen points with support as above: the raise or the jump.
    if (g.bidderPoints >= 12 && g.bidderPoints <= 15 && raiseSupport &&
        (g.callLevel <= '3' || (g.callLevel == '4' && ours >= g.callStrain && !partnerLast()))) {
        if (g.callLevel == '4' || (s.ourCallLevel == '3' && isMajorLetter(ours)) ||
            (g.callLevel == '3' && !partnerLast() && ours < g.callStrain)) {
            raise(s);
        } else {
            raiseWithJump(s);
        }
        return true;
    }
    return false;
}

}  // namespace

std::int32_t contestedStrongHandMoves(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const char ours = s.ourCallStrain;
    const bool lowBid = s.ourBidStrainIndex <= 2;
    // H1 A light hand with three cards in our suit at the Advanced level: the responsive
    // double with three spades and five hearts after our one spade over their minor.
    const std::int32_t theirSuit = s.theirStrainIndex;
    if (g.levelAdvanced && g.bidderHcp >= 6 && g.bidderHcp <= 8 &&
        (lengthOfSuit(theirSuit) <= 2 || workRank(theirSuit, 2) == kKing) && length == 3 &&
        g.callLevel == '2' && s.ourBid[kCallLevel] == '1' && s.ourBid[kCallStrain] == kSpadeLetter &&
        isMinorLetter(s.theirBidStrain) && theirHighestSuitBid() != kNoStrain &&
        lengthOf(kSpadeLetter) == 3 && lengthOf(kHeartLetter) == 5) {
        contestedResponsiveDouble(s);
        return 1;
    }
    // H2 Three cards and at most eleven combined points at the two level: raise.
    if (g.callLevel <= '2' && g.combinedPoints <= 11 && length >= 3 && lowBid) {
        raise(s);
        return 1;
    }
    // H3 Partner's call over their two-level opening without game values: pass.
    if (g.auctionCharC == partnerLetter() && g.combinedPoints <= 14 && s.theyOpenedTwo &&
        s.theirBidStrain != kClubLetter && partnerLast()) {
        passWithKeepMark();
        return 1;
    }
    // H4 Three cards with a singleton honour and ten combined points: raise.
    if (g.combinedPoints >= 10 && g.bidderPoints <= 12 && length == 3 && lowBid &&
        !ourConvention("myACOLF") && singletonHonourNotAce()) {
        raise(s);
        return 1;
    }
    // H5 Their minor: five spades shown over our heart bid.
    bool toGameValues = false;
    if (s.theirSavedStrain != kSpadeLetter && isMinorLetter(s.theirBidStrain)) {
        if (g.combinedPoints < 12) {
            toGameValues = true;
        } else if (g.bidderPoints <= 15 && length == 3 && s.ourBidStrainIndex == kHearts &&
                   g.callLevel < '3' && !s.theyOpenedTwo && lengthOf(kSpadeLetter) >= 5) {
            setOurSideFlagB();
            contestedBid(s, '1', kSpadeLetter, kPlainBid);
            return 1;
        }
    }
    if (!toGameValues) {
        // H6 Sixteen combined points and three cards below the three level: game.
        if (g.combinedPoints >= 16 && length >= 3 && lowBid && g.callLevel < '3' &&
            !s.theyOpenedTwo) {
            raiseWithGame(s);
            return 1;
        }
        // H7 A good five-card suit below ours after our one-level call.
        if (s.ourCallLevel == '1' && g.bidderHcp >= 10 && s.mainSuit != s.ourBidStrainIndex &&
            g.combinedPoints < 16 && length < 4 && s.longLength >= 5 &&
            workRank(s.mainSuit, 1) >= kQueen && workRank(s.mainSuit, 2) >= kTen &&
            s.mainSuitLetter < ours && g.callLevel == '1' &&
            s.mainSuitLetter != s.theirBidStrain && s.mainSuitLetter != s.theirSavedStrain) {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
            return 1;
        }
    }
    // H8 Game values for our suit: raise, jump, or the Advanced cue bid of a flat thirteen. The
    // cue bid needs a suit of theirs: when the opponents have only passed, the flat thirteen
    // raises like any other hand here.
    const bool flat = notFour333() == 0;
    if (((g.bidderHcp >= 12 && (length >= 4 || !flat)) || g.combinedPoints >= 13) &&
        g.bidderPoints <= 15 && length >= 3 && lowBid && g.callLevel <= '2' && !s.theyOpenedTwo) {
        if (g.levelAdvanced && g.combinedPoints == 13 && length == 3 && flat &&
            isSuitLetter(s.theirBidStrain)) {
            AGlobal& rec = sharedGlobal();
            if (rec.alertConsultM) rec.callAlertFlags[kAlertConsultManual] = 1;
            setOurSideFlagB();
            contestedBid(s, '1', s.theirBidStrain, kPlainBid);
        } else if (g.combinedPoints < 13 ||
                   (g.combinedPoints == 13 && rhoIsPassedHand() && partnerLast())) {
            raise(s);
        } else {
            raiseWithJump(s);
        }
        return 1;
    }
    // H9 After our one-level call: sixteen points raise their game or go to the strong
    // rules; fewer raise our major to game with sixteen combined.
    if (s.ourCallLevel == '1' && g.bidderPoints >= 16) {
        if (isGameContract() && length >= 3 && lowBid && s.theirSavedStrain < ours) {
            raise(s);
            return 1;
        }
        return 3;
    }
    if (s.ourCallLevel == '1' && isMajorLetter(ours) && g.combinedPoints >= 16 && length >= 3 &&
        lowBid) {
        raiseWithGame(s);
        return 1;
    }
    // H10 A flat hand over their transfer goes to the notrump rules.
    if (flat && checkTheirTransferOrBrozel(false) && s.ourCallLevel != '0') return 2;
    return otherStrongHands(s) ? 1 : 0;
}
