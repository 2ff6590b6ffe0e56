// The third group of the response cascade: the game raise with long trumps, the limit raise
// and its variants, the Drury-position raise, and the calls over the opponents' three-level
// bids and weak jump overcalls.

#include <cstdint>

#include "engine/bidding/opening/negative_double_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/response_services.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Rank of the k-th card of partner's suit (curSuit).
Rank ourCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

// Rule 2: the limit raise, always made here once its hand is held.
void limitRaise(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    // 1. Five hearts opposite partner's spades: bid them first.
    if (ours == kSpadeLetter && lengthOf(kSpadeLetter) <= 4 && lengthOf(kHeartLetter) >= 5) {
        c.bidStrain = kHeartLetter;
        makeResponseHere(c, false);
        // The hearts are a two-over-one only when they went in at the two level: not when
        // the bid was refused, nor at the three level over their 2s or 2NT.
        const CurrentCall made = readCurrentCall();
        if (made.bidder == g.actingLetter && made.strain == kHeartLetter && made.level == '2') {
            setOurTwoOverOne();
        }
        return;
    }
    // 2. A void, three aces and a big fit: jump shift in a good side suit.
    const char side = unbidSuitFiveOrGoodFourExcept();
    if (hasVoid() && aceCount() >= 3 && c.supportLen >= 5 && ourCard(1) == kAce &&
        ourCard(2) >= kTen && !ourConvention("mySplinterF") && !ourConvention("myJacoby2NT") &&
        side != kNoStrain) {
        c.bidStrain = side;
        char level = static_cast<char>(g.callLevel + 1);
        if (side < ours) ++level;
        g.newBidLevel = level;
        setJumpShift(side);
        makeResponseHere(c, false);
        return;
    }
    // 3. Unopposed, or over a two-level bid: the limit raise itself.
    if (c.theirStrain == kUnset || c.theirBidLevel != '1') {
        limitRaiseOrTwoNotrump();
        c.decided = 1;
        c.callMade = 1;
        return;
    }
    // 4. Over their one-level bid: a cue bid of their suit with a good fit.
    if ((ourConvention("myTwoWeakBidF") || !g.levelBasic) &&
        (c.supportLen >= 4 || (c.supportLen == 3 && ourCard(1) >= kQueen))) {
        c.bidStrain = c.theirStrain;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        raiseOurHighestSuitBid(ours);
        makeResponseHere(c, false);
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        return;
    }
    limitRaiseOrTwoNotrump();
    c.decided = 1;
    c.callMade = 1;
}

}  // namespace

void gameAndLimitRaiseRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const bool shortSuit = hasVoid() || hasSingleton();

    // 1. Game in partner's major with long, good trumps and a weak hand.
    if (g.levelAdvanced && !isPassedHand() && c.partnerMajor && ours != kNotrumpLetter &&
        (ourCard(2) >= kTen || (ourCard(1) >= kJack && ourCard(4) >= kSeven)) &&
        g.bidderHcp <= 10 && c.theirBidLevel <= '2' && g.callLevel <= '2' &&
        g.bidderPoints >= 12 && !shortSuit &&
        (c.supportLen >= 7 || (c.supportLen == 6 && !ourConvention("myACOLF")))) {
        g.newBidLevel = '4';
        c.bidStrain = ours;
        raiseOurHighestSuitBid(ours);
        c.decided = 1;
        return;
    }
    // 2. The limit raise of partner's major.
    const bool limitValues = (g.bidderHcp >= 10 && g.bidderHcp <= 12) ||
                             (g.bidderHcp < 10 && g.bidderPoints == 10 && c.longestLen >= 5);
    if (ourConvention("myLmtRF") && c.partnerMajor && !isPassedHand() &&
        c.theirBidLevel <= '2' && g.callLevel <= '2' && limitValues &&
        (c.supportLen >= 4 || (c.supportLen == 3 && c.theirStrain != kUnset && ourCard(1) >= kJack &&
                               !ourConvention("myACOLF") && shortSuit))) {
        limitRaise(c);
        return;
    }
    // 3. A passed hand's limit raise in the Drury position.
    if (ourConvention("myLmtRF") && g.bidderHcp <= 9 && c.supportLen >= 5 && c.partnerMajor &&
        g.callLevel == '1' && c.theirBidder == kUnset && ourConvention("myDruryF") &&
        g.dealerSeat != seatNumber(c.ourBidder) && lhoIsPassedHand() && rhoIsPassedHand() &&
        isPassedHand() && !partnerIsPassedHand()) {
        limitRaiseOrTwoNotrump();
        c.decided = 1;
        c.callMade = 1;
        return;
    }
    // 4. Over their three-level bid with a fit and 16: a new suit, or a cue bid with five trumps.
    const char side = unbidSuitFiveOrGoodFourExcept();
    const bool goodLong = c.longestLen >= 5 && workRank(c.longestIndex, 1) >= kJack;
    if (c.partnerMajor && c.theirBidLevel == '3' && g.combinedPoints >= 16 && c.supportLen >= 3 &&
        ((goodLong && c.theirBidStrain < c.longestStrain) ||
         (side != kNoStrain && c.theirBidStrain < side))) {
        g.newBidLevel = '1';
        if (c.supportLen <= 4) {
            c.bidStrain = goodLong ? c.longestStrain : side;
        } else {
            c.bidStrain = c.theirBidStrain;
            setOurSideFlagB();
            setOurSideGameForcing(1);
            raiseOurHighestSuitBid(ours);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        }
        c.decided = 1;
        if (c.bidStrain == c.ourBidStrain) raiseOurHighestSuitBid(c.bidStrain);
        makeResponseHere(c, true);
        return;
    }
    // 5. A raise over their three- or four-level bid.
    if (c.partnerMajor && g.weakJumpOvercallLetter() == kUnset &&
        (c.theirBidLevel == '3' || c.theirBidLevel == '4') && g.combinedPoints >= 10 &&
        (c.supportLen >= 4 || (c.supportLen == 3 && g.bidderPoints >= 10))) {
        g.newBidLevel = '1';
        if (g.callLevel == '3' && g.callBidder != partnerLetter() &&
            (c.supportLen >= 4 || (g.callStrain < ours && g.combinedPoints >= 13)) &&
            !(anOpponentMadeJumpShift() && theirConvention("myint_OvercallF"))) {
            g.newBidLevel = '4';
        }
        c.bidStrain = ours;
        raiseOurHighestSuitBid(ours);
        makeResponseHere(c, true);
        return;
    }
    // Their weak jump overcall at three, or at four below partner's suit.
    const bool overJump = g.weakJumpOvercallLetter() != kUnset &&
                          (c.theirBidLevel == '3' || (c.theirBidLevel == '4' && c.theirBidStrain < ours));
    // 6. Nobody vulnerable: a game-forcing cue bid over their weak jump overcall.
    if (!ourSideVulnerable() && !theirSideVulnerable() && c.partnerMajor && lhoIsPassedHand() &&
        overJump && g.combinedPoints >= 13 && c.supportLen >= 3 && !checkTheirJacobyTransfer(true)) {
        g.newBidLevel = '1';
        c.bidStrain = c.theirStrain;
        raiseOurHighestSuitBid(ours);
        makeResponseHere(c, false);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        saveContract();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // 7. A raise over their weak jump overcall: game with values or shape.
    if (c.partnerMajor && overJump && g.combinedPoints >= 10 && g.combinedPoints <= 18 &&
        c.supportLen >= 3) {
        const bool game = (g.combinedPoints >= 13 && g.callLevel < '4') ||
                          (g.bidderHcp >= 5 && g.bidderHcp <= 9 && c.supportLen >= 4 && hasSingleton());
        g.newBidLevel = game ? '4' : '1';
        c.bid(ours);
        raiseOurHighestSuitBid(ours);
        if (g.combinedPoints <= 12 && g.callLevel <= '3') {
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
        }
        return;
    }
    // 8. 3NT over their weak jump overcall with their suit stopped.
    if (g.weakJumpOvercallLetter() != kUnset && c.theirBidLevel == '3' && g.bidderHcp >= 12 &&
        g.callLevel == '3' && checkTheirJacobyTransfer(true) && stoppedSuitCount(false) >= 2) {
        c.bid(kNotrumpLetter, '1');
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 9. A good six-card suit of our own over their weak jump overcall.
    if (g.weakJumpOvercallLetter() != kUnset &&
        (c.theirBidLevel == '3' || (c.theirBidLevel == '4' && c.theirBidStrain < c.longestStrain)) &&
        c.supportLen <= 2 && g.bidderHcp >= 15 && c.longestLen >= 6 &&
        workRank(c.longestIndex, 1) >= kQueen && workRank(c.longestIndex, 2) >= kTen &&
        checkTheirTransferOrBrozel(true)) {
        c.bid(c.longestStrain);
        return;
    }
    // 10. Double their notrump bid with nine or more.
    if (!partnerIsPassedHand() && g.callBidder != kRedoubledMark && ourSeatMark() == kUnset &&
        !isPassedHand() && g.bidderPoints >= 9 && c.theirBidStrain == kNotrumpLetter &&
        g.actingLetter != c.ourBidder) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    // 11. Notrump over their weak jump shift, balanced with their suit held.
    if (ourConvention("myNegDblF") && theirConvention("myweak_OvercallF") &&
        theirSeatMark() != kUnset && eitherOpponentMadeJumpShift() && g.callLevel == '2' &&
        g.bidderPoints >= 10 && g.bidderPoints <= 13 && c.supportLen <= 2 &&
        checkTheirTransferOrBrozel(true) && (isBalanced() || notFive422() == 0)) {
        c.bidStrain = kNotrumpLetter;
        if (g.bidderHcp >= 12) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        } else {
            g.newBidLevel = '1';
        }
        c.decided = 1;
        return;
    }
    // 12. A good five-card suit above theirs with opening values.
    if (c.theirStrain != kUnset && g.callLevel <= '2' && g.callStrain <= kSpadeLetter &&
        g.bidderHcp >= 13 && bidStrainIsFirstSuitOrUnstopped() && c.theirStrain < c.longestStrain &&
        c.longestLen >= 5 && workRank(c.longestIndex, 2) >= kTen) {
        c.bid(c.longestStrain, '1');
        return;
    }
    // 13. Long in their suit, vulnerable opponents: pass for penalties.
    if (c.theirStrain != kUnset && ourConvention("myNegDblF") && g.callLevel <= '2' &&
        g.callStrain <= kSpadeLetter && g.bidderHcp >= 8 && c.longestLen >= 6 && c.supportLen >= 1 &&
        theirSideVulnerable() && enoughTricksInContractSuit() && lengthCoversCallLevel() &&
        bidStrainIsFirstSuitOrUnstopped()) {
        c.bidStrain = kNoStrain;
        c.decided = 1;
        g.keepContractMark = 1;
        return;
    }
    // 14. Six trumps and game values over their overcall: jump to game.
    if (c.supportLen >= 6 && g.combinedPoints >= 13 && c.theirStrain != kUnset &&
        c.theirStrain != ours && g.callLevel <= '2' && theirSeatMark() != kUnset &&
        (ours != kClubLetter || ourConvention("myACOLF"))) {
        const char twoSuiter = twoSuiterBidSuit();
        if (ours != kDiamondLetter || twoSuiter == '0' || twoSuiter >= firstOtherSuitWithTen()) {
            g.newBidLevel = ours == kDiamondLetter ? '5' : '4';
            c.bidStrain = ours;
            raiseOurHighestSuitBid(ours);
            c.decided = 1;
            g.bidDecidedFlag = 1;
            return;
        }
    }
    // 15. The negative double over their overcall.
    if (ourConvention("myNegDblF") && c.theirStrain != kUnset && c.theirBidStrain != kNotrumpLetter &&
        g.actingLetter != c.ourBidder && theirSeatMark() != kUnset && g.callBidder != partnerLetter() &&
        g.callLevel <= '2' && g.callStrain <= kSpadeLetter && g.bidderHcp >= 6 && theirStage() <= 3 &&
        ours != kNoStrain &&
        !(c.theirStrain == kSpadeLetter && g.callLevel == '2' && g.combinedPoints <= 9 && isPassedHand() &&
          lhoIsPassedHand())) {
        negativeDoubleRules(c.decided);
    }
}
