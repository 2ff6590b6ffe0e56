// The last rules of the contested second call for strong hands: hands without the support or
// strength to raise (game in our major, notrump, our own suit, cue bids, the responsive double)
// and the hand's own long suit.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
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
#include "engine/core/valuation.h"

namespace {

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }

bool isMinor(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }
bool isMajor(std::int32_t suit) { return suit == kSpades || suit == kHearts; }

bool flatHand() { return notFour333() == 0; }
bool shortness() { return hasVoid() || hasSingleton(); }

// Four cards in our suit, or three with our side's last-bid suit headed by the jack.
bool support(const ContestedSecondLocals& s) {
    return s.ourCallSuitLength >= 4 ||
           (s.ourCallSuitLength == 3 && workRank(s.ourBidStrainIndex, 1) >= kJack);
}

// The long-suit values: at most seven cards, fourteen combined points after our
// one-level bid or twelve after our two-level bid.
bool longSuitValues(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char ourBidLevel = s.ourBid[kCallLevel];
    return s.longLength <= 7 && ((ourBidLevel == '1' && g.combinedPoints >= 14) ||
                                 (ourBidLevel == '2' && g.combinedPoints >= 12));
}

// K5 The hand's own long suit, 3NT with a six-card minor and stoppers, the jump shift
// or the responsive double.
void ownLongSuit(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    const std::int32_t length = s.ourCallSuitLength;
    if (isMinor(s.mainSuit) && s.theirSavedStrain == s.theirBidStrain && s.longLength == 6 &&
        s.ourCallLevel >= '2' && s.mainSuitLetter != s.ourCallStrain &&
        isMinorLetter(s.ourCallStrain) && length < 3 && g.bidderHcp >= 11 && !hasVoid() &&
        s.mainSuitLetter != theirStrain && s.mainSuit != theirLastBidStrainIndex() &&
        g.callLevel <= '3' && checkTheirJacobyTransfer(true) && stoppedSuitCount(false) >= 3) {
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    // The strain: the long suit with the values (notrump when the longest suits are tied),
    // else the top suit of an equal two-suiter.
    char strain = kNoStrain;
    if (longSuitValues(s) &&
        ((g.callLevel == '1' && g.bidderHcp >= 8) || (g.callLevel == '2' && g.bidderHcp >= 10))) {
        strain = s.mainSuitLetter;
    } else {
        const char top = equalTwoSuiterTopSuit();
        if (top == '0' || top == s.theirSavedStrain || cardOf(top, 1) < kJack) {
            passWithKeepMark();
            return;
        }
        strain = top;
    }
    const bool weak = ourConvention("myweak_OvercallF");
    // The jump shift with a very strong hand.
    if ((g.bidderPoints >= 19 && !s.theyOpenedTwo && strain != s.ourCallStrain && weak &&
         partnerMadeJumpShift()) ||
        (s.longLength >= 7 && length <= 1 && checkTheirJacobyTransfer(false) &&
         g.combinedPoints >= 19)) {
        contestedJumpShift(s, s.mainSuitLetter);
        return;
    }
    // Both opponents' suits bid below our major: the responsive double.
    if (g.levelAdvanced && isMajorLetter(s.ourCallStrain) && length >= 2 && length <= 4 &&
        isMinorLetter(s.theirBidStrain) && theirHighestSuitBid() != kNoStrain &&
        ((g.callLevel == '2' && g.bidderHcp >= 6 &&
          (g.bidderHcp >= 9 || g.callStrain != s.ourCallStrain)) ||
         (g.callLevel == '3' && g.bidderHcp >= 9))) {
        contestedResponsiveDouble(s);
        return;
    }
    contestedBid(s, '1', strain, kDecidedBid);
}

// Partner's notrump: notrump again, or our own good major.
void overPartnersNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.longLength < 5 || workRank(s.mainSuit, 1) < kQueen || isMinor(s.mainSuit)) {
        if (g.bidderPoints <= 10 && !(g.bidderPoints == 10 && flatHand())) {
            passWithKeepMark();
            return;
        }
        if ((g.bidderPoints >= 14 && !shortness()) || (g.bidderHcp == 13 && flatHand())) {
            setOurJumpBid();
            contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        } else {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        }
        return;
    }
    if (g.callLevel == '1' && g.bidderPoints >= 10) {
        setJumpShift(s.mainSuitLetter);
        contestedBid(s, '3', s.mainSuitLetter, kPlainBid);
    } else {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
    }
}

// The level of our own suit: game or three with seven cards in a good major.
char ownSuitLevel(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.longLength < 7 || !isMajor(s.mainSuit)) return '1';
    if ((g.bidderPoints >= 17 || (g.bidderPoints >= 15 && s.ourCallLevel >= '2')) &&
        workRank(s.mainSuit, 4) >= kTen) {
        return '4';
    }
    if (g.bidderPoints >= 10 && s.ourCallLevel == '1' && workRank(s.mainSuit, 2) >= kTen) {
        return '3';
    }
    return '1';
}

// K1.20 The notrump decision; several hands end without a call.
void notrumpDecision(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    if (s.longLength <= 4 && length < 3 && g.bidderHcp <= 12 &&
        (g.callLevel != '2' || g.callStrain == kNotrumpLetter)) {
        passWithKeepMark();
        return;
    }
    if (s.longLength <= 4 && length <= 2 && g.bidderHcp <= 12 && isBalanced() &&
        !checkTheirTransferOrBrozel(true)) {
        passWithKeepMark();
        return;
    }
    if (s.theirBidStrain == kClubLetter && s.theirSavedStrain == kNotrumpLetter &&
        lengthOf(kClubLetter) <= 3 && g.callLevel == '1' && g.bidderHcp <= 14 && isBalanced() &&
        !ourConvention("myACOLF")) {
        passWithKeepMark();
        return;
    }
    if (s.theirBidStrain != kClubLetter) return;
    if (lengthOf(kClubLetter) >= 4 && !checkTheirTransferOrBrozel(true)) return;
    const bool enough = (g.callLevel == '1' && g.bidderHcp >= 12) ||
                        (g.callLevel == '2' && g.bidderHcp >= 11);
    if (!enough || !isBalanced() || ourConvention("myACOLF")) return;
    char level = '2';
    if (g.callLevel == '1') {
        if (g.bidderHcp > 14) {
            level = '3';
        } else {
            setJumpShift(kNotrumpLetter);
        }
    } else if (g.bidderHcp < 14) {
        setJumpShift(kNotrumpLetter);
    } else {
        level = '3';
    }
    contestedBid(s, level, kNotrumpLetter, kPlainBid);
}

}  // namespace

void contestedLastStrongRules(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const char ours = s.ourCallStrain;
    const bool weak = ourConvention("myweak_OvercallF");
    const bool jumpShifted = partnerMadeJumpShift() != 0;
    const char theirStrain = theirLastBidStrain();
    // K1.1 Our one-level major with sixteen combined points and support: game.
    if (s.ourCallLevel == '1' && isMajorLetter(ours) && g.combinedPoints >= 16 && support(s)) {
        raiseOurCallSuit(false, true, false, s.strain);
        return;
    }
    // K1.2 Our notrump over their two-level opening with a long minor: notrump with nine.
    if (ours == kNotrumpLetter && s.theyOpenedTwo && g.callLevel <= '3' &&
        s.theirBidStrain != kClubLetter && g.bidderPoints <= 15 && s.longLength <= 6 &&
        isMinor(s.mainSuit)) {
        if (g.bidderPoints < 9) {
            passWithKeepMark();
        } else {
            contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        }
        return;
    }
    // K1.3 Partner's notrump.
    if (g.auctionCharC == partnerLetter() && ours == kNotrumpLetter &&
        (g.callLevel <= '2' ||
         (g.callLevel == '3' && g.callStrain <= kSpadeLetter &&
          (g.bidderPoints >= 14 || (g.bidderPoints == 13 && flatHand())))) &&
        !theirSideBidFlag()) {
        overPartnersNotrump(s);
        return;
    }
    // K1.4 A weak hand opposite partner's call without a jump shift: pass.
    if (partnerLast() && g.bidderHcp <= 7 && s.longLength <= 6 && !jumpShifted) {
        passWithKeepMark();
        return;
    }
    // K1.5 Thirteen HCP opposite partner's minor, both opponents' side passed: the cue bid at
    // the Advanced level, else 3NT.
    if (g.bidderHcp >= 13 && isMinorLetter(ours) && g.callLevel <= '2' && partnerLast() &&
        length <= 2 && s.longLength <= 5 && isPassedHand() && lhoIsPassedHand()) {
        if (g.levelAdvanced) {
            contestedCueBid(s);
        } else {
            setJumpShift(kNotrumpLetter);
            contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        }
        return;
    }
    // K1.6 Our own suit.
    const bool ownSuitBarred = jumpShifted || s.mainSuit == theirLastBidStrainIndex() ||
                               s.mainSuit == s.theirStrainIndex ||
                               s.mainSuitLetter == s.theirSavedStrain;
    const bool ownSuitShown =
        (partnerLast() && g.bidderPoints <= 15 && s.longLength >= 5) ||
        (s.mainSuitLetter > g.callStrain && g.bidderPoints <= 15 && s.longLength >= 5 &&
         (g.callLevel == '1' ||
          (g.callLevel == '2' && g.bidderPoints >= 9 && workRank(s.mainSuit, 1) >= kJack)));
    if ((g.callLevel <= '2' || g.bidderPoints >= 16) && !ownSuitBarred && ownSuitShown &&
        s.mainSuit != 0) {
        const bool theirTransfer = checkTheirTransferOrBrozel(false);
        if (isMinor(s.mainSuit) && theirTransfer && s.ourCallLevel == '1' && s.longLength < 7) {
            contestedOneLevelNotrump(s);
            return;
        }
        if (isMinor(s.mainSuit) && theirTransfer && s.ourCallLevel >= '2' &&
            (s.longLength < 7 || workRank(s.mainSuit, 2) < kJack || g.bidderHcp < 11 ||
             s.ourCallLevel != '2')) {
            contestedFourCardNotrump(s);
            return;
        }
        contestedBid(s, ownSuitLevel(s), s.mainSuitLetter, kDecidedBid);
        return;
    }
    // K1.7 Partner's weak jump in a minor with sixteen points: the notrump rules.
    if (weak && g.bidderPoints >= 16 && isMinorLetter(ours) && jumpShifted) {
        contestedFourCardNotrump(s);
        return;
    }
    // K1.8 Partner's major over their two-level opening with three suits held: 3NT.
    if (s.theirSavedStrain == kUnset && s.theyOpenedTwo && s.ourCallLevel <= '3' &&
        g.bidderHcp >= 13 && partnerLast() && length <= 2 && isMajorLetter(ours) &&
        checkTheirTransferOrBrozel(true) && stoppedSuitCount(false) >= 3) {
        if (s.ourCallLevel == '2') setJumpShift(kNotrumpLetter);
        contestedBid(s, '3', kNotrumpLetter, kPlainBid);
        return;
    }
    // K1.9 Over their two-level opening, thirteen combined points and a doubleton: raise.
    if (length >= 2 && g.callLevel <= '3' && s.longLength <= 6 && isStrainChar(ours) &&
        (s.mainSuitLetter < ours || s.mainSuit == 0) && g.combinedPoints >= 13 &&
        s.theyOpenedTwo && theirLastBidStrainIndex() != kClubs) {
        raise(s);
        return;
    }
    // K1.10 The long-suit values raise our side's bid suit; partner's three-level bid over
    // their pre-empt is raised with nine combined points.
    const char ourBidLevel = s.ourBid[kCallLevel];
    const char ourBidStrain = s.ourBid[kCallStrain];
    if (longSuitValues(s) && g.callLevel <= '3' && ourBidLevel <= '2' && !isPassedHand() &&
        s.mainSuitLetter < ourBidStrain && lengthOf(ourBidStrain) >= 3) {
        raise(s);
        return;
    }
    if (s.theirBidLevel == '3' && g.combinedPoints >= 9 && g.callLevel > '2' &&
        ourBidLevel > '2' && partnerLast() && length >= 1 && !isGameContract()) {
        raise(s);
        return;
    }
    const bool shortMain = lengthOfSuit(s.mainSuit) < 6;
    // K1.11 Nine HCP and a suit of our own they have not bid: the long-suit rules.
    const char twoSuitTop = equalTwoSuiterTopSuit();
    if ((g.bidderHcp >= 9 && !(isPassedHand() && g.callLevel > '2') && ourBidLevel <= '2' &&
         s.mainSuitLetter != theirStrain && s.mainSuit != theirLastBidStrainIndex()) ||
        (twoSuitTop != '0' && twoSuitTop != theirStrain && twoSuitTop != s.theirBidStrain)) {
        ownLongSuit(s);
        return;
    }
    // K1.12 Three cards and at most twelve HCP after our two-level call: raise.
    if (length >= 3 && g.bidderHcp <= 12 &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ours)) &&
        (!shortMain || (g.callStrain == kClubLetter && g.combinedPoints < 13)) &&
        s.ourCallLevel == '2' && isStrainChar(ours)) {
        raise(s);
        return;
    }
    // K1.13 Sixteen points: the strong group.
    if (g.bidderPoints >= 16) {
        contestedSixteenPoints(s);
        return;
    }
    // K1.14 Thirteen HCP after our two-level call at the Advanced level: the cue bid.
    if (g.levelAdvanced && s.ourCallLevel == '2' && g.bidderHcp >= 13 &&
        g.callStrain != kNotrumpLetter && g.callLevel <= '2' && s.longLength <= 5 &&
        !checkTheirTransferOrBrozel(false)) {
        contestedCueBid(s);
        return;
    }
    // K1.15 Five cards in their suit over their transfer after our one-level call: pass.
    if (s.ourCallLevel == '1' && isLevelChar(s.theirSavedLevel) && s.theirBidStrain != theirStrain &&
        length <= 2 && g.callStrain != kNotrumpLetter && checkTheirJacobyTransfer(false) &&
        lengthOfSuit(s.theirStrainIndex) >= 5) {
        passWithKeepMark();
        return;
    }
    // K1.16 A passed hand's notrump: the better of the suits they have not shown.
    if (g.callLevel <= '3' && s.ourCallLevel <= '2' && ours == kNotrumpLetter &&
        isLevelChar(s.theirSavedLevel) && isPassedHand()) {
        bidBetterOfUnbidSuits(s.strain);
        return;
    }
    // K1.17 After our one-level call: the cue bid with support over their minor, or notrump.
    if (s.ourCallLevel == '1' && g.callStrain != kNotrumpLetter) {
        const std::int32_t ourBid = s.ourBidStrainIndex;
        if (g.callLevel <= '2' && g.combinedPoints >= 12 && checkTheirTransferOrBrozel(false) &&
            length >= 3 && isMinorLetter(s.theirBidStrain) && ourBid >= 0 && ourBid <= 2) {
            contestedCueBid(s);
            return;
        }
        if ((g.callLevel == '1' || (g.callLevel == '2' && g.bidderHcp >= 11)) && shortMain &&
            checkTheirTransferOrBrozel(false) && !hasVoid()) {
            contestedOneLevelNotrump(s);
            return;
        }
    }
    // K1.18 Partner's weak jump: pass without thirteen points, else the notrump rules.
    if (weak && jumpShifted && g.bidderPoints < 13) {
        passWithKeepMark();
        return;
    }
    if ((s.ourCallLevel == '2' && checkTheirTransferOrBrozel(false)) ||
        (weak && jumpShifted && g.bidderPoints >= 13 && s.longLength < 6)) {
        contestedFourCardNotrump(s);
        return;
    }
    // K1.19 Sixteen HCP and a five-card suit with the queen third above ours.
    if (weak && g.bidderHcp >= 16 && length <= 3 && s.longLength >= 5 && s.mainSuitLetter > ours &&
        workRank(s.mainSuit, 3) == kQueen && !s.theyOpenedTwo && jumpShifted) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // K1.20 The notrump decision.
    notrumpDecision(s);
}
