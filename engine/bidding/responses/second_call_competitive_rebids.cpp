// The competitive rebids and defences after partner's pass: the opener's rebid behind a
// passed partner, the calls over the opponents' notrump overcall, the cue bid over their weak
// two, penalty doubles of high contracts, the Becker follow-up, the rebids after our own 2NT,
// the weak-overcall pass, the new-suit, jump and notrump rebids of a competitive auction, and
// the rules of the pending double and redouble state.

#include <cstdint>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/continuations/splinters_continuation.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/opener_rebid/notrump_overcall_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "engine/bidding/responses/second_call_group_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

using Resume = SecondCallResume;

bool theirOneNotrump(const SecondCallContext& c) {
    return c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter;
}

// The opponents answered their notrump with a transfer that waits for its completion.
bool theirTransferPending() {
    return theirConvention("myJTBF") && sharedGlobal().auctionFlagC;
}

// Our side's last bid was 2NT.
bool ourTwoNotrump(const SecondCallContext& c) {
    return c.ourBidLevel == '2' && c.ourBidStrain == kNotrumpLetter;
}

// Our last call was a double by our side.
bool weDoubledLast(const SecondCallContext& c) {
    return c.ourCaller == kDoubledMark;
}

// The continuations with doubles make the call; the routine returns at once.
Resume handToDoublesContinuation(SecondCallContext& c) {
    continuationRulesWithDoubles();
    c.callMade = 1;
    return Resume::CallMade;
}

// ---- Block A: the opener's rebid after partner's pass ----------------------------------

bool openerRebidApplies(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return !g.levelBasic && partnerIsPassedHand() && theyHaveBid(c) && partnerLastCallStrain() == kNoStrain &&
           !namesStrain(c.theirSavedStrain) && g.auctionCharC != kNoLevel && g.auctionCharC != partnerLetter() &&
           g.auctionCharC != g.actingLetter;
}

// 3 and 5d. A new suit at its cheapest level.
Resume newSuitNow(SecondCallContext& c, char suit) {
    sharedGlobal().newBidLevel = '1';
    return bidNow(c, suit);
}

// 5e. Over their 1NT, rebid a good six-card suit (a jump with sixteen), else pass.
Resume overTheirOneNotrump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const std::int32_t tricks = c.longestSuitLength + playingTricksLongSuit();
    if (c.longestStrain != c.ourBidStrain || c.longestSuitLength < 6 || tricks < 8) {
        recordPass();
        countPassForLho();
        markSeatPassed();
        c.callMade = 1;
        return Resume::CallMade;
    }
    if (g.bidderHcp >= 16 && tricks >= 9) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    return bidNow(c, c.ourBidStrain);
}

// 5f. The overcall rules make the call; a weak-notrump side's notrump rebid by the opener
// leaves the seat mark.
Resume overcallRulesDecide(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.secondCallChars[kCallLevel] = c.ourBidLevel;
    g.secondCallChars[kCallStrain] = c.ourBidStrain;
    g.secondCallChars[kCallLetter] = c.ourBidder;
    competitiveOvercallRules(c.stoppedSuits);
    if (g.secondCallChars[kCallLetter] == g.actingLetter && g.secondCallChars[kCallStrain] != kNotrumpLetter &&
        !isPassedHand() && g.newBidStrain == kNotrumpLetter && ourConvention("myT12_14")) {
        g.sideSeatLetterMark[isNorthSouth(g.bidderSeat) ? 1 : 2] = kUnset;
        recordContractAsSideBid();
    }
    return afterOwnCall(c);
}

// Rules 1 to 5: every path makes the call.
Resume openerRebidBehindPassedPartner(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    // 1. A strong new suit above ours: a reverse over their notrump.
    const char side = firstSideSuitWithHonour();
    if (g.bidderPoints >= 16 && side != kNoStrain && side > c.ourBidStrain && side != c.theirCallStrain &&
        g.callLevel < '6' &&
        (theirSeatMark() != g.auctionCharC || g.callLevel < '4' || g.bidderHcp >= 16 || c.longestSuitLength >= 7)) {
        if (c.theirBidStrain == kNotrumpLetter && g.callLevel == '1') {
            g.userCallMeaningA = 1;
            raiseAlert(g.alertReverse, kAlertReverseBid);
            setOurSideFlagB();
        }
        c.choose('1', side);
        makeCall(side);
        return afterOwnCall(c);
    }
    // 2. Balanced 18-19 with their suit stopped: notrump, a jump over their one-level suit.
    if ((g.bidderHcp == 18 || g.bidderHcp == 19) && c.longestSuitLength < 6 && c.theirBidStrain != kNotrumpLetter &&
        g.callLevel <= '2' && checkTheirTransferOrBrozel(true) && !hasVoid() && !hasSingleton()) {
        g.newBidLevel = '1';
        if (g.callLevel == '1' && g.callStrain < kNotrumpLetter &&
            (g.bidderPoints >= 19 || g.bidderHcp >= 19 || (g.bidderHcp >= 18 && checkTheirJacobyTransfer(true)))) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        return bidNow(c, kNotrumpLetter);
    }
    // 3. Sixteen points: a new suit over their one-level suit, or the penalty double.
    if (g.bidderPoints >= 16) {
        if (g.callLevel == '1' && ourLastCallIsPass(c) && g.callBidder != kDoubledMark &&
            g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter && unbid != kNoStrain &&
            unbid != g.callStrain) {
            return newSuitNow(c, unbid);
        }
        if (!ourLastCallIsPass(c) && c.longestSuitLength < 6 && g.callLevel < '4' &&
            !checkTheirTransferOrBrozel(true)) {
            return penaltyDoubleNow(c);
        }
    }
    // 4. Their 2NT: pass.
    if (c.theirBidLevel == '2' && c.theirBidStrain == kNotrumpLetter) {
        return passNow(c);
    }
    // 5a. The weak-two opener passes.
    if (ourConvention("myTwoWeakBidF") && ourBidIsOwn(c) && c.ourBidLevel == '2' && c.ourBidStrain != kClubLetter) {
        return passNow(c);
    }
    // 5b. Our side's double stands, neither partner nor the bidder doubling: the continuations
    // with doubles.
    if (weDoubledLast(c) && ourSideBidFlag() && !partnerHasDoubled() && !hasDoubled()) {
        return handToDoublesContinuation(c);
    }
    // 5c. The long-suited opener doubles their suit for penalty.
    if (c.longestSuitLength >= 5 && ourLastCallIsPass(c) && g.callLevel < '3' && ourBidIsOwn(c)) {
        const bool marked = theirSeatMark() != kUnset;
        if ((g.bidderPoints < 20 && g.bidderHcp >= 13 && ourConvention("myNegDblF") && c.theirStrainIndex >= 1 &&
             lengthOf(c.theirStrain) <= 2 && marked) ||
            (g.bidderPoints >= 20 && marked)) {
            return penaltyDoubleNow(c);
        }
    }
    // 5d. Sixteen points: the new suit of rule 3 over their bid.
    if (g.bidderPoints >= 16 && g.callLevel < '4' && ourLastCallIsPass(c) && currentCallByOpponent() &&
        unbid != kNoStrain && (g.callLevel == '2' || unbid > g.callStrain)) {
        return newSuitNow(c, unbid);
    }
    // 5e. Their 1NT over our one-level suit.
    if (theirOneNotrump(c) && g.callLevel == '1' && ourLastCallIsPass(c) && ourBidIsOwn(c) &&
        c.ourBidStrain != kNotrumpLetter && theirSeatMark() != kUnset) {
        return overTheirOneNotrump(c);
    }
    // 5f. The overcall rules.
    return overcallRulesDecide(c);
}

// ---- Block D: the pending double state --------------------------------------------------

Resume pendingDoubleState(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool ourDoublePending = g.doubleCallMark && g.doubleStateMark;
    // 23. Partner's double of their 3NT stands: the other major with four cards.
    if (c.open() && g.levelAdvanced && c.theirBidLevel == '3' &&
        c.theirBidStrain == kNotrumpLetter && c.ourCaller == partner && ourDoublePending &&
        g.doublerLetter != partner && theirSlamAskState() == kUnset) {
        char major = kNoStrain;
        if (c.ourCallStrain == kDiamondLetter && lengthOf(kSpadeLetter) <= 4 && lengthOf(kHeartLetter) >= 4) {
            major = kHeartLetter;
        } else if (c.ourCallStrain == kClubLetter && lengthOf(kHeartLetter) <= 4 && lengthOf(kSpadeLetter) >= 4) {
            major = kSpadeLetter;
        }
        if (major != kNoStrain) {
            c.choose(major);
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
        }
    }
    // 24. Our own double pending: the penalty test of the weak notrump range.
    if (c.open() && c.ourCallStrain != c.theirBidStrain && g.weakJumpOvercallLetter() != partner &&
        ourDoublePending && g.doublerLetter != partner && !ourTwoNotrump(c) &&
        theirSlamAskState() == kUnset) {
        decidePenaltyDoubleByTricks(c.supportLength, c.decided);
    }
    // 25. Partner's double pending: pass it.
    if (c.open() && ourDoublePending && g.doublerLetter == partner) c.noBid();
    // 26. A redouble pending below the four level, not partner's, and no double of ours: the
    // continuations with doubles.
    if (c.open() && c.theirBidLevel < '4' && g.redoubleCallMark && g.doublerLetter != partner &&
        !partnerHasDoubled() && !hasDoubled()) {
        return handToDoublesContinuation(c);
    }
    return c.decided ? Resume::OverTheirFourLevelMajor : Resume::StrongHandInCompetition;
}

// ---- Block E: our own bid with the side's bid-rule mark -------------------------------

// Their last call ranks above their saved call A: a higher level, or another strain at it.
bool theirLastCallAboveSavedCall(const SecondCallContext& c) {
    return isLevelChar(c.theirCallLevel) &&
           (c.theirCallLevel > c.theirSavedLevel ||
            (c.theirCallLevel == c.theirSavedLevel && c.theirCallStrain != c.theirSavedStrain));
}

// 29c. The suit of the strong jump shift: the longest suit of five, else the higher of two
// equal long suits outside their strains, else a five-card suit nobody named.
char strongJumpShiftSuit(const SecondCallContext& c) {
    if (c.longestSuitLength >= 5) return c.longestStrain;
    const char top = equalTwoSuiterTopSuit();
    if (top != '0' && top != c.theirSavedStrain && top != c.theirBidStrain) return top;
    return chooseUnbidSuit();
}

void rebidsWithOurBidFlag(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 27. Their side went on above its first bid: pass with three stoppers or fewer.
    if (c.stoppedSuits <= 3 && namesStrain(c.theirSavedStrain) && theirLastCallAboveSavedCall(c) &&
        theirSavedCallE(kCallStrain) != kUnset) {
        c.noBid();
        return;
    }
    // 28. Their calls keep to one suit.
    if (!namesStrain(c.theirSavedStrain) || !isLevelChar(c.theirBidLevel) || c.theirCallStrain == c.theirSavedStrain ||
        theirSavedCallD(kCallStrain) == kUnset || c.theirBidStrain == c.theirSavedStrain ||
        c.theirBidStrain == c.theirCallStrain) {
        if (g.auctionCharE == kUnset || g.bidderPoints < 19 || c.longestStrain != kClubLetter) {
            // a. Over their redouble of our one-level suit, a higher four-card suit of a 4-4-3-2;
            // otherwise the continuation rules with splinters make the call.
            const char higher = higherSuitToBid();
            if (rhoPassedSinceMyBid() && g.bidderPoints >= 13 && g.callLevel == '1' &&
                g.callBidder == kRedoubledMark && notFour432() == 0 && higher != kNoStrain) {
                cheapestBid(c, higher);
                return;
            }
            continuationRulesWithSplinters();
            if (g.callBidder == g.actingLetter) recordContractAsSideBid();
            c.callMade = 1;
            return;
        }
        // b. A strong club hand: the long suit below the three level, else pass.
        if (g.callLevel < '3') {
            cheapestBid(c, c.longestStrain);
        } else {
            c.noBid();
        }
        return;
    }
    // 29. Their saved call, last call and last bid all differ.
    // a. A five-card suit of our own outside their suits.
    const bool ownFive = c.longestSuitLength >= 5 && c.longestStrain != c.theirSavedStrain &&
                         c.longestStrain != c.theirBidStrain;
    if (ownFive && ((g.callLevel < '3' && g.bidderHcp >= 16) ||
                    (g.callLevel == '3' && c.longestStrain > g.callStrain && cardOf(c.longestStrain, 2) == kKing &&
                     g.bidderHcp >= 19))) {
        cheapestBid(c, c.longestStrain);
        return;
    }
    // b. Below nineteen high-card points: pass.
    if (g.bidderHcp < 19) {
        c.noBid();
        return;
    }
    // c. A jump shift in a suit of our own.
    const char top = equalTwoSuiterTopSuit();
    const bool longestQualifies = ownFive && c.longestStrain != c.theirCallStrain &&
                                  c.longestStrain != theirSavedCallD(kCallStrain);
    if (longestQualifies || (top != '0' && top != c.theirSavedStrain && top != c.theirBidStrain) ||
        chooseUnbidSuit() != kNoStrain) {
        const char suit = strongJumpShiftSuit(c);
        c.choose(levelUp(g.callLevel, suit <= g.callStrain ? 2 : 1), suit);
        setJumpShift(suit);
        return;
    }
    // d. A balanced nineteen with both their suits stopped: notrump; else pass.
    if (g.callLevel == '1' && g.callStrain != kNotrumpLetter && c.theirSavedCaller != kUnset &&
        c.theirSavedCaller != kRedoubledMark && isBalanced() && checkTheirTransferOrBrozel(true) &&
        checkTheirTransferOrBrozel(false)) {
        cheapestBid(c, kNotrumpLetter);
    } else {
        c.noBid();
    }
}

// ---- Rules 18 to 22: the competitive rebids ---------------------------------------------

// 19. A four-card major headed by the queen beside a long minor: spades first.
char majorBesideLongMinor() {
    if (lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kQueen) return kSpadeLetter;
    if (lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 1) >= kQueen) {
        return lengthOf(kSpadeLetter) >= 4 ? kSpadeLetter : kHeartLetter;
    }
    return kNoStrain;
}

// 21. The second suit of a two-suiter, a jump shift with nineteen.
void secondSuitOfTwoSuiter(SecondCallContext& c, char other) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if ((points < 15 && singletonHonourNotAce() && other < g.callStrain) ||
        (points < 16 && ourBidIsOwn(c) && theirSideBidFlag() && isMajorLetter(c.ourBidStrain) &&
         other == otherMajorOf(c.ourBidStrain)) ||
        (points < 16 && theirSeatMark() != kUnset && c.theirSavedStrain == kNotrumpLetter && c.theirBidLevel > '1')) {
        c.noBid();
        return;
    }
    if (points >= 19 && g.callLevel <= '2' && (other > g.callStrain || g.callLevel == '1')) {
        c.choose(levelUp(g.callLevel, other < g.callStrain ? 2 : 1), other);
        setJumpShift(other);
    } else if (other == c.theirCallStrain || other == c.theirBidStrain) {
        c.choose(c.ourBidStrain);
    } else {
        c.choose('1', other);
    }
}

void competitiveRebids(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 18. A weak jump overcaller doubled, or the opponents opened at the two level: pass.
    if ((ourConvention("myweak_OvercallF") && !ourSideFlagF() && g.bidderPoints <= 16 &&
         g.weakJumpOvercallLetter() == g.actingLetter && anOpponentHasDoubled()) ||
        (theirSideFlagFBit() && ourBidIsOwn(c))) {
        c.noBid();
        return;
    }
    // 19. A major headed by the queen beside a six-card minor.
    if (c.longestSuitLength >= 6 && isMinorLetter(c.longestStrain) && g.callLevel == '1' && !isGameContract() &&
        theyHaveBid(c) && theirSideBidFlag()) {
        const char major = majorBesideLongMinor();
        if (major != kNoStrain) {
            cheapestBid(c, major);
            return;
        }
    }
    // 20. A strong hand without a bid of our own: its long suit, a jump shift with nineteen.
    const char top = equalTwoSuiterTopSuit();
    if (c.ourBidStrain == kUnset && g.bidderPoints >= 16 && (c.longestSuit != 0 || top != '0')) {
        const char suit = top != '0' ? top : c.longestStrain;
        if (g.bidderPoints < 19) {
            c.choose('1', suit);
            return;
        }
        const char level = suit > g.callStrain    ? levelUp(g.callLevel, 1)
                           : suit == g.callStrain ? '1'
                                                  : levelUp(g.callLevel, 2);
        c.choose(level, suit);
        setJumpShift(suit);
        return;
    }
    // 21. The second suit of a two-suiter opened in its higher suit.
    const char other = otherFourCardSuitOfTwoSuiter();
    if (!g.auctionFlagB && g.bidderPoints >= 12 && g.auctionLetters[3] == kUnset && c.ourBidStrain == top &&
        !markedSuitsPatternTest() && isStrainChar(c.theirStrain) && other != c.theirStrain && ourLastCallIsPass(c) &&
        g.callLevel < '4' && !lhoPassCountPositive()) {
        secondSuitOfTwoSuiter(c, other);
        return;
    }
    // 22. A jump in a long major, short in their suit.
    const std::int32_t theirLength = lengthOf(c.theirStrain);
    if (theyHaveBid(c) && c.theirSavedCaller == kUnset && c.longestSuitLength >= 7 &&
        isMajorLetter(c.longestStrain) && cardOf(c.longestStrain, 2) >= kJack && g.auctionLetters[3] == kUnset &&
        !markedSuitsPatternTest() && c.theirBidStrain != kNotrumpLetter && ourBidIsOwn(c) && g.callLevel < '4' &&
        (theirLength <= 1 || (theirLength <= 2 && cardOf(c.theirStrain, 1) == kAce))) {
        const char level = c.longestStrain >= g.callStrain          ? levelUp(g.callLevel, 1)
                           : currentCallIs('2', kNotrumpLetter) ? '3'
                                                                  : levelUp(g.callLevel, 2);
        c.choose(level, c.longestStrain);
        setOurJumpBid();
    }
}

// ---- Block C: their high bids, the Becker follow-up and our own 2NT -------------------

// 10. Over their weak two after our three-level bid: the cue bid with three aces.
void cueBidOverTheirWeakTwo(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (theirHighestSuitBid() == kNoStrain || lengthOf(c.theirStrain) >= 2 || aceCount() < 3) {
        c.noBid();
        return;
    }
    c.choose(c.theirStrain);
    setOurSideFlagB();
    c.constructiveMark = 1;
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// 15. The Becker follow-up: the longer of the other two suits after partner's minor.
void beckerFollowUp(SecondCallContext& c) {
    char strain = kNoStrain;
    if (c.ourCallStrain == kDiamondLetter) {
        strain = lengthOf(kHeartLetter) < lengthOf(kSpadeLetter) ? kSpadeLetter : kHeartLetter;
    } else {
        strain = lengthOf(kDiamondLetter) < lengthOf(kClubLetter) ? kClubLetter : kDiamondLetter;
    }
    c.choose(strain);
    raiseOurHighestSuitBid(strain);
}

// 16. After our own 2NT: the longest suit, else the minor with the better top.
char suitAfterOurTwoNotrump(const SecondCallContext& c) {
    if (c.longestSuit != 0) return c.longestStrain;
    const Rank topDiamond = cardOf(kDiamondLetter, 1);
    const Rank topClub = cardOf(kClubLetter, 1);
    const bool diamonds = topDiamond == kAce &&
                          (topClub < kAce || cardOf(kClubLetter, 2) <= cardOf(kDiamondLetter, 2));
    return diamonds ? kDiamondLetter : kClubLetter;
}

}  // namespace

SecondCallResume competitiveRebidsAfterPartnersPass(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return Resume::NextGroup;

    // Block A, rules 1 to 5: the opener's rebid behind a passed partner.
    if (openerRebidApplies(c)) return openerRebidBehindPassedPartner(c);

    // Block B: their notrump overcall.
    const bool transferPending = theirTransferPending();
    // 6. After our double of their notrump, pass unless a transfer is pending.
    if (!g.levelBasic && weDoubledLast(c) && theirSeatMark() != kUnset && c.theirBidStrain == kNotrumpLetter &&
        !namesStrain(c.theirSavedStrain) && !transferPending) {
        c.noBid();
        return Resume::NextGroup;
    }
    // 7. Their 1NT overcall answered with a transfer: the notrump overcall rules; with nothing
    // chosen, no bid.
    if (theirSeatMark() != kUnset && theirOneNotrump(c) && transferPending) {
        notrumpOvercallRules(c.decided, c.callMade, c.strain);
        if (c.callMade) return Resume::CallMade;
        if (!c.decided) c.noBid();
        return Resume::NextGroup;
    }
    // 8. Our double, their suit and then their 1NT: the competitive long-suit call.
    if (!g.levelBasic && weDoubledLast(c) && namesStrain(c.theirSavedStrain) && theirSeatMark() != kUnset &&
        theirOneNotrump(c) && !transferPending) {
        competitiveLongSuitCall();
        recordContractAsSideBid();
        saveContract();
        c.callMade = 1;
        return Resume::CallMade;
    }

    // Block C.
    // 9. Our call over their 1NT overcall: the rules over interference make the call.
    if (!ourLastCallIsPass(c) && !g.levelBasic && theirSeatMark() != kUnset && theirOneNotrump(c) &&
        !namesStrain(c.theirSavedStrain)) {
        responseOverInterferenceRules();
        c.callMade = 1;
        return Resume::CallMade;
    }
    const bool ownBidThenPass = ourBidIsOwn(c) && ourLastCallIsPass(c);
    // 10. Cue bid over their weak two after our three-level bid.
    if (theirConvention("myTwoWeakBidF") && ownBidThenPass && c.ourBidLevel == '3' && g.combinedPoints >= 22 &&
        ourSeatMark() != kUnset && c.theirBidLevel == '2' && c.theirBidStrain != kClubLetter) {
        cueBidOverTheirWeakTwo(c);
        return Resume::NextGroup;
    }
    // 11. Penalty double at the five level with two aces and their suit held.
    if (g.callLevel >= '5' && ownBidThenPass && g.bidderPoints >= 16 && aceCount() >= 2 &&
        lengthOf(c.theirStrain) >= 3 && cardOf(c.theirStrain, 1) == kAce && cardOf(c.theirStrain, 2) >= kJack) {
        decideDouble(c.decided);
        return Resume::NextGroup;
    }
    // 12. An eight-card suit over their pre-empt, void in their suit: game in it.
    if (ownBidThenPass && c.ourBidLevel == '3' &&
        (g.callLevel == '3' || (g.callLevel == '4' && c.longestStrain > g.callStrain)) &&
        g.callBidder != c.ourBidder && g.callBidder != kDoubledMark && c.longestSuitLength >= 8 &&
        c.longestSuitLength + playingTricksLongSuit() >= 10 && suitWithLength(0) == c.theirBidStrain) {
        c.choose('4', c.longestStrain);
        return Resume::NextGroup;
    }
    // 13. Double of five hearts after our 4NT.
    if (!g.levelBasic && ownBidThenPass && c.ourBidLevel == '4' && c.ourBidStrain == kNotrumpLetter &&
        g.bidderHcp >= 18 && currentCallIs('5', kHeartLetter) && ourSeatMark() == g.actingLetter) {
        decideDouble(c.decided);
        return Resume::NextGroup;
    }
    // 14. Silence after our three-level bid, except three of their one-level major.
    const bool bidderMadeOurCall = c.ourCaller == g.actingLetter || ourBidIsOwn(c);
    if (bidderMadeOurCall && ourLastCallIsPass(c) && isLevelChar(c.ourBidLevel) && c.ourBidLevel >= '3') {
        const bool overTheirMajor = c.ourBidStrain == c.theirBidStrain && c.theirBidLevel == '1' &&
                                    isMajorLetter(c.theirBidStrain) && g.callBidder != g.actingLetter &&
                                    ourSeatMark() == g.actingLetter;
        if (!overTheirMajor) {
            c.noBid();
            return Resume::NextGroup;
        }
    }
    // 15. A high contract, or our side's call not the bidder's pass: the Becker follow-up, then
    // the pending double state.
    if (g.callLevel >= '3' || !(bidderMadeOurCall && ourLastCallIsPass(c))) {
        if (theirOneNotrump(c) && isMinorLetter(c.ourCallStrain) && ourSeatMark() == partnerLetter() &&
            c.ourCallLevel == '2' && g.callLevel == '2' && g.callBidder == kDoubledMark && anOpponentHasDoubled() &&
            ourConvention("myBeckerF")) {
            beckerFollowUp(c);
        }
        return pendingDoubleState(c);
    }
    // 16. After our own 2NT: a suit of our own.
    if (ourSeatMark() == g.actingLetter && !ourSideFlagF() && ourTwoNotrump(c) && c.theirStrainIndex <= 2 &&
        g.callBidder != g.actingLetter) {
        cheapestBid(c, suitAfterOurTwoNotrump(c));
        return Resume::NextGroup;
    }
    // 17. Our own bid with the side's bid-rule mark goes to block E; else rules 18 to 22.
    if (ownBidThenPass && !partnerHasDoubled() && !hasDoubled() && g.redoublerLetter != partnerLetter() &&
        ourSideBidFlag()) {
        rebidsWithOurBidFlag(c);
        if (c.callMade) return Resume::CallMade;
    } else {
        competitiveRebids(c);
    }
    return Resume::NextGroup;
}
