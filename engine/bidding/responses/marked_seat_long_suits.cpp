// The second call of the seat that carries our side's mark: long suits with a solid top, the
// shortness game try, the double of their notrump game, the jumps after our doubled 1NT, the
// long suit at the three and four level and the new suit with fit-showing values. Most of its
// bids are made here and the routine returns.

#include <cstdint>

#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The longest suit's fourth card is the ten or better (a solid top).
bool solidLongSuit(const SecondCallContext& c) {
    return c.longestSuit != 0 && cardOf(c.longestStrain, 4) >= kTen;
}

// Rule 3.1: the shortness game try at the Advanced level. Answers whether the rule acted:
// `resume` then holds where the search goes.
bool shortnessGameTry(SecondCallContext& c, SecondCallResume& resume) {
    AGlobal& g = sharedGlobal();
    const std::int32_t shortnessPoints = g.bidderPoints + shortnessPointsOutsideOurSuit();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const bool twoSuiter = twoSuiterTop != '0';
    if (!g.levelAdvanced || eitherOpponentMadeJumpShift() || shortnessPoints < 16 ||
        !(hasSingleton() || hasVoid()) ||
        !((twoSuiter && g.callLevel <= '3' && shortnessPoints >= 15) ||
          (c.longestSuitLength >= 6 && g.callLevel <= '2'))) {
        return false;
    }
    const bool ownBid = ourBidIsOwn(c);
    if ((twoSuiter && firstSideSuitWithHonour() == c.ourBidStrain) ||
        (ownBid && isGameContract()) ||
        (ownBid && c.ourBidStrain == c.theirStrain && g.callLevel >= '3')) {
        c.noBid();
        resume = SecondCallResume::NextGroup;
        return true;
    }
    const char suit = twoSuiter ? chooseUnbidSuit() : c.longestStrain;
    char level = '1';
    if (isMajorLetter(c.longestStrain) && c.longestSuitLength >= 7 && shortnessPoints >= 25) {
        level = '4';
    } else if (ourConvention("myNaturalF") && g.combinedPoints >= 22 &&
               c.theirBidStrain == kNotrumpLetter && g.callLevel <= '2' &&
               c.ourBidder == kDoubledMark && lastOpponentBidByRho() && partnerIsPassedHand() &&
               namesStrain(suit)) {
        level = '3';
        setJumpShift(suit);
    }
    if (ourLastCallIsPass(c) && rhoPassedSinceMyBid()) g.auctionCharC = g.actingLetter;
    resume = makeCallAndReturn(c, level, suit);
    return true;
}

// Rule 3.4: after our doubled 1NT. Answers whether the rule acted.
bool afterOurDoubledNotrump(SecondCallContext& c, SecondCallResume& resume) {
    AGlobal& g = sharedGlobal();
    if (!(ourLastCallIsPass(c) && c.ourBidLevel == '1' && c.ourBidStrain == kNotrumpLetter &&
          c.ourBidder == kDoubledMark)) {
        return false;
    }
    const char longest = c.longestStrain;
    if (g.bidderPoints >= 22 && isMajorLetter(longest) && c.longestSuitLength >= 5 &&
        cardOf(longest, 3) >= kJack && g.callLevel == '2' && longest != g.callStrain) {
        resume = makeCallAndReturn(c, g.bidderPoints >= 24 ? '4' : '3', longest);
        return true;
    }
    if (g.bidderPoints >= 19 && c.longestSuitLength >= 5 && g.callLevel == '2') {
        if (longest == g.callStrain && cardOf(longest, 1) >= kJack) {
            decideDouble(c.decided);
            resume = SecondCallResume::NextGroup;
        } else {
            resume = SecondCallResume::AfterOurRedouble;
        }
        return true;
    }
    if (g.callLevel >= '3') {
        c.noBid();
        resume = SecondCallResume::NextGroup;
    } else {
        resume = SecondCallResume::AfterOurRedouble;
    }
    return true;
}

// Rule 3.11: the cases in which the bidder's own long suit waits for rule 3.12.
bool ownLongSuitWaits(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char longest = c.longestStrain;
    const std::int32_t length = c.longestSuitLength;
    const bool belowTheirs = g.callLevel == '3' && longest < g.callStrain;
    const bool opponentsContract = g.callBidder != g.actingLetter &&
                                   g.callBidder != partnerLetter() &&
                                   g.callBidder != kDoubledMark;
    return g.weakJumpOvercallLetter() == g.actingLetter ||
           (madeJumpShift() && belowTheirs && ourConvention("myint_OvercallF")) ||
           (belowTheirs && ourLastCallIsPass(c) &&
            ((g.bidderPoints <= 18 &&
              (length < 7 || (length == 7 && g.callStrain == kNotrumpLetter))) ||
             (g.bidderPoints <= 15 && length <= 7 && theirSideMadeJumpBid()))) ||
           (g.callLevel == '3' && longest == g.callStrain && opponentsContract);
}

// Rule 3: the rules of the marked seat, in order.
SecondCallResume markedSeatRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool ownBid = ourBidIsOwn(c);
    const char longest = c.longestStrain;
    const std::int32_t length = c.longestSuitLength;
    const std::int32_t tricks = longSuitTrickCount(c);
    const bool markedHere = ourSeatMark() == g.actingLetter;
    const bool passedPartner = partnerIsPassedHand() && !isPassedHand();
    SecondCallResume resume = SecondCallResume::NextGroup;
    // 3.1 The shortness game try.
    if (shortnessGameTry(c, resume)) return resume;
    // 3.2 Our own suit over their game after partner's bid.
    if (c.theirBidStrain != kNotrumpLetter && c.ourBidder == partnerLetter() &&
        currentCallNotOurs() && g.callStrain != kNotrumpLetter && isGameContract()) {
        char strain = kNoStrain;
        if (suggestOwnSuitRebid(strain)) return makeCallAndReturn(c, '1', strain);
    }
    // 3.3 The double of their notrump game.
    if (isGameContract() && currentCallNotOurs() && g.callBidder != kRedoubledMark &&
        c.theirBidStrain == kNotrumpLetter &&
        ((!ourLastCallIsPass(c) && hasDoubled()) ||
         (cardOf(c.ourCallStrain, 2) == kKing && lengthOf(c.ourCallStrain) >= 4 &&
          g.bidderExtraPoints >= 2))) {
        decideDouble(c.decided);
        return SecondCallResume::AfterOurRedouble;
    }
    // 3.4 After our doubled 1NT.
    if (afterOurDoubledNotrump(c, resume)) return resume;
    // 3.5 A long major after all have passed round to the three level.
    if (g.bidderPoints >= 16 && lhoIsPassedHand() && rhoIsPassedHand() && passedPartner &&
        isMajorLetter(longest) && length >= 6 && longest > theirHighestSuitBid() &&
        (isMinorLetter(c.theirStrain) || c.theirStrain == kUnset) && g.callLevel == '3') {
        return makeCallAndReturn(c, '1', longest);
    }
    const bool theirNotrumpStart =
        isLevelChar(c.theirSavedLevel) && theirHighestSuitBid() == kNoStrain;
    // 3.6 Their suit of our 2NT's rebid: the cue bid after their notrump.
    if (g.bidderHcp >= 18 && theirNotrumpStart && ownBid && c.ourBidLevel == '2' &&
        c.ourBidStrain == kNotrumpLetter && ourLastCallIsPass(c) && passedPartner &&
        length >= 6 && g.callLevel <= '3' && rhoPassedSinceMyBid()) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return makeCallAndReturn(c, '1', c.theirBidStrain);
    }
    // 3.7 A long suit with the queen third after their notrump.
    if (g.bidderPoints >= 16 && theirNotrumpStart && ownBid && ourLastCallIsPass(c) &&
        passedPartner && length >= 6 &&
        (g.callLevel <= '2' || (g.callLevel == '3' && longest > g.callStrain)) &&
        cardOf(longest, 3) == kQueen && rhoPassedSinceMyBid()) {
        return makeCallAndReturn(c, '1', longest);
    }
    // 3.8 Our own long suit over their jump in a major, with limit raises.
    if (ourConvention("myLmtRF") && length >= 7 && isMajorLetter(theirHighestSuitBid()) &&
        g.callLevel <= '3' && theirSideMadeJumpBid()) {
        char strain = kNoStrain;
        if (suggestOwnSuitRebid(strain)) return makeCallAndReturn(c, g.newBidLevel, strain);
    }
    // 3.9 A seven-card suit with 24 combined points, short in their suit.
    if ((g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < longest)) &&
        g.callBidder != kDoubledMark && ourLastCallIsPass(c) && markedHere &&
        g.combinedPoints >= 24 && length >= 7 && lengthOf(g.callStrain) <= 1) {
        return makeCallAndReturn(c, '1', longest);
    }
    // 3.10 A new five-card suit with 19 combined points (above the three level: rule 3.12).
    const char unbid = chooseUnbidSuit();
    const bool newSuitFits = unbid != kNoStrain && unbid != c.theirStrain &&
                             unbid != c.theirSavedStrain && unbid != c.theirBidStrain &&
                             g.combinedPoints >= 19;
    bool toRuleTwelve = newSuitFits && g.callLevel > '3';
    if (newSuitFits && g.callLevel <= '3') return makeCallAndReturn(c, '1', unbid);
    // 3.11 The long suit with ten tricks between length and playing tricks.
    if (!toRuleTwelve && g.callLevel <= '3' && markedHere && length >= 6 && tricks >= 10 &&
        !(ownBid && ownLongSuitWaits(c))) {
        if (ownBid && ourLastCallIsPass(c) && isMinorLetter(longest) && length >= 8 &&
            cardOf(longest, 3) >= kJack && tricks >= 11 && aceCount() >= 3) {
            return makeCallAndReturn(c, '5', longest);
        }
        return makeCallAndReturn(c, length >= 7 && tricks >= 11 ? '4' : '1', longest);
    }
    // 3.12 A seven-card suit of a weak hand with the king second in their suit.
    if (g.callLevel <= '3' && c.theirStrain != kUnset && markedHere && length >= 7 && tricks >= 9 &&
        g.bidderPoints <= 15 && ourLastCallIsPass(c) && cardOf(c.theirBidStrain, 2) == kKing) {
        return makeCallAndReturn(c, g.newBidLevel, longest);
    }
    // 3.13 Our own good major again with few losers; the finisher makes it.
    if (g.callLevel <= '3' && ourLastCallIsPass(c) && ownBid && currentCallNotOurs() &&
        g.bidderPoints >= 17 && length >= 6 && losingTrickCount() <= 10 &&
        longest == c.ourBidStrain && isMajorLetter(longest) && longest != c.theirStrain &&
        longest != c.theirBidStrain && longest != theirSavedCallD(kCallStrain) &&
        ourSeatMark() != kUnset && tricks >= 10) {
        c.choose('1', c.ourBidStrain);
        return SecondCallResume::AfterOurRedouble;
    }
    // 3.14 Otherwise no bid.
    c.noBid();
    return SecondCallResume::NextGroup;
}

}  // namespace

SecondCallResume markedSeatLongSuitRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return SecondCallResume::NextGroup;
    const bool noBidOfOurs = !isLevelChar(c.ourBidLevel);
    // 1. A solid eight-card suit headed by the queen third over their 3NT: no bid.
    if (solidLongSuit(c) && noBidOfOurs && g.bidderPoints >= 16 &&
        ourSeatMark() == g.actingLetter && c.longestSuitLength >= 8 &&
        cardOf(c.longestStrain, 3) == kQueen && currentCallIs('3', kNotrumpLetter)) {
        c.noBid();
        return SecondCallResume::NextGroup;
    }
    // 2. A solid long suit without a bid of our own, by the marked seat.
    if (!g.levelBasic && solidLongSuit(c) && noBidOfOurs && g.bidderPoints >= 16 &&
        g.callLevel <= '3' && actingSeatCarriesOurMark()) {
        c.choose('1', c.longestStrain);
        return SecondCallResume::MarkedSeatAdvances;
    }
    // 3. The marked seat; any other seat goes on to the raises for a marked partner.
    if (!actingSeatCarriesOurMark()) return SecondCallResume::NextGroup;
    return markedSeatRules(c);
}
