// The tail of the response cascade, third group: splinter-strength raises, the single or
// inverted raise of partner's minor, Drury after a one-level opening, and the raises chosen
// through the take-out answer.

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/core/honours.h"
#include "engine/core/hand_strength.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/core/rule_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/stoppers.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"

namespace {

// A void, or a singleton of the queen or lower. With two singletons only the first one (in
// the order spades, hearts, clubs, diamonds) is read, as the other splinter gates of the
// responses read it: a bare ace or king there leaves these raises to a void.
bool shortness() {
    return hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) <= kQueen);
}

bool noFourCardMajor() {
    return lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4;
}

// Steps b to e of the raise through the take-out answer. True when the routine returns.
bool raiseThroughTakeoutAnswer(ResponseContext& c, bool fromStepB) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const std::int32_t hcp = g.bidderHcp;
    const bool partnersCall = g.callBidder == partnerLetter();
    const bool unmarked = ourSeatMark() == kUnset;
    // b. A singleton and four trumps with slam values: the ace ask.
    if (fromStepB && hasSingleton() && c.supportLen >= 4 && c.bidStrain == C &&
        (g.combinedPoints >= 18 || (g.combinedPoints >= 15 && !singletonHonourNotAce()))) {
        const std::int32_t aces = aceCount();
        if (partnersCall && unmarked &&
            (aces >= 2 || (aces == 1 && kingFirstOrSecond(ourLastBidStrainIndex())))) {
            askForAcesFourNotrump(c.minorJumpRaiseMark, c.bidStrain);
            raiseOurHighestSuitBid(c.ourBidStrain);
            return false;
        }
    }
    // c. A flat hand opposite partner's minor under ACOL: 2NT.
    if (((hcp >= 11 && hcp <= 12 && isMinorLetter(C)) ||
         (hcp >= 13 && hcp <= 15 && isMinorLetter(C) && notFour333() == 0)) &&
        stoppedSuitCount(false) == 3 && partnersCall && c.theirBidder == kUnset && unmarked &&
        isBalanced() && ourConvention("myACOLF")) {
        c.bid(kNotrumpLetter, '2');
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // d. A balanced opening hand opposite partner's minor: 2NT or 3NT.
    if (c.theirBidder == kUnset && noFourCardMajor() && hcp >= 13 && hcp <= 18 && isMinorLetter(C) &&
        stoppedSuitCount(false) == 3 && partnersCall && unmarked && isBalanced() &&
        !ourConvention("myACOLF")) {
        if (hcp >= 16) {
            c.bid(kNotrumpLetter, '3');
        } else {
            c.bid(kNotrumpLetter, '2');
            setJumpShift(kNotrumpLetter);
        }
        return true;
    }
    // e. Thirteen: the jump raise, game forcing below the Advanced level.
    if ((hcp >= 13 || g.combinedPoints >= 13) && c.bidStrain == C && partnersCall && unmarked) {
        setOurJumpBid();
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(c.bidStrain);
        setOurSideFlagB();
        if (hcp >= 13 && !g.levelAdvanced) setOurSideGameForcing(1);
    }
    return false;
}

}  // namespace

TailStep splinterAndMinorRaises(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const std::int32_t hcp = g.bidderHcp;
    const bool splinters = ourConvention("mySplinterF");
    // 1. Five trumps, shortness and fifteen: the splinter.
    if (splinters && shortness() && g.combinedPoints >= 15 && c.supportLen >= 5 &&
        (c.ourBidStrain == kDiamondLetter ||
         (c.ourBidStrain == kClubLetter && (c.supportLen >= 6 || workRank(kClubs, 5) == kNine)) ||
         (!isMinorLetter(c.ourBidStrain) && ourConvention("myACOLF"))) &&
        noFourCardMajor() && workRank(g.curSuit, 3) >= kTen) {
        chooseSplinterBid(c.decided, c.bidStrain);
        return TailStep::Epilogue;
    }
    // 2. The single raise of partner's minor, inverted or not, unopposed.
    const bool inverted = ourConvention("myZelInvMinorR");
    if (c.theirBidder == kUnset && c.supportLen >= 5 &&
        ((inverted && g.combinedPoints >= 10) || (!inverted && g.combinedPoints >= 13)) &&
        c.ourBidStrain <= kDiamondLetter && noFourCardMajor() && workRank(g.curSuit, 3) >= kJack) {
        c.bid(C, '1');
        raiseOurHighestSuitBid(c.ourBidStrain);
        if (!inverted) {
            setOurJumpBid();
            g.newBidLevel = '3';
            setOurSideGameForcing(1);
        } else {
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        }
        setOurSideFlagB();
        return TailStep::Epilogue;
    }
    // 3. Drury after partner's third- or fourth-seat major.
    if (g.callLevel == '1' && ourConvention("myDruryF") && C > 'g' && C != kNotrumpLetter &&
        ourSeatMark() != partnerLetter() && hcp >= 10 && hcp <= 11 && isPassedHand() &&
        !partnerIsPassedHand() && (lhoIsPassedHand() || rhoIsPassedHand())) {
        ruleAfterOneLevelOpening(c.decided, c.bidStrain);
        return TailStep::Epilogue;
    }
    // 4. Five trumps, shortness, nineteen and two aces: the splinter.
    if (splinters && shortness() && g.combinedPoints >= 19 && c.supportLen >= 5 &&
        cardOf(kClubLetter, 2) == kKing && noFourCardMajor() && aceCount() >= 2) {
        chooseSplinterBid(c.decided, c.bidStrain);
        return TailStep::Epilogue;
    }
    // 5. The raise through the take-out answer, without limit raises.
    if (ourConvention("myLmtRF") || !takeoutDoubleResponse('0', c.bidStrain) ||
        !(c.longestLen <= 0 || hcp <= 15 || c.longestStrain == c.bidStrain)) {
        return TailStep::Epilogue;
    }
    const bool iOpened = c.ourBidder == g.actingLetter;
    if (hcp <= 15 && c.bidStrain != c.ourBidStrain && g.callLevel >= '3' && iOpened) {
        return TailStep::Epilogue;
    }
    c.decided = 1;
    // a. The opener passes over a high contract, or goes on by strength.
    bool stepB = hcp >= 13;
    if (iOpened) {
        if (g.callLevel > '3') {
            c.pass();
            return TailStep::Return;
        }
        if (g.callLevel == '3' && hcp <= 18 && c.bidStrain < g.callStrain) {
            c.pass();
            return TailStep::Return;
        }
        if (g.callLevel == '3' && hcp >= 19) stepB = true;
    }
    if (raiseThroughTakeoutAnswer(c, stepB)) return TailStep::Return;
    return TailStep::Epilogue;
}
