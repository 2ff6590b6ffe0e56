// The sixth group of the response cascade: hands without a five-card suit. It gives 1NT, the
// cue-bid limit raise, raises over three-level bids, a four-card spade response, jump raises
// and slam tries, and hands the rest to the branch for partner's bid or the bidder's own.

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// Rule 4: a response in a new suit with four spades.
void fourSpadeResponse(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    g.newBidLevel = '1';
    if (hearts >= 4 && g.bidderHcp >= 16 && spades == hearts) {
        // 1. Both four-card majors and a strong hand: hearts.
        c.bidStrain = kHeartLetter;
    } else if (const char solid = queenHeadedSuitTest();
               solid != kNoStrain && cardOf(solid, 4) == kJack) {
        // 2. A suit headed by the ace, king, queen and jack: bid it.
        c.bidStrain = solid;
        if (solid < ours) setOurTwoOverOne();
    } else if (hearts == 4) {
        // 3. Exactly four hearts: hearts, a jump raise over partner's hearts.
        c.bidStrain = kHeartLetter;
        if (ours == kHeartLetter) {
            if (ourConvention("myACOLF")) {
                g.newBidLevel = '3';
                setOurJumpBid();
                raiseOurHighestSuitBid(kHeartLetter);
            } else if (g.bidderHcp >= 13) {
                g.newBidLevel = '4';
            }
        }
    } else if (c.ourBidStrain == kClubLetter && c.ourBidLevel == '1' &&
               lengthOf(kDiamondLetter) >= 4 && c.supportLen < lengthOf(kDiamondLetter)) {
        // 4. Diamonds over partner's clubs when they are longer than the clubs.
        c.bidStrain = kDiamondLetter;
    } else {
        c.bidStrain = kSpadeLetter;
    }
    if (!isPassedHand()) setOurSideFlagB();
    c.decided = 1;
}

}  // namespace

void shapeBlockRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const bool opponentsBid = c.theirStrain != kUnset;
    if (g.keepContractMark || c.longestLen > 4 || equalTwoSuiterTopSuit() != '0' || notFour333() == 0) {
        return;
    }
    const bool enter = (opponentsBid && g.bidderPoints >= 10 &&
                        (c.ourBidder == partnerLetter() || g.bidderPoints >= 16)) ||
                       (!opponentsBid && g.bidderPoints >= 6 && g.callLevel <= '2');
    if (!enter) return;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const Rank partnerTop = workRank(partnerLastCallStrainIndex(), 1);

    // 1. 1NT over partner's major without support, forcing with 10 or 11.
    if (!opponentsBid && isMajorLetter(c.ourBidStrain) && c.supportLen <= 2 && hearts < 4 && spades < 4 &&
        (g.bidderPoints <= 9 ||
         ((g.bidderPoints == 10 || g.bidderPoints == 11) && ourConvention("myForcing1NTF") &&
          g.callLevel == '1' && !isPassedHand()))) {
        c.bid(kNotrumpLetter, '1');
        if (ourConvention("myForcing1NTF") && !isPassedHand()) {
            setOurSideFlagB();
            raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
        }
        return;
    }
    // 2. The cue-bid limit raise over their bid.
    if (ourConvention("myLmtRF") && ours != kNotrumpLetter && opponentsBid && g.callLevel == '1' &&
        c.partnerMajor && g.bidderHcp >= 10 && g.bidderHcp <= 12 &&
        (c.supportLen >= 4 || (c.supportLen == 3 && partnerTop >= kJack))) {
        c.bid(c.theirStrain, '1');
        g.callAlertFlags[kAlertLimitRaise] = 1;
        raiseOurHighestSuitBid(ours);
        c.cueRaiseMark = 1;
        return;
    }
    // 3. A limit raise over their three-level bid.
    if (g.callLevel == '3' && ours != kNotrumpLetter && opponentsBid && c.theirStrain < ours &&
        g.callBidder != partnerLetter() && g.combinedPoints >= 10 && g.combinedPoints <= 12 &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF") && c.partnerMajor &&
                               workRank(g.curSuit, 1) >= kJack))) {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 4. Four spades and ten points, unopposed at the one level.
    if (g.callLevel == '1' && c.supportLen <= 4 && ours <= kHeartLetter && spades >= 4 &&
        g.bidderHcp >= 10) {
        fourSpadeResponse(c);
        return;
    }
    // 5. A big fit for partner's minor over their bid: raise.
    if (g.combinedPoints >= 15 && g.callLevel > '2' && isLevelChar(g.callLevel) && opponentsBid &&
        c.theirStrain != ours &&
        ((ours == kClubLetter && c.supportLen >= 5 && cardOf(kClubLetter, 2) >= kJack) ||
         (ours == kDiamondLetter && c.supportLen >= 4 && cardOf(kDiamondLetter, 2) >= kJack))) {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 6. The forcing jump raise when limit raises are off.
    if (!ourConvention("myLmtRF") && c.partnerMajor &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ours)) &&
        g.combinedPoints >= 13 && g.combinedPoints <= 16 &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF")))) {
        c.bid(ours, '3');
        setOurJumpBid();
        raiseOurHighestSuitBid(ours);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // 7. The jump raise with an honour doubleton and thirteen.
    const char doubleton = doubletonSuitChar();
    if (c.supportLen >= 4 && g.callLevel == '1' && c.partnerMajor && g.bidderHcp == 13 &&
        doubleton != '0' && cardOf(doubleton, 2) >= kJack && cardOf(doubleton, 2) != kKing) {
        c.bid(ours, '3');
        raiseOurHighestSuitBid(ours);
        setOurJumpBid();
        raiseAlert(g.alertLimitR, kAlertLimitRaise);
        return;
    }
    // 8. Partner made our side's bid.
    if (g.actingLetter != c.ourBidder) {
        // 1. A raise over their weak jump overcall.
        const char jumper = g.weakJumpOvercallLetter();
        if (jumper != kUnset && jumper == g.callBidder && c.ourBidLevel == '1' &&
            ((c.supportLen >= 4 && isMinorLetter(ours)) || (c.supportLen >= 3 && c.partnerMajor)) &&
            g.combinedPoints >= 10) {
            bool bid = false;
            if (g.callLevel == '3') {
                if (isMinorLetter(ours) && g.combinedPoints >= 16) {
                    g.newBidLevel = '5';
                } else if (g.combinedPoints >= 13 && g.callStrain < ours) {
                    g.newBidLevel = '4';
                } else {
                    g.newBidLevel = '1';
                }
                bid = true;
            } else if (g.combinedPoints >= 13 && g.callLevel == '4' && g.callStrain < c.ourBidStrain) {
                g.newBidLevel = '1';
                bid = true;
            }
            if (bid) {
                c.bid(ours);
                raiseOurHighestSuitBid(ours);
                return;
            }
        }
        // 2. A slam try with king-high support.
        const std::int32_t needed = g.curSuit == kDiamonds ? 18 : 17;
        const char kingDoubleton = doubleton;
        if (c.ourBidLevel == '1' && !opponentsBid && c.supportLen >= 4 && g.curSuit != kClubs &&
            g.bidderHcp >= needed && workRank(g.curSuit, 1) == kKing && aceCount() >= 1 &&
            kingDoubleton != '0' && kingDoubleton != ours && cardOf(kingDoubleton, 1) == kKing &&
            kingCount() >= 3 && !hasVoid()) {
            raiseOurHighestSuitBid(ours);
            askForAcesFourNotrump(c.decided, c.bidStrain);
            return;
        }
    }
    // 9. A slam try with three aces and twenty.
    if (g.actingLetter != c.ourBidder && c.ourBidLevel == '1' &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF"))) &&
        (g.curSuit == kSpades || g.curSuit == kHearts) && g.bidderHcp >= 20 && aceCount() >= 3 &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ours);
        askForAcesFourNotrump(c.decided, c.bidStrain);
        return;
    }
    // 10. A raise over their three-level bid with four trumps.
    if (g.actingLetter != c.ourBidder && g.callBidder != kDoubledMark && g.callBidder != partnerLetter() &&
        c.theirBidLevel == '3' && g.combinedPoints >= 12 && c.supportLen >= 4 && c.ourBidLevel == '1') {
        c.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        g.bidDecidedFlag = 1;
        g.responseMeaningA = 1;
        return;
    }
    // 11. The branch for our own bid, or for partner's.
    if (g.actingLetter == c.ourBidder || (c.ourBidLevel > '3' && isLevelChar(c.ourBidLevel))) {
        ownBidBranch(c);
    } else {
        partnerBidBranch(c);
    }
}
