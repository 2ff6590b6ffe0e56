// The seventh call once our side has cue-bid (no strong two-bid auction, no slam conversation
// running): the first-round controls shown by cue bids with their flags cleared, the
// second-round controls, six or seven of our suit when the controls are complete, or a pass.
// When none of the rules fires, the control-showing bid choice at the end makes the call.
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_hand_tests.h"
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

bool shortSuit() {
    return hasVoid() || hasSingleton();
}

// Two aces, or one with the king of our suit.
bool acesOrAceAndTrumpKing(std::int32_t aces) {
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The seat under evaluation made the third of the auction's noted calls.
bool weMadeTheThirdNotedCall() {
    return sharedGlobal().auctionLetters[3] == bidderLetter();
}

// The suit `singleSuitNeedingControl` names is void or a singleton other than the ace: the
// hand itself covers the one suit still open, at the second round at least.
bool openSuitShort() {
    const std::int32_t open = singleSuitNeedingControl();
    if (open <= 0) return false;
    const std::int32_t len = lengthOfSuit(open);
    return len == 0 || (len == 1 && workRank(open, 1) != kAce);
}

// Rule 19, once its entry holds (an ace above partner's call after our jump shift or a
// two-over-one fit): the cue bid, else a slam or our suit by the branches a to c.
void aceAboveHisCall(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const char hs = c.highSuit;
    const char his = c.lastCall.strain;
    const bool twoOverOne = c.twoOverOne != 0;
    g.newBidLevel = '1';
    const char x = chooseBidSuit(0, true);
    // a. A suit to cue-bid: six when it is our suit with every suit controlled, shortness and
    // the values; otherwise the cue bid.
    if (isSuitLetter(x)) {
        if (x == hs && P >= 23 && allSuitsControlled() && shortSuit()) {
            return lateCallBid(c, '6', hs);
        }
        return lateCallBidAtHeldLevel(c, x);
    }
    // b. Nothing to cue after both jump shifts, the aces and shortness: six of our suit,
    // seven with a void, the trump queen and the values.
    if (c.savedE.strain != his && c.jumpShiftMade && P >= 19 && partnerMadeJumpShift() &&
        acesOrAceAndTrumpKing(aces) && shortSuit()) {
        return lateCallBid(c, P >= 21 && hasVoid() && holdsAgreedSuitQueen() ? '7' : '6', hs);
    }
    // c(i). After partner's inverted minor raise and our jump shift, at the five level with
    // two controls shown, five of his suit and a doubleton in his second suit: our suit.
    if (c.savedE.strain != his && c.jumpShiftMade && g.callLevel == '5' &&
        c.savedD.strain == kNotrumpLetter && c.lastBid.level == '1' &&
        c.lastBid.strain == c.savedA.strain && c.savedA.strain < kHeartLetter &&
        c.savedA.level == '2' && c.savedA.caller == partnerLetter() &&
        countClearedControlFlags() == 2 && holdsAceAboveOurLastCall() && c.lastCallLen >= 5 &&
        ourConvention("myZelInvMinorR") && P >= 20 && doubletonSuitChar() == c.savedE.strain) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // c(ii). Partner in our suit without a game force, or at game already: pass.
    if (his == hs && (c.gameForcing == 0 || isGameContract())) return lateCallPass(c);
    // c(iii). Two over one, partner elsewhere, two aces and the open suit short in our hand:
    // ask for aces with the singleton below the five level, else six.
    if (his != hs && twoOverOne && P >= 19 && !partnerMadeJumpShift() && aces >= 2 &&
        openSuitShort() && (hasVoid() || g.callLevel == '5' || !slamAskUnsafe())) {
        if (!hasVoid() && g.callLevel != '5') return lateCallAceAsk(c);
        return lateCallBid(c, '6', hs);
    }
    // c(iv). Eight of our suit after our jump, two aces and a void, one suit open, at the
    // four level: six.
    if (c.longSuit == hs && c.longLen >= 8 && his != hs && twoOverOne && P >= 19 &&
        !partnerMadeJumpShift() && ourSideMadeJumpBid() && aces >= 2 &&
        singleSuitNeedingControl() > 0 && hasVoid() && g.callLevel == '4') {
        return lateCallBid(c, '6', hs);
    }
    // c(v). Otherwise our suit, at game when the auction is forcing to it.
    if (c.gameForcing != 0 && !isGameContract()) setGameLevelForStrain(hs);
    lateCallBidAtHeldLevel(c, hs);
}

// Rules 35 to 47: the control-showing bid in `x` ('0' none) finished: six or seven of our suit
// when the controls are complete, a pass where partner's suit stands without them, else the
// cue bid or our suit at the level the auction needs.
void finishControlShowingBid(LateCallContext& c, char x) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const char his = c.lastCall.strain;
    const bool twoOverOne = c.twoOverOne != 0;
    // 35. Our suit or a major below the six level: the five level.
    if (g.callLevel < '6' && (x == hs || isMajorLetter(x))) g.newBidLevel = '5';
    // 36. Limit raises after our jump, our suit at the five level, shortness and the controls
    // nearly complete: six.
    if (ourConvention("myLmtRF") && ourSideMadeJumpBid() && c.lastBid.strain == c.savedA.strain &&
        c.savedA.strain == hs && g.callLevel == '5' && x < g.callStrain && shortSuit() &&
        (allControlFlagsClear() || countClearedControlFlags() >= 3)) {
        return lateCallBid(c, '6', hs);
    }
    // 37. Nothing to show, our suit bid throughout with a void and the values: six.
    if (x == '0' && c.lastBid.strain == hs && c.savedA.strain == hs && g.callStrain == hs &&
        hasVoid() && P >= 22 && ourSideMadeJumpBid() && countClearedControlFlags() >= 3) {
        return lateCallBid(c, '6', c.savedA.strain);
    }
    // 38. Partner in our suit, nothing to show or controls still open, one not held: sign off
    // with a pass, or with game in our suit when the auction is forcing to game and partner
    // has stopped below it.
    if (his == hs && (x == '0' || !allControlFlagsClear()) && !controlCheckA()) {
        if (c.gameForcing != 0 && !isGameContract()) {
            setGameLevelForStrain(hs);
            return lateCallBidAtHeldLevel(c, hs);
        }
        return lateCallPass(c);
    }
    // 39. Nothing to show, partner in our suit, shortness and every control shown: six.
    if (x == '0' && his == hs && shortSuit() && P >= 18 && (!singletonHonourNotAce() || P >= 20) &&
        allControlFlagsClear()) {
        return lateCallBid(c, '6', his);
    }
    // 40. Two over one, our suit to show over their six-level bid below it, every suit
    // controlled with the top trumps and a void: seven.
    if (twoOverOne && g.callLevel == '6' && x == hs && g.callStrain < hs && P >= 20 &&
        allSuitsControlled() && holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() &&
        hasVoid() && his == c.savedA.strain && kingCount() >= 1 && cardOf(his, 1) == kAce &&
        ourConvention("myForcing1NTF")) {
        return lateCallBid(c, '7', hs);
    }
    // 41. A cue bid that would go below the current strain at the five level: six after our
    // strong opening.
    if (g.callLevel == '5' && x < g.callStrain && !partnerBidMeaning() &&
        ((theirSideFlagFBit() && c.lastBid.strain == kClubLetter) || ourStrongOpeningMark())) {
        return lateCallBid(c, '6', hs);
    }
    // 42. At the six level, a cue bid above the current strain outside our suit: bid it.
    if (g.callLevel == '6' && x > g.callStrain && g.callStrain != hs) {
        return lateCallBid(c, '1', x);
    }
    // 43. Jacoby 2NT with nothing to show: ask for aces with one suit open and no void, or
    // six with three aces after partner's jump shift.
    if (x == '0' && ourConvention("myJacoby2NT") && his == hs && c.lastBid.level == '1' &&
        isMajorLetter(hs) && c.savedA.is('2', kNotrumpLetter) &&
        c.savedA.caller == partnerLetter()) {
        if (g.callLevel <= '4' && isSuitLetter(aceOfOnlyUncontrolledSuit()) && !hasVoid()) {
            return lateCallAceAsk(c);
        }
        if (g.callLevel == '4' && aceCount() >= 3 && partnerMadeJumpShift() && P >= 21 &&
            shortSuit()) {
            return lateCallBid(c, '6', his);
        }
    }
    // 44. Limit raises, our long suit after our jump, the controls nearly complete: six.
    if (c.longLen >= 6 && c.longSuit == hs && c.lastBid.strain == c.savedA.strain &&
        c.savedA.level == '3' && ourSideMadeJumpBid() && g.callStrain != hs &&
        g.callLevel < '6' && P >= 19 && countClearedControlFlags() >= 3 && x < g.callStrain &&
        ourConvention("myLmtRF")) {
        return lateCallBid(c, '6', hs);
    }
    // 45. Nothing to show: pass their doubled game after our pass; six with every suit
    // controlled on a minimum two over one; else our suit.
    if (x == '0') {
        if (isGameContract() && his == kNoStrain && g.callBidder == kDoubledMark && P < 22 &&
            twoOverOne && ourFirstBid(static_cast<std::int32_t>(kCallStrain)) == hs) {
            return lateCallPass(c);
        }
        if (c.gameForcing != 0 && g.callLevel == '4' && c.longSuit == hs && twoOverOne &&
            c.savedA.strain != hs && g.callStrain != hs && allSuitsControlled() &&
            (P == 14 || P == 15)) {
            return lateCallBid(c, '6', hs);
        }
        return lateCallBidAtHeldLevel(c, hs);
    }
    // 46. A suit to show below the six level that the five level leaves room for.
    if (isSuitLetter(x) && g.callLevel < '6' && (g.callLevel != '5' || x >= g.callStrain)) {
        const bool game = isGameContract();
        // a. Two over one, our minor after partner's 3NT, every suit controlled: six.
        if (twoOverOne && x == hs && isMinorLetter(hs) &&
            (g.callLevel == '4' || g.callLevel == '5') && his != hs && his != kNotrumpLetter &&
            allSuitsControlled() && c.savedF.is('3', kNotrumpLetter) && P >= 13 &&
            c.savedA.strain == hs && cardOf(hs, 1) >= kKing) {
            return lateCallBid(c, '6', hs);
        }
        // b. Our suit at the four level past the current strain, every suit controlled: six.
        const bool pastCurrentStrain = (isMinorLetter(hs) && hs < g.callStrain) ||
                                       (isMajorLetter(hs) && hs > g.callStrain);
        if (x == hs && g.callLevel == '4' && allSuitsControlled() && pastCurrentStrain) {
            return lateCallBid(c, '6', hs);
        }
        // c. Our suit below game with a void and the values, every suit controlled: six.
        if (x == hs && !game && allSuitsControlled() && hasVoid() && P >= 22) {
            return lateCallBid(c, '6', hs);
        }
        // d. Our suit below game: game in it.
        if (x == hs && !game) g.newBidLevel = isMinorLetter(hs) ? '5' : '4';
        return lateCallBidAtHeldLevel(c, x);
    }
    // 47. Otherwise our suit.
    lateCallBidAtHeldLevel(c, hs);
}

}  // namespace

void seventhCallCueBidAndControlRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t aces = aceCount();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const char his = c.lastCall.strain;
    const bool inHigh = his == hs;
    const bool twoOverOne = c.twoOverOne != 0;
    const char me = bidderLetter();

    // Rule 1. Partner's six of our suit: pass.
    if (inHigh && his == c.lastBid.strain && g.callLevel == '6') return lateCallPass(c);
    // Rule 2. Two over one after our jump, no minor-suit aces to show, the aces outside our
    // suit held: six.
    if (!controlCheckB() && inHigh && twoOverOne && ourSideMadeJumpBid() && controlCheckC()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 3. His one-level suit raised to four, one control missing outside it: six.
    if (inHigh && !controlCheckB() && c.lastCall.level < '6' && c.lastBid.strain < 'e' &&
        c.savedA.strain == c.savedD.strain && c.savedA.level == '1' && c.savedD.level == '4' &&
        singleControlOutsideOurSuit()) {
        return lateCallBid(c, '6', his);
    }
    // Rule 4. Splinters after our strong two, three aces and a void: six.
    if (suitAgreed && inHigh && ourConvention("myTwoStrongBidF") && ourConvention("mySplinterF") &&
        weMadeTheThirdNotedCall() && aces == 3 && hasVoid()) {
        return lateCallBid(c, '6', his);
    }
    // Rule 5. Our strong opening, every control held: six, seven with the values and three
    // kings.
    if (suitAgreed && inHigh && g.callLevel < '6' && ourStrongOpeningMark() && controlCheckA()) {
        return lateCallBid(c, P >= 22 && kingCount() >= 3 ? '7' : '6', hs);
    }
    // Rule 6. Partner back in his suit below the five level after our jump, shortness and an
    // ace to show above it: the cue bid.
    if (currentBidByPartner() && g.callLevel < '5' && c.lastBid.caller == me && inHigh &&
        his != c.lastBid.strain && c.savedE.strain != his && P >= 16 && c.savedA.strain == hs &&
        ourSideMadeJumpBid() && shortSuit() && holdsAceAboveOurLastCall()) {
        return lateCallBid(c, '1', chooseBidSuit(1, true));
    }
    // Rules 7 to 9: partner in our suit, one suit open whose ace we hold.
    const char openAce = aceOfOnlyUncontrolledSuit();
    const bool hisSuitNotOurs = inHigh && his != c.lastBid.strain;
    // Rule 7. Below the five level with the ace above his suit: cue-bid it, its flag cleared.
    if (g.callLevel < '5' && hisSuitNotOurs && isSuitLetter(openAce) && openAce > his) {
        clearSuitControlFlag(openAce);
        lateCallBid(c, '1', openAce);
        raiseAlert(g.alertCueB, kAlertCueBidding);
        return;
    }
    // Rule 8. A void, two kings and the top trumps: the ace counted, a second-round cue, else
    // six.
    if (g.callLevel < '6' && hisSuitNotOurs && isSuitLetter(openAce) && hasVoid() &&
        kingCount() == 2 && holdsKingInOurHighestSuit() && holdsAgreedSuitQueen()) {
        clearSuitControlFlag(openAce);
        const char other = bestOtherSuit();
        if (other == '0') return lateCallBid(c, '6', his);
        return lateCallBidAtHeldLevel(c, other);
    }
    // Rule 9. Otherwise with that ace: six.
    if (g.callLevel < '6' && hisSuitNotOurs && isSuitLetter(openAce)) {
        return lateCallBid(c, '6', his);
    }
    // Rule 10. Two over one, partner in his first suit, shortness and the aces: six of our
    // good long suit above his, else of his.
    if (weMadeTheThirdNotedCall() && P >= 18 && twoOverOne && c.savedE.strain != hs &&
        g.callLevel <= '5' && hisSuitNotOurs && c.savedA.strain == hs &&
        (hasVoid() || usefulSingleton()) && acesOrAceAndTrumpKing(aces)) {
        const Rank top = cardOf(c.longSuit, 1);
        const bool ourSuit = c.longSuit > c.savedA.strain && c.longLen >= 6 &&
                             (top == kJack || top == kQueen || top == kKing) &&
                             suitControlFlagByLetter(c.longSuit) == 0;
        return lateCallBid(c, '6', ourSuit ? c.longSuit : c.savedA.strain);
    }
    // Rule 11. Our 1NT, the one open suit held by the king and three kings: his suit again,
    // by the notrump range.
    if (g.callLevel < '6' && c.lastBid.is('1', kNotrumpLetter) && inHigh) {
        const std::int32_t open = singleSuitNeedingControl();
        const bool range = P >= 19 || (P >= 16 && P <= 18 && ourConvention("myT15_17")) ||
                           (P >= 17 && P <= 18 && ourConvention("myT16_18"));
        if (open > 0 && lengthOfSuit(open) >= 2 && workRank(open, 1) == kKing &&
            kingCount() >= 3 && range) {
            return lateCallBidAtHeldLevel(c, his);
        }
    }
    // Rule 12. Partner's six of our suit, every control shown, the ace and queen of trumps, a
    // king and shortness: seven.
    if (hisSuitNotOurs && g.callLevel == '6' && allControlFlagsClear() && cardOf(hs, 1) == kAce &&
        (hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) < kKing)) &&
        holdsAgreedSuitQueen() && kingCount() >= 1 && weMadeTheThirdNotedCall()) {
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 13. Otherwise partner in our suit: pass.
    if (hisSuitNotOurs) return lateCallPass(c);
    // Rule 14. After our notrump: a second-round cue at or below our suit, else six of it;
    // pass his 6NT or his call in our suit.
    if (c.lastBid.strain == kNotrumpLetter) {
        if (his != hs && !c.lastCall.is('6', kNotrumpLetter)) {
            g.newBidLevel = '1';
            const char x = chooseSecondRoundCueBid();
            if (isSuitLetter(x) && x <= hs) return lateCallBidAtHeldLevel(c, x);
            return lateCallBid(c, '6', hs);
        }
        return lateCallPass(c);
    }
    // Rule 15. Two over one, partner's jump shift, two aces and a king-headed suit, his
    // suit's control shown: six.
    if (g.callLevel < '6' && twoOverOne && partnerMadeJumpShift() && suitAgreed && P >= 16 &&
        aces == 2 && hasKingHeadedSuit() && suitControlFlagByLetter(his) == 0) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 16. Two over one, our long suit with the king second, a void and two aces, short in
    // his first suit: six.
    if (g.callLevel < '6' && twoOverOne && P >= 19 && hasVoid() && aces >= 2 && his != hs &&
        c.longLen >= 6 && c.longSuit == hs && cardOf(hs, 2) == kKing &&
        isSuitLetter(c.savedA.strain) && c.savedA.strain != his &&
        c.savedA.strain != c.longSuit &&
        (lengthOf(c.savedA.strain) == 1 || lengthOf(c.savedA.strain) == 2) &&
        cardOf(c.savedA.strain, 1) < kQueen && chooseBidSuit(0, false) == hs) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 17. After our jump shift, a singleton, two aces and two controls shown: ask for
    // aces.
    if (c.jumpShiftMade && suitAgreed && P >= 22 && hasSingleton() && aces >= 2 &&
        countClearedControlFlags() == 2 && holdsAceAboveOurLastCall() &&
        chooseBidSuit(0, false) == hs && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 18. After our jump shift, the king second in his suit at the five level: 5NT.
    if (c.jumpShiftMade && suitAgreed && workRank(g.curSuit, 2) == kKing && g.callLevel == '5') {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 19. After our jump shift, or a two-over-one fit with the values, an ace to show
    // above partner's call: the cue bid, else slam or our suit.
    if (g.callLevel < '6' && (c.jumpShiftMade || (twoOverOne && suitAgreed && P >= 16)) &&
        holdsAceAboveOurLastCall()) {
        return aceAboveHisCall(c);
    }
    // Rule 20. After our jump, partner's new suit: a cue bid, or back to our suit without
    // the values.
    if (ourSideMadeJumpBid() && suitAgreed && c.lastBid.strain != hs &&
        c.lastBid.strain != c.savedD.strain && c.savedD.strain != hs && currentBidByPartner() &&
        c.lastBid.caller == me &&
        ((g.callLevel == '5' && c.savedA.strain == hs) ||
         (c.lastCall.is('4', hs) && c.savedA.strain != hs)) &&
        holdsAceAboveOurLastCall()) {
        g.newBidLevel = '1';
        const char x = chooseBidSuit(0, true);
        if (x > hs && P < 16) {
            if (his == hs) return lateCallPass(c);
            return lateCallBid(c, '1', hs);
        }
        return lateCallBid(c, '1', x);
    }
    // Rule 21. Partner's jump shift over his notrump, the level advanced, our major with the
    // queen and the aces outside it: six.
    if (his != hs && g.levelAdvanced != 0 && isMajorLetter(hs) && partnerMadeJumpShift() &&
        c.savedA.strain == kNotrumpLetter && c.savedA.level > '1' && suitWithLength(0) != his &&
        suitWithLength(1) != his && holdsAgreedSuitQueen() && P >= 15 && controlCheckC()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 22. Two over one, game forcing after our jump, partner in our suit with two aces
    // and the slam controls: ask for aces.
    if (inHigh && twoOverOne && aces >= 2 && ourSideMadeJumpBid() &&
        c.lastBid.strain == c.savedD.strain && c.gameForcing != 0 && c.savedE.strain != hs &&
        P >= 19 && hasSlamControls() && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 23. Controls still open, a cue bid below our suit at the four level: the cue bid.
    if (his != hs && g.callLevel == '4' && !allControlFlagsClear()) {
        const char below = chooseBidSuit(0, false);
        if (isSuitLetter(below) && below < hs) {
            return lateCallBidAtHeldLevel(c, chooseBidSuit(1, true));
        }
    }
    // Rule 24. Partner's 3NT over our lower suit, a minimum: the cue-bid alert withdrawn, pass.
    if (c.lastCall.is('3', kNotrumpLetter) && isMajorLetter(hs) && hs == c.savedA.strain &&
        c.savedA.strain != c.lastBid.strain && g.bidderHcp < 16 && c.lastBid.caller == me &&
        c.savedE.strain == c.lastBid.strain && c.lastBid.strain < c.savedA.strain) {
        g.callAlertFlags[kAlertCueBidding] = 0;
        return lateCallPass(c);
    }

    // The control-showing bid choice.
    g.newBidLevel = '1';
    char x = '0';
    // Rule 25. Kings of both minors, every first-round control shown, our major: the
    // club king shown, a second-round cue.
    if (cardOf(kClubLetter, 1) == kKing && cardOf(kDiamondLetter, 1) == kKing &&
        allControlFlagsClear() && isMajorLetter(hs)) {
        clearSecondRoundControlFlag(kClubLetter);
        x = bestOtherSuit();
        return finishControlShowingBid(c, x);
    }
    // Rule 26. Our suit first named by partner's second suit: a cue bid.
    if (c.savedF.strain == hs && c.savedA.strain != hs && c.savedD.strain != hs) {
        x = chooseBidSuit(0, true);
        return finishControlShowingBid(c, x);
    }
    // Rule 27. No limit raises, partner's three-level raise of our major after our jump, the
    // ace of trumps and every control shown: a second-round cue, else our major; the turn
    // ends.
    if (!ourConvention("myLmtRF") && his != hs && (points >= 16 || P >= 17) &&
        allControlFlagsClear() && ourSideMadeJumpBid() && c.savedA.level == '3' &&
        isMajorLetter(hs) && cardOf(hs, 1) == kAce) {
        const char other = bestOtherSuit();
        lateCallBidAtHeldLevel(c, other == '0' ? hs : other);
        c.ended = 1;
        return;
    }
    // Rule 28. Partner in our suit after his minor raise, or every first-round control shown
    // with shortness: a second-round cue.
    if (inHigh &&
        ((c.lastBid.level == '1' && c.lastBid.strain == c.savedA.strain &&
          c.savedA.level == '3' && c.savedA.caller == partnerLetter() &&
          isMinorLetter(c.lastBid.strain)) ||
         (allControlFlagsClear() && anySecondRoundControlShown() && shortSuit()))) {
        x = bestOtherSuit();
        return finishControlShowingBid(c, x);
    }
    // Rule 29. One control missing outside our suit: six with no king or with the top trumps
    // and two kings, else a second-round cue; the turn ends.
    if (P >= 16 && anySecondRoundControlShown() && weMadeTheThirdNotedCall() &&
        singleControlOutsideOurSuit()) {
        if (kingCount() < 1 ||
            (holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && kingCount() >= 2)) {
            lateCallBid(c, '6', hs);
        } else {
            lateCallBid(c, '1', bestOtherSuit());
        }
        c.ended = 1;
        return;
    }
    // Rule 30. The ace of their suit, its control still open, below the five level: cue-bid
    // it.
    const char theirs = theirLastBidStrain();
    if (g.callLevel < '5' && isSuitLetter(theirs) && theirs != hs && cardOf(theirs, 1) == kAce &&
        suitControlFlagByLetter(theirs) != 0) {
        clearSuitControlFlag(theirs);
        return finishControlShowingBid(c, theirs);
    }
    // Rule 31. Their six-level bid, every control shown, the top trumps and three kings with
    // at most one ace: seven; the turn ends.
    if (holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && g.callLevel == '6' &&
        g.callStrain != hs && his != kNotrumpLetter && allControlFlagsClear() && P >= 17 &&
        kingCount() >= 3 && aces <= 1) {
        lateCallBid(c, '7', hs);
        c.ended = 1;
        return;
    }
    // Rule 32. Our minor, partner's major or notrump again with four of it and the ten
    // fourth, below the four level: raise it; the turn ends.
    if (isMinorLetter(hs) && theirs == kUnset && c.lastCallLen >= 4 && c.savedE.strain == his &&
        majorOrNotrump(his) && workRank(g.curSuit, 4) >= kTen && g.callLevel < '4') {
        raiseOurHighestSuitBid(his);
        lateCallBid(c, '1', his);
        c.ended = 1;
        return;
    }
    // Rule 33. Drury between passed hands, controls still open, three aces: the cue bid, or
    // four of our suit as a jump; the turn ends.
    if (g.callLevel < '5' && majorOrNotrump(c.lastBid.strain) && c.savedA.is('2', kClubLetter) &&
        ourConvention("myDruryF") && his != hs && !allControlFlagsClear() && P >= 19 &&
        aces >= 3 && partnerIsPassedHand() && rhoIsPassedHand() &&
        isSuitLetter(chooseBidSuit(0, false))) {
        const char cueSuit = chooseBidSuit(1, true);
        if (cueSuit == '0' && !isGameContract()) {
            setJumpShift(hs);
            lateCallBid(c, '4', hs);
        } else {
            lateCallBidAtHeldLevel(c, cueSuit);
        }
        c.ended = 1;
        return;
    }
    // Rule 34. Otherwise a second-round cue.
    x = chooseSecondRoundCueBid();
    finishControlShowingBid(c, x);
}
