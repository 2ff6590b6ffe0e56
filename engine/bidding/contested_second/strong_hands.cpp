// The contested second call for strong hands, first group: a very long suit of our own, slam
// tries and the ace ask, the small slam, competing over their game, the calls after our 3NT,
// and the raises, cue bids and jump shifts once their game or a high level is reached.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }

// Makes the bid at the level already in newBidLevel (set by raiseOneLevel or raiseTwoLevels).
void bidAtLevelSet(ContestedSecondLocals& s, char strain) {
    s.strain = strain;
    makeCall(strain);
    recordContractAsSideBid();
}

void jumpShiftMarks(char strain) {
    setJumpShift(strain);
    setOurSideFlagB();
    setOurSideGameForcing(1);
}

// G1 A very long suit of our own with a good fourth card.
void veryLongSuit(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '4') {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    if (g.callStrain < s.mainSuitLetter) {
        raiseOneLevel();
    } else if (g.callLevel > '2' || s.mainSuit == kSpades || s.mainSuit == kHearts) {
        raiseTwoLevels();
    } else {
        sharedGlobal().newBidLevel = '5';
    }
    jumpShiftMarks(s.mainSuitLetter);
    bidAtLevelSet(s, s.mainSuitLetter);
}

// G6 After our 3NT over their three-level bid. Always ends.
void afterOurThreeNotrump(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const bool shortness = hasVoid() || hasSingleton();
    if (g.bidderPoints >= 13 && isBalanced()) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    if ((s.longLength >= 6 || (s.longLength == 5 && workRank(s.mainSuit, 3) >= kTen)) &&
        g.bidderPoints >= 7 && s.mainSuit <= 2 && s.mainSuit >= 1) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    if (s.mainSuit == 0) {
        if (g.bidderPoints >= 10 && shortness) {
            char chosen = kNoStrain;
            contestedNewSuitOrNotrump(s.decided, chosen);
            if (s.decided && isStrainChar(chosen)) {
                s.strain = chosen;
                makeCall(chosen);
                recordContractAsSideBid();
                return;
            }
        }
        passWithKeepMark();
        return;
    }
    if (g.bidderPoints < 10 || !shortness) {
        passWithKeepMark();
        return;
    }
    contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
}

// G7 Their game or a high level reached (rules 1 to 7). True when the routine ended here.
bool atTheirGame(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool atGame = isGameContract();
    const std::int32_t length = s.ourCallSuitLength;
    const char ours = s.ourCallStrain;
    // G7.1 Advanced level: four cards and nine combined points compete over their game.
    if (g.levelAdvanced && atGame && g.callBidder != partnerLetter() &&
        g.callBidder != g.actingLetter && g.combinedPoints >= 9 && length >= 4 &&
        s.ourCallLevel > '1' && majorOrNotrump(ours) &&
        (g.callLevel < '4' || (g.callLevel < '5' && g.callStrain < ours))) {
        raise(s);
        return true;
    }
    // G7.2 Fifteen points and three cards in our major over their lower game: raise.
    if (atGame && g.callStrain < ours && length >= 3 && g.bidderPoints >= 15 &&
        majorOrNotrump(ours)) {
        raise(s);
        return true;
    }
    // G7.3 Fourteen combined points with the jack second in our major: raise.
    if (atGame && g.callLevel == '4' && g.combinedPoints >= 14 && isMajorLetter(ours) &&
        length >= 3 && currentSuitCard(2) >= kJack && g.callStrain < ours) {
        raise(s);
        return true;
    }
    // G7.4 Four cards in our higher major over their four-level bid, not vulnerable: raise.
    if (g.callLevel == '4' && g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter && length >= 4 &&
        isMajorLetter(ours) && ours > g.callStrain && !ourSideVulnerable()) {
        raise(s);
        return true;
    }
    // G7.5 Their game with no more than fifteen points and no long suit above theirs: pass.
    if (atGame && g.bidderPoints <= 15 &&
        (s.mainSuit < 1 || s.mainSuitLetter < g.callStrain || g.bidderPoints < 9 ||
         lengthOfSuit(s.mainSuit) < 5)) {
        passWithKeepMark();
        return true;
    }
    // G7.6 Two equal long suits with five of our major and shortness: game.
    if (equalTwoSuiterTopSuit() != '0' && g.callLevel <= '3' && isMajorLetter(ours) &&
        length >= 5 && (hasVoid() || hasSingleton())) {
        raiseOurCallSuit(false, true, false, s.strain);
        return true;
    }
    // G7.7 A passed partner's two-level bid with a fit and at most eleven points: pass.
    if (g.bidderPoints <= 11 && length >= 4 && s.ourBidStrainIndex <= 2 && g.callLevel == '2' &&
        partnerIsPassedHand() && g.callBidder == partnerLetter() && theirStage() > 1) {
        passWithKeepMark();
        return true;
    }
    return false;
}

// Four cards in our side's suit, or three headed by the jack in our last-bid suit.
bool supportForSideSuit(const ContestedSecondLocals& s) {
    return s.ourCallSuitLength >= 4 ||
           (s.ourCallSuitLength == 3 && workRank(s.ourBidStrainIndex, 1) >= kJack);
}

}  // namespace

bool contestedStrongHands(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    // G1 A very long suit of our own.
    if (s.longLength >= 8 && workRank(s.mainSuit, 4) >= 8 && length <= 3) {
        veryLongSuit(s);
        return true;
    }
    // G2 A slam try in our minor after partner's redouble of their take-out.
    if (length >= 5 && ourConvention("myModernTkOutResponseF") && theirSideBidFlag() &&
        g.redoublerLetter == partnerLetter() && g.combinedPoints >= 18 &&
        isMinorLetter(s.ourCallStrain)) {
        raiseOurCallSuit(false, false, true, s.strain);
        return true;
    }
    // G3 The ace ask over their three-level bid at the Advanced level.
    if (s.ourCallStrain != kNotrumpLetter && length >= 4 && g.levelAdvanced &&
        s.ourCallLevel == '4' && g.combinedPoints >= 16 && s.theirBidLevel == '3' &&
        aceCount() >= 1 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s.ourCallStrain);
        contestedAceAsk(s);
        return true;
    }
    // G4 A small slam with their suit void or held by the bare ace.
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    const bool theirSuitControlled =
        lengthOfSuit(theirSuit) == 0 ||
        (lengthOfSuit(theirSuit) == 1 && workRank(theirSuit, 1) == kAce);
    if (s.theirBidLevel == '4' && s.ourCallStrain != kNotrumpLetter && g.levelAdvanced &&
        length >= 4 && s.ourCallLevel == '4' && g.combinedPoints >= 15 && theirSuitControlled) {
        contestedBid(s, '6', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // G5 Competing over their game with support and values.
    if (isGameContract() && g.callLevel <= '4' && g.callBidder != partnerLetter() &&
        s.ourCallLevel > '2' && g.combinedPoints >= 11 &&
        (length >= 3 || (length == 2 && currentSuitCard(1) >= kJack)) &&
        (theirHighestSuitBid() < kHeartLetter || s.ourCallStrain >= g.callStrain ||
         g.callLevel != '4' || g.callBidder == kDoubledMark || g.callBidder == g.actingLetter ||
         g.combinedPoints >= 15)) {
        raise(s);
        return true;
    }
    // G6 After our 3NT over their three-level bid.
    if (s.ourCallLevel == '3' && s.ourCallStrain == kNotrumpLetter && s.theirBidLevel == '3') {
        afterOurThreeNotrump(s);
        return true;
    }
    // G7 Their game or a high level reached.
    if (atTheirGame(s)) return true;
    const bool partnerLast = g.callBidder == partnerLetter();
    const bool lowFit = length >= 4 && s.ourBidStrainIndex <= 2;
    // G7.8 Partner's one-level major with a void in their suit at the Advanced level: the cue
    // bid.
    if (!isGameContract() && g.levelAdvanced && partnerLast && g.callLevel == '1' &&
        g.bidderHcp >= 8 && g.combinedPoints <= 15 && length == 4 && s.ourBidStrainIndex <= 2 &&
        s.theirBidStrain == suitWithLength(0) && !ourConvention("myACOLF")) {
        contestedCueBid(s);
        return true;
    }
    // G7.9 Eight losers, no long suit and a four-card fit: the three-level cue bid.
    if (partnerLast && s.mainSuit == 0 && g.combinedPoints >= 12 && lowFit &&
        g.callLevel == '1' && losingTrickCount() == 16 && !hasVoid() && !hasSingleton()) {
        setOurSideFlagB();
        raiseOurHighestSuitBid(s.ourCallStrain);
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        contestedBid(s, '3', s.theirBidStrain, kPlainBid);
        return true;
    }
    // G7.10 At most eleven points with a four-card fit at the two level: the jump, game or the
    // raise.
    if (g.bidderPoints <= 11 && lowFit && g.callLevel <= '2') {
        if (g.combinedPoints >= 12 && partnerLast && !ourSideVulnerable()) {
            raiseOurCallSuit(true, false, false, s.strain);
        } else if (length >= 5 && g.levelAdvanced) {
            raiseOurCallSuit(false, true, false, s.strain);
        } else {
            raise(s);
        }
        return true;
    }
    // G7.11 Two passed hands with a queen-high fit over their new suit: raise.
    if (g.combinedPoints >= 11 && length >= 3 && currentSuitCard(2) >= kQueen &&
        g.callLevel <= '2' && !partnerLast && g.callBidder != kDoubledMark &&
        s.theirBidStrain != s.theirSavedStrain && isPassedHand() && partnerIsPassedHand()) {
        raise(s);
        return true;
    }
    // G7.12 Two passed hands without support: pass.
    if (g.bidderPoints <= 11 && isPassedHand() && partnerIsPassedHand() &&
        ((isMinorLetter(s.ourCallStrain) && length < 4) ||
         (isMajorLetter(s.ourCallStrain) && length < 3))) {
        passWithKeepMark();
        return true;
    }
    const bool ownGoodSuit = s.mainSuitLetter != s.ourCallStrain && s.theirSavedLevel == kUnset &&
                             supportForSideSuit(s) && s.mainSuit != s.theirStrainIndex &&
                             s.longLength >= 5 && workRank(s.mainSuit, 2) >= kJack;
    // G7.13 Seventeen points, support and a good suit of our own over their pre-empt: raise.
    if (s.theirBidLevel == '3' && g.combinedPoints >= 17 && ownGoodSuit &&
        ourSeatMark() == partnerLetter()) {
        raise(s);
        return true;
    }
    // G7.14 Fifteen points, support and a good major of our own: the jump shift.
    if (g.bidderPoints >= 15 && ownGoodSuit &&
        (s.mainSuit == kSpades || s.mainSuit == kHearts)) {
        contestedJumpShift(s, s.mainSuitLetter);
        return true;
    }
    return false;
}
