// The branch of the competitive third call after the strong rebids: a long suit of six or more
// with the values to compete high takes the long-suit branch (notrump with their transfer,
// five of partner's minor, game in partner's major, the slam jump, the jump rebid of our suit
// and the cheapest rebids); any other hand answers partner's notrump or our take-out double
// (rules 39a to 39d).
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Two aces, or one ace with the king of our side's highest suit.
bool acesForSlam() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The long-suit branch: a six-card or longer suit of our last bid, 17 combined points and the
// shape to compete at the three level, over their bid.
bool longSuitBranchApplies(const CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    return c.theirSuit != kUnset &&
           (g.callLevel < '4' || (g.callLevel == '4' && c.lastStrain > g.callStrain)) &&
           theirSavedCallD(2) == kUnset && g.combinedPoints >= 17 && c.bidSuitLength >= 6 &&
           preemptLevelForHand() >= '3';
}

// Steps 9 and 10 of the long-suit branch: the jump rebid of our suit with a strong hand, else
// partner's major, a jump with a good suit, or the cheapest rebid.
void jumpOrCheapestRebid(CompetitiveThirdCall& c, char ourStrain) {
    AGlobal& g = sharedGlobal();
    const bool partnersBid = g.callBidder == c.partner;
    // Step 9: the jump rebid of our suit.
    if (((!c.noSuitOfOurs() && g.combinedPoints > 18) || g.bidderPoints > 18) &&
        ourStrain != kNotrumpLetter &&
        (g.callLevel == '1' || g.callLevel == '2' ||
         (g.callLevel == '3' && !partnersBid && g.callStrain < ourStrain))) {
        const bool threeOverTheirTwo = !partnersBid && g.callLevel == '2' && g.bidderHcp >= 16 &&
                                       ourStrain <= kDiamondLetter && !hasVoid();
        g.newBidLevel = g.callLevel == '1' || threeOverTheirTwo ? '3' : '4';
        if (partnersBid || g.callLevel != '2' || ourStrain >= g.callStrain) setOurJumpBid();
        c.specialCall = 1;
        return;
    }
    // Step 10.1: partner's major with four cards when our side has named no suit.
    if (c.noSuitOfOurs() && partnersBid && g.actingLetter == ourSeatMark() && c.longLength <= 6 &&
        isMajorLetter(c.lastStrain) && c.bidStrain <= kDiamondLetter && c.lastSuitLength > 3) {
        if (g.combinedPoints < 13) {
            c.passNow();
            return;
        }
        g.newBidLevel = '1';
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
        return;
    }
    // Step 10.2: after partner's one-level call, partner's major or the jump in our suit.
    if (c.lastLevel == '1' && g.callLevel == '1') {
        if (isMajorLetter(c.lastStrain) && ourStrain <= kDiamondLetter && c.lastSuitLength > 3 &&
            c.longLength <= 6) {
            c.strain = c.lastStrain;
            raiseOurHighestSuitBid(c.lastStrain);
            if (g.combinedPoints < 16) return;
            g.newBidLevel = '3';
            setOurJumpBid();
            c.specialCall = 1;
            return;
        }
        if (ourStrain < c.lastStrain) {
            g.newBidLevel = '3';
            setOurJumpBid();
            c.specialCall = 1;
            return;
        }
    }
    // Step 10.3: after partner's two-level call, game with a long suit headed by the queen
    // and the ten.
    if (c.lastLevel == '2' && !c.noSuitOfOurs() && c.lastSuitLength > 6 &&
        c.lastCallCard(1) >= kQueen && c.lastCallCard(2) >= kTen) {
        g.newBidLevel = c.agreed < kHeartLetter ? '5' : '4';
        setOurJumpBid();
        c.specialCall = 1;
        return;
    }
    // Step 10.4: the cheapest rebid, or their suit raised when it is partner's major.
    if (isMajorLetter(c.lastStrain) && c.lastLevel == '1' && ourStrain <= kDiamondLetter &&
        c.lastSuitLength >= 4 && g.callLevel <= '2' && c.lastStrain == c.theirSuit &&
        !partnersBid && g.combinedPoints >= 16) {
        c.strain = c.theirSuit;
        raiseOurHighestSuitBid(c.theirSuit);
        return;
    }
    g.newBidLevel = '1';
}

// The long-suit branch; it always decides (or passes at step 10.1).
void longSuitBranch(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const bool theyBid = c.theirLevel != kUnset;
    char ourStrain = c.bidStrain;
    // Step 1: notrump over their transfer with their suit and an unbid suit stopped.
    if (g.callLevel == '3' && theyBid && checkTheirTransferOrBrozel(true) &&
        isMinorLetter(c.bidStrain) && c.lastStrain > kDiamondLetter &&
        firstUnbidSuitWithStopper() != '0') {
        ourStrain = kNotrumpLetter;
    }
    // Step 2: five of partner's minor, made here, with our major and their suit open.
    if (g.callLevel == '3' && theyBid && !checkTheirTransferOrBrozel(true) &&
        isMajorLetter(c.bidStrain) && c.lastStrain <= kDiamondLetter && c.lastSuitLength > 4 &&
        c.lastCallCard(1) >= kTen) {
        g.newBidLevel = '5';
        setOurJumpBid();
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
        c.decided = 1;
        const std::size_t before = g.auctionHistory.size();
        makeCall(c.strain);
        if (g.auctionHistory.size() == before) {
            c.passNow();
            return;
        }
        c.finished = 1;
        return;
    }
    // Step 3: our own suit, or notrump from step 1.
    c.strain = ourStrain;
    c.decided = 1;
    // Step 4: game in partner's major with four cards.
    if (ourStrain < c.lastStrain && isMajorLetter(c.lastStrain) && c.lastSuitLength >= 4 &&
        c.theirLevel >= '2') {
        g.newBidLevel = '4';
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
        if (g.callLevel <= '3') setOurJumpBid();
        return;
    }
    if (g.callLevel == '3') {
        // Step 5.1: six of our suit over partner's bid of their suit, with the aces, a void
        // and their suit controlled.
        const Rank theirCard = cardOf(c.theirStrain, 1);
        if (g.combinedPoints > 18 && g.callBidder == c.partner && c.bidSuitLength > 7 &&
            playingTricksLongSuit() + c.longLength > 10 && c.lastStrain == c.theirSuit &&
            c.agreed > kClubLetter && acesForSlam() && hasVoid() &&
            (theirCard == kNoCard || theirCard == kAce)) {
            g.newBidLevel = '6';
            return;
        }
        // Step 5.2: four of our major.
        if (isMajorLetter(c.bidStrain)) {
            g.newBidLevel = '4';
            return;
        }
    }
    // Step 6: partner's suit raised when our side has named no suit.
    if (c.noSuitOfOurs() && g.combinedPoints > 14 && g.actingLetter == ourSeatMark() &&
        c.longLength <= 6 && c.lastLevel > '2' && c.bidStrain <= kDiamondLetter &&
        (c.lastSuitLength > 2 || (c.lastSuitLength == 2 && c.lastCallCard(2) >= kTen))) {
        if (g.combinedPoints > 17 && c.lastStrain <= kDiamondLetter) g.newBidLevel = '5';
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
        return;
    }
    // Step 7: five of our minor when neither side has jumped against us.
    if (g.callLevel == '3' && isMinorLetter(c.bidStrain) && ourStrain != kNotrumpLetter &&
        !eitherOpponentMadeJumpShift() && !theirSideMadeJumpBid()) {
        g.newBidLevel = '5';
        return;
    }
    // Step 8: three notrump with every suit stopped after partner's notrump.
    if (g.callLevel <= '3' && g.bidderPoints >= 19 && c.stoppersHeld == 4 &&
        c.lastStrain == kNotrumpLetter && c.longLength <= 6 && isMinorLetter(c.bidStrain)) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    jumpOrCheapestRebid(c, ourStrain);
}

// Rule 39a: a new suit by the take-out answer after partner's notrump, forcing when it
// reverses.
bool newSuitAfterPartnersNotrump(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 19 || c.lastStrain != kNotrumpLetter) return false;
    char answer = c.strain;
    if (takeoutDoubleResponse(c.bidStrain, answer) == 0) return false;
    c.strain = answer;
    c.decided = 1;
    if (answer != kNoStrain && answer > c.bidStrain &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < answer))) {
        g.newBidLevel = g.callLevel == '1' ? '2' : '1';
        if (ourSavedCallA(1) == '2') setOurSideGameForcing(1);
        c.specialCall = 1;
        g.userCallMeaningA = 1;
        raiseAlert(g.alertReverse, kAlertReverseBid);
    }
    return true;
}

// Rule 39b: the jump rebid of a six-card suit after our take-out double.
bool jumpAfterOurDouble(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints <= 18 || c.lastStrain != kNoStrain || g.callLevel > '2' ||
        c.theirSuit == kUnset || g.callBidder == c.partner || c.longLength <= 5) {
        return false;
    }
    raiseTwoLevels();
    setOurJumpBid();
    c.strain = c.longStrain;
    c.decided = 1;
    c.specialCall = 1;
    return true;
}

// Rule 39c: a minimum opposite a passed partner whose bid stands, with a weak long suit.
bool passOppositePassedPartner(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!partnerIsPassedHand() || c.noSuitOfOurs() || g.combinedPoints >= 19 ||
        g.callBidder != c.partner || g.actingLetter != ourSeatMark() || c.longSuit == 0 ||
        c.longCard(2) > kNine) {
        return false;
    }
    c.passNow();
    return true;
}

// The other major a doubleton or shorter headed by the jack, queen or king.
bool shortHonourIn(char strain) {
    const Rank top = cardOf(strain, 1);
    return lengthOf(strain) <= 2 && top >= kJack && top <= kKing;
}

// Rule 39d: at the Advanced level, a sixteen-point major hand with a short honour in the other
// major passes their interference.
bool passWithShortHonourInOtherMajor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || c.longLength > 5 || !isMajorLetter(c.agreed) ||
        g.bidderPoints != 16 || !theirSideBidFlag() || c.savedCaller != kUnset) {
        return false;
    }
    if ((c.bidStrain == kHeartLetter && shortHonourIn(kSpadeLetter)) ||
        (c.bidStrain == kSpadeLetter && shortHonourIn(kHeartLetter))) {
        c.passNow();
        return true;
    }
    return false;
}

}  // namespace

void competitiveBranchRules(CompetitiveThirdCall& c) {
    // The long-suit branch.
    if (longSuitBranchApplies(c)) {
        longSuitBranch(c);
        return;
    }
    // Rule 39a: the new suit after partner's notrump.
    if (newSuitAfterPartnersNotrump(c)) return;
    // Rule 39b: the jump rebid after our double.
    if (jumpAfterOurDouble(c)) return;
    // Rule 39c: the pass opposite a passed partner.
    if (passOppositePassedPartner(c)) return;
    // Rule 39d: the pass with a short honour in the other major.
    passWithShortHonourInOtherMajor(c);
}
