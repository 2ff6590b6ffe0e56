// The second group of the response cascade: a passed hand with values, calls over the
// opponents' three- and four-level bids, a raise through the recorded first call, the strong
// raise to three without limit raises, the answer to their four-level major, and the long-suit
// overcall made here.

#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/opening/negative_double_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/response_services.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Neither member of our side holds the side's seat mark.
bool noSeatMarkOnOurSide() {
    const char mark = ourSeatMark();
    return mark != partnerLetter() && mark != sharedGlobal().actingLetter;
}

}  // namespace

void passedHandAndThreeLevelRules(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;

    // 1. A passed hand with 13 or more: the forcing 1NT over partner's hearts.
    if (isPassedHand() && g.bidderPoints >= 13 && g.bidderHcp <= 12 && ours == kHeartLetter &&
        c.longestIndex != kSpades && g.callLevel == '1' && ourConvention("myForcing1NTF") &&
        c.theirBidder == kUnset) {
        c.bid(kNotrumpLetter, '1');
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
        return;
    }
    // 1b. A passed hand with 13 or more and a good fit, or a long suit of its own: a jump, a
    // raise or game.
    if (isPassedHand() && g.bidderPoints >= 13 &&
        ((c.supportLen >= 4 && workRank(g.curSuit, 1) >= kKing &&
          (workRank(g.curSuit, 2) >= kQueen || c.supportLen >= 5)) ||
         (c.longestIndex != ourLastBidStrainIndex() && c.longestLen >= 6 && g.callLevel <= '2'))) {
        jumpInOwnLongSuit(c.decided, c.bidStrain);
        if (c.decided) {
            setOurSideFlagB();
            return;
        }
    }
    // 2. Their three-level bid: our own long, good suit with 16 or more.
    if (c.theirBidLevel == '3' && !ourConvention("myNegDblF") && g.callLevel == '3' &&
        c.theirStrain != kUnset && noSeatMarkOnOurSide() && g.bidderPoints >= 16 &&
        !(c.ourBidStrain >= kHeartLetter && g.combinedPoints >= 19 && c.supportLen >= 3) &&
        c.longestLen >= 6 && workRank(c.longestIndex, 2) >= kJack && !ourConvention("myACOLF")) {
        c.bid(c.longestStrain, '1');
        return;
    }
    // 3. Their four-level bid over our own suit: double with four defensive tricks.
    if (((c.theirBidLevel == '3' && g.bidderPoints >= 16) ||
         (c.theirBidLevel == '4' && g.bidderPoints >= 19)) &&
        c.ourBidder == g.actingLetter && g.callLevel == '4' && g.callBidder != c.ourBidder &&
        g.callBidder != partnerLetter() && noSeatMarkOnOurSide() && defensiveTrickCount() >= 4 &&
        (theirHighestSuitBid() == kNoStrain || checkTheirTransferOrBrozel(true))) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    // 4. Spades over their four-level bid, short in their suit.
    const std::int32_t theirLength = lengthOf(c.theirStrain);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    if (g.levelAdvanced && c.theirBidLevel == '4' && c.ourBidder == partnerLetter() &&
        c.theirStrain != kUnset &&
        ((checkTheirTransferOrBrozel(true) && theirLength <= 2) || theirLength == 0) &&
        noSeatMarkOnOurSide() && g.combinedPoints >= 10 &&
        ((c.theirStrain == kHeartLetter &&
          (spades >= 4 || (spades >= 3 && cardOf(kSpadeLetter, 1) >= kJack))) ||
         (isMinorLetter(c.theirStrain) && spades >= 4 && lengthOf(kHeartLetter) >= 4))) {
        c.bid(kSpadeLetter, '1');
        if (c.ourBidStrain == kSpadeLetter) raiseOurHighestSuitBid(kSpadeLetter);
        return;
    }
    // 5. Double their three-level bid when our side holds their suit.
    if (g.levelAdvanced && !ourConvention("myNegDblF") && c.supportLen <= 3 &&
        c.theirBidLevel == '3' && g.callBidder != kRedoubledMark && c.theirStrain != kUnset &&
        noSeatMarkOnOurSide() && g.bidderHcp >= 8 &&
        (ourSeatMark() != kUnset || g.bidderPoints <= 12) && enoughTricksInContractSuit() &&
        lengthCoversCallLevel()) {
        decideDouble(c.decided);
        if (c.decided) return;
    }
    // 6. The negative double at the two level with 12 to 15 and a long suit.
    if (ourConvention("myNegDblF") && g.levelAdvanced && g.callLevel <= '2' &&
        c.ourBidder == partnerLetter() && c.theirStrain != kUnset && theirSeatMark() != kUnset &&
        !isGameContract() && g.bidderPoints >= 12 && g.bidderPoints <= 15 && hasLongSuitWithTenPoints()) {
        negativeDoubleRules(c.decided);
        if (c.decided) return;
    }
    // 7. From here a major of partner's counts.
    c.partnerMajor = ours > 'g';
    // 8. A raise of the suit partner named in the recorded first call.
    if (g.auctionCharsA[kCallLetter] == partnerLetter() &&
        g.auctionCharsA[kCallStrain] == c.ourBidStrain &&
        (c.supportLen >= 3 || (c.supportLen == 2 && isMajorLetter(c.ourBidStrain)))) {
        g.newBidLevel = '1';
        c.bidStrain = ours;
        if (g.combinedPoints >= 13 &&
            (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ours))) {
            setOurJumpBid();
            g.newBidLevel = '4';
        }
        raiseOurHighestSuitBid(ours);
        c.decided = 1;
        return;
    }
    // 9. Four trumps and 13 to 15 over their bid, without limit raises: three of partner's suit.
    if (c.supportLen >= 4 && !ourConvention("myLmtRF") && c.theirStrain != kUnset &&
        g.bidderPoints >= 13 && g.bidderPoints <= 15 && ours > kDiamondLetter) {
        g.newBidLevel = '3';
        c.bidStrain = ours;
        if (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ours)) setOurJumpBid();
        raiseOurHighestSuitBid(ours);
        c.decided = 1;
        return;
    }
    // 10. Their four-level major over partner's major: a cue bid, a raise or a double, made here.
    if (c.partnerMajor && ourSeatMark() == kUnset && c.ourCallLevel == '1' &&
        g.bidderPoints >= 9 && c.theirBidLevel == '4' && c.theirBidStrain > kDiamondLetter) {
        cueRaiseOrDouble(c.supportLen);
        c.callMade = 1;
        return;
    }
    // 11. A seven-card suit over their three-level bid: overcall it here.
    if (g.bidderPoints >= 10 && isLevelChar(c.ourCallLevel) && c.theirBidLevel >= '3' &&
        isLevelChar(c.theirBidLevel) && c.theirBidStrain != kNotrumpLetter && c.longestLen >= 7) {
        if (c.longestIndex != 0 &&
            (workRank(c.longestIndex, 2) >= kJack ||
             (workRank(c.longestIndex, 1) >= kJack && workRank(c.longestIndex, 2) == kTen &&
              workRank(c.longestIndex, 3) == kNine))) {
            Flag preempt = 0;
            chooseOvercall(0, c.bidStrain, c.decided, preempt);
        }
        if (!c.decided && g.contractCall[kCallLevel] == '3' &&
            !(workRank(c.longestIndex, 2) < kJack || theirSeatMark() == kUnset ||
              (g.bidderHcp <= 9 && losingTrickCount() > 18))) {
            c.bid(c.longestStrain);
        }
        if (c.decided) {
            if (g.contractCall[kCallLevel] > '2') {
                g.newBidLevel = '1';
                g.overcallMark = kUnset;
            }
            makeResponseHere(c, false);
        }
    }
}
