#include "engine/bidding/framework/third_call_after_answer.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

void weakTwoOpenerRebidRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    RuleOutcome choice(decided, strain);
    CallChars ownBid{};
    ourLastBid(ownBid);
    const char ownStrain = ownBid[kCallStrain];  // OB.str
    const char answerLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    const char answerStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const char answerBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    std::int32_t held = 0;  // N
    selectOurLastCallSuit(held);
    const char longLetter = strainChar(longestSuit());  // L as a letter ('b' when shared)
    const bool theirFlag = theirSideBidFlag();
    const char theirStrain = theirLastBidStrain();
    const bool jumpShift = partnerMadeJumpShift() != 0;
    const bool jumpBid = ourSideMadeJumpBid() != 0;
    const char partner = partnerLetter();
    const bool partnersCall = g.callBidder == partner;
    const std::int32_t stopperSuit = firstStoppedSuitOutsideOurs();  // F

    // W.1 Partner raised our suit in competition at the three level.
    if (answerStrain == ownStrain && theirFlag && g.combinedPoints >= 13 && !jumpShift &&
        !jumpBid && g.callLevel == '3' && !partnerIsPassedHand()) {
        if (g.combinedPoints >= 16 && answerStrain == kDiamondLetter) {
            setGameLevelForOurSuit(false);
            choice.choose(answerStrain);
        } else if (g.combinedPoints <= 13 && g.bidderHcp < 10 && partnersCall) {
            choice.stop();
        } else {
            choice.choose('1', answerStrain);
        }
        return;
    }
    // W.2 Over their three-level call after partner's 2NT, a good long suit repeats ours.
    if (!partnersCall && answerLevel == '2' && answerStrain == kNotrumpLetter && !jumpShift &&
        !jumpBid && g.callLevel == '3' && cardOf(longLetter, 3) == kQueen) {
        choice.choose('1', ownStrain);
        return;
    }
    // W.3 Partner's three-level raise, or their double of a higher call: no more.
    if ((answerLevel == '3' && answerStrain == ownStrain) ||
        (!partnersCall && !jumpShift && !jumpBid && g.callLevel > '2' &&
         g.callBidder == kDoubledMark)) {
        choice.stop();
        return;
    }
    // W.4 Support for partner's two-level new suit: game in it.
    const bool fit = held >= 4 ||
                     (held == 3 && isMajorLetter(answerStrain) &&
                      !(ourConvention("myACOLF") && cardOf(answerStrain, 1) < kJack)) ||
                     (isMinorLetter(answerStrain) && cardOf(answerStrain, 1) >= kJack);
    if (isSuitLetter(answerStrain) && g.bidderPoints >= 11 && answerLevel == '2' && fit) {
        setGameLevelForOurSuit(false);
        choice.choose(answerStrain);
        return;
    }
    // W.5 Partner's 5NT grand-slam force: the six-level answer in our suit.
    if (answerLevel == '5' && answerStrain == kNotrumpLetter) {
        sixLevelSlamBid(strain, decided);
        return;
    }
    // W.6 Partner's notrump with no stopper outside our suit, or a minimum.
    if (answerStrain == kNotrumpLetter && (g.bidderPoints < 9 || stopperSuit == 0)) {
        if (isGameContract() || g.callBidder == kDoubledMark) {
            choice.stop();
        } else if (answerLevel == '2' && cardOf(longLetter, 3) == kQueen && theirStrain == kUnset) {
            choice.choose('1', kNotrumpLetter);
        } else {
            choice.choose('1', ownStrain);
        }
        return;
    }
    // W.7 Partner's notrump: show the stopper.
    if (answerStrain == kNotrumpLetter) {
        choice.choose('1', strainChar(stopperSuit));
        return;
    }
    // W.8 Partner's three-level suit in competition with support.
    if (g.callLevel < '4' && theirFlag && answerLevel == '3' &&
        (held >= 2 || (held == 1 && cardOf(answerStrain, 1) >= kJack))) {
        choice.choose('1', answerStrain);
        raiseOurHighestSuitBid(answerStrain);
        return;
    }
    // W.9 Short in partner's three-level suit: the stopper suit.
    if (answerLevel == '3' && held <= 1 && g.bidderPoints >= 9 && stopperSuit != 0 &&
        partnersCall) {
        choice.choose('1', strainChar(stopperSuit));
        return;
    }
    // W.10 Short in partner's competitive three-level minor.
    if (answerLevel == '3' && theirFlag && answerBy == partner && held <= 1 &&
        isMinorLetter(answerStrain)) {
        choice.stop();
        return;
    }
    // W.11 Short in partner's suit: three cards of the other major.
    const char otherMajor = otherMajorWithThreeCards();
    if (answerLevel == '3' && held <= 1 && g.bidderPoints >= 9 && otherMajor != kNoStrain) {
        choice.choose('1', otherMajor);
        return;
    }
    // W.12 Doubled in partner's four-level raise at favourable vulnerability: stand.
    const bool favourable = theirSideVulnerable() && !ourSideVulnerable();
    if (answerLevel == '4' && g.combinedPoints < 16 && g.callBidder == kDoubledMark &&
        g.callLevel < '5' && answerStrain == ownStrain && favourable) {
        choice.stop();
        return;
    }
    // W.13 Their save over partner's four-level raise at favourable vulnerability: bid on.
    if (answerLevel == '4' && g.callBidder != kDoubledMark && g.callLevel < '5' &&
        answerStrain == ownStrain && g.callBidder != g.actingLetter && !partnersCall &&
        favourable) {
        choice.choose('1', answerStrain);
        return;
    }
    // W.14 Their slam over us, void with an ace behind the declarer: the lead-directing double.
    if (g.auctionLetters[3] == kUnset && g.callLevel > '5' && g.callStrain != kNotrumpLetter &&
        hasVoid() && isRhoOfInferredDeclarer() &&
        (detectOpponentsSuitCueBid() || aceCount() >= 1) && cardOf(theirStrain, 1) != kNoCard) {
        decideLeadDirectingDouble(decided);
        return;
    }
    // W.15 Our diamonds, partner's 2S reverse and their seat mark: no call.
    const bool partnersTwoLevel = g.callLevel == '2' && ownStrain == kDiamondLetter && partnersCall;
    if (partnersTwoLevel && answerLevel == '2' && answerStrain == kSpadeLetter && held <= 2 &&
        theirSeatMark() != kUnset) {
        choice.stop();
        return;
    }
    // W.16 Our diamonds and partner's two-level major: notrump with a stopper.
    if (partnersTwoLevel && isMajorLetter(answerStrain) && stopperSuit != 0) {
        choice.choose('1', kNotrumpLetter);
        return;
    }
    // W.17 Partner repeated our suit.
    if (answerStrain == ownStrain) return;
    // W.18 No support worth showing.
    if (g.callLevel > '4' || held <= 1 || (held == 2 && cardOf(answerStrain, 1) < kQueen) ||
        (partnersCall && isGameContract())) {
        if (g.callLevel > '3' && held >= 1) {
            choice.stop();
            return;
        }
        if (g.callLevel < '3' || held <= 0) return;
    }
    // W.19 Raise partner's suit.
    choice.choose('1', answerStrain);
    raiseOurHighestSuitBid(answerStrain);
}
