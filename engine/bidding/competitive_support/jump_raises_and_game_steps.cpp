// Jump raises and game steps: a jump in partner's suit, raises at the four level, the ace ask
// after a jump, our suit again over their four-level bid, the penalty double of a high
// contract, notrump with both shown suits stopped and the raise of partner's last call.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The opponents' current call: neither ours nor a double or redouble.
bool notOurCallNorRedoubled() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != kRedoubledMark && !isBidder(g.callBidder);
}

// Rules 4 to 6: our suit again over their four-level bid, or to game after our jump.
bool gameStepsInOurSuit(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirTop = theirHighestSuitBid();
    // 4. Partner's strain again over their four-level bid with the king of our suit.
    if (c.ourSuitNamed() && theirTop != kNoStrain && notOurCallNorRedoubled() &&
        g.callStrain < c.ourTopSuit && g.combinedPoints >= 18 && g.callLevel == '4' &&
        theirLastBid(kCallStrain) != kUnset && atMost(2, c.theirBidStrain) &&
        cardOf(c.ourTopSuit, 2) == kKing) {
        c.bid(c.ourCallStrain);
        return true;
    }
    // 5. A long solid suit under a game force.
    if (c.gameForcing && g.callLevel <= '5' && c.ourSuitNamed() && theirTop != kNoStrain &&
        notOurCallNorRedoubled() && g.callStrain < c.ourTopSuit && atMost(1, c.theirBidStrain) &&
        c.longSuitLetter == c.ourTopSuit && c.longLength >= 7 &&
        playingTricksLongSuit() + c.longLength >= 11) {
        c.bid(c.ourTopSuit);
        return true;
    }
    // 6. Our major again at the four level after our jump.
    if (g.callLevel == '4' && isMajorLetter(c.ourTopSuit) && g.combinedPoints >= 16 &&
        theirTop == kNoStrain && notOurCallNorRedoubled() && g.callStrain < c.ourTopSuit &&
        atMost(2, c.theirBidStrain) && c.longSuitLetter == c.ourTopSuit && c.longLength >= 5 &&
        playingTricksLongSuit() + c.longLength >= 9 && ourSideMadeJumpBid()) {
        c.bid(c.ourTopSuit);
        return true;
    }
    return false;
}

// Rules 7 to 9: our long suit after partner's jump shift, partner's major again, notrump.
void threeLevelSteps(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theirCall = !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
                           notOurCallNorRedoubled();
    // 7. Our own long suit after partner's jump shift.
    if (g.callLevel == '4' && theirCall && c.longLength >= 6 &&
        g.callStrain < c.longSuitLetter && !c.ourSuitNamed() && g.combinedPoints >= 16 &&
        theirHighestSuitBid() == kNoStrain && playingTricksLongSuit() + c.longLength >= 9 &&
        partnerMadeJumpShift()) {
        c.bid(c.longSuitLetter);
        return;
    }
    // 8. Partner's major again at the three level with a ten-high doubleton or better.
    if (c.ourBidStrain >= kHeartLetter && g.combinedPoints >= 9 && g.callLevel == '3' &&
        g.callStrain != kNotrumpLetter && g.callStrain < c.ourBidStrain && c.callIsPass &&
        theirCall && ourSavedCallA(kCallStrain) == c.ourBidStrain &&
        ourSavedCallA(kCallLetter) == c.ourBidder && c.bidSuitLength >= 2 &&
        cardOf(c.ourBidStrain, 2) >= kTen && theirSideBidFlag() &&
        theirHighestSuitBid() != kNoStrain && theirSeatMark() != kUnset) {
        c.raise(c.ourBidStrain);
        return;
    }
    // 9. Notrump over their two-level bid with their suit stopped.
    if (g.callLevel == '3' && c.ourBidStrain < kHeartLetter && c.ourCallStrain == c.ourBidStrain &&
        c.ourCallLevel == '2' && g.bidderHcp >= 13 && ourSavedCallA(kCallLetter) == c.ourBidder &&
        isBalanced() && c.theirBidLevel == '2' && theirSavedCallA(kCallLetter) == c.theirBidder &&
        theirSavedCallA(kCallStrain) == c.theirBidStrain && theirSeatMark() != kUnset &&
        doubleStopperInTheirSuit()) {
        c.bid(kNotrumpLetter);
    }
}

// 12. Notrump with both shown suits stopped: a jump when their suit is held twice.
void notrumpWithShownSuitsStopped(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (theirHighestSuitBid() == kNoStrain || checkTheirJacobyTransfer(false)) {
        g.newBidLevel = g.callLevel == '1' ? '2' : '3';
        c.extraFlag = 1;
        setJumpShift(kNotrumpLetter);
        if (g.callStrain == kNotrumpLetter) g.callAlertFlags[kAlertJumpShift] = 0;
    } else {
        g.newBidLevel = '1';
    }
    c.bid(kNotrumpLetter);
}

// 13. Support for partner's last call: an ace ask, a cue bid, or the raise. True when the
// routine has recorded the call.
bool supportPartnersLastCall(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    if (g.combinedPoints >= 22 && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.chosenStrain);
    } else if (g.combinedPoints >= 19 && g.callLevel < '3' && c.callSuitLength == 3 &&
               isMajorLetter(c.ourCallStrain) && !ourConvention("mySupportDbF")) {
        // Three-card support and game values: cue-bid their suit, recorded here.
        c.chosenStrain = c.theirStrain;
        setOurSideFlagB();
        c.decided = 1;
        applyCallChar(c.chosenStrain);
        finishCallBookkeeping();
        saveContract();
        c.ended = true;
        return true;
    } else {
        c.chosenStrain = c.ourCallStrain;
    }
    if (g.callLevel == '3' && g.combinedPoints >= 19 && g.callStrain < c.ourCallStrain) {
        g.newBidLevel = '4';
    }
    raiseOurHighestSuitBid(c.ourCallStrain);
    c.decided = 1;
    return false;
}

}  // namespace

void jumpRaisesAndGameSteps(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    c.callIsMinorOrPass = c.ourCallStrain < 'e';
    c.callIsPass = c.ourCallStrain == kNoStrain;
    if (c.open()) {
        // 1. A jump in partner's suit with four trumps and 16 points.
        if (!isBidder(g.callBidder) && c.bidSuitLength >= 4 && !isBidder(c.ourBidder) &&
            c.callIsPass && g.bidderPoints >= 16 && c.ourBidStrain != kClubLetter) {
            if (g.callLevel == '1') {
                g.newBidLevel = '3';
                setOurJumpBid();
            } else {
                g.newBidLevel = '1';
            }
            c.raise(c.ourBidStrain);
        }
    }
    // 2. Partner's last call raised at the four level with 19 points.
    if (c.open() && g.callLevel == '4' && notOurCallNorRedoubled() &&
        g.callBidder != kDoubledMark && c.callSuitLength >= 4 && g.combinedPoints >= 19 &&
        ourSeatMark() == kUnset && !ourSideMadeJumpBid()) {
        c.raise('1', c.ourCallStrain);
    }
    // 3. The ace ask after our jump, short in their suit.
    if (c.open() && c.ourTopSuit >= kDiamondLetter && !theirSideBidFlag() &&
        !c.theirStrainBlank() && ourSideMadeJumpBid() && c.theirStrain < c.ourTopSuit &&
        aceCount() >= 2 && g.combinedPoints >= 19 && ourSeatMark() == kUnset &&
        !ourConvention("myLmtRF") && suitWithLength(1) == c.theirStrain && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.chosenStrain);
    }
    // 4 to 6, else 7 to 9.
    if (c.open() && !gameStepsInOurSuit(c) && c.open()) threeLevelSteps(c);
    // 10. A penalty double of a high contract or of notrump; recorded here.
    if (c.open() && (g.callLevel >= '3' || g.callStrain == kNotrumpLetter)) {
        std::int32_t penaltyKind = 0;
        considerPenaltyDouble(penaltyKind, c.decided);
        if (c.decided) {
            saveCallD();
            incOurStage();
            c.ended = true;
            return;
        }
    }
    // 11. Partner's double and a strong hand: noted for the later rules, whatever is decided.
    if (isPartner(g.doublerLetter) && g.doubleStateMark && g.bidderPoints >= 16 &&
        (c.ourCallStrain >= kHeartLetter ||
         (g.bidderPoints >= 19 && isMinorLetter(c.ourCallStrain)))) {
        c.extraFlag = 1;
    }
    if (!c.open()) return;
    // 12. Notrump with both shown suits stopped.
    if (!c.ourSuitNamed() && !isPartner(g.callBidder) && g.callLevel < '3' &&
        theirSeatMark() != kUnset && c.callSuitLength < 4 && g.bidderPoints >= 16 &&
        isBalanced() && c.stopperScope == 2 && c.stoppedCount == 2) {
        notrumpWithShownSuitsStopped(c);
        return;
    }
    // 13. Support for partner's last call.
    const bool supportLength =
        (c.callSuitLength >= 4 && g.combinedPoints >= 15) ||
        (c.callSuitLength == 3 && isMajorLetter(c.ourCallStrain) && !ourConvention("myACOLF") &&
         g.combinedPoints >= 15);
    if (!c.ourSuitNamed() && c.theirBidLevel < '3' && !isPartner(g.callBidder) &&
        !partnerHasDoubled() &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.ourCallStrain)) &&
        theirSeatMark() != kUnset && supportLength) {
        supportPartnersLastCall(c);
    }
}
