// The fourth call's steps 42 to 48, over partner's suit when our first call was not in the
// opponents' suit below game: the simple and game raises, the routes after our jump bid or
// partner's jump shift, the answers after our strong-bid mark (steps 45.2 and 46), the quiet
// auctions (steps 45.3 and 47), and the strong ones with a good losing-trick count (step 48).

#include <cstdint>

#include "engine/bidding/continuations/fourth_call_slam_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The values steps 42 to 48 share.
struct RaiseTerms {
    char partnerStrain = kNoStrain;
    bool partnersSuitIsTheirs = false;  // F: partner's strain is their last bid's strain
    std::int32_t supportValue = 0;      // HCP and shortness outside partner's suit
    // Three cards or more in partner's suit, or two headed by the jack.
    bool threeOrJackTwo = false;
};

RaiseTerms readRaiseTerms(const FourthCallSlam& c) {
    RaiseTerms t;
    t.partnerStrain = c.lastCall[kCallStrain];
    t.partnersSuitIsTheirs = t.partnerStrain == c.theirStrain;
    t.supportValue = sharedGlobal().bidderHcp + shortnessPointsOutsideOurSuit();
    t.threeOrJackTwo = c.callSuitLength >= 3 ||
                       (c.callSuitLength == 2 && cardOf(t.partnerStrain, 1) >= kJack);
    return t;
}

// Our first call was not in their strain.
bool ourCallAOutsideTheirs(const FourthCallSlam& c) {
    return c.ourA[kCallStrain] != c.theirStrain;
}

// Step 42 (with no suit agreed): the raise to game after partner's jump shift with a weak
// three-card fit, and the competitive raise over a passed right-hand opponent. True when a
// call was made.
bool raiseWithNoSuitAgreed(const FourthCallSlam& c, const RaiseTerms& t) {
    const AGlobal& g = sharedGlobal();
    // 42.1 Partner's jump shift, three cards and at most 7 HCP: game.
    if (g.callLevel <= '3' && partnerMadeJumpShift() && ourCallAOutsideTheirs(c) &&
        majorOrNotrump(t.partnerStrain) && g.bidderHcp <= 7 && g.combinedPoints >= 6 &&
        c.callSuitLength == 3) {
        raisePartnerAt(c, '4');
        return true;
    }
    // 42.2 A fair losing-trick count and a passed right-hand opponent: the simple raise below
    // the three level with 7 combined, otherwise a pass.
    if (ourCallAOutsideTheirs(c) && c.losers < 21 && !t.partnersSuitIsTheirs &&
        majorOrNotrump(t.partnerStrain) && g.callLevel > '1' && g.combinedPoints < 10 &&
        rhoIsPassedHand() && t.threeOrJackTwo && !partnerMadeJumpShift()) {
        if (g.callLevel < '3' && g.combinedPoints >= 7) {
            raisePartnerAt(c, '1');
        } else {
            fourthCallPass();
        }
        return true;
    }
    return false;
}

// Step 46, after our strong-bid mark was cleared (step 45.2). Ends the turn.
void afterOurStrongBidMark(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = c.lastCall[kCallStrain];
    const char theirSideStrain = theirLastBidStrain();
    // 46.1 Partner's minor at the Advanced level, fewer than four trumps.
    if (isMinorLetter(partnerStrain) && !isGameContract() && g.levelAdvanced &&
        c.callSuitLength < 4) {
        // After our weak two in their major: three cards or more to the jack of the other
        // major.
        if (ourConvention("myTwoWeakBidF") && c.ourA[kCallStrain] == c.theirStrain) {
            if (c.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 3 &&
                cardOf(kSpadeLetter, 1) >= kJack) {
                fourthCallBid('1', kSpadeLetter);
                return;
            }
            if (c.theirStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 3 &&
                cardOf(kHeartLetter, 1) >= kJack) {
                fourthCallBid('1', kHeartLetter);
                return;
            }
        }
        // Three trumps outside their strains: a raise with their suit doubly stopped, a higher
        // level or an unbalanced hand; otherwise the cue bid.
        if (c.callSuitLength >= 3 && partnerStrain != theirSideStrain &&
            c.ourA[kCallStrain] != c.theirStrain) {
            if (checkTheirJacobyTransfer(false) ||
                (g.callLevel > '2' && !(g.callLevel == '3' && theirSideStrain > g.callStrain)) ||
                !isBalanced()) {
                raisePartnerAt(c, '1');
            } else {
                sharedGlobal().newBidLevel = '1';
                fourthCallCueBid();
            }
            return;
        }
    }
    // 46.2 A long suit of six or more.
    if (c.longLength >= 6) {
        // Five cards or more in each major (with the six-card suit: six-five) over their
        // one-level minor with 10 points and shortness.
        if (isMinorLetter(theirSideStrain) && isMinorLetter(c.theirStrain) &&
            lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) >= 5 && c.theirLevel == '1' &&
            g.bidderPoints + shortnessPointsAgainstTheirSuits() >= 10) {
            const char choice = c.ourA[kCallStrain] == kSpadeLetter ? kHeartLetter : kSpadeLetter;
            if (lengthOf(choice) >= 5 && lengthOf(c.theirStrain) <= 1) {
                if (g.callLevel == '3' && choice > g.callStrain) setJumpShift(choice);
                raiseOurHighestSuitBid(choice);
                fourthCallBid('4', choice);
            } else {
                fourthCallBid(choice);
            }
            return;
        }
        // Our own long suit outside their strains.
        if (c.ourA[kCallStrain] != theirSideStrain && c.longStrain != theirSideStrain &&
            c.longStrain != c.theirStrain) {
            fourthCallBid('1', c.longStrain);
            return;
        }
    }
    // 46.3 Their unmarked three-level bid, fewer than four trumps and 17 points with
    // shortness: their strain, to be explained.
    if (c.callSuitLength < 4 && theirHighBidUnmarked() && c.theirLevel == '3' &&
        g.bidderPoints + shortnessPointsAgainstTheirSuits() >= 17) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        fourthCallBid(theirSideStrain);
        return;
    }
    // 46.4 The answer as to a take-out call.
    answerPartnersTakeoutCall(c);
}

// Step 47.2's later rules, tried when its first arm (partner's strain apart from our call A's,
// our call A at the three level) does not hold. Ends the turn.
void quietAuctionLaterRules(const FourthCallSlam& c, const RaiseTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = t.partnerStrain;
    const bool noSuitAgreed = c.ourHighest == kNoStrain;
    const char ourAStrain = c.ourA[kCallStrain];
    // Three trumps in partner's major after his three-level bid over their call A.
    if (!isGameContract() && noSuitAgreed && g.combinedPoints >= 6 &&
        isStrainChar(c.theirAStrain) && majorOrNotrump(partnerStrain) &&
        c.callSuitLength >= 3 && c.lastCall[kCallLevel] == '3' &&
        (g.combinedPoints >= 9 || g.callBidder != partnerLetter())) {
        raisePartnerAt(c, '1');
        return;
    }
    // Two trumps in partner's major with 7 HCP after our three-level suit over their opening.
    if (g.bidderHcp >= 7 && isSuitLetter(ourAStrain) && c.ourA[kCallLevel] == '3' &&
        !t.partnersSuitIsTheirs && noSuitAgreed && c.callSuitLength >= 2 &&
        majorOrNotrump(partnerStrain) && ourSideFlagF()) {
        raisePartnerAt(c, '1');
        return;
    }
    // 6 to 9 HCP, flat with their suit stopped, at the two level: notrump.
    if (g.bidderHcp >= 6 && g.bidderHcp <= 9 && noSuitAgreed && g.callLevel == '2' &&
        !t.partnersSuitIsTheirs && ourAStrain != kNotrumpLetter && !shortSomewhere() &&
        checkTheirTransferOrBrozel(false)) {
        fourthCallBid('1', kNotrumpLetter);
        return;
    }
    // Our hearts over their minor, partner's minor and 9 combined: four spades, else hearts.
    if (noSuitAgreed && isMinorLetter(c.theirStrain) && !t.partnersSuitIsTheirs &&
        ourAStrain == kHeartLetter && c.callSuitLength <= 3 && isMinorLetter(partnerStrain) &&
        g.combinedPoints >= 9) {
        fourthCallBid('1', lengthOf(kSpadeLetter) >= 4 ? kSpadeLetter : ourAStrain);
        return;
    }
    // A good six-card suit above partner's after their three-level call A by the same bidder.
    if (c.longLength >= 6 && cardOf(c.longStrain, 3) >= kTen && g.callLevel < '5' &&
        noSuitAgreed && c.callSuitLength < 4 && c.longStrain > partnerStrain &&
        theirLastBid(kCallLetter) == c.theirABidder && theirSavedCallA(kCallLevel) == '3') {
        fourthCallBid('1', c.longStrain);
        return;
    }
    // Partner's minor agreed at the four level, four trumps, 13 combined and a void or a
    // singleton ace: a cue bid of the second control (partner's suit when there is none).
    if (isMinorLetter(c.ourHighest) && c.ourHighest == partnerStrain && g.callLevel < '5' &&
        g.combinedPoints >= 13 && c.callSuitLength >= 4 && c.lastCall[kCallLevel] == '4' &&
        (hasVoid() || hasSingletonAce())) {
        if (chooseCueBid() != '0') {
            const char second = chooseCueBid();
            if (isSuitLetter(second)) {
                setSideCueBidMade();
                fourthCallBid(second);
                return;
            }
        }
        fourthCallBid(partnerStrain);
        return;
    }
    fourthCallPass();
}

// Step 47, after step 45.3 with no strong-bid mark. Ends the turn.
void quietAuction(const FourthCallSlam& c, const RaiseTerms& t) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = t.partnerStrain;
    const char otherMajor = otherMajorThanTheirLastBid();
    const char ourAStrain = c.ourA[kCallStrain];
    // 47.1 A passed hand after our three-level call, partner's new four-level suit: a raise
    // with two trumps and 7 combined, otherwise pass.
    if (!isGameContract() && g.callLevel == '4' && !partnerMadeJumpShift() &&
        theirHighestSuitBid() != kNoStrain && c.ourA[kCallLevel] == '3' &&
        g.combinedPoints < 10 && isPassedHand() && partnerStrain != ourAStrain &&
        partnerStrain != otherMajor) {
        if (c.callSuitLength >= 2 && g.combinedPoints >= 7) {
            raisePartner(c);
        } else {
            fourthCallPass();
        }
        return;
    }
    // 47.2 Partner's call, a double or our own standing, a low level, or 6 HCP.
    const char bidder = g.callBidder;
    if (bidder == partnerLetter() || bidder == kDoubledMark || bidder == g.actingLetter ||
        g.callLevel < '3' || g.bidderHcp >= 6) {
        if (partnerStrain != ourAStrain && c.ourA[kCallLevel] == '3' && !isGameContract() &&
            isMajorLetter(c.theirStrain) && partnerStrain != otherMajor) {
            // Partner's new suit after our three-level call over their major.
            if (c.callSuitLength >= 4) {
                fourthCallBid('1', partnerStrain);
            } else if (otherMajor != c.theirAStrain && lengthOf(otherMajor) >= c.callSuitLength) {
                sharedGlobal().newBidLevel = '1';
                raiseWith(otherMajor);
            } else {
                raisePartnerAt(c, '1');
            }
            return;
        }
        quietAuctionLaterRules(c, t);
        return;
    }
    // 47.3 Otherwise pass.
    fourthCallPass();
}

// Step 48: our jump bid or partner's jump shift with a good losing-trick count. Ends the turn.
void strongAuction(const FourthCallSlam& c, const RaiseTerms& t) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const char partnerStrain = t.partnerStrain;
    const char partner = partnerLetter();
    const bool jumpShift = partnerMadeJumpShift();
    const bool noSuitAgreed = c.ourHighest == kNoStrain;
    const bool partnersPlainDouble =
        c.ourBid[kCallLetter] == partner && !isStrainChar(c.ourBid[kCallStrain]);
    const bool flatOrFiveFourTwoTwo = isBalanced() || notFive422() == 0;
    // 48.1 Three cards of partner's minor above the two level with few values: pass.
    if (noSuitAgreed && g.combinedPoints < 5 && isMinorLetter(partnerStrain) &&
        c.callSuitLength >= 3 && g.callLevel > '2') {
        fourthCallPass();
        return;
    }
    // 48.2 Four trumps, or three in a major: a raise; to five of a minor with a good
    // losing-trick count (or 10 combined after partner's jump shift).
    if (c.callSuitLength >= 4 || (c.callSuitLength >= 3 && majorOrNotrump(partnerStrain))) {
        if (isMinorLetter(partnerStrain) &&
            (c.losers < 19 || (jumpShift && g.combinedPoints >= 10))) {
            g.newBidLevel = '5';
        }
        raisePartner(c);
        return;
    }
    // 48.3 A misfit with few values: pass.
    if ((jumpShift && c.callSuitLength < 2 && t.partnersSuitIsTheirs && g.combinedPoints < 9) ||
        (jumpShift && g.callLevel > '3' && g.callBidder == partner &&
         isMinorLetter(partnerStrain) && partnerStrain < theirLastBidStrain() &&
         g.combinedPoints < 9) ||
        (isPassedHand() && g.combinedPoints < 9 && isStrainChar(c.theirAStrain) &&
         g.callLevel > '2')) {
        fourthCallPass();
        return;
    }
    // 48.4 Partner's jump shift in a minor, balanced with their suit stopped: notrump.
    if (jumpShift && g.callLevel <= '3' && g.callBidder == partner &&
        checkTheirTransferOrBrozel(false) && isMinorLetter(partnerStrain) && isBalanced()) {
        fourthCallBid(kNotrumpLetter);
        return;
    }
    // 48.5 Our double first, partner's double now, below 13 combined and no seven-card suit.
    if (g.combinedPoints < 13 && c.ourA[kCallLetter] == kDoubledMark && partnersPlainDouble &&
        c.longLength < 7) {
        fourthCallPass();
        return;
    }
    // 48.6 Notrump with the suits stopped and at most 9 HCP after partner's jump shift.
    if ((jumpShift && g.callLevel <= '3' && g.bidderHcp <= 9 &&
         c.ourA[kCallLetter] == kDoubledMark && partnersPlainDouble && flatOrFiveFourTwoTwo &&
         stoppedSuitCount(false) >= 3) ||
        (jumpShift && !isStrainChar(c.theirAStrain) && isMajorLetter(c.theirStrain) &&
         g.callLevel == '3' && c.ourA[kCallLevel] == '1' &&
         c.ourA[kCallStrain] == kNotrumpLetter && g.bidderHcp <= 9 && partnersPlainDouble &&
         flatOrFiveFourTwoTwo && stoppedSuitCount(false) >= 2 &&
         checkTheirTransferOrBrozel(false))) {
        fourthCallBid(kNotrumpLetter);
        return;
    }
    // 48.7 The cue bid; with 10 combined after partner's jump shift in a new minor, a raise
    // with three trumps (or two to the jack) and a good losing-trick count.
    if (g.combinedPoints >= 10 && noSuitAgreed && c.theirStrain != c.theirAStrain && jumpShift &&
        partnerStrain != c.theirAStrain && isMinorLetter(partnerStrain) && g.callLevel <= '4' &&
        !t.partnersSuitIsTheirs && c.ourBid[kCallLetter] == partner &&
        c.ourA[kCallStrain] != kNotrumpLetter) {
        if ((c.callSuitLength >= 3 && c.losers <= 20) ||
            (c.callSuitLength == 2 && workRank(g.curSuit, 2) >= kJack && c.losers <= 20)) {
            raisePartner(c);
            return;
        }
    }
    fourthCallCueBid();
}

// Step 45: no jump, or a poor losing-trick count. Ends the turn.
void withoutJump(const FourthCallSlam& c, const RaiseTerms& t) {
    AGlobal& g = sharedGlobal();
    const char partnerStrain = t.partnerStrain;
    // 45.1 Three trumps and 5 combined, no suit agreed, below the three level (or at it below
    // partner's strain): the raise, to game in spades over our hearts.
    if (g.combinedPoints >= 5 && c.callSuitLength >= 3 && c.ourHighest == kNoStrain &&
        !t.partnersSuitIsTheirs &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < partnerStrain))) {
        const bool spadesOverOurHearts =
            partnerStrain == kSpadeLetter && c.ourA[kCallStrain] == kHeartLetter;
        raisePartnerAt(c, spadesOverOurHearts ? '4' : '1');
        return;
    }
    if (ourSideFlagB()) {
        // 45.2 Our strong-bid mark is cleared, then the answers to it.
        clearOurSideFlagB();
        if (majorOrNotrump(partnerStrain) && c.callSuitLength >= 3 &&
            partnerStrain != theirLastBidStrain()) {
            raisePartnerAt(c, '1');
            return;
        }
        if (g.callLevel < '4' && checkTheirJacobyTransfer(false) && isBalanced()) {
            fourthCallBid('3', kNotrumpLetter);
            return;
        }
        // A passed partner's minor with four trumps or more after our call in their strain.
        if (partnerIsPassedHand() && isMinorLetter(partnerStrain) && c.callSuitLength >= 4 &&
            c.ourA[kCallStrain] == theirLastBidStrain()) {
            fourthCallPass();
            return;
        }
        const char ourAStrain = c.ourA[kCallStrain];
        // Our major of three cards or more again at the cheapest level.
        if (!isGameContract() && partnerStrain != ourAStrain && lhoPassCountPositive() &&
            isMajorLetter(ourAStrain) && c.ourA[kCallLetter] == c.lastCall[kCallLetter] &&
            lengthOf(ourAStrain) >= 3) {
            fourthCallBid('1', ourAStrain);
            return;
        }
        afterOurStrongBidMark(c);
        return;
    }
    // 45.3 Partner's minor, our own first suit, 16 combined below game: a raise.
    if (isMinorLetter(partnerStrain) && !isGameContract() &&
        partnerStrain == c.ourA[kCallStrain] && g.combinedPoints >= 16) {
        raisePartnerAt(c, '1');
        return;
    }
    quietAuction(c, t);
}

}  // namespace

void answerPartnersSuitOtherCases(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const RaiseTerms t = readRaiseTerms(c);
    const char partnerStrain = t.partnerStrain;
    const char partner = partnerLetter();
    // Step 42: a passed partner's suit overcalled above the two level: pass. With no suit
    // agreed, the raises of 42.1 and 42.2.
    if (partnerIsPassedHand() && g.callBidder != partner && g.callLevel > '2') {
        fourthCallPass();
        return;
    }
    if (c.ourHighest == kNoStrain && raiseWithNoSuitAgreed(c, t)) return;
    // Step 43: a good losing-trick count, three trumps (or two to the jack) and a support
    // value of 9: game in partner's major.
    if (c.losers <= 19 && ourCallAOutsideTheirs(c) && majorOrNotrump(partnerStrain) &&
        g.callLevel <= '4' && !t.partnersSuitIsTheirs && t.supportValue >= 9 &&
        t.threeOrJackTwo) {
        raisePartnerAt(c, '4');
        return;
    }
    // Step 44.1: partner's jump shift in a major with three trumps and no suit agreed: a raise.
    const bool jumpShift = partnerMadeJumpShift();
    const bool ourJump = ourSideMadeJumpBid();
    if (jumpShift && majorOrNotrump(partnerStrain) && g.callLevel < '4' &&
        c.callSuitLength >= 3 && c.ourHighest == kNoStrain && c.losers < 23) {
        raisePartner(c);
        return;
    }
    // 44.2 After a jump, short of partner's suit and of values: pass.
    if ((ourJump || jumpShift) && c.callSuitLength < 5 && g.combinedPoints < 6 &&
        c.ourHighest < kHeartLetter) {
        fourthCallPass();
        return;
    }
    // 44.3 No jump, a poor losing-trick count (22 only with a short weak holding where curSuit
    // stands), or a four-level call of ours without support: step 45; otherwise step 48.
    const bool poorLosers =
        c.losers > 22 ||
        (c.losers == 22 && currentSuitLength() < 3 && workRank(g.curSuit, 1) < kJack);
    if ((!ourJump && !jumpShift) || poorLosers ||
        (c.lastCall[kCallLevel] == '4' && t.supportValue < 9)) {
        withoutJump(c, t);
        return;
    }
    strongAuction(c, t);
}
