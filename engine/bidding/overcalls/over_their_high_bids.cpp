#include "engine/bidding/overcalls/over_their_high_bids.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/strong_hand_first_call.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/overcalls/overcall_rules.h"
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
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void takeoutDouble(FirstCallState& s) { decideTakeoutDouble(s.decided); }

// A take-out double that may not come off; without it the opening block decides.
void takeoutDoubleOrOpeningBlock(FirstCallState& s) {
    decideTakeoutDouble(s.decided);
    s.openingBlockNext = !s.decided;
}

// The hand holds at most n cards of the suit named by `strain`.
bool atMost(char strain, std::int32_t n) { return lengthOf(strain) <= n; }

void markSeatUnlessTheirs() {
    if (theirSeatMark() == kUnset) recordOurSeatMark();
}

// The cue bid in their suit, the cheapest, forcing.
// The cue bid and the suit bids of 4.1, 6.3 and 6.7 name a strain but no level: they are made
// at the cheapest legal level in that strain (level '1' here), not at whatever level a rule
// of an earlier call happened to leave behind.
void cueBid(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    s.bid('1', s.theirStrain);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    markSeatUnlessTheirs();
    setOurSideFlagB();
}

// Short in their strain: a void, a singleton, or the bare ace.
bool shortInTheirStrain(const FirstCallState& s) {
    return (suitWithLength(0) == s.theirStrain && hasVoid()) ||
           suitWithLength(1) == s.theirStrain ||
           (lengthOf(s.theirStrain) == 1 && cardOf(s.theirStrain, 1) == kAce);
}

// Rule 1: a long suit headed by the queen or better over their game, short in their suit.
bool longSuitOverTheirGame(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool levelAllows =
        g.callLevel <= '4' || (g.callLevel == '5' && s.longSuitLetter > s.theirStrain);
    const bool overTheirBid =
        (s.theirBidLevel >= '3' && s.longLength >= 7) ||
        (s.theirBidLevel == '2' && s.theirBidStrain != kClubLetter &&
         theirConvention("myTwoWeakBidF") && s.longLength >= 7);
    if (s.decided || !levelAllows || g.bidderHcp < 13 || !isGameContract() || !overTheirBid ||
        longSuitCard(s, 1) < kQueen || !shortInTheirStrain(s) || s.ourCallStrain != kNoStrain) {
        return false;
    }
    // Six with an eight-card suit and the controls at the Advanced level.
    const bool slam = g.levelAdvanced && s.longLength >= 8 && longSuitCard(s, 5) >= kNine &&
                      (aceCount() >= 3 || (hasVoid() && aceCount() >= 2)) && kingCount() >= 2;
    s.bid(slam ? '6' : '1', s.longSuitLetter);
    markSeatUnlessTheirs();
    return true;
}

// Rule 2: doubles and cue bids over their minor pre-empt. True when one was made.
bool overTheirMinorPreempt(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool theirMinor = isMinorLetter(s.theirBidStrain);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // 2.1. Both majors with good tops, balanced.
    if (hcpPlusShape() >= 17 && isBalanced() && g.callLevel <= '4' && theirMinor && spades >= 4 &&
        hearts >= 4 && cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kHeartLetter, 1) >= kQueen &&
        cardOf(kSpadeLetter, 2) >= kTen && cardOf(kHeartLetter, 2) >= kTen) {
        takeoutDoubleOrOpeningBlock(s);
        return true;
    }
    // 2.2. Five-five in the majors with values.
    if (g.combinedPoints >= 19 && s.equalTwoSuitTop == kSpadeLetter && g.callLevel <= '4' &&
        theirMinor && hearts >= 5 && cardOf(kSpadeLetter, 1) >= kQueen &&
        cardOf(kHeartLetter, 1) >= kQueen) {
        takeoutDoubleOrOpeningBlock(s);
        return true;
    }
    // 2.3. A balanced 22: the cue bid with length in their suit, else the double.
    if (g.bidderHcp >= 22 && g.callLevel <= '4' && theirMinor && isBalanced()) {
        if (lengthOf(s.theirStrain) >= 4) {
            cueBid(s);
        } else {
            takeoutDoubleOrOpeningBlock(s);
        }
        return true;
    }
    return false;
}

// Rule 4: the five-four major hands over their major (Advanced level), else the strong-hand
// rules.
void fiveFourMajorRules(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool values = g.levelAdvanced && g.combinedPoints >= 19;
    const bool shortTheirs = workRank(s.theirStrainIndex, 2) == kNoCard;
    // 4.1. Good spades over their four hearts, partner passed.
    if (values && s.longSuit == kSpades && cardOf(kSpadeLetter, 1) >= kQueen &&
        cardOf(kSpadeLetter, 2) >= kTen && isFiveFour() != 0 && g.callLevel == '4' &&
        g.callStrain != kNotrumpLetter && s.theirBidStrain == kHeartLetter && shortTheirs &&
        partnerIsPassedHand()) {
        s.bid('1', kSpadeLetter);
        recordOurSeatMark();
        return;
    }
    // 4.2. Five of the other major headed by the queen: the double.
    const bool otherMajorFive =
        (s.theirBidStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 5 &&
         cardOf(kSpadeLetter, 1) >= kQueen) ||
        (s.theirBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 5 &&
         cardOf(kHeartLetter, 1) >= kQueen);
    if (values && isFiveFour() != 0 && g.callLevel <= '4' && g.callStrain != kNotrumpLetter &&
        otherMajorFive && shortTheirs) {
        takeoutDouble(s);
        return;
    }
    // 4.3. The strong-hand rules.
    firstCallStrongHandRules(s.decided, s.bidStrain);
}

// The current call was made by an opponent: neither partner, nor us, nor doubled.
bool callByOpponent() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter;
}

// Rule 6: the doubles and long suits at the four and five levels.
void highLevelRules(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool theirLevelThree = s.theirBidLevel == '3';
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t tricks = playingTricksLongSuit() + s.longLength;
    const bool shortInCurrent = atMost(g.callStrain, 2);
    const bool twoSuitsOfTheirs = s.theirSavedBidder != kUnset;
    // 6.1. Their four diamonds over their own 3NT: a double with the clubs and the controls.
    if (g.levelAdvanced && g.callLevel == '4' && g.callStrain == kDiamondLetter &&
        s.theirBidStrain == kNotrumpLetter && theirLevelThree &&
        s.theirSavedStrain == kClubLetter && hcp >= 18 && cardOf(kClubLetter, 2) == kKing &&
        aceCount() >= 3 && kingCount() >= 2 && partnerIsPassedHand() && !rhoPassedSinceMyBid() &&
        theirSeatMark() == kUnset) {
        recordDouble();
        recordDoubleOrRedouble();
        recordOurSeatMark();
        s.decided = 1;
        return;
    }
    // 6.2. Void in their four of a minor with a two-suiter and the other suits stopped.
    if (g.callLevel == '4' && s.theirBidLevel == '4' && isMinorLetter(s.theirBidStrain) &&
        theirSeatMark() == kUnset && hcp >= 16 && s.equalTwoSuitTop != '0' && !hasSingleton() &&
        suitWithLength(0) == s.theirBidStrain && stoppedSuitCount(false) == 3) {
        takeoutDouble(s);
        return;
    }
    // 6.3. A seven-card suit with tricks over their weak notrump auction at the four level.
    if (s.theirBidStrain == kNotrumpLetter && s.theirBidLevel == '1' && g.callLevel == '4' &&
        twoSuitsOfTheirs && theirSeatMark() == kUnset && s.longLength >= 7 &&
        g.combinedPoints >= 17 && s.longSuitLetter != s.theirStrain && tricks >= 10 &&
        theirConvention("myT12_14") && !theirConvention("myJTBF")) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 6.4 and 6.5. Both majors over their 3NT after their minor.
    const bool overTheirNotrumpAfterMinor =
        twoSuitsOfTheirs && s.theirBidStrain == kNotrumpLetter && g.levelAdvanced &&
        theirLevelThree && s.theirSavedStrain < kHeartLetter && partnerIsPassedHand() &&
        shortInCurrent && spades >= 4 && hearts >= 4;
    if (overTheirNotrumpAfterMinor && hcp >= 15 && cardOf(kSpadeLetter, 1) >= kQueen &&
        cardOf(kHeartLetter, 1) >= kQueen) {
        takeoutDouble(s);
        return;
    }
    if (overTheirNotrumpAfterMinor && hcpPlusShape() >= 13 && cardOf(kSpadeLetter, 2) >= kJack &&
        cardOf(kHeartLetter, 2) >= kJack) {
        takeoutDouble(s);
        return;
    }
    // 6.6. A five-card major with the king second over their five of a minor.
    const char theirHighest = theirHighestSuitBid();
    if (g.levelAdvanced && g.callLevel == '5' && callByOpponent() &&
        g.callBidder != kRedoubledMark && theirLevelThree &&
        s.theirBidStrain != kNotrumpLetter && s.theirSavedStrain < kHeartLetter &&
        twoSuitsOfTheirs && theirHighest != kNoStrain && theirHighest < kHeartLetter &&
        hcpPlusShape() >= 17 && partnerIsPassedHand() && s.longLength >= 5 &&
        (s.longSuit == kSpades || s.longSuit == kHearts) && longSuitCard(s, 2) == kKing &&
        shortInCurrent) {
        takeoutDouble(s);
        return;
    }
    // 6.7. A six-card suit with ten tricks above their four-level bid.
    const bool shortEnough = shortInCurrent || (checkTheirTransferOrBrozel(true) &&
                                                atMost(g.callStrain, 3));
    if (g.levelAdvanced && g.callLevel == '4' && g.callBidder != partnerLetter() &&
        g.callBidder != kDoubledMark && s.longLength >= 6 &&
        s.theirBidStrain != kNotrumpLetter && tricks >= 10 && s.theirBidLevel == '4' &&
        s.theirBidStrain < s.longSuitLetter && shortEnough) {
        s.bid('1', s.longSuitLetter);
        recordOurSeatMark();
    }
}

}  // namespace

void firstCallOverHighBids(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    // 1. A long suit over their game.
    if (longSuitOverTheirGame(s)) return;
    bool fiveFour = false;
    if (s.theirBidLevel >= '3') {
        // 2. Over their pre-empt: the doubles and cue bids with both majors or a big hand.
        if (overTheirMinorPreempt(s)) return;
        if (s.theirBidLevel == '3') {
            fiveFour = isMajorLetter(s.theirBidStrain) && s.theirSavedLevel == '4' &&
                       s.theirSavedStrain == s.theirBidStrain;
            // A 4-4-4-1 of 22 with the singleton in their suit cue-bids.
            if (!fiveFour && g.bidderHcp >= 22 && g.callLevel <= '5' && notFour441() == 0 &&
                suitWithLength(1) == s.theirBidStrain) {
                cueBid(s);
                return;
            }
        }
    }
    // 3. Their hearts raised to four after their one-heart opening (not over a three-level
    // bid, which goes from rule 2 to rule 5).
    if (s.theirBidLevel != '3') {
        fiveFour = s.theirBidStrain == kHeartLetter && s.theirBidLevel == '1' &&
                   s.theirSavedLevel == '4' && s.theirSavedStrain == kHeartLetter;
    }
    // 4. The five-four major rules; then the closing section or a pass.
    if (fiveFour) {
        fiveFourMajorRules(s);
        return;
    }
    if (s.decided) return;
    // 5. The overcall rules over their four-level bid with partner and our right silent;
    // when they find nothing the opening block decides.
    if (g.callLevel == '4' && s.theirBidLevel == '4' && partnerIsPassedHand() &&
        rhoPassedSinceMyBid() && theirSeatMark() == kUnset) {
        if (overcallRules(s.decided, s.bidStrain)) {
            s.callMade = true;
            return;
        }
        if (s.decided && isStrainChar(s.theirBidStrain)) recordOurSeatMark();
        s.openingBlockNext = !s.decided;
        return;
    }
    // 6. The doubles and long suits at the four and five levels.
    highLevelRules(s);
}
