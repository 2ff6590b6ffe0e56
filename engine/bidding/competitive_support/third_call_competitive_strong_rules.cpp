// Rules 27 to 36 of the competitive third call: the jump to two notrump by the notrump range,
// the long minor beside a four-card major, the jump shift after the spade preference rule,
// Blackwood with a fit, the rebids after our side's take-out double, game or slam in partner's
// suit, the penalty double of a high overcall, and the strong rebids of a long minor.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool minorSuitIndex(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }
bool majorSuitIndex(std::int32_t suit) { return suit == kSpades || suit == kHearts; }

// Rule 27: two notrump by the notrump range with a balanced hand and both shown suits stopped.
// The rule asks for no strictly longest suit of five or more, so a 5-3-3-2 hand, balanced as
// it is, does not jump here: the rule's own length test holds over its balanced-hand reading.
bool twoNotrumpJump(CompetitiveThirdCall& c) {
    if (!c.noSuitOfOurs() || !c.noFiveCardSuit || c.twinSuit != '0' || c.lastSuitLength > 3 ||
        c.suitsToStop != 2 || c.stoppersHeld != 2 || sharedGlobal().callLevel != '1' ||
        !isBalanced() || !jumpRebidNotrumpRange()) {
        return false;
    }
    c.bid('2', kNotrumpLetter);
    setJumpShift(kNotrumpLetter);
    return true;
}

// Rule 28: our long minor again beside a four-card major, in a contested auction.
bool minorWithSideMajor(CompetitiveThirdCall& c) {
    if (!c.noSuitOfOurs() || c.bidLevel != '1' || !c.secondSuitValues() ||
        sharedGlobal().callLevel > '2' || !theirSideBidFlag() || c.bidStrain > kDiamondLetter ||
        (lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4) || c.longLength <= 4 ||
        !minorSuitIndex(c.longSuit) || c.longCard(2) < kJack) {
        return false;
    }
    c.choose(c.longStrain);
    return true;
}

// Rule 29: the spade preference rule, made a game-forcing jump shift with a strong hand.
void jumpShiftAfterSpadePreference(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!c.noSuitOfOurs() || c.bidLevel != '1' || c.longSuit == 0 || g.bidderPoints <= 16 ||
        g.callLevel > '2') {
        return;
    }
    // 29.1: a six-card suit opposite partner's suit in which we are void: nothing here. After
    // partner's pass his last call names no strain ('b'), the same blank suitWithLength gives
    // a hand with no void: only a real void in a suit partner named counts.
    if (g.bidderPoints <= 18 && c.longLength > 5 && c.theirSuit == kUnset && hasVoid() &&
        suitWithLength(0) == c.lastStrain) {
        return;
    }
    // 29.2: the spade preference rule; a strong hand jumps in the suit it chose.
    Flag found = 0;
    spadeSuitPreferenceRule(found, c.decided, c.strain);
    if (!c.decided || c.strain <= g.callStrain || g.callLevel > '2') return;
    if (g.bidderHcp > 18 || (c.strain != kSpadeLetter && g.combinedPoints > 21)) {
        g.newBidLevel = g.callLevel == '2' ? '3' : '2';
        setJumpShift(c.strain);
        c.decided = 1;
        g.callAlertFlags[kAlertReverseBid] = 0;
        g.userCallMeaningA = 0;
        setOurSideGameForcing(1);
    }
}

// Rule 30: Blackwood with a fit for partner's major over their high bid.
bool blackwoodWithFit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.noSuitOfOurs() || g.auctionLetters[3] != c.partner || g.callLevel > '4' ||
        g.combinedPoints <= 18 || c.theirLevel <= '2' || !shortSomewhere() ||
        c.lastLevel <= '2' || c.bidStrain != c.lastStrain || !isMajorLetter(c.bidStrain) ||
        slamAskUnsafe()) {
        return false;
    }
    c.askForAces();
    return true;
}

// Rules 31 and 32: after our side's take-out double, a side suit headed by an honour, or our
// own long suit with a strong hand.
bool afterOurTakeoutDouble(CompetitiveThirdCall& c) {
    if (!ourStrongOpeningMark()) return false;
    // Rule 31: the side suit.
    const char side = firstSideSuitWithHonour();
    if (side != kNoStrain) {
        c.bid('1', side);
        if (side == c.lastStrain) raiseOurHighestSuitBid(c.lastStrain);
        return true;
    }
    // Rule 32: our own suit.
    if (sharedGlobal().bidderPoints > 18 && c.bidSuitLength > 5 && !theirSideBidFlag()) {
        c.bid('1', c.bidStrain);
        return true;
    }
    return false;
}

// Rule 33: game in partner's suit, a slam after our overcall, or the penalty double of their
// high bid.
void gameSlamOrPenaltyDouble(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    // 33.1: a long major after partner's one notrump, uncontested: game in our suit.
    if (points >= 20 && majorSuitIndex(c.longSuit) && c.lastStrain == kNotrumpLetter &&
        c.lastLevel == '1' && c.longLength >= 7 && !theirSideBidFlag()) {
        c.bid('4', c.bidStrain);
        return;
    }
    // 33.2: partner's suit after our overcall, at a level by the combined points.
    if (g.actingLetter == ourSeatMark() && combined >= 21 && g.overcallMark != kUnset &&
        c.bidLevel <= '2' && c.lastSuitLength >= 1 && !theirSideBidFlag()) {
        if (combined >= 28) {
            g.newBidLevel = '6';
        } else if (g.callLevel > '3') {
            g.newBidLevel = '4';
        } else if (rhoPassedSinceMyBid()) {
            g.newBidLevel = '5';
            setOurJumpBid();
        } else {
            g.newBidLevel = '4';
        }
        c.choose(c.lastStrain);
        raiseOurHighestSuitBid(c.lastStrain);
        return;
    }
    // 33.3: over their bid above the three level with a strong hand.
    if (points <= 18 || theirSideBidFlag() || g.callBidder == c.partner ||
        c.theirLevel <= '3') {
        return;
    }
    // 33.3.1: the penalty double with a card in their suit. A double the auction does not
    // allow is no call: the steps below choose instead.
    if (c.lastLevel <= '2' && lengthOf(c.theirStrain) >= 1 && doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        c.finished = 1;
        return;
    }
    // 33.3.2: partner's suit with a fit.
    if (c.lastSuitLength > 3) {
        c.bid('1', c.lastStrain);
        raiseOurHighestSuitBid(c.lastStrain);
        return;
    }
    // 33.3.3: our own long suit.
    if (c.longLength > 5) c.bid('1', c.bidStrain);
}

// Rule 34: Blackwood with a long strong suit and two aces.
bool blackwoodWithLongSuit(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirSuit != kUnset || g.callLevel != '1' || c.lastSuitLength > 2 ||
        c.longCard(1) < kKing || c.longCard(2) < kJack || g.bidderPoints <= 19 ||
        c.longLength <= 6 || c.lastStrain == c.bidStrain || theirSideBidFlag() ||
        playingTricksLongSuit() + c.longLength <= 11 || aceCount() < 2 || slamAskUnsafe()) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastStrain);
    c.askForAces();
    return true;
}

// Rule 35: the strong rebid of a long minor in an uncontested auction.
bool strongLongMinor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (c.theirSuit != kUnset || g.callLevel != '1' || c.lastSuitLength > 2 ||
        c.longLength < 7 || !minorSuitIndex(c.longSuit) || c.longCard(1) < kKing ||
        c.longCard(2) < kJack || g.bidderPoints < 19 || theirSideBidFlag()) {
        return false;
    }
    const std::int32_t combined = g.combinedPoints;
    // 35.1: after partner's one notrump with the queen third: five of our suit.
    if (combined > 21 && c.lastStrain == kNotrumpLetter && c.longCard(3) == kQueen) {
        c.bid('5', c.bidStrain);
        return true;
    }
    // 35.2: a game-forcing jump shift in a side suit, made here. With no suit to show the
    // jump in the long suit of 35.3 stands.
    const bool solid = playingTricksLongSuit() + c.longLength > 10 && c.longCard(3) >= kJack &&
                       firstSideSuitWithHonour() == kNoStrain;
    const bool controls = aceCount() >= 3 && cardOf(suitWithLength(1), 1) == kAce &&
                          aceDoubletonSuit();
    if (combined > 21 && c.lastStrain != kNotrumpLetter && (solid || controls)) {
        const char side = fallbackSuitToBid();
        if (isSuitLetter(side)) {
            std::int32_t steps = 1;
            if (side < c.lastStrain) ++steps;
            g.newBidLevel = levelAboveCall(steps);
            c.strain = side;
            setJumpShift(side);
            setOurSideFlagB();
            const std::size_t before = g.auctionHistory.size();
            makeCall(side);
            if (g.auctionHistory.size() == before) {
                c.passNow();
                return true;
            }
            setOurSideGameForcing(1);
            c.finished = 1;
            return true;
        }
    }
    // 35.3: the jump in our suit.
    c.bid('3', c.bidStrain);
    setOurJumpBid();
    return true;
}

// Rule 36: the jump in a six-card minor over their bid, with their suit stopped.
bool jumpInSixCardMinor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirSuit == kUnset || c.longLength != 6 || !minorSuitIndex(c.longSuit) ||
        g.callLevel != '1' || c.theirStrain == c.lastStrain || c.longCard(2) < kJack ||
        (g.bidderHcp != 16 && g.bidderHcp != 17) || theirSeatMark() == kUnset ||
        c.lastSuitLength > 1 || hasVoid() || !checkTheirTransferOrBrozel(true)) {
        return false;
    }
    c.bid('3', c.longStrain);
    setOurJumpBid();
    return true;
}

}  // namespace

void competitiveStrongRebidRules(CompetitiveThirdCall& c) {
    // Rule 27: two notrump by the range.
    if (twoNotrumpJump(c)) return;
    // Rule 28: the minor with a side major.
    if (minorWithSideMajor(c)) return;
    // Rule 29: the jump shift after the spade preference rule.
    jumpShiftAfterSpadePreference(c);
    // Rule 30: Blackwood with a fit.
    if (c.open() && blackwoodWithFit(c)) return;
    // Rules 31 and 32: after our take-out double.
    if (c.open() && afterOurTakeoutDouble(c)) return;
    // Rule 33: game or slam in partner's suit, or the penalty double.
    if (c.open()) gameSlamOrPenaltyDouble(c);
    // Rule 34: Blackwood with a long strong suit.
    if (c.open() && blackwoodWithLongSuit(c)) return;
    // Rule 35: the strong rebid of a long minor.
    if (c.open() && strongLongMinor(c)) return;
    // Rule 36: the jump in a six-card minor over interference.
    if (c.open()) jumpInSixCardMinor(c);
}
