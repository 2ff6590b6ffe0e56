// The last groups of the contested second call for strong hands: notrump and the raises of
// four-card hands, notrump from a one-level call, and the hands of sixteen points or more.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }
bool flatHand() { return notFour333() == 0; }
bool shortness() { return hasVoid() || hasSingleton(); }
bool isMinor(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }

bool partnerJumpOvercalled() {
    const AGlobal& g = sharedGlobal();
    return g.weakJumpOvercallLetter() == partnerLetter();
}

// Eleven points, or ten with a 4-3-3-3 hand.
bool elevenOrFlatTen() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 11 || (points == 10 && flatHand());
}

// At most one card in their suit, or the king second there.
bool shortOrKingSecondInTheirs(const ContestedSecondLocals& s) {
    return lengthOfSuit(s.theirStrainIndex) <= 1 || workRank(s.theirStrainIndex, 2) == kKing;
}

// Both majors with five-four shape over their minor: the responsive double's hand.
bool bothMajorsFiveFour() {
    return isFiveFour() != 0 && lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
}

bool actingSeatRedoubled() {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharsA[3] == g.actingLetter;
}

// K2.4 to K2.7 The four-card raises and the last notrump moves. Always ends.
void fourCardRaises(ContestedSecondLocals& s, char level) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const char ours = s.ourCallStrain;
    // K2.4 Their notrump standing: raise with support and eleven combined points.
    if (s.theirSavedStrain == kNotrumpLetter && g.combinedPoints >= 11 && g.callLevel <= '2' &&
        (length >= 4 ||
         (length >= 2 && length <= 3 && workRank(s.ourBidStrainIndex, 1) >= kJack)) &&
        s.theirBidder == s.theirSavedMark) {
        contestedBid(s, '1', ours, kRaiseBid);
        return;
    }
    const bool jumpShifted = partnerMadeJumpShift() != 0;
    // K2.5 Sixteen HCP and a five-card suit with the queen third above ours.
    if (ourConvention("myweak_OvercallF") && g.bidderHcp >= 16 && length <= 3 &&
        s.longLength >= 5 && s.mainSuitLetter > ours && workRank(s.mainSuit, 3) == kQueen &&
        !s.theyOpenedTwo && jumpShifted) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // K2.6 Partner's notrump over their two-level opening with their suit held: notrump.
    if (g.callLevel == '2' && g.auctionCharC == partnerLetter() &&
        s.theirBidStrain != kClubLetter && length <= 2 && s.longLength <= 5 &&
        g.bidderHcp >= 10 && s.theyOpenedTwo && checkTheirTransferOrBrozel(true) && !hasVoid()) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    // K2.7 Sixteen HCP, a long suit and no fit for partner's jump overcall: notrump; else
    // the responsive double, our own suit, or the last raises.
    if (s.theirSavedStrain == kUnset && g.callLevel <= '3' && length <= 1 &&
        g.bidderHcp >= 16 && s.longLength >= 5 && !s.theyOpenedTwo && partnerJumpOvercalled() &&
        !hasVoid() && checkTheirTransferOrBrozel(true)) {
        if (g.callLevel == '2') {
            setJumpShift(kNotrumpLetter);
            contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        } else {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        }
        return;
    }
    if (g.levelAdvanced && g.bidderHcp >= 16 && shortOrKingSecondInTheirs(s) && length <= 2 &&
        checkTheirTransferOrBrozel(true) && g.callLevel == '3' && partnerJumpOvercalled() &&
        s.ourBid[kCallLevel] == '3' && isMinorLetter(s.theirBidStrain) &&
        theirHighestSuitBid() != kNoStrain && bothMajorsFiveFour()) {
        contestedResponsiveDouble(s);
        return;
    }
    if (s.theirSavedStrain == kUnset && g.bidderHcp >= 16 && g.callLevel <= '3' &&
        isMinorLetter(g.callStrain) && s.longLength >= 5 && length <= 2 && s.mainSuit <= 2 &&
        !s.theyOpenedTwo && partnerJumpOvercalled() && !hasVoid() &&
        checkTheirTransferOrBrozel(true)) {
        contestedBid(s, level, s.mainSuitLetter, kPlainBid);
        return;
    }
    // With a long suit and fourteen points at the three level, the strain already chosen (none
    // here): pass.
    if (g.bidderPoints >= 14 && s.ourCallLevel == '2' && s.longLength >= 5 && g.callLevel == '3') {
        if (namesStrain(s.strain)) {
            contestedBid(s, '1', s.strain, kPlainBid);
        } else {
            passWithKeepMark();
        }
        return;
    }
    if (s.theirSavedStrain == kUnset) {
        if (g.callLevel == '3' && g.bidderHcp >= 16 && s.mainSuit <= 2 && length == 1 &&
            ours == suitWithLength(1) && !hasVoid() && checkTheirTransferOrBrozel(true)) {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            return;
        }
        if (length == 3 && g.combinedPoints >= 12 && s.ourBidStrainIndex <= 2 &&
            s.ourCallLevel == '2' && checkTheirTransferOrBrozel(false)) {
            raise(s);
            return;
        }
    }
    if (theirHighestSuitBid() < ours && g.callLevel == '3' && g.combinedPoints >= 11 &&
        s.ourBid[kCallLevel] == '2' && length >= 4 && checkTheirTransferOrBrozel(true)) {
        raise(s);
        return;
    }
    passWithKeepMark();
}

// K4.8 The last moves of a sixteen-point hand; some end without a call.
void lastSixteenPointMoves(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    const std::int32_t length = s.ourCallSuitLength;
    const bool partnerMarked = g.auctionCharC == partnerLetter() && partnerIsPassedHand();
    if (partnerMarked && g.callLevel <= '2' && s.theirSavedStrain == s.theirBidStrain &&
        lhoIsPassedHand() && s.mainSuitLetter == theirStrain && checkTheirJacobyTransfer(false) &&
        !hasVoid()) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    if (partnerMarked) {
        passWithKeepMark();
        return;
    }
    const char ourBidLevel = s.ourBid[kCallLevel];
    if (g.auctionLetters[3] == kUnset && (s.theirBidLevel == '1' || s.theirBidLevel > '2') &&
        ourBidLevel > '2') {
        return;
    }
    if (s.theirSavedLevel == '4' && s.ourCallStrain < s.theirSavedStrain && length >= 5 &&
        g.callLevel == '4' && g.combinedPoints <= 18) {
        raiseOurCallSuit(false, false, true, s.strain);
        return;
    }
    if (s.ourBid[kCallLetter] == partnerLetter() && ourBidLevel == '4' && g.callLevel == '5' &&
        g.combinedPoints < 22) {
        passWithKeepMark();
        return;
    }
    if (ourBidLevel != '1' || s.theirSavedMark != kUnset || g.bidderHcp < 15) {
        contestedCueBid(s);
        return;
    }
    const bool acol = ourConvention("myACOLF");
    if (checkTheirTransferOrBrozel(true) && isBalanced() && (g.bidderHcp < 17 || acol) &&
        (isMinorLetter(s.theirBidStrain) || acol)) {
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    contestedCueBid(s);
}

}  // namespace

// K2 Notrump and the raises of four-card hands.
void contestedFourCardNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    // K2.1 The level of notrump.
    char level = '1';
    if (g.bidderPoints >= 14 && s.ourCallLevel == '2') {
        level = '3';
    } else if (s.theirSavedStrain == kNotrumpLetter) {
        fourCardRaises(s, level);
        return;
    }
    const bool theirMinorHeld =
        checkTheirTransferOrBrozel(true) && level == '1' && isMinorLetter(theirStrain);
    // K2.2 Their one-level major over partner's two-level minor: 3NT with the forcing notrump.
    if (s.theirBidLevel == '1' && isMajorLetter(s.theirBidStrain) &&
        s.theirSavedStrain == kUnset && isMinorLetter(s.ourCallStrain) && g.callLevel == '2' &&
        partnerLast() && (theirMinorHeld || !checkTheirJacobyTransfer(false)) &&
        elevenOrFlatTen() && checkTheirTransferOrBrozel(true) && !shortness() &&
        ourConvention("myForcing1NTF")) {
        setJumpShift(kNotrumpLetter);
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    // K2.3 Notrump with their suit held.
    if (s.theirSavedStrain != kNotrumpLetter && g.callLevel <= '3') {
        const std::int32_t points = g.bidderPoints;
        const bool held = (theirMinorHeld || checkTheirJacobyTransfer(false)) &&
                          ((g.callLevel == '1' && points >= 8) ||
                           (g.callLevel == '2' && elevenOrFlatTen() &&
                            checkTheirTransferOrBrozel(true)));
        const char theirHighest = theirHighestSuitBid();
        const bool minorRange =
            g.callLevel == '2' && isMinorLetter(s.ourCallStrain) && points <= 13 &&
            (((isMinorLetter(theirStrain) || theirHighest == kNoStrain) &&
              checkTheirTransferOrBrozel(true)) ||
             (isMajorLetter(theirHighest) && checkTheirJacobyTransfer(true))) &&
            (points >= 10 || (points == 9 && flatHand()));
        if (held || minorRange) {
            contestedBid(s, level, kNotrumpLetter, kPlainBid);
            return;
        }
    }
    fourCardRaises(s, level);
}

// K3 Notrump from a one-level call.
void contestedOneLevelNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // K3.1 Fifteen to seventeen HCP: 3NT.
    char level = '1';
    if (g.bidderHcp >= 15 && g.bidderHcp <= 17) level = '3';
    // K3.2 Over their Cappelletti or transfer: 3NT with game values.
    const bool theirConventionalCall =
        (s.theirSavedStrain == kClubLetter && s.theirSavedMark == s.theirBidder &&
         theirConvention("myCappellettiF")) ||
        (s.theirSavedStrain != kUnset && theirTransferTargetSuit() == s.theirBidStrain &&
         theirConvention("myTransf_overF"));
    if (theirConventionalCall &&
        ((g.bidderPoints >= 14 && !shortness()) || (g.bidderHcp == 13 && flatHand()))) {
        setOurJumpBid();
        level = '3';
    }
    // K3.3 Twelve to fourteen HCP at a low level: 2NT; fewer above the two level: pass.
    if (g.bidderHcp >= 12 && g.bidderHcp <= 14 && g.callLevel <= '2') {
        if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
        level = '2';
    } else if (g.bidderHcp < 12 && g.callLevel > '2') {
        passWithKeepMark();
        return;
    }
    contestedBid(s, level, kNotrumpLetter, kPlainBid);
}

// K4 Sixteen points or more.
void contestedSixteenPoints(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    const std::int32_t length = s.ourCallSuitLength;
    const std::int32_t theirLastSuit = theirLastBidStrainIndex();
    const bool mainIsTheirs = s.mainSuitLetter == theirStrain || s.mainSuit == theirLastSuit;
    // K4.1 Both passed hands: pass, unless partner's notrump-sequence mark shows their suit held.
    if (isPassedHand() && partnerIsPassedHand() &&
        !(g.auctionCharC == partnerLetter() && g.callLevel <= '2' &&
          s.theirSavedStrain == s.theirBidStrain && lhoIsPassedHand() &&
          s.mainSuitLetter == theirStrain && checkTheirJacobyTransfer(false) && !hasVoid())) {
        passWithKeepMark();
        return;
    }
    // K4.2 A long minor: the cue bid at the Advanced level, or 3NT with a balanced hand.
    if (s.mainSuit != 0) {
        if (g.levelAdvanced && isMinor(s.mainSuit) && s.longLength <= 6 && g.callLevel == '2' &&
            (isMajorLetter(s.ourCallStrain) || s.ourCallStrain == kNotrumpLetter) &&
            s.mainSuitLetter != theirStrain && !isGameContract()) {
            contestedCueBid(s);
            return;
        }
        if (isMinor(s.mainSuit) && g.bidderPoints <= 21 && length <= 3 &&
            isMinorLetter(s.ourCallStrain) && isBalanced() && !mainIsTheirs &&
            g.callLevel <= '3' &&
            (checkTheirJacobyTransfer(true) || stoppedSuitCount(false) >= 3)) {
            contestedBid(s, '3', kNotrumpLetter, kPlainBid);
            return;
        }
    }
    // K4.3 The redoubler with a minor and every suit stopped: 3NT.
    const char redoubledStrain = g.auctionCharsA[2];
    if (actingSeatRedoubled() && g.bidderPoints >= 15 && isMinor(s.mainSuit) &&
        s.longLength <= 6 && isMinorLetter(redoubledStrain) && !isGameContract() &&
        (length <= 3 || s.ourCallStrain == kNotrumpLetter) && stoppedSuitCount(true) == 4) {
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    // K4.4 A good suit of our own above the two level.
    if (g.callLevel > '2' && length <= 2 && !partnerLast() && !actingSeatRedoubled() &&
        s.mainSuit != 0 && !mainIsTheirs && s.longLength >= 5 && !isGameContract() &&
        (workRank(s.mainSuit, 4) >= 8 || (s.longLength >= 6 && workRank(s.mainSuit, 3) >= 8) ||
         s.longLength >= 7)) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // K4.5 Both majors over their minor at the Advanced level: the responsive double.
    if (g.levelAdvanced && shortOrKingSecondInTheirs(s) && length >= 2 &&
        (g.callLevel == '2' || g.callLevel == '3') && s.ourBid[kCallLevel] <= '2' &&
        isMinorLetter(s.theirBidStrain) && theirHighestSuitBid() != kNoStrain &&
        bothMajorsFiveFour()) {
        contestedResponsiveDouble(s);
        return;
    }
    // K4.6 A suit of our own at a low level: the jump shift.
    if (g.callLevel <= '2' && !actingSeatRedoubled() && s.mainSuit != 0 && !mainIsTheirs &&
        !isGameContract()) {
        contestedJumpShift(s, s.mainSuitLetter);
        return;
    }
    // K4.7 No long suit and three cards in our minor: game or five.
    if (s.mainSuit == 0 && length >= 3 && isMinorLetter(s.ourCallStrain)) {
        char level = '1';
        if (g.callLevel > '4') {
            level = '1';
        } else if (s.ourCallLevel >= '1' &&
                   (g.combinedPoints >= 20 || (g.combinedPoints >= 18 && s.ourCallLevel >= '2') ||
                    (g.combinedPoints >= 16 && s.ourCallLevel >= '3'))) {
            level = '5';
        } else if (g.callLevel > '2') {
            level = '1';
        } else {
            setOurJumpBid();
            level = '4';
        }
        contestedBid(s, level, s.ourCallStrain, kRaiseBid);
        return;
    }
    // K4.8 The last moves.
    lastSixteenPointMoves(s);
}
