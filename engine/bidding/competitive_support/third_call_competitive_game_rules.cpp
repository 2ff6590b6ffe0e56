// Rules 15 to 25 of the competitive third call: the rebid of a long major after partner's
// limit raise, three notrump with the suits to stop held, the slam asks with a big fit, game in
// our suit or in the other major, the jump shifts into a four-card major, the answers when our
// side has doubled for take-out, and the forcing rebid with an eight-card suit.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/forcing_one_notrump_rule.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool isMinor(char strain) { return strain == kClubLetter || strain == kDiamondLetter; }

// Rule 15: a six-card major (or seven cards) after partner's limit raise over their bid.
bool longMajorAfterLimitRaise(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool length =
        c.lastSuitLength >= 7 || (c.lastSuitLength == 6 && g.combinedPoints >= 16);
    // Our side's suit names the bid: with none named there is no suit to rebid.
    if (!ourConvention("myLmtRF") || g.callLevel >= '5' || c.noBidOfTheirs() ||
        !majorOrNotrump(c.lastStrain) || !length || c.gameForcing || !ourSideMadeJumpBid() ||
        ourSideFlagB() || c.noSuitOfOurs()) {
        return false;
    }
    c.bid('1', c.agreed);
    return true;
}

// Rule 16: three notrump with the suits stopped, the passes after partner's jump or over a
// slam conversation, and Blackwood with a long suit.
void notrumpPassesAndLongSuitAsk(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool jumpUncontested = ourSideMadeJumpBid() && !c.gameForcing &&
                                 c.theirSuit == kUnset && !ourSideFlagB();
    // 16.1: three notrump with no long suit, our minor and every suit stopped.
    if (c.noFiveCardSuit && jumpUncontested && g.callLevel == '3' &&
        g.callStrain < kHeartLetter && !c.noSuitOfOurs() && c.agreed < kHeartLetter &&
        c.stoppersHeld > 2 && c.suitsToStop > 2 && isBalanced()) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 16.2: pass with a minor agreed, without limit raises or without the values.
    if (jumpUncontested && (c.agreed < kHeartLetter || !ourConvention("myLmtRF") ||
                            g.combinedPoints < 15)) {
        c.passNow();
        return;
    }
    // 16.3: pass over their game bid while a slam conversation is open.
    if (!rhoPassedSinceMyBid() && isGameContract() && !c.gameForcing &&
        ourSlamAskState() != '0') {
        c.passNow();
        return;
    }
    const AGlobal& record = sharedGlobal();
    // 16.4: three notrump with every suit stopped and no top honour in partner's major.
    if (record.bidderPoints > 18 && c.suitsToStop == 3 && c.stoppersHeld > 2 &&
        c.lastStrain == c.bidStrain && c.lastStrain != kNotrumpLetter &&
        c.lastCallCard(1) <= kJack && c.theirStrain == kUnset && c.lastSuitLength > 3 &&
        isMajorLetter(c.lastStrain)) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 16.5: Blackwood with a long suit, a fit headed by a top honour and a singleton.
    const bool goodFit = c.lastCallCard(1) >= kKing || c.lastCallCard(2) >= kJack;
    if (c.noSuitOfOurs() && record.bidderPoints > 18 && c.longLength > 5 &&
        record.combinedPoints > 20 && c.theirStrain == kUnset && !theirSideBidFlag() &&
        c.lastSuitLength > 3 && c.lastStrain != kNotrumpLetter && goodFit && hasSingleton() &&
        !slamAskUnsafe()) {
        c.askForAces();
        raiseOurHighestSuitBid(c.lastStrain);
    }
}

// Rule 17: game in the other major with four cards of it, forcing.
void gameInOtherMajor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.agreed) || g.bidderPoints <= 18 ||
        (g.callLevel != '2' && g.callLevel != '3') || !isMajorLetter(c.lastStrain) ||
        c.lastSuitLength <= 3) {
        return;
    }
    // 17.1: partner's simple raise of our major in an uncontested auction, no short suit.
    if (c.lastStrain == c.agreed && c.noBidOfTheirs() && c.lastLevel == '2' && !hasVoid() &&
        !hasSingleton()) {
        return;
    }
    // 17.2: four cards of the other major, not their suit.
    if (c.agreed == kSpadeLetter && lengthOf(kHeartLetter) >= 4 && c.theirSuit != kHeartLetter) {
        c.forcingBid('4', kHeartLetter);
        return;
    }
    if (c.agreed == kHeartLetter && lengthOf(kSpadeLetter) >= 4 && g.callLevel != '2' &&
        c.theirSuit != kSpadeLetter) {
        c.forcingBid('4', kSpadeLetter);
        return;
    }
    // 17.3: a strain already chosen goes to game the same way. One that names no strain is no
    // bid.
    if (namesStrain(c.strain)) c.forcingBid('4', c.strain);
}

// Rule 18: Blackwood with a big hand and a fit, controls and a useful short suit.
bool blackwoodWithBigHand(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool controls =
        aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
    const bool shortness =
        (hasSingleton() && !singletonHonourNotAce()) ||
        (twoSuiterBidSuit() == c.agreed && cardOf(firstSideSuitWithHonour(), 3) == kQueen &&
         cardOf(suitWithLength(1), 1) <= kQueen);
    if (c.noSuitOfOurs() || combined <= 21 || !c.noBidOfTheirs() ||
        (!hasTwoOrMoreSingletons() && combined <= 25) || !controls || slamAskUnsafe() ||
        !shortness || (partnerIsPassedHand() && g.bidderHcp <= 17)) {
        return false;
    }
    c.askForAces();
    return true;
}

// Rule 19: Blackwood with three aces, a long suit and a low singleton.
bool blackwoodWithThreeAcesAndLongSuit(CompetitiveThirdCall& c) {
    if (c.noSuitOfOurs() || c.longLength <= 5 || sharedGlobal().combinedPoints <= 21 ||
        !c.noBidOfTheirs() || aceCount() < 3 || slamAskUnsafe() || !hasSingleton() ||
        singletonHonourNotAce()) {
        return false;
    }
    c.askForAces();
    return true;
}

// Rule 20: Blackwood with a singleton in their suit and a hand full of kings and queens.
bool blackwoodWithSingletonInTheirSuit(CompetitiveThirdCall& c) {
    if (!c.noSuitOfOurs() || !ourConvention("myBlackWoodF") || c.lastSuitLength <= 3 ||
        sharedGlobal().combinedPoints <= 25 || aceCount() < 2 || c.theirStrain == kUnset ||
        suitWithLength(1) != c.theirStrain || c.longLength != 0 || kingCount() < 3 ||
        queenCount() < 3 || ourStrongOpeningMark()) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastStrain);
    c.askForAces();
    return true;
}

// Rule 21: game in partner's major with a fit and a good long suit.
bool gameInOurSuit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool fit = isMajorLetter(c.lastStrain) && c.lastSuitLength > 3;
    const bool placed = (c.theirStrain == kUnset || g.callLevel < '4')
                            ? fit
                            : g.callLevel == '4' && g.callStrain < 'e' && fit;
    if (g.bidderPoints <= 18 || ourStrongOpeningMark() || !placed) return false;
    if ((c.theirStrain == c.lastStrain && c.theirLevel != c.lastLevel) || c.longLength <= 4 ||
        c.longCard(2) < kJack) {
        return false;
    }
    c.bid('4', c.lastStrain);
    raiseOurHighestSuitBid(c.lastStrain);
    if (g.callLevel == '2' && c.lastLevel == '2') setOurJumpBid();
    return true;
}

// Rule 22, second branch: partner's raise of our minor above the three level over their bid.
void afterMinorRaiseAboveThree(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '4') {
        c.passNow();
        return;
    }
    const std::int32_t combined = g.combinedPoints;
    const bool notLong = c.bidSuitLength < 6 || c.bidLevel != '1';
    const bool anyWeakness = c.lastSuitLength < 4 || c.lastCallCard(1) < kQueen ||
                             c.bidLevel != '3' || combined < 15 || ourSideVulnerable() ||
                             !hasVoid() || ourSeatMark() != kUnset;
    if (combined <= 21 && notLong && anyWeakness) {
        c.passNow();
        return;
    }
    c.choose(c.agreed);
}

// Rule 22: the jump shift into a four-card major, the rebids after partner's raise of our
// minor, game in the minor, and the notrump rebids of a strong balanced hand.
void jumpShiftsAndStrongNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // The jump shift into a four-card major.
    if (c.noSuitOfOurs() && points >= 19 && c.lastStrain <= kDiamondLetter &&
        c.theirStrain == kUnset && c.lastSuitLength >= 4 &&
        (lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4)) {
        c.forcingBid(levelAboveCall(1),
                     lengthOf(kSpadeLetter) >= 4 ? kSpadeLetter : kHeartLetter);
        return;
    }
    // Partner's raise of our minor above the three level, in a contested auction.
    if (!c.noSuitOfOurs() && isMinor(c.agreed) && g.callLevel > '3' &&
        c.theirStrain == kUnset && c.lastStrain == c.bidStrain &&
        c.lastStrain != kNotrumpLetter && theirSideBidFlag() && g.auctionCharB == kUnset) {
        afterMinorRaiseAboveThree(c);
        return;
    }
    // Game in our minor with a balanced strong hand and every suit stopped.
    if (g.callLevel == '2' && points >= 19 && c.longLength == 5 && c.suitsToStop == 3 &&
        c.stoppersHeld == 3 && isMinor(c.agreed) && c.lastStrain == c.bidStrain &&
        c.noBidOfTheirs() && !ourConvention("myZelInvMinorR")) {
        c.bid('4', c.agreed);
        setOurJumpBid();
        return;
    }
    // 22.1: three notrump with the suits stopped after partner's raise.
    const bool strongEnough = (points >= 19 && c.suitsToStop == 3) ||
                              (points == 18 && c.suitsToStop == 3 && notFour333() == 0);
    if (g.callLevel <= '3' && strongEnough && c.stoppersHeld > 2 && c.agreed < 'e' &&
        c.theirStrain == kUnset && c.lastStrain == c.bidStrain &&
        c.lastStrain != kNotrumpLetter && !theirSideBidFlag()) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // 22.2: two notrump with the suits stopped and a balanced hand.
    const bool theirSuitCovered = !rhoIsPassedHand() || c.noBidOfTheirs() ||
                                  c.lastStrain == c.theirStrain ||
                                  checkTheirTransferOrBrozel(true);
    const bool stopped = (c.stoppersHeld > 2 && c.suitsToStop == 3) ||
                         (c.stoppersHeld > 1 && c.suitsToStop == 2);
    if (g.callLevel <= '2' && points >= 19 && theirSuitCovered && stopped && isBalanced()) {
        const bool jump = g.callLevel == '1';
        c.bid('2', kNotrumpLetter);
        if (jump) {
            setJumpShift(kNotrumpLetter);
            setOurSideGameForcing(1);
        }
        c.specialCall = 1;
        return;
    }
    // 22.3: three notrump over partner's simple raise of our minor.
    if (g.callLevel <= '3' && !ourSideMadeJumpBid() && points >= 19 &&
        c.bidStrain == c.lastStrain && c.bidStrain <= kDiamondLetter && isBalanced()) {
        c.bid('3', kNotrumpLetter);
    }
}

// Rule 24: the answer to partner's take-out double at the Advanced level, forcing when it is a
// new suit above ours.
bool answerToTakeoutDouble(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 19 || c.theirStrain != kUnset || !g.levelAdvanced ||
        c.noSuitOfOurs()) {
        return false;
    }
    char chosen = kNoStrain;
    if (takeoutDoubleResponse(c.bidStrain, chosen) == 0) return false;
    c.choose(chosen);
    if (chosen > c.agreed) c.forcingBid(levelAboveCall(1), chosen);
    return true;
}

// Rule 25: an eight-card minor, through the forcing one notrump rule.
bool eightCardSuit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.longLength <= 7 || g.bidderPoints <= 18 || c.bidStrain > kDiamondLetter ||
        c.lastSuitLength > 1) {
        return false;
    }
    char chosen = c.strain;
    if (!forcingOneNotrumpRule(chosen)) return false;
    c.choose(chosen);
    if (!ourSideMadeJumpBid()) {
        c.specialCall = 1;
        setOurSideGameForcing(1);
    }
    return true;
}

}  // namespace

void competitiveLongSuitAndGameRules(CompetitiveThirdCall& c) {
    c.noFiveCardSuit = c.longLength < 5;
    // Rule 15: the long major after a limit raise.
    if (longMajorAfterLimitRaise(c)) return;
    // Rule 16: three notrump, the passes after partner's jump, Blackwood with a long suit.
    notrumpPassesAndLongSuitAsk(c);
    // Rule 17: game in the other major.
    if (c.open()) gameInOtherMajor(c);
    // Rule 18: Blackwood with a big hand and a fit.
    if (c.open() && blackwoodWithBigHand(c)) return;
    // Rule 19: Blackwood with three aces and a long suit.
    if (c.open() && blackwoodWithThreeAcesAndLongSuit(c)) return;
    // Rule 20: Blackwood with a singleton in their suit.
    if (c.open() && blackwoodWithSingletonInTheirSuit(c)) return;
    // Rule 21: game in our suit.
    if (c.open() && gameInOurSuit(c)) return;
    // Rule 22: the jump shifts and the strong notrump rebids.
    if (c.open()) jumpShiftsAndStrongNotrump(c);
    // Rule 23: the cue bid after our take-out double.
    if (c.open() && !c.noSuitOfOurs() && ourStrongOpeningMark() &&
        sharedGlobal().callLevel <= '3') {
        c.cueBidOrGame();
        return;
    }
    // Rule 24: the answer to partner's take-out double.
    if (c.open() && answerToTakeoutDouble(c)) return;
    // Rule 25: the eight-card suit.
    if (c.open()) eightCardSuit(c);
}
