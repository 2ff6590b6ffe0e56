// The contested second call after partner's jump bid: advances of partner's intermediate or
// weak jump overcall, raises to game or slam, notrump and the five-level cue bid.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }
void raiseWithJump(ContestedSecondLocals& s) { raiseOurCallSuit(true, false, false, s.strain); }
void raiseWithGame(ContestedSecondLocals& s) { raiseOurCallSuit(false, true, false, s.strain); }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }

bool byOpponentNotMe() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter;
}

bool partnerJumpOvercalled() {
    const AGlobal& g = sharedGlobal();
    return g.weakJumpOvercallLetter() == partnerLetter();
}

// Three cards in our suit, or two headed by the jack in our side's last-bid suit.
bool threeOrJackDoubleton(const ContestedSecondLocals& s) {
    return s.ourCallSuitLength >= 3 ||
           (s.ourCallSuitLength == 2 && workRank(s.ourBidStrainIndex, 1) >= kJack);
}

bool currentSuitMajor() {
    const std::int32_t suit = sharedGlobal().curSuit;
    return suit == kSpades || suit == kHearts;
}

// Below the three level, or at it below our strain.
bool belowThreeOrUnderOurs(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < s.ourCallStrain);
}

// Slam extras: three aces without the other major's ace, and useful shortness.
bool slamExtrasForMajor(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char otherMajor = otherMajorOf(s.ourCallStrain);
    const bool usefulShortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
    return !g.levelBasic && g.combinedPoints >= 23 && aceCount() == 3 &&
           cardOf(otherMajor, 1) < kAce && usefulShortness;
}

// P17 The last advances of partner's jump bid: raises, our own suit, passes, the cue bid,
// and the hand-over to the strong-hand rules. Always ends.
void lastJumpAdvances(ContestedSecondLocals& s, bool weak, bool intermediate) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    // P17.1 Ten to sixteen points with a fit for our major or notrump bid: raise.
    if (weak && !s.theyOpenedTwo && g.bidderPoints >= 10 && g.bidderPoints <= 16 &&
        threeOrJackDoubleton(s) && losingTrickCount() <= 16 && s.ourBidStrainIndex <= 2 &&
        (g.overcallMark == kUnset || s.theirBidLevel != '3' || theirSeatMark() != kUnset)) {
        raise(s);
        return;
    }
    // P17.2 A six-card suit of our own headed by the jack.
    if (weak && !s.theyOpenedTwo && g.bidderHcp >= 10 &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.bidderHcp >= 13)) &&
        g.bidderPoints <= 16 && s.longLength >= 6 && workRank(s.mainSuit, 1) >= kJack &&
        g.callStrain < s.mainSuitLetter) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // P17.3 Twelve combined points and three cards below their three-level bid: raise.
    if (weak && belowThreeOrUnderOurs(s) && !s.theyOpenedTwo && g.combinedPoints >= 12 &&
        length >= 3) {
        if (currentSuitCard(2) >= kJack) {
            raiseWithGame(s);
        } else {
            raise(s);
        }
        return;
    }
    // P17.4 A passed hand with a fit over their lower bid: raise.
    if (!s.theyOpenedTwo && weak && isPassedHand() && g.combinedPoints >= 11 &&
        s.ourBidStrainIndex <= 2 && g.bidderPoints <= 16 && length >= 3 &&
        s.ourCallLevel == '2' && byOpponentNotMe() && g.callStrain < s.ourCallStrain) {
        raise(s);
        return;
    }
    // P17.5 Ten to sixteen points opposite our major or notrump otherwise: pass.
    if (weak && !s.theyOpenedTwo && g.bidderPoints >= 10 && g.bidderPoints <= 16 &&
        s.ourBidStrainIndex < 3) {
        passWithKeepMark();
        return;
    }
    // P17.6 Four cards over their three-level suit below ours: raise.
    if (!s.theyOpenedTwo && length >= 4 && s.ourCallLevel == '3' &&
        s.theirSavedStrain < s.ourCallStrain && g.callLevel == '3' &&
        s.theirSavedMark != kUnset && partnerJumpOvercalled()) {
        raise(s);
        return;
    }
    // P17.7 Their two-level opening: four cards and nine HCP at the three level raise, except
    // over their artificial strong two.
    if (s.theyOpenedTwo && length >= 4 && g.callLevel == '3' && s.ourCallLevel == '3' &&
        g.bidderHcp >= 9) {
        const bool benjamin = theirConvention("myBenjF");
        const bool strongTwo = (s.theirBidStrain == kClubLetter && !benjamin) ||
                               (s.theirBidStrain == kDiamondLetter && benjamin);
        if (!strongTwo) {
            raise(s);
            return;
        }
    }
    // P17.8 Partner's intermediate jump in a minor raised over their four-level bid.
    if (intermediate && !s.theyOpenedTwo &&
        (length >= 4 || (length == 3 && currentSuitCard(2) >= kJack)) && g.callLevel == '4' &&
        byOpponentNotMe() && s.ourBidStrainIndex >= 3 && longSuitStrength(false) > 2) {
        raise(s);
        return;
    }
    // P17.9 Three cards in partner's intermediate minor without values: pass.
    if (g.bidderHcp < 13 && !s.theyOpenedTwo && intermediate && s.longLength < 6 &&
        length == 3 && g.combinedPoints < 16 && isMinorLetter(s.ourCallStrain)) {
        passWithKeepMark();
        return;
    }
    // P17.10 The five-level cue bid with a major fit, few losers and the aces.
    const bool aces = aceCount() >= 2 ||
                      (aceCount() == 1 &&
                       (currentSuitCard(1) == kKing || currentSuitCard(2) == kKing));
    if (length >= 3 && isMajorLetter(s.ourCallStrain) && s.theyOpenedTwo &&
        !isTheirStrongTwoBid() && g.callLevel == '3' && losingTrickCount() <= 13 &&
        partnerMadeJumpShift() && aces && currentSuitCard(3) == kNoCard &&
        s.theirSavedMark == kUnset) {
        raiseOurHighestSuitBid(s.ourCallStrain);
        setOurSideFlagB();
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        setJumpShift(s.theirBidStrain);
        contestedBid(s, '5', s.theirBidStrain, kPlainBid);
        return;
    }
    // P17.11 A major fit over their two-level opening: raise.
    if (length >= 3 && isMajorLetter(s.ourCallStrain) && s.theyOpenedTwo &&
        s.theirBidStrain != kClubLetter &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain)) &&
        g.weakJumpOvercallLetter() == kUnset && losingTrickCount() <= 17 &&
        partnerMadeJumpShift()) {
        raise(s);
        return;
    }
    // P17.11 Otherwise: partner's intermediate major at the two level: raise, our own suit,
    // or pass.
    if (intermediate && !s.theyOpenedTwo && currentSuitMajor() && g.callLevel == '2' &&
        partnerLast()) {
        if (g.combinedPoints >= 10 && length >= 2) {
            raise(s);
        } else if (s.longLength >= 5 && g.bidderHcp >= 8 && g.callStrain < s.mainSuitLetter) {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        } else {
            passWithKeepMark();
        }
        return;
    }
    // Few losers: the strong-hand rules.
    if (losingTrickCount() < 16) {
        contestedStrongHandGroups(s);
        return;
    }
    // Without a spade fit over their two-level opening: pass, unless partner's intermediate
    // minor is good and we have values.
    if (!(s.ourCallLevel == '3' && s.theyOpenedTwo) || s.ourCallStrain != kSpadeLetter ||
        length < 3 || losingTrickCount() > 20) {
        const bool keepGoing = intermediate && length >= 4 && !s.theyOpenedTwo &&
                               g.callLevel == '3' && partnerLast() && s.ourBidStrainIndex > 2 &&
                               longSuitStrength(false) > 1 && g.combinedPoints > 10;
        if (!keepGoing) {
            passWithKeepMark();
            return;
        }
    }
    raise(s);
}

}  // namespace

void contestedJumpBidAdvances(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const bool intermediate = ourConvention("myint_OvercallF");
    const bool weak = ourConvention("myweak_OvercallF");
    const std::int32_t length = s.ourCallSuitLength;
    // P1 A passed hand raises partner's notrump-sequence bid by points.
    const bool theirNotrumpStands =
        s.theirBidder == s.theirSavedMark && s.theirSavedStrain == kNotrumpLetter;
    if (!theirNotrumpStands && !s.theyOpenedTwo && g.auctionCharC == partnerLetter() &&
        isPassedHand() && threeOrJackDoubleton(s)) {
        Flag refused = 0;
        raiseOurCallByPoints(refused, s.strain);
        if (refused) passWithKeepMark();
        return;
    }
    // P2 Notrump with the unbid suits held over partner's intermediate jump at three.
    if (s.theirSavedMark == kUnset && intermediate && !s.theyOpenedTwo && g.bidderPoints >= 14 &&
        length <= 2 && !isPassedHand() && !partnerIsPassedHand() &&
        checkTheirTransferOrBrozel(true) && partnerLast() && g.callLevel == '3' && !hasVoid() &&
        !hasSingleton() && firstUnbidSuitStopped()) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    // P3 Support for partner's intermediate jump overcall: game with a good suit or few
    // losers, else the raise.
    if (intermediate && !s.theyOpenedTwo && g.bidderPoints >= 8 && threeOrJackDoubleton(s) &&
        s.ourBidStrainIndex < 3) {
        if (g.callLevel <= '3' && longSuitStrength(false) >= 3) {
            g.callAlertFlags[kAlertJumpShift] = 0;
            if (g.alertIntermJpOvercall) g.callAlertFlags[kAlertIntermediateJumpOvercall] = 1;
            raiseWithGame(s);
        } else if (length >= 3 && currentSuitMajor() && g.callLevel <= '3' &&
                   losingTrickCount() < 19) {
            raiseWithGame(s);
        } else {
            raise(s);
        }
        return;
    }
    // P4 Strong support for partner's weak jump in a major: game, or slam with the aces.
    if (weak && g.bidderPoints >= 16 && partnerMadeJumpShift() &&
        isMajorLetter(s.ourCallStrain) && length >= 2 && s.longLength <= 6 &&
        (s.mainSuit == 0 || s.mainSuit == kClubs || s.mainSuit == kDiamonds)) {
        raiseOurCallSuit(false, true, slamExtrasForMajor(s), s.strain);
        return;
    }
    const bool weakLevel = weak && !s.theyOpenedTwo &&
                           (g.callLevel == '2' ||
                            (g.callLevel == '3' && g.callStrain < s.mainSuitLetter));
    const bool goodOwnSuit = s.mainSuit != s.theirStrainIndex && workRank(s.mainSuit, 2) >= kTen &&
                             workRank(s.mainSuit, 1) >= kQueen;
    // P5 Sixteen points, a good suit of our own and a queen-high fit: raise.
    if (weakLevel && s.longLength <= 6 && g.bidderPoints >= 16 && goodOwnSuit && length >= 3 &&
        currentSuitCard(2) >= kQueen) {
        raise(s);
        return;
    }
    // P6 Sixteen points and a good six-card suit of our own: bid it, jumping with seven.
    if (weakLevel && s.longLength >= 6 && g.bidderPoints >= 16 && goodOwnSuit) {
        if (s.longLength >= 7) {
            const char up = s.mainSuitLetter < g.callStrain ? 2 : 1;
            setJumpShift(s.mainSuitLetter);
            contestedBid(s, static_cast<char>(g.callLevel + up), s.mainSuitLetter, kPlainBid);
        } else {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        }
        return;
    }
    // P7 A minor fit: game, slam, or the four-level double.
    if (weak && length >= 3 && !s.theyOpenedTwo && isMinorLetter(s.ourCallStrain) &&
        !partnerLast() && (g.callLevel < '4' || (g.callLevel == '4' && length >= 4))) {
        if (length == 4 && g.combinedPoints <= 14 && !ourSideVulnerable() &&
            !theirSideVulnerable()) {
            if (g.callLevel < '4') {
                raiseWithGame(s);
            } else if (enoughTricksInContractSuit() && lengthCoversCallLevel() &&
                       checkTheirJacobyTransfer(true)) {
                contestedDouble(s, true);
            } else {
                passWithKeepMark();
            }
            return;
        }
        if (length >= 4 && g.combinedPoints >= 16) {
            raiseOurCallSuit(false, false, true, s.strain);
        } else {
            raiseWithGame(s);
        }
        return;
    }
    // P8 A five-card fit: the raise high, slam-minded in a minor not vulnerable.
    if (weak && length >= 5) {
        if (g.callLevel > '3') {
            raise(s);
        } else if (isMinorLetter(s.ourCallStrain) && !ourSideVulnerable()) {
            raiseOurCallSuit(false, false, true, s.strain);
        } else {
            if (partnerLast()) setOurJumpBid();
            raiseWithGame(s);
        }
        return;
    }
    // P9 Sixteen HCP with a four-card fit over their two-level bid: notrump.
    if (weak && length >= 4 && !s.theyOpenedTwo && g.bidderHcp >= 16 && g.callLevel == '2') {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    // P10 Four cards and fifteen points: the jump raise below the three level.
    if (weak && length >= 4 && !s.theyOpenedTwo && g.combinedPoints >= 15 &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain))) {
        if (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < s.ourCallStrain)) {
            raiseWithJump(s);
        } else {
            raise(s);
        }
        return;
    }
    // P11 Fifteen points, a fit for our major or notrump bid and few losers: raise.
    if (weak && !s.theyOpenedTwo && g.combinedPoints >= 15 && threeOrJackDoubleton(s) &&
        losingTrickCount() < 17 && s.ourBidStrainIndex < 3) {
        raise(s);
        return;
    }
    // P12 Shortness in their suit, not vulnerable: raise.
    const char theirBid = s.theirBidStrain;
    if (weak && length >= 3 && !s.theyOpenedTwo && g.combinedPoints >= 13 &&
        g.callLevel <= '4' && partnerJumpOvercalled() && theirHighestSuitBid() != kNoStrain &&
        (theirBid == suitWithLength(0) || theirBid == suitWithLength(1)) &&
        !ourSideVulnerable() && losingTrickCount() < 17) {
        raise(s);
        return;
    }
    // P13 Four cards for partner's jump overcall below the three level: raise.
    if (!s.theyOpenedTwo && length >= 4 && belowThreeOrUnderOurs(s) && partnerJumpOvercalled()) {
        raise(s);
        return;
    }
    // P14 Three cards with the king second, not vulnerable: game.
    if (weak && length >= 3 && !s.theyOpenedTwo && currentSuitCard(2) >= kKing &&
        belowThreeOrUnderOurs(s) && partnerJumpOvercalled() && !ourSideVulnerable()) {
        raiseWithGame(s);
        return;
    }
    // P15 A strong 4-3-3-3 hand with their suit held: 3NT.
    if (g.callLevel <= '3' && weak && !s.theyOpenedTwo && g.bidderHcp >= 17 &&
        checkTheirTransferOrBrozel(true) && (g.bidderHcp >= 20 || stoppedSuitCount(false) >= 3) &&
        notFour333() == 0) {
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    // P16 Partner's jump in a major with the other major held or void: raise.
    if (partnerJumpOvercalled() && length >= 3 && g.auctionCharB != kUnset &&
        g.callLevel <= '2' && g.combinedPoints >= 10 && isMajorLetter(s.ourCallStrain)) {
        const char otherMajor = otherMajorOf(s.ourCallStrain);
        if (suitStopper(strainIndex(otherMajor)) || lengthOf(otherMajor) == 0) {
            raise(s);
            return;
        }
    }
    // P17 Partner's four-level major after their three-level pre-empt, with two aces: raise.
    if (g.overcallMark != kUnset && s.theirBidLevel == '3' && s.theirSavedMark == kUnset &&
        s.theirBidStrain != kNotrumpLetter && s.ourCallLevel == '4' &&
        isMajorLetter(s.ourCallStrain) && g.combinedPoints >= 13 &&
        theirSeatMark() == kUnset && length >= 3 && aceCount() >= 2 &&
        !checkTheirTransferOrBrozel(true)) {
        raise(s);
        return;
    }
    lastJumpAdvances(s, weak, intermediate);
}
