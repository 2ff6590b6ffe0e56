// Partner's suit and notrump in competition: partner's last call answered by a passed hand or a
// notrump bid, the passed partner, notrump with both shown suits stopped, a new suit with a
// two-suiter, the raise of partner's suit and the cue bid of theirs.

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// B4: partner made our last call and last bid, in two different strains, from our seat mark.
// True when the group decided or closed the search.
bool partnersLastCall(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (isBidder(c.ourCaller) || c.ourCaller != c.ourBidder || c.ourCallStrain == c.theirStrain ||
        !isPartner(ourSeatMark()) || c.ourBidStrain == c.ourCallStrain) {
        return false;
    }
    const bool passedUnder = isPassedHand() && !rhoPassedSinceMyBid();
    // B4a. A passed hand returns to partner's first suit with three good cards.
    const Rank top = cardOf(c.ourBidStrain, 1);
    if (passedUnder && g.callLevel == '2' && g.callStrain < c.ourBidStrain &&
        c.bidSuitLength == 3 &&
        (top >= kQueen || (top == kJack && cardOf(c.ourBidStrain, 2) == kTen)) &&
        g.combinedPoints >= 7) {
        c.raise(c.ourBidStrain);
        return true;
    }
    // B4c. Otherwise a passed hand raises partner's major with four trumps, or passes.
    if (passedUnder) {
        if (g.callLevel <= '3' && !c.ourSuitNamed() && g.combinedPoints >= 6 &&
            c.callSuitLength >= 4 && c.ourCallStrain >= kHeartLetter &&
            c.ourCallStrain > g.callStrain && !isPartner(g.callBidder) &&
            g.callBidder != kDoubledMark && !isBidder(g.callBidder)) {
            c.raise(c.ourCallStrain);
            sharedGlobal().bidDecidedFlag = 1;
        } else {
            c.pass();
        }
        return true;
    }
    // B4b. Notrump from a balanced passed hand with their suit well held.
    const bool theirSuitHeld =
        (stopsTheirSuit() &&
         ((cardOf(c.theirBidStrain, 2) >= kJack && cardOf(c.theirBidStrain, 3) != kNoCard) ||
          theirHighestSuitBid() == kNoStrain)) ||
        doubleStopperInTheirSuit();
    if (!c.ourSuitNamed() && c.ourBidLevel == '2' && g.bidderHcp >= 9 && c.callSuitLength <= 3 &&
        c.bidSuitLength <= 3 && c.ourBidStrain <= 'g' && c.longLength <= 4 && isBalanced() &&
        g.callLevel <= '3' && rhoIsPassedHand() && isPassedHand() && rhoPassedSinceMyBid() &&
        theirSuitHeld) {
        c.bid(kNotrumpLetter);
        sharedGlobal().bidDecidedFlag = 1;
        return true;
    }
    if (!isPassedHand() || !rhoPassedSinceMyBid()) return false;
    // B4d. Back to partner's first suit when it is as long as the last; otherwise pass.
    if ((c.ourBidStrain != c.theirBidStrain && c.bidSuitLength >= c.callSuitLength &&
         (g.callLevel < '3' || g.callBidder != kDoubledMark || !anOpponentHasDoubled())) ||
        (c.bidSuitLength + 1 >= c.callSuitLength && g.callLevel <= '3' &&
         g.callBidder != kDoubledMark && c.ourBidStrain >= kHeartLetter &&
         c.ourCallStrain <= 'g')) {
        c.raise(c.ourBidStrain);
    } else {
        c.pass();
    }
    return true;
}

// B5: the passed partner.
void passedPartner(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    // B5a. Notrump with both majors short and two suits stopped, the opponents silent.
    const bool notrumpShape =
        (isBalanced() && atMost(3, kSpadeLetter) && atMost(3, kHeartLetter)) ||
        (notFive422() == 0 && atMost(2, kSpadeLetter) && atMost(2, kHeartLetter));
    if (g.bidderHcp >= 14 && c.callSuitLength <= 2 && c.theirBidder == kUnset &&
        isPartner(g.callBidder) && !c.ourSuitNamed() && partnerIsPassedHand() && notrumpShape &&
        g.callLevel == '1' && g.callStrain != kNotrumpLetter && stoppedSuitCount(true) >= 2) {
        c.bid(kNotrumpLetter);
        return;
    }
    const bool afterTheirBid = c.theirBidder != kUnset && c.ourCallStrain != c.theirStrain &&
                               rhoPassedSinceMyBid() && !c.ourSuitNamed() &&
                               ourSeatMark() != kUnset;
    // B5b. Notrump over partner's notrump with their suit doubly stopped.
    if (g.bidderHcp >= 13 && afterTheirBid && c.ourCallStrain == kNotrumpLetter &&
        g.callLevel == '1' && partnerIsPassedHand() && c.longLength <= 4 && isBalanced() &&
        doubleStopperInTheirSuit()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // B5c. Without a major fit at the one level, a moderate hand passes.
    const bool majorFit = c.callSuitLength >= 4 && c.ourCallStrain >= kHeartLetter &&
                          g.callLevel == '1';
    if (g.bidderHcp <= 14 && afterTheirBid && !majorFit && partnerIsPassedHand() &&
        c.longLength <= 5) {
        c.pass();
    }
}

}  // namespace

void partnerSuitAndNotrumpRules(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    // B4. Partner's suit or notrump after partner's last call.
    if (partnersLastCall(c)) return;
    // B5. The passed partner.
    passedPartner(c);
    if (!c.open()) return;
    // B6. Notrump with both shown suits stopped and their suit held.
    if (c.callSuitLength <= 3 && c.ourBidStrain <= kDiamondLetter && !c.ourSuitNamed() &&
        c.stopperScope == 2 && c.stoppedCount == 2 && c.theirBidder != kUnset &&
        !isPartner(g.callBidder) && g.callLevel == '1' && c.ourCallStrain != c.theirStrain &&
        stopsTheirSuit() && !isBidder(c.ourCaller) && lhoIsPassedHand() && isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // B7. A new suit with a two-suiter.
    const char unbid = chooseUnbidSuit();
    if (c.callSuitLength <= 3 && g.bidderPoints >= 13 && unbid != kNoStrain &&
        !isBidder(c.ourCaller) && c.ourCallStrain != c.theirStrain &&
        (!c.ourSuitNamed() || !isPartner(g.callBidder)) && twoSuiterBidSuit() != '0' &&
        (g.callLevel < '3' || (g.callLevel == '3' && unbid > g.callStrain))) {
        c.bid(unbid);
        return;
    }
    // B8. Partner's last-call suit raised with four trumps.
    const bool afterOwnDouble = c.ourCaller == kDoubledMark && partnerHasDoubled() &&
                                isBidder(c.ourBidder) && c.ourBidStrain == kUnset;
    const bool passedPartnerRaise = !partnerIsPassedHand() || g.callLevel < '3' ||
                                    c.callSuitLength >= 5 || g.combinedPoints >= 19 ||
                                    c.ourSuitNamed();
    if (!afterOwnDouble &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.ourCallStrain)) &&
        g.combinedPoints >= 12 && !isBidder(c.ourCaller) && c.ourCallStrain != c.theirStrain &&
        (!c.ourSuitNamed() || !isPartner(g.callBidder)) && c.callSuitLength >= 4 &&
        c.ourCallStrain > c.ourBidStrain && passedPartnerRaise) {
        c.raise(c.ourCallStrain);
        const char theirTop = theirHighestSuitBid();
        if (g.combinedPoints >= 19 && g.bidderHcp >= 16 && g.callLevel <= '3' &&
            theirTop != kNoStrain && atMost(1, theirTop)) {
            // Slam interest and shortness in their suit: a game-forcing cue bid instead.
            c.chosenStrain = c.theirStrain;
            setOurSideFlagB();
            setOurSideGameForcing(1);
        } else if (g.combinedPoints >= 16 && g.bidderHcp >= 13 && g.callLevel == '2' &&
                   g.callStrain < c.ourCallStrain) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return;
    }
    // B9. A cue bid of their suit with opening values and no fit for partner.
    if (c.theirStrain != kUnset && c.theirStrain != kNotrumpLetter &&
        c.theirStrain != c.ourBidStrain && c.ourCallStrain == kNoStrain &&
        isPartner(c.ourBidder) && g.bidderHcp >= 13 && g.callLevel <= '2' &&
        atMost(2, c.ourBidStrain)) {
        c.chosenStrain = c.theirStrain;
        if (g.callLevel == '1') {
            g.newBidLevel = '2';
            setJumpShift(c.theirStrain);
            g.callAlertFlags[kAlertJumpShift] = 0;
        }
        c.decided = 1;
        c.extraFlag = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideGameForcing(1);
    }
}
