// The ninth group of the first rules, after partner's real bid in competition: their bids at
// the three level and above, the redoubled position that the competitive long-suit call takes
// over, partner's double that the continuations with doubles take, the passed hand's raises,
// the rebids in partner's major after their bid, and the raise of partner's last strain. Every
// rule that decides ends the routine.
#include <cstddef>

#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Raise partner's last strain at the cheapest level (rule 10's bid).
void raiseLastCall(FirstRulesContext& c) {
    bidAndRaise(c, '1', c.lastCallStrain);
    sharedGlobal().bidDecidedFlag = 1;
}

// The last call's suit holds n cards, or n - 1 headed by the queen.
bool lengthOrQueenHeaded(const FirstRulesContext& c, std::int32_t n) {
    return c.lastCallLength >= n ||
           (c.lastCallLength == n - 1 && cardOf(c.lastCallStrain, 1) >= kQueen);
}

// Rules 1 to 7: their bid at the three level or higher. True when the routine ends.
bool theirHighBid(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Partner's strain over their three-level bid (or their four-level bid below it).
    if (c.lastCallLength >= 2 &&
        (c.theirLevel == '3' || (c.theirLevel == '4' && c.theirStrain < c.lastCallStrain)) &&
        !partnerMadeJumpShift() && ourSavedCallA(kCallStrain) == c.ourBidStrain &&
        (g.combinedPoints >= 12 ||
         (strainIn(c.lastCallStrain, "hst") &&
          (g.combinedPoints >= 10 || (g.combinedPoints == 9 && c.lastCallLength >= 3))))) {
        raiseLastCall(c);
        return true;
    }
    // 2. Partner's double of their four level, a good five-card suit of partner's: bid it.
    if (c.theirLevel == '4' && c.theirStrain != kNotrumpLetter && partnerHasDoubled() &&
        lengthOf(c.theirStrain) <= 2 && g.combinedPoints >= 10 && c.lastBidLength >= 5 &&
        cardOf(c.ourBidStrain, 2) >= kTen) {
        bidAndRaise(c, '1', c.ourBidStrain);
        return true;
    }
    // 3. Partner's double of their four level below partner's suit, four cards of it.
    if (c.theirLevel >= '3' && g.callLevel == '4' && c.lastCallCaller == kDoubledMark &&
        c.lastBidLength >= 4 && isPartner(c.ourBidCaller) && c.ourBidStrain > g.callStrain) {
        bidAndRaise(c, '1', c.ourBidStrain);
        return true;
    }
    if (c.theirLevel == '3') {
        // 4. Partner's new suit at their three level, thirteen combined points: game, or the
        // ace ask with slam values.
        if (!partnerMadeJumpShift() && isPartner(g.callBidder) &&
            c.lastCallStrain != c.ourBidStrain && isPartner(c.ourBidCaller) &&
            c.ourBidLevel == '1' && c.lastBidLength >= 2 && g.combinedPoints >= 13) {
            const char game =
                c.lastCallLength <= c.lastBidLength + 1 ? c.ourBidStrain : c.lastCallStrain;
            raiseOurHighestSuitBid(game);
            c.strain = game;
            g.newBidLevel = '4';
            if (g.combinedPoints >= 16 && aceCount() >= 2 && strainIn(game, "hst") &&
                !slamAskUnsafe()) {
                askForAcesFourNotrump(c.decided, c.strain);
            }
            c.decided = 1;
            return true;
        }
        // 5. Both opponents passed hands, short in their suit: our agreed suit.
        if (g.callStrain < c.ourHighestSuit && g.callBidder != kDoubledMark &&
            g.callBidder != kRedoubledMark && !isOurSeat(g.callBidder) && g.combinedPoints >= 10 &&
            !partnerMadeJumpShift() && rhoIsPassedHand() && lhoIsPassedHand() &&
            lengthOf(c.theirStrain) <= 2) {
            c.bid(c.ourHighestSuit);
            return true;
        }
        // 6. Three cards of partner's major over their three-level bid after our minor.
        if (g.callLevel == '3' && c.theirSavedCaller == kUnset && c.lastCallLength <= 3 &&
            !partnerMadeJumpShift() && g.combinedPoints >= 8 && isMinorLetter(c.lastCallStrain) &&
            isMajorLetter(c.ourBidStrain) && c.lastBidLength >= 3 && !ourConvention("myACOLF") &&
            c.ourBidStrain > c.theirLastStrain) {
            bidAndRaise(c, '-', c.ourBidStrain);
            return true;
        }
    }
    // 7. Otherwise over their three level or higher: pass (not after partner's jump shift).
    if (c.theirLevel >= '3' && !partnerMadeJumpShift()) {
        c.pass();
        return true;
    }
    return false;
}

// Rule 8: partner's double of their 1NT redoubled back: the competitive long-suit call makes
// the call. True when it did; when it made none the call is not marked as made (the seat
// would be left without a call) and the later rules choose it.
bool competitiveLongSuitAfterRedouble(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const std::size_t callsBefore = g.auctionHistory.size();
    competitiveLongSuitCall();
    if (g.auctionHistory.size() == callsBefore) return false;
    recordContractAsSideBid();
    saveContract();
    c.callMade = 1;
    return true;
}

// Rule 15: partner's major after their bid, a six-card minor of our own and ten points.
void longMinorOverTheirBid(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (ourSideMadeTwoOverOne() && c.ourBidStrain > g.callStrain && c.lastBidLength >= 3 &&
        g.combinedPoints <= 11) {
        bidAndRaise(c, '1', c.ourBidStrain);
    } else if (c.longestLength <= 7 && !checkTheirTransferOrBrozel(false)) {
        c.bid('1', c.theirLastStrain);
        alertIf(g.alertConsultM, kAlertConsultManual);
    } else if (!hasVoid() && checkTheirTransferOrBrozel(false)) {
        c.bid('1', kNotrumpLetter);
    } else if (c.longestLength >= 8 && cardOf(c.longestStrain, 1) >= kQueen &&
               cardOf(c.longestStrain, 2) >= kTen) {
        c.bid('1', c.longestStrain);
    } else {
        c.pass();
    }
}

// Rule 21: the raise of partner's last strain, and the passes that withdraw it.
void raiseWithPasses(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    raisePartnerLastCallStrain(c.decided, c.strain);
    const bool partnerBid = isPartner(g.callBidder);
    const bool sameCaller = c.lastCallCaller == c.ourBidCaller;
    const bool charCElsewhere = g.auctionCharC != '0' && !isOurSeat(g.auctionCharC);
    // Five cards of partner's one-level major or notrump, a weak hand: straight to game.
    if (strainIn(c.strain, "hst") && c.lastCallLength >= 5 && c.lastCallLevel == '1' &&
        g.combinedPoints >= 6 && g.callLevel <= '3' && charCElsewhere && g.bidderHcp <= 9) {
        g.newBidLevel = '4';
    }
    // Partner's own high bid between passed hands, or partner's minor over their notrump with
    // a weak hand: pass.
    if (partnerBid && ((g.callLevel >= '3' && partnerIsPassedHand() && isPassedHand()) ||
                       (g.callLevel >= '2' && isMinorLetter(c.lastCallStrain) && g.bidderHcp <= 9 &&
                        sameCaller && c.theirStrain == kNotrumpLetter))) {
        c.pass();
        return;
    }
    // Partner's balancing bid at the three level, a passed hand of 12 points or fewer: pass.
    if (partnerBid && g.callLevel >= '3' && isPassedHand() && g.bidderHcp <= 12 && sameCaller &&
        c.theirSavedCaller == c.theirBidder && isPartner(ourSeatMark()) &&
        isPartner(g.auctionCharC)) {
        c.pass();
        return;
    }
    // Partner's three-level bid, a weak hand without length: pass.
    if ((c.lastCallLength <= 3 || (c.lastCallLength == 4 && isPartner(g.auctionCharC))) &&
        g.bidderHcp <= 8 && partnerBid && sameCaller && g.callLevel >= '3' &&
        c.ourBidStrain != c.lastCallStrain && c.theirSavedCaller != kUnset) {
        c.pass();
    }
}

}  // namespace

void raisePartnerLastCallStrain(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = ourLastCall(kCallStrain);
    g.newBidLevel = '1';
    raiseOurHighestSuitBid(strain);
    // After partner's jump shift, partner's minor with nine combined points: a jump.
    if (g.combinedPoints >= 9 && g.callLevel <= '3' && isPartner(g.callBidder) &&
        isMinorLetter(strain) && partnerMadeJumpShift()) {
        g.newBidLevel = static_cast<char>(g.callLevel + 2);
        setOurJumpBid();
    }
    decided = 1;
    g.bidDecidedFlag = 1;
}

bool afterPartnersBidInCompetition(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1 to 7. Their bid at the three level or higher.
    if (theirHighBid(c)) return true;
    // 8. Partner's double of their 1NT redoubled, partner in the balancing seat's place: the
    // competitive long-suit call.
    if (!g.levelBasic && g.doubleCallMark && c.theirSavedStrain != kUnset &&
        isPartner(g.doublerLetter) && c.lastCallCaller == kDoubledMark && theirOneNotrump(c) &&
        g.auctionCharC != '0' && !isOurSeat(g.auctionCharC) &&
        competitiveLongSuitAfterRedouble(c)) {
        return true;
    }
    // 9. Our side's last call a double, partner neither the last doubler nor marked for a
    // penalty double: that call becomes the side's bid and the continuations with doubles make
    // the call.
    if (c.lastCallCaller == kDoubledMark && g.doubleCallMark && !partnerHasDoubled() &&
        !isPartner(g.doublerLetter)) {
        recordLastCallAsSideBid();
        continuationRulesWithDoubles();
        saveCallD();
        c.callMade = 1;
        return true;
    }
    // 10. A passed hand with three of partner's major headed by the queen: raise it.
    if (isPassedHand() && isPartner(ourSeatMark()) && g.callLevel == '2' &&
        isMajorLetter(c.lastCallStrain) && c.lastCallLength >= 3 &&
        cardOf(c.lastCallStrain, 1) >= kQueen && !isPartner(g.callBidder) &&
        c.ourBidStrain == c.lastCallStrain &&
        (g.combinedPoints >= 6 || (g.combinedPoints == 5 && notFour333() == 0))) {
        raiseLastCall(c);
        return true;
    }
    // 11. A passed hand with four cards of partner's strain over their bid: raise it.
    if (isPassedHand() && g.callLevel <= '2' && c.ourBidStrain == c.lastCallStrain &&
        !isOurSeat(g.callBidder) && c.lastCallLength >= 4) {
        raiseLastCall(c);
        return true;
    }
    // 12. A passed hand of seven combined points in partner's strain: compete at the three
    // level with length, or pass.
    if (isPassedHand() && c.ourBidStrain == c.lastCallStrain && g.combinedPoints <= 7) {
        g.curSuit = strainIndex(c.lastCallStrain);
        if ((c.lastCallLength >= 4 && g.callLevel == '3' && g.callBidder != kDoubledMark &&
             !isOurSeat(g.callBidder)) ||
            (g.combinedPoints >= 6 &&
             (c.lastCallLength >= 5 || (c.lastCallLength == 4 && currentSuitStopped())) &&
             g.callLevel == '3' && isPartner(g.callBidder) && ourStrongOpeningMark())) {
            bidAndRaise(c, '-', c.lastCallStrain);
            g.bidDecidedFlag = 1;
        } else {
            c.pass();
        }
        return true;
    }
    // 13. Their double of partner's bid, support and ten combined points: pass for now.
    if (g.combinedPoints >= 10 && anOpponentHasDoubled() && lengthOrQueenHeaded(c, 4) &&
        g.callBidder == kDoubledMark && !rhoPassedSinceMyBid()) {
        c.pass();
        return true;
    }
    // 14. Five cards of partner's new suit below the three level: raise it.
    if ((g.callLevel < '3' || (g.callLevel == '3' && c.lastCallStrain > g.callStrain)) &&
        c.ourBidStrain != c.lastCallStrain && c.lastCallStrain != kNotrumpLetter &&
        !isOurSeat(g.callBidder) && c.lastCallLength >= 5) {
        raiseLastCall(c);
        return true;
    }
    // 15 to 20. Partner's major after their bid.
    const bool partnersMajor =
        isPartner(c.ourBidCaller) && strainIn(c.ourBidStrain, "hst") && theirSideBidFlag();
    // 15. A six-card minor of our own and ten points.
    if (partnersMajor && c.longestLength >= 6 && isMinorLetter(c.longestStrain) &&
        g.auctionCharB == kUnset && g.callLevel <= '2' && g.bidderHcp >= 10 &&
        c.ourBidStrain != c.lastCallStrain && rhoIsPassedHand()) {
        longMinorOverTheirBid(c);
        return true;
    }
    // 16. Nine cards of a minor headed by the king second, their side vulnerable: five of it.
    if (theirSideFlagFBit() && isPartner(c.ourBidCaller) && g.combinedPoints >= 17 &&
        g.callLevel == '4' && c.ourBidStrain != kClubLetter && c.longestLength >= 9 &&
        isMinorLetter(c.longestStrain) && cardOf(c.longestStrain, 2) == kKing &&
        !isPartner(g.callBidder) && theirSideVulnerable() &&
        !(ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter)) {
        c.bid('5', c.longestStrain);
        return true;
    }
    // 17. Four cards of partner's major, our new suit headed by the queen: game in the major.
    if (partnersMajor && c.ourBidStrain != c.lastCallStrain && c.ourHighestSuit == kNoStrain &&
        c.lastBidLength >= 4 && workRank(g.curSuit, 1) >= kQueen && !lhoIsPassedHand() &&
        rhoIsPassedHand()) {
        bidAndRaise(c, '4', c.ourBidStrain);
        return true;
    }
    // 18. Three cards of partner's major above their two-level bid: raise it.
    if (partnersMajor && c.ourBidStrain != c.lastCallStrain && !lhoIsPassedHand() &&
        g.combinedPoints >= 6 && g.callLevel == '2' && c.lastBidLength >= 3 &&
        c.ourBidStrain > g.callStrain && g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) &&
        !ourConvention("myACOLF")) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    // 19. Partner's pass, three cards of partner's major and twelve combined points: raise it.
    if (partnersMajor && c.lastCallStrain == kNoStrain && g.callLevel <= '3' &&
        g.callStrain < c.ourBidStrain && g.combinedPoints >= 12 && c.lastBidLength >= 3 &&
        !lhoIsPassedHand()) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    // 20. Partner's new suit over partner's major otherwise: pass.
    if (partnersMajor && c.ourBidStrain != c.lastCallStrain && !lhoIsPassedHand()) {
        c.pass();
        return true;
    }
    // 21. Support for partner's last strain below game: raise it, unless a pass withdraws it.
    if (!isGameContract() &&
        ((g.combinedPoints >= 6 && g.callLevel == '1') ||
         (g.callLevel == '2' && c.lastCallStrain > g.callStrain) || g.combinedPoints >= 10) &&
        lengthOrQueenHeaded(c, 4)) {
        raiseWithPasses(c);
        return true;
    }
    // 22. Their 1NT, partner in the balancing seat's place: partner's major, or four cards of
    // partner's last strain.
    const bool majorSupport = isMajorLetter(c.ourBidStrain) && c.lastBidLength >= 3;
    if (!g.levelBasic && theirOneNotrump(c) && g.auctionCharC != '0' &&
        !isOurSeat(g.auctionCharC) && (c.lastCallLength >= 4 || majorSupport)) {
        const char raised =
            majorSupport && c.lastBidLength >= c.lastCallLength ? c.ourBidStrain : c.lastCallStrain;
        bidAndRaise(c, '1', raised);
        g.bidDecidedFlag = 1;
        return true;
    }
    return false;
}
