// The strong-hand rules of the second call after a suit bid, around the responder's strong
// hands: the double over partner's pre-empt, the opener's strong rebids and slam tries, the
// jump shift of a flat hand with a fit, and the opener's new suit over their bid.

#include "engine/bidding/responses/strong_hand_second_call.h"

#include <cstdint>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/strong_hand_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Rule 1: partner pre-empted at the three level, the opponents bid over it and partner passed.
// With five of their suit and a stopper, double; otherwise the seat passes.
void overPartnersPreempt(StrongHandContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(c.ourBidLevel > '2' && theirSeatMark() != kUnset && c.ourLastCallPass())) return;
    if (g.callLevel < '5' && g.callBidder != kDoubledMark && c.ourBidLevel == '3' &&
        c.ourBidder == partnerLetter() && checkTheirTransferOrBrozel(true) &&
        theirSavedCallA(kCallLetter) == kUnset && c.theirBidStrain != kNotrumpLetter &&
        lengthOf(c.theirBidStrain) >= 5) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    c.passWanted = 1;
}

// Rule 2: the opener's strong rebid with nineteen and a good long suit: notrump over their
// three-level bid, a raise of the own suit, a double with a five-card suit, or a jump.
void openersStrongRebid(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    // 2.1 Balanced with their suit stopped over their three-level bid: notrump.
    if (c.theirBidLevel == '3' &&
        (g.bidderHcp >= 18 || (g.bidderHcp >= 17 && checkTheirJacobyTransfer(true))) &&
        theirSeatMark() != kUnset && checkTheirTransferOrBrozel(true) && isBalanced()) {
        c.bid(kNotrumpLetter, '1');
        return;
    }
    // 2.2 At the two level, or after their double: the own suit one level up.
    const char doubler = g.doublerLetter;
    if (g.callLevel == '2' ||
        (isSeatLetter(doubler) && doubler != g.actingLetter && doubler != partnerLetter())) {
        raiseOneLevel();
        c.bid(c.ourBidStrain);
        return;
    }
    // 2.3 A five-card suit: the double (or redouble) is the call, made here.
    if (c.longLen < 6 && g.bidderPoints >= 19 && g.callLevel < '4' && doubleIsLegalNow()) {
        doubleOrSpecialCall();
        c.callMade = 1;
        return;
    }
    // 2.4 Over a lower suit, or after their jump: the own suit, one level up below their
    // three-level bid or with a long, strong suit; otherwise two levels up, not yet chosen.
    if (g.callStrain < c.ourBidStrain || theirSideMadeJumpBid()) {
        const bool raise = (c.theirBidLevel < '3' && g.callLevel < '3') ||
                           (c.theirBidLevel == '3' && c.ourLastCallPass() && c.weOpened() &&
                            c.longLen >= 7 && playingTricksLongSuit() + c.longLen >= 10);
        if (raise) {
            raiseOneLevel();
        } else {
            g.newBidLevel = '1';
        }
        c.bid(c.ourBidStrain);
    } else {
        raiseTwoLevels();
    }
    // 2.5 Not at the six level; the jump in the own suit where the raise conventions leave it.
    if (g.newBidLevel >= '6') {
        c.passWanted = 1;
        return;
    }
    if (!c.decided && ((c.ourCallStrain >= kHeartLetter && !ourConvention("myLmtRF")) ||
                       (c.ourCallStrain < kHeartLetter && !ourConvention("myZelInvMinorR")))) {
        c.bid(c.ourBidStrain);
        setOurJumpBid();
    }
}

// The long suit (the suit our side last named) is good enough for the strong rebid: five
// cards headed by the king or better with the queen or better second, or six headed by the
// king or better.
bool goodSuitForStrongRebid(const StrongHandContext& c) {
    const AGlobal& g = sharedGlobal();
    const Rank top = workRank(g.curSuit, 1);
    return (c.longLen == 5 && top >= kKing && workRank(g.curSuit, 2) >= kQueen) ||
           (c.longLen >= 6 && top >= kKing);
}

// Rule 3: after their three- or four-level bid, the opener's slam try in an unbid suit with an
// equal two-suiter and shortness.
void openersSlamTry(StrongHandContext& c) {
    AGlobal& g = sharedGlobal();
    const bool values = (c.theirBidLevel == '4' && g.callLevel == '4' && g.bidderPoints >= 22) ||
                        (c.theirBidLevel == '3' && g.callLevel == '3' && g.bidderPoints >= 19);
    const char unbid = chooseUnbidSuit();
    if (!(values && equalTwoSuiterTopSuit() != '0' && (hasSingleton() || hasVoid()) &&
          cardOf(c.ourBidStrain, 1) >= kKing && isSuitLetter(unbid) && unbid > g.callStrain)) {
        return;
    }
    if (g.callLevel == '3' && g.bidderPoints >= 22) {
        c.bid(unbid, '4');
        setJumpShift(unbid);
        setOurSideGameForcing(1);
    } else {
        c.bid(unbid, '1');
    }
}

}  // namespace

char jumpShiftInThreeCardSuit() {
    const char ourBid = ourLastBidCopy()[kCallStrain];
    std::int32_t callLength = -1;
    selectOurLastCallSuit(callLength);
    const char theirBid = theirLastBid(kCallStrain);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const char s = strainChar(suit);
        if (s == ourBid || lengthOfSuit(suit) < 3) continue;
        const bool below =
            s < ourBid && (callLength >= 4 || (callLength == 3 && ourBid >= kHeartLetter));
        const bool above = s > ourBid && s != theirBid;
        if (below || above) {
            setJumpShift(s);
            bidAtLevelOrRaise(s);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            return s;
        }
    }
    return kNoStrain;
}

void strongHandSecondCallRules(std::int32_t supportLength, Flag passMark, Flag& decided,
                               Flag& constructiveMark, Flag& raiseMark, Flag& callMade,
                               Flag& passWanted, char& strain) {
    AGlobal& g = sharedGlobal();
    StrongHandContext c{supportLength, passMark, decided,    constructiveMark,
                        raiseMark,     callMade, passWanted, strain};
    const CallChars ourBid = ourLastBidCopy();
    c.ourBidLevel = ourBid[kCallLevel];
    c.ourBidStrain = ourBid[kCallStrain];
    c.ourBidder = ourBid[kCallLetter];
    c.ourCallLevel = ourLastCall(kCallLevel);
    c.ourCallStrain = ourLastCall(kCallStrain);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    c.theirCallLevel = theirLastCall(kCallLevel);
    c.theirCallStrain = theirLastCall(kCallStrain);
    c.theirStrain = theirLastBidStrain();
    c.longIdx = longestSuit();
    c.longLen = longestSuitLength();
    c.longStrain = longestSuitLetter(c.longIdx);
    // The cursor on partner's suit; after partner's pass, on the opener's own suit.
    std::int32_t length = 0;
    if (selectOurLastCallSuit(length) < 0 && inSuitRange(strainIndex(c.ourBidStrain))) {
        g.curSuit = strainIndex(c.ourBidStrain);
    }

    // 1. Partner's three-level pre-empt, their bid and partner's pass: double or pass.
    overPartnersPreempt(c);
    if (decided) return;
    // 2. The opener's strong rebid with nineteen and a good suit.
    if (c.weOpened() && g.bidderPoints >= 19 &&
        (g.callLevel <= '2' || (g.callLevel == '3' && c.ourBidStrain > g.callStrain)) &&
        goodSuitForStrongRebid(c)) {
        openersStrongRebid(c);
        if (decided || callMade) return;
    }
    // 3. The opener's slam try over their three- or four-level bid.
    if (!passWanted && c.weOpened() && c.ourBidLevel == '1') {
        openersSlamTry(c);
        if (decided) return;
    }
    // 4. The opener's seven-card suit with shortness over their four-level bid, the bid passed
    // round to him (not Basic).
    if (!passWanted && g.bidderPoints >= 16 && !g.levelBasic && c.weOpened() &&
        c.ourBidLevel == '1' && c.theirBidLevel == '4' && compareAuctionRecords() &&
        c.longLen >= 7 && workRank(c.longIdx, 3) == kQueen && (hasSingleton() || hasVoid())) {
        c.bid(c.ourBidStrain, '1');
        return;
    }
    // 5. The responder's strong hands.
    if (!passWanted) {
        responderStrongHandRules(c);
        if (decided || callMade) return;
    }
    // 6. A flat responder with a fit for partner's major and nineteen combined: a jump shift
    // in a lower four-card suit (without the forcing 1NT).
    if (!passWanted && c.uncontested() && !ourConvention("myForcing1NTF") && g.bidderPoints < 19 &&
        g.combinedPoints >= 19 && supportLength >= 3 && c.longIdx == 0 &&
        c.ourCallStrain >= kHeartLetter) {
        Flag chose = 0;
        const char four = chooseFourCardSuit(false, chose);
        if (chose && four < c.ourCallStrain) {
            c.bid(four, '3');
            setJumpShift(four);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            return;
        }
    }
    // 7. The opener with twenty-two combined, short in their suit, after partner's pass: a
    // new suit.
    if (c.weOpened() && c.ourLastCallPass() && g.callLevel < '4' && theirSeatMark() != kUnset &&
        isSuitLetter(chooseUnbidSuit()) && g.combinedPoints >= 22 &&
        lengthOf(c.theirBidStrain) <= 1) {
        const char newSuit = unbidSuitFiveOrGoodFourExcept();
        if (isSuitLetter(newSuit)) c.bid(newSuit, '1');
    }
}
