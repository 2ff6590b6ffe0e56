// The raises of partner's suit and the conventional responses with a fit: the game raise over
// their pre-empt, limit and cue-bid raises over their overcall, the pre-emptive jump raise, a
// new suit in Acol, the passed hand's fit jump, splinter shapes, Drury, the passed hand's game
// raise, the 2NT and splinter forms of the raise over their two-level bid, and the raises of
// two passed hands.

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/forcing_response_context.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

bool isFour333() {
    return notFour333() == 0;
}
bool fiveThreeOrFourFour() {
    return notFive332() == 0 || notFour432() == 0;
}

// The splinter's marks: the splinter bidder and its strain noted for later calls, the jump two
// levels above the current call, and its alert.
void markSplinter(char splinterStrain) {
    AGlobal& g = sharedGlobal();
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = splinterStrain;
    g.newBidLevel = static_cast<char>(g.callLevel + 2);
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
}

// C2: over their overcall of partner's one-level major: game with a flat twelve and four good
// trumps, or the cue bid as a limit raise. True when a call is decided.
bool overTheirOvercallOfPartnersMajor(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    if (isFour333() && g.bidderHcp == 12 && c.supportLength >= 4 &&
        workRank(g.curSuit, 1) >= kQueen) {
        c.bid(ours, '4');
        raiseOurHighestSuitBid(ours);
        return true;
    }
    if (g.bidderHcp >= 10 && g.bidderHcp <= 12 && ourConvention("myLmtRF") &&
        c.supportLength >= 3 && !(g.bidderHcp == 10 && isFour333())) {
        c.bid(c.theirStrain);
        c.constructiveMark = 1;
        g.bidDecidedFlag = 1;
        g.responseMeaningA = 1;
        raiseOurHighestSuitBid(ours);
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        return true;
    }
    return false;
}

// C8: a splinter shape with a fit for partner's unopposed major: a good side suit, the splinter
// bid, or the raise (a jump with limit raises). A splinter with no suit to show falls back on
// the raise.
void splinterShapeResponse(ForcingResponseContext& c) {
    const char ours = c.ourCallStrain;
    const char side = firstSideSuitWithHonour();
    if (isSuitLetter(side)) {
        c.bid(side, '1');
        if (side < c.ourBidStrain) setOurTwoOverOne();
        return;
    }
    if (ourConvention("mySplinterF")) {
        chooseSplinterBid(c.decided, c.strain);
        if (c.decided && isSuitLetter(c.strain)) return;
    }
    if (ourConvention("myLmtRF")) {
        c.bid(ours, '3');
        setOurJumpBid();
    } else {
        c.bid(ours, '1');
    }
}

// C10: a passed hand's raise of partner's major to game; with shortness and a good fit over
// their bid an ace ask, and opposite a passed left-hand opponent with less than fifteen the
// jump to three.
void passedHandGameRaise(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    g.newBidLevel = g.callLevel > '2' && g.callBidder != partnerLetter() ? '1' : '4';
    c.bid(ours);
    raiseOurHighestSuitBid(ours);
    if (!lhoIsPassedHand() || g.combinedPoints >= 15) {
        if (c.theirBidLevel > '1' && c.theirBidLevel <= '7' && c.supportLength >= 4 &&
            g.combinedPoints >= 15 && twoOrMoreSingletons() && lengthOf(c.theirStrain) <= 1 &&
            ours > kClubLetter && workRank(g.curSuit, 2) == kKing && !slamAskUnsafe()) {
            askForAcesFourNotrump(c.decided, c.strain);
        }
    } else {
        g.newBidLevel = '3';
        if (g.callLevel < '3') setOurJumpBid();
    }
    c.raiseMark = 1;
}

// C12.1 with limit raises: the raise of partner's major over their two-level bid in its forms.
void raiseOverTheirTwoLevelBid(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const char theirs = c.theirStrain;
    const std::int32_t theirLength = lengthOf(theirs);
    const bool minorLongest = isMinorLetter(c.longStrain);
    // 2NT with four of the other major, the side suits stopped and a flat hand.
    const char otherMajor = c.ourBidStrain == kHeartLetter ? kSpadeLetter : kHeartLetter;
    if (isMajorLetter(c.ourBidStrain) && lengthOf(otherMajor) >= 4 && c.stoppedSuits >= 3 &&
        isBalanced()) {
        c.bid(kNotrumpLetter, '2');
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // Seven trumps and a void or the bare ace in their suit: straight to game.
    const bool shortInTheirs =
        isSuitLetter(theirs) &&
        (theirLength == 0 || (theirLength == 1 && cardOf(theirs, 1) == kAce));
    if (!g.levelBasic && g.combinedPoints < 19 && g.combinedPoints >= (minorLongest ? 16 : 13) &&
        c.supportLength >= 7 && shortInTheirs) {
        c.bid(ours, minorLongest ? '5' : '4');
        raiseOurHighestSuitBid(ours);
        return;
    }
    // The splinter in the short suit.
    if (c.supportLength >= 4 && g.combinedPoints >= 17 && ourConvention("mySplinterF") &&
        (hasSingleton() || hasVoid()) && theirLength <= 2) {
        const char singleton = suitWithLength(1);
        const char shortSuit = singleton != kNoStrain ? singleton : suitWithLength(0);
        c.bid(shortSuit);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseOurHighestSuitBid(c.ourBidStrain);
        markSplinter(shortSuit);
        return;
    }
    // The cue-bid raise and the splinter jump in their suit name their strain: with the
    // opponents silent there is none to name, and neither applies.
    const bool theyBid = namesStrain(theirs);
    // The cue-bid raise, a splinter jump in their suit when short in it.
    if (theyBid && !g.levelBasic && g.bidderPoints >= 10 && g.bidderHcp <= 12 &&
        c.supportLength >= 4) {
        c.bid(theirs, '1');
        setOurSideFlagB();
        raiseOurHighestSuitBid(ours);
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        c.constructiveMark = 1;
        if (theirLength <= 1 && ourConvention("mySplinterF")) {
            setOurJumpBid();
            markSplinter(ours);
        }
        return;
    }
    // A five-card minor beside four trumps for partner's major.
    if (c.supportLength >= 4 && isMajorLetter(c.ourBidStrain) && minorLongest && c.longLen >= 5 &&
        theirLength <= 2 && g.combinedPoints >= 15) {
        c.bid(c.longStrain, '1');
        setOurSideFlagB();
        return;
    }
    // The splinter jump in their suit.
    const bool theirSingleton = lengthOf(c.theirBidStrain) == 1 &&
                                (g.combinedPoints >= 19 || cardOf(c.theirBidStrain, 1) < kJack ||
                                 cardOf(c.theirBidStrain, 1) == kAce);
    if (theyBid && theirLength <= 1 && c.supportLength >= 4 && g.combinedPoints >= 17 &&
        (lengthOf(c.theirBidStrain) == 0 || theirSingleton) && ourConvention("mySplinterF")) {
        c.bid(theirs, '1');
        setOurSideFlagB();
        raiseOurHighestSuitBid(ours);
        setOurSideGameForcing(1);
        setOurJumpBid();
        markSplinter(ours);
        return;
    }
    // The raise: a jump opposite two passed hands, game with a big fit, else the cheapest.
    c.bid(ours);
    raiseOurHighestSuitBid(ours);
    const bool notPartners = g.callBidder != partnerLetter();
    if (notPartners && isPassedHand() && lhoIsPassedHand() && c.ourBidStrain > g.callStrain) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else if (notPartners &&
               (c.supportLength >= 5 || (c.supportLength >= 4 && g.combinedPoints >= 13))) {
        g.newBidLevel = '4';
    } else {
        g.newBidLevel = '1';
    }
}

// C12.2: without the big raise over their two-level bid. A strong flat hand with four trumps
// leaves the call to the caller; a flat opening hand without a fit jumps to 2NT; a seven-card
// suit over their two-level bid may overcall at the four level. True when the routine returns.
bool notrumpJumpOrLongSuit(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool flat = isFour333();
    if (g.callLevel == '1' && c.uncontested() && c.stoppedSuits >= 3 &&
        ((g.bidderPoints >= 16 && g.combinedPoints < 19 && fiveThreeOrFourFour()) ||
         (flat && g.bidderPoints >= 15)) &&
        isMajorLetter(c.ourBidStrain) && lengthOf(c.ourBidStrain) >= 4) {
        return true;
    }
    if (isMajorLetter(c.ourBidStrain) && !ourConvention("myJacoby2NT") &&
        !ourConvention("myLmtRF") &&
        ((g.bidderPoints >= 13 && fiveThreeOrFourFour()) || (flat && g.bidderPoints >= 12)) &&
        g.callLevel == '1' && c.uncontested() && c.stoppedSuits >= 3 && !holdsFourCardMajor()) {
        if (flat) ++g.bidderPoints;
        setJumpShift(kNotrumpLetter);
        c.bid(kNotrumpLetter, '2');
        setOurSideGameForcing(1);
        setOurSideFlagB();
        return false;
    }
    if (c.supportLength <= 3 && g.callLevel == '2' && !c.uncontested() &&
        c.ourCallStrain != kNotrumpLetter && g.bidderPoints <= 15 && c.longLen >= 7) {
        char overcall = kNoStrain;
        Flag chose = 0;
        Flag preempt = 0;
        chooseOvercall(0, overcall, chose, preempt);
        if (chose && g.newBidLevel > '3') c.bid(overcall);
        return true;
    }
    return false;
}

}  // namespace

void raiseAndConventionalResponseRules(ForcingResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    // Drury over their bid, unless partner holds our seat mark.
    if (ourConvention("myDruryF") && !c.uncontested() && ourSeatMark() != partnerLetter()) {
        ruleAfterOneLevelOpening(c.decided, c.strain);
    }
    // The raises need three trumps (four in partner's minor or in Acol).
    if (ours == kNoStrain || c.ourCallLevel == '0' || c.decided || !inSuitRange(g.curSuit) ||
        c.supportLength < 3 ||
        (c.supportLength == 3 && (isMinorLetter(ours) || ourConvention("myACOLF")))) {
        return;
    }
    const bool partnersMajorAtOne = isMajorLetter(c.ourBidStrain) && c.ourBidLevel == '1';
    const bool theirMarkedBid = currentCallByOpponent() && theirSeatMark() != kUnset;

    // C1. Game over their pre-empt with values and defence.
    if (c.ourCallLevel == '3' && ours != kNotrumpLetter && g.combinedPoints >= 13 &&
        g.bidderExtraPoints >= 4) {
        c.bid(ours, '4');
        raiseOurHighestSuitBid(ours);
        c.raiseMark = 1;
        return;
    }
    // C2. Over their marked overcall of partner's one-level major below it.
    if (g.callLevel < '3' && partnersMajorAtOne && theirMarkedBid && g.callStrain < ours &&
        overTheirOvercallOfPartnersMajor(c)) {
        return;
    }
    // C3. The pre-emptive jump raise with four trumps and four or five points (limit raises).
    if (!g.levelBasic && g.callLevel < '3' && partnersMajorAtOne && g.bidderHcp >= 4 &&
        g.bidderHcp <= 5 && ourConvention("myLmtRF") && g.callStrain < ours &&
        c.supportLength >= 4 && theirMarkedBid) {
        c.bid(ours, '3');
        raiseOurHighestSuitBid(ours);
        setOurJumpBid();
        c.constructiveMark = 1;
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // C4. The cue-bid raise of partner's major with thirteen and four trumps.
    const bool cueLevel = ((g.callLevel == '2' || g.callLevel == '3') && g.callStrain < ours) ||
                          (g.callLevel == '4' && g.combinedPoints >= 16);
    if (g.combinedPoints >= 13 && cueLevel && c.supportLength >= 4 && isMajorLetter(ours) &&
        theirMarkedBid) {
        c.bid(c.theirStrain, '1');
        c.constructiveMark = 1;
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
        raiseOurHighestSuitBid(ours);
        return;
    }
    // C5. Acol: a new suit with an opening hand (a jump shift with sixteen, unopposed).
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    const char overcaller = g.overcallMark;
    const bool overcallAllows =
        !(theirSeatMark() != kUnset && c.theirBidLevel > '2' && c.theirBidLevel <= '7' &&
          overcaller != kUnset && overcaller != g.actingLetter) ||
        overcaller == partnerLetter();
    if (g.bidderHcp >= 13 && !isFour333() && isSuitLetter(unbid) && unbid != c.ourBidStrain &&
        ourConvention("myACOLF") &&
        !(isMinorLetter(unbid) && isMajorLetter(c.ourBidStrain) && g.combinedPoints >= 16) &&
        overcallAllows) {
        c.bid(unbid, '1');
        if (c.uncontested() && g.callLevel == '1' && g.bidderHcp >= 16) {
            g.newBidLevel = unbid < ours ? '3' : '2';
            setJumpShift(unbid);
        } else if (c.uncontested() && g.callLevel == '1' && unbid < c.ourBidStrain) {
            // A two-over-one answers partner's one-level bid, not his two-bid.
            setOurTwoOverOne();
        }
        setOurSideFlagB();
        if (g.callLevel == '3') c.raiseMark = 1;
        return;
    }
    // C6. A passed hand's jump in a long suit with honours in both suits (without Drury).
    if (ours != kClubLetter && isPassedHand() && g.callLevel == '1' && c.uncontested() &&
        (g.bidderPoints == 11 || g.bidderPoints == 12) && c.supportLength == 4 && c.longIdx != 0 &&
        c.longLen >= 5 && c.longStrain != ours && !ourConvention("myDruryF") &&
        honoursInOurSuits()) {
        c.bid(c.longStrain, c.longStrain < ours ? '3' : '2');
        setJumpShift(c.longStrain);
        setOurSideFlagB();
        return;
    }
    // C7. The forcing jump raise of partner's major without limit raises, unless a better
    // long suit is to be shown.
    const bool betterLongSuit = c.longIdx != 0 && c.longLen >= 5 && c.longStrain > ours &&
                                workRank(c.longIdx, 2) >= kJack && c.longLen > c.supportLength;
    if (!ourConvention("myLmtRF") && !(isMinorLetter(ours) && ourConvention("myZelInvMinorR")) &&
        g.combinedPoints >= 13 && c.supportLength >= 4 && isMajorLetter(ours) &&
        g.callLevel <= '2' && !betterLongSuit) {
        c.bid(ours, '3');
        raiseOurHighestSuitBid(ours);
        setOurJumpBid();
        setOurSideFlagB();
        return;
    }
    // C8. A splinter shape with a fit for partner's unopposed major.
    const char firstSingleton = suitWithLength(1);
    const Rank singletonRank = cardOf(firstSingleton, 1);
    const bool splinterShape =
        twoOrMoreVoids() ||
        (twoOrMoreSingletons() && (singletonRank == kAce || singletonRank < kQueen));
    if ((c.supportLength >= 5 || (c.supportLength >= 4 && c.longLen >= 5)) && c.uncontested() &&
        isMajorLetter(ours) && g.bidderHcp >= 9 && splinterShape) {
        splinterShapeResponse(c);
        return;
    }
    // C9. Drury: a passed hand's ten or eleven opposite partner's third- or fourth-seat major.
    if (g.callLevel == '1' && ourConvention("myDruryF") && isMajorLetter(ours) &&
        ourSeatMark() != partnerLetter() && (g.bidderHcp == 10 || g.bidderHcp == 11) &&
        isPassedHand() && !partnerIsPassedHand() && (lhoIsPassedHand() || rhoIsPassedHand())) {
        ruleAfterOneLevelOpening(c.decided, c.strain);
        return;
    }
    // C10. A passed hand's game raise of partner's major.
    if (g.callLevel < '4' && g.combinedPoints >= 13 && isPassedHand() &&
        (ours == kSpadeLetter || (ours == kHeartLetter && lengthOf(kSpadeLetter) < 4))) {
        passedHandGameRaise(c);
        return;
    }
    // C11. A passed hand's 1S over partner's 1H, without Drury.
    if (g.combinedPoints >= 13 && isPassedHand() && ours == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 4 && g.callLevel == '1' && !ourConvention("myDruryF")) {
        c.bid(kSpadeLetter, '1');
        c.protectedCallMark = 1;
        return;
    }
    // C12. Unless two passed hands raise partner's major (C13): the raise over their two-level
    // bid, or the 2NT jump and the long-suit overcall.
    const bool bothPassed = isPassedHand() && partnerIsPassedHand();
    const bool passedHandsRaise = bothPassed && isMajorLetter(ours) && g.combinedPoints >= 13 &&
                                  g.combinedPoints <= 16 && c.supportLength >= 4;
    if (!passedHandsRaise) {
        const bool bigRaise = g.callLevel == '2' && isMajorLetter(ours) &&
                              ((g.bidderPoints >= 13 && c.supportLength >= 4) ||
                               (c.supportLength >= 5 && g.combinedPoints >= 11));
        if (bigRaise) {
            if (!ourConvention("myLmtRF")) {
                setOurJumpBid();
                setOurSideFlagB();
                raiseOneLevel();
                c.bid(ours);
                raiseOurHighestSuitBid(ours);
                return;
            }
            raiseOverTheirTwoLevelBid(c);
            return;
        }
        const bool passedLimitHands = bothPassed && g.bidderPoints >= 9 && g.bidderPoints <= 12 &&
                                      isMajorLetter(c.ourBidStrain);
        if (!passedLimitHands && notrumpJumpOrLongSuit(c)) return;
        if (c.decided) return;
    }
    // C13. Two passed hands: the raise of partner's major.
    if (bothPassed && isMajorLetter(ours) &&
        ((g.combinedPoints >= 13 && g.combinedPoints <= 16 && c.supportLength >= 4) ||
         (g.bidderPoints >= 9 && g.bidderPoints <= 12))) {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        c.protectedCallMark = 1;
    }
}
