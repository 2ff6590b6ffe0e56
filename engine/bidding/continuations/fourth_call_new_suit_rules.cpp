// The fourth call's answers to partner's new suit, notrump or raise, steps 30 to 40: notrump
// or a raise over partner's notrump or jump shift, the passes of a weak or unsuitable hand, the
// Lebensohl relay, the answers to partner's notrump, the raise or notrump after our own
// notrump, notrump with their suit stopped, and the passes that respect partner's negative
// double. The steps after them (41 on) live in files of their own.

#include <cstdint>

#include "engine/bidding/continuations/fourth_call_slam_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/types.h"

namespace {

// Step 33: the Lebensohl relay. Over their two-level suit (not clubs) our 2NT asked partner
// for 3C: pass with clubs, name our own long suit, or (no single long suit, short clubs) bid
// clubs when the 3C still stands as partner's call. False when the relay is not in play.
bool lebensohlRelay(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirStrain == kClubLetter || !ourConvention("myLebensohlF") || c.theirLevel != '2' ||
        !ourSideBidFlag() || c.lastCall[kCallLevel] != '3' ||
        c.lastCall[kCallStrain] != kClubLetter || c.ourA[kCallLevel] != '2' ||
        c.ourA[kCallStrain] != kNotrumpLetter) {
        return false;
    }
    const bool noLongSuit = c.longSuit == 0;
    if (c.longStrain == kClubLetter || (noLongSuit && lengthOf(kClubLetter) >= 4)) {
        fourthCallPass();
    } else if (noLongSuit) {
        if (g.callBidder != partnerLetter()) {
            fourthCallPass();
        } else {
            fourthCallBid('1', kClubLetter);
        }
    } else {
        fourthCallBid('1', c.longStrain);
    }
    return true;
}

// Step 34: the hands that leave partner's call: their notrump over a suit of theirs, a weak
// hand opposite a passed partner's own call, and a flat minimum with nothing to add.
bool passWithNothingToAdd(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirStrain == kNotrumpLetter && theirHighestSuitBid() != kNoStrain) return true;
    if (partnerIsPassedHand() && g.combinedPoints < 12 && g.callBidder == partnerLetter()) {
        return true;
    }
    return c.lastCall[kCallLetter] == g.auctionCharC && g.bidderHcp < 9 && isBalanced() &&
           (c.ourHighest != kNoStrain || c.callSuitLength < 4 || g.bidderExtraPoints < 2) &&
           (!checkTheirTransferOrBrozel(false) || g.bidderHcp < 7 ||
            c.theirABidder != kUnset || c.callSuitLength >= 3 || g.callLevel > '2');
}

// Step 35.5: a hand of fewer than 6 HCP over partner's notrump. A six-card major with its
// third card the nine or better is bid after partner's jump shift (at the four level with
// seven cards or some values); otherwise our own first suit again with 5 points and shape, or
// a pass.
void weakHandOverPartnersNotrump(const FourthCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const bool worthAnswering =
        c.ourA[kCallLetter] != c.ourBid[kCallLetter] &&
        (c.lastCall[kCallLevel] > '2' ||
         ((c.theirStrain == kClubLetter || !ourSideFlagF()) && g.redoublerLetter == kUnset) ||
         g.bidderPoints >= 6 || c.longLength >= 6);
    if (!worthAnswering) {
        fourthCallPass();
        return;
    }
    if (c.longSuit <= kHearts && c.longLength >= 6 && cardOf(c.longStrain, 3) >= kNine &&
        g.callLevel < '4' && partnerMadeJumpShift()) {
        if ((g.bidderPoints >= 4 && c.longLength >= 7) ||
            (g.combinedPoints >= 4 && g.auctionCharC == partnerLetter())) {
            g.newBidLevel = '4';
        }
        g.bidDecidedFlag = 1;
        fourthCallBid(c.longStrain);
        return;
    }
    // Our first call a double or a pass names no suit to bid again: the pass below.
    if (g.bidderPoints >= 5 && namesStrain(c.ourA[kCallStrain]) &&
        (g.bidderHcp >= 6 || c.longLength >= 5 || equalTwoSuiterTopSuit() != '0')) {
        char strain = c.ourA[kCallStrain];
        if (g.callLevel < '4' && partnerMadeJumpShift() && c.lastCall[kCallLevel] == '2') {
            g.newBidLevel = '4';
            // Exactly 5 HCP: notrump rather than our suit at the four level.
            if (g.bidderHcp == 5) strain = kNotrumpLetter;
        }
        fourthCallBid(strain);
        return;
    }
    fourthCallPass();
}

// Step 35: partner bid notrump. Every path makes a call.
void answerPartnersNotrump(const FourthCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    // 35.1 An equal two-suiter headed by their suit, and little strength: pass.
    if (twoSuiterTop == c.theirStrain && g.bidderHcp < 6) {
        fourthCallPass();
        return;
    }
    // 35.2 Our 1NT, no overcall on the way, their suit doubly stopped and no void: notrump.
    if (c.ourA[kCallLevel] == '1' && c.ourA[kCallStrain] == kNotrumpLetter && g.callLevel < '3' &&
        c.theirABidder == kUnset && checkTheirJacobyTransfer(true) && !hasVoid()) {
        fourthCallBid(kNotrumpLetter);
        return;
    }
    // 35.3 An equal two-suiter: its other suit, strong.
    if (twoSuiterTop != '0') {
        setOurSideFlagB();
        fourthCallBid(otherFourCardSuitOfTwoSuiter());
        return;
    }
    // 35.4 Partner's two-level notrump: a passed hand with a suit bid and few points passes;
    // an unbalanced hand below 11 HCP names a good unbid suit, strong.
    if (c.lastCall[kCallLevel] == '2') {
        if (g.bidderPoints < 9 && isPassedHand() && isSuitLetter(c.ourBid[kCallStrain])) {
            fourthCallPass();
            return;
        }
        if (g.bidderHcp < 11 && !isBalanced()) {
            const char unbid = unbidSuitFiveOrGoodFour();
            if (unbid != kNoStrain && unbid != c.theirStrain) {
                setOurSideFlagB();
                fourthCallBid(unbid);
                return;
            }
        }
    }
    // 35.5 Fewer than 6 HCP.
    if (g.bidderHcp < 6) {
        weakHandOverPartnersNotrump(c);
        return;
    }
    // 35.6 Notrump, or a good six-card suit with 10 combined; over partner's one-level
    // notrump at the one level, the jump to the three level.
    char strain = kNotrumpLetter;
    if (c.longLength >= 6 && g.callLevel <= '3' && cardOf(c.longStrain, 2) >= kTen &&
        g.combinedPoints >= 10) {
        strain = c.longStrain;
    } else {
        clearOurSideFlagB();
    }
    if (c.lastCall[kCallLevel] == '1' && g.callLevel == '1') g.newBidLevel = '3';
    fourthCallBid(strain);
}

// Step 40: partner's negative double, or a competitive auction where partner's suit needs no
// more from us: pass.
bool passPartnersNegativeDouble(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = c.lastCall[kCallStrain];
    const char ourBidStrain = c.ourBid[kCallStrain];
    // 40.1 Without negative doubles: a passed hand facing partner's minor bid (or his
    // double), with few points over their three-level bid.
    if (!ourConvention("myNegDblF") && c.ourBid[kCallLetter] == partnerLetter() &&
        (isMinorLetter(ourBidStrain) || !isStrainChar(ourBidStrain)) && isPassedHand() &&
        g.bidderPoints < 10 && majorOrNotrump(partnerStrain) && c.callSuitLength >= 3 &&
        c.theirLevel >= '3') {
        return true;
    }
    // 40.2 Our first call in their suit, no suit agreed, their notrump over the one level and
    // an opponent's call now: short of partner's suit and of values.
    if (c.ourHighest == kNoStrain && isSuitLetter(c.ourA[kCallStrain]) &&
        c.ourA[kCallStrain] == c.theirStrain && c.callSuitLength < 4 && g.combinedPoints < 14 &&
        g.callBidder != partnerLetter() && theirSavedCallD(kCallLevel) > '1' &&
        theirSavedCallD(kCallStrain) == kNotrumpLetter) {
        return true;
    }
    // 40.3 Our double first, partner's minor over their suit: fewer than six trumps and
    // values short of a game try.
    return c.ourHighest != kNoStrain && c.ourA[kCallLetter] == kDoubledMark &&
           c.callSuitLength < 6 && g.combinedPoints < 14 && g.callBidder == partnerLetter() &&
           isMinorLetter(g.callStrain) && theirHighestSuitBid() != kNoStrain;
}

}  // namespace

bool answerPartnersNewSuitOrRaise(const FourthCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const char partnerStrain = c.lastCall[kCallStrain];
    const bool partnersCall = c.lastCall[kCallLetter] == partnerLetter();
    // Step 30: partner's notrump below the three level, no overcall on the way, a flat hand of
    // 4 HCP or more with a king or ace heading its doubleton: notrump.
    const char doubleton = doubletonSuitChar();
    if (g.callLevel < '3' && partnersCall && g.bidderHcp >= 4 && partnerStrain == kNotrumpLetter &&
        c.theirABidder == kUnset && c.longLength < 5 && !hasVoid() && !hasSingleton() &&
        isStrainChar(doubleton) && cardOf(doubleton, 1) >= kKing) {
        fourthCallBid(kNotrumpLetter);
        return true;
    }
    // Step 31: partner's jump shift below the four level over their low call A, two cards of
    // partner's suit and no long suit of our own: a raise.
    if (g.callLevel < '4' && partnersCall && g.combinedPoints >= 6 &&
        partnerStrain != kNotrumpLetter && theirSavedCallA(kCallLevel) < '3' && c.longLength < 5 &&
        partnerMadeJumpShift() && c.callSuitLength >= 2) {
        raisePartner(c);
        return true;
    }
    // Step 32: the last call is not partner's, or partner's notrump over a silent opponent
    // finds a weak hand without a long suit: pass.
    if (!partnersCall || (g.bidderHcp < 6 && partnerStrain == kNotrumpLetter &&
                          c.theirABidder == kUnset && c.longLength < 5)) {
        fourthCallPass();
        return true;
    }
    // Step 33: from here every call is a decided one; the Lebensohl relay.
    g.bidDecidedFlag = 1;
    if (lebensohlRelay(c)) return true;
    // Step 34: nothing to add to partner's call.
    if (passWithNothingToAdd(c)) {
        fourthCallPass();
        return true;
    }
    // Step 35: partner bid notrump.
    if (partnerStrain == kNotrumpLetter) {
        answerPartnersNotrump(c);
        return true;
    }
    // Step 36: partner's suit after our notrump: a raise with three cards; 3NT with two and
    // 18 HCP unless partner is a passed hand.
    if (c.ourA[kCallStrain] == kNotrumpLetter) {
        if (c.callSuitLength >= 3) {
            raisePartnerAt(c, '1');
            return true;
        }
        if (c.callSuitLength == 2 && g.bidderHcp >= 18 && !partnerIsPassedHand()) {
            fourthCallBid('3', kNotrumpLetter);
            return true;
        }
    }
    // Step 37: our first call in their suit, a balanced 13 HCP with their suit stopped and no
    // long suit: 2NT.
    const char theirSideStrain = theirLastBidStrain();
    const bool stopped = checkTheirTransferOrBrozel(false);
    if (g.bidderHcp >= 13 && c.longLength <= 4 && g.callLevel < '3' &&
        isSuitLetter(c.ourA[kCallStrain]) && c.ourA[kCallStrain] == theirSideStrain && stopped &&
        isBalanced()) {
        fourthCallBid('2', kNotrumpLetter);
        return true;
    }
    // Step 38: partner named their suit: 3NT with it stopped and a balanced hand; without the
    // stopper, the answer as to a take-out call.
    if (partnerStrain == theirSideStrain && isBalanced()) {
        if (g.callLevel <= '3' && stopped) {
            fourthCallBid('3', kNotrumpLetter);
            return true;
        }
        if (g.callLevel < '4' && !stopped) {
            answerPartnersTakeoutCall(c);
            return true;
        }
    }
    // Step 39: partner's suit bid again over their three-level call in a lower strain, no
    // higher than partner's own level: pass.
    const char theirDLevel = theirSavedCallD(kCallLevel);
    if (c.ourHighest != kNoStrain && g.callBidder == partnerLetter() && theirDLevel > '2' &&
        theirSavedCallD(kCallStrain) < partnerStrain && theirDLevel <= c.lastCall[kCallLevel]) {
        fourthCallPass();
        return true;
    }
    // Step 40: partner's negative double respected.
    if (passPartnersNegativeDouble(c)) {
        fourthCallPass();
        return true;
    }
    // Step 41: our first call in their suit, below game.
    if (answerAfterOurCallInTheirSuit(c)) return true;
    // Steps 42 to 48: the other cases.
    answerPartnersSuitOtherCases(c);
    return true;
}
