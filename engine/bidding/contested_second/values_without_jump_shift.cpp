// The contested second call over their suit for hands with more than moderate values when
// partner has not jump-shifted: notrump with stoppers, new suits, the three-level cue bid,
// raises, and the eight-point hands that compete, raise or pass.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }

bool mainSuitMajor(const ContestedSecondLocals& s) {
    return s.mainSuit == kSpades || s.mainSuit == kHearts;
}
bool mainSuitMinor(const ContestedSecondLocals& s) {
    return s.mainSuit == kClubs || s.mainSuit == kDiamonds;
}

// Our call's strain is a minor, or a suit is long enough for a three-card raise to wait.
bool fourOrThreeInMajorWithoutAcol(const ContestedSecondLocals& s) {
    return s.ourCallSuitLength >= 4 ||
           (s.ourCallSuitLength == 3 && isMajorLetter(s.ourCallStrain) &&
            !ourConvention("myACOLF"));
}

// At most `cards` cards in their suit.
bool atMostInTheirSuit(const ContestedSecondLocals& s, std::int32_t cards) {
    return workRank(s.theirStrainIndex, cards + 1) == kNoCard;
}

// C5 Hands other than the eight-point hands. True when the routine ended here.
bool strongerHands(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool twoLevelAuction = s.theyOpenedTwo && s.theirBidStrain != kClubLetter;
    // C5.1 Two aces and no fit over their transfer at the three level: notrump.
    if (s.longLength <= 5 && s.theyOpenedTwo && aceCount() >= 2 && g.callLevel == '3' &&
        g.bidderPoints >= 12 && s.ourCallSuitLength <= 1 && checkTheirJacobyTransfer(false)) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return true;
    }
    // C5.2 Over their two-level opening.
    if (s.theyOpenedTwo) {
        if (g.callLevel > '2' && g.callLevel <= '4' && !partnerLast() && s.longLength >= 7 &&
            playingTricksLongSuit() + s.longLength >= 11 && g.combinedPoints >= 16 &&
            s.ourCallSuitLength <= 3 && s.mainSuitLetter < s.ourCallStrain) {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
            return true;
        }
        if (s.ourCallLevel > '2' && !partnerLast() && g.callLevel <= '4' &&
            g.combinedPoints >= 11 &&
            (s.ourCallSuitLength >= 4 ||
             (s.ourCallSuitLength == 3 && currentSuitCard(1) >= kJack))) {
            raise(s);
            return true;
        }
        if (s.ourCallLevel == '3' && s.theirSavedStrain == kUnset && partnerLast() &&
            g.combinedPoints >= 9 && fourOrThreeInMajorWithoutAcol(s)) {
            raise(s);
            return true;
        }
        if (s.ourCallStrain == kNotrumpLetter && g.callLevel <= '3' &&
            s.theirBidStrain != kClubLetter && g.bidderPoints <= 15 && s.longLength <= 6 &&
            mainSuitMinor(s)) {
            if (g.bidderPoints < 9) {
                passWithKeepMark();
            } else {
                contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            }
            return true;
        }
    }
    // C5.3 Their weak two: notrump with their suit and three suits stopped, or the raise.
    if (twoLevelAuction) {
        if (s.ourCallLevel == '3' && g.callLevel == '3' && s.ourCallSuitLength <= 4 &&
            g.bidderPoints >= 12 && isMinorLetter(s.ourCallStrain) && !hasVoid() &&
            !hasSingleton() && checkTheirTransferOrBrozel(true) && stoppedSuitCount(true) >= 3 &&
            suitStopper(s.theirStrainIndex)) {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            return true;
        }
        if ((g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain)) &&
            g.combinedPoints >= 10 && fourOrThreeInMajorWithoutAcol(s)) {
            raise(s);
            return true;
        }
    }
    // C5.4 Our three-level major over their diamonds with honour tricks: raise.
    if (s.ourCallLevel == '3' && s.theyOpenedTwo && s.theirBidStrain == kDiamondLetter &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < s.ourCallStrain)) &&
        isMajorLetter(s.ourCallStrain) && s.ourCallSuitLength >= 2 && g.bidderExtraPoints > 0 &&
        !ourConvention("myACOLF")) {
        raise(s);
        return true;
    }
    // C5.5 Our major over their two-level opening: the raise, or game with few losers.
    if (isMajorLetter(s.ourCallStrain) && s.theyOpenedTwo &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < s.ourCallStrain)) &&
        (s.ourCallSuitLength >= 3 || (s.ourCallSuitLength == 2 && currentSuitCard(2) >= kTen)) &&
        s.longLength <= 7 &&
        (s.longLength < 7 || mainSuitMinor(s) || playingTricksLongSuit() + 7 <= 9)) {
        if (losingTrickCount() > 18) {
            raise(s);
        } else {
            if (s.ourCallLevel == '2') setOurJumpBid();
            raiseOurCallSuit(false, true, false, s.strain);
        }
        return true;
    }
    // C5.6 Partner's three-level call over their weak two.
    if (twoLevelAuction && partnerLast() && g.callLevel == '3') {
        if (s.ourCallLevel == '3' && g.bidderHcp >= 6 && hasVoid() &&
            theirHighestSuitBid() == kNoStrain && checkTheirTransferOrBrozel(true) &&
            isPassedHand()) {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            return true;
        }
        if (s.ourCallLevel == '3' && g.bidderHcp >= 11 && s.theirSavedMark == kUnset &&
            !hasVoid() && checkTheirJacobyTransfer(true) && isPassedHand()) {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            return true;
        }
        if (s.ourCallStrain != kNotrumpLetter && g.bidderHcp >= 10 && s.ourCallSuitLength <= 1 &&
            s.longLength >= 6 && !hasVoid() &&
            playingTricksLongSuit() + s.longLength >= 10) {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
            return true;
        }
    }
    // C5.7 Our 2NT over their two-level opening raised to three: a good five-card major.
    if (s.theyOpenedTwo && g.callLevel == '3' && g.callBidder != partnerLetter() &&
        g.callBidder != kDoubledMark && g.bidderPoints >= 9 && g.bidderPoints <= 12 &&
        s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '2' &&
        theirHighestSuitBid() != kNoStrain && atMostInTheirSuit(s, 1)) {
        const bool hearts = s.theirStrainIndex != kHearts && lengthOf(kHeartLetter) >= 5 &&
                            cardOf(kHeartLetter, 1) >= kQueen;
        const bool spades = s.theirStrainIndex != kSpades && lengthOf(kSpadeLetter) >= 5 &&
                            cardOf(kSpadeLetter, 1) >= kQueen;
        if (hearts || spades) {
            contestedBid(s, '1', hearts ? kHeartLetter : kSpadeLetter, kDecidedBid);
            return true;
        }
    }
    // C5.8 Nine to twelve points at the three level without a long suit: pass.
    if ((s.theyOpenedTwo || g.auctionLetters[3] != kUnset) && g.callLevel >= '3' &&
        g.bidderPoints >= 9 && g.bidderPoints <= 12 &&
        (s.longLength < 7 || playingTricksLongSuit() + s.longLength < 10)) {
        passWithKeepMark();
        return true;
    }
    // C5.9 Fewer than nine points: no call here, the caller goes on; more go to the strong-hand
    // rules.
    if (g.bidderPoints >= 9) contestedStrongHandGroups(s);
    return true;
}

// C6.4b The last eight-point rules once a long fit has not been raised. Always ends.
void lastEightPointRules(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const bool opponentLast = g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
                              g.callBidder != g.actingLetter;
    const bool partnersBid = s.ourBid[kCallLetter] == partnerLetter();
    // A long major headed by the queen and ten over their new suit.
    if (g.bidderPoints >= 8 && s.longLength >= 7 && mainSuitMajor(s) && !partnerLast() &&
        g.callLevel <= '2' && g.callStrain < s.mainSuitLetter &&
        s.theirBidStrain != s.theirSavedStrain && length <= 2 &&
        s.ourCallStrain < s.mainSuitLetter && workRank(s.mainSuit, 1) >= kQueen &&
        workRank(s.mainSuit, 2) >= kTen) {
        contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        return;
    }
    // Balanced with their minor held: notrump over partner's one-level bid.
    if (isBalanced() && g.bidderHcp >= 8 && g.callLevel == '1' && partnerLast() && length >= 2 &&
        isMinorLetter(s.theirBidStrain) && checkTheirTransferOrBrozel(true)) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return;
    }
    // A seven-card suit worth nine tricks with its length over their two-level bid.
    if (length <= 1 && g.callLevel == '2' && s.longLength >= 7 &&
        g.callStrain < s.mainSuitLetter && playingTricksLongSuit() + s.longLength >= 9) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // Passed hands facing their one-suited auction.
    if (s.theirSavedMark == s.theirBidder && isPassedHand() && rhoIsPassedHand() &&
        opponentLast) {
        if (lengthInOurLastBidSuit() >= 4 && g.callLevel <= '3' && partnersBid &&
            s.ourBid[kCallLevel] == '2' && g.combinedPoints >= 11 &&
            g.callStrain < s.ourBid[kCallStrain] && atMostInTheirSuit(s, 1) &&
            checkTheirJacobyTransfer(true)) {
            raise(s);
            return;
        }
        if (lengthInOurLastBidSuit() <= 2 && g.callLevel == '2' && partnersBid &&
            s.ourBid[kCallLevel] == '1' && g.combinedPoints >= 11 && s.longLength >= 6 &&
            playingTricksLongSuit() + s.longLength >= 9 && g.callStrain < s.mainSuitLetter &&
            atMostInTheirSuit(s, 2)) {
            contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
            return;
        }
    }
    // Three cards headed by the jack over partner's two-level bid: the raise.
    if (length == 3 && currentSuitCard(1) >= kJack && g.callLevel == '2' &&
        s.ourBid[kCallLevel] >= '2' && partnersBid) {
        raise(s);
        return;
    }
    // No call of our own: an unbid five-card suit over their minor after their notrump.
    if (s.ourCallStrain == kNoStrain) {
        const char suit = unbidFiveCardSuit();
        if (g.callLevel == '2' && opponentLast && partnersBid && isMinorLetter(g.callStrain) &&
            s.theirSavedStrain == kNotrumpLetter && suit != kNoStrain) {
            contestedBid(s, '1', suit, kPlainBid);
            return;
        }
        passWithKeepMark();
        return;
    }
    // Their raise with Acol: a long major worth ten tricks.
    if (s.theirBidStrain == s.theirSavedStrain && isStrainChar(s.theirBidStrain) &&
        g.callLevel == '2' && s.longLength >= 6 && mainSuitMajor(s) && !partnerLast() &&
        g.callStrain < s.mainSuitLetter && s.ourCallStrain < s.mainSuitLetter && length <= 3 &&
        playingTricksLongSuit() + s.longLength >= 10 && theirConvention("myACOLF")) {
        contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        return;
    }
    passWithKeepMark();
}

// C6 The eight-point hands. Always ends the routine.
void eightPointHands(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    // C6.1 Partner's call above the two level without thirteen combined points: pass.
    if (partnerLast() && g.callLevel > '2' && g.combinedPoints < 13) {
        passWithKeepMark();
        return;
    }
    // C6.2 Four cards and eleven points over their three-level bid (or their weak two in our
    // suit): raise, to game or towards slam.
    if (length >= 4 && g.combinedPoints >= 11 && !partnerLast() &&
        (g.callLevel == '3' || (s.ourCallStrain == s.theirSavedStrain && length >= 5 &&
                                !g.levelBasic && theirConvention("myTwoWeakBidF")))) {
        if (length == 4 && g.callStrain < s.ourCallStrain && g.combinedPoints <= 12 &&
            ourSideVulnerable()) {
            raise(s);
        } else {
            const bool game = s.ourCallStrain > kDiamondLetter || g.combinedPoints < 15;
            const bool slam = g.combinedPoints >= 15 && s.ourCallStrain <= kDiamondLetter;
            raiseOurCallSuit(false, game, slam, s.strain);
        }
        return;
    }
    // C6.3 A long major of our own over their one-level bid, not vulnerable.
    if (g.callLevel == '1' && g.combinedPoints >= 11 && s.longLength >= 6 && length <= 4 &&
        isMinorLetter(s.ourCallStrain) && mainSuitMajor(s) &&
        playingTricksLongSuit() + s.longLength >= 9 && !ourSideVulnerable()) {
        contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        return;
    }
    // C6.4 Short in our suit, or their bid above the two level.
    const bool ourBidMinor = isMinorLetter(s.ourBid[kCallStrain]);
    if (length <= 2 || (length <= 3 && ourBidMinor) || g.callLevel > '2') {
        // C6.4a A six-card suit with the jack second above ours at the one level.
        if (s.mainSuit != 0 && s.longLength >= 6 && workRank(s.mainSuit, 2) >= kJack &&
            s.ourCallStrain < s.mainSuitLetter && g.callLevel <= '1' &&
            g.callStrain < s.mainSuitLetter) {
            contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
            return;
        }
        // C6.4b No shortness, a high level, or no good three-card fit.
        const bool goodThree = length == 3 && workRank(s.ourBidStrainIndex, 1) >= kTen;
        if (s.ourCallLevel < '2' || (!hasVoid() && !hasSingleton()) || g.callLevel > '3' ||
            (length <= 3 && !goodThree)) {
            if (!partnerLast() && g.callLevel <= '4' && length >= 6) {
                const bool minor = isMinorLetter(s.ourCallStrain);
                raiseOurCallSuit(false, !minor, minor, s.strain);
                return;
            }
            if (!(length == 3 && currentSuitCard(1) >= kJack && g.callLevel == '1')) {
                lastEightPointRules(s);
                return;
            }
        }
    }
    // C6.5 Any other eight-point hand: raise.
    raise(s);
}

}  // namespace

bool contestedValuesWithoutJumpShift(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool twoLevelAuction = s.theyOpenedTwo && s.theirBidStrain != kClubLetter;
    // C1 Our three-level minor over their weak two with their suit held: notrump.
    if (twoLevelAuction && !partnerLast() && isMinorLetter(s.ourCallStrain) &&
        s.ourCallLevel == '3' && g.callLevel <= '3' && g.bidderHcp >= 6 && !hasVoid() &&
        theirHighestSuitBid() != kNoStrain && checkTheirJacobyTransfer(true)) {
        contestedBid(s, '1', kNotrumpLetter, kDecidedBid);
        return true;
    }
    // C2 Four-card support and a five-card side suit with the king second: show the suit.
    const std::int32_t kingSecondSuit = kingSecondSuitOutsideTheirs();
    if (g.bidderPoints >= 8 && g.bidderPoints <= 11 && s.ourCallSuitLength == 4 &&
        g.callLevel <= '2' && theirHighestSuitBid() != kNoStrain && lastOpponentBidByLho() &&
        kingSecondSuit > 0) {
        contestedBid(s, '1', strainChar(kingSecondSuit), kDecidedBid);
        return true;
    }
    // C3 Slam values with three aces opposite partner's three-level bid: the cue bid.
    if (s.longLength <= 6 && g.combinedPoints >= 20 && s.theirBidLevel == '3' &&
        g.callLevel == '3' && s.ourBid[kCallLevel] == '3' && partnerLast() &&
        s.ourCallSuitLength >= 4 && aceCount() >= 3) {
        contestedCueBid(s);
        return true;
    }
    // C4 Over their three-level major with support for our minor: notrump with their suit
    // held or void.
    const char voidSuit = suitWithLength(0);
    if (s.theirBidLevel == '3' && g.bidderHcp >= 9 && isMajorLetter(s.theirBidStrain) &&
        isMinorLetter(s.ourCallStrain) && s.theirSavedMark == kUnset && g.callLevel == '3' &&
        (s.ourCallSuitLength >= 4 ||
         (s.ourCallSuitLength == 3 && currentSuitCard(1) >= kQueen)) &&
        s.longLength <= 5 && (!hasVoid() || voidSuit == s.theirBidStrain) &&
        (checkTheirTransferOrBrozel(true) || voidSuit == s.theirBidStrain)) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return true;
    }
    // C6 The eight-point hands.
    if (g.bidderPoints == 8 || (g.bidderHcp == 8 && notFour333() == 0)) {
        eightPointHands(s);
        return true;
    }
    // C5 The other hands.
    return strongerHands(s);
}
