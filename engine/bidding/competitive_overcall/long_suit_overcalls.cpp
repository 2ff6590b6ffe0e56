#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/slam/big_hand_jump_rule.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool someSuitOfLength(std::int32_t length) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.workSuitLengths[suit] >= length) return true;
    }
    return false;
}

void clearPreemptMark() {
    AGlobal& g = sharedGlobal();
    g.overcallMark = kUnset;
    g.callAlertFlags[kAlertPreemptiveBid] = 0;
}

// A weak jump overcall this seat had proposed is taken back.
void clearOwnWeakJump() {
    AGlobal& g = sharedGlobal();
    if (g.weakJumpOvercallLetter() != g.actingLetter) return;
    g.callAlertFlags[kAlertWeakJumpOvercall] = 0;
    g.weakJumpOvercallLetter() = kUnset;
    clearJumpShift();
}

// The long suit's bid stands as our side's first bid when it is our first call.
void bidAsFirstCall(char strain) {
    AGlobal& g = sharedGlobal();
    makeCall(strain);
    recordOurSeatMark();
    if (ourStage() == 1) {
        recordOurLastBid();
        g.lastCallerLetter = g.actingLetter;
    }
}

// The proposal step is reached at once for a limited hand opposite a passed partner; otherwise
// only with a huge suit and shortness in theirs, or over their two-level opening by agreement.
bool proposalOpen(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints >= 4 && partnerIsPassedHand() &&
        (g.bidderPoints <= 15 ||
         (g.bidderPoints <= 18 && (lengthOf(kSpadeLetter) >= 7 || lengthOf(kHeartLetter) >= 7)))) {
        return true;
    }
    // 1. A very long suit with shortness in theirs.
    if (s.longLength >= 8 &&
        (s.theirBidStrain == suitWithLength(0) || s.theirBidStrain == suitWithLength(1))) {
        return true;
    }
    // 2. Too weak for the rest.
    if (g.bidderPoints < 4) return false;
    // 3. Over their two-level opening by agreement.
    return s.theirBidLevel == '2' &&
           ((ourConvention("myTwoWeakBidF") && s.theirBidStrain == kClubLetter) ||
            ourConvention("myTwoStrongBidF"));
}

// The two-suiter's strain for a passed partner: over their one-level second suit, a side suit
// with the ten to back a 10-point hand instead.
char passedPartnerTwoSuiterStrain(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || s.twoSuiterSuit != s.theirSavedStrain) return s.twoSuiterSuit;
    const char other = firstOtherSuitWithTen();
    if (other != '0' && other != s.theirBidStrain && cardOf(other, 2) >= kTen &&
        g.bidderHcp >= 10) {
        return other;
    }
    return s.twoSuiterSuit;
}

bool passedPartnerTwoSuiterFits(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (!partnerIsPassedHand() || s.twoSuiterSuit == '0' || s.theirSavedBidder == kUnset) {
        return false;
    }
    if (g.callLevel == '1') return true;
    if (g.callLevel == '2') return g.callStrain < s.twoSuiterSuit && g.bidderHcp >= 9;
    return g.callLevel == '3' && g.callStrain < s.twoSuiterSuit && g.bidderHcp >= 11 &&
           cardOf(s.twoSuiterSuit, 2) >= kTen;
}

}  // namespace

void overTheirThreeLevelPreempt(OvercallLocals& s) {
    // 1.1 A very strong hand may jump, cue-bid, bid notrump or ask for the double.
    bigHandJumpRule(s.decided, s.bidStrain);
    // 1.2 The double the big-hand rules asked for.
    if (sharedGlobal().doubleMark) {
        doubleTheirBid();
        return;
    }
    // 1.3 Double with values, a fit for partner's major or the unbid suits, and shortness in
    // theirs.
    const bool fit = otherMajorFourCards() || holdsFourInUnbidMajor();
    const bool shortInTheirs =
        (holdsBothUnbidSuits() && workRank(s.theirStrainIndex, 3) == kNoCard) ||
        (workRank(s.theirStrainIndex, 2) == kNoCard && notFour441() == 0);
    if (hcpPlusShape() > 15 && fit && shortInTheirs) {
        doubleTheirBid();
        return;
    }
    // 1.4 Nothing chosen: pass their pre-empt.
    if (!s.decided) {
        passWithKeepMark();
        return;
    }
    // 1.5 The big-hand bid, at the level it chose.
    bidWithMark(s.bidStrain);
}

bool longSuitOvercall(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    if (!someSuitOfLength(6) || hasTwoSideSuitControls()) return false;
    if (!proposalOpen(s)) return false;

    Flag preempt = 0;
    chooseOvercall(0, s.bidStrain, s.decided, preempt);
    const bool proposed = s.decided && s.bidStrain != kNoStrain;
    const bool theyAreMarked = g.callLevel <= '2' && theirSeatMark() != kUnset;

    // 2.1 A six-card suit over their marked low bid: a simple overcall, not a pre-empt.
    if (proposed && theyAreMarked && s.longLength <= 6) {
        clearPreemptMark();
        g.newBidLevel = '1';
        bidMarkAfter(s.bidStrain);
        return true;
    }
    // 2.2 A seven-card suit after their right-hand seat passed our bid: the proposed level,
    // a three-level call no longer pre-emptive.
    if (proposed && theyAreMarked && s.longLength >= 7 && rhoPassedSinceMyBid()) {
        if (g.newBidLevel == '3') clearPreemptMark();
        bidMarkAfter(s.bidStrain);
        return true;
    }
    // 2.3 A seven-card suit over their single bid, or high over their two-level lower suit.
    if (someSuitOfLength(7) && proposed &&
        (s.theirSavedLevel < '2' ||
         (s.theirSavedLevel == '2' && s.theirSavedStrain < s.bidStrain && g.newBidLevel > '3'))) {
        bidAsFirstCall(s.bidStrain);
        return true;
    }
    // 2.4 An eight-card suit of our own opposite a passed partner: a pre-empt at the three
    // level, the four level with the king second.
    if (someSuitOfLength(8) && s.bidStrain != kNoStrain && s.theirSavedLevel != kUnset &&
        partnerIsPassedHand() && s.bidStrain != s.theirBidStrain &&
        s.bidStrain != s.theirSavedStrain) {
        g.newBidLevel = workRank(s.longSuit, 2) == kKing ? '4' : '3';
        makeCall(s.bidStrain);
        recordOurSeatMark();
        if (ourStage() == 1) {
            recordOurLastBid();
            g.lastCallerLetter = g.actingLetter;
            if (s.theirSavedLevel <= '2') {
                g.overcallMark = g.actingLetter;
                g.callAlertFlags[kAlertPreemptiveBid] = 1;
            }
        }
        return true;
    }
    // 2.5 A weak three-level proposal in a new suit after their two suits is withdrawn.
    if (s.decided && s.bidStrain != s.theirBidStrain && s.bidStrain != s.theirSavedStrain &&
        isStrainChar(s.theirSavedStrain) && g.newBidLevel == '3' && g.bidderHcp < 12) {
        clearPreemptMark();
        s.decided = 0;
        clearOwnWeakJump();
        return false;
    }
    // 2.6 A proposal in a suit they have bid is never made: pass.
    if (s.decided && (s.bidStrain == s.theirBidStrain || s.bidStrain == s.theirSavedStrain ||
                      s.bidStrain == s.theirSavedDStrain)) {
        clearPreemptMark();
        passAndMark(s.passMade);
        clearOwnWeakJump();
        return true;
    }
    // 2.7 A single jump is an ordinary jump overcall, not a pre-empt.
    if (s.decided && g.newBidLevel == g.callLevel + 1) {
        clearPreemptMark();
        bidMarkAfter(s.bidStrain);
        return true;
    }
    // 2.8 Both minors over their two majors, not vulnerable: the unusual notrump.
    if (g.combinedPoints >= 18 && g.callLevel <= '2' && s.theirBidStrain == kSpadeLetter &&
        s.theirSavedStrain == kHeartLetter && cardOf(kClubLetter, 5) != kNoCard &&
        cardOf(kDiamondLetter, 5) != kNoCard &&
        (s.twoSuiterSuit != '0' || s.equalTwoSuitTop != '0') &&
        g.auctionCharC != g.actingLetter && g.bidderExtraPoints >= 2 && !s.weVulnerable &&
        michaelsOrNtDefence(1)) {
        unusualNotrumpBid();
        return true;
    }
    // 2.9 A two-suiter opposite a passed partner after their two calls: the cheapest bid.
    if (passedPartnerTwoSuiterFits(s)) {
        g.newBidLevel = '1';
        bidMarkAfter(passedPartnerTwoSuiterStrain(s));
        return true;
    }
    // 2.10 No proposal: the later groups decide.
    if (!s.decided) return false;
    // 2.11 The proposal as made.
    bidMarkAfter(s.bidStrain);
    return true;
}
