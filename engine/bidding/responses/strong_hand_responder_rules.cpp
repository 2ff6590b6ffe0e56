// The responder's strong hands at the second call: nineteen points, or a big fit with nineteen
// combined. Ace asks, the long-suit jump shift, two-over-one responses, cue-bid raises, slams
// in partner's suit, value and negative doubles, and the forcing jump raise.

#include <cstdint>

#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/strong_hand_context.h"
#include "engine/bidding/responses/strong_hand_second_call.h"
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
#include "engine/core/resets.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Two aces, or one ace with the king first or second in partner's suit (curSuit).
bool slamControls() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && kingFirstOrSecond(sharedGlobal().curSuit));
}

// The longest suit is good enough to show: six cards with the queen or better second, five
// with the queen or better third, seven or more with the jack or better second.
bool goodLongSuit(const StrongHandContext& c) {
    if (c.longIdx == 0) return false;
    const Rank second = workRank(c.longIdx, 2);
    return (c.longLen == 6 && second >= kQueen) ||
           (c.longLen == 5 && workRank(c.longIdx, 3) >= kQueen) ||
           (c.longLen >= 7 && second >= kJack);
}

// 5.2: a seven-card suit of our own beside at most three of partner's: the suit, forcing (a
// jump shift or a two-over-one), or an ace ask with enough tricks.
void ownLongSuit(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + c.longLen;
    const bool askAnyway = g.combinedPoints >= 22 && workRank(c.longIdx, 3) == kQueen &&
                           hasVoid() && currentSuitLength() < 3;
    if (tricks >= 12 && (!slamAskUnsafe() || askAnyway)) {
        askForAcesFourNotrump(c.decided, c.strain);
    } else if (g.combinedPoints >= 22 && c.supportLength <= 2 && tricks >= 11 &&
               c.longStrain > c.ourBidStrain && c.ourBidLevel == '1' && hasSingletonAce() &&
               aceCount() >= 3) {
        c.bid(c.longStrain, '2');
        setJumpShift(c.longStrain);
        setOurSideGameForcing(1);
    } else {
        c.bid(c.longStrain, '1');
        if (c.longStrain < c.ourBidStrain) {
            setOurTwoOverOne();
            if (ourConvention("myForcing1NTF")) setOurSideGameForcing(1);
        }
    }
    setOurSideFlagB();
}

// 5.5: a fit for partner's major with shortness or aces: the ace ask, or with a void a cue bid
// of their suit. True when the rule decided.
bool majorFitSlamTry(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    const bool major = c.ourCallStrain >= kHeartLetter && c.supportLength >= 4;
    if (!major) return false;
    const bool values =
        (hasSingleton() && g.combinedPoints >= 15) || (aceCount() >= 2 && g.combinedPoints >= 19);
    const bool mayAsk =
        g.combinedPoints < 21
            ? !slamAskUnsafe()
            : !ourConvention("myForcing1NTF") && !ourConvention("myJacoby2NT") && !slamAskUnsafe();
    if (values && mayAsk) {
        c.raiseMark = 1;
        raiseOurHighestSuitBid(c.ourCallStrain);
        askForAcesFourNotrump(c.decided, c.strain);
        return true;
    }
    if (hasVoid() && aceCount() >= 2 && g.combinedPoints >= 19 && !c.uncontested()) {
        c.bid(c.theirStrain, '1');
        c.constructiveMark = 1;
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        raiseOurHighestSuitBid(c.ourCallStrain);
        if (c.theirBidLevel == '4' && g.overcallMark != kUnset && theirSeatMark() != kUnset) {
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
        }
        return true;
    }
    return false;
}

// 5.17: a good long suit of our own. The sub-rules try the answer to their two-level call, the
// long-suit jump, a minor below partner's suit, an ace ask and the suit at the cheapest level.
void showGoodLongSuit(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + c.longLen;
    // 5.17.1 After their two-level call: the take-out answer in a suit below theirs.
    if (theirSeatMark() != kUnset && c.theirCallLevel == '2') {
        char answer = kNoStrain;
        if (takeoutDoubleResponse(c.ourCallStrain, answer) != 0 && answer < c.theirCallStrain) {
            c.bid(answer, '1');
            return;
        }
    }
    // 5.17.2 Eight cards, or a good seven-card major: the long-suit jump.
    if (c.longLen >= 8 ||
        (c.longLen == 7 && isMajorLetter(c.longStrain) && workRank(c.longIdx, 2) >= kQueen)) {
        jumpInOwnLongSuit(c.decided, c.strain);
        if (c.decided) return;
    }
    // 5.17.3 A long minor below partner's suit: a higher side suit first, else the minor.
    if (isMinorLetter(c.longStrain) && c.longStrain < c.ourBidStrain) {
        const char side = firstSideSuitWithHonour();
        if (g.bidderHcp < 19 && g.callLevel == '1' && c.uncontested() && isSuitLetter(side) &&
            side > c.longStrain && side > c.ourBidStrain &&
            (g.bidderHcp < 18 || c.longLen < 7 || tricks < 11)) {
            c.bid(side);
            setOurSideFlagB();
            return;
        }
        if (g.bidderHcp <= 16) {
            c.bid(c.longStrain, '1');
            if (c.uncontested()) setOurTwoOverOne();
            return;
        }
    }
    // 5.17.4 Six cards and nineteen high-card points: the long-suit jump (not over the forcing
    // 1NT at the Advanced level); a weaker six-card suit skips the ace ask.
    bool tryAceAsk = true;
    if (!g.levelAdvanced) {
        if (c.longLen >= 6 && g.bidderHcp >= 19) {
            jumpInOwnLongSuit(c.decided, c.strain);
            if (c.decided) return;
        }
        tryAceAsk = c.longLen < 6;
    } else if (c.longLen >= 6 && !ourConvention("myForcing1NTF") && g.bidderHcp >= 19) {
        jumpInOwnLongSuit(c.decided, c.strain);
        if (c.decided) return;
    }
    // 5.17.5 Opposite partner's minor with a long suit, aces and twenty-two combined: the ace
    // ask.
    const std::int32_t aces = aceCount();
    const bool aceCountOk = aces >= 3 || (aces == 2 && c.longStrain != kClubLetter) ||
                            (aces == 2 && ourConvention("myACOLF"));
    if (tryAceAsk && g.bidderHcp >= 19 && g.combinedPoints >= 22 &&
        isMinorLetter(c.ourCallStrain) && c.longLen >= 7 && workRank(c.longIdx, 4) == kJack &&
        aceCountOk && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    // 5.17.6 The suit at the cheapest level; a long minor with aces and shortness asks for
    // aces; else the long-suit jump below the Advanced level.
    if ((c.uncontested() && c.ourCallStrain < c.longStrain && g.callLevel == '1') ||
        (!c.uncontested() && !rhoPassedSinceMyBid())) {
        c.bid(c.longStrain, '1');
        return;
    }
    if (isMinorLetter(c.longStrain) &&
        ((c.longLen >= 6 && workRank(c.longIdx, 5) == kTen) ||
         (c.longLen >= 7 && workRank(c.longIdx, 4) == kJack)) &&
        g.combinedPoints >= 20 && aces >= 2 && hasSingleton()) {
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    if (!g.levelAdvanced) jumpInOwnLongSuit(c.decided, c.strain);
}

// The close of 5.17. Over their three-level call the call stands at the cheapest level as a
// game-forcing raise, jump marks cleared; a chosen call that names no strain is a pass. With
// the forcing 1NT, an unopposed jump shift below partner's suit becomes a two-over-one.
void closeGoodLongSuit(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.theirCallLevel > '2') {
        if (!isStrainChar(c.strain)) {
            c.decided = 0;
            c.passWanted = 1;
            return;
        }
        c.raiseMark = 1;
        g.newBidLevel = '1';
        setOurSideGameForcing(1);
        setOurSideFlagB();
        clearJumpShiftFlags();
        g.callAlertFlags[kAlertJumpShift] = 0;
        c.decided = 1;
        return;
    }
    if (theirLastCall(kCallLetter) == kUnset && c.decided && madeJumpShift() &&
        c.strain < c.ourBidStrain && ourConvention("myForcing1NTF")) {
        g.newBidLevel = '1';
        clearJumpShift();
        setOurTwoOverOne();
    }
}

// 5.18: after their jump shift, a strong hand with a long suit jumps in it; an equal two-suiter
// shows its side suit. A call that names no strain is a pass.
void overTheirJumpShift(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    const char top = equalTwoSuiterTopSuit();
    if (top == '0') {
        jumpInOwnLongSuit(c.decided, c.strain);
        setOurSideGameForcing(0);
    } else {
        const char side = firstSideSuitWithHonour();
        c.strain = side;
        if (isSuitLetter(side) && side > c.theirBidStrain) {
            g.newBidLevel = static_cast<char>(g.callLevel + 1);
            setJumpShift(side);
        } else {
            g.newBidLevel = '1';
        }
    }
    if (isStrainChar(c.strain)) {
        c.decided = 1;
    } else {
        c.passWanted = 1;
    }
}

}  // namespace

void responderStrongHandRules(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ourLastCallPass() || c.passMark) return;
    const char ours = c.ourCallStrain;
    const bool partnersOneClub = ours == kClubLetter && c.ourCallLevel == '1';
    const bool bigFit =
        c.supportLength >= 6 || (c.supportLength >= 4 && c.supportLength <= 5 && !partnersOneClub);
    if (!(g.bidderPoints >= 19 || (g.combinedPoints >= 19 && bigFit))) return;
    const bool partnersBid = g.callBidder == partnerLetter();

    // 5.1 A long suit of our own over their three- or four-level bid (Advanced): ask for aces.
    if (g.levelAdvanced && c.longIdx != 0 && (g.callLevel == '3' || g.callLevel == '4') &&
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
        g.combinedPoints >= 19 && c.longLen >= 7 && workRank(c.longIdx, 4) == kJack &&
        !slamAskUnsafe()) {
        c.raiseMark = 1;
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    // 5.2 A seven-card suit of our own over partner's unopposed one-level bid.
    if (c.supportLength <= 3 && g.callLevel == '1' && c.uncontested() && partnersBid &&
        g.combinedPoints >= 20 && c.longLen >= 7 && playingTricksLongSuit() + c.longLen >= 10) {
        ownLongSuit(c);
        return;
    }
    // 5.3 Three trumps for partner's unopposed major and a good lower suit (Advanced, forcing
    // 1NT): the suit as a game-forcing two-over-one.
    const bool partnersMajor = partnersBid && isMajorLetter(c.ourBidStrain);
    const char side = firstSideSuitWithHonour();
    if (g.levelAdvanced && c.supportLength == 3 && c.uncontested() && partnersMajor &&
        g.combinedPoints >= 21 && ourConvention("myForcing1NTF") && side == c.longStrain &&
        isSuitLetter(side) && side < c.ourBidStrain) {
        c.bid(c.longStrain);
        setOurSideGameForcing(1);
        setOurSideFlagB();
        // Over partner's two-bid the suit goes in at the three level: forcing, no two-over-one.
        if (g.callLevel == '1') setOurTwoOverOne();
        return;
    }
    // 5.4 A fit for partner's unopposed major with twenty-one combined (Advanced): ask for aces
    // (with four trumps only when neither the forcing 1NT nor Jacoby 2NT serves it).
    const bool askWithFit =
        c.supportLength == 3 ||
        (c.supportLength >= 4 && !ourConvention("myForcing1NTF") && !ourConvention("myJacoby2NT"));
    if (g.levelAdvanced && c.supportLength >= 3 && c.uncontested() && partnersMajor &&
        g.combinedPoints >= 21 && askWithFit && !slamAskUnsafe()) {
        c.constructiveMark = 1;
        raiseOurHighestSuitBid(ours);
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    // 5.5 A fit for partner's major with shortness or aces.
    if (majorFitSlamTry(c)) return;
    // 5.6 Twenty-four and two aces opposite partner's minor: ask for aces.
    if (g.bidderHcp >= 24 && isMinorLetter(ours) && aceCount() >= 2 && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.strain);
        return;
    }
    // 5.7 The strong inverted raise of partner's minor, our longest suit.
    if (ourConvention("myZelInvMinorR") && c.supportLength >= 5 && c.longStrain == ours &&
        c.theirBidStrain == kUnset && !holdsFourCardMajor()) {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        return;
    }
    // 5.8 Two clubs over 1D with four diamonds and a five-card club suit, no shortness.
    if (c.longIdx == kClubs && c.longLen < 6 && ours != kClubLetter && c.uncontested() &&
        g.combinedPoints < 20 && g.bidderHcp >= 13 && c.ourBidStrain == kDiamondLetter &&
        c.supportLength == 4 && !hasVoid() && !hasSingleton()) {
        c.bid(kClubLetter, '1');
        setOurTwoOverOne();
        return;
    }
    // 5.9 At the Basic level, a five- or six-card suit beside a fit: the long-suit jump.
    if (g.levelBasic && c.longIdx != 0 && c.longStrain != ours && c.longLen >= 5 &&
        c.longLen <= 6 && c.uncontested() && g.combinedPoints >= 19 && c.supportLength >= 4) {
        jumpInOwnLongSuit(c.decided, c.strain);
        if (c.decided) return;
    }
    // 5.10 6NT over their high bid with twenty, their suit well held and partner's minor.
    if (g.bidderHcp >= 20 && c.theirBidLevel >= '3' && c.theirBidLevel <= '7' && isBalanced() &&
        theirSeatMark() != kUnset && checkTheirJacobyTransfer(false) && isMinorLetter(ours) &&
        slamControls()) {
        c.bid(kNotrumpLetter, '6');
        return;
    }
    // 5.11 A slam in partner's suit over their high bid: six with a void or above the four
    // level, else the ace ask.
    if (g.combinedPoints >= 19 && c.supportLength >= 5 && c.theirBidLevel >= '3' &&
        c.theirBidLevel <= '7' && theirSeatMark() != kUnset && slamControls()) {
        raiseOurHighestSuitBid(ours);
        if (hasVoid() || g.callLevel > '4') {
            c.bid(ours, '6');
        } else {
            askForAcesFourNotrump(c.decided, c.strain);
        }
        return;
    }
    // 5.12 Doubles of their five- or four-level bid on defensive values.
    if ((c.theirBidLevel == '5' && g.bidderExtraPoints >= 4) ||
        (c.theirBidLevel == '4' && g.callBidder != kRedoubledMark && g.bidderExtraPoints >= 6)) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    // 5.13 The negative double of their major with four of the other major opposite partner's
    // minor. The double is the call: nothing later adds a bid to it.
    const bool otherMajor = (c.theirStrain == kSpadeLetter && lengthOf(kHeartLetter) == 4) ||
                            (c.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) == 4);
    if (g.callLevel < '3' && g.bidderHcp >= 13 && c.supportLength >= 4 && otherMajor &&
        isMinorLetter(c.ourBidStrain) && ourConvention("myNegDblF") && doubleIsLegalNow()) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        g.auctionCharB = g.actingLetter;
        raiseAlert(g.alertNegDbl, kAlertNegativeDouble);
        c.decided = 1;
        return;
    }
    // 5.14 Below the Advanced level, a five- or six-card suit beside a fit: a jump shift in a
    // three-card suit.
    if (!g.levelAdvanced && c.longIdx != 0 && c.longStrain != ours && c.longLen >= 5 &&
        c.longLen <= 6 && g.combinedPoints >= 19 && c.supportLength >= 4) {
        const char jump = jumpShiftInThreeCardSuit();
        if (jump != kNoStrain) {
            c.bid(jump);
            return;
        }
    }
    // 5.15 At game already (or at three over their three-level bid above our suit): rebid a
    // long suit of our own, made here; with partner's double standing, pass.
    const bool atGame = isGameContract() || (g.callLevel == '3' && c.theirBidLevel == '3' &&
                                             c.theirBidStrain > c.longStrain);
    char own = kNoStrain;
    if (atGame && suggestOwnSuitRebid(own)) {
        g.newBidLevel = '1';
        c.strain = own;
        makeCall(own);
        recordContractAsSideBid();
        c.callMade = 1;
        return;
    }
    if (atGame && partnerHasDoubled()) {
        c.passWanted = 1;
        return;
    }
    // 5.16 The cue-bid raise over their one-level bid with controls.
    if (g.combinedPoints >= 19 && g.callLevel == '1' && currentCallByOpponent() &&
        c.supportLength >= 3 && (ours != kClubLetter || ourConvention("myACOLF")) &&
        g.callStrain != c.ourBidStrain && theirSeatMark() != kUnset && slamControls()) {
        c.bid(c.theirStrain, '1');
        c.constructiveMark = 1;
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 5.17 A good long suit of our own.
    if (goodLongSuit(c)) {
        showGoodLongSuit(c);
        closeGoodLongSuit(c);
        return;
    }
    // 5.18 After their jump shift, with a long suit or an equal two-suiter.
    if (theirSeatMark() != kUnset && c.theirBidLevel != kUnset && g.bidderPoints >= 19 &&
        eitherOpponentMadeJumpShift() && g.weakJumpOvercallLetter() == kUnset &&
        (c.longIdx != 0 || equalTwoSuiterTopSuit() != '0')) {
        overTheirJumpShift(c);
        return;
    }
    // 5.19 The game-forcing jump raise with five trumps where no raise convention serves it.
    if (c.supportLength >= 5 && c.uncontested() && !ourConvention("myACOLF") &&
        ((isMajorLetter(ours) && !ourConvention("myLmtRF")) ||
         (isMinorLetter(ours) && !ourConvention("myZelInvMinorR")))) {
        raiseTwoLevels();
        setOurJumpBid();
        setOurSideGameForcing(1);
        c.bid(ours);
        setOurSideFlagB();
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 5.20 Two clubs over 1D with twenty-one combined, five clubs and a good major; otherwise
    // the cursor goes back to our side's last-bid suit.
    if (c.supportLength < 4 && c.uncontested() && c.ourBidStrain == kDiamondLetter &&
        c.ourBidLevel == '1' && g.combinedPoints >= 21 && c.longIdx == kClubs && c.longLen >= 5 &&
        isMajorLetter(unbidSuitFiveOrGoodFour())) {
        c.bid(kClubLetter);
        setOurTwoOverOne();
        return;
    }
    const std::int32_t bidSuit = strainIndex(c.ourBidStrain);
    if (bidSuit >= 0) g.curSuit = bidSuit;
}
