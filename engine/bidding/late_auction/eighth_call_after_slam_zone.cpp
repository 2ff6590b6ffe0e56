// The eighth call's rules after the slam zone, tried when no slam-zone rule made the call:
// continuations after our strong two-bid, preferences and passes in finished slam auctions,
// and in cue-bidding auctions ace asks, cue bids of the controls still missing and jumps to six
// or seven of our suit.
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// The n-th card of the current suit (curSuit).
Rank currentSuitCard(std::int32_t n) {
    return workRank(sharedGlobal().curSuit, n);
}

// Some suit is headed by the king (its first or second card).
bool kingHeadedSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (kingFirstOrSecond(suit)) return true;
    }
    return false;
}

// Suits headed by the king (first or second card).
std::int32_t kingHeadedSuits() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (kingFirstOrSecond(suit)) ++count;
    }
    return count;
}

// A void in a suit other than `strain`.
bool voidOutside(char strain) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 0 && strainChar(suit) != strain) return true;
    }
    return false;
}

// A void or a singleton in a suit other than `strain` (any of them, not only the first).
bool shortSuitOutside(char strain) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) <= 1 && strainChar(suit) != strain) return true;
    }
    return false;
}

// The strong-two continuations, rules 31 to 37.
bool strongTwoAuction() {
    return theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && isOurStrongTwoBid();
}

}  // namespace

void eighthCallRulesAfterSlamZone(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char me = bidderLetter();
    const char partner = partnerLetter();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool noSlam = c.slamState == kUnset;

    // Rule 31. After our strong two, a 5NT ask standing over our suit: the six-level answer by
    // our trump honours.
    if (noSlam && fiveNtAsker() != kUnset && strongTwoAuction() && suitAgreed &&
        currentBidIs('5', kNotrumpLetter)) {
        return lateCallTrumpHonourAnswer(c);
    }
    // Rule 32. After our strong two, four cards in partner's suit: raise it.
    if (partnerBidMeaning() && noSlam && strongTwoAuction() &&
        c.lastCall.strain != kNotrumpLetter && hs == kNoStrain &&
        lengthOf(c.lastCall.strain) >= 4 && g.callStrain != c.savedD.strain) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return lateCallBid(c, '1', c.lastCall.strain);
    }
    // Rules 33 and 34. After our strong two, short in partner's suit below game: an eight-card
    // suit of ours, else the suit we showed.
    if (noSlam && partnerBidMeaning() && strongTwoAuction() && hs == kNoStrain &&
        !isGameContract() && lengthOf(c.lastCall.strain) <= 3 &&
        g.callStrain != c.savedD.strain) {
        if (c.longLen >= 8) return lateCallBid(c, '1', c.longSuit);
        raiseOurHighestSuitBid(c.savedD.strain);
        return lateCallBid(c, '1', c.savedD.strain);
    }
    // Rule 35. Partner's five of our long suit after our strong two, the ace of trumps: bid on,
    // seven with the king, the queen and the values.
    if (noSlam && suitAgreed && strongTwoAuction() && !c.cueBidMade && c.lastCall.is('5', hs) &&
        P > 12 && c.savedA.strain == c.lastCall.strain && c.longLen >= 6 && aceCount() >= 2 &&
        cardOf(hs, 1) == kAce) {
        if (holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && P > 15) {
            return lateCallBid(c, '7', hs);
        }
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 36. Our small slam doubled after our strong two, balanced: notrump.
    if (suitAgreed && g.callLevel == '6' && g.callBidder == kDoubledMark && noSlam &&
        strongTwoAuction() && !c.cueBidMade && isBalanced()) {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 37. Otherwise after our strong two: pass.
    if (noSlam && strongTwoAuction() && !c.cueBidMade) return lateCallPass(c);
    // Rule 38. Our Jacoby 2NT, partner's six of our major after his 4NT, without the trump
    // honours: pass.
    if (!holdsAgreedSuitQueen() && blackwoodAsker() == partner && ourConvention("myJacoby2NT") &&
        isMajorLetter(hs) && c.savedA.is('2', kNotrumpLetter) && c.savedA.caller == me &&
        c.lastCall.is('6', hs) && !holdsKingInOurHighestSuit() &&
        cardOf(c.lastCall.strain, 1) != kAce && aceCount() == 2 && madeJumpShift()) {
        return lateCallPass(c);
    }
    // Rule 39. The slam reached after our jump shift, a weak notrump responder, or a game with
    // too little between us: pass.
    if ((madeJumpShift() && (c.lastCall.level == '6' || c.lastCall.level == '7') &&
         (!c.cueBidMade || g.callStrain == hs)) ||
        (hs == kNoStrain && noSlam && c.savedE.is('1', kNotrumpLetter) && g.bidderPoints < 11 &&
         !c.cueBidMade && !partnerMadeJumpShift() && !ourSideMadeJumpBid()) ||
        (noSlam && !c.cueBidMade && suitAgreed && P < 13 && isGameContract())) {
        return lateCallPass(c);
    }
    // Rule 40. Our major agreed after partner's notrump, a six-card suit: ask for aces.
    if (!ourConvention("myNwMinorF") && noSlam && c.savedF.strain == kNotrumpLetter &&
        !c.cueBidMade && isMajorLetter(hs) && P >= 19 && c.savedE.strain != hs &&
        c.lastBid.strain != hs && c.savedA.strain == hs && c.longLen >= 6) {
        return lateCallAceAsk(c);
    }
    // Rule 41. Partner's six of our minor after their overcall: our other strain.
    if (noSlam && !c.cueBidMade && c.lastBid.strain < 'e' && ourSideMadeTwoOverOne() &&
        hs < 'e' && hs == c.lastCall.strain && c.lastCall.level == '6' && c.savedA.strain < 'e' &&
        c.savedF.is('4', kNotrumpLetter) &&
        theirLastBid(static_cast<std::int32_t>(kCallStrain)) == c.savedE.strain &&
        theirLastBid(static_cast<std::int32_t>(kCallLevel)) > '2' &&
        majorOrNotrump(c.savedD.strain)) {
        raiseOurHighestSuitBid(c.savedD.strain);
        return lateCallBid(c, '1', c.savedD.strain);
    }
    // Rule 42. Partner's 3NT over our two suits, a void: his suit with three cards, else our
    // long suit or our second suit.
    if (g.auctionCharD == me && noSlam && g.callAlertFlags[kAlertCueBidding] == 0 &&
        hs == kNoStrain && c.savedF.strain == c.savedD.strain && c.lastCall.is('3', kNotrumpLetter) &&
        c.lastBid.strain != c.savedF.strain && c.savedA.strain != c.savedE.strain &&
        c.savedE.strain != kNotrumpLetter && c.savedF.strain != kNotrumpLetter && hasVoid() &&
        currentBidByPartner()) {
        char x = c.savedF.strain;
        if (lengthInOurLastBidSuit() >= 3) {
            x = c.lastBid.strain;
        } else if (c.longLen >= 7) {
            x = c.longSuit;
        }
        if (c.longLen <= 6) raiseOurHighestSuitBid(x);
        return lateCallBidAtHeldLevel(c, x);
    }
    // Rule 43. Our suit, a strong hand with two aces, the trump king and a void: six.
    if (noSlam && !c.cueBidMade && suitAgreed && hs == c.lastCall.strain && g.callLevel < '6' &&
        g.bidderHcp > 17 && P > 22 && aceCount() >= 2 && holdsKingInOurHighestSuit() &&
        hasVoid()) {
        if (c.lastCall.level == '4') setOurJumpBid();
        return lateCallBid(c, '6', c.lastCall.strain);
    }
    // Rule 44. Partner's 4C in our clubs with a void: five, six with three aces.
    if (noSlam && !c.cueBidMade && c.lastCall.is('4', kClubLetter) && hs == kClubLetter &&
        P > 16 && hasVoid()) {
        return lateCallBid(c, aceCount() == 3 ? '6' : '5', kClubLetter);
    }
    // Rule 45. Partner's major agreed after our minor shown twice: six of our minor.
    if (isMajorLetter(hs) && c.lastBid.level == '1' && c.lastBid.strain != hs &&
        c.lastBid.strain == c.savedD.strain && noSlam && !c.cueBidMade && c.savedD.level == '3' &&
        c.savedA.level == '1' && c.savedA.strain != c.savedE.strain &&
        c.savedA.strain == c.firstBid.strain && c.savedE.strain == hs &&
        c.savedF.is('3', kNotrumpLetter) && P > 16 &&
        (cardOf(c.lastBid.strain, 3) != kNoCard ||
         (cardOf(c.lastBid.strain, 1) == kAce && cardOf(c.lastBid.strain, 2) != kNoCard))) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastBid.strain);
        return lateCallBid(c, '6', c.lastBid.strain);
    }
    // Rule 46. Our five spades agreed after new-minor forcing: ask for aces.
    if (ourConvention("myNwMinorF") && c.savedF.strain == kHeartLetter && noSlam &&
        !c.cueBidMade && hs == kSpadeLetter && c.savedD.is('2', kNotrumpLetter) && P >= 19 &&
        c.savedE.strain != kSpadeLetter && c.lastBid.strain < kHeartLetter &&
        c.savedA.is('1', kSpadeLetter) && lengthOf(kSpadeLetter) == 5 &&
        lengthOf(kHeartLetter) <= 3 && !hasVoid()) {
        return lateCallAceAsk(c);
    }
    // Rule 47. No slam conversation and no cue bid: the sixth call's rules make the call; a
    // turn they leave without one is the seat's pass.
    if (noSlam && !c.cueBidMade && !c.callMade()) {
        lateCallSixthCallRules(c);
        if (!c.ended) lateCallPass(c);
        c.ended = 1;
        return;
    }
    // Rule 48. A queen ask running in partner's suit, no cue bid: pass.
    if (!c.cueBidMade && c.lastCall.strain == c.lastBid.strain && c.slamState == '3') {
        return lateCallPass(c);
    }
    // Rule 49. After our cue bids, partner's new suit above our minor: a cue bid of ours.
    if (c.cueBidMade && c.lastCall.level <= '4' && g.auctionCharD == me && c.lastCall.strain != hs &&
        c.lastCall.strain != kNotrumpLetter && c.lastCall.strain > hs && noSlam &&
        (hs == kNoStrain || isMinorLetter(hs)) && hs != c.lastBid.strain &&
        isSuitLetter(chooseBidSuit(0, false))) {
        return lateCallBidAtHeldLevel(c, chooseBidSuit(1, true));
    }
    // Rule 50. Partner repeats his suit, our minor aces counted: a second-round cue bid.
    if (noSlam && c.lastCall.strain == c.lastBid.strain &&
        ((c.lastCall.strain != hs && c.lastCall.level <= '6') || c.lastCall.is('5', hs)) &&
        controlCheckB()) {
        const char cue = chooseSecondRoundCueBid();
        if (cue == '0') return lateCallBid(c, '1', hs);
        return lateCallBid(c, cue == hs && isMajorLetter(hs) ? '5' : '1', cue);
    }
    // Rule 51. After our cue bids, partner in our suit.
    if (c.cueBidMade && c.lastCall.strain == hs) {
        // a. Partner's notrump opening: seven or six by the points, once every control is shown.
        if (c.lastBid.strain == kNotrumpLetter && g.bidderPoints > 11) {
            if (g.callLevel >= '6' || !allControlFlagsClear()) return lateCallPass(c);
            const bool grand = P >= 22 || (P >= 19 && ourConvention("myT15_17")) ||
                               (P >= 18 && ourConvention("myT16_18"));
            return lateCallBid(c, grand ? '7' : '6', c.lastCall.strain);
        }
        // b. Partner's suit below game with the values: the cheapest bid in it.
        if (c.lastBid.caller == partner && !isGameContract() &&
            ((P > 15 && isMinorLetter(c.lastCall.strain)) ||
             (P > 12 && isMajorLetter(c.lastCall.strain)))) {
            return lateCallBid(c, '1', c.lastCall.strain);
        }
        // c. Partner's jump shift or our strong two, the controls covered: bid on.
        if (((partnerMadeJumpShift() && c.lastBid.caller == partner && P > 9) ||
             (theirSideFlagFBit() && !partnerBidMeaning())) &&
            g.callLevel < '6' && ((controlCheckB() && controlCheckC()) || allControlFlagsClear())) {
            return lateCallBid(c, '1', c.lastCall.strain);
        }
        // d. Partner's first suit, aces and a useful void: six.
        if (P > 16 && c.lastCall.strain == c.savedA.strain &&
            c.lastCall.strain != c.lastBid.strain && aceCount() >= 2 &&
            c.lastBid.caller == partner && allControlFlagsClear() &&
            ((c.longLen >= 5 && suitWithLength(0) == c.lastBid.strain &&
              g.auctionLetters[3] == partner) ||
             (P >= 23 && c.longLen >= 7 && voidOutside(c.lastBid.strain)))) {
            return lateCallBid(c, '6', c.lastCall.strain);
        }
        // e. A seven-card suit with the king second, aces and a void: six.
        if (P >= 20 && c.longLen >= 7 && c.lastCall.strain == c.savedA.strain &&
            c.lastCall.strain != c.lastBid.strain && currentSuitCard(2) == kKing &&
            aceCount() >= 2 && voidOutside(c.lastBid.strain) && c.lastBid.caller == partner &&
            allControlFlagsClear()) {
            return lateCallBid(c, '6', c.lastCall.strain);
        }
        // f. Otherwise pass.
        return lateCallPass(c);
    }
    // Rules 52 to 54. Partner's jump shift, every first-round control shown.
    if (partnerMadeJumpShift() && g.bidderPoints > 8 && allControlFlagsClear()) {
        // 52. No king-headed suit, the trump ace missing: ask for aces.
        if (!kingHeadedSuit() && g.callLevel < '5' && cardOf(hs, 1) != kAce &&
            cardOf(hs, 3) != kNoCard && !slamAskUnsafe()) {
            lateCallAceAsk(c);
            g.bidDecidedFlag = 1;
            return;
        }
        // 53. No king-headed suit, the trump ace: six.
        if (!kingHeadedSuit() && g.callLevel < '5' && cardOf(hs, 1) == kAce &&
            cardOf(hs, 3) != kNoCard) {
            lateCallBid(c, '6', hs);
            g.bidDecidedFlag = 1;
            return;
        }
        // 54. A king-headed suit: show it.
        if (kingHeadedSuit() && g.callLevel < '6') {
            const char cue = chooseSecondRoundCueBid();
            lateCallBid(c, '1', cue == '0' ? hs : cue);
            g.bidDecidedFlag = 1;
            return;
        }
    }
    // Rule 55. Partner's own suit agreed late, a void and the aces: six.
    if (noSlam && suitAgreed && hs != c.savedA.strain && hs == c.savedF.strain && P > 20 &&
        c.lastBid.caller == partner && hasVoid() &&
        (aceCount() == 3 || allControlFlagsClear()) && g.callLevel < '6') {
        return lateCallBid(c, '6', hs);
    }
    // Rule 56. A two-over-one auction, no pass from the left, every control: six.
    if (noSlam && P > 15 && !lhoPassCountPositive() && ourSideMadeTwoOverOne() &&
        hs == c.lastBid.strain && hs != c.savedF.strain && allControlFlagsClear()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 57. Our jump in a major without the ace, every control: seven with three kings,
    // else a second-round control.
    if (!ourConvention("myLmtRF") && c.cueBidMade && P > 16 && c.lastCall.strain != hs &&
        allControlFlagsClear() && ourSideMadeJumpBid() && c.savedA.level == '3' &&
        isMajorLetter(hs) && cardOf(hs, 1) != kAce) {
        if (kingHeadedSuits() == 3) return lateCallBid(c, '7', hs);
        const char other = bestOtherSuit();
        return lateCallBid(c, '1', other == '0' ? hs : other);
    }
    // Rule 58. A control still missing, the trump king and shortness: six.
    if ((g.callLevel < '6' || (g.callLevel == '6' && g.callStrain < hs)) &&
        c.lastBid.caller == partner && c.cueBidMade && P > 20 && c.lastCall.strain != hs &&
        singleSuitNeedingControl() > 0 && cardOf(hs, 2) == kKing && (hasVoid() || hasSingleton())) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 59. A jump on our side, partner's suit agreed after his mark: 5NT, or a cue bid.
    if (c.cueBidMade && noSlam && g.auctionCharD == me && c.savedF.strain != c.lastBid.strain &&
        c.savedF.strain == c.savedD.strain && P > 16 && c.lastCall.strain != hs &&
        (madeJumpShift() || ourSideMadeJumpBid())) {
        if (!ourConvention("myRKCF") && g.callLevel < '6' &&
            (g.levelAdvanced != 0 || cardOf(hs, 1) >= kQueen) &&
            (g.callLevel != '5' || isMajorLetter(hs))) {
            g.grandSlamForceLetter() = me;
            raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
            return lateCallBid(c, '5', kNotrumpLetter);
        }
        return lateCallBid(c, '1', chooseBidSuit(0, true));
    }
    // Rule 60. Partner's jump shift, an ace above his call, one control missing at most: five
    // of our suit.
    if (suitAgreed && g.callLevel < '5' && g.callStrain < hs && c.cueBidMade &&
        partnerMadeJumpShift() && c.lastBid.caller == partner && noSlam &&
        !lhoPassCountPositive() && holdsAceAboveOurLastCall() && !singleControlOutsideOurSuit() &&
        (P > 12 || (P > 8 && (hasVoid() || hasSingleton()))) && chooseBidSuit(0, true) == '0') {
        if (g.callLevel == '4') setJumpShift(hs);
        return lateCallBid(c, '5', hs);
    }
    const bool belowOurSlam =
        suitAgreed && g.callLevel < '6' && g.callStrain < hs && c.cueBidMade &&
        c.lastBid.caller == partner && noSlam && !lhoPassCountPositive();
    // Rule 61. Our mark, a minimum between us, every suit controlled: six.
    if (g.auctionLetters[3] == me && P >= 15 && P <= 17 && belowOurSlam && allSuitsControlled()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 62. Three aces (or two with key cards off or the trump king) and three kings: ask
    // for aces, the cue-bid flag cleared.
    if (suitAgreed && hs == c.lastBid.strain && hs < c.savedD.strain && c.cueBidMade &&
        c.savedD.strain == c.savedF.strain && c.lastCall.strain != hs && noSlam &&
        !lhoPassCountPositive() &&
        (aceCount() == 3 ||
         (aceCount() == 2 && (!ourConvention("myRKCF") || holdsKingInOurHighestSuit()))) &&
        kingCount() >= 3 && !slamAskUnsafe()) {
        clearSideCueBidMade();
        return lateCallAceAsk(c);
    }
    // Rule 63. One control missing: cue-bid an ace above partner's call.
    if (belowOurSlam && singleSuitNeedingControl() > 0) {
        const char cue = controlSuitToShowB();
        if (isSuitLetter(cue)) {
            clearSuitControlFlag(cue);
            raiseAlert(g.alertCueB, kAlertCueBidding);
            return lateCallBidAtHeldLevel(c, cue);
        }
    }
    // Rule 64. Every suit controlled: a second-round control, or six with the values.
    if (belowOurSlam && allSuitsControlled()) {
        const char x = anySecondRoundControlShown() ? bestOtherSuit() : chooseSecondRoundCueBid();
        const bool sixFromAce = x == '0' && P > 15 && c.lastBid.strain == hs &&
                                cardOf(c.lastBid.strain, 1) == kAce && g.callLevel < '5' &&
                                !hasVoid();
        const bool sixFromVoid =
            x == hs && P > 18 && c.lastBid.strain != hs && c.gameForcing != 0 && hasVoid() &&
            (aceCount() >= 2 || (aceCount() == 1 && kingFirstOrSecond(strainIndex(hs))));
        if (sixFromAce || sixFromVoid) return lateCallBid(c, '6', hs);
        return lateCallBidAtHeldLevel(c, x == '0' ? hs : x);
    }
    // Rule 65. Partner's first suit agreed after our jump, every suit controlled: a second-round
    // control.
    if (suitAgreed && g.callLevel < '6' && c.savedF.strain != hs && g.callStrain != hs &&
        c.cueBidMade && c.lastBid.caller == partner && c.savedA.strain == hs &&
        c.lastBid.strain != hs && c.savedE.strain != hs && P > 18 && ourSideMadeJumpBid() &&
        noSlam && !lhoPassCountPositive() && allSuitsControlled()) {
        const char x = anySecondRoundControlShown() ? bestOtherSuit() : chooseSecondRoundCueBid();
        return lateCallBidAtHeldLevel(c, x == '0' ? hs : x);
    }
    // Rule 66. A void and a singleton, the controls and the aces: six.
    if (c.lastCall.strain != hs && suitAgreed && P > 19 && c.cueBidMade && noSlam &&
        !lhoPassCountPositive() && hasVoid() && hasSingleton() &&
        (singleSuitNeedingControl() > 0 || allSuitsControlled()) &&
        (aceCount() >= 2 || (aceCount() >= 1 && holdsKingInOurHighestSuit()))) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 67. Partner's 3NT earlier, shortness and two aces: a cue bid.
    if (noSlam && suitAgreed && c.cueBidMade && c.lastCall.strain != hs && c.longLen <= 5 &&
        c.savedF.is('3', kNotrumpLetter) && (hasSingleton() || hasVoid()) && aceCount() >= 2) {
        const char cue = chooseBidSuit(0, true);
        return lateCallBid(c, '1', cue == '0' ? hs : cue);
    }
    // Rule 68. Our major below partner's call, every suit controlled: six.
    if (c.cueBidMade && isMajorLetter(hs) && hs < c.lastCall.strain && c.lastCall.level == '4' &&
        allSuitsControlled() && !lhoPassCountPositive()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 69. Partner's notrump slam over our minor, or his six in his own suit: pass.
    if ((noSlam && isMinorLetter(hs) && !lhoPassCountPositive() && c.cueBidMade &&
         c.lastCall.strain == kNotrumpLetter &&
         (c.lastCall.level == '6' || c.lastCall.level == '7')) ||
        (hs < c.lastCall.strain && c.cueBidMade && noSlam && !lhoPassCountPositive() &&
         c.firstBid.strain == hs && c.lastCall.is('6', c.lastBid.strain) &&
         c.lastBid.caller == partner)) {
        return lateCallPass(c);
    }
    // Rule 70. Partner's six below our suit after his mark, the trump queen and every king or
    // void: seven.
    if (c.lastCall.strain < hs && c.cueBidMade && noSlam && c.lastCall.level == '6' &&
        !lhoPassCountPositive() && g.auctionLetters[3] == partner && holdsAgreedSuitQueen() &&
        kingOrVoidInEverySuit()) {
        return lateCallBid(c, '7', hs);
    }
    // Rule 71. Our minor, two aces and shortness outside partner's suit: six.
    if (isMinorLetter(hs) && noSlam && c.cueBidMade && c.lastCall.strain != hs && c.longLen <= 6 &&
        c.savedF.level == '3' && aceCount() >= 2 &&
        shortSuitOutside(c.lastCall.strain) &&
        currentSuitCard(1) != kAce) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 72. Our minor, a balanced strong hand with every suit controlled: 6NT.
    if (isMinorLetter(hs) && noSlam && c.cueBidMade && c.lastCall.strain != hs &&
        c.lastBid.caller == partner && g.bidderHcp >= 16 && c.longLen <= 6 &&
        isMinorLetter(c.longSuit) && c.savedF.level == '3' && !hasVoid() &&
        currentSuitCard(1) != kAce && allSuitsControlled()) {
        return lateCallBid(c, '6', kNotrumpLetter);
    }
    // Rule 73. Our suit, short of the six level in it.
    if (suitAgreed && noSlam && !currentBidIs('6', hs) && !lhoPassCountPositive()) {
        // a. Game forcing, our minor above partner's four-level call: five, the jump noted.
        if (c.gameForcing != 0 && g.callLevel == '4' && isMinorLetter(hs) &&
            hs > c.lastCall.strain) {
            setJumpShift(hs);
            return lateCallBid(c, '5', hs);
        }
        // b. Six with the ace of partner's suit, or with two short suits after our strong two.
        const bool fiveElsewhere = g.callLevel == '5' && g.callStrain != hs;
        const bool aceOfHisSuit =
            g.userCallMeaningA != 0 && c.cueBidMade && fiveElsewhere && isMinorLetter(hs) &&
            !allSuitsControlled() && c.lastCall.strain != kNotrumpLetter &&
            cardOf(c.lastCall.strain, 1) == kAce && lengthOf(c.lastCall.strain) <= 2 && P >= 15 &&
            controlCheckC();
        const bool twoShortSuits =
            fiveElsewhere && c.cueBidMade && isOurStrongTwoBid() &&
            ((hasVoid() && hasSingleton()) || hasTwoVoids() || hasTwoOrMoreSingletons()) &&
            P >= 13 && singleSuitNeedingControl() >= 2;
        if (aceOfHisSuit || twoShortSuits) return lateCallBid(c, '6', hs);
        // c. Otherwise ask for aces with the values, or bid our suit.
        if (g.userCallMeaningA == 0 && c.cueBidMade && g.callStrain != hs &&
            c.lastCall.strain != kNotrumpLetter && c.lastCall.strain != hs && P > 17 &&
            aceCount() >= 2 && cardOf(hs, 2) >= kQueen && g.auctionCharB == me &&
            !slamAskUnsafe()) {
            return lateCallAceAsk(c);
        }
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 74. A slam conversation running, the 4NT ask ours or partner's: the slam-ask
    // dispatch takes the turn (the closing pass when it makes no call).
    if (!noSlam && (blackwoodAsker() == me || blackwoodAsker() == partner)) {
        dispatchSlamAskState(c.decided);
    }
}
