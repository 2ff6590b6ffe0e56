// Rule 43 of the competitive third call: the continuations of a hand of 16 to 18 points. Game
// in our minor at the Advanced level, three notrump with the suits stopped, the raise after the
// negative double, Blackwood, the jump rebid of a strong long suit, the jump raise of partner's
// major, the cue bid of their suit, notrump or our minor, the help-suit try, the pass with a
// minimum, the take-out answer (its refinements live beside this file) and, when it does not
// apply, two notrump by the range, the penalty double and the last rebids.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool hcpBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}

// The notrump game: three notrump.
void notrumpGame(CompetitiveThirdCall& c) {
    c.bid('3', kNotrumpLetter);
}

// Enough of the shown suits stopped for notrump: three of the four suits, or both of a shown
// pair.
bool enoughStopped(const CompetitiveThirdCall& c) {
    return (c.stoppersHeld > 2 && c.suitsToStop == 3) || (c.stoppersHeld > 1 && c.suitsToStop == 2);
}

// Step 1: at the Advanced level, four of our six-card minor with a fit for partner's major.
bool gameInOurMinor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool goodSixClubs = lengthOf(kClubLetter) >= 6 && cardOf(kClubLetter, 3) >= kJack;
    const bool goodSixDiamonds =
        lengthOf(kDiamondLetter) >= 6 && cardOf(kDiamondLetter, 3) >= kJack;
    if (!g.levelAdvanced || g.callLevel != '1' || c.bidStrain > kDiamondLetter ||
        !c.noBidOfTheirs() || !isMajorLetter(c.lastStrain) || c.lastSuitLength <= 3 ||
        c.lastCallCard(2) < kJack || !(goodSixClubs || goodSixDiamonds) || !hcpBetween(14, 16)) {
        return false;
    }
    c.bid('4', c.bidStrain);
    return true;
}

// Step 2: after partner's two-level minor with our minor, three notrump with the suits stopped,
// or the raise of partner's minor after their bid when we play no negative doubles.
bool notrumpOrRaiseAfterTwoLevelMinor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.noSuitOfOurs() || c.bidStrain > kDiamondLetter || hasVoid() || c.lastLevel != '2' ||
        partnerIsPassedHand() || c.lastStrain > kDiamondLetter) {
        return false;
    }
    // 2.1: three notrump, their suit stopped when they have bid.
    const std::int32_t their = theirLastBidStrainIndex();
    if ((their < 0 && enoughStopped(c)) ||
        (their > 0 && checkTheirTransferOrBrozel(false) &&
         ((c.stoppersHeld > 2 && c.suitsToStop == 3) ||
          (c.stoppersHeld > 1 && c.suitsToStop == 2 && theirHighestSuitBid() == kNoStrain)))) {
        notrumpGame(c);
        return true;
    }
    // 2.2: the raise of partner's minor over their bid.
    if (!ourConvention("myNegDblF") && g.callLevel <= '3' &&
        (c.lastSuitLength >= 4 || (c.lastSuitLength == 3 && c.lastCallCard(1) >= kJack)) &&
        their >= 1 && c.stoppersHeld > 1 && checkTheirTransferOrBrozel(false) &&
        c.suitsToStop == 2 && theirHighestSuitBid() != kNoStrain) {
        c.bid('1', c.lastStrain);
        raiseOurHighestSuitBid(c.lastStrain);
        return true;
    }
    return false;
}

// Step 3: three notrump after our two notrump and partner's three-level suit, with their suit
// stopped.
bool notrumpAfterOurTwoNotrump(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.bidStrain != kNotrumpLetter || g.curSuit < 1 || g.callLevel > '3' || c.bidLevel != '2' ||
        g.actingLetter != g.auctionCharC || c.lastSuitLength > 3 || c.lastLevel != '3' ||
        !checkTheirTransferOrBrozel(false)) {
        return false;
    }
    notrumpGame(c);
    return true;
}

// Step 4: at the Advanced level, three notrump over partner's one notrump with our minor, a
// long suit with the queen third and the suits stopped.
bool notrumpGameAtAdvancedLevel(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.bidStrain) || !g.levelAdvanced || g.bidderPoints <= 17 ||
        c.longLength > 6 || c.longSuit == 0 || c.longCard(3) != kQueen || c.suitsToStop != 3 ||
        c.stoppersHeld <= 1 || c.theirLevel == kUnset || c.theirLevel > '2' || g.callLevel > '2' ||
        c.lastLevel != '1' || c.lastStrain != kNotrumpLetter || partnerMadeJumpShift() ||
        ourSideMadeJumpBid()) {
        return false;
    }
    notrumpGame(c);
    return true;
}

// Step 5: Blackwood with a good six-card suit of ours, a low singleton in their suit, an ace
// and the king of the long suit.
bool blackwoodWithLongSuit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.bidSuitLength <= 5 || cardOf(c.bidStrain, 4) < kTen || c.theirLevel == kUnset ||
        g.callLevel > '2' || c.bidStrain >= c.lastStrain || partnerMadeJumpShift() ||
        !c.noSuitOfOurs() || g.combinedPoints <= 18 || g.bidderHcp <= 15 || c.lastLevel <= '1' ||
        !hasLowSingletonInTheirSuit(true) || aceCount() < 1 || !kingFirstOrSecond(c.longSuit) ||
        slamAskUnsafe()) {
        return false;
    }
    c.askForAces();
    return true;
}

// Step 6: the jump rebid of a strong six-card suit with the queen third and eleven tricks.
bool jumpRebidOfStrongSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + c.longLength;
    if (c.longLength < 6 || tricks < 11 || c.longCard(3) != kQueen || c.theirLevel == kUnset ||
        g.callLevel > '2' || c.bidStrain >= c.lastStrain || partnerMadeJumpShift() ||
        ourSideMadeJumpBid()) {
        return false;
    }
    c.decided = 1;
    if (g.callStrain < c.bidStrain && g.callBidder != c.partner && g.callLevel == '2') {
        g.newBidLevel = '3';
    } else {
        raiseTwoLevels();
    }
    const char jumpLevel = static_cast<char>(c.bidLevel + 2);
    if (g.newBidLevel == jumpLevel &&
        (g.callLevel == c.bidLevel ||
         (g.callStrain < c.bidStrain && g.callLevel == static_cast<char>(c.bidLevel + 1)))) {
        setOurJumpBid();
    }
    c.strain = c.bidStrain;
    return true;
}

// Step 7: the jump raise of partner's major with four cards when the opponents have not bid;
// game with 19 combined (or more opposite a passed hand) unless we play Acol.
bool jumpRaiseOfPartnersMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (theirLastBidStrainIndex() >= 0 || !isMajorLetter(c.lastStrain) ||
        c.bidStrain >= kHeartLetter || c.lastSuitLength <= 3) {
        return false;
    }
    c.decided = 1;
    const bool gameValues =
        g.combinedPoints == 19 || (g.combinedPoints > 18 && partnerIsPassedHand());
    if (gameValues && !ourConvention("myACOLF")) {
        g.newBidLevel = '4';
    } else {
        raiseTwoLevels();
        setOurJumpBid();
    }
    c.strain = c.lastStrain;
    raiseOurHighestSuitBid(c.lastStrain);
    return true;
}

// Step 8: the cue bid of their suit with our minor agreed, the side suits stopped and their
// suit not.
bool cueBidOfTheirSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!isSuitLetter(c.theirSuit) ||
        !(g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.theirSuit)) ||
        !(c.savedStrain == kUnset || theirHighestSuitBid() != kNoStrain) ||
        c.agreed > kDiamondLetter || c.noSuitOfOurs() || g.actingLetter != ourSeatMark() ||
        c.stoppersHeld <= 2 || checkTheirTransferOrBrozel(true) || c.longLength > 5) {
        return false;
    }
    c.bid('1', c.theirSuit);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    c.specialCall = 1;
    return true;
}

// Step 9: with our minor agreed and four cards in partner's suit over their bid: notrump with
// every suit stopped after partner's two-level call, else our minor.
bool notrumpOrOurMinor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.agreed) || g.callLevel > '2' || c.lastSuitLength < 4 ||
        g.callBidder == c.partner) {
        return false;
    }
    if (c.theirSuit == kUnset && c.bidStrain <= kDiamondLetter && c.lastLevel == '2' &&
        c.stoppersHeld >= 3 && c.suitsToStop == 3) {
        c.bid('1', kNotrumpLetter);
    } else {
        c.bid('1', c.agreed);
    }
    return true;
}

// Step 10.1: the help-suit game try in our major with few losers and no interference.
bool helpSuitTry(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myHelpSuitGF") || ourSeatMark() != kUnset || c.theirStrain != kUnset ||
        c.losers != 12 || theirSideBidFlag() || g.combinedPoints <= 15 ||
        !isMajorLetter(c.agreed) ||
        !(g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.agreed)) ||
        chooseSmallSideSuit(c.strain) == 0) {
        return false;
    }
    g.newBidLevel = '1';
    c.decided = 1;
    return true;
}

// Step 10.2: the pass with a minimum when partner's bid stands and an opponent has made a
// negative double.
bool passWithMinimum(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const bool minimum = (isMajorLetter(c.agreed) && g.combinedPoints <= 18) ||
                         (isMinorLetter(c.agreed) && g.combinedPoints < 22);
    if (c.noSuitOfOurs() || g.callBidder != c.partner || g.actingLetter != ourSeatMark() ||
        !minimum || g.auctionCharB == kUnset) {
        return false;
    }
    c.passNow();
    return true;
}

// Step 10.4(a): two notrump by the notrump range with a balanced hand; their suit cue-bid when
// it is not stopped.
bool twoNotrumpByRange(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool inRange = (hcpBetween(19, 20) && ourConvention("myT16_18")) ||
                         (hcpBetween(18, 19) && ourConvention("myT15_17")) ||
                         (hcpBetween(21, 22) && ourConvention("myT12_14"));
    if (!c.noSuitOfOurs() || g.callLevel > '2' || !inRange || !isBalanced()) return false;
    c.decided = 1;
    g.newBidLevel = '2';
    if (c.theirSuit == kUnset || checkTheirTransferOrBrozel(true)) {
        c.strain = kNotrumpLetter;
        if (g.callLevel <= '1' && g.callStrain != kNotrumpLetter) {
            setJumpShift(kNotrumpLetter);
            setOurSideGameForcing(1);
        }
    } else {
        c.strain = c.theirSuit;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
    }
    c.specialCall = 1;
    return true;
}

// Step 10.4(b): the penalty double of their bid with a 4-4-3-2 hand and their suit stopped,
// made here. A double the auction does not allow is no call: the later steps choose instead.
bool penaltyDouble(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '2' || g.michaelsBidderLetter() != kUnset || g.callBidder == c.partner ||
        g.callBidder == g.actingLetter || !c.noSuitOfOurs() || theirLastBidStrainIndex() < 0 ||
        !checkTheirTransferOrBrozel(false) || c.savedLevel > '2' || g.bidderPoints <= 15 ||
        notFour432() != 0 || !doubleIsLegalNow()) {
        return false;
    }
    g.doubleCallMark = 1;
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    c.finished = 1;
    return true;
}

// Step 10.4(c): a six-card suit short in partner's with no other suit to show: the suit
// again, jumping with the values.
bool longSuitAgain(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (c.longLength <= 5 || !c.noSuitOfOurs() || g.combinedPoints > 19 || g.callLevel != '1' ||
        c.lastSuitLength > 2 || unbidSuitFiveOrGoodFourExcept() != kNoStrain) {
        return false;
    }
    c.decided = 1;
    c.strain = c.longStrain;
    const bool minorLong = c.longSuit == kClubs || c.longSuit == kDiamonds;
    const bool majorLong = c.longSuit == kSpades || c.longSuit == kHearts;
    const bool jump =
        g.bidderHcp > 15 || (g.combinedPoints >= 18 && minorLong) ||
        (!g.levelBasic && g.combinedPoints > 17 && minorLong && c.longCard(3) == kQueen &&
         hasSingleton()) ||
        (g.combinedPoints >= 18 && majorLong && c.longLength == 6 && c.longCard(2) >= kJack) ||
        (g.combinedPoints >= 17 && minorLong && c.longLength == 6 &&
         (c.longCard(4) == kJack ||
          (c.longCard(4) >= kEight && c.longCard(2) == kKing && aceCount() >= 2)));
    if (jump) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else {
        g.newBidLevel = '1';
    }
    return true;
}

// Steps 10.4(d) and (e): after partner's major over our own minor opening, notrump with their
// suit stopped and a doubleton, else partner's major; or the pass with a void in their suit.
bool partnersMajorOrPass(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool ourOpening = g.actingLetter == ourSeatMark() && g.actingLetter == c.bidder;
    if (c.noSuitOfOurs() && g.callLevel <= '2' && ourOpening && isMajorLetter(c.lastStrain) &&
        c.bidStrain <= kDiamondLetter && c.lastStrain != c.bidStrain &&
        c.lastStrain != c.theirStrain) {
        c.decided = 1;
        g.newBidLevel = '1';
        if (c.lastSuitLength <= 2 && checkTheirTransferOrBrozel(false) && c.longLength <= 5) {
            c.strain = kNotrumpLetter;
        } else {
            c.strain = c.lastStrain;
            raiseOurHighestSuitBid(c.lastStrain);
        }
        return true;
    }
    if (c.noSuitOfOurs() && g.callLevel <= '2' && ourOpening && c.lastStrain > kDiamondLetter &&
        c.lastStrain != c.bidStrain && c.longStrain != c.bidStrain && hasVoid() &&
        (c.longStrain == c.theirStrain || c.longStrain == c.theirSuit)) {
        c.passNow();
        return true;
    }
    return false;
}

// Steps 2 to 10 of rule 43, for a hand of 16 to 18 points.
void sixteenToEighteen(CompetitiveThirdCall& c) {
    // Step 2: notrump or the raise after partner's two-level minor.
    if (notrumpOrRaiseAfterTwoLevelMinor(c)) return;
    // Step 3: three notrump after our two notrump.
    if (notrumpAfterOurTwoNotrump(c)) return;
    // Step 4: three notrump at the Advanced level.
    if (notrumpGameAtAdvancedLevel(c)) return;
    // Step 5: Blackwood.
    if (blackwoodWithLongSuit(c)) return;
    // Step 6: the jump rebid of a strong long suit.
    if (jumpRebidOfStrongSuit(c)) return;
    // Step 7: the jump raise of partner's major.
    if (jumpRaiseOfPartnersMajor(c)) return;
    // Step 8: the cue bid of their suit.
    if (cueBidOfTheirSuit(c)) return;
    // Step 9: notrump or our minor.
    if (notrumpOrOurMinor(c)) return;
    // Step 10.1: the help-suit try.
    if (helpSuitTry(c)) return;
    // Step 10.2: the pass with a minimum.
    if (passWithMinimum(c)) return;
    // Step 10.3: the take-out answer and its refinements.
    if (competitiveTakeoutAnswer(c)) return;
    // Step 10.4(a): two notrump by the range.
    if (twoNotrumpByRange(c)) return;
    // Step 10.4(b): the penalty double.
    if (penaltyDouble(c)) return;
    // Step 10.4(c): our long suit again.
    if (longSuitAgain(c)) return;
    // Steps 10.4(d) and (e): partner's major, notrump or the pass.
    partnersMajorOrPass(c);
}

}  // namespace

void competitiveInvitationalRule(CompetitiveThirdCall& c) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    // Step 1: four of our minor at the Advanced level.
    if (gameInOurMinor(c)) return;
    // Steps 2 to 10 need 16 to 18 points.
    if (points < 16 || points > 18) return;
    sixteenToEighteen(c);
}
