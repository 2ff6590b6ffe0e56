// The second call over their four-level major after partner's low opening, the answers when our
// side carries the take-out mark (with and without ACOL), Drury for a passed hand over partner's
// major with the Acol rules in competition after it, and the rebids with a long suit in their
// strain or with two good suits.

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_rules.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/framework/passed_hand_sequences.h"
#include "engine/bidding/framework/strong_hand_first_call.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Rule 2.3: the ACOL answers after our take-out mark once the opponents have bid. They may
// replace a call an earlier rule chose; a raise or a long suit at the three level and above
// becomes a double of their contract.
void acolAnswerOverTheirBid(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourBidStrain;
    const std::int32_t fit = lengthInOurLastBidSuit();
    const bool fitForRaise = fit >= 3 || (fit == 2 && cardOf(ours, 1) >= kQueen);
    const bool valuesForRaise = g.combinedPoints >= 9 ||
                                (g.combinedPoints >= 6 && g.combinedPoints <= 8 && ours > g.callStrain);
    bool doubleMayFollow = false;
    // The raise over their three- or four-level bid.
    if ((g.callLevel == '3' || g.callLevel == '4') && currentCallByOpponent() && fitForRaise &&
        valuesForRaise && !ourLastCallIsPass(c) &&
        (!isSetLetter(c.theirSavedCaller) || isPassedHand())) {
        c.choose('1', ours);
        raiseOurHighestSuitBid(ours);
        doubleMayFollow = true;
    } else if (g.callLevel > '4' || !currentCallByOpponent() || g.bidderHcp < 8) {
        // Too high, no opponent's bid, or too weak: no bid.
        c.noBid();
    } else if (c.supportLength >= 4 || (c.supportLength == 3 && isMajorLetter(c.ourCallStrain))) {
        // Support: our suit at the cheapest level.
        c.choose('1', ours);
        raiseOurHighestSuitBid(ours);
        doubleMayFollow = true;
    } else if (c.longestSuit != 0 && c.longestStrain != c.theirBidStrain) {
        // A long suit of our own, at game with the tricks after partner's pass.
        const std::int32_t tricks = longSuitTrickCount(c);
        const bool game = ourLastCallIsPass(c) && c.longestSuitLength >= 7 &&
                          ((tricks >= 10 && isMajorLetter(ours)) || tricks >= 11);
        c.choose(game ? (isMinorLetter(ours) ? '5' : '4') : '1', c.longestStrain);
        doubleMayFollow = true;
    } else {
        // Neither: a double of their bid above the two level.
        if (g.callLevel > '2' || currentCallIs('2', kSpadeLetter) ||
            currentCallIs('2', kNotrumpLetter)) {
            g.keepContractMark = 0;
        }
        if (c.decided) {
            doubleMayFollow = true;
        } else {
            decideDouble(c.decided);
        }
    }
    if (c.decided && doubleMayFollow &&
        !(g.callLevel < '3' ||
          (theirHighestSuitBid() == g.callStrain && ourBidIsOwn(c)))) {
        decideDouble(c.decided);
    }
}

// Rule 5: two good suits with the mark; the second suit, or game in the seven-card suit.
void twoGoodSuits(SecondCallContext& c, char second) {
    AGlobal& g = sharedGlobal();
    const auto cheapestInSecond = [&] {
        if (g.callLevel == '3' && second <= g.callStrain && g.combinedPoints <= 18) {
            c.noBid();
        } else {
            c.choose('1', second);
        }
    };
    const auto jumpOverThree = [&](char strain) {
        if (g.callLevel == '3' && g.callStrain < strain) setJumpShift(strain);
    };
    if (c.longestSuitLength == 6) {
        cheapestInSecond();
        return;
    }
    if (c.longestSuitLength >= 7 && longSuitTrickCount(c) >= 10 && isMajorLetter(second) &&
        g.callLevel <= '3' && theirHighestSuitBid() != kNoStrain) {
        c.choose('4', c.longestStrain);
        jumpOverThree(c.longestStrain);
        return;
    }
    if (!theirSideVulnerable() || isMinorLetter(second)) {
        cheapestInSecond();
    } else if (g.callLevel > '3') {
        c.choose('1', second);
    } else {
        c.choose('4', second);
        jumpOverThree(second);
    }
}

// A suit of six or more headed by the king or better with the jack or better second.
bool goodLongSuit(const SecondCallContext& c) {
    return c.longestSuitLength >= 6 && cardOf(c.longestStrain, 1) >= kKing &&
           cardOf(c.longestStrain, 2) >= kJack;
}

}  // namespace

SecondCallResume overTheirFourLevelMajorRules(SecondCallContext& c, bool fromJoin) {
    AGlobal& g = sharedGlobal();
    if (!fromJoin) {
        // 1. Over their 4H or 4S after partner's low bid (or before our side has bid): the
        // strong-hand rules, else no bid; rule 2 is passed over.
        const bool theirFourMajor = c.theirBidLevel == '4' && isMajorLetter(c.theirBidStrain);
        const bool partnersLowBid = !ourBidIsOwn(c) &&
                                    (c.ourBidLevel == '1' || c.ourBidLevel == '2');
        const bool ourSideUnbid = !isSetLetter(c.ourBidStrain);
        if (c.open() && theirFourMajor && (ourSideUnbid || partnersLowBid)) {
            firstCallStrongHandRules(c.decided, c.strain);
            if (!c.decided) c.noBid();
        } else if (ourStrongOpeningMark()) {
            // 2. After our side's take-out mark, whatever was decided before.
            // 2.1 Without ACOL: the answers after the take-out mark.
            if (!ourConvention("myACOLF")) {
                responseAfterTheirActionRules(c.strain, c.decided);
            } else if (!isSetLetter(c.theirBidder)) {
                // 2.2 ACOL, their last bid with no bidder: the ACOL answers.
                strongTwoResponse(c.strain, c.decided);
            } else {
                // 2.3 ACOL otherwise: the answers over their bid.
                acolAnswerOverTheirBid(c);
            }
        }
        // The join: the strong hand in competition did not run on this way.
        c.passMark = 0;
    }
    // 3. Drury for a passed hand over partner's major, when our side has doubled their bid;
    // without it the Acol rules in competition make the call.
    const bool druryEntry = !g.keepContractMark && !c.decided && c.open() &&
                            g.weakJumpOvercallLetter() != partnerLetter() &&
                            g.doublerLetter != g.actingLetter && theirSideBidFlag() &&
                            g.doubleCallMark;
    if (druryEntry) {
        if (g.callLevel == '1' && ourConvention("myDruryF") && isMajorLetter(c.ourCallStrain) &&
            ourSeatMark() != partnerLetter() &&
            (g.bidderHcp == 10 || g.bidderHcp == 11 || (g.bidderHcp == 9 && c.supportLength >= 4)) &&
            c.supportLength >= 3 && isPassedHand() && !partnerIsPassedHand() &&
            (rhoIsPassedHand() || lhoIsPassedHand())) {
            ruleAfterOneLevelOpening(c.decided, c.strain);
        }
        // Any other hand, at any level: the Acol rules in competition make the call.
        if (!c.decided) {
            secondCallAcolRules();
            return callMadeByCallee(c);
        }
        return SecondCallResume::NextGroup;
    }
    const bool marked = actingSeatCarriesOurMark();
    // 4. Our long suit in their strain, bid again by the marked seat.
    if (c.open() && g.callLevel < '4' && g.bidderPoints >= 16 && c.ourBidStrain == c.theirStrain &&
        ourBidIsOwn(c) && goodLongSuit(c) && marked) {
        c.choose('1', c.longestStrain);
    }
    // 5. Two good suits by the marked seat.
    const char second = strainChar(findSuitWithHonourAndLength());
    if (c.open() && g.callLevel < '4' && goodLongSuit(c) && isSuitLetter(second) &&
        cardOf(second, 1) >= kKing && cardOf(second, 2) >= kJack && marked &&
        ((c.ourBidStrain != c.theirStrain && !(c.ourBidLevel == '2' && c.ourBidStrain == kNotrumpLetter)) ||
         !ourBidIsOwn(c)) &&
        second != c.theirBidStrain && second != c.theirSavedStrain && second != c.theirStrain &&
        c.theirBidStrain != c.theirStrain) {
        twoGoodSuits(c, second);
    }
    return SecondCallResume::NextGroup;
}
