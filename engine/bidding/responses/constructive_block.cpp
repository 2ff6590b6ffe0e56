// The fourth group of the response cascade: 3NT over an overcall of our minor, a long suit
// through the overcall chooser, the double of their 2NT, the constructive block of an unpassed
// hand with ten or more, and a new major over an overcall of our minor.

#include <cstdint>

#include "engine/core/auction_position.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/core/rule_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The cue bid of their suit that shows a game-forcing raise or a strong hand.
void forcingCueBid(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    c.bid(c.theirStrain, '1');
    c.cueRaiseMark = 1;
    setOurSideFlagB();
    setOurSideGameForcing(1);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// Rule 4.10: over their two-level bid, which stands as the current bid.
void overTheirTwoLevelBid(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const std::int32_t longTricks = playingTricksLongSuit() + c.longestLen;
    // 1. A long major with a fit for partner's minor and shortness or a stopper in theirs.
    if (c.longestLen >= 6 && (c.longestIndex == kSpades || c.longestIndex == kHearts) &&
        c.supportLen >= 4 && isMinorLetter(ours) && !ourConvention("myACOLF") && longTricks >= 9 &&
        g.bidderHcp >= 13 && hasSingleton() &&
        (suitWithLength(1) == c.theirStrain || suitStopper(c.theirStrainIndex))) {
        c.bid(c.longestStrain, '1');
        setOurSideFlagB();
        return;
    }
    // 2. A two-suiter opposite partner's 1D: the lower suit first.
    const char twoSuiter = twoSuiterBidSuit();
    const char other = firstOtherSuitWithTen();
    if (theirSeatMark() != kUnset && !bidderLetterIsOpponent() && ours == kDiamondLetter &&
        c.ourCallLevel == '1' && twoSuiter != '0' && twoSuiter < other && g.combinedPoints >= 10) {
        c.bid(other, '1');
        return;
    }
    // 3. A major of our own (or notrump) with 16 or more opposite partner's minor. A minor of
    // these response rules is any strain up to diamonds, so partner's pass since our own bid
    // (our last call 'b') counts as one: the opener whose partner passed shows his major, or
    // bids notrump without a longest suit, over their balancing two-level bid.
    if (c.longestStrain != c.theirStrain && c.longestStrain != c.theirBidStrain &&
        c.supportLen <= 4 && ours <= kDiamondLetter && g.combinedPoints >= 16 &&
        c.longestStrain >= kHeartLetter) {
        c.bid(c.longestStrain, '1');
        setOurSideFlagB();
        return;
    }
    // 4. Raise partner's suit, to game with a long running suit or a big minor fit.
    if (g.combinedPoints >= 10 &&
        (c.supportLen >= 4 || (c.supportLen == 3 && c.partnerMajor && !ourConvention("myACOLF")))) {
        c.bidStrain = c.ourBidStrain;
        raiseOurHighestSuitBid(c.ourBidStrain);
        if (c.longestLen >= 7 && longTricks >= 10 && g.combinedPoints <= 12) {
            g.newBidLevel = '4';
        } else if (c.longestLen >= 5 && c.supportLen >= 5 && c.ourBidStrain == c.longestStrain &&
                   isMinorLetter(c.ourBidStrain) && workRank(c.longestIndex, 3) >= kTen &&
                   g.combinedPoints >= 19 && theirSeatMark() != kUnset &&
                   !checkTheirTransferOrBrozel(true)) {
            g.newBidLevel = '5';
        } else {
            g.newBidLevel = '1';
        }
        c.decided = 1;
    }
}

// Rule 4: the constructive block, rules 4.1 to 4.12; the new-suit rule follows it.
void constructiveRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t theirLength = lengthOf(c.theirStrain);
    const bool flat = isBalanced() && c.longestLen <= 4;
    const bool flatTwelve = g.bidderPoints >= 13 || (g.bidderPoints == 12 && notFour333() == 0);

    // 1. A five-card major over partner's minor with 11 or 12. With both majors, spades only
    //    when the hearts are shorter: five-five bids hearts, keeping spades for the next turn.
    if (((spades >= 5 && c.theirStrain != kSpadeLetter) ||
         (hearts >= 5 && c.theirStrain != kHeartLetter)) &&
        g.callLevel <= '2' && isMinorLetter(ours) &&
        (g.bidderPoints == 11 || g.bidderPoints == 12)) {
        const bool spadesFirst = (c.theirStrain != kSpadeLetter && hearts < spades) ||
                                 hearts < 5 || c.theirStrain == kHeartLetter;
        c.bid(spadesFirst ? kSpadeLetter : kHeartLetter, '1');
        setOurSideFlagB();
        return;
    }
    // 2. A balanced 11 or 12 with four diamonds over their two-level bid: three diamonds.
    if (g.levelAdvanced && flat && g.callLevel == '2' && checkTheirTransferOrBrozel(false) &&
        theirLength <= 4 && ours == kDiamondLetter && c.supportLen >= 4 &&
        (g.bidderHcp == 11 || g.bidderHcp == 12)) {
        c.bid(kDiamondLetter, '3');
        setOurJumpBid();
        raiseOurHighestSuitBid(kDiamondLetter);
        return;
    }
    // 3. A balanced hand with their suit held: the notrump jump.
    if (flat && (g.callLevel == '1' || (g.callLevel == '2' && checkTheirJacobyTransfer(true))) &&
        checkTheirTransferOrBrozel(false) && theirLength <= 4 &&
        (g.levelAdvanced ? isMinorLetter(ours) && (g.bidderHcp == 11 || g.bidderHcp == 12)
                         : g.bidderHcp >= 13 && g.bidderHcp <= 15)) {
        c.bidStrain = kNotrumpLetter;
        g.newBidLevel = '2';
        if (g.callLevel == '1' && g.callStrain != kNotrumpLetter) {
            if (g.bidderHcp >= 12 && checkTheirJacobyTransfer(true)) {
                g.newBidLevel = '3';
            } else {
                setJumpShift(kNotrumpLetter);
            }
        }
        c.decided = 1;
        return;
    }
    // 4. 3NT over their three-level bid, balanced with opening values.
    if (isBalanced() && c.ourBidLevel == '1' && c.theirBidLevel == '3' && isMinorLetter(c.ourBidStrain) &&
        g.callLevel == '3' && checkTheirTransferOrBrozel(false) && flatTwelve &&
        g.actingLetter != c.ourBidder) {
        c.bid(kNotrumpLetter, '3');
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 5. A game-forcing cue bid with a balanced hand, no major and their suit held.
    if (isBalanced() && g.callLevel <= '3' && g.actingLetter != c.ourBidder && spades < 4 &&
        hearts < 4 && c.ourBidLevel == '1' && c.theirBidLevel <= '3' && isMinorLetter(c.ourBidStrain) &&
        c.longestLen <= 4 && checkTheirTransferOrBrozel(false) && flatTwelve) {
        forcingCueBid(c);
        return;
    }
    // 6. A weak balanced hand with a poor minor: 1NT.
    if ((c.longestIndex == kClubs || c.longestIndex == kDiamonds) &&
        workRank(c.longestIndex, 1) <= kJack && c.theirBidLevel == '1' && !theirSideBidFlag() &&
        g.bidderHcp <= 9 && isBalanced()) {
        c.bid(kNotrumpLetter, '1');
        return;
    }
    // 7. A long, strong major over an overcall of partner's minor.
    const bool oneCardThere = theirLength == 1;
    const Rank theirCard = workRank(c.theirStrainIndex, 1);
    if (theirSeatMark() != kUnset && c.longestLen >= 6 &&
        (c.longestIndex == kSpades || c.longestIndex == kHearts) &&
        c.longestLen + playingTricksLongSuit() >= 10 && g.callLevel <= '2' &&
        g.actingLetter != c.ourBidder && g.weakJumpOvercallLetter() == kUnset && g.bidderHcp >= 13 &&
        g.bidderHcp <= 18 && isMinorLetter(c.ourBidStrain) && lengthOf(c.ourBidStrain) < 6 &&
        ((c.ourBidStrain == kDiamondLetter && c.supportLen <= 3) ||
         (c.ourBidStrain == kClubLetter && c.supportLen <= 5)) &&
        !ourConvention("myACOLF") && theirLength <= 1 &&
        (g.bidderHcp >= 15 || (oneCardThere && (theirCard == kAce || theirCard < kQueen)))) {
        c.bid(c.longestStrain, '1');
        setOurSideFlagB();
        return;
    }
    // 8. Length in their minor, a fit for partner's major: a good side suit.
    const char side = unbidSuitFiveOrGoodFourExcept();
    if ((c.longestIndex == kClubs || c.longestIndex == kDiamonds) && c.longestStrain == c.theirStrain &&
        workRank(c.longestIndex, 1) <= kTen && c.longestLen <= 5 && g.bidderHcp >= 13 &&
        g.callLevel < '3' && c.partnerMajor && side != kNoStrain &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF")))) {
        c.bid(side, '1');
        setOurSideFlagB();
        return;
    }
    // 9. A minor two-suiter with a fit for partner's major: the cue-bid raise, or a slam ask.
    if ((c.longestIndex == kClubs || c.longestIndex == kDiamonds) && c.theirStrain != kUnset &&
        c.longestLen <= 6 && c.partnerMajor && g.bidderHcp >= 13 && ourConvention("myLmtRF") &&
        (c.supportLen >= 4 || (c.supportLen == 3 && !ourConvention("myACOLF")))) {
        raiseOurHighestSuitBid(ours);
        c.bidStrain = c.theirStrain;
        const std::int32_t aces = aceCount();
        const bool slamValues = g.combinedPoints >= 19 &&
                                (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) &&
                                !slamAskUnsafe();
        if (slamValues) {
            askForAcesFourNotrump(c.decided, c.bidStrain);
        } else {
            if (g.callLevel > '1' || c.supportLen >= 4 || side == kNoStrain) {
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                c.cueRaiseMark = 1;
            } else {
                g.newBidLevel = '1';
                raiseOurHighestSuitBid(kNoStrain);
                c.bidStrain = side;
            }
            setOurSideFlagB();
        }
        c.decided = 1;
        return;
    }
    // 10. Over their two-level bid, which stands.
    if (c.theirBidLevel == '2' && c.theirBidder == g.callBidder && c.theirStrain != kUnset) {
        overTheirTwoLevelBid(c);
        if (c.decided) return;
    }
    // 11. Over their three-level bid, which stands.
    if (c.theirBidLevel == '3' && theirSeatMark() != kUnset && g.callLevel == '3' &&
        g.actingLetter != c.ourBidder && g.weakJumpOvercallLetter() == kUnset) {
        // 1. A long major of our own.
        if (c.longestLen >= 6 && (c.longestIndex == kSpades || c.longestIndex == kHearts) &&
            playingTricksLongSuit() + c.longestLen >= 9 && g.bidderHcp >= 9 && g.bidderHcp <= 18 &&
            ((c.ourBidStrain == kDiamondLetter && c.supportLen <= 3) ||
             (c.ourBidStrain == kClubLetter && c.supportLen <= 5)) &&
            !ourConvention("myACOLF") && theirLength <= 2) {
            c.bid(c.longestStrain, '1');
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
            return;
        }
        // 2. A big fit, two aces and shortness in theirs: the cue bid.
        if ((c.supportLen >= 5 || (c.supportLen >= 4 && ours > kClubLetter)) && c.longestLen <= 6 &&
            g.bidderHcp >= 13 && g.bidderHcp <= 18 && !ourConvention("myACOLF") && theirLength <= 1 &&
            aceCount() >= 2) {
            cueBidLimitRaise(c);
            return;
        }
    }
    // 12. Three-card support and 11 or 12 over their one-level overcall: the cue-bid raise.
    if (c.theirBidLevel == '1' && c.ourBidStrain < c.theirBidStrain && isMajorLetter(c.ourBidStrain) &&
        c.supportLen == 3 && theirSeatMark() != kUnset && c.longestLen <= 6 && g.callLevel == '1' &&
        g.actingLetter != c.ourBidder && g.weakJumpOvercallLetter() == kUnset &&
        (g.bidderHcp == 11 || g.bidderHcp == 12) && ourConvention("myLmtRF")) {
        cueBidLimitRaise(c);
        return;
    }
    // The new-suit rule closes the block.
    newSuitResponse(c);
}

}  // namespace

void cueBidLimitRaise(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    c.bid(c.theirStrain, '1');
    setOurSideFlagB();
    raiseOurHighestSuitBid(c.ourCallStrain);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    c.cueRaiseMark = 1;
}

void constructiveBlockRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;

    // 1. 3NT over an overcall of partner's minor with a flat hand and stoppers.
    if (g.levelAdvanced && c.theirStrain != kUnset && isMinorLetter(c.ourBidStrain) &&
        g.callLevel <= '2' && c.stoppedSideSuits >= 2 && checkTheirTransferOrBrozel(false) &&
        ((notFour333() == 0 && points >= 12) || (notFour432() == 0 && points >= 13)) && hcp <= 14) {
        c.bid(kNotrumpLetter, '3');
        return;
    }
    // 2. A seven-card suit with 8 to 12 opposite partner's minor: the overcall chooser.
    if (c.ourBidStrain <= 'g' && points >= 8 && points <= 12 && c.theirStrain != kUnset &&
        g.callLevel <= '3' && c.longestLen >= 7 && workRank(c.longestIndex, 2) >= kJack) {
        Flag preempt = 0;
        chooseOvercall(0, c.bidStrain, c.decided, preempt);
        if (c.decided) return;
    }
    // 3. Double their 2NT once the auction is past the three level.
    if (g.callBidder != kRedoubledMark && c.theirBidLevel == '2' && c.theirBidStrain == kNotrumpLetter &&
        theirSeatMark() != kUnset && c.ourBidStrain <= 'g' && g.callLevel > '3' && !isPassedHand() &&
        hcp >= 7 && (c.ourBidder == partnerLetter() || (hcp >= 19 && c.ourBidder == g.actingLetter)) &&
        !rhoPassedSinceMyBid() && !isGameContract()) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    // 4. The constructive block of an unpassed hand with ten or more, unless the hand would
    // rather defend their contract.
    if (!isPassedHand() && points >= 10 && !rhoPassedSinceMyBid() && !isGameContract() &&
        !(ourConvention("myNegDblF") && enoughTricksInContractSuit() && lengthCoversCallLevel())) {
        g.newBidLevel = '1';
        constructiveRules(c);
        if (!c.open()) return;
    }
    // 5. A five-card major over an overcall of partner's minor with exactly 11.
    if (ourSeatMark() == kUnset && isMinorLetter(c.ourBidStrain) && c.theirStrain != kUnset &&
        c.theirBidStrain != kNotrumpLetter && c.theirBidStrain != kUnset &&
        lengthOf(c.theirStrain) <= 4 && points == 11 && checkTheirJacobyTransfer(true) &&
        g.callLevel == '1' && c.longestLen >= 5 &&
        (c.longestIndex == kSpades || c.longestIndex == kHearts) && c.theirBidStrain < c.longestStrain) {
        c.bid(c.longestStrain, '1');
        setOurSideFlagB();
    }
}
