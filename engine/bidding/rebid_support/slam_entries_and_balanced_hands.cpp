// The support rules every path reaches last but one: slam entries on combined points and
// shape, the raise of partner's last strain with a good hand, a strong balanced hand with the
// suits stopped (notrump jumps, slam tries, help-suit tries and game raises), the slam after
// our cue bid, and the continuations after our side's 3NT.

#include "engine/bidding/framework/late_auction_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// S1 to S3: slam entries on combined points and shape.
void slamEntries(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.passWanted || c.callMade) return;
    const bool agreed = c.agreed != kNoStrain;
    // S1. 27 combined points with a suit agreed: Blackwood.
    if (!c.decided && !g.levelBasic && agreed && g.combinedPoints >= 27 && !slamAskUnsafe()) {
        c.askForAces();
    }
    // S2. Otherwise 27 combined points: a cue bid.
    if (!c.decided && g.combinedPoints >= 27 && agreed) c.cueBid();
    // S3. A void and a singleton with three aces after our overcall: Blackwood or a cue bid.
    if (hasVoid() && hasSingleton() && !c.decided && aceCount() >= 3 && c.ourMark == c.self &&
        agreed && g.combinedPoints >= 21) {
        if (!g.levelBasic && !slamAskUnsafe()) {
            c.askForAces();
        } else {
            c.cueBid();
        }
    }
}

// Bid notrump at the level the strength and the notrump range ask (K16), with the forcing
// marks of a jump.
void notrumpByStrength(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool minors = c.bidStrain < kHeartLetter && c.lastStrain < kHeartLetter;
    const bool acol = ourConvention("myACOLF");
    char level = '1';
    if (points <= 22 && minors &&
        ((ourConvention("myT15_17") && points >= 20) ||
         (ourConvention("myT16_18") && points >= 19))) {
        level = '3';
    } else if (points >= 23 && minors) {
        level = '3';
    } else if (g.callLevel == '1' && c.lastStrain != kNotrumpLetter &&
               ((ourConvention("myT15_17") && hcp >= 18 && hcp <= 19) ||
                (ourConvention("myT16_18") && hcp >= 19 && hcp <= 20))) {
        level = '2';
    } else if ((g.callLevel == '1' && (c.lastStrain == kNotrumpLetter || acol) && hcp >= 19) ||
               g.callLevel == '2') {
        level = '3';
        if (g.callLevel == '1' && acol && hcp >= 19) {
            setOurSideGameForcing(1);
            setOurSideFlagB();
        }
    }
    if (g.callLevel <= '2' && !(level == '3' && g.callLevel == '1')) {
        setJumpShift(kNotrumpLetter);
        setOurSideGameForcing(1);
        setOurSideFlagB();
    }
    c.bid(level, kNotrumpLetter);
}

// K2 to K16: a strong balanced hand with the suits stopped.
void strongBalancedHand(SupportRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool flat = notFour333() == 0;
    if (!c.open() || !(points >= 19 || (points == 18 && flat)) ||
        !((c.kind == 3 && c.count >= 3) || (c.kind == 2 && c.count >= 2)) || !isBalanced()) {
        return;
    }
    const bool agreed = c.agreed != kNoStrain;
    const bool majorCall = c.lastIndex == 1 || c.lastIndex == 2;
    // K2. Partner's 1NT over their bid with 20 (19 flat or with their suit stopped): 3NT.
    if ((points == 20 || (points == 19 && (flat || checkTheirTransferOrBrozel(true)))) &&
        isStrainChar(c.theirStrain) && c.bidStrain <= kDiamondLetter &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '1' && g.callLevel <= '3') {
        c.bid('3', kNotrumpLetter);
        setOurSideFlagB();
        c.cueMade = 1;
        return;
    }
    // K3. Partner's notrump raised to slam: 7NT over 3NT, 6NT over 2NT.
    if (c.lastStrain == kNotrumpLetter) {
        if (c.lastLevel == '3') {
            c.bid('7', kNotrumpLetter);
            return;
        }
        if (c.lastLevel == '2' && !(theirSideFlagFBit() && isOurStrongTwoBid()) &&
            g.weakJumpOvercallLetter() == kUnset) {
            c.bid('6', kNotrumpLetter);
            return;
        }
    }
    // K4. Uncontested after our jump with three aces and the ace of our long suit: Blackwood.
    if (c.theirBidder == kUnset && g.bidderHcp >= 19 && aceCount() >= 3 && c.longLength >= 5 &&
        c.agreed == c.longStrain && c.lastCallCard(1) == kAce && ourSideMadeJumpBid() &&
        !slamAskUnsafe()) {
        c.askForAces();
        return;
    }
    // K5. After our side's jump with two aces (three, or 19 high-card points): the cheapest
    // cue bid of an ace, or game in our suit.
    if ((points >= 16 || c.twinSuit != '0') && ourSideMadeJumpBid() && aceCount() >= 2 &&
        (aceCount() >= 3 || g.bidderHcp >= 19)) {
        cueBidOrFourLevel(c.decided, c.cueRefused, c.cueMade, c.strain);
        return;
    }
    // K6. Their high bid over our fit with an ace: Blackwood, or a cue bid when unsafe.
    if (c.theirLevel > '2' && c.lastLevel > '2' && agreed && g.callLevel <= '4' &&
        aceCount() >= 1) {
        if (!slamAskUnsafe()) {
            c.askForAces();
        } else {
            c.cueBid();
        }
        return;
    }
    // K7. Partner's two-level major uncontested with three aces and a weak doubleton: the
    // help-suit game try where it is played, else a cue bid (or game) as in K5.
    if (c.theirBidder == kUnset && c.lastSuitLength >= 4 && majorCall && g.callLevel == '2' &&
        isMajorLetter(c.agreed) && g.combinedPoints >= 22 && aceCount() == 3 &&
        hasUnsafeDoubletonInUnbidSuit()) {
        if (ourConvention("myHelpSuitGF")) {
            c.choose(doubletonSuitChar());
            raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
        } else {
            cueBidOrFourLevel(c.decided, c.cueRefused, c.cueMade, c.strain);
        }
        return;
    }
    // K8. Partner's two-level major over their suit headed by our ace: a cue bid of theirs.
    if (c.lastSuitLength >= 4 && majorCall && g.callLevel == '2' && c.theirSuit != kUnset &&
        !agreed && g.bidderHcp >= 19 && g.combinedPoints <= 21 && cardOf(c.theirSuit, 1) == kAce &&
        atMostCards(2, c.theirSuit)) {
        c.choose(c.theirSuit);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return;
    }
    // K9. Four cards in partner's major: game in it, a jump over partner's two-level bid.
    if (points <= 25 &&
        ((c.lastSuitLength >= 4 && majorCall && (!agreed || g.combinedPoints <= 21)) ||
         ((c.lastSuitLength >= 4 ||
           (c.lastSuitLength == 3 && ourConvention("myNegDblF") && c.theirSuit != kUnset)) &&
          majorCall && theirHighestSuitBid() != kNoStrain && g.callLevel <= '2' &&
          !checkTheirJacobyTransfer(false)))) {
        c.bidAndRaise('4', c.lastStrain);
        if (c.lastLevel == '2' && g.callLevel == '2' && g.callStrain <= c.lastStrain) {
            setOurSideFlagB();
            setOurJumpBid();
        }
        return;
    }
    const bool uncontestedOneLevel = g.callLevel == '1' && !agreed && c.theirStrain == kUnset;
    // K10. Partner's one-level suit, weak notrump played, 19: 3NT.
    if (uncontestedOneLevel && g.callStrain < kNotrumpLetter && ourConvention("myT12_14") &&
        g.bidderHcp >= 19) {
        c.bid('3', kNotrumpLetter);
        return;
    }
    // K11. Just above the notrump range: a jump to 2NT.
    if (uncontestedOneLevel && g.callStrain < kNotrumpLetter) {
        const std::int32_t hcp = g.bidderHcp;
        bool jump = false;
        if (ourConvention("myT16_18")) {
            jump = hcp >= 19 && hcp <= 20;
        } else if (ourConvention("myT15_17")) {
            jump = hcp >= 18 && hcp <= 19;
        } else if (ourConvention("myT12_14")) {
            jump = hcp >= 17 && hcp <= 18;
        }
        if (jump) {
            c.bid('2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
            return;
        }
    }
    // K12. A major above partner's suit as a game-forcing jump shift.
    if (uncontestedOneLevel && g.callStrain < kSpadeLetter && c.bidStrain != kClubLetter &&
        takeoutDoubleResponse(c.bidStrain, c.strain) && c.strain >= kHeartLetter &&
        c.strain > c.lastStrain) {
        c.bid('2', c.strain);
        setJumpShift(c.strain);
        setOurSideGameForcing(1);
        setOurSideFlagB();
        return;
    }
    // K13. Partner's 1NT uncontested: 3NT with 19, else the cheapest notrump.
    if (c.lastStrain == kNotrumpLetter && g.callLevel == '1' && !agreed &&
        c.theirStrain == kUnset) {
        if (points >= 19 || (flat && points == 18)) {
            c.bid('3', kNotrumpLetter);
            setOurJumpBid();
        } else {
            c.bid('1', kNotrumpLetter);
        }
        return;
    }
    // K14. Over their notrump after our double: our long suit.
    if (g.levelAdvanced && c.longSuit != 0 && c.theirStrain == kNotrumpLetter && hasDoubled() &&
        c.lastLevel <= '2') {
        c.bid('1', c.longStrain);
        return;
    }
    // K15. Partner's four-level bid below game: raise it.
    if (g.callLevel == '4' && g.callBidder == c.partner && !isGameContract()) {
        c.chooseAndRaise(c.lastStrain);
        return;
    }
    // K16. No major agreed and their suit stopped: notrump at the level the strength asks.
    if (!isMajorLetter(c.agreed) && !theirSideBidFlag() &&
        (c.theirSuit == kUnset || (c.theirSuit != c.bidStrain && c.theirSuit != c.lastStrain &&
                                   ((c.lastStrain == kNotrumpLetter && c.lastLevel == '2') ||
                                    checkTheirTransferOrBrozel(true))))) {
        notrumpByStrength(c);
    }
}

// P1: after our cue bid in their suit under a game force.
void afterOurCueBidUnderGameForce(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.open() || ourConvention("myMichaelsCueBF") || !c.gameForcing ||
        c.bidStrain != c.theirStrain || c.ourMark != c.self) {
        return;
    }
    const bool shortness =
        (voidInSuit(c.theirSuit) && (hasTwoVoids() || hasSingleton())) ||
        (singletonInSuit(c.theirSuit) && cardOf(c.theirSuit, 1) == kAce && hasVoid());
    if (c.longLength >= 7 && g.combinedPoints >= 29 && aceCount() >= 3 && c.longCard(3) == kQueen &&
        shortness) {
        c.bid('6', c.longStrain);
    } else if (c.lastStrain == kNotrumpLetter) {
        c.bid('1', c.longStrain);
    }
}

// P2: after our side's 3NT.
void afterOurThreeNotrump(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.open() || c.lastLevel != '3' || c.lastStrain != kNotrumpLetter) return;
    const bool aces = aceCount() >= 2 || (c.bidStrain != kClubLetter && aceCount() == 1 &&
                                          (c.longCard(1) == kKing || c.longCard(2) == kKing));
    if (g.levelAdvanced && c.longLength >= 6 && aceCount() >= 3 && hasSingleton()) {
        c.bid('6', c.bidStrain);
    } else if (g.bidderHcp >= 19 && c.longLength <= 5 && !hasVoid()) {
        c.bid('7', kNotrumpLetter);
    } else if (c.longLength >= 6 && (c.longLength >= 7 || isMajorLetter(c.longStrain)) &&
               g.bidderPoints >= 16 && aces &&
               ((hasSingleton() && !singletonHonourNotAce()) || g.bidderHcp >= 18)) {
        suspendConventionSwitches();
        c.askForAces();
    } else {
        c.pass();
    }
}

}  // namespace

// S1 to S3, K1 to K16, P1, P2.
void slamEntriesAndBalancedHands(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    slamEntries(c);
    // K1. A good hand with a fit, no jump by our side: raise partner's last strain. Partner's
    // pass (or a negative double that leaves no strain chosen) has nothing to raise: a "raise"
    // of it would be a pass that also wipes out our side's suit.
    const char raised = g.auctionCharB == c.partner ? c.strain : partnerLastCallStrain();
    if (c.open() && !g.levelAdvanced && g.bidderPoints >= 19 && c.agreed != kNoStrain &&
        !ourSideMadeJumpBid() && namesStrain(raised)) {
        raisePartnersLastStrain(c.decided, c.strain);
    }
    strongBalancedHand(c);
    afterOurCueBidUnderGameForce(c);
    afterOurThreeNotrump(c);
}
